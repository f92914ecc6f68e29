// The canvas base's paint path: the size notice before the first paint and after a resize, only Paint
// at the same size, nothing at all while updates are off, and Open once.
#include "controls/DoubleBufferCanvas.h"
#include "support/TestMain.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

class RecordingCanvas : public DoubleBufferCanvas {
public:
    QStringList events;
    QSize paintedSize;

protected:
    void Open() override { events << QStringLiteral("Open"); }
    void BufferSizeChanged() override { events << QStringLiteral("BufferSizeChanged"); }
    void Paint(QPainter& g) override
    {
        events << QStringLiteral("Paint");
        paintedSize = QSize(g.device()->width(), g.device()->height());
        g.fillRect(rect(), Qt::darkCyan);
    }
};

}

class tst_DoubleBufferCanvas : public TestSupport::TestCase {
    Q_OBJECT

    // Shows the canvas at the size and waits for its first paint.
    static bool shownAndPainted(RecordingCanvas& canvas, const QSize& size)
    {
        canvas.resize(size);
        canvas.show();
        return QTest::qWaitForWindowExposed(&canvas)
            && QTest::qWaitFor([&] { return canvas.events.contains(QStringLiteral("Paint")); });
    }

private Q_SLOTS:
    void paintsAndSizeNotices()
    {
        RecordingCanvas canvas;
        QVERIFY(shownAndPainted(canvas, QSize(120, 40)));
        QCOMPARE(canvas.events.mid(0, 3), (QStringList { "Open", "BufferSizeChanged", "Paint" }));
        QCOMPARE(canvas.paintedSize, QSize(120, 40));

        canvas.events.clear();
        canvas.Redraw();
        QCOMPARE(canvas.events, QStringList { "Paint" });

        canvas.events.clear();
        canvas.resize(120, 55); // height alone
        canvas.Redraw();
        QCOMPARE(canvas.events.mid(0, 2), (QStringList { "BufferSizeChanged", "Paint" }));
        QCOMPARE(canvas.paintedSize, QSize(120, 55));
        QCOMPARE(canvas.grab().toImage().pixelColor(119, 54), QColor(Qt::darkCyan));
    }

    void noUpdateSuppressesEverything()
    {
        RecordingCanvas canvas;
        QVERIFY(shownAndPainted(canvas, QSize(80, 30)));

        canvas.CV_NoUpdate = true;
        canvas.events.clear();
        canvas.resize(90, 30);
        canvas.Redraw();
        QCoreApplication::processEvents();
        QCOMPARE(canvas.events, QStringList());

        // The size change not announced while suppressed comes with the next paint.
        canvas.CV_NoUpdate = false;
        canvas.Redraw();
        QCOMPARE(canvas.events.mid(0, 2), (QStringList { "BufferSizeChanged", "Paint" }));
    }

    void opensOnceWhileHidden()
    {
        RecordingCanvas canvas;
        QCOMPARE(canvas.events, QStringList());
        QCoreApplication::processEvents();
        QCOMPARE(canvas.events, QStringList { "Open" });
        canvas.show();
        canvas.hide();
        canvas.show();
        QCOMPARE(canvas.events.count(QStringLiteral("Open")), 1);
    }
};

PW_TEST_MAIN(tst_DoubleBufferCanvas)
#include "tst_DoubleBufferCanvas.moc"
