// The map window's zoom controls: the label's pop-up of levels, where it opens, what a choice and a
// dismissal do, the hidden zoom button, and the keyboard zoom's caption.
#include "canvas/CNVZoomButton.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "framework/MenuModel.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/TestMain.h"

#include <QMenu>
#include <QPushButton>

using namespace TestSupport;

class tst_DrawWindowZoom : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;

    QPoint belowTheLabel() const
    {
        const QWidget* label = window->BBZoom;
        return window->content()->mapToGlobal(QPoint(label->x(), label->y() + label->height() + 5));
    }

protected:
    void initTest() override { window = startDrawWindowTest(log); }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void pressingTheLabelPopsTheLevels_data()
    {
        QTest::addColumn<QSize>("grownBy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("caption");

        QTest::newRow("800%") << QSize() << 10 << 8.0 << "800%";
        QTest::newRow("25%") << QSize() << 0 << 0.25 << "25%";
        QTest::newRow("the current level") << QSize() << 3 << 1.0 << "100%";
        QTest::newRow("dismissed") << QSize() << -1 << 1.0 << "100%";
        QTest::newRow("800% after growing") << QSize(100, 50) << 10 << 8.0 << "800%";
    }
    void pressingTheLabelPopsTheLevels()
    {
        QFETCH(QSize, grownBy);
        QFETCH(int, answer);
        QFETCH(double, zoom);
        QFETCH(QString, caption);
        if (grownBy.isValid()) {
            window->resize(window->size() + grownBy);
            QCoreApplication::processEvents();
        }
        const auto rulerBefore = window->topRuler->ruler();
        dialogs().menuAnswers.enqueue(answer);
        CanvasMouse(window->BBZoom).press(QPoint(10, 5));

        QCOMPARE(dialogs().menus.size(), 1);
        QStringList levels;
        QStringList checked;
        for (const MenuEntry& entry : dialogs().menus[0]) {
            levels << entry.text;
            if (entry.checked)
                checked << entry.text;
        }
        QCOMPARE(levels,
            QStringList({ "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%", "300%", "400%", "800%" }));
        QCOMPARE(checked, QStringList({ "100%" }));
        QCOMPARE(dialogs().menuPositions[0], belowTheLabel());

        QCOMPARE(window->DrawingCanvas1->pZoom, zoom);
        QCOMPARE(window->BBZoom->Caption(), caption);
        QCOMPARE(window->topRuler->ruler()->scale, zoom);
        // A choice rebuilds the rulers, a dismissal leaves them.
        QCOMPARE(window->topRuler->ruler() == rulerBefore, answer < 0);
        QVERIFY(!window->Modified());
    }

    void theLevelsAreThoseOfTheViewZoomMenu()
    {
        auto model = std::make_unique<MenuModel>();
        auto view = std::make_unique<MenuItem>(QStringLiteral("View"));
        view->setName(QStringLiteral("ViewMenu"));
        MenuItem* menu = model->bar().Append(std::move(view));
        for (const char* caption : { "25%", "60%", "250%" }) {
            auto level = std::make_unique<MenuItem>(QString::fromLatin1(caption));
            level->setName(QStringLiteral("ViewZoomOption"));
            level->setIndex(int32_t(menu->Count()));
            menu->Append(std::move(level));
        }
        Service<MenuModel>::install(std::move(model));
        dialogs().menuAnswers.enqueue(2);
        window->BBZoom_MouseDown(0, 0);
        QCOMPARE(dialogs().menus[0].size(), 3);
        QCOMPARE(window->DrawingCanvas1->pZoom, 2.5);
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("250%"));
    }

    void theHiddenZoomButtonZoomsWithoutTheLabel()
    {
        QCOMPARE(window->BBZoom1->text(), QStringLiteral("100%"));
        QCOMPARE(window->BBZoom1->menu()->actions().size(), 11);
        QVERIFY(window->BBZoom1->menu()->actions().at(3)->isChecked());
        window->BBZoom1_Action(8);
        QCOMPARE(window->BBZoom1->text(), QStringLiteral("300%"));
        QCOMPARE(window->DrawingCanvas1->pZoom, 3.0);
        QCOMPARE(window->topRuler->ruler()->scale, 3.0);
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("100%"));
        window->BBZoom1_Action(-1);
        QCOMPARE(window->DrawingCanvas1->pZoom, 3.0);
    }

    void keyboardZoomShowsItsLevelAndRebuildsTheRulers()
    {
        input().command = true;
        for (int i = 0; i < 3; ++i)
            window->Event_KeyDown(QStringLiteral("-"));
        QCOMPARE(window->DrawingCanvas1->pZoom, 0.25);
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("25%"));
        QCOMPARE(window->topRuler->ruler()->scale, 0.25);
        QCOMPARE(window->leftRuler->ruler()->scale, 0.25);
        window->Event_KeyDown(QStringLiteral("="));
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("50%"));
    }
};

PW_TEST_MAIN(tst_DrawWindowZoom)
#include "tst_DrawWindowZoom.moc"
