// Every localized constant gives its English text without a translation, and a translation changes only
// the constant whose key it holds.
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/kCommonStrings.h"
#include "support/TestMain.h"
#include "undo/UndoGlobals.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Holds one table row for each localized constant and walks through the table under three
// conditions: no translation, a German file that translates a single key, and a generated Dutch
// file that translates them all. The .ts files are turned into .qm files by compile, which runs
// Qt's lrelease, and LocalizedStrings then installs them from a folder by locale. The installed
// translation is shared by all constants, so the result of a call depends on what was installed or
// removed before it. The English check needs a state without any translation.
struct Constant {
    // The source text under which a translation file holds the message, so it must match the key
    // in the code letter for letter.
    const char* key;
    // A pointer to the function, not its result. Each call asks again and gives the text for the
    // translation installed at that moment.
    QString (*constant)();
    // Written out here a second time, so that an accidental change of a text in the program is
    // noticed. It is read as UTF-8.
    const char* english;
};

// Built on the first call and kept until the program ends, so the reference stays valid. Building
// it stores addresses only and looks up no text, so it does not matter whether a translation is
// installed by then.
const std::vector<Constant>& constants()
{
    // A new constant needs a row here and a higher count in englishWithoutTranslation. The blanks
    // at the end of "Undo " and "Redo " belong to the expected texts, since these are prefixes.
    static const std::vector<Constant> table {
        { "kCommonStrings.kCantFindHelp", &kCommonStrings::kCantFindHelp, "The Manual Could Not Be Found" },
        { "kCommonStrings.kCantFindHelpExpl", &kCommonStrings::kCantFindHelpExpl,
            "The manual is included in the ^0 folder. If you do not have it, you can go to https://plotweave.net and "
            "download it again." },
        { "kCommonStrings.kCancel", &kCommonStrings::kCancel, "Cancel" },
        { "kCommonStrings.kSave", &kCommonStrings::kSave, "Save" },
        { "kCommonStrings.kSaveAs", &kCommonStrings::kSaveAs, "Save As..." },
        { "kCommonStrings.kOK", &kCommonStrings::kOK, "OK" },
        { "kCommonStrings.kCopy", &kCommonStrings::kCopy, "Copy" },
        { "kCommonStrings.kInspector", &kCommonStrings::kInspector, "Inspector" },
        { "kCommonStrings.kPreview", &kCommonStrings::kPreview, "Preview" },
        { "kCommonStrings.kCut", &kCommonStrings::kCut, "Cut" },
        { "kCommonStrings.kPaste", &kCommonStrings::kPaste, "Paste" },
        { "UndoGlobals.kCantUndoString", &UndoGlobals::kCantUndoString, "Can't Undo" },
        { "UndoGlobals.kCantRedoString", &UndoGlobals::kCantRedoString, "Can't Redo" },
        { "UndoGlobals.kUndoPrefixString", &UndoGlobals::kUndoPrefixString, "Undo " },
        { "UndoGlobals.kRedoPrefixString", &UndoGlobals::kRedoPrefixString, "Redo " },
        { "Localization.kEffects", &Localization::kEffects, "Effects" },
        { "Localization.kBehavior", &Localization::kBehavior, "Behavior" },
        { "Localization.kMap", &Localization::kMap, "Map" },
        { "Localization.kUntitledMap", &Localization::kUntitledMap, "Untitled Map" },
        { "Localization.kCantCreateImagesFolder", &Localization::kCantCreateImagesFolder,
            "A folder to store your image files could not be created because the operating system reported the "
            "following error;" },
        { "Localization.kImagesFolderNotFound", &Localization::kImagesFolderNotFound,
            "The folder to store your image files could not be found. Make sure you have write permissions and are "
            "allowed to create folders in the directory you have chosen." },
        { "Localization.kSelectExportFolder", &Localization::kSelectExportFolder,
            "Select a location to save your sitemap too..." },
        { "Localization.kSelectImageFile", &Localization::kSelectImageFile, "Select an image file..." },
        { "Localization.kExportCSSError", &Localization::kExportCSSError,
            "All of your shapes will be converted to rectangles when your image map is exported as polygons and ovals "
            "are not supported in Effects (CSS) Image Maps." },
        { "Localization.kExportHTMLError", &Localization::kExportHTMLError,
            "Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an Effects "
            "(CSS) image map instead using the popup menu above." },
        { "Localization.kRemove", &Localization::kRemove, "Remove" },
        { "Localization.kEditProperties", &Localization::kEditProperties, "Edit Properties" },
        { "Localization.kCantExport", &Localization::kCantExport, "Your image map can not be exported" },
        { "Localization.kCantExportNoname", &Localization::kCantExportNoname,
            "You have not assigned a name to your image map. Open the Inspector window from under the Tools menu and "
            "enter a name for your image map under the Map tab. Then try exporting your image map again." },
        { "Localization.kCantExportNoPicture", &Localization::kCantExportNoPicture,
            "You have not assigned a background picture for your Image map. Select a picture by going to the Edit menu "
            "and selecting Change Background Image... Then try exporting your image map again." },
        { "Localization.kOpenImageMap", &Localization::kOpenImageMap, "Open Image Map" },
        { "Localization.kChangeBackImage", &Localization::kChangeBackImage, "Change Image..." },
        { "Localization.kEffectsMsg", &Localization::kEffectsMsg,
            "Mouse effects will only be applied to CSS Image Maps" },
        { "Localization.kExportHTMLShortError", &Localization::kExportHTMLShortError,
            "Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an Effects "
            "(CSS) image map instead." },
        { "Localization.kFileNoMaps", &Localization::kFileNoMaps, "The file does not appear to contain an image map." },
        { "Localization.kExportToWebSite", &Localization::kExportToWebSite, "Export To Web Site" },
        { "Localization.kShowGeneric", &Localization::kShowGeneric, "Draw Generic Shape" },
        { "Localization.kShowMouseDown", &Localization::kShowMouseDown, "Draw Mouse Down Effect" },
        { "Localization.kShowMouseOver", &Localization::kShowMouseOver, "Draw Mouse Over Effect" },
        { "Localization.kShowNormal", &Localization::kShowNormal, "Draw Normal Effect" },
        { "Localization.kInspectorEffectsWarning", &Localization::kInspectorEffectsWarning,
            "Effects can only be used in Effects Maps Mode" },
        { "Localization.kInspectorEffectWarningDesc", &Localization::kInspectorEffectWarningDesc,
            "You are currently creating a Simple (HTML) Image Map. Would you like to convert your image map to an "
            "Effects Image Map? Although you will be able to use the specified effects, you can only use rectangular "
            "hotspots with an Effects Image Map." },
        { "Localization.kCantOpenPicture", &Localization::kCantOpenPicture,
            "The selected picture could not be opened" },
        { "Localization.kCantWriteToFile", &Localization::kCantWriteToFile,
            "A file could not be created in the selected location. Make sure you have the appropriate file permissions "
            "to read and write to the selected directory." },
        { "FileCommands.kFileError_DestDoesNotExist", &FileCommands::kFileError_DestDoesNotExist,
            "The destination item could not be found" },
        { "FileCommands.kFileError_FileNotFound", &FileCommands::kFileError_FileNotFound,
            "The file could not be found" },
        { "FileCommands.kFileError_AccessDenied", &FileCommands::kFileError_AccessDenied,
            "You do not have permission to perform this action on the current file" },
        { "FileCommands.kFileError_NotEnoughMemory", &FileCommands::kFileError_NotEnoughMemory,
            "The action could not be performed because there is not enough memory" },
        { "FileCommands.kFileError_FileInUse", &FileCommands::kFileError_FileInUse,
            "The file is currently in use by another process" },
        { "FileCommands.kFileError_InvalidName", &FileCommands::kFileError_InvalidName,
            "The name provided is invalid. Please choose another one." },
    };
    return table;
}

}

// Makes a .qm from a .ts with the Qt tool that ships with the translation support; "" on failure.
static QString compile(const QString& ts, const QString& qm)
{
    // Asks the Qt installation in use for its tools folder, so the search path of the shell plays
    // no part.
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    // A missing tool gives the same empty result as a failed run; callers can't tell the two
    // apart.
    if (!QFileInfo::exists(lrelease))
        return QString();
    QProcess tool;
    // The arguments go to the tool as a list without a shell, so blanks in the folder names need
    // no quoting.
    tool.start(lrelease, { ts, QStringLiteral("-qm"), qm });
    // Waits up to one minute. A tool that can't start or takes too long makes the wait return
    // false, and the exit code is then not looked at. When the function returns, the QProcess is
    // destroyed and ends a tool that is still running.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return qm;
}

// mQmFolder holds the compiled German file and is removed together with the test object. The Dutch
// test uses a folder of its own, so the two never find each other's files.
class tst_Localization : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mQmFolder;

private Q_SLOTS:
    void englishWithoutTranslation()
    {
        // Guards against a row being lost or added unnoticed, as the loops below only see what is
        // in the table. The two sides need the same type, hence size_t.
        QCOMPARE(constants().size(), size_t(50));
        for (const Constant& c : constants())
            QCOMPARE(c.constant(), QString::fromUtf8(c.english));
    }

    // Uses a translation file with one message that matters here, to show both directions: the
    // translated key changes, and the other 49 constants fall back to English instead of showing
    // their key or nothing.
    void translationChangesOnlyItsKey()
    {
        QVERIFY(mQmFolder.isValid());
        // The .qm must be called plotweave_ plus the language, because installTranslation gets
        // only the folder and the locale. The message names the package, since a missing tool is
        // an easy cause of an empty result.
        QVERIFY2(!compile(QStringLiteral(PW_TEST_DATA_DIR "/translations/plotweave_de.ts"),
                     mQmFolder.filePath(QStringLiteral("plotweave_de.qm")))
                      .isEmpty(),
            "lrelease (qt6-l10n-tools) is needed");

        // The folder holds no French file, so the call has to report failure. Tried before the
        // German one, while nothing is installed yet.
        QVERIFY(!LocalizedStrings::installTranslation(mQmFolder.path(), QLocale(QLocale::French)));
        // The locale names a country too, yet the file is called just "de": the language alone is
        // enough to find it.
        QVERIFY(LocalizedStrings::installTranslation(mQmFolder.path(), QLocale(QLocale::German, QLocale::Germany)));
        const QString translated = QStringLiteral("Ihre Image-Map kann nicht exportiert werden");
        for (const Constant& c : constants()) {
            // Compares the characters of the keys; == on two const char pointers would compare
            // addresses.
            const QString expected
                = qstrcmp(c.key, "Localization.kCantExport") == 0 ? translated : QString::fromUtf8(c.english);
            QCOMPARE(c.constant(), expected);
        }
        // The same text on every call, so a chosen caption is recognised by comparing with the constant.
        QCOMPARE(Localization::kCantExport(), Localization::kCantExport());

        // After removal the next call must give English again. That holds only if the constants
        // look their text up on each call and do not keep the translated one.
        LocalizedStrings::removeTranslation();
        QCOMPARE(Localization::kCantExport(), QStringLiteral("Your image map can not be exported"));
    }

    // Every constant is looked up under exactly its key: a table translating all keys reaches each one.
    void everyKeyIsLookedUp()
    {
        // A folder that exists just for this test; it is deleted with its files when the function
        // ends.
        QTemporaryDir folder;
        QFile ts(folder.filePath(QStringLiteral("all.ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly | QIODevice::Text));
        // The context name is part of the lookup along with the key, so it must be the one the
        // program uses. The messages are added between this opening and the closing tags below.
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" "
                                      "language=\"nl_NL\">\n<context><name>Plotweave</name>\n");
        // Each key is translated into "NL " plus itself, for example "NL Localization.kMap", so
        // every expected text is unique. One arg() call fills both places marked %1. The keys
        // consist of letters, dots and underscores, so nothing has to be escaped for XML.
        for (const Constant& c : constants())
            text += QStringLiteral("<message><source>%1</source><translation>NL %1</translation></message>\n")
                        .arg(QString::fromUtf8(c.key));
        text += QStringLiteral("</context>\n</TS>\n");
        ts.write(text.toUtf8());
        // Another process reads the file next, so buffered text must be on disk by now.
        ts.close();
        QVERIFY(!compile(ts.fileName(), folder.filePath(QStringLiteral("plotweave_nl.qm"))).isEmpty());
        // Finds plotweave_nl.qm, following the same naming as the German file.
        QVERIFY(LocalizedStrings::installTranslation(folder.path(), QLocale(QLocale::Dutch, QLocale::Netherlands)));
        // A constant that asks for a misspelt key would find no message and miss its "NL " text,
        // and two constants with exchanged keys would show each other's. Both cases fail here,
        // while the English check could miss them.
        for (const Constant& c : constants())
            QCOMPARE(c.constant(), QStringLiteral("NL ") + QString::fromUtf8(c.key));
    }

    void placeholderStaysForTheCaller() { QVERIFY(kCommonStrings::kCantFindHelpExpl().contains(QStringLiteral("^0"))); }
};

PW_TEST_MAIN(tst_Localization)
#include "tst_Localization.moc"
