// The system version and processor texts: the formatter and the table with given values, and the empty
// texts of a failed query (which is what this platform gives).
#include "feedback/SystemDescription.h"
#include "feedback/WNDSubmit.h"
#include "support/FeedbackFakes.h"
#include "support/TestMain.h"

// These tests fix the texts that describe the system version and the processor. Two tables feed
// given numbers straight to versionText and typeOfCPU, so formatting and lookup are checked
// without any system query. A third table installs a fake source of the two values and reads them
// back through GetSystem and GetCPU, where a failed query must give an empty text and an unlisted
// processor the word "unknown". The last test installs no fake and expects both texts to be empty.
class TestSystemDescription : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void versionText_data()
    {
        QTest::addColumn<int32_t>("value");
        QTest::addColumn<QString>("text");
        // The number is read as hexadecimal digits: the last is the third part, the one before it
        // the second, and whatever is left the first. 0x1049 splits into 10, 4 and 9.
        QTest::newRow("10.4.9") << int32_t(0x1049) << QStringLiteral("10.4.9");
        QTest::newRow("10.0.0") << int32_t(0x1000) << QStringLiteral("10.0.0");
        QTest::newRow("10.5.0") << int32_t(0x1050) << QStringLiteral("10.5.0");
        QTest::newRow("10.3.9") << int32_t(0x1039) << QStringLiteral("10.3.9");
        QTest::newRow("hex letters stay capitals") << int32_t(0x10AB) << QStringLiteral("10.A.B");
        // Values too short for two full stops are read with leading zeros, never as a partial text.
        QTest::newRow("three digits") << int32_t(0x922) << QStringLiteral("9.2.2");
        QTest::newRow("one digit") << int32_t(0x7) << QStringLiteral("0.0.7");
        QTest::newRow("zero") << int32_t(0) << QStringLiteral("0.0.0");
        // As unsigned, -1 is 0xFFFFFFFF: the last two digits give F and F, and the six left over
        // form the first part. A signed shift or a decimal conversion would give another text.
        QTest::newRow("negative as unsigned") << int32_t(-1) << QStringLiteral("FFFFFF.F.F");
    }
    void versionText()
    {
        QFETCH(int32_t, value);
        QFETCH(QString, text);
        QCOMPARE(SystemDescription::versionText(value), text);
    }

    void typeOfCPU_data()
    {
        QTest::addColumn<int32_t>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << int32_t(0) << QStringLiteral("68000");
        QTest::newRow("4") << int32_t(4) << QStringLiteral("68040");
        QTest::newRow("0x101") << int32_t(0x101) << QStringLiteral("PowerPC 601");
        QTest::newRow("0x106") << int32_t(0x106) << QStringLiteral("PowerPC 603e");
        QTest::newRow("0x108") << int32_t(0x108) << QStringLiteral("G3");
        QTest::newRow("0x10A") << int32_t(0x10A) << QStringLiteral("PowerPC 604ev");
        QTest::newRow("0x10C") << int32_t(0x10C) << QStringLiteral("G4");
        // A code between two listed ones must not fall back to a neighbour's name.
        QTest::newRow("gap 0x102") << int32_t(0x102) << QStringLiteral("unknown");
        QTest::newRow("gap 0x10B") << int32_t(0x10B) << QStringLiteral("unknown");
        QTest::newRow("above 0x139") << int32_t(0x139) << QStringLiteral("unknown");
        QTest::newRow("negative") << int32_t(-1) << QStringLiteral("unknown");
    }
    void typeOfCPU()
    {
        QFETCH(int32_t, code);
        QFETCH(QString, name);
        QCOMPARE(SystemDescription::typeOfCPU(code), name);
        // The form has its own entry point for the name, and it must agree with the table for
        // every row, the unknown ones included.
        QCOMPARE(WNDSubmit::typeOfCPU(code), name);
    }

    void queriesAskTheSystem_data()
    {
        QTest::addColumn<std::optional<int32_t>>("system");
        QTest::addColumn<std::optional<int32_t>>("processor");
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("cpuText");
        QTest::newRow("both answer") << std::optional<int32_t>(0x1049) << std::optional<int32_t>(0x10C)
                                     << QStringLiteral("10.4.9") << QStringLiteral("G4");
        QTest::newRow("unlisted processor") << std::optional<int32_t>(0x1050) << std::optional<int32_t>(0x139)
                                            << QStringLiteral("10.5.0") << QStringLiteral("unknown");
        // An empty optional stands for a query that fails. That differs from an unlisted code,
        // which does answer and so gives "unknown".
        QTest::newRow("both fail") << std::optional<int32_t>() << std::optional<int32_t>() << QString() << QString();
        QTest::newRow("processor fails")
            << std::optional<int32_t>(0x1049) << std::optional<int32_t>() << QStringLiteral("10.4.9") << QString();
    }
    void queriesAskTheSystem()
    {
        QFETCH(std::optional<int32_t>, system);
        QFETCH(std::optional<int32_t>, processor);
        QFETCH(QString, systemText);
        QFETCH(QString, cpuText);
        // The fake has to be in place before the calls below, which take no arguments and ask for
        // the value themselves.
        FakeGestalt::install(system, processor);
        QCOMPARE(SystemDescription::GetSystem(), systemText);
        QCOMPARE(SystemDescription::GetCPU(), cpuText);
    }

    void thisPlatformHasNoValues()
    {
        // The last row of the test above installed a system value of 0x1049. An empty text here
        // therefore also shows that no fake outlives its own test.
        QCOMPARE(SystemDescription::GetSystem(), QString());
        QCOMPARE(SystemDescription::GetCPU(), QString());
    }
};

PW_TEST_MAIN(TestSystemDescription)
#include "tst_SystemDescription.moc"
