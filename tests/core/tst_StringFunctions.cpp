// Trimming, percent-encoding, integer lists and captions shortened to a width in a real font.
#include "core/StringFunctions.h"
#include "support/TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using IntList = QList<int32_t>;

// Table rows feed most functions here, one input against one exact result, while the shortening
// tests work out what to expect by measuring text themselves. Those measurements hold only if
// widthOf() and trunc() use the same font and size, so both take them from fontName() and
// kFontSize. initTestCase() runs first and stops the whole run when that font is not there. The
// integer lists keep a placeholder at index 0, and their entries start at the base passed in.
class tst_StringFunctions : public TestSupport::TestCase {
    Q_OBJECT

    static constexpr int kFontSize = 13;
    static QString fontName() { return QStringLiteral("DejaVu Sans"); }
    // The size is set in pixels, so the result does not depend on the screen's resolution. The
    // width stays a fraction; callers round it up or down according to the side of the limit they
    // test.
    static double widthOf(const QString& text)
    {
        QFont font(fontName());
        font.setPixelSize(kFontSize);
        return QFontMetricsF(font).horizontalAdvance(text);
    }
    static QString trunc(const QString& text, int width, bool middle)
    {
        return StringFunctions::TruncString(text, width, middle, fontName(), kFontSize);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QFont font(fontName());
        // Qt replaces a missing family without an error, so the font object alone proves nothing.
        // QFontInfo names the family really used.
        QVERIFY2(QFontInfo(font).family().startsWith(fontName()), "the DejaVu fonts are needed");
    }

    void trimWhiteSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only white space") << " \t\r\n \n"
                                          << "";
        QTest::newRow("both ends") << "\ta b\n"
                                   << "a b";
        QTest::newRow("inside kept") << "  a \t b  "
                                     << "a \t b";
        // QString::trimmed() would strip this character, and also the vertical tab and form feed
        // of the next row, so it cannot stand in for TrimWhiteSpaces.
        QTest::newRow("no-break space is not white")
            << QStringLiteral("\u00A0x\u00A0") << QStringLiteral("\u00A0x\u00A0");
        QTest::newRow("vertical tab and form feed are not white") << "\vx\f"
                                                                  << "\vx\f";
    }
    void trimWhiteSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringFunctions::TrimWhiteSpaces(text), expected);
    }

    void encodeURL_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters and digits kept") << "AZaz09"
                                                 << "AZaz09";
        QTest::newRow("space and hyphen") << "a b-x"
                                          << "a%20b%2Dx";
        // QUrl::toPercentEncoding() leaves these marks and the hyphen as they are, so its output
        // would differ from what is expected here.
        QTest::newRow("unreserved marks escaped too") << "._~"
                                                      << "%2E%5F%7E";
        // A tab is 9, which needs the leading zero: %09, not %9.
        QTest::newRow("controls get two digits") << "\t\n"
                                                 << "%09%0A";
        QTest::newRow("upper-case hex") << "?&="
                                        << "%3F%26%3D";
        QTest::newRow("e acute as UTF-8") << QStringLiteral("\u00E9") << "%C3%A9";
        QTest::newRow("euro as UTF-8") << QStringLiteral("\u20AC") << "%E2%82%AC";
        // One character held as two UTF-16 units. It has to be joined before encoding to give four
        // bytes; each unit encoded alone would give three.
        QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600") << "%F0%9F%98%80";
    }
    void encodeURL()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringFunctions::EncodeURL(text), expected);
    }

    // The base is the index of the first entry joined. With base 1 the list 0, 5 gives "5", as the
    // placeholder at index 0 is passed over.
    void joinInt_data()
    {
        QTest::addColumn<IntList>("list");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("placeholder only") << IntList { 0 } << 1 << "";
        QTest::newRow("empty array") << IntList {} << 1 << "";
        QTest::newRow("one entry") << IntList { 0, 5 } << 1 << "5";
        QTest::newRow("negative") << IntList { 0, 10, 20, -30, 40 } << 1 << "10,20,-30,40";
        QTest::newRow("limits") << IntList { 0, INT32_MIN, INT32_MAX } << 1 << "-2147483648,2147483647";
        // Starting past the end gives an empty text, not a failure.
        QTest::newRow("list ends before base") << IntList { 0, 1 } << 3 << "";
    }
    void joinInt()
    {
        QFETCH(IntList, list);
        QFETCH(int, base);
        QFETCH(QString, expected);
        QCOMPARE(StringFunctions::JoinInt(list, QStringLiteral(","), base), expected);
    }

    void splitInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<IntList>("expected");
        // An empty text has no fields at all, so only the placeholder comes back, not a
        // placeholder and a zero.
        QTest::newRow("empty") << "" << IntList { 0 };
        QTest::newRow("one field") << "7" << IntList { 0, 7 };
        QTest::newRow("empty field") << "10,20,,40" << IntList { 0, 10, 20, 0, 40 };
        // The separator opens one more field even with nothing after it, and an empty field counts
        // as 0.
        QTest::newRow("trailing separator") << "1," << IntList { 0, 1, 0 };
        // Leading digits count and the rest of the field is dropped: x gives 0, 3y gives 3, and
        // the blank before 4 is skipped.
        QTest::newRow("not numbers") << "x,3y, 4" << IntList { 0, 0, 3, 4 };
        // Out-of-range numbers stop at the nearest limit instead of wrapping round.
        QTest::newRow("beyond Int32 saturates") << "99999999999,-99999999999" << IntList { 0, INT32_MAX, INT32_MIN };
    }
    void splitInt()
    {
        QFETCH(QString, text);
        QFETCH(IntList, expected);
        QCOMPARE(StringFunctions::SplitInt(text, QStringLiteral(","), 1), expected);
    }

    void splitAndJoinRoundTrip()
    {
        // The first entry has to be 0: joining from base 1 leaves it out, and splitting puts a 0
        // back in its place.
        const IntList points { 0, 3, -4, 120, 7, 0, 99 };
        const QString text = StringFunctions::JoinInt(points, QStringLiteral(","), 1);
        QCOMPARE(StringFunctions::SplitInt(text, QStringLiteral(","), 1), points);
    }

    void truncStringFitsAndIsLongest_data()
    {
        QTest::addColumn<bool>("middle");
        QTest::newRow("middle") << true;
        QTest::newRow("end") << false;
    }
    // For every width: the result is the text when it fits, else narrower than the width, and the next
    // longer candidate would not have been.
    void truncStringFitsAndIsLongest()
    {
        QFETCH(bool, middle);
        const QString text = QStringLiteral("Untitled Map with a rather long name");
        const int full = int(std::ceil(widthOf(text)));
        const QString marker = QStringLiteral("...");
        // Runs from no room at all to a little more than the whole text needs, so the empty,
        // shortened and unchanged results all occur.
        for (int width = 0; width <= full + 2; ++width) {
            const QString result = trunc(text, width, middle);
            if (widthOf(text) <= width) {
                QCOMPARE(result, text);
                continue;
            }
            if (result.isEmpty()) {
                // An empty result is right only when the marker itself is not narrower than the
                // width.
                QVERIFY2(widthOf(marker) >= width, qPrintable(QString::number(width)));
                continue;
            }
            // A shortened text must be strictly narrower than the width, while the whole text may
            // be exactly as wide.
            QVERIFY2(widthOf(result) < width, qPrintable(result));
            // The sample text has no dots of its own, so the first match is the inserted marker.
            const qsizetype at = result.indexOf(marker);
            QVERIFY(at >= 0);
            const QString head = result.left(at);
            const QString tail = result.mid(at + marker.size());
            QVERIFY(text.startsWith(head));
            if (middle) {
                QCOMPARE(head.size(), tail.size());
                QVERIFY(text.endsWith(tail));
            } else {
                QVERIFY(tail.isEmpty());
            }
            // The next longer candidate (one more character on each side, or at the end) did not fit.
            const qsizetype n = text.size();
            const qsizetype k = head.size() + 1;
            // A longer candidate is tried only if it would still drop at least two characters. The
            // text has 36, so the check ends at 17 on each side.
            if (middle && 2 * k <= n - 2)
                QVERIFY2(widthOf(text.left(k) + marker + text.right(k)) >= width, qPrintable(result));
            if (!middle && k <= n - 2)
                QVERIFY2(widthOf(text.left(k) + marker) >= width, qPrintable(result));
        }
    }

    void truncStringEdges()
    {
        const QString text = QStringLiteral("Behavior");
        const double exact = widthOf(text);
        QCOMPARE(trunc(text, int(std::ceil(exact)), true), text);
        // Only a whole-number width can be passed exactly; rounding a fraction down would ask for
        // less than the text needs.
        if (exact == std::floor(exact))
            QCOMPARE(trunc(text, int(exact), false), text); // exactly as wide: unchanged
        QCOMPARE(trunc(QStringLiteral("W"), int(widthOf(QStringLiteral("W"))) - 1, true), QString());
        // Rounded down, this is never more than the marker's width, so the marker is not strictly
        // narrower and nothing is returned.
        const int markerWidth = int(std::floor(widthOf(QStringLiteral("..."))));
        QCOMPARE(trunc(text, markerWidth, true), QString());
        QCOMPARE(trunc(text, markerWidth, false), QString());
        QCOMPARE(trunc(QString(), 0, true), QString());
        // Odd count of dropped characters: the odd one goes too, head and tail stay equal.
        const QString odd = QStringLiteral("abcdefghi");
        // The extra pixel is there because the result must be strictly narrower than the width. Of
        // nine characters three stay on each side and "def" goes.
        const QString r = trunc(odd, int(std::ceil(widthOf(QStringLiteral("abc...ghi")))) + 1, true);
        QCOMPARE(r, QStringLiteral("abc...ghi"));
    }

    void truncStringKeepsSurrogatePairs()
    {
        const QString text = QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
        // Stops short of the full width, so the text is shortened in every pass.
        for (int width = 1; width < int(widthOf(text)); ++width) {
            const QString result = trunc(text, width, true);
            for (qsizetype i = 0; i < result.size(); ++i) {
                // A high half must be followed by its low half, which the inner increment then
                // steps over. A low half met by the loop itself has therefore lost its partner.
                if (result.at(i).isHighSurrogate())
                    QVERIFY(i + 1 < result.size() && result.at(++i).isLowSurrogate());
                else
                    QVERIFY(!result.at(i).isLowSurrogate());
            }
        }
    }
};

PW_TEST_MAIN(tst_StringFunctions)
#include "tst_StringFunctions.moc"
