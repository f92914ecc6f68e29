// The application icon canvas: a 128 by 128 icon with its mask is drawn at 64 by 64 in the top-left
// corner over the window's background, and no icon leaves the control empty.
#include "controls/AppIconSource.h"
#include "controls/cAppIcon.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/TestMain.h"

namespace {

class FakeAppIcons : public AppIconSource {
public:
    std::shared_ptr<Picture> icon;
    std::shared_ptr<Picture> mask;
    std::shared_ptr<Picture> AppIcon() override { return icon; }
    std::shared_ptr<Picture> AppIconMask() override { return mask; }
};

// A red 128 by 128 icon whose mask leaves its left half opaque and its right half transparent.
FakeAppIcons halfMaskedIcon()
{
    FakeAppIcons icons;
    icons.icon = Picture::NewPicture(128, 128);
    icons.icon->Graphics().setForeColor(Qt::red);
    icons.icon->Graphics().FillRect(0, 0, 128, 128);
    icons.mask = Picture::NewPicture(128, 128); // white: transparent
    icons.mask->Graphics().setForeColor(Qt::black);
    icons.mask->Graphics().FillRect(0, 0, 64, 128);
    return icons;
}

}

class tst_cAppIcon : public TestSupport::TestCase {
    Q_OBJECT

    static QImage shown(AppIconSource* source)
    {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette background = window.palette();
        background.setColor(QPalette::Window, Qt::green);
        window.setPalette(background);
        window.resize(100, 100);
        auto* canvas = new cAppIcon(source, &window);
        canvas->resize(100, 100);
        window.show();
        return window.grab().toImage();
    }

private Q_SLOTS:
    void drawsTheMaskedIconReduced()
    {
        FakeAppIcons icons = halfMaskedIcon();
        const QImage image = shown(&icons);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red)); // opaque half, reduced to 32 columns
        QCOMPARE(image.pixelColor(28, 60), QColor(Qt::red));
        QCOMPARE(image.pixelColor(40, 5), QColor(Qt::green)); // transparent half
        QCOMPARE(image.pixelColor(5, 70), QColor(Qt::green)); // below the 64 by 64 icon
        QCOMPARE(image.pixelColor(80, 20), QColor(Qt::green));

        // The shared icon now carries its mask; a second control changes nothing.
        const QImage again = shown(&icons);
        QCOMPARE(again, image);
        QCOMPARE(icons.icon->Mask()->image().pixelColor(100, 10), QColor(Qt::white));
    }

    void noIconDrawsNothing()
    {
        FakeAppIcons none;
        const QImage image = shown(&none);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(shown(nullptr).pixelColor(5, 5), QColor(Qt::green));
    }
};

PW_TEST_MAIN(tst_cAppIcon)
#include "tst_cAppIcon.moc"
