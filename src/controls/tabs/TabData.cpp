// One tab of the tab strip and the finished picture it builds of itself.
#include "controls/tabs/TabData.h"

#include "core/StringFunctions.h"
#include "framework/Graphics.h"
#include "framework/Logging.h"
#include "framework/Numbers.h"
#include "framework/RuntimeException.h"

#include <QFileInfo>
#include <QFontMetricsF>

// Composes one tab's picture and caches it in P. Image() draws the button through DrawTabButton(),
// then the custom pictures from the left, then the caption shortened to the width left over. The
// tab needs its size and state pictures before that, which the strip supplies on appending.
// Image() also notes the flags it drew with, and ImageIsStale() compares them with the present
// ones.
TabData::TabData() = default;

TabData::TabData(const QString& label)
    : Label(label)
{
}

void TabData::SetFile(const QString& path)
{
    // Cleared before the check, so a failed call leaves no earlier path behind; Label keeps its
    // old caption then.
    pFile.clear();
    if (path.isEmpty())
        throw NilObjectException(QStringLiteral("TabData.SetFile: no file"));
    pFile = path;
    Label = QFileInfo(path).fileName();
}

void TabData::DrawTabButton(Graphics& g, bool over, bool on)
{
    if (!TabPicOn && !mWarnedNoPictures) {
        // A programming error of the host (MakeTabPictures not called before appending); said once,
        // never as a message box from inside a paint.
        mWarnedNoPictures = true;
        qCWarning(lcControls) << "Tab" << Label << "has no tab pictures: call MakeTabPictures before appending tabs";
    }
    const std::shared_ptr<Picture>& picture
        = on ? (over ? TabPicOnOver : TabPicOn) : (over ? TabPicOver : TabPicDefault);
    if (picture)
        g.DrawPicture(picture, 0, 0);
}

void TabData::AddTabOption(const QString& name, const QVariant& value)
{
    // Adding a name again in any letter case replaces the earlier value, since both spellings fold
    // to one key.
    mTabOptions.insert(name.toCaseFolded(), value);
}

QVariant TabData::GetTabOption(const QString& name) const
{
    return mTabOptions.value(name.toCaseFolded(), QVariant(int32_t(-1)));
}

std::shared_ptr<Picture> TabData::Image()
{
    // NeedsUpdate stays as it is, so until a caller clears it every call builds a new picture.
    if (!NeedsUpdate && P)
        return P;
    P = Picture::NewPicture(TabWidth, Height);
    // The previous picture is already gone here, and with P null ImageIsStale() answers false.
    if (!P)
        return nullptr;
    mImageSelected = Selected;
    mImageRollover = Rollover;

    Graphics& g = P->Graphics();
    g.setTextSize(10);
    g.setForeColor(QColor(0, 0, 0));
    DrawTabButton(g, Rollover, Selected);

    int32_t x = 4;
    int32_t captionStart = 0;
    // x is where the next picture starts and captionStart is the right edge of the last one. A
    // first picture 16 wide is drawn at 4, giving captionStart 20 and x 24.
    for (const std::shared_ptr<TabPicture>& custom : CustomPictures) {
        if (!custom || !custom->Image)
            continue;
        const std::shared_ptr<Picture>& picture = custom->Image;
        g.DrawPicture(picture, x, (Height - picture->Height()) / 2);
        captionStart = x + picture->Width();
        x = captionStart + 4;
    }

    const QString caption
        = StringFunctions::TruncString(Label, TabWidth - captionStart, true, g.TextFont(), g.TextSize());
    int32_t textX = 0;
    if (LabelAlign == 0)
        textX = Numbers::toInt32(TabWidth - g.StringWidth(caption)) / 2;
    else if (LabelAlign == 1)
        textX = captionStart + 4;
    // DrawString() takes a baseline, not a top edge: height 24, text height 12 and ascent 10 give
    // 6 + 10 = 16.
    const int32_t baseline = (Height - g.TextHeight()) / 2 + g.TextAscent();
    g.DrawString(caption, textX, baseline);
    return P;
}

bool TabData::ImageIsStale() const
{
    return P && (mImageSelected != Selected || mImageRollover != Rollover);
}

void TabData::SetPictures(const std::shared_ptr<Picture>& on, const std::shared_ptr<Picture>& def,
    const std::shared_ptr<Picture>& onOver, const std::shared_ptr<Picture>& over)
{
    // Only stores the pictures; a cached P keeps its old button until Image() builds again.
    TabPicOn = on;
    TabPicDefault = def;
    TabPicOnOver = onOver;
    TabPicOver = over;
}

void TabData::AddCustomPicture(const std::shared_ptr<Picture>& picture)
{
    // Data stays empty, so the strip treats a picture added this way as inert to presses.
    auto record = std::make_shared<TabPicture>();
    record->Image = picture;
    record->ImageDown = picture;
    record->ImageOver = picture;
    CustomPictures.append(record);
}
