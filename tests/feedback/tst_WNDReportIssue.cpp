// The exception report window: the report it hands to the mail program, and the ways it closes without one.
#include "controls/LinkText.h"
#include "core/MakerSite.h"
#include "core/MakerSiteConnection.h"
#include "core/RuntimeExceptionPlus1.h"
#include "feedback/MailMessage.h"
#include "feedback/WNDReportIssue.h"
#include "support/Controls.h"
#include "support/Fakes.h"
#include "support/FeedbackFakes.h"
#include "support/TestHttpsServer.h"
#include "support/TestMain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

using TestSupport::control;

namespace {

// Answers the modal run: types the description and presses the button (or closes the window).
void answerWith(const QString& description, const char* button)
{
    // The handler runs later, during the modal run, so it has to be queued before the call that
    // opens the dialog. The description is captured as a copy but the button name only as a
    // pointer, so the caller's text must live until the dialog has been answered.
    TestSupport::dialogs().modalHandlers.enqueue([description, button](QDialog& dialog) {
        control<QPlainTextEdit>(dialog, "bodyFld")->setPlainText(description);
        if (button)
            control<QPushButton>(dialog, button)->click();
        else
            dialog.close();
        // Read after the click or the close, so it is the result the dialog ended with.
        return dialog.result();
    });
}

// The stack is set by hand, so the report holds the known lines A and B in place of real frames
// that would differ between builds.
NilObjectException exampleException()
{
    NilObjectException e;
    e.setStack({ QStringLiteral("A"), QStringLiteral("B") });
    return e;
}

// The body parameter of the opened mailto: URL, decoded.
QString openedBody(const QUrl& url)
{
    // Full decoding is needed because line ends and percent signs are escaped in the URL. A partly
    // decoded value would keep some of them as %XX and not match the expected body.
    return QUrlQuery(url.query()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
}

}

class TestWNDReportIssue : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // Fixed program facts and system values let the tests below spell out whole reports, such
        // as version 2.5.1, "OS: 10.4.9" and "CPU: G4". Tests that need a failed query install
        // their own values over these.
        FakeApplicationFacts::install();
        FakeGestalt::install(0x1049, 0x10C);
    }

private Q_SLOTS:
    void windowAsDesigned()
    {
        TestHttpsServer site;
        site.installAsMakerSite();
        WNDReportIssue window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Report Issue"));
        QCOMPARE(window.size(), QSize(488, 321));
        QVERIFY(control<QPushButton>(window, "ok")->isDefault());
        QCOMPARE(control<QPushButton>(window, "ok")->text(), QStringLiteral("E-mail Report"));
        QVERIFY(!control<QLabel>(window, "iconCanvas")->pixmap().isNull());
        auto* support = control<LinkText>(window, "StaticText3");
        auto* privacy = control<LinkText>(window, "LinkText1");
        // The window is never shown here, and Qt polishes a widget only when it is about to be
        // shown. Polishing is forced so that anything the links do at that point has happened
        // before their addresses are read.
        support->ensurePolished();
        privacy->ensurePolished();
        QCOMPARE(support->sURL, site.url(QStringLiteral("/techsupport.php")).toString());
        QCOMPARE(privacy->sURL, site.url(QStringLiteral("/privacy.php")).toString());
        QVERIFY(support->sURL.startsWith(QStringLiteral("https://")));
        // isHidden tells whether the link itself was hidden. isVisible would be false for both
        // links, because their window is not on screen.
        QVERIFY(!support->isHidden());
        QVERIFY(!privacy->isHidden());
    }

    void buildWithoutAMakersSiteShowsNoLinks()
    {
        // The connection is replaced before the window is built, because the links are checked
        // straight after construction, with no show or polish in between.
        Service<MakerSiteConnection>::install(std::make_unique<MakerSiteConnection>(QString()));
        WNDReportIssue window;
        QVERIFY(control<LinkText>(window, "StaticText3")->isHidden());
        QVERIFY(control<LinkText>(window, "LinkText1")->isHidden());
        // The report itself still goes by e-mail.
        answerWith(QStringLiteral("Hi"), "ok");
        window.askToSend(exampleException(), QStringLiteral("here"));
        QCOMPARE(TestSupport::desktop().openedUrls.size(), 1);
    }

    void emailReportOpensTheExampleReport()
    {
        // reportUnhandled makes its own window and runs it modally, so the answer must already be
        // waiting.
        answerWith(QStringLiteral("Hi"), "ok");
        WNDReportIssue::reportUnhandled(exampleException());
        QCOMPARE(TestSupport::dialogs().modalDialogs, QStringList(QStringLiteral("WNDReportIssue")));
        const QList<QUrl>& opened = TestSupport::desktop().openedUrls;
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QStringLiteral("mailto"));
        // The address is escaped in the URL, with %40 for the at sign, so the path is decoded
        // before comparing.
        QCOMPARE(opened[0].path(QUrl::FullyDecoded), QLatin1String(MakerSite::kSupportEmail));
        QCOMPARE(QUrlQuery(opened[0].query()).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
            QStringLiteral("plotweave 2.5.1 bug report"));
        // The body mixes \r\n, \n and \r as line ends. Splitting at each single character turns
        // \r\n into an extra empty entry, which is why one stands between the Issue line and the
        // dash. The empty entries before OS and before Description come from \r\r.
        const QStringList lines = openedBody(opened[0]).split(QRegularExpression(QStringLiteral("\r|\n")));
        QCOMPARE(lines,
            QStringList({ QStringLiteral("Issue: NilObjectException"), QString(), QStringLiteral("-"),
                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Location: Unknown Source"), QString(),
                QStringLiteral("OS: 10.4.9"), QStringLiteral("CPU: G4"), QString(),
                QStringLiteral("Description: Hi") }));
    }

    void reportUrlEscapesEverythingButLettersAndDigits()
    {
        // The text is compared as built, not through QUrl, since a parsed URL could hide which
        // characters were escaped. The full stops and the dash are the telling cases: URLs allow
        // them as they are, yet here they must appear as %2E and %2D.
        const QString url = MailMessage::urlText(QStringLiteral("support@example.org"), WNDReportIssue::reportSubject(),
            WNDReportIssue::reportBody(exampleException(), QStringLiteral("Unknown Source"), QString()));
        QVERIFY(url.startsWith(
            QStringLiteral("mailto:support%40example%2Eorg?subject=plotweave%202%2E5%2E1%20bug%20report&body=")));
        QVERIFY(url.contains(QStringLiteral("Issue%3A%20NilObjectException%0D%0A%2D%0AA%0AB%0ALocation")));
        // The first %0D ends the CPU line and the second makes the blank line. An empty
        // description still leaves its label and the trailing blank, %20.
        QVERIFY(url.endsWith(QStringLiteral("%0D%0DDescription%3A%20")));
    }

    void bodyPieces_data()
    {
        QTest::addColumn<bool>("systemAnswers");
        QTest::addColumn<bool>("processorAnswers");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QString>("expected");
        // Two \r follow the location, each query that answers adds a line with its own \r, and one
        // more \r precedes the description. With no answers that makes three in a row; with only
        // the processor it makes two, then "CPU: G4", then two. A failed query leaves out its
        // whole line, label included.
        QTest::newRow("both queries fail, no stack")
            << false << false << QStringList()
            << QStringLiteral("Issue: NilObjectException\r\n-\nLocation: L\r\r\rDescription: d");
        QTest::newRow("only the processor")
            << false << true << QStringList(QStringLiteral("f()"))
            << QStringLiteral("Issue: NilObjectException\r\n-\nf()\nLocation: L\r\rCPU: G4\r\rDescription: d");
    }
    void bodyPieces()
    {
        QFETCH(bool, systemAnswers);
        QFETCH(bool, processorAnswers);
        QFETCH(QStringList, stack);
        QFETCH(QString, expected);
        FakeGestalt::install(systemAnswers ? std::optional<int32_t>(0x1049) : std::nullopt,
            processorAnswers ? std::optional<int32_t>(0x10C) : std::nullopt);
        NilObjectException e;
        e.setStack(stack);
        QCOMPARE(WNDReportIssue::reportBody(e, QStringLiteral("L"), QStringLiteral("d")), expected);
    }

    void traceOfEveryPlaceThatPassedItOn()
    {
        // With both queries failing, the expected body holds only the exception's type, its trace
        // and the fixed labels.
        FakeGestalt::install(std::nullopt, std::nullopt);
        QString body;
        try {
            // Each inner block catches the exception, adds its place through Cascade and must let
            // it travel on, or the outer handlers would not run and the body would stay empty.
            try {
                try {
                    throw OutOfBoundsException(QStringLiteral("index"));
                } catch (RuntimeException& e) {
                    RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Undo"));
                }
            } catch (RuntimeException& e) {
                RuntimeExceptionPlus1::Cascade(e, QStringLiteral("DocumentWindow.Open"));
            }
        } catch (const RuntimeException& e) {
            body = WNDReportIssue::reportBody(e, QStringLiteral("Unknown Source"), QString());
        }
        // The places stand in the order they were passed, innermost first, and before the dash,
        // while stack lines come after it. The issue is still named OutOfBoundsException, so
        // passing it on twice has not cut it down to its base class.
        QCOMPARE(body,
            QStringLiteral("Issue: OutOfBoundsException\r\nUndoStack.Undo\nDocumentWindow.Open\n-\n"
                           "Location: Unknown Source\r\r\rDescription: "));
    }

    void cancelAndCloseBoxOpenNothing_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("Cancel") << QByteArray("cancel");
        QTest::newRow("close box") << QByteArray();
    }
    void cancelAndCloseBoxOpenNothing()
    {
        QFETCH(QByteArray, button);
        // An empty name becomes a null pointer, which answerWith takes as closing the window.
        // constData stays valid because the button array lives until the end of the test.
        answerWith(QStringLiteral("typed"), button.isEmpty() ? nullptr : button.constData());
        // The window is held by the test, not made by reportUnhandled, so that it can still be
        // asked whether it is visible after the run.
        WNDReportIssue window;
        window.askToSend(exampleException(), QStringLiteral("Unknown Source"));
        QCOMPARE(TestSupport::dialogs().modalDialogs.size(), 1);
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
        QVERIFY(!window.isVisible());
    }

    void accentsAndCjkDecodeUnchanged()
    {
        // This mixes accents, CJK, the characters that have a meaning inside a URL, and one
        // character beyond 16 bits, which QString stores as two units. An unescaped & or # would
        // cut the body short when it is read back.
        const QString description = QStringLiteral("Caf\u00E9 \u00C8 \u65E5\u672C\u8A9E & = ? # % + \U0001F600");
        answerWith(description, "ok");
        WNDReportIssue::reportUnhandled(exampleException());
        QCOMPARE(TestSupport::desktop().openedUrls.size(), 1);
        const QString body = openedBody(TestSupport::desktop().openedUrls[0]);
        QVERIFY(body.endsWith(QStringLiteral("Description: ") + description));
        // U+00C8 is the two bytes C3 88 in UTF-8. A Latin-1 conversion would give %C8 instead.
        QVERIFY(
            MailMessage::urlText(QString(), QString(), QStringLiteral("\u00C8")).endsWith(QStringLiteral("%C3%88")));
    }
};

PW_TEST_MAIN(TestWNDReportIssue)
#include "tst_WNDReportIssue.moc"
