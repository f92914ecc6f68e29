// The program's style: the platform's own, except that a standard icon is made only when it is first
// drawn, measured or looked into. Qt reads its standard icons with image-format detection, which loads
// every image plug-in installed, and the menu bar and every tool bar ask for one as they are made that they
// show only when their items overflow the window.
#pragma once

#include <QProxyStyle>

class DeferredIconStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Over the platform's default style (or the one named with -style).
    DeferredIconStyle();
    // Over `base`, which the style takes over.
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};
