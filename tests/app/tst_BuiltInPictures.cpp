// The pictures and the cursor built into the program: each number loads, a picture is one shared object
// for every caller, a missing number gives nothing, and the canvas's crosshair is the built-in one.
#include "app/BuiltInPictures.h"
#include "app/ShellCanvasApplication.h"
#include "framework/Graphics.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QPixmap>

using namespace BuiltInPictures;

// The accessor functions and the lookup by number are checked against each other, mostly by
// comparing shared pointers, which tells whether two callers hold the same object and not just
// equal pixels.
class tst_BuiltInPictures : public TestSupport::TestCase {
    Q_OBJECT
protected:
    // Takes out the canvas application that the crosshair test installs, so no other slot sees its
    // cursor.
    void cleanupTest() override { Service<CanvasApplication>::install(nullptr); }

private Q_SLOTS:
    void everyNumberLoads_data()
    {
        QTest::addColumn<int>("number");
        // A test data column needs a type known to Qt's meta-type system. The function pointers
        // therefore travel as void* and are cast back in the test to exactly the type they had.
        QTest::addColumn<void*>("accessor");
        const QList<QPair<int, std::shared_ptr<Picture> (*)()>> table = {
            { 168, &arrow },
            { 169, &arrowmask },
            { 172, &AppIconMask },
            { 173, &AppIcon },
            { 175, &SearchTypeButtonPressedFill },
            { 176, &SearchTypeButtonPressedL },
            { 177, &SearchTypeButtonPressedR },
            { 178, &SearchTypeButtonRolloverFill },
            { 179, &SearchTypeButtonRolloverL },
            { 180, &SearchTypeButtonRolloverR },
            { 184, &Web },
        };
        for (const auto& [number, accessor] : table)
            QTest::addRow("%d", number) << number << reinterpret_cast<void*>(accessor);
    }
    void everyNumberLoads()
    {
        QFETCH(int, number);
        QFETCH(void*, accessor);
        const auto get = reinterpret_cast<std::shared_ptr<Picture> (*)()>(accessor);
        const std::shared_ptr<Picture> first = get();
        QVERIFY(first);
        // A file that loads but has no area would pass the null check above.
        QVERIFY(first->Width() > 0 && first->Height() > 0);
        QCOMPARE(get(), first);
        QCOMPARE(picture(number), first);
    }

    void drawingIntoAPictureShowsForTheNextCaller()
    {
        const std::shared_ptr<Picture> icon = AppIcon();
        QVERIFY(icon);
        // Draws into the shared picture itself, not into a copy, so the next call of AppIcon must
        // show the mask.
        icon->Mask()->Graphics().DrawPicture(AppIconMask(), 0, 0);
        QVERIFY(AppIcon()->hasMask());
        QCOMPARE(AppIcon()->Mask()->image().pixel(0, 0), AppIconMask()->image().pixel(0, 0));
        // Releasing the caches (at program end) reads it afresh.
        Services::resetAll();
        // The old icon is still held by the local pointer, so a freshly read one cannot land at
        // the same address and the comparison is reliable.
        QVERIFY(AppIcon() != icon);
    }

    void missingNumberGivesNothing()
    {
        QVERIFY(!picture(170));
        QVERIFY(!picture(170)); // tried again, still nothing, never an exception
        QVERIFY(!picture(-1));
        // 169 is the number of a picture, so this also shows that cursors and pictures are looked
        // up separately.
        QVERIFY(!cursor(169));
    }

    void crosshairIsTheBuiltInCursor()
    {
        const std::optional<QCursor> first = CrosshairCursor();
        QVERIFY(first);
        QCOMPARE(first->shape(), Qt::BitmapCursor);
        const QPixmap pixmap = first->pixmap();
        QVERIFY(!pixmap.isNull());
        // Whole-number division: a pixmap 16 wide and 16 high would need its hot spot at (8, 8).
        QCOMPARE(first->hotSpot(), QPoint(pixmap.width() / 2, pixmap.height() / 2));

        // Read before the install, so that the change to a bitmap cursor below can be put down to
        // ShellCanvasApplication.
        QCOMPARE(Service<CanvasApplication>::get().crosshairCursor().shape(), Qt::CrossCursor);
        ShellCanvasApplication::install();
        QCOMPARE(Service<CanvasApplication>::get().crosshairCursor().shape(), Qt::BitmapCursor);
        QCOMPARE(Service<CanvasApplication>::get().crosshairCursor().hotSpot(), first->hotSpot());

        BuiltInAppIcon icons;
        QCOMPARE(icons.AppIcon(), AppIcon());
        QCOMPARE(icons.AppIconMask(), AppIconMask());
    }
};

PW_TEST_MAIN(tst_BuiltInPictures)
#include "tst_BuiltInPictures.moc"
