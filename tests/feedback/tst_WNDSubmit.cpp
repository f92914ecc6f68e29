// The feedback form against an https server the test starts on 127.0.0.1: the twelve fields it posts,
// the answers that count as sent, and the e-mail offered for every other outcome.
#include "core/MakerSite.h"
#include "core/MakerSiteConnection.h"
#include "feedback/BetaModule.h"
#include "feedback/WNDSubmit.h"
#include "support/Controls.h"
#include "support/Fakes.h"
#include "support/FeedbackFakes.h"
#include "support/TestHttpsServer.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

using TestSupport::control;

namespace {

// The posted form as name/value pairs in their order, decoded.
QList<QPair<QString, QString>> decodedForm(const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    // The pairs are split before anything is decoded, so an escaped & or = inside a value stays
    // part of that value. For example, name=A%26B gives the single pair name and A&B.
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        // fromPercentEncoding leaves a plus sign as it is, so blanks must have been sent as %20 to
        // match; a blank sent as + would show up as a difference.
        fields.append({ QUrl::fromPercentEncoding(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1)) });
    }
    return fields;
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// The status line at the moment the window goes out of sight (it is destroyed soon after).
class StatusWhenHidden : public QObject {
public:
    explicit StatusWhenHidden(QWidget& window)
        : mLabel(window.findChild<QLabel*>(QStringLiteral("lblStatus")))
    {
        // The filter sees the window's events before the window does. The label is a child of that
        // window, so it is read only while the Hide event is being delivered, when the window
        // still exists.
        window.installEventFilter(this);
    }
    bool seen = false;
    QString status;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first Hide counts, so a later one cannot replace the recorded text.
        if (event->type() == QEvent::Hide && !seen) {
            seen = true;
            status = mLabel->text();
        }
        // Returning false passes the event on, so the window hides and closes just as it would
        // unwatched.
        return false;
    }

private:
    QLabel* mLabel;
};

}

class TestWNDSubmit : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        FakeApplicationFacts::install();
        FakeGestalt::install(0x1049, 0x10C);
        // The server has to listen and be installed as the maker's site before the action opens
        // the form, since without a site the action shows a message instead of a window.
        mServer = std::make_unique<TestHttpsServer>();
        QVERIFY(mServer->isListening());
        mServer->installAsMakerSite();
        QCOMPARE(BetaModule::SubmitFeedback_Action(), false);
        mWindow = WNDSubmit::instance();
        QVERIFY(mWindow->isVisible());
    }
    void cleanupTest() override
    {
        // The window goes before the server, so a post still open ends with its window and not by
        // losing its server. Deleting is harmless when the window has already gone, because the
        // QPointer is then null.
        delete mWindow;
        mServer.reset();
    }

private:
    std::unique_ptr<TestHttpsServer> mServer;
    // The form destroys itself once a report is sent or it is closed. The guarded pointer turns
    // null then, which is how the tests notice it.
    QPointer<WNDSubmit> mWindow;

    QPushButton* send() { return control<QPushButton>(*mWindow, "PushButton1"); }
    QString status() { return control<QLabel>(*mWindow, "lblStatus")->text(); }

    void fillIn(const QString& name, const QString& email, int type, const QString& comment)
    {
        control<QLineEdit>(*mWindow, "txtName")->setText(name);
        control<QLineEdit>(*mWindow, "txtEmail")->setText(email);
        control<QComboBox>(*mWindow, "popType")->setCurrentIndex(type);
        control<QPlainTextEdit>(*mWindow, "txtComment")->setPlainText(comment);
    }

    // Presses Send and waits until the answer has been handled.
    void sendAndWait()
    {
        send()->click();
        // Send must be disabled as soon as the click returns, while the answer is still to come;
        // this keeps one report from being posted twice.
        QVERIFY(!send()->isEnabled());
        // There are two ways to end: the window is gone after a success, or Send is enabled again
        // after a failure. The null test must come first, since send() looks the button up in the
        // window.
        QTRY_VERIFY_WITH_TIMEOUT(mWindow.isNull() || send()->isEnabled(), 15000);
    }

private Q_SLOTS:
    void windowAsDesigned()
    {
        QCOMPARE(mWindow->windowTitle(), QStringLiteral("Submit Feedback"));
        QCOMPARE(mWindow->size(), QSize(376, 347));
        QCOMPARE(control<QComboBox>(*mWindow, "popType")->count(), 8);
        QCOMPARE(control<QComboBox>(*mWindow, "popType")->currentText(), QStringLiteral("N/A"));
        QCOMPARE(control<QLabel>(*mWindow, "LBLSystemInfo")->text(), QStringLiteral("System: 10.4.9\nCPU: G4"));
        QVERIFY(send()->isDefault());
        QCOMPARE(WNDSubmit::instance(), mWindow.data());
        QCOMPARE(BetaModule::kSubmitFeedback(), QStringLiteral("Submit Feedback"));
    }

    void sendPostsTheTwelveFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        // Index 0 is a real choice, so typeid is sent as "0" and type as "N/A". Empty name and
        // comment fields are still posted, with empty values.
        QTest::newRow("N/A, empty fields") << 0 << QStringLiteral("N/A") << QString() << QString();
        // The name holds & and =, which separate fields in a form, and the comment holds a line
        // end, + and %. Each must come back from decoding unchanged.
        QTest::newRow("website, text that needs escaping")
            << 7 << QStringLiteral("website") << QStringLiteral("J\u00F6rg & Co = \u65E5")
            << QStringLiteral("line 1\nline 2 +%?");
    }
    void sendPostsTheTwelveFields()
    {
        QFETCH(int, type);
        QFETCH(QString, typeName);
        QFETCH(QString, name);
        QFETCH(QString, comment);
        fillIn(name, QString(), type, comment);
        // The answer is queued before the click, so the server has it ready when the post arrives.
        mServer->enqueue(200, "1");
        sendAndWait();
        QCOMPARE(mServer->requests.size(), 1);
        const TestHttpsServer::Request& request = mServer->requests[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/submitreport.php"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // A list of pairs, not a map, makes the order of the fields and any repeated name count in
        // the comparison.
        const QList<QPair<QString, QString>> expected {
            { QStringLiteral("name"), name },
            { QStringLiteral("email"), QString() },
            { QStringLiteral("typeid"), QString::number(type) },
            { QStringLiteral("type"), typeName },
            { QStringLiteral("comment"), comment },
            { QStringLiteral("application"), QStringLiteral("plotweave") },
            { QStringLiteral("builddate"), QStringLiteral("2026-03-04") },
            { QStringLiteral("version"), QStringLiteral("2.5.1") },
            { QStringLiteral("OS"), QStringLiteral("10.4.9") },
            { QStringLiteral("CPU"), QStringLiteral("G4") },
            { QStringLiteral("check"), QLatin1String(MakerSite::kFeedbackCheck) },
            { QStringLiteral("date"), today() },
        };
        QCOMPARE(decodedForm(request.body), expected);
        QCOMPARE(QString::fromLatin1(MakerSite::kFeedbackCheck).size(), 2);
    }

    void confirmedAnswersCloseTheWindow_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Blanks and line ends before the 1 are skipped, and what follows it does not matter: "10"
        // and "1 ok" count as sent just as "1" does.
        QTest::newRow("blanks around 1") << QByteArray(" \r\n1");
        QTest::newRow("10") << QByteArray("10");
        QTest::newRow("1 and more") << QByteArray("1 ok");
    }
    void confirmedAnswersCloseTheWindow()
    {
        QFETCH(QByteArray, body);
        mServer->enqueue(200, body);
        // "Sent..." can be seen only briefly before the window is destroyed, so the watcher is set
        // up before the click and keeps the text from the moment of hiding. Waiting for the window
        // to go would leave no label to read.
        StatusWhenHidden statusWhenHidden(*mWindow);
        send()->click();
        QTRY_VERIFY_WITH_TIMEOUT(statusWhenHidden.seen, 15000);
        QCOMPARE(statusWhenHidden.status, QStringLiteral("Sent..."));
        QTRY_VERIFY(mWindow.isNull());
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
    }

    void failuresOfferTheEmail_data()
    {
        QTest::addColumn<int>("answerStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("statusAfterNo");
        const QString error = QStringLiteral("Unable To Send. Error: %1");
        // The request itself succeeded, so no error is shown and the status stays at "Connected".
        // The e-mail is offered all the same, because the answer does not begin with 1.
        QTest::newRow("empty") << 200 << QByteArray() << "server" << QStringLiteral("Connected");
        QTest::newRow("0") << 200 << QByteArray("0 failed") << "server" << QStringLiteral("Connected");
        // The body alone would count as sent; the 404 must outweigh it.
        QTest::newRow("404") << 404 << QByteArray("1") << "server" << error.arg(404);
        QTest::newRow("redirect not followed") << 302 << QByteArray() << "server" << error.arg(302);
        // Failures of the connection are told in words, not as Qt's error numbers.
        QTest::newRow("refused")
            << 0 << QByteArray() << "refused" << error.arg(QStringLiteral("The server refused the connection."));
        // The server runs and would answer 1, but the site is installed without trust in its
        // certificate, so the connection must fail before that answer can count.
        QTest::newRow("certificate not trusted")
            << 200 << QByteArray("1") << "untrusted"
            << error.arg(QStringLiteral("A secure connection to the server could not be made."));
        // A confirmation followed by a flood is not taken in, nor counted as sent.
        QTest::newRow("answer too long") << 200 << QByteArray("1") + QByteArray(1024 * 1024, ' ') << "server"
                                         << error.arg(QStringLiteral("The server's answer was larger than expected."));
    }
    void failuresOfferTheEmail()
    {
        QFETCH(int, answerStatus);
        QFETCH(QByteArray, body);
        QFETCH(QString, site);
        QFETCH(QString, statusAfterNo);
        // The form is already open when the site is replaced here, so these rows also depend on
        // the address being looked up at Send and not kept from when the window was built.
        if (site == QLatin1String("refused"))
            TestHttpsServer::installMakerSiteAt(TestHttpsServer::refusedPort(), true);
        else if (site == QLatin1String("untrusted"))
            TestHttpsServer::installMakerSiteAt(mServer->port(), false);
        TestHttpsServer::Response answer { answerStatus, body, {}, false };
        // The target is another address on this machine. Had the form followed it, the status
        // would tell the outcome of that second request and not 302.
        if (answerStatus == 302)
            answer.headers.append(qMakePair(QByteArray("Location"), QByteArray("https://127.0.0.1:1/elsewhere")));
        mServer->enqueue(answer);
        fillIn(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), 3, QStringLiteral("It broke"));
        // The question comes up while the server's answer is being handled, inside the wait below,
        // so its reply has to be queued beforehand.
        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Cancel); // No
        sendAndWait();
        QVERIFY(!mWindow.isNull());
        QVERIFY(mWindow->isVisible());
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        const MessageRequest& box = TestSupport::dialogs().messages[0];
        QCOMPARE(box.message, QStringLiteral("Would You Like to Send the Report By Email"));
        QCOMPARE(box.explanation,
            QStringLiteral(
                "Your default email client will be opened and you will be able to send the report by email"));
        QCOMPARE(box.actionCaption, QStringLiteral("Yes"));
        QCOMPARE(box.cancelCaption, QStringLiteral("No"));
        QCOMPARE(box.icon, MessageRequest::Question);
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
        QCOMPARE(status(), statusAfterNo);
        // What the user entered stays, and Send works again.
        QCOMPARE(control<QLineEdit>(*mWindow, "txtName")->text(), QStringLiteral("Ann"));
        QVERIFY(send()->isEnabled());
    }

    void yesOpensTheEmailAndCloses()
    {
        mServer->enqueue(500, "oops");
        // The form was built while the processor still answered G4. The empty CPU value expected
        // below shows that the e-mail asks again and does not reuse the text in the window.
        FakeGestalt::install(0x1049, std::nullopt);
        fillIn(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), 2, QStringLiteral("two\nlines"));
        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Action); // Yes
        // sendAndWait is not used, since this test needs the moment the URL is opened; the
        // window's end is awaited separately below.
        send()->click();
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::desktop().openedUrls.size() == 1, 15000);
        const QUrl url = TestSupport::desktop().openedUrls[0];
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), QLatin1String(MakerSite::kSupportEmail));
        const QString body = QUrlQuery(url.query()).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // Unlike the exception report, this text keeps the CPU label when the query fails. The
        // line end inside the comment is passed on as it is, so the comment takes two lines.
        QCOMPARE(body,
            QStringLiteral("Name: Ann\nemail: ann@example.org\ntype: Feature Request\ncomment: two\nlines\n"
                           "application: plotweave\nbuilddate 2026-03-04\nversion: 2.5.1\nOS: 10.4.9\nCPU: \ndate: ")
                + today() + QStringLiteral("\n"));
        QTRY_VERIFY(mWindow.isNull());
    }

    void buildWithoutAMakersSiteSendsNothing()
    {
        // The form opened by initTest must go first, or the search for an open form below would
        // find it.
        delete mWindow;
        Service<MakerSiteConnection>::install(std::make_unique<MakerSiteConnection>(QString()));
        QCOMPARE(BetaModule::SubmitFeedback_Action(), false);
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(QStringLiteral("This service is not available in this build.\n\nThis copy of the program was "
                                       "built without a web site to talk to, so nothing was sent.")));
        // The windows are searched directly, without instance(), so the check cannot itself bring
        // a form into being.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<WNDSubmit*>(window));
        // The server from initTest is still listening, so a count of zero shows that not even a
        // connection was tried.
        QCOMPARE(mServer->connections, 0);
    }

    void closingDuringAPostDropsIt()
    {
        mServer->enqueue({ 200, QByteArray(), {}, true });
        send()->click();
        // Once the server has the whole request, the post is surely under way when the window is
        // closed.
        QTRY_VERIFY_WITH_TIMEOUT(mServer->requests.size() == 1, 15000);
        // The reply is found as a child of the window, and that ownership is what ends the post
        // with it. The QPointer makes its destruction visible afterwards.
        const QPointer<QNetworkReply> post = mWindow->findChild<QNetworkReply*>();
        QVERIFY(post);
        control<QPushButton>(*mWindow, "PushButton2")->click();
        QTRY_VERIFY(mWindow.isNull());
        // The post went with the window, so no answer can come; what was already queued runs now.
        QVERIFY(post.isNull());
        // Handlers queued before the reply was destroyed get their chance to run here. None may
        // offer the e-mail for a form the user has closed.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }
};

PW_TEST_MAIN(TestWNDSubmit)
#include "tst_WNDSubmit.moc"
