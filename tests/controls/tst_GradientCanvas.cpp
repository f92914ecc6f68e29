// The gradient button bar: layout and hit areas, clicks and ButtonAction, Pressbutton and the tag lookups,
// and the painted background.
#include "controls/ControlFont.h"
#include "controls/GradientCanvas.h"
#include "support/TestMain.h"

#include <QFontMetricsF>

namespace {

// The document window's tool strip: nine items on a 24-pixel bar with text size 10.
std::unique_ptr<GradientCanvas> toolStrip(int width = 600)
{
    auto bar = std::make_unique<GradientCanvas>();
    bar->resize(width, 24);
    // Set before the items are added, because they are measured with the bar's text size.
    bar->TextSize = 10;
    // The items are added while Opened is being raised, so this connection has to exist before
    // show(). The bar is also the context object, which ends the connection together with the bar.
    QObject::connect(bar.get(), &GradientCanvas::Opened, bar.get(), [b = bar.get()] {
        auto add = [b](const QString& caption, const QString& tag, bool toggle) {
            auto item = std::make_shared<GradientButton>(caption);
            // An item without a tag holds an invalid QVariant, not an empty string.
            item->Tag = tag.isEmpty() ? QVariant() : QVariant(tag);
            item->Toggle = toggle;
            b->AddButton(item);
            return item;
        };
        add("Select Tool", "", true)->setValue(2);
        add("-", "", false);
        add("Rectangle", "RECT", true);
        add("Circle", "CIRC", true);
        add("Polygon", "POLY", true);
        add("-", "", false);
        add(" ", "", false)->IsFlexSpace = true;
        for (const QString& caption : { QString("Simple Map"), QString("Effects Map") }) {
            auto item = add(caption, caption == "Simple Map" ? "HTML" : "CSS", true);
            item->Sticky = true;
            item->IsAquaButton = true;
        }
        // Items count from 0 with separators and the flexible space included: 1 and 5 are
        // separators, 6 is the space, 7 is "Simple Map" and 8 is "Effects Map".
        b->Button(7)->setValue(2);
    });
    bar->show();
    // Only a warning, because QVERIFY leaves the function with a plain return and cannot be used
    // in one that returns a value.
    if (!QTest::qWaitForWindowExposed(bar.get()))
        qWarning("the bar was not exposed");
    bar->Redraw();
    return bar;
}

// The right end of each item's hit area, as the bar's hit test runs it.
QList<int> hitRights(const GradientCanvas& bar)
{
    QList<int> rights;
    int right = 0;
    for (int i = 0; i < bar.Count(); ++i) {
        if (bar.Button(i)->IsFlexSpace) {
            // From the flexible space on, items are placed from the right end of the bar. With
            // widths of 30, 80 and 90 on a 600-pixel bar the sum is 215 and right becomes 385; the
            // steps below then give 420, 505 and 600. The 15 makes up for the gaps of 5 after
            // three items, so the last one ends exactly at the bar's width.
            int sum = 15;
            for (int k = i; k < bar.Count(); ++k)
                sum += bar.Button(k)->ButtonWidth;
            right = bar.width() - sum;
        }
        // Each area takes in the 5-pixel gap after its item, so neighbouring areas touch: widths
        // of 70 and 5 end at 75 and 85.
        right += bar.Button(i)->ButtonWidth + 5;
        rights.append(right);
    }
    return rights;
}

}

// Drives bars with mouse events and public calls, then checks the indexes raised by ButtonAction
// and the item states. Points to click are taken from hitRights(), which works out the layout a
// second time from the item widths, so a change to the bar's gaps or to the flexible space has to
// be made there too.
class tst_GradientCanvas : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void itemsAreMeasuredInTheBarsFont()
    {
        auto bar = toolStrip();
        QCOMPARE(bar->Count(), 9);
        const QFontMetricsF metrics(ControlFont::make("System", 10));
        QCOMPARE(bar->Button(2)->ButtonWidth, int(metrics.horizontalAdvance("Rectangle")) + 24);
        QCOMPARE(bar->Button(1)->ButtonWidth, int(metrics.horizontalAdvance("-")));
    }

    void clickRaisesButtonActionWhilePressed()
    {
        auto bar = toolStrip();
        QList<int> indexes;
        QList<int> statesInside;
        connect(bar.get(), &GradientCanvas::ButtonAction, this, [&](std::shared_ptr<GradientButton> item, int index) {
            indexes.append(index);
            // The state is recorded inside the handler because it can be different once the click
            // is over.
            statesInside.append(item->State);
            // A failed comparison here returns from the lambda only; the test goes on after it.
            QCOMPARE(item, bar->Button(index));
        });
        const QList<int> rights = hitRights(*bar);
        // rights[1] is where item 2 begins. Half the width plus 10 stays inside an area of width +
        // 5, since the margins alone make the item 24 pixels wide: 12 + 10 is less than 29.
        const int middleOfRectangle = 10 + rights[1] + bar->Button(2)->ButtonWidth / 2;
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(middleOfRectangle, 12));
        QCOMPARE(indexes, QList<int> { 2 });
        QCOMPARE(statesInside, QList<int> { 2 });
        QCOMPARE(bar->Button(2)->State, 2); // a toggle stays pressed

        // Press on 2 and release on 3: nothing is raised, the toggle is released by the press.
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(middleOfRectangle, 12));
        QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(rights[2] + 2, 12));
        QCOMPARE(indexes, QList<int> { 2 });
        QCOMPARE(bar->Button(2)->State, 0);

        // The flexible space raises its own index.
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(rights[6] - 3, 12));
        // The extra parentheses keep the comma inside the braces from being read by the macro as
        // an argument separator.
        QCOMPARE(indexes, (QList<int> { 2, 6 }));
    }

    void plainItemIsReleasedAfterTheHandler()
    {
        GradientCanvas bar;
        bar.resize(300, 24);
        auto plain = std::make_shared<GradientButton>("Reload");
        bar.AddButton(plain);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.Redraw();
        // No state is -1, so a handler that never ran would show up in the comparison with 2.
        int inside = -1;
        connect(&bar, &GradientCanvas::ButtonAction, this,
            [&](std::shared_ptr<GradientButton> item, int) { inside = item->State; });
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, 12));
        QCOMPARE(inside, 2);
        QCOMPARE(plain->State, 0);
    }

    // Nothing happens between press and release: the roll-over look does not follow a held button.
    void rollOverStaysDuringAPress()
    {
        auto bar = toolStrip();
        const QList<int> rights = hitRights(*bar);
        const QPoint overCircle(rights[2] + 5, 12);
        const QPoint overPolygon(rights[3] + 5, 12);
        const auto move = [&](const QPoint& at, Qt::MouseButtons buttons) {
            // Built by hand so that the held buttons can be stated, and sent directly so that the
            // bar has handled it before the next line reads its state.
            QMouseEvent event(
                QEvent::MouseMove, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::NoButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(bar.get(), &event);
        };
        move(overCircle, Qt::NoButton);
        QCOMPARE(bar->buttonOver(), 3);
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, overCircle);
        const QImage pressed = bar->grab().toImage();
        move(overPolygon, Qt::LeftButton);
        QCOMPARE(bar->buttonOver(), 3);
        // Both the index and the picture must stay as they were at the press, so the drag may not
        // cause a changed repaint either.
        QCOMPARE(bar->grab().toImage(), pressed);
        QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, overPolygon);
        move(overPolygon, Qt::NoButton);
        QCOMPARE(bar->buttonOver(), 4);
    }

    void hitTestEdges()
    {
        auto bar = toolStrip();
        const QList<int> rights = hitRights(*bar);
        // Whole-number division gives 7 / 2 + 1 = 4. The area covers rows 4 to 21, both included;
        // rows 3 and 22 are outside.
        const int top = (24 - 17) / 2 + 1;
        QCOMPARE(bar->IsOnButton(rights[0] - 1, top), 0);
        // The right end is exclusive: x equal to rights[0] already belongs to item 1, and x equal
        // to the last right end belongs to no item.
        QCOMPARE(bar->IsOnButton(rights[0], top), 1);
        QCOMPARE(bar->IsOnButton(rights[0], top + 17), 1);
        QCOMPARE(bar->IsOnButton(rights[0], top + 18), -1);
        QCOMPARE(bar->IsOnButton(rights[0], top - 1), -1);
        QCOMPARE(bar->IsOnButton(rights[8], top), -1);
    }

    void pressbuttonAndTags()
    {
        auto bar = toolStrip();
        QList<int> indexes;
        connect(bar.get(), &GradientCanvas::ButtonAction, this,
            [&](std::shared_ptr<GradientButton>, int index) { indexes.append(index); });
        // An index outside the list is ignored without raising ButtonAction.
        bar->Pressbutton(99);
        bar->Pressbutton(-1);
        QCOMPARE(indexes, QList<int> {});
        bar->Pressbutton(8);
        QCOMPARE(indexes, QList<int> { 8 });
        QCOMPARE(bar->Button(8)->State, 2);
        QVERIFY(!bar->Button(9));

        // Setting a value from code clears even a sticky item and raises nothing; an index without
        // an item, such as 42 below, is ignored. The count of 1 afterwards covers both calls.
        bar->setValue(8, false);
        QCOMPARE(bar->Button(8)->State, 0);
        bar->setValue(42, true);
        QCOMPARE(indexes.size(), 1);

        // Tags are compared without regard to case: "css" finds "CSS". A tag that is not found
        // gives -1 as an index and null as an item.
        QCOMPARE(bar->GetButtonIndexByTag("css"), 8);
        QCOMPARE(bar->GetButtonByTag("rect"), bar->Button(2));
        QCOMPARE(bar->GetButtonIndexByTag("nothing"), -1);
        QVERIFY(!bar->GetButtonByTag("nothing"));
    }

    void emptyBarPaintsTheGradient()
    {
        GradientCanvas bar;
        bar.resize(100, 24);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(50, 0), QColor(203, 210, 221));
        QCOMPARE(image.pixelColor(0, 23), QColor(157, 157, 157));
        QCOMPARE(image.pixelColor(99, 23), QColor(157, 157, 157));
        // Row 12 is halfway down the gradient.
        QCOMPARE(image.pixelColor(50, 12), QColor((184 + 203) / 2, (193 + 210) / 2, (208 + 221) / 2));
        QCOMPARE(bar.IsOnButton(50, 12), -1);

        // A height of 0 has no gradient; painting it must not fail.
        bar.resize(100, 0);
        bar.Redraw();
    }
};

PW_TEST_MAIN(tst_GradientCanvas)
#include "tst_GradientCanvas.moc"
