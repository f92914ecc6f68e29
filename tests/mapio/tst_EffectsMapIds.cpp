// Identifiers of effects-map links: valid CSS identifiers, unique within one page, and their selector form.
#include "mapio/EffectsMapIds.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

class tst_EffectsMapIds : public TestSupport::TestCase {
    Q_OBJECT

    // CSS 2.1 identifier: a letter, "_" or non-ASCII to start, then those, digits and "-".
    static bool isCssIdentifier(const QString& text)
    {
        static const QRegularExpression identifier(
            QStringLiteral("^-?[_a-zA-Z\\x{80}-\\x{10FFFF}][_a-zA-Z0-9\\-\\x{80}-\\x{10FFFF}]*$"));
        return identifier.match(text).hasMatch();
    }

    // The identifier rules stated plainly: the lower-cased name taken whole as code points, keeping ASCII
    // letters, digits, "_", "-" and letters beyond ASCII (a lone surrogate reads as U+FFFD, no letter).
    static QString referenceBase(const QString& name)
    {
        QList<char32_t> kept;
        for (const char32_t c : name.toLower().toUcs4()) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                || (c >= 0x80 && QChar::isLetter(c)))
                kept.append(c);
        }
        return QStringLiteral("zuno_") + QString::fromUcs4(kept.constData(), kept.size());
    }

    // Names made of few pieces, so that many meet after lower-casing and removal, some already carry a
    // suffix, and some leave ASCII: letters changing length or width when lowered, pairs and lone halves.
    static QString randomName(QRandomGenerator& random)
    {
        static const QStringList pieces { QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"),
            QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("_"), QStringLiteral("_0"), QStringLiteral("_1"),
            QStringLiteral("_2"), QStringLiteral("_3"), QStringLiteral("10"), QStringLiteral("."),
            QStringLiteral("Shape "), QStringLiteral("\u00c9"), QStringLiteral("\u00e9"), QStringLiteral("\u0130"),
            QStringLiteral("\u03a3"), QStringLiteral("\u65e5"), QStringLiteral("\u20ac"),
            QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U0001d400"), QString::fromUcs4(U"\U0001f600"),
            QString(QChar(0xd801)), QString(QChar(0xdc00)), QString(QChar(0)), QStringLiteral("LongerPieceOfTheName") };
        QString name;
        const int count = int(random.bounded(7));
        for (int i = 0; i < count; ++i)
            name += pieces[qsizetype(random.bounded(quint32(pieces.size())))];
        return name;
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

    // Thousands of names that often meet against the rules stated plainly and a linear search for the
    // first free suffix, with the table sized ahead, too small, or grown from nothing.
    void manyNamesMatchTheRulesStatedPlainly_data()
    {
        QTest::addColumn<int>("reserved");
        QTest::newRow("grown from nothing") << 0;
        QTest::newRow("reserved too small") << 20;
        QTest::newRow("reserved for all") << 4000;
    }
    void manyNamesMatchTheRulesStatedPlainly()
    {
        QFETCH(int, reserved);
        QRandomGenerator random(quint32(7 + reserved));
        EffectsMapIds ids;
        ids.reserve(reserved);
        QSet<QString> used;
        for (int i = 0; i < 4000; ++i) {
            const QString name = randomName(random);
            const QString base = referenceBase(name);
            QCOMPARE(EffectsMapIds::baseIdentifier(name), base);
            QString expected = base;
            for (int n = 2; used.contains(expected); ++n)
                expected = base + QLatin1Char('_') + QString::number(n);
            used.insert(expected);
            QCOMPARE(ids.identifierViewFor(name).toString(), expected);
        }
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
