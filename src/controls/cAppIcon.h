// Shows the application's icon with its transparency, reduced to 64 by 64 pixels in the top-left corner;
// the rest of the control shows the window's background. Without an icon it stays empty.
#pragma once

#include <QWidget>

class AppIconSource;

class cAppIcon : public QWidget {
    Q_OBJECT
public:
    // The source is the application shell's and outlives the control; nullptr leaves the control empty.
    explicit cAppIcon(AppIconSource* source, QWidget* parent = nullptr);

    static constexpr int kIconSize = 64;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Open();

    AppIconSource* mSource; // not owned
    bool mOpened = false;
};
