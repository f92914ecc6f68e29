// A strip of picture buttons on a tiled background with an optional resize grip at its right end. A press
// and release close together on a button raises ButtonAction; a drag on the grip changes the bar's width
// between Minimum and Maximum and moves or widens the controls the host registered, so the bar can be the
// splitter of a two-column window. The bar paints everything itself; it has no text, keys or hover look.
#pragma once

#include "controls/DoubleBufferCanvas.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class Picture;

// One button of an ActionBar: its pictures, width, alignment, identifier and latched look, and the left
// edge the bar placed it at when it last drew.
class ActionButton {
public:
    // The normal picture is required: the button takes its width from it.
    void SetPicture(std::shared_ptr<Picture> normal, std::shared_ptr<Picture> down, std::shared_ptr<Picture> over);
    std::shared_ptr<Picture> GetPictureNormal() const { return pPictureNormal; }
    std::shared_ptr<Picture> GetPictureDown() const { return pPictureDown; }
    // Stored for the host; the bar never draws it.
    std::shared_ptr<Picture> GetPictureOver() const { return pPictureOver; }
    int32_t GetWidth() const { return pWidth; }
    int32_t Left() const { return pLeft; }
    void setLeft(int32_t left) { pLeft = left; }

    // 0: placed from the bar's left end; anything else: from its right end.
    int32_t Align = 0;
    QString Identifier;
    // Drawn with the down picture while true; the bar never changes it.
    bool VALUE = false;

private:
    std::shared_ptr<Picture> pPictureOver;
    std::shared_ptr<Picture> pPictureNormal;
    std::shared_ptr<Picture> pPictureDown;
    int32_t pWidth = 0;
    int32_t pLeft = 0;
};

class ActionBar : public DoubleBufferCanvas {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent = nullptr);
    ~ActionBar() override;

    // Settings the host gives the placed bar. A bar with the resizer needs Minimum and Maximum.
    bool IncludeResizer = false;
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    bool DontDrawRightBorder = false;

    // The grip's width at the right end; a press in its 15 rightmost columns starts a resize.
    static constexpr int32_t kGripWidth = 16;
    // A release counts as a click only while it stays this close to the press in both directions.
    static constexpr int32_t kClickSlop = 6;

    // Appends the button; it is placed at the next drawing.
    void AddButton(std::shared_ptr<ActionButton> button);
    int32_t ButtonCount() const { return int32_t(Buttons.size()); }
    std::shared_ptr<ActionButton> Button(int32_t index) const;
    // The first button whose identifier matches without regard to case; nothing for an empty text.
    std::shared_ptr<ActionButton> GetButtonByIdentifier(const QString& identifier) const;
    // The button under x (bar coordinates) by the places of the last drawing; nothing for none.
    std::shared_ptr<ActionButton> InTab(int32_t x) const;

    // The grip picture; nothing is redrawn.
    void SetResizerPic(std::shared_ptr<Picture> picture) { ResizerImage = std::move(picture); }
    std::shared_ptr<Picture> backgroundPicture() const { return ActionBarBackground; }

    // Registers a control that follows the grip. It matters only for a control right of the bar's right
    // edge: keepCenter moves it by half of each step, adjustWidth keeps its right edge (keepCenter wins),
    // neither moves it with the edge. A control starting left of the bar's right edge is widened.
    void AddControl(QWidget* control, bool adjustWidth, bool keepCenter);
    int32_t controlCount() const { return int32_t(mControls.size()); }
    // Replaces the registered controls by the window's controls beside the bar between the two limits
    // (window coordinates): the top limit ≤ top, bottom ≤ the bottom limit, and a left edge from the bar's
    // left to 5 pixels past its right edge. Other action bars and page panels are left out.
    void CollectNearbyControls(int32_t top, int32_t bottom);
    // One resize step: moves or widens the registered controls, then raises ControlsResized.
    void ResizeControls(int32_t delta);

    // Draws the whole bar into the painter, which covers the bar, and places the buttons.
    void DrawActionBar(QPainter& g);

    // The press in progress.
    std::shared_ptr<ActionButton> buttonPressed() const { return ButtonPressed; }
    bool resizing() const { return DoResize; }

Q_SIGNALS:
    // The bar's Open event: its background is loaded; the host adds buttons, the grip and controls here.
    void Opened();
    void ButtonAction(std::shared_ptr<ActionButton> button);
    // The step just applied to the registered controls, before the bar's own width changes.
    void ControlsResized(int32_t delta);

protected:
    void Open() override;
    void Paint(QPainter& g) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Registered {
        QPointer<QWidget> control;
        bool adjustWidth;
        bool keepCenter;
    };

    bool MouseDown(int32_t x, int32_t y);
    void MouseDrag(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);
    void MouseMove(int32_t x, int32_t y);
    void MouseExit();
    bool inResizeZone(int32_t x) const;
    bool showsSplitter() const;
    // Draws now, so a press and its release show at once.
    void drawNow();
    // The missing-grip report: says so and asks the application to quit.
    void cannotLoadResources();

    std::vector<std::shared_ptr<ActionButton>> Buttons;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
    std::shared_ptr<ActionButton> ButtonPressed;
    std::vector<Registered> mControls;
    bool DoResize = false;
    bool mPressTaken = false; // the last press was taken: its drags and release are the bar's
    std::shared_ptr<Picture> ResizerImage;
    std::shared_ptr<Picture> ActionBarBackground;
};
