// The desktop entry and the project MIME type that `cmake --install` puts in place: the desktop's own
// validators accept them, and the MIME database built from ours knows "*.zplw" and the "root" element.
#include "support/TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs the desktop's command-line tools on the files in dist and judges them by exit code and
// printed text. Each call goes through run(), which reports a missing, hanging or crashed tool as
// exit code -1, so one check covers these and a rejected file alike. The MIME test then lets
// update-mime-database build a database in a temporary folder and reads the lists it wrote.
const QString kDist = QStringLiteral(PW_TEST_DATA_DIR "/../../dist/");

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    Run result;
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        result.output = program + " is not installed (scripts/install-deps.sh installs it)";
        return result;
    }
    QProcess process;
    // Error output joins standard output, so a tool's complaints reach the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(found, arguments);
    // Also false when the process could not be started, not just after the 60 seconds.
    if (!process.waitForFinished(60000)) {
        result.output = program + " did not finish";
        return result;
    }
    // exitCode() means nothing after a crash.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

}

class tst_Freedesktop : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void desktopEntryIsValid()
    {
        const Run validate = run("desktop-file-validate", { kDist + "net.plotweave.Plotweave.desktop" });
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
        // Hints and warnings are printed too; the entry should need none.
        QVERIFY2(validate.output.trimmed().isEmpty(), qPrintable(validate.output));

        QFile entry(kDist + "net.plotweave.Plotweave.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.contains("MimeType=application/x-plotweave-project;text/html;"));
    }

    void mimeTypeIsValid()
    {
        const QString xml = kDist + "net.plotweave.Plotweave.xml";
        const Run lint = run("xmllint", { "--noout", xml });
        QVERIFY2(lint.exitCode == 0 && lint.output.isEmpty(), qPrintable(lint.output));

        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath("mime/packages"));
        QVERIFY(QFile::copy(xml, data.filePath("mime/packages/net.plotweave.Plotweave.xml")));
        const Run update = run("update-mime-database", { data.filePath("mime") });
        QVERIFY2(update.exitCode == 0, qPrintable(update.output));
        QFile globs(data.filePath("mime/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        // Searched without the weight that begins a globs2 line, so a changed weight does not fail
        // the test.
        QVERIFY(globs.readAll().contains("application/x-plotweave-project:*.zplw"));
        QFile roots(data.filePath("mime/XMLnamespaces"));
        QVERIFY(roots.open(QIODevice::ReadOnly));
        // The leading space keeps a longer element name that ends in root from matching.
        QVERIFY(roots.readAll().contains(" root application/x-plotweave-project"));
    }
};

PW_TEST_MAIN(tst_Freedesktop)
#include "tst_Freedesktop.moc"
