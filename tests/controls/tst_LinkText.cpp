// The link label: a press and a release inside open its URL once through the URL seam; a release
// outside, or on the first column, opens nothing. Its colours follow the pointer and the button.
#include "controls/LinkText.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// Follows a link label through press, release, enter and leave, reading its state from the text
// colour in its palette. Addresses it opens are collected by the fake desktop, so no browser
// starts. The release test always presses at the same inner point and varies only where the button
// comes up, which shows that the release point decides whether the link opens.
class tst_LinkText : public TestSupport::TestCase {
    Q_OBJECT
    static QRgb colorOf(const LinkText& link) { return link.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

private Q_SLOTS:
    void release_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("opened");
        QTest::newRow("inside") << QPoint(50, 10) << 1;
        QTest::newRow("first column") << QPoint(0, 10) << 0;
        // Row 0 is outside just as column 0 is, while the last column, 119 of a label 120 pixels
        // wide, is still inside.
        QTest::newRow("top row") << QPoint(50, 0) << 0;
        QTest::newRow("last column") << QPoint(119, 10) << 1;
        QTest::newRow("right of it") << QPoint(120, 10) << 0;
        QTest::newRow("below it") << QPoint(50, 25) << 0;
    }
    void release()
    {
        QFETCH(QPoint, at);
        QFETCH(int, opened);
        LinkText link(QStringLiteral("Privacy statement"));
        link.resize(120, 20);
        // The address is filled in while Open is being raised, so the handler has to be connected
        // before ensurePolished().
        connect(&link, &LinkText::Open, &link, [&link] { link.sURL = QStringLiteral("https://example.com/privacy"); });
        link.ensurePolished(); // opens it
        QCOMPARE(colorOf(link), LinkText::kNormalColor);
        QVERIFY(link.font().underline());
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));

        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(colorOf(link), LinkText::kPressedColor);
        QTest::mouseRelease(&link, Qt::LeftButton, {}, at);
        // The colour after a release is the roll-over one wherever the button came up, even
        // outside the label.
        QCOMPARE(colorOf(link), LinkText::kOverColor);
        QCOMPARE(TestSupport::desktop().openedUrls.size(), opened);
        // An empty list has no first entry, so the address is compared only for rows that open it.
        if (opened)
            QCOMPARE(TestSupport::desktop().openedUrls.first(), QUrl(QStringLiteral("https://example.com/privacy")));
    }

    void pointerOverAndAway()
    {
        LinkText link(QStringLiteral("Support"));
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        // Sent by hand, so the result does not hang on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&link, &enter);
        QCOMPARE(colorOf(link), LinkText::kOverColor);
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&link, &leave);
        QCOMPARE(colorOf(link), LinkText::kNormalColor);
    }
};

PW_TEST_MAIN(tst_LinkText)
#include "tst_LinkText.moc"
