// Every text the windows show comes from the localized strings: each key of the scopes' tables and each key
// the sources mark elsewhere has one English text, and with a translation of every key installed no window,
// menu, undo name or question shows an English text of its own.
#include "app/MenuBar10.h"
#include "app/WNDPreferences.h"
#include "controls/GradientButton.h"
#include "controls/GradientCanvas.h"
#include "controls/listbox/ListBox.h"
#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "core/ApplicationFacts.h"
#include "core/LocalizedStrings.h"
#include "docframe/SavePrompt.h"
#include "docwindow/ListShapes.h"
#include "feedback/AboutWindow.h"
#include "feedback/SystemDescription.h"
#include "feedback/WNDNotesWarning.h"
#include "feedback/WNDReportIssue.h"
#include "feedback/WNDSubmit.h"
#include "framework/MenuItem.h"
#include "framework/MenuModel.h"
#include "inspector/WNDInspector.h"
#include "inspector/WNDPreview.h"
#include "mapio/WNDExport.h"
#include "media/DRWMediaBrowsers.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/StubHTMLPreview.h"
#include "support/TestMain.h"
#include "support/TextTables.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>
#include <functional>
#include <map>

using namespace TestSupport;

namespace {

// A text of a scope's table, or one marked for translation elsewhere in the sources:
// QT_TRANSLATE_NOOP("Plotweave", key) and the English text given beside it.
struct MarkedText {
    // The looked-up key as it stands between the quotes; it doubles as the source text of the
    // test's translation.
    QString key;
    QString english;
    // Names the origin in failure messages: the scope for a table's entry, or the file name and
    // key joined by a colon for a mark found in a source file.
    QString where;
};

// Turns the inside of a C++ string literal into the text it stands for. A backslash followed by n
// gives a line break, one followed by u reads a code unit, and otherwise the character after the
// backslash is taken as it is, which covers escaped quotes and backslashes.
QString unescaped(const QString& literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const QChar c = literal.at(i);
        // A backslash that ends the literal has nothing to escape and is kept as a character; the
        // length test also keeps the read of the next character within the string.
        if (c != u'\\' || i + 1 == literal.size()) {
            text += c;
            continue;
        }
        const QChar next = literal.at(++i);
        if (next == u'n')
            text += u'\n';
        else if (next == u'u') {
            // Four hexadecimal digits follow the u. With the backslash at 0 the u is at 1 and the
            // digits at 2 to 5; adding 4 leaves i on the last digit, and the loop's own step moves
            // on to 6.
            text += QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else
            text += next;
    }
    return text;
}

// Every text of the tables and every marked text elsewhere in src/, and the marks that have no English text
// beside them. A table's entries are taken from the table, which is what the program shows.
void scanSources(QList<MarkedText>& marked, QStringList& bare)
{
    // Keys found in the tables, gathered before the files are read, so that a mark standing in a
    // table's own source is not recorded a second time or taken for a bare one.
    QSet<QString> inTables;
    for (const TextTable& table : textTables()) {
        for (const LocalizedStrings::Entry& e : table.entries) {
            const QString key = QString::fromUtf8(e.key);
            marked.append({ key, QString::fromUtf8(e.english), QString::fromLatin1(table.scope) });
            inTables.insert(key);
        }
    }

    // Captures the key of a mark. The whitespace parts also match line breaks, so a mark wrapped
    // over several lines is found.
    static const QRegularExpression mark(
        QStringLiteral("QT_TRANSLATE_NOOP\\(\\s*\"Plotweave\",\\s*\"([^\"]+)\"\\s*\\)"));
    // The \G ties the match to the offset it is started from, so the English text must follow its
    // mark directly after a comma. Without it the search would run on and pair the key with some
    // later literal in the file. A QStringLiteral wrapper and several adjacent literals are
    // accepted.
    static const QRegularExpression english(
        QStringLiteral("\\G\\s*,\\s*(?:QStringLiteral\\(\\s*)?((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)"));
    // Picks the literals out of such a run one at a time; an escaped quote does not end a piece.
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QDirIterator files(QStringLiteral(PW_TEST_DATA_DIR "/../../src"),
        { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto found = mark.globalMatch(source); found.hasNext();) {
            const QRegularExpressionMatch m = found.next();
            if (inTables.contains(m.captured(1)))
                continue;
            const QString where = QFileInfo(path).fileName() + QLatin1Char(':') + m.captured(1);
            // The search begins where the mark ends, which is the position \G refers to.
            const QRegularExpressionMatch text = english.match(source, m.capturedEnd());
            if (!text.hasMatch()) {
                bare << where;
                continue;
            }
            // Adjacent literals form one text in C++, so their pieces are unescaped and joined:
            // "Save " "changes" becomes Save changes.
            QString joined;
            for (auto p = piece.globalMatch(text.captured(1)); p.hasNext();)
                joined += unescaped(p.next().captured(1));
            marked.append({ m.captured(1), joined, where });
        }
    }
}

// The shown form of a key under the test's translation.
QString shown(const QString& key)
{
    return QStringLiteral("\u2039") + key + QStringLiteral("\u203A");
}

// Installs a translation giving every marked key as ‹key›; false when Qt's lrelease is missing or fails.
bool installTranslationOfEveryKey(const QTemporaryDir& folder, const QList<MarkedText>& marked)
{
    // Writes a translation source file, has lrelease compile it and installs the result. Each
    // message has the key as its source and the key in angle quotes as its translation, so a text
    // on screen reveals which key it was looked up by.
    QFile ts(folder.filePath(QStringLiteral("all.ts")));
    if (!ts.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" "
                                  "language=\"nl_NL\">\n<context><name>Plotweave</name>\n");
    // A key may be marked in several places, but gets one message in the file.
    QSet<QString> written;
    for (const MarkedText& m : marked) {
        if (!written.contains(m.key))
            text += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                        .arg(m.key, shown(m.key));
        written.insert(m.key);
    }
    text += QStringLiteral("</context>\n</TS>\n");
    ts.write(text.toUtf8());
    // Closing flushes the buffered text to disk; lrelease, a separate process, would otherwise
    // read an incomplete file.
    ts.close();
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    QProcess tool;
    tool.start(lrelease, { ts.fileName(), QStringLiteral("-qm"), folder.filePath(QStringLiteral("plotweave_nl.qm")) });
    // The wait also fails when the tool cannot be started, and gives up after 60 seconds. The exit
    // code is looked at once the tool has finished.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return false;
    // Just the folder and the locale are passed on, so the name given to the compiled file above
    // has to be the one looked up for Dutch.
    return LocalizedStrings::installTranslation(folder.path(), QLocale(QLocale::Dutch, QLocale::Netherlands));
}

// The texts a window shows: its title, labels, buttons, group titles, pop-up items, tool bar actions, list
// headings, tabs and strip buttons.
QStringList windowTexts(QWidget* window)
{
    // The removed characters are Qt's placeholder for the modified mark in a window title, not
    // text the user reads.
    QStringList texts { window->windowTitle().remove(QStringLiteral("[*]")) };
    // The search goes through children at every depth, hidden ones included. Each child is read by
    // the first branch whose class fits, so a class derived from two of these kinds follows the
    // earlier one.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(child))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            texts << group->title();
        else if (auto* popup = qobject_cast<QComboBox*>(child)) {
            for (int i = 0; i < popup->count(); ++i)
                texts << popup->itemText(i);
        } else if (auto* bar = qobject_cast<QToolBar*>(child)) {
            for (QAction* action : bar->actions()) {
                // Widget actions are passed over because the widget they place in the bar is
                // itself a child that this loop reaches.
                if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action))
                    texts << action->text();
            }
        } else if (auto* list = qobject_cast<ListBox*>(child)) {
            // Headings are collected but cells are not, since cells hold the document's content.
            for (int c = 0; c < list->columnCount(); ++c)
                texts << list->Heading(c);
        } else if (auto* tabs = qobject_cast<Tabs*>(child)) {
            for (int32_t i = 0; i < tabs->TabCount(); ++i)
                texts << tabs->GetTab(i)->Label;
        } else if (auto* strip = qobject_cast<GradientCanvas*>(child)) {
            for (int i = 0; i < strip->Count(); ++i)
                texts << strip->Button(i)->Caption;
        }
    }
    return texts;
}

// The texts that show words of their own once the translated pieces and the given data are taken out.
QStringList untranslated(const QStringList& texts, const QStringList& data)
{
    // Matches one translated piece, from an opening angle quote to the next closing one, so two
    // pieces in one text are removed separately.
    static const QRegularExpression translated(QStringLiteral("\u2039[^\u203A]*\u203A"));
    QStringList found;
    for (const QString& text : texts) {
        QString rest = text;
        rest.remove(translated);
        // Each value is removed wherever it occurs and in the order of the list, so a longer value
        // must come before the shorter ones contained in it.
        for (const QString& value : data)
            rest.remove(value);
        // Only letters count as words. A translated piece followed by 100% passes, while one
        // followed by Copy is reported with its whole text.
        if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); }))
            found << text;
    }
    return found;
}

// The menu bar's item texts, depth first; separators left out.
void menuTexts(const MenuItem& item, QStringList& texts)
{
    // The item passed in adds no text itself, only its descendants do; each child's text comes
    // before those of its submenu.
    for (int i = 0; i < item.Count(); ++i) {
        const MenuItem* child = item.Item(i);
        if (!child->isSeparator())
            texts << child->Text();
        menuTexts(*child, texts);
    }
}

// One window to examine. Both parts are functions, so nothing is created or read while the table
// is built, but when the row runs. The test calls data after it has deleted the window, so data
// must not depend on that window.
struct WindowCase {
    const char* name;
    std::function<QWidget*(QWidget* map)> make;
    std::function<QStringList()> data; // texts that are the user's or the system's data
};

const std::vector<WindowCase>& windowCases()
{
    // Built once and kept, so the index a data row carries still means the same case when the test
    // looks it up.
    static const std::vector<WindowCase> cases {
        { "map window", [](QWidget* map) { return map; },
            // The tool buttons and the crop button stand outside the window, never seen; the zoom shows a number.
            [] {
                // CROP has to come first: with R, O and P taken out before it, a lone C would
                // remain and be reported.
                return QStringList { "CROP", "S", "R", "O", "P" };
            } },
        { "save prompt", [](QWidget*) { return new SavePrompt; }, [] { return QStringList(); } },
        { "preferences", [](QWidget*) { return WNDPreferences::instance(); }, [] { return QStringList(); } },
        { "submit feedback", [](QWidget*) { return WNDSubmit::instance(); },
            [] {
                return QStringList { SystemDescription::GetSystem(), SystemDescription::GetCPU() };
            } },
        { "report issue", [](QWidget*) { return new WNDReportIssue; }, [] { return QStringList(); } },
        { "tip", [](QWidget*) { return WNDNotesWarning::instance(); }, [] { return QStringList(); } },
        { "about", [](QWidget*) { return AboutWindow::instance(); },
            [] { return QStringList { Service<ApplicationFacts>::get().ApplicationName() }; } },
        { "export", [](QWidget* map) { return new WNDExport(map); },
            // The picture formats are names of their own.
            [] {
                return QStringList { "JPEG", "PNG" };
            } },
        { "inspector", [](QWidget*) { return WNDInspector::instance(); }, [] { return QStringList(); } },
        { "preview",
            [](QWidget*) {
                // The stub goes in before the window is asked for, so it is already there if the
                // window is built by that call.
                installStubHTMLPreview();
                return WNDPreview::instance();
            },
            [] { return QStringList(); } },
        { "media browser",
            [](QWidget*) {
                installCanvasApplication();
                return DRWMediaBrowsers::instance();
            },
            [] { return QStringList(); } },
    };
    return cases;
}

}

class tst_WindowTexts : public TestSupport::TestCase {
    Q_OBJECT

    DrawWindowLog log;
    // Turns null by itself when the window is destroyed, which lets cleanupTest tell whether there
    // is still one to tidy up.
    QPointer<WNDDrawWindow> window;
    QTemporaryDir translations;
    QList<MarkedText> marked;

protected:
    // The translation must be in place before the window is started, because texts looked up
    // during construction would otherwise stay English.
    void initTest() override
    {
        QStringList bare;
        // scanSources appends to the list, so entries left from an earlier run have to go first.
        marked.clear();
        scanSources(marked, bare);
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u' ')));
        QVERIFY2(installTranslationOfEveryKey(translations, marked), "lrelease (qt6-l10n-tools) is needed");
        window = startDrawWindowTest(log);
        giveMapPicture(*window);
    }

    void cleanupTest() override
    {
        LocalizedStrings::removeTranslation();
        // A window with changes asks about saving when it closes, so the mark is cleared before
        // the window is ended. The pointer is null when initTest stopped before making one.
        if (window)
            window->setModified(false);
        endDrawWindowTest(window);
    }

private Q_SLOTS:
    // Two places giving one key different English texts would show one of them in both places.
    void everyKeyHasOneEnglishText()
    {
        std::map<QString, MarkedText> first;
        for (const MarkedText& m : marked) {
            // emplace keeps the entry already present, so at points to the first place that gave
            // the key and later ones are compared with it.
            const auto [at, added] = first.emplace(m.key, m);
            QVERIFY2(added || at->second.english == m.english,
                qPrintable(m.where + QStringLiteral(" and ") + at->second.where + QStringLiteral(" differ")));
            QVERIFY2(!m.english.isEmpty(), qPrintable(m.where));
        }
        // A known key shows that the scan found something; with an empty list the loop above would
        // pass without checking anything.
        QVERIFY(first.count(QStringLiteral("SavePrompt.kPrompt")));
    }

    void windowsShowOnlyLookedUpTexts_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < windowCases().size(); ++i)
            QTest::newRow(windowCases()[i].name) << int(i);
    }

    void windowsShowOnlyLookedUpTexts()
    {
        QFETCH(int, index);
        const WindowCase& c = windowCases()[size_t(index)];
        QWidget* shownWindow = c.make(window);
        QVERIFY(shownWindow);
        const QStringList texts = windowTexts(shownWindow);
        // At least one translated piece must be present, or a window from which no text was
        // collected would pass.
        QVERIFY(texts.join(QString()).contains(QStringLiteral("\u2039")));
        // The texts are already copied out, so the window can go. The map window is left to
        // cleanupTest.
        if (shownWindow != window)
            delete shownWindow;
        const QStringList left = untranslated(texts, c.data());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    void menusShowOnlyLookedUpTexts()
    {
        QStringList texts;
        menuTexts(MenuBar10::instance().bar(), texts);
        // No data is excepted here, so any letter outside a translated piece fails the test.
        const QStringList left = untranslated(texts, {});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        // Two known items prove that the walk reached the menus, as an empty list would satisfy
        // the check above.
        QVERIFY(texts.contains(shown(QStringLiteral("MenuBar10.FileNew"))));
        QVERIFY(texts.contains(shown(QStringLiteral("ShowToolbarMenuItem.kShowToolbar"))));
    }

    // A drawn shape's name, its undo name and the question on closing with changes.
    void editsAndQuestionsUseLookedUpTexts()
    {
        window->SelectTool(WNDDrawWindow::kRectangleTool);
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(20, 20), { QPoint(80, 60), QPoint(120, 90) });
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList { shown(QStringLiteral("CanvasStrings.kCreateHotSpot")) });
        // The shape's name is the looked-up word with a running number after it; the number is not
        // part of the key.
        QCOMPARE(window->shapeList()->Cell(0, 0), shown(QStringLiteral("DrawingCanvas.kShapeRectangle")) + " 1");

        // The answer is queued beforehand because the question is put during close() itself.
        dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        window->close();
        QCOMPARE(dialogs().messages.size(), 1);
        const MessageRequest& question = dialogs().messages.first();
        QCOMPARE(question.message, shown(QStringLiteral("DocumentWindow.kAskSaveChanges")));
        QCOMPARE(question.explanation, shown(QStringLiteral("DocumentWindow.kAskSaveChangesExpl")));
        QCOMPARE(question.title, shown(QStringLiteral("DocumentWindow.kSaveChangesTitle")));
        QCOMPARE(question.cancelCaption, shown(QStringLiteral("kCommonStrings.kCancel")));
    }
};

PW_TEST_MAIN(tst_WindowTexts)
#include "tst_WindowTexts.moc"
