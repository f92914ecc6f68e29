// The tab record: options by name, the finished picture (button, custom pictures, caption placement and
// shortening) and its cache.
#include "controls/tabs/TabData.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "support/Fakes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QFontMetricsF>

using TestSupport::solidPicture;

namespace {

// All tabs with a size use these values, and the expected pictures are built from the same two.
constexpr int32_t kWidth = 80;
constexpr int32_t kHeight = 20;

// All four state pictures are the same white, so the Selected and Rollover flags cannot change the
// look, and tests can compare caption and icon alone.
std::shared_ptr<TabData> makeTab(const QString& label)
{
    auto tab = std::make_shared<TabData>(label);
    tab->TabWidth = kWidth;
    tab->Height = kHeight;
    const std::shared_ptr<Picture> white = solidPicture(kWidth, kHeight, Qt::white);
    tab->SetPictures(white, white, white, white);
    return tab;
}

// What a tab should show: a white button with the caption drawn at x in the tab's font, and an icon
// (when given) at (4, centred).
QImage expected(const QString& caption, int32_t x, const std::shared_ptr<Picture>& icon = nullptr)
{
    // Builds the reference with the same Graphics calls instead of stored images, so it holds for
    // whatever font the machine supplies.
    std::shared_ptr<Picture> picture = solidPicture(kWidth, kHeight, Qt::white);
    Graphics& g = picture->Graphics();
    g.setTextSize(10);
    g.setForeColor(Qt::black);
    if (icon)
        g.DrawPicture(icon, 4, (kHeight - icon->Height()) / 2);
    // DrawString takes the baseline, so the ascent is added to the top of the centred line. The
    // caption comes after the icon and lies over it where they meet.
    g.DrawString(caption, x, (kHeight - g.TextHeight()) / 2 + g.TextAscent());
    return picture->image();
}

// The font is taken from a Graphics with text size 10, so measuring uses the same font as
// expected(). The 1 x 1 image only serves to create that Graphics; the font is returned by value
// and outlives it.
QFont tabFont()
{
    QImage image(1, 1, QImage::Format_RGB32);
    Graphics g(image);
    g.setTextSize(10);
    return g.font();
}

}

class tst_TabData : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void optionsIgnoreCaseAndDefaultToMinusOne()
    {
        TabData tab;
        tab.AddTabOption(QStringLiteral("Index"), 2);
        tab.AddTabOption(QStringLiteral("Size"), 170);
        tab.AddTabOption(QStringLiteral("SIZE"), 240);
        QCOMPARE(tab.GetTabOption(QStringLiteral("index")).toInt(), 2);
        // "SIZE" has replaced the value stored under "Size", so 170 is gone.
        QCOMPARE(tab.GetTabOption(QStringLiteral("Size")).toInt(), 240);
        // A missing name gives -1 and not an invalid QVariant, so a stored -1 cannot be told from
        // an option that was never added.
        QCOMPARE(tab.GetTabOption(QStringLiteral("Missing")), QVariant(int32_t(-1)));
        QVERIFY(tab.Label.isEmpty());
    }

    void setFileTakesTheNameAndRefusesNone()
    {
        TabData tab(QStringLiteral("Old"));
        tab.SetFile(QStringLiteral("/maps/Harbour.zplw"));
        QCOMPARE(tab.GetFile(), QStringLiteral("/maps/Harbour.zplw"));
        QCOMPARE(tab.Label, QStringLiteral("Harbour.zplw"));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, tab.SetFile(QString()));
        // The refused call still clears the path: the earlier file name is no longer there after
        // the exception.
        QVERIFY(tab.GetFile().isEmpty());
    }

    void captionPlacement_data()
    {
        QTest::addColumn<int>("labelAlign");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<int>("x"); // -1: centred on the whole tab

        QTest::newRow("after pictures, none") << 1 << false << 4;
        // The icon begins at 4, is 32 wide and is followed by a gap of 4: 4 + 32 + 4 = 40.
        QTest::newRow("after a 32-pixel icon") << 1 << true << 40;
        QTest::newRow("centred ignores the icon") << 0 << true << -1;
        QTest::newRow("centred without icon") << 0 << false << -1;
        // Other codes ignore the icon too, so the caption starts at 0 and runs over the icon from
        // column 4 on.
        QTest::newRow("other alignment at 0") << 2 << true << 0;
    }
    void captionPlacement()
    {
        QFETCH(int, labelAlign);
        QFETCH(bool, withIcon);
        QFETCH(int, x);
        const QString caption = QStringLiteral("Map");
        const std::shared_ptr<TabData> tab = makeTab(caption);
        tab->LabelAlign = labelAlign;
        const std::shared_ptr<Picture> icon = withIcon ? solidPicture(32, 16, QColor(200, 0, 0)) : nullptr;
        if (icon)
            tab->AddCustomPicture(icon);
        // The cast applies before the division, so the free width is cut to whole pixels and then
        // halved: 80 - 21.4 = 58.6 gives 58 and then 29.
        if (x < 0)
            x = int32_t(kWidth - QFontMetricsF(tabFont()).horizontalAdvance(caption)) / 2;

        const std::shared_ptr<Picture> picture = tab->Image();
        QVERIFY(picture);
        QCOMPARE(picture->Width(), kWidth);
        QCOMPARE(picture->Height(), kHeight);
        QCOMPARE(picture->image(), expected(caption, x, icon));
        // A caption one pixel further right must differ. This shows that the comparison above
        // really depends on the caption and is not met by a blank one.
        QVERIFY(picture->image() != expected(caption, x + 1, icon));
        if (icon && labelAlign == 1) { // the icon's own columns, clear of the caption
            QCOMPARE(picture->image().pixel(4, 2), QColor(200, 0, 0).rgb());
            // The last pixel of the icon: 4 + 32 - 1 = 35 across and, centred in 20 rows, 2 + 16 -
            // 1 = 17 down.
            QCOMPARE(picture->image().pixel(35, 17), QColor(200, 0, 0).rgb());
            QCOMPARE(picture->image().pixel(3, 10), qRgb(255, 255, 255));
            QCOMPARE(picture->image().pixel(36, 10), qRgb(255, 255, 255));
        }
    }

    void longCaptionIsShortenedInTheMiddle()
    {
        const QString label = QStringLiteral("Behaviour of the selected hotspot");
        const std::shared_ptr<TabData> tab = makeTab(label);
        tab->LabelAlign = 2;
        const QFontMetricsF metrics(tabFont());
        QString shortened;
        // Tries the longest text first and takes the first that fits. The label has 33 characters,
        // so n = 2 and n = 3 both keep 15 on each side, and n = 4 keeps 14.
        for (int n = 2; n <= label.size() && shortened.isEmpty(); ++n) {
            const QString candidate
                = label.left((label.size() - n) / 2) + QStringLiteral("...") + label.right((label.size() - n) / 2);
            // The width must be strictly below that of the tab; a candidate exactly 80 wide is
            // shortened further.
            if (metrics.horizontalAdvance(candidate) < kWidth)
                shortened = candidate;
        }
        QVERIFY(shortened.contains(QStringLiteral("...")));
        QVERIFY(shortened.startsWith(QStringLiteral("Beh")));
        QCOMPARE(tab->Image()->image(), expected(shortened, 0));

        // A caption that fits must come out unchanged, without the dots.
        const std::shared_ptr<TabData> fits = makeTab(QStringLiteral("Map"));
        fits->LabelAlign = 2;
        QCOMPARE(fits->Image()->image(), expected(QStringLiteral("Map"), 0));
    }

    void pictureIsCachedUntilNeedsUpdate()
    {
        const std::shared_ptr<TabData> tab = makeTab(QStringLiteral("Map"));
        const std::shared_ptr<Picture> first = tab->Image();
        // Compares the pointers, so an equal picture that was built anew would not pass.
        QCOMPARE(tab->Image(), first);
        tab->Selected = true;
        // Changing a flag does not rebuild the picture by itself; the old one is returned and only
        // ImageIsStale tells that it no longer matches.
        QCOMPARE(tab->Image(), first);
        QVERIFY(tab->ImageIsStale());
        tab->NeedsUpdate = true;
        const std::shared_ptr<Picture> second = tab->Image();
        QVERIFY(second != first);
        // Image() does not clear NeedsUpdate, so each call builds anew until the caller resets it.
        // `second` is still held, so its address cannot be reused for the new picture.
        QVERIFY(tab->Image() != second);
        QVERIFY(tab->NeedsUpdate);
        QVERIFY(!tab->ImageIsStale());
    }

    void statePictureFollowsTheFlags_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("rollover");
        QTest::addColumn<QColor>("color");
        QTest::newRow("selected, mouse over") << true << true << QColor(255, 0, 0);
        QTest::newRow("selected") << true << false << QColor(0, 255, 0);
        QTest::newRow("mouse over") << false << true << QColor(0, 0, 255);
        QTest::newRow("neither") << false << false << QColor(255, 255, 0);
    }
    void statePictureFollowsTheFlags()
    {
        QFETCH(bool, selected);
        QFETCH(bool, rollover);
        QFETCH(QColor, color);
        TabData tab;
        tab.TabWidth = kWidth;
        tab.Height = kHeight;
        // The order of the arguments is selected, neither, selected with mouse over, mouse over.
        // It differs from the order of the rows above.
        tab.SetPictures(solidPicture(kWidth, kHeight, QColor(0, 255, 0)),
            solidPicture(kWidth, kHeight, QColor(255, 255, 0)), solidPicture(kWidth, kHeight, QColor(255, 0, 0)),
            solidPicture(kWidth, kHeight, QColor(0, 0, 255)));
        tab.Selected = selected;
        tab.Rollover = rollover;
        // The tab has no label, and the top right corner shows the plain state picture.
        QCOMPARE(tab.Image()->image().pixel(kWidth - 1, 0), color.rgb());
    }

    void missingStatePicturesWarnOnceAndShowNoMessage()
    {
        TabData tab(QStringLiteral("Map"));
        tab.TabWidth = kWidth;
        tab.Height = kHeight;
        // Expects the warning once and uses it up; failOnWarning then turns a second one into a
        // failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no tab pictures")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("no tab pictures")));
        // Makes each of the three Image() calls build anew. With a cached picture, the missing
        // repeat of the warning would prove nothing.
        tab.NeedsUpdate = true;
        QVERIFY(tab.Image());
        QVERIFY(tab.Image());
        // Without state pictures the ground is plain white, and a picture is still returned.
        QCOMPARE(tab.Image()->image().pixel(kWidth - 1, 0), qRgb(255, 255, 255));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // TabWidth and Height are not set here. Image() then returns null and leaves P empty as well,
    // so callers must check the result before using it.
    void noSizeGivesNoPicture()
    {
        TabData tab(QStringLiteral("Map"));
        QVERIFY(!tab.Image());
        QVERIFY(!tab.P);
    }
};

PW_TEST_MAIN(tst_TabData)
#include "tst_TabData.moc"
