// The map window's tool bar: Save, Open Image Map, a separator, Inspector, a separator, Change Image..., a
// flexible space and, at the right edge, Preview and Export To Web Site. The tool bar only defines the
// items; the window gives them their icons when the tool bar opens and carries out a clicked item by its
// caption, so captions and commands come from the same localized texts in every language.
#pragma once

#include <QToolBar>
#include <memory>

class Picture;
class QAction;

// What the tool bar takes from the application shell: the built-in picture of the export item, shown
// until the window gives the item its own icon. The shell installs it; without it the item starts bare.
class ToolbarPictures {
public:
    virtual ~ToolbarPictures() = default;
    virtual std::shared_ptr<Picture> Web() = 0;
    static std::unique_ptr<ToolbarPictures> makeDefault();
};

class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    // The items in the order they stand.
    QAction* ToolItem2 = nullptr; // Save
    QAction* ToolItem1 = nullptr; // Open Image Map
    QAction* ToolItem4 = nullptr; // separator
    QAction* ToolItem3 = nullptr; // Inspector
    QAction* ToolItem9 = nullptr; // separator
    QAction* ToolItem8 = nullptr; // Change Image...
    QAction* ToolItem5 = nullptr; // flexible space
    QAction* ToolItem6 = nullptr; // Preview
    QAction* ToolItem7 = nullptr; // Export To Web Site

    static constexpr int kItemCount = 9;
    // The item at a position (0 at the left), nullptr outside 0 .. 8.
    QAction* Item(int position) const;

Q_SIGNALS:
    // The tool bar's Open event: once, before it is first shown.
    void Opened();
    // A push button was clicked.
    void Action(QAction* item);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* push(const QString& name, const QString& caption);
    QAction* separator(const QString& name);

    bool mOpened = false;
};
