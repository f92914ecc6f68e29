// The ruler engine: tick marks and number labels drawn along one edge of a drawing context it is
// given, for a zoom factor and a zero point. Mark sets and label styles are set up first, then one
// DrawRuler call draws them all. GraphicRuler is the subclass that owns a picture to draw into.
#pragma once

#include "controls/rulers/LineData.h"
#include "controls/rulers/TextData.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FSRulerStyle;
class Graphics;
class Picture;

// `side` says which edge the ruler runs along: 1 top, 3 bottom (horizontal rulers), 4 left, 2 right;
// any other value draws as a vertical ruler with marks and labels at the left edge.
//
// Every step of a pass is a virtual method so a subclass can replace one of them: DrawRuler calls
// DrawHMarks / DrawVMarks and DrawText, which calls DrawHText / DrawVText, which call StringToPic.
class OrvelRuler {
public:
    OrvelRuler() = default;
    virtual ~OrvelRuler();
    OrvelRuler(const OrvelRuler&) = delete;
    OrvelRuler& operator=(const OrvelRuler&) = delete;

    virtual void AdjustText(int32_t x, int32_t y);
    // Sets the text attributes of `g`; label styles made earlier keep theirs.
    virtual void ChangeFont(const QString& font, int32_t size, bool bold, bool italic);
    virtual void DrawHMarks(int32_t length, bool drawZero, int32_t skip, double spacing);
    virtual void DrawHText(const QString& text, int32_t index, int32_t position);
    virtual void DrawRuler();
    virtual void DrawText(const TextData& labels, bool drawZero, int32_t skip, double spacing);
    virtual void DrawVMarks(int32_t length, bool drawZero, int32_t skip, double spacing);
    virtual void DrawVText(const QString& text, int32_t index, int32_t position);
    virtual void InitRuler(double unitLength);
    // The picture turned a quarter turn counter-clockwise.
    virtual std::shared_ptr<Picture> RotatePic(const std::shared_ptr<Picture>& source);
    virtual void SetMajor(
        double multiplier, int32_t width, int32_t skip, bool drawZero, const QColor& color = Qt::black);
    virtual void SetMinor(double multiplier, int32_t width, int32_t skip, const QColor& color = Qt::black);
    // Gives the last major set its labels, in the text attributes `g` has now.
    virtual void SetText(double textMultiplier, bool repeat, const QString& suffix, const QColor& color = Qt::black);
    // One label rendered into a new picture in the text attributes of `g`.
    virtual std::shared_ptr<Picture> StringToPic(const QString& text);
    virtual QString Version() const;

    bool isHorizontal() const { return side == 1 || side == 3; }

    // A label value as text: a whole number without a decimal point, otherwise up to 7 significant digits.
    static QString numberText(double value);

    int32_t TextX = 0; // added to the x of every label
    int32_t Texty = 0; // added to the y of every label
    int32_t origin = 0; // where the value 0 lies along the axis, in pixels of `g`
    Graphics* g = nullptr; // where the ruler draws; not owned (the subclass or the caller keeps it alive)
    int32_t side = 0;
    bool Draw3d = false;
    QColor Color3d = Qt::black;
    std::vector<LineData> Major;
    int32_t textlocation = 0; // label placement code, see DrawHText and DrawVText
    double unitLength = 0.0; // one ruler unit in unzoomed pixels
    double scale = 0.0; // pixels of `g` per unzoomed pixel
    std::vector<LineData> Minor;
    std::shared_ptr<FSRulerStyle> Style; // asked first for every label
    int32_t picDepth = 0; // depth asked for the pictures made here; pictures are 32-bit whatever it says
    bool transparent = true; // label pictures have a transparent white background, else `backcolor`
    QColor backcolor = Qt::black;

protected:
    // `g`, or the nil-object exception when there is none.
    Graphics& context() const;

    // The mark walk that marks and labels share: calls visit(index, position) for every index drawn
    // along an axis of the given extent.
    void walkMarks(int32_t extent, bool drawZero, int32_t skip, double spacing,
        const std::function<void(int32_t index, int32_t position)>& visit) const;
};
