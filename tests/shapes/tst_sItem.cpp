// The shape model: a new shape of every kind, random ids, comparison by id, the stored settings and the
// base answers of the virtual operations.
#include "shapes/sCircle.h"
#include "shapes/sFreehand.h"
#include "shapes/sLine.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"
#include "support/TestMain.h"

#include <set>

namespace {

std::shared_ptr<sItem> make(const QString& kind)
{
    if (kind == u"rect")
        return std::make_shared<sRectangle>();
    if (kind == u"oval")
        return std::make_shared<sOval>();
    if (kind == u"circle")
        return std::make_shared<sCircle>();
    if (kind == u"poly")
        return std::make_shared<sPolygon>();
    if (kind == u"line")
        return std::make_shared<sLine>();
    if (kind == u"freehand")
        return std::make_shared<sFreehand>();
    return std::make_shared<sItem>();
}

void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : { "item", "rect", "oval", "circle", "poly", "line", "freehand" })
        QTest::newRow(kind) << kind;
}

}

class tst_sItem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newShape_data() { addKinds(); }
    void newShape()
    {
        QFETCH(QString, kind);
        const auto s = make(kind);
        const QColor black(0, 0, 0);
        QCOMPARE(s->pZoom, 1.0);
        QCOMPARE(s->pShowTransitionPic, 0);
        QCOMPARE(s->GetTransitionPicOption(), 0);
        QVERIFY(s->id >= 0 && s->id <= 24'000'000);
        QCOMPARE(s->GetUniqueId(), s->id);
        for (const QString& text : { s->outMyURL, s->outTitle, s->outAlt, s->Name })
            QVERIFY(text.isEmpty());
        for (const QColor& c : { s->foreColor, s->outHighlightColorNormal, s->outHighlightColorOver,
                 s->outHighlightColorDown, s->BorderColor, s->SelectionColor })
            QCOMPARE(c, black);
        QVERIFY(!s->pMouseDown && !s->pMouseOver && !s->pMouseNormal && !s->PictureCache);
        for (int32_t n : { s->mLastX, s->mLastY, s->DraggingHandle, s->thickness, s->outHighlightTransparentNormal,
                 s->outHighlightTransparentOver, s->outHighlightTransparentDown, s->pHPOS })
            QCOMPARE(n, 0);
        QCOMPARE(s->pVPOS, 0.0);
        QCOMPARE(s->Transparency, 0.0f);
        for (bool flag : { s->Selected, s->outOpenInNewWindow, s->fill, s->outUseImages, s->useNormalHighlight,
                 s->useOverHighlight, s->useDownHighlight })
            QVERIFY(!flag);
        QCOMPARE(s->transportType(), 0);
    }

    void idsLieInTheirRange()
    {
        std::set<int32_t> seen;
        for (int i = 0; i < 10'000; ++i) {
            const int32_t id = sItem().id;
            QVERIFY2(id >= 0 && id <= sItem::kMaxId, qPrintable(QString::number(id)));
            seen.insert(id);
        }
        // Drawn from 24 million values: a handful of repeats at most, never a fixed sequence.
        QVERIFY(seen.size() > 9'900);
        QVERIFY(*seen.rbegin() > sItem::kMaxId / 2);
        QVERIFY(*seen.begin() < sItem::kMaxId / 2);
    }

    void comparisonIsByIdOnly()
    {
        sRectangle a;
        sPolygon b;
        b.SetUniqueId(a.GetUniqueId());
        QCOMPARE(a.Operator_Compare(&b), 0);
        QCOMPARE(b.Operator_Compare(&a), 0);
        QCOMPARE(a.Operator_Compare(&a), 0);
        b.SetUniqueId(a.id == 5 ? 6 : 5);
        QCOMPARE(a.Operator_Compare(&b), -1);
        QCOMPARE(b.Operator_Compare(&a), -1); // never 1: shapes have no order
        QCOMPARE(a.Operator_Compare(nullptr), -1);
    }

    void storedSettings()
    {
        sOval s;
        s.SetProperties(true, Qt::red, 3, 0.75f, Qt::green, Qt::blue);
        QVERIFY(s.fill);
        QCOMPARE(s.foreColor, QColor(Qt::red));
        QCOMPARE(s.thickness, 3);
        QCOMPARE(s.Transparency, 0.75f);
        QCOMPARE(s.BorderColor, QColor(Qt::green));
        QCOMPARE(s.SelectionColor, QColor(Qt::blue));

        s.ShowTransitionPic(7); // stored unchecked
        QCOMPARE(s.pShowTransitionPic, 7);
        QCOMPARE(s.GetTransitionPicOption(), 7);
        s.SetSelected(true);
        QVERIFY(s.Selected);
        s.SetSelected(false);
        QVERIFY(!s.Selected);
    }

    // Every kind keeps the base answers where it does not override them: a plain sItem answers nothing.
    void baseAnswersNothing()
    {
        sItem s;
        s.MouseDown(1, 2, 3, 4);
        s.MouseDrag(5, 6);
        s.MoveObject(7, 8);
        s.MoveBy(7, 8);
        s.SetZoom(2.0);
        s.SetDefaultSize();
        s.SetPolyPoint(1, 2, 3);
        QCOMPARE(s.pZoom, 1.0);
        QVERIFY(!s.InBounds(0, 0));
        QCOMPARE(s.InHandle(0, 0), 0);
        QVERIFY(!s.InDrawArea(-10, -10, 10, 10));
        QVERIFY(!s.isClosed());
        QVERIFY(!s.HasStarted());
        QCOMPARE(QList<int>({ s.LeftEdge(), s.TopEdge(), s.RightEdge(), s.BottomEdge() }), QList<int>({ 0, 0, 0, 0 }));
        QCOMPARE(s.ShapeType(), QString());
        QCOMPARE(s.GetShapeTypeForHTML(), QString());
        QVERIFY(!s.GetPictureDown());
        int32_t x = 11, y = 12;
        s.GetPointXY(1, x, y);
        QCOMPARE(QPoint(x, y), QPoint(11, 12));
    }
};

PW_TEST_MAIN(tst_sItem)
#include "tst_sItem.moc"
