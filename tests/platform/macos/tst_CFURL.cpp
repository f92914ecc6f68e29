// URLs of files between paths, file references and folder items; a missing item beeps once and is nil.
#include "platform/macos/CFString.h"
#include "platform/macos/CFURL.h"
#include "platform/macos/FSRef.h"
#include "platform/macos/FSRefException.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Runs real files and folders in a temporary directory through CFURL and FSRef and compares the
// paths that come out with the one that went in. The round trip goes from path to URL, reference
// and folder item, then from that item back to an equal URL; the other cases cover what fails
// along the way, either with a nil result or with an exception. Each case is bracketed by a count
// of live CF objects, so a hold that is not released fails the case that caused it.
class tst_CFURL : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;
    qsizetype mLiveBefore = 0;

    // The temporary path may run through a symbolic link, while references report canonical paths,
    // so comparisons need the canonical form from the start.
    QString canonicalDir() const { return QFileInfo(mDir.path()).canonicalFilePath(); }

protected:
    void initTest() override { mLiveBefore = CFCore::liveObjectCount(); }

    // Runs after the slot's locals are gone, so a CF object still alive here was retained once too
    // often or never released.
    void cleanupTest() override { QCOMPARE(CFCore::liveObjectCount(), mLiveBefore); }

private Q_SLOTS:
    void pathToUrlToReferenceToItemAndBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("plain file") << "map.zplw" << false;
        QTest::newRow("spaces and accents") << "Carte été 2009 (copie).zplw" << false;
        QTest::newRow("CJK and emoji") << "地図 🗺.png" << false;
        QTest::newRow("folder with spaces") << "Mes cartes" << true;
    }
    void pathToUrlToReferenceToItemAndBack()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        const QString path = QDir(canonicalDir()).filePath(name);
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Path style 0 takes the path as Qt writes it; style 1 is refused in
        // unknownPathStyleOrNilPath. The last argument marks a folder and decides whether the URL
        // ends in a slash.
        const CFURL url(path, 0, folder);
        const std::unique_ptr<FSRef> reference = url.GetFSRef();
        QVERIFY(reference);
        const QFileInfo item = reference->GetFolderItem();
        QCOMPARE(reference->LastError(), 0);
        QCOMPARE(item.absoluteFilePath(), path);
        QCOMPARE(url.GetFolderItem().absoluteFilePath(), path);

        // And back: folder item → reference → URL → folder item.
        const std::shared_ptr<CFURL> again = CFURL::fromFolderItem(item);
        QCOMPARE(again->GetFolderItem().absoluteFilePath(), path);
        QVERIFY(again->Equals(&url));
        const std::shared_ptr<CFString> text = again->GetString();
        // A folder's URL keeps its closing slash: "Mes cartes" comes back as ".../Mes cartes/", a
        // plain file without one. GetFolderItem drops the slash, which is why the checks above
        // compare with the bare path.
        QCOMPARE(QUrl(text->Value()).toLocalFile(), folder ? path + QLatin1Char('/') : path);
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    void missingItemIsNilAfterOneBeep()
    {
        const QString path = QDir(canonicalDir()).filePath(QStringLiteral("nowhere é.png"));
        const CFURL url(path, 0, false); // made without complaint
        // GetFSRef reports the missing item by a null pointer alone; the beep belongs to
        // GetFolderItem, so the count is checked between the two calls.
        QVERIFY(!url.GetFSRef());
        QCOMPARE(TestSupport::dialogs().beeps, 0);
        QVERIFY(url.GetFolderItem().filePath().isEmpty());
        QCOMPARE(TestSupport::dialogs().beeps, 1);
        try {
            CFURL::fromFolderItem(QFileInfo(path));
            QFAIL("no exception");
        } catch (const FSRefException& e) {
            QCOMPARE(e.Error(), 2);
        }
        QVERIFY_THROWS_EXCEPTION(FSRefException, CFURL::fromFolderItem(QFileInfo()));
    }

    void itemGoneAfterTheReferenceWasMade()
    {
        const QString path = QDir(canonicalDir()).filePath(QStringLiteral("soon gone.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The reference and the URL must both be made while the file exists, because either
        // constructor throws for a missing item.
        const FSRef reference { QFileInfo(path) };
        const CFURL url(&reference);
        QVERIFY(QFile::remove(path));
        QVERIFY(url.GetFolderItem().filePath().isEmpty());
        QCOMPARE(TestSupport::dialogs().beeps, 1);
        // A URL cannot be made from a reference whose item is gone, nor from none.
        QVERIFY_THROWS_EXCEPTION(CFNilObjectException, std::make_unique<CFURL>(&reference));
        // The cast gives the null pointer a type, so that the constructor taking a reference is
        // the one tested.
        QVERIFY_THROWS_EXCEPTION(CFNilObjectException, CFURL(static_cast<const FSRef*>(nullptr)));
    }

    void unknownPathStyleOrNilPath()
    {
        try {
            CFURL(QStringLiteral("Macintosh HD:Users"), 1, true);
            QFAIL("no exception");
        } catch (const CFNilObjectException& e) {
            // The exception names the class and method that failed, and both texts are part of
            // what callers can read.
            QCOMPARE(e.MethodName, QStringLiteral("Constructor"));
            QCOMPARE(e.ClassName, QStringLiteral("CFURL"));
        }
        QVERIFY_THROWS_EXCEPTION(NilObjectException, CFURL(static_cast<const CFString*>(nullptr), 0, false));
    }

    void stringOutlivesTheUrlAndTheUrlTheString()
    {
        std::shared_ptr<CFString> text;
        {
            const CFURL url(QStringLiteral("/tmp/a b"), 0, false);
            text = url.GetString();
            {
                // This second holder is released at the closing brace; the URL must still be able
                // to give out its string afterwards.
                const std::shared_ptr<CFString> other = url.GetString();
            }
            QCOMPARE(QUrl(url.GetString()->Value()).toLocalFile(), QStringLiteral("/tmp/a b"));
        }
        QCOMPARE(text->Value(), QStringLiteral("file:///tmp/a%20b"));
        // GetString was called three times and the URL is gone by now, so a count of 1 shows that
        // each of the other holds was given back and only this one remains.
        QCOMPARE(text->GetRetainCount(), 1);
    }
};

PW_TEST_MAIN(tst_CFURL)
#include "tst_CFURL.moc"
