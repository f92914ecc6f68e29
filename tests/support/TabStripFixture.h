// A tab strip set up as the inspector sets up its own: 80-pixel tabs in a strip 24 pixels high, solid
// state pictures (selected red, plain blue, plain under the mouse cyan, selected under the mouse
// magenta) and a green background tile, inside a window so that it can be shown and clicked.
#pragma once

#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "framework/Picture.h"
#include "support/SolidPicture.h"

#include <QWidget>
#include <memory>

namespace TestSupport {

struct TabStripFixture {
    static constexpr int32_t kHeight = 24;
    static inline const QColor kOn = QColor(255, 0, 0);
    static inline const QColor kDefault = QColor(0, 0, 255);
    static inline const QColor kOver = QColor(0, 255, 255);
    static inline const QColor kOnOver = QColor(255, 0, 255);
    static inline const QColor kBack = QColor(0, 160, 0);

    QWidget window;
    Tabs* strip;

    explicit TabStripFixture(int32_t width = 304, int32_t tabCount = 3, int32_t left = 0)
    {
        window.resize(400, 100);
        strip = new Tabs(&window);
        strip->setGeometry(left, 10, width, kHeight);
        strip->TabWidth = 80;
        const QColor colors[4] = { kOn, kDefault, kOver, kOnOver };
        for (int32_t state = 0; state < 4; ++state) {
            const std::shared_ptr<Picture> piece = solidPicture(5, kHeight, colors[state]);
            strip->MakeTabPictures(state, piece, solidPicture(1, kHeight, colors[state]), piece);
        }
        strip->TabBack = solidPicture(8, kHeight, kBack);
        for (int32_t i = 0; i < tabCount; ++i)
            strip->AppendTab(std::make_shared<TabData>(QStringLiteral("Tab%1").arg(i)));
    }

    QImage shown() const { return strip->grab().toImage(); }
    QColor at(int32_t x, int32_t y) const { return shown().pixelColor(x, y); }
};

}
