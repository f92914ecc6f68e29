// The shape model: a new shape of every kind, random ids, comparison by id, the stored settings and the
// base answers of the virtual operations.
#include "framework/Picture.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <set>

namespace {

// Gives a data function one row per kind, named after the kind. statePictures_data has its own
// copy of this list, so a new kind must be added in both places.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : { "item", "RECT", "OVAL", "CIRC", "POLY", "LINE", "FRHD" })
        QTest::newRow(kind) << kind;
}

}

class tst_sItem : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newShape_data() { addKinds(); }
    void newShape()
    {
        QFETCH(QString, kind);
        const auto s = TestSupport::newShape(kind);
        const QColor black(0, 0, 0);
        QCOMPARE(s->pZoom, 1.0);
        QCOMPARE(s->pShowTransitionPic, 0);
        QCOMPARE(s->GetTransitionPicOption(), 0);
        // Both ends of the range are allowed. The limit is written out here, while
        // idsLieInTheirRange uses sItem::kMaxId, so a change to the constant alone makes this
        // check fail.
        QVERIFY(s->id >= 0 && s->id <= 24'000'000);
        QCOMPARE(s->GetUniqueId(), s->id);
        for (const QString& text : { s->outMyURL, s->outTitle, s->outAlt, s->Name })
            QVERIFY(text.isEmpty());
        for (const QColor& c : { s->foreColor, s->outHighlightColorNormal, s->outHighlightColorOver,
                 s->outHighlightColorDown, s->BorderColor, s->SelectionColor })
            QCOMPARE(c, black);
        QVERIFY(!s->pMouseDown && !s->pMouseOver && !s->pMouseNormal && !s->PictureCache);
        // The scroll offsets differ in type: pHPOS is an integer and fits this list, while pVPOS
        // is a double and is compared separately below.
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

    // Ten thousand draws make about 50 million pairs, so with 24 million values around two repeats
    // are expected. The limit of 9,900 distinct ids leaves ample room for chance.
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
        // The set is sorted, so these are the largest and smallest ids. One on each side of the
        // middle rules out a generator that stays in half of the range.
        QVERIFY(*seen.rbegin() > sItem::kMaxId / 2);
        QVERIFY(*seen.begin() < sItem::kMaxId / 2);
    }

    // Per state: with outUseImages the state's own picture, even none; else the highlight when its flag is
    // set (the rectangle family makes one, the other kinds give none); else none.
    void statePictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("useImages");
        QTest::addColumn<bool>("useHighlight");
        QTest::addColumn<bool>("hasPictures");
        QTest::addColumn<QString>("expected"); // "own", "highlight" or "none"
        for (const char* kind : { "item", "RECT", "OVAL", "CIRC", "POLY", "LINE", "FRHD" }) {
            const bool family = QByteArray(kind) == "RECT" || QByteArray(kind) == "OVAL" || QByteArray(kind) == "CIRC";
            for (bool useImages : { false, true })
                for (bool useHighlight : { false, true })
                    for (bool hasPictures : { false, true }) {
                        // The images flag is decided first: with it set and no pictures the answer
                        // is none, even if the highlight flag is on too. A highlight needs both
                        // its flag and a kind from the rectangle family.
                        const char* expected = useImages ? (hasPictures ? "own" : "none")
                            : useHighlight && family     ? "highlight"
                                                         : "none";
                        QTest::addRow(
                            "%s images=%d highlight=%d pictures=%d", kind, useImages, useHighlight, hasPictures)
                            << kind << useImages << useHighlight << hasPictures << expected;
                    }
        }
    }
    void statePictures()
    {
        QFETCH(QString, kind);
        QFETCH(bool, useImages);
        QFETCH(bool, useHighlight);
        QFETCH(bool, hasPictures);
        QFETCH(QString, expected);
        auto s = TestSupport::newShape(kind);
        // The cast gives null for kinds outside the rectangle family, which are left as they are.
        // The others need a size, since a box with zero width makes no highlight.
        if (auto box = std::dynamic_pointer_cast<sCommonRect>(s)) {
            box->width = 20;
            box->height = 10;
        }
        // Each picture has its own size, but the check below compares pointers: the getters must
        // return the very picture that was set.
        const auto normal = Picture::NewPicture(1, 1);
        const auto over = Picture::NewPicture(2, 2);
        const auto down = Picture::NewPicture(3, 3);
        if (hasPictures)
            s->SetPictures(normal, over, down);
        s->outUseImages = useImages;
        s->useNormalHighlight = s->useOverHighlight = s->useDownHighlight = useHighlight;

        const std::shared_ptr<Picture> got[]
            = { s->outPictureMouseNormal(), s->outPictureMouseOver(), s->outPictureMouseDown() };
        const std::shared_ptr<Picture> own[] = { normal, over, down };
        for (int state = 0; state < 3; ++state) {
            if (expected == u"own") {
                QCOMPARE(got[state], own[state]);
            } else if (expected == u"highlight") {
                QVERIFY(got[state]);
                // A highlight is as large as the box, which also tells it apart from the three
                // pictures set above.
                QCOMPARE(got[state]->Width(), 20);
                QCOMPARE(got[state]->Height(), 10);
            } else {
                QVERIFY(!got[state]);
            }
        }
    }

    // With one flag set, the other two states must stay empty. This catches a getter that reads
    // the flag of another state, which statePictures cannot see because it sets all three
    // together.
    void onlyTheStateFlagOfEachStateCounts()
    {
        sRectangle r;
        r.width = r.height = 5;
        r.useOverHighlight = true;
        QVERIFY(!r.outPictureMouseNormal());
        QVERIFY(r.outPictureMouseOver());
        QVERIFY(!r.outPictureMouseDown());
    }

    void cacheRules()
    {
        sRectangle r;
        const auto cached = Picture::NewPicture(4, 4);
        // Puts the cached picture back before each step, so a cache dropped by an earlier call
        // cannot make a later check pass.
        auto refill = [&] { r.PictureCache = cached; };

        refill();
        // Changing the attributes does not drop the cache, so without a SetDirty call afterwards
        // the old picture stays in use.
        r.SetProperties(true, Qt::red, 2, 0.5f, Qt::blue, Qt::green);
        QCOMPARE(r.PictureCache, cached); // whoever changes attributes calls SetDirty

        r.SetSelected(true);
        QVERIFY(!r.PictureCache);
        refill();
        r.SetDirty();
        QVERIFY(!r.PictureCache);
        refill();
        r.ShowTransitionPic(2);
        QVERIFY(!r.PictureCache);

        const auto p = Picture::NewPicture(2, 2);
        // A null picture is accepted for a state and stored as such; the other two are not
        // affected.
        r.SetPictures(p, nullptr, p);
        refill();
        r.SetPictures(p, nullptr, p); // the same pictures again still drop the cache
        QVERIFY(!r.PictureCache);
        QCOMPARE(r.pMouseNormal, p);
        QVERIFY(!r.pMouseOver);
        QCOMPARE(r.pMouseDown, p);
    }

    // Two shapes of different kinds count as equal once they share an id; no other field is looked
    // at.
    void comparisonIsByIdOnly()
    {
        sRectangle a;
        sPolygon b;
        b.SetUniqueId(a.GetUniqueId());
        QCOMPARE(a.Operator_Compare(&b), 0);
        QCOMPARE(b.Operator_Compare(&a), 0);
        QCOMPARE(a.Operator_Compare(&a), 0);
        // Picks an id that is certain to differ from the random one of a: 5, or 6 if a happens to
        // have 5.
        b.SetUniqueId(a.id == 5 ? 6 : 5);
        QCOMPARE(a.Operator_Compare(&b), -1);
        QCOMPARE(b.Operator_Compare(&a), -1); // never 1: shapes have no order
        // Null is an accepted argument and compares as different.
        QCOMPARE(a.Operator_Compare(nullptr), -1);
    }

    void storedSettings()
    {
        sOval s;
        // Each argument has a value of its own, and the three colours differ, so two swapped
        // fields would show up in the checks below.
        s.SetProperties(true, Qt::red, 3, 0.75f, Qt::green, Qt::blue);
        QVERIFY(s.fill);
        QCOMPARE(s.foreColor, QColor(Qt::red));
        QCOMPARE(s.thickness, 3);
        QCOMPARE(s.Transparency, 0.75f);
        QCOMPARE(s.BorderColor, QColor(Qt::green));
        QCOMPARE(s.SelectionColor, QColor(Qt::blue));

        // No range is enforced here, so code that reads the option has to cope with values it does
        // not know.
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
        // The calls before the first check must be harmless on a plain item. SetZoom in particular
        // leaves pZoom at 1.0, so storing the zoom is up to the kinds that override it.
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
        // Starting values other than zero show that GetPointXY leaves its output arguments
        // untouched. A caller must set them first or it reads whatever they held.
        int32_t x = 11, y = 12;
        s.GetPointXY(1, x, y);
        QCOMPARE(QPoint(x, y), QPoint(11, 12));
    }
};

// The .moc include has to stay below the class, because the code in it refers to the full
// definition of tst_sItem.
PW_TEST_MAIN(tst_sItem)
#include "tst_sItem.moc"
