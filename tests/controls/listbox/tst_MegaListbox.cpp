// The extended list box's model (rows, selection keeping, columns, check boxes, option lists, row height)
// and its XML export.
#include "controls/listbox/MegaListOptions.h"
#include "controls/listbox/MegaListbox.h"
#include "support/Fakes.h"
#include "support/MegaListFixture.h"
#include "support/TestMain.h"

#include <QFontMetrics>
#include <QSignalSpy>

using TestSupport::shownList;

namespace {
// Builds small lists, changes them through public calls and compares the rows, selection, signals
// and exported document that result. Rows made by shownList are named r0, r1 and so on, so after a
// removal the text tells which row now stands at an index. This helper asks row after row whether
// it is selected, which gives a view of the selection that does not rely on the list's own
// selectedRows. The export tests read the document that AsXML returns; a null document stands for
// a failed export, with the reason in the fake dialogs.
QList<int> selectedRows(const MegaListbox& list)
{
    QList<int> rows;
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.Selected(row))
            rows.append(row);
    return rows;
}
}

class tst_MegaListbox : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void openResetsClickMemory()
    {
        MegaListbox list;
        int opens = 0;
        // The values are checked inside the handler, so they must be reset before Open is emitted;
        // a reset afterwards would reach the host too late.
        connect(&list, &MegaListbox::Open, this, [&] {
            ++opens;
            QCOMPARE(list.LastRow, -1);
            QCOMPARE(list.mLastClickRow, -1);
            QCOMPARE(list.mLastClickColumn, -1);
        });
        // LastRow starts at 0, so the -1 seen in the handler proves a reset rather than an
        // untouched initial value.
        QCOMPARE(list.LastRow, 0);
        list.show();
        list.hide();
        list.show();
        // Showing the list again after hiding it does not open it a second time.
        QCOMPARE(opens, 1);
    }

    void removeSingleRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("remove");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<QString>("textOfSelection");
        QTest::addColumn<int>("changes");
        // r2 goes and r3 moves up to index 2. The selection stays at the index, so it now names
        // r3, and the host hears of one change.
        QTest::newRow("only selected row, middle")
            << 5 << false << QList<int> { 2 } << 2 << QList<int> { 2 } << "r3" << 1;
        // No row moves up to index 4, so the selection falls back to the new last row, 3.
        QTest::newRow("only selected row, last")
            << 5 << false << QList<int> { 4 } << 4 << QList<int> { 3 } << "r3" << 1;
        // With no row left there is nothing to select, and Change stays silent.
        QTest::newRow("only row") << 1 << false << QList<int> { 0 } << 0 << QList<int> {} << "" << 0;
        // In a single-selection list the selection goes to the place of the removed row: r3 was
        // selected, row 1 is removed, and r2, now at index 1, ends up selected. That takes two
        // changes.
        QTest::newRow("one selected, another removed")
            << 5 << false << QList<int> { 3 } << 1 << QList<int> { 1 } << "r2" << 2;
        // In a multiple-selection list the remaining selection follows its row: r3 moves from
        // index 3 to 2 and stays selected, without a Change.
        QTest::newRow("two selected") << 5 << true << QList<int> { 1, 3 } << 1 << QList<int> { 2 } << "r3" << 0;
        QTest::newRow("none selected") << 5 << false << QList<int> {} << 1 << QList<int> {} << "" << 0;
    }
    void removeSingleRow()
    {
        QFETCH(int, rows);
        QFETCH(bool, multiple);
        QFETCH(QList<int>, selected);
        QFETCH(int, remove);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(QString, textOfSelection);
        QFETCH(int, changes);
        auto list = shownList(rows);
        list->setSelectionType(multiple ? 1 : 0);
        for (int row : selected)
            list->setSelected(row, true);
        // The spy is created after the selection is set up, so the count covers the removal alone.
        QSignalSpy change(list.get(), &MegaListbox::Change);
        list->RemoveSingleRow(remove);
        QCOMPARE(list->ListCount(), rows - 1);
        QCOMPARE(selectedRows(*list), selectedAfter);
        // first() needs a list that is not empty, and the rows that end without a selection have
        // no text to compare.
        if (!selectedAfter.isEmpty())
            QCOMPARE(list->Cell(selectedAfter.first(), 0), textOfSelection);
        QCOMPARE(change.count(), changes);
    }

    void removeSelectedRowsKeepsTheOthers()
    {
        auto list = shownList(5);
        list->setSelectionType(1);
        list->setSelected(1, true);
        list->setSelected(3, true);
        QStringList texts { "before" };
        list->GetSelectedRows(0, texts);
        // GetSelectedRows appends to the list it is given, hence "before" stays in front, and it
        // goes from the last selected row to the first.
        QCOMPARE(texts, (QStringList { "before", "r3", "r1" }));
        list->RemoveSelectedRows();
        QCOMPARE(list->ListCount(), 3);
        QCOMPARE(
            (QStringList { list->Cell(0, 0), list->Cell(1, 0), list->Cell(2, 0) }), (QStringList { "r0", "r2", "r4" }));
        // The selected rows are gone and nothing took their place in the selection, so a second
        // call must remove nothing.
        list->RemoveSelectedRows();
        QCOMPARE(list->ListCount(), 3);
    }

    void rowHeight_data()
    {
        QTest::addColumn<bool>("hierarchical");
        QTest::addColumn<int>("defaultHeight");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("expected"); // -1: the font's text height
        QTest::newRow("automatic, small font") << false << -1 << 9 << -1;
        // An automatic height follows the font, but a hierarchical list does not go below 18; a
        // larger font exceeds that and counts again in the next row.
        QTest::newRow("hierarchical, small font") << true << -1 << 9 << 18;
        QTest::newRow("hierarchical, large font") << true << -1 << 30 << -1;
        QTest::newRow("fixed") << false << 32 << 9 << 32;
        // A fixed height wins even below the hierarchical minimum of 18.
        QTest::newRow("fixed, hierarchical") << true << 12 << 9 << 12;
    }
    void rowHeight()
    {
        QFETCH(bool, hierarchical);
        QFETCH(int, defaultHeight);
        QFETCH(int, textSize);
        QFETCH(int, expected);
        MegaListbox list;
        list.setHierarchical(hierarchical);
        list.setDefaultRowHeight(defaultHeight);
        list.setTextSize(textSize);
        const int measured = QFontMetrics(list.listFont()).height();
        // The rows with the small font prove something only if its text is lower than 18;
        // otherwise the font's height and the minimum could not be told apart.
        if (textSize == 9)
            QVERIFY(measured < 18);
        QCOMPARE(list.GetRowHeight(), expected == -1 ? measured : expected);
    }

    // The selected rows come from the selection model, not from asking every row; a hierarchical list counts
    // the rows shown, and a selected child of a collapsed row is no row.
    void theSelectedRowsAreTheShownRowsSelected_data()
    {
        QTest::addColumn<bool>("hierarchical");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("flat")
            << false << false << QList<int> { 1, 3, 4 } << QStringList { "e", "d", "b" } << QStringList { "a", "c" };
        // The shown rows are a, b, b1, b2, c, d, e, so b2 is row 3 and c is row 4.
        QTest::newRow("expanded folder") << true << true << QList<int> { 3, 4 } << QStringList { "c", "b2" }
                                         << QStringList { "a", "b", "b1", "d", "e" };
        // The children take no row numbers, which makes c row 2. The hidden b2 was selected
        // earlier, yet it is neither reported nor removed.
        QTest::newRow("collapsed folder")
            << true << false << QList<int> { 2 } << QStringList { "c" } << QStringList { "a", "b", "d", "e" };
    }
    void theSelectedRowsAreTheShownRowsSelected()
    {
        QFETCH(bool, hierarchical);
        QFETCH(bool, expanded);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, left);
        MegaListbox list;
        list.setHierarchical(hierarchical);
        list.setSelectionType(1);
        list.AddRow("a");
        if (hierarchical) {
            list.AddFolder("b");
            list.AddChildRow(1, "b1");
            list.AddChildRow(1, "b2");
            // A child has a row number only while its folder is expanded, so the folder is opened
            // for the selection and then brought to the state the test row asks for.
            list.setExpanded(1, true);
            // The second child, selected while it is shown.
            list.setSelected(3, true);
            list.setExpanded(1, expanded);
        } else {
            list.AddRow("b");
        }
        for (const char* text : { "c", "d", "e" })
            list.AddRow(text);
        if (hierarchical) {
            list.setSelected(expanded ? 4 : 2, true);
        } else {
            // The rows are selected out of order, so an ascending result cannot simply be the
            // order of selection.
            for (int row : { 4, 1, 3 })
                list.setSelected(row, true);
        }
        QCOMPARE(list.selectedRows(), selected);
        // With several rows selected, ListIndex is the topmost of them.
        QCOMPARE(list.ListIndex(), selected.first());
        QStringList got;
        list.GetSelectedRows(0, got);
        QCOMPARE(got, texts);
        list.RemoveSelectedRows();
        QStringList rows;
        for (int row = 0; row < list.ListCount(); ++row)
            rows << list.Cell(row, 0);
        QCOMPARE(rows, left);
    }

    void addRowFillsTheColumnsGiven()
    {
        MegaListbox list;
        list.setColumnCount(4);
        // Columns without a value stay empty; the braces hold the values from the third column on.
        list.AddRow("a", "b", {});
        list.AddRow("c", "d", { "e", "f" });
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.LastIndex(), 1);
        QCOMPARE((QStringList { list.Cell(0, 0), list.Cell(0, 1), list.Cell(0, 2) }), (QStringList { "a", "b", "" }));
        QCOMPARE((QStringList { list.Cell(1, 2), list.Cell(1, 3) }), (QStringList { "e", "f" }));
        list.AddArray({ "g", "h" });
        // AddArray makes one row per text, not one row with two columns: 2 + 2 = 4.
        QCOMPARE(list.ListCount(), 4);
        QCOMPARE(list.Cell(3, 0), QString("h"));
    }

    void lookups()
    {
        MegaListbox list;
        list.setColumnCount(3);
        list.setHeading(0, "Name");
        list.setHeading(1, "Link Target");
        list.AddArray({ "Home", "About" });
        QCOMPARE(list.IndexOf("about"), 1);
        QCOMPARE(list.IndexOf("missing"), -1);
        QCOMPARE(list.GetColumnFromHeader("link target"), 1);
        // The comparison ignores case but needs the whole heading, so the beginning "Link" finds
        // nothing.
        QCOMPARE(list.GetColumnFromHeader("Link"), -1);
        list.setColumnWidthActual(0, 50);
        list.setColumnWidthActual(1, 70);
        list.setColumnWidthActual(2, 30);
        QCOMPARE(list.ColumnLeft(0), 0);
        // The left edge is the sum of the widths before the column, 50 + 70 = 120. A column
        // outside the range gives 0, the same answer as the first column, so a caller cannot
        // recognise a bad index by it.
        QCOMPARE(list.ColumnLeft(2), 120);
        QCOMPARE(list.ColumnLeft(3), 0);
        QCOMPARE(list.ColumnLeft(-1), 0);
        QCOMPARE(list.GetActualColumnWidths(), 150);
    }

    void columnOptionsGrowAndIgnoreNegativeColumns()
    {
        MegaListbox list;
        auto options = std::make_shared<MegaListOptions>();
        // Setting column 3 makes room for the columns before it, which stay null. Asking beyond
        // the stored range gives null as well, and a negative column is ignored by both calls.
        list.setColumnOptions(3, options);
        QCOMPARE(list.ColumnOptions(3), options);
        QVERIFY(!list.ColumnOptions(0));
        QVERIFY(!list.ColumnOptions(2));
        QVERIFY(!list.ColumnOptions(7));
        list.setColumnOptions(-1, options);
        QVERIFY(!list.ColumnOptions(-1));
        list.setColumnOptions(3, nullptr);
        QVERIFY(!list.ColumnOptions(3));
    }

    void checkBoxes()
    {
        MegaListbox list;
        list.setColumnCount(2);
        list.setColumnType(1, ListBox::kCheckBoxColumn);
        list.AddArray({ "a", "b", "c" });
        QVERIFY(!list.HasACheckedRow(1));
        list.setCellCheck(2, 1, true);
        QVERIFY(list.HasACheckedRow(1));
        QCOMPARE(list.GetNumberOfCheckedRows(1), 1);
        list.SelectAll(1, true);
        QCOMPARE(list.GetNumberOfCheckedRows(1), 3);
        // With a check box column given, SelectAll ticks the boxes and leaves the row selection
        // alone.
        QCOMPARE(list.SelCount(), 0);
        list.DeselectAllCheckedItems(1);
        QCOMPARE(list.GetNumberOfCheckedRows(1), 0);
    }

    // ---- XML export

    void exportWritesHeadersAndRows()
    {
        MegaListbox list;
        list.setColumnCount(2);
        list.setHeading(0, "Name");
        list.setHeading(1, "Link Target");
        list.AddRow("Home", "index.html", {});
        const QDomDocument document = list.AsXML();
        QVERIFY(!document.isNull());
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QString("results"));
        const QDomNodeList children = root.childNodes();
        QCOMPARE(children.count(), 3);
        QCOMPARE(children.at(0).toElement().tagName(), QString("HEADER"));
        QCOMPARE(children.at(0).toElement().text(), QString("Name"));
        // The blank is removed from the heading's text while its case is kept; the element name in
        // the rows below is also put in upper case, LINKTARGET.
        QCOMPARE(children.at(1).toElement().text(), QString("LinkTarget"));
        const QDomElement result = children.at(2).toElement();
        QCOMPARE(result.tagName(), QString("RESULT"));
        QCOMPARE(result.firstChildElement("NAME").text(), QString("Home"));
        QCOMPARE(result.firstChildElement("LINKTARGET").text(), QString("index.html"));
        QCOMPARE(list.AsCSV(), QString());
    }

    void exportShapes_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("expected"); // the root's element names in order
        QTest::newRow("empty list, two columns") << 2 << 0 << "HEADER HEADER";
        // Without columns the rows are still written, as elements without children.
        QTest::newRow("no columns") << 0 << 2 << "RESULT RESULT";
    }
    void exportShapes()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, expected);
        MegaListbox list;
        list.setColumnCount(columns);
        for (int column = 0; column < columns; ++column)
            list.setHeading(column, QString("C%1").arg(column));
        for (int row = 0; row < rows; ++row)
            list.AddRow(QString());
        const QDomElement root = list.AsXML().documentElement();
        QStringList names;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            names.append(e.tagName());
            if (e.tagName() == "RESULT")
                QVERIFY(!e.hasChildNodes());
        }
        QCOMPARE(names.join(' '), expected);
    }

    void exportHostWritesOrRedirectsRows()
    {
        MegaListbox list;
        list.setColumnCount(1);
        list.setHeading(0, "Name");
        list.AddArray({ "a", "b", "c" });
        QList<QVariant> extras;
        // The hook runs before a row is written and can change three things: the parent for the
        // rows, the value handed to the next call, and, by returning true, whether the list writes
        // the row itself.
        list.AddRowToXML = [&](int row, QDomNode& parent, QDomDocument& document, QVariant& extra) {
            extras.append(extra);
            extra = row;
            if (row == 0) {
                QDomElement group = document.createElement("GROUP");
                parent.appendChild(group);
                // parent is a reference to the exporter's own node, so the assignment sends row 0
                // and the later rows into the group. A local copy would leave them under the root.
                parent = group;
            }
            return row == 1;
        };
        const QDomElement root = list.AsXML().documentElement();
        const QDomElement group = root.firstChildElement("GROUP");
        QVERIFY(!group.isNull());
        QVERIFY(root.firstChildElement("RESULT").isNull());
        QStringList names;
        for (QDomElement e = group.firstChildElement("RESULT"); !e.isNull(); e = e.nextSiblingElement("RESULT"))
            names.append(e.firstChildElement("NAME").text());
        // Row 1 is missing because the hook claimed it; row 2 lands in the group because the
        // parent set at row 0 is kept.
        QCOMPARE(names, (QStringList { "a", "c" }));
        // The first call gets an invalid value, the later ones get what the call before stored: 0,
        // then 1.
        QCOMPARE(extras, (QList<QVariant> { QVariant(), 0, 1 }));
    }

    void exportBadHeading_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fails");
        QTest::newRow("digit first, with a row") << "1st" << 1 << true;
        // Without rows the heading is written as text alone, where a leading digit is allowed. It
        // must be an element name only once a row is exported.
        QTest::newRow("digit first, no rows") << "1st" << 0 << false;
        QTest::newRow("ampersand") << "A&B" << 1 << true;
        QTest::newRow("empty") << "" << 1 << true;
        // Pasted unchecked into a tag, this heading would read as an element A with an attribute
        // x, so it must be refused as a name.
        QTest::newRow("tab") << "A\tx='1'" << 1 << true;
    }
    void exportBadHeading()
    {
        QFETCH(QString, heading);
        QFETCH(int, rows);
        QFETCH(bool, fails);
        MegaListbox list;
        list.setColumnCount(1);
        list.setHeading(0, heading);
        for (int row = 0; row < rows; ++row)
            list.AddRow("x");
        const QDomDocument document = list.AsXML();
        const QStringList messages = TestSupport::dialogs().messageTexts();
        if (fails) {
            QVERIFY(document.isNull());
            // One message is expected, so the export has to stop at the bad name instead of
            // complaining repeatedly.
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().startsWith("XML Error "), qPrintable(messages.first()));
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(document.documentElement().firstChildElement("HEADER").text(), heading);
        }
    }
};

PW_TEST_MAIN(tst_MegaListbox)
#include "tst_MegaListbox.moc"
