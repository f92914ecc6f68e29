// The extended list box's painting: alternating rows past the last row, the selection gradient with and
// without the focus, the cell-button pills, the drag-over frame, option arrows and the host's paint hooks.
#include "controls/ControlFont.h"
#include "controls/listbox/MegaListOptions.h"
#include "controls/listbox/MegaListbox.h"
#include "support/MegaListFixture.h"
#include "support/TestMain.h"

#include <QFocusEvent>
#include <QFontMetricsF>

using TestSupport::shownList;

namespace {

// grab() runs the widget's painting at the moment of the call, so plain fields such as dragOverRow
// can be changed between two pictures without asking for a repaint. The tests index raw image
// pixels, so their coordinates fit the 32-pixel rows only at a device pixel ratio of 1.
QImage picture(MegaListbox& list)
{
    return list.grab().toImage();
}

int pillWidth(const QString& caption)
{
    // Caption width in the pill's own font plus 16 pixels, cut to a whole number. An empty caption
    // therefore gives exactly 16.
    return int(QFontMetricsF(ControlFont::make("smallSystem", 0, true)).horizontalAdvance(caption) + 16);
}

std::shared_ptr<cListButton> button(const QString& caption)
{
    auto b = std::make_shared<cListButton>();
    b->Caption = caption;
    return b;
}

}

// Each test builds its own list, sets the paint options, takes a picture and reads single pixels
// at y = row * 32 plus an offset. Slots ending in _data supply the rows for the slot of the same
// name.
class tst_MegaListboxPaint : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void alternatingRowsRunPastTheLastRow()
    {
        auto list = shownList(3);
        list->UseAlternateRows = true;
        const QImage image = picture(*list);
        const QColor even(237, 243, 254);
        // Only rows 0 to 2 hold items; rows 3 to 5 must carry the pattern on. Row 5 is sampled at
        // y = 163 and must be white, being odd.
        for (int row = 0; row < 6; ++row)
            QVERIFY2(image.pixelColor(150, row * 32 + 3) == (row % 2 == 0 ? even : QColor(Qt::white)),
                qPrintable(QString("row %1: %2").arg(row).arg(image.pixelColor(150, row * 32 + 3).name())));
    }

    void selectionGradient_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("middle");
        QTest::newRow("without focus") << false << QColor(145, 145, 145) << QColor(144, 144, 144);
        QTest::newRow("with focus") << true << QColor(15, 145, 224) << QColor(41, 144, 224);
    }
    void selectionGradient()
    {
        QFETCH(bool, focus);
        QFETCH(QColor, top);
        QFETCH(QColor, middle);
        auto list = shownList(3);
        list->UseGradient = true;
        list->setListIndex(1);
        if (focus) {
            // Keyboard focus needs an active window, and both arrive through the event loop, hence
            // the waits. A picture taken too early would show the grey gradient instead of the
            // blue one.
            list->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(list.get()));
            list->setFocus();
            QTRY_VERIFY(list->HasFocus);
        } else {
            list->clearFocus();
            QTRY_VERIFY(!list->HasFocus);
        }
        const QImage image = picture(*list);
        // Row 1 is selected and starts at y = 32, so this is the gradient's first line and the
        // next check its middle. Row 0 must stay white.
        QCOMPARE(image.pixelColor(150, 32), top);
        QCOMPARE(image.pixelColor(150, 32 + 16), middle);
        QCOMPARE(image.pixelColor(150, 5), QColor(Qt::white));
    }

    void pillsArePlacedFromTheRightEdge()
    {
        auto list = shownList(2);
        list->UseGradient = true;
        list->AddButton(button("edit"));
        // The mixed-case spelling has to be recognised too; otherwise this button would push
        // "more" further left.
        list->AddButton(button("*NoButton*"));
        list->AddButton(button("more"));
        list->AddButton(button(""));
        // Selecting row 1 leaves row 0 with the normal pill colour, so one picture covers both
        // looks.
        list->setListIndex(1);
        const int width = list->ColumnWidthActual(0);
        const int edit = pillWidth("edit");
        const int more = pillWidth("more");
        const int empty = pillWidth("");
        QCOMPARE(empty, 16);
        const QImage image = picture(*list);
        const QColor pill(154, 171, 197);
        const int middle = (32 - 16) / 2 + 8;
        // Pills go leftwards in the order they were added, starting 5 pixels in from the right
        // edge. With width 200 and edit 40, "edit" covers x = 155 to 194, so 194 and 155 are pill
        // while 195 and 154 are not. With more 45, moreRight is 150 and that pill covers 105 to
        // 149; the empty one then covers 84 to 99.
        QCOMPARE(image.pixelColor(width - 5 - 1, middle), pill);
        QVERIFY(image.pixelColor(width - 5, middle) != pill);
        QCOMPARE(image.pixelColor(width - 5 - edit, middle), pill);
        QVERIFY(image.pixelColor(width - 5 - edit - 1, middle) != pill);
        // "*nobutton*" takes no place: "more" follows 5 pixels left of "edit".
        const int moreRight = width - 5 - edit - 5;
        QCOMPARE(image.pixelColor(moreRight - 1, middle), pill);
        QCOMPARE(image.pixelColor(moreRight - more, middle), pill);
        QVERIFY(image.pixelColor(moreRight - more - 1, middle) != pill);
        // The empty pill is 16 pixels wide.
        const int emptyRight = moreRight - more - 5;
        QCOMPARE(image.pixelColor(emptyRight - 8, middle), pill);
        QVERIFY(image.pixelColor(emptyRight - 16 - 1, middle) != pill);
        // On the selected row the pill is white; past the last row there is none.
        QCOMPARE(image.pixelColor(width - 5 - 1, 32 + middle), QColor(Qt::white));
        // Two rows end at y = 64, so y = 80 lies below them; both ends of where "edit" would be
        // must be blank.
        QCOMPARE(image.pixelColor(width - 5 - 1, 2 * 32 + middle), QColor(Qt::white));
        QCOMPARE(image.pixelColor(width - 5 - edit, 2 * 32 + middle), QColor(Qt::white));
    }

    void hostHooksSuppressTheDefaults()
    {
        auto list = shownList(3);
        list->UseGradient = true;
        // Wide, dense letters make sure that default text, if it were drawn, would leave dark
        // pixels in the area scanned below.
        list->setCell(0, 0, "WWWWWWWW");
        list->dragOverRow = 2;
        QStringList order;
        connect(list.get(), &MegaListbox::PreBackGroundPaint, this,
            [&](QPainter&, int row, int column) { order.append(QString("pre %1 %2").arg(row).arg(column)); });
        // Returning true tells the list that the host has dealt with the cell. Here that holds for
        // row 2's background, which also drops the drag-over frame, and in the text hook for row
        // 0.
        list->CellBackgroundPaint = [&](QPainter&, int row, int column) {
            order.append(QString("background %1 %2").arg(row).arg(column));
            return row == 2;
        };
        list->CellTextPaint = [&](QPainter&, int row, int, int, int) {
            order.append(QString("text %1").arg(row));
            return row == 0;
        };
        const QImage image = picture(*list);
        // For a cell the signal comes first, then the background hook, then the text hook. Only
        // the first cell's three entries are compared.
        QCOMPARE(order.mid(0, 3), (QStringList { "pre 0 0", "background 0 0", "text 0" }));
        // No text in row 0, the host took it.
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 32; ++y)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        // Row 2's frame is the host's to suppress; row 1 with the frame shows it.
        QCOMPARE(image.pixelColor(1, 2 * 32 + 16), QColor(Qt::white));
        // The background hook returns false for row 1, so the default frame appears, seen here at
        // its left and right sides.
        list->dragOverRow = 1;
        const QImage framed = picture(*list);
        QCOMPARE(framed.pixelColor(1, 32 + 16), QColor(Qt::black));
        QCOMPARE(framed.pixelColor(list->ColumnWidthActual(0) - 5, 32 + 16), QColor(Qt::black));
    }

    void optionArrows_data()
    {
        QTest::addColumn<bool>("noAutoDraw");
        QTest::addColumn<bool>("arrows");
        QTest::newRow("drawn") << false << true;
        QTest::newRow("NoAutoDrawOptionsMenu") << true << false;
    }
    void optionArrows()
    {
        QFETCH(bool, noAutoDraw);
        QFETCH(bool, arrows);
        auto list = shownList(2);
        list->setColumnOptions(0, std::make_shared<MegaListOptions>());
        list->NoAutoDrawOptionsMenu = noAutoDraw;
        const QImage image = picture(*list);
        const int w = list->ColumnWidthActual(0);
        const QColor expected = arrows ? QColor(Qt::black) : QColor(Qt::white);
        // Samples at y = 12 and y = 19 lie above and below the row's centre line at 16, so both
        // arrows are checked. Row 1 repeats the upper one at y = 44.
        QCOMPARE(image.pixelColor(w - 6, 16 - 4), expected);
        QCOMPARE(image.pixelColor(w - 6, 16 + 3), expected);
        QCOMPARE(image.pixelColor(w - 6, 32 + 16 - 4), expected);
        // Not past the last row.
        QCOMPARE(image.pixelColor(w - 6, 2 * 32 + 16 - 4), QColor(Qt::white));
    }
};

PW_TEST_MAIN(tst_MegaListboxPaint)
#include "tst_MegaListboxPaint.moc"
