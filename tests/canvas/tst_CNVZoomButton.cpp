// The zoom button: the strip, the grey edge line, the black triangle at its fixed corners, the caption
// centred, and a repaint on every caption assignment, the same caption included.
#include "canvas/CNVZoomButton.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Tests set this back to 0 before the step they measure.
    int paints = 0;
    // Returning false passes the event on, so the button still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Black with some tolerance: 39 in each channel passes, 40 in any one of them does not.
bool isBlack(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

}

class tst_CNVZoomButton : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void drawsStripEdgeAndTriangle()
    {
        CNVZoomButton button;
        button.resize(60, 16);
        button.setCaption(QStringLiteral("100%"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(button.BackPattern);
        QCOMPARE(TestSupport::dialogs().messages.size(), 0); // the strip resource was found
        // Pixels are read at widget coordinates, which holds at a device pixel ratio of 1. At row
        // 6 the centres lie at y 6.5, where the triangle spans about x 49.3 to 54.7, so pixels 49
        // to 54 are inside and 55 is not.
        const QImage image = button.grab().toImage();

        // The triangle (49, 6), (55, 6), (52, 11): pixel centres inside it are black.
        for (const QPoint& p : { QPoint(49, 6), QPoint(54, 6), QPoint(52, 8), QPoint(51, 9), QPoint(52, 9) })
            QVERIFY2(isBlack(image.pixelColor(p)), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        for (const QPoint& p : { QPoint(48, 6), QPoint(55, 6), QPoint(52, 11), QPoint(52, 5), QPoint(57, 8) })
            QVERIFY2(!isBlack(image.pixelColor(p)), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));

        QCOMPARE(image.pixelColor(0, 3), QColor(179, 179, 179));
        QCOMPARE(image.pixelColor(0, 15), QColor(179, 179, 179));
        // The strip at its own colours, up to the right edge.
        const QImage strip = button.BackPattern->toImage();
        // Column 1 of the strip serves for both x 3 and x 59, so the strip has to look alike
        // across the button; the row stays the same.
        QCOMPARE(image.pixelColor(3, 2), strip.pixelColor(1, 2));
        QCOMPARE(image.pixelColor(59, 14), strip.pixelColor(1, 14));
    }

    void captionIsCentred()
    {
        CNVZoomButton button;
        button.resize(60, 16);
        button.setCaption(QStringLiteral("100%"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const QImage image = button.grab().toImage();

        // A one-pixel image is enough to give Graphics something to measure on. The text size must
        // equal the button's own, or the expected ends below are wrong.
        QImage font(1, 1, QImage::Format_RGB32);
        Graphics g(font);
        g.setTextSize(11);
        // Half of the space left over goes before the caption: a width of 28 gives 16 on the left
        // and 44 as the right end.
        const int left = (60 - int(g.StringWidth(QStringLiteral("100%")))) / 2;
        const int right = left + int(g.StringWidth(QStringLiteral("100%")));
        // Dark text pixels lie only between the caption's ends, left of the triangle.
        int darkest = 255;
        // Starts past the grey edge line in column 0 and stops short of the triangle, which begins
        // at 49.
        for (int x = 1; x < 47; ++x) {
            for (int y = 0; y < 16; ++y) {
                const int grey = qGray(image.pixel(x, y));
                if (x < left - 1 || x > right + 1)
                    QVERIFY2(grey > 150, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                darkest = std::min(darkest, grey);
            }
        }
        // Without a dark pixel somewhere, a caption that was not drawn at all would pass.
        QVERIFY(darkest < 100);
    }

    void everyCaptionAssignmentRepaints()
    {
        CNVZoomButton button;
        button.resize(60, 16);
        button.setCaption(QStringLiteral("100%"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        PaintCounter counter;
        button.installEventFilter(&counter);
        QCoreApplication::processEvents();

        const QImage before = button.grab().toImage();
        // Taking the picture paints the button too, so the count is reset after it and not before.
        counter.paints = 0;
        button.setCaption(QStringLiteral("200%"));
        // Repaints are delivered through the event loop, so this keeps processing events until one
        // arrives or the time runs out.
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(button.Caption(), QStringLiteral("200%"));
        QVERIFY(button.grab().toImage() != before);

        counter.paints = 0;
        button.setCaption(QStringLiteral("200%"));
        QTRY_VERIFY(counter.paints > 0);
    }

    void pressIsReported()
    {
        CNVZoomButton button;
        button.resize(60, 16);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy spy(&button, &CNVZoomButton::MouseDown);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 10);
        QCOMPARE(spy.at(0).at(1).toInt(), 5);
        // Ends the press, so that no mouse button is left held down for what runs next.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 5));
    }
};

PW_TEST_MAIN(tst_CNVZoomButton)
#include "tst_CNVZoomButton.moc"
