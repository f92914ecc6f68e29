// The window that shows a help tag on this platform: a borderless tooltip-coloured label whose top-left
// corner sits 15 pixels to the right of the given screen point, just below it. The system takes it
// away again at the next click, key or wheel turn, when the application loses focus, or after a while.
#pragma once

#include <QLabel>
#include <memory>

class SingleShotTimer;

class HelpTagWindow : public QLabel {
    Q_OBJECT
public:
    HelpTagWindow();
    ~HelpTagWindow() override;

    // Replaces whatever tag is showing by the text at the global point (x, y).
    void showTag(int x, int y, const QString& text);
    void hideTag();

    // Where a tag for the global point (x, y) puts its top-left corner before it is kept on the screen.
    static QPoint tagOrigin(int x, int y) { return QPoint(x + 15, y); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<SingleShotTimer> mExpiry;
};
