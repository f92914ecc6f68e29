// The About window's two layouts, its texts, its single instance and the credits markup.
#include "feedback/AboutWindow.h"
#include "feedback/CreditsMarkup.h"
#include "support/Controls.h"
#include "support/FeedbackFakes.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using TestSupport::control;

namespace {

// A cursor's charFormat describes the character before it, so the cursor is set one past the
// character asked for. With pos 0 it stands at 1 and reads the first character.
QTextCharFormat formatAt(QTextDocument& document, int pos)
{
    QTextCursor cursor(&document);
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

// One letter per character: B bold, I italic, "-" plain; size in points or 0 for the default.
QString styles(QTextDocument& document)
{
    QString out;
    // characterCount includes the closing paragraph separator, which is not part of the text, so
    // an empty document gives a length of 0.
    const int length = document.characterCount() - 1;
    for (int i = 0; i < length; ++i) {
        const QTextCharFormat f = formatAt(document, i);
        // A character that is both bold and italic becomes "X".
        out += f.fontWeight() == QFont::Bold ? (f.fontItalic() ? QLatin1Char('X') : QLatin1Char('B'))
                                             : (f.fontItalic() ? QLatin1Char('I') : QLatin1Char('-'));
    }
    return out;
}

QList<int> sizes(QTextDocument& document)
{
    QList<int> out;
    const int length = document.characterCount() - 1;
    for (int i = 0; i < length; ++i)
        out.append(int(formatAt(document, i).fontPointSize()));
    return out;
}

}

// All tests share the one window that AboutWindow::instance() hands out, so each must leave none
// behind. Texts are read from the named controls, while the markup tests run CreditsMarkup on a
// bare document without a window.
class TestAboutWindow : public TestSupport::TestCase {
    Q_OBJECT
protected:
    // instance() creates a window if there is none, so there is always one to delete, even after a
    // test that closed its own.
    void cleanupTest() override { delete AboutWindow::instance(); }

private Q_SLOTS:
    void layoutWithAndWithoutCredits_data()
    {
        QTest::addColumn<bool>("credits");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("copyrightTop");
        QTest::newRow("About command") << false << 200 << 132;
        QTest::newRow("with credits") << true << 326 << 280;
    }
    void layoutWithAndWithoutCredits()
    {
        QFETCH(bool, credits);
        QFETCH(int, height);
        QFETCH(int, copyrightTop);
        // Installed before the first call of instance(), so the window finds these facts however
        // early it reads them.
        FakeApplicationFacts::install();
        AboutWindow* window = AboutWindow::instance();
        window->Show(credits);
        QCOMPARE(window->size(), QSize(284, height));
        QCOMPARE(control<QLabel>(*window, "StatAppCopyright")->y(), copyrightTop);
        // isVisibleTo asks whether the field would show if the window did, so the answer doesn't
        // depend on the window really being on screen.
        QCOMPARE(control<QTextEdit>(*window, "EditAppCredits")->isVisibleTo(window), credits);
        QCOMPARE(control<QLabel>(*window, "StatAppName")->text(), QStringLiteral("Plotweave"));
        QCOMPARE(control<QLabel>(*window, "StatAppVersion")->text(), QStringLiteral("Version 2.5.1"));
        QCOMPARE(control<QLabel>(*window, "StatAppCopyright")->text(), QStringLiteral("\u00A9 2026 Test Makers"));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Showing again with the other layout changes the same window.
        window->Show(!credits);
        QCOMPARE(AboutWindow::instance(), window);
        // The heights swap: a window first shown with credits shrinks from 326 to 200, and the
        // other grows from 200 to 326.
        QCOMPARE(window->height(), credits ? 200 : 326);
    }

    void defaultsFromTheBuild()
    {
        AboutWindow* window = AboutWindow::instance();
        window->Show(false);
        // No facts are installed in this test, so the build's own values appear. Only the start of
        // the version is compared, which leaves the rest free to change.
        QVERIFY(control<QLabel>(*window, "StatAppVersion")->text().startsWith(QStringLiteral("Version 0.")));
        QCOMPARE(control<QLabel>(*window, "StatAppCopyright")->text(), AboutWindow::fixedCopyright());
    }

    void closingDestroysTheWindow()
    {
        QPointer<AboutWindow> window = AboutWindow::instance();
        window->Show(false);
        QCOMPARE(window->FileClose_Action(), false);
        // Waits with the event loop running, because the window need not be gone the moment the
        // action returns.
        QTRY_VERIFY(window.isNull());
        // Asking again after the close must give a new window, not the destroyed one.
        QVERIFY(AboutWindow::instance() != nullptr);
    }

    void markupStyles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("styles");
        QTest::newRow("bold") << QStringLiteral("X<b>Y</b>Z") << QStringLiteral("XYZ") << QStringLiteral("-B-");
        QTest::newRow("capital tag") << QStringLiteral("X<B>Y</B>Z") << QStringLiteral("XYZ") << QStringLiteral("-B-");
        // Tags need not be nested properly: </b> ends only the bold, so b is both, c stays italic
        // until </i>, and d is plain.
        QTest::newRow("italic inside bold")
            << QStringLiteral("<b>a<i>b</b>c</i>d") << QStringLiteral("abcd") << QStringLiteral("BXI-");
        QTest::newRow("unknown tag removed")
            << QStringLiteral("a<p class=x>b") << QStringLiteral("ab") << QStringLiteral("--");
        // Without a ">" the rest is ordinary text and is kept, "<" included.
        QTest::newRow("unclosed tag stops") << QStringLiteral("a<b") << QStringLiteral("a<b") << QStringLiteral("---");
        QTest::newRow("tags before an unclosed one still apply")
            << QStringLiteral("<b>a</b>b<c") << QStringLiteral("ab<c") << QStringLiteral("B---");
        QTest::newRow("tag at the end") << QStringLiteral("ab<b>") << QStringLiteral("ab") << QStringLiteral("--");
    }
    void markupStyles()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, styles);
        QTextDocument document(text);
        document.setPlainText(text);
        CreditsMarkup::apply(document);
        QCOMPARE(document.toPlainText(), plain);
        // The fetched local variable has the same name as the helper function, so the function
        // needs the leading "::".
        QCOMPARE(::styles(document), styles);
    }

    void markupSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("font then /font")
            << QStringLiteral("a<font size=\"14\">b</font>c") << QStringLiteral("abc") << QList<int> { 0, 14, 0 };
        // The size is the number at the start of the value, so "14pt" counts as 14. </font> goes
        // back to the 9 that was in force before it, not to the default.
        QTest::newRow("restores the size before") << QStringLiteral("<font size=\"9\">a<font size=\"14pt\">b</font>c")
                                                  << QStringLiteral("abc") << QList<int> { 9, 14, 9 };
        QTest::newRow("/font alone sets the default")
            << QStringLiteral("a</font>b") << QStringLiteral("ab") << QList<int> { 0, 0 };
        // A font tag without a size doesn't keep the surrounding 9 but sets the default, shown as
        // 0.
        QTest::newRow("no number is the default")
            << QStringLiteral("<font size=\"9\">a<font face=x>b") << QStringLiteral("ab") << QList<int> { 9, 0 };
        QTest::newRow("capital FONT")
            << QStringLiteral("<FONT SIZE=\"20\">a") << QStringLiteral("a") << QList<int> { 20 };
    }
    void markupSizes()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QList<int>, sizes);
        QTextDocument document;
        document.setPlainText(text);
        CreditsMarkup::apply(document);
        QCOMPARE(document.toPlainText(), plain);
        QCOMPARE(::sizes(document), sizes);
    }

    void creditsFieldWithAndWithoutMarkup()
    {
        AboutWindow* window = AboutWindow::instance();
        window->Show(true);
        auto* credits = control<QTextEdit>(*window, "EditAppCredits");
        QCOMPARE(credits->toPlainText(), QString());
        // With false the tags are left in the field as plain text.
        window->SetCreditsFieldText(QStringLiteral("Made by <b>us</b>"), false);
        QCOMPARE(credits->toPlainText(), QStringLiteral("Made by <b>us</b>"));
        // The second call replaces the first text instead of adding to it.
        window->SetCreditsFieldText(QStringLiteral("Made by <b>us</b>\nand <i>friends</i>"), true);
        QCOMPARE(credits->toPlainText(), QStringLiteral("Made by us\nand friends"));
        // The line break counts as one character: 8 plain for "Made by ", 2 bold, 5 plain for the
        // break and "and ", then 7 italic.
        QCOMPARE(styles(*credits->document()), QStringLiteral("--------BB-----IIIIIII"));
        // Styling must leave nothing selected and the cursor at the start, so the credits open at
        // their first line.
        QVERIFY(!credits->textCursor().hasSelection());
        QCOMPARE(credits->textCursor().position(), 0);
    }
};

PW_TEST_MAIN(TestAboutWindow)
#include "tst_AboutWindow.moc"
