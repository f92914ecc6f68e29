// Identifiers of effects-map links: valid CSS identifiers, unique within one page, and their selector form.
#include "mapio/EffectsMapIds.h"
#include "support/TestMain.h"

#include <QRegularExpression>

class tst_EffectsMapIds : public TestSupport::TestCase {
    Q_OBJECT

    // CSS 2.1 identifier: a letter, "_" or non-ASCII to start, then those, digits and "-".
    static bool isCssIdentifier(const QString& text)
    {
        static const QRegularExpression identifier(
            QStringLiteral("^-?[_a-zA-Z\\x{80}-\\x{10FFFF}][_a-zA-Z0-9\\-\\x{80}-\\x{10FFFF}]*$"));
        return identifier.match(text).hasMatch();
    }

private Q_SLOTS:
    void baseIdentifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("lowered") << "Home Page"
                                 << "zuno_homepage";
        QTest::newRow("digits hyphen underscore kept") << "nav-2_b"
                                                       << "zuno_nav-2_b";
        QTest::newRow("removal set") << "a/!@#$%^&*(){}[]'|\\><.,~;:?+=\"b"
                                     << "zuno_ab";
        QTest::newRow("one removed character") << "?"
                                               << "zuno_";
        QTest::newRow("empty") << ""
                               << "zuno_";
        QTest::newRow("tab and backtick") << "a\tb`c"
                                          << "zuno_abc";
        QTest::newRow("accented letters") << QStringLiteral("Caf\u00c9") << QStringLiteral("zuno_caf\u00e9");
        QTest::newRow("letters beyond latin-1")
            << QStringLiteral("\u65e5\u672c \u20ac") << QStringLiteral("zuno_\u65e5\u672c");
    }
    void baseIdentifier()
    {
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        const QString made = EffectsMapIds::baseIdentifier(name);
        QCOMPARE(made, identifier);
        QVERIFY(isCssIdentifier(made));
    }

    void repeatedNamesGetDistinctIdentifiers()
    {
        EffectsMapIds ids;
        const QStringList names { QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("a_2"), QStringLiteral("A."),
            QStringLiteral("b") };
        QStringList made;
        for (const QString& name : names)
            made.append(ids.identifierFor(name));
        QCOMPARE(made,
            QStringList({ QStringLiteral("zuno_a"), QStringLiteral("zuno_a_2"), QStringLiteral("zuno_a_2_2"),
                QStringLiteral("zuno_a_3"), QStringLiteral("zuno_b") }));
        // A new page starts afresh.
        EffectsMapIds next;
        QCOMPARE(next.identifierFor(QStringLiteral("a")), QStringLiteral("zuno_a"));
    }

    void selectorEscapesWhatThePageEncodingWouldTurnIntoReferences()
    {
        QCOMPARE(EffectsMapIds::selector(QStringLiteral("zuno_a-1")), QStringLiteral("zuno_a-1"));
        QCOMPARE(EffectsMapIds::selector(QStringLiteral("zuno_caf\u00e9")), QStringLiteral("zuno_caf\\0000e9"));
        QCOMPARE(EffectsMapIds::selector(QString::fromUcs4(U"zuno_\u65e5\U00020000")),
            QStringLiteral("zuno_\\0065e5\\020000"));
    }
};

PW_TEST_MAIN(tst_EffectsMapIds)
#include "tst_EffectsMapIds.moc"
