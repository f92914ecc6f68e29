// Every text of the scopes' tables gives its English text without a translation, and a translation changes
// only the text whose key it holds.
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/kCommonStrings.h"
#include "support/TestMain.h"
#include "support/TextTables.h"
#include "undo/UndoGlobals.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using TestSupport::textTables;

// Makes a .qm from a .ts with the Qt tool that ships with the translation support; "" on failure.
static QString compile(const QString& ts, const QString& qm)
{
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    if (!QFileInfo::exists(lrelease))
        return QString();
    QProcess tool;
    tool.start(lrelease, { ts, QStringLiteral("-qm"), qm });
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return qm;
}

class tst_Localization : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mQmFolder;

private Q_SLOTS:
    void englishWithoutTranslation()
    {
        // A text lost from a table shows here.
        size_t count = 0;
        for (const auto& table : textTables()) {
            count += table.entries.size();
            for (const LocalizedStrings::Entry& e : table.entries)
                QCOMPARE(LocalizedStrings::lookup(e), QString::fromUtf8(e.english));
        }
        QCOMPARE(count, size_t(125));
        // The named constants give their entries' texts.
        QCOMPARE(Localization::kCantExport(), QStringLiteral("Your image map can not be exported"));
        QCOMPARE(UndoGlobals::kUndoPrefixString(), QStringLiteral("Undo "));
        QCOMPARE(kCommonStrings::kCantFindHelpExpl(),
            QStringLiteral("The manual is included in the ^0 folder. If you do not have it, you can go to "
                           "https://plotweave.net and download it again."));
    }

    // Two entries of one key would show one English text in both places; a key outside its scope's name
    // would be a text translators look for in the wrong place.
    void keysAreUniqueAndScoped()
    {
        for (const auto& table : textTables()) {
            QSet<QString> keys;
            const QString prefix = QString::fromLatin1(table.scope) + QLatin1Char('.');
            for (const LocalizedStrings::Entry& e : table.entries) {
                const QString key = QString::fromUtf8(e.key);
                QVERIFY2(!keys.contains(key), qPrintable(key));
                keys.insert(key);
                QVERIFY2(key.startsWith(prefix) && key.size() > prefix.size(), qPrintable(key));
                QVERIFY2(qstrlen(e.english) > 0, qPrintable(key));
            }
        }
    }

    void translationChangesOnlyItsKey()
    {
        QVERIFY(mQmFolder.isValid());
        QVERIFY2(!compile(QStringLiteral(PW_TEST_DATA_DIR "/translations/plotweave_de.ts"),
                     mQmFolder.filePath(QStringLiteral("plotweave_de.qm")))
                      .isEmpty(),
            "lrelease (qt6-l10n-tools) is needed");

        QVERIFY(!LocalizedStrings::installTranslation(mQmFolder.path(), QLocale(QLocale::French)));
        QVERIFY(LocalizedStrings::installTranslation(mQmFolder.path(), QLocale(QLocale::German, QLocale::Germany)));
        const QString translated = QStringLiteral("Ihre Image-Map kann nicht exportiert werden");
        for (const auto& table : textTables()) {
            for (const LocalizedStrings::Entry& e : table.entries) {
                const QString expected
                    = qstrcmp(e.key, "Localization.kCantExport") == 0 ? translated : QString::fromUtf8(e.english);
                QCOMPARE(LocalizedStrings::lookup(e), expected);
            }
        }
        QCOMPARE(Localization::kCantExport(), translated);
        // The same text on every call, so a chosen caption is recognised by comparing with the constant.
        QCOMPARE(Localization::kCantExport(), Localization::kCantExport());

        LocalizedStrings::removeTranslation();
        QCOMPARE(Localization::kCantExport(), QStringLiteral("Your image map can not be exported"));
    }

    // Every text is looked up under exactly its key: a table translating all keys reaches each one.
    void everyKeyIsLookedUp()
    {
        QTemporaryDir folder;
        QFile ts(folder.filePath(QStringLiteral("all.ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly | QIODevice::Text));
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" "
                                      "language=\"nl_NL\">\n<context><name>Plotweave</name>\n");
        for (const auto& table : textTables()) {
            for (const LocalizedStrings::Entry& e : table.entries)
                text += QStringLiteral("<message><source>%1</source><translation>NL %1</translation></message>\n")
                            .arg(QString::fromUtf8(e.key));
        }
        text += QStringLiteral("</context>\n</TS>\n");
        ts.write(text.toUtf8());
        ts.close();
        QVERIFY(!compile(ts.fileName(), folder.filePath(QStringLiteral("plotweave_nl.qm"))).isEmpty());
        QVERIFY(LocalizedStrings::installTranslation(folder.path(), QLocale(QLocale::Dutch, QLocale::Netherlands)));
        for (const auto& table : textTables()) {
            for (const LocalizedStrings::Entry& e : table.entries)
                QCOMPARE(LocalizedStrings::lookup(e), QStringLiteral("NL ") + QString::fromUtf8(e.key));
        }
        // A named constant looks up the entry it was made from.
        QCOMPARE(kCommonStrings::kCancel(), QStringLiteral("NL kCommonStrings.kCancel"));
        QCOMPARE(UndoGlobals::kCantRedoString(), QStringLiteral("NL UndoGlobals.kCantRedoString"));
        QCOMPARE(kCommonStrings::kCantFindHelpExpl(), QStringLiteral("NL kCommonStrings.kCantFindHelpExpl"));
    }

    void placeholderStaysForTheCaller() { QVERIFY(kCommonStrings::kCantFindHelpExpl().contains(QStringLiteral("^0"))); }
};

PW_TEST_MAIN(tst_Localization)
#include "tst_Localization.moc"
