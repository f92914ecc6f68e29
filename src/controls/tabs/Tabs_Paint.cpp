// The tab strip's drawing: the finished picture of each tab, the whole strip into a buffer, and the paint.
#include "controls/tabs/Tabs.h"

#include "framework/Graphics.h"
#include "framework/RuntimeException.h"

#include <QPainter>

// Composes the strip in an off-screen buffer from each visible tab's finished picture, the
// background filler and the menu arrow, then puts it on the widget in one step. Changes elsewhere
// go through DrawTabs() or RedrawTab, which only schedule a repaint; paintEvent then runs the
// drawing overloads. NoUpdate silences all of these. MakeTabPictures builds the backgrounds for
// the four tab states from a left, a middle and a right piece.
void Tabs::DrawTabs(Graphics& g, int32_t /*left*/, int32_t /*top*/, int32_t width, int32_t height)
{
    if (NoUpdate)
        return;
    const int32_t visible = VisibleTabCount();
    const std::shared_ptr<Picture> buffer = Picture::NewPicture(width, height);
    if (!buffer)
        return; // an empty strip has nothing to show
    Graphics& b = buffer->Graphics();
    for (int32_t i = 0; i < visible; ++i) {
        TabData& tab = *mTData[i];
        // A tab whose flags changed while nothing was drawn (RemoveTab) gets its fresh look here.
        if (tab.ImageIsStale()) {
            tab.NeedsUpdate = true;
            tab.Image();
            tab.NeedsUpdate = false;
        }
        if (const std::shared_ptr<Picture> picture = tab.Image())
            b.DrawPicture(picture, i * TabWidth, 0);
    }
    // With three visible tabs of 100 and a view of 450, the filler starts at 300. It is as wide as
    // the whole widget, so it runs past the view and the buffer's edge cuts it off.
    const int32_t x0 = visible * TabWidth;
    if (x0 < ViewWidth() || visible == 0) {
        if (const std::shared_ptr<Picture> filler = DrawTabButton(ViewWidth() - x0, false))
            b.DrawPicture(filler, x0, 0);
    }
    // Drawn after the filler, which would otherwise cover it. The parameters width and height hide
    // the member functions, hence this->.
    if (!DontShowArrow && ArrowPic)
        b.DrawPicture(ArrowPic, this->width() - MenuArrowWidth + 5, (this->height() - ArrowPic->Height()) / 2);
    g.DrawPicture(buffer, 0, 0);
}

void Tabs::DrawTabs(Graphics& g)
{
    DrawTabs(g, 0, 0, width(), height());
}

void Tabs::DrawTabs()
{
    if (!NoUpdate)
        update();
}

void Tabs::RedrawTab(const std::shared_ptr<TabData>& tab)
{
    if (NoUpdate || !tab)
        return;
    if (tab->left < width() - TabWidth) {
        // NeedsUpdate is raised just around Image(), so the picture is rebuilt now and later calls
        // can use the finished one.
        tab->NeedsUpdate = true;
        tab->Image();
        tab->NeedsUpdate = false;
        update(tab->left, 0, TabWidth, height());
    }
}

std::shared_ptr<Picture> Tabs::DrawTabButton(int32_t /*width*/, bool /*flag*/) const
{
    if (!TabBack)
        return nullptr;
    const std::shared_ptr<Picture> filler = Picture::NewPicture(width(), height());
    if (!filler)
        return nullptr;
    Graphics& g = filler->Graphics();
    for (int32_t x = 0; x < width(); x += TabBack->Width())
        g.DrawPicture(TabBack, x, 0);
    return filler;
}

void Tabs::MakeTabPictures(int32_t state, const std::shared_ptr<Picture>& leftPicture,
    const std::shared_ptr<Picture>& middlePicture, const std::shared_ptr<Picture>& rightPicture)
{
    std::shared_ptr<Picture>* field = nullptr;
    switch (state) {
    case 0:
        field = &TabPicOn;
        break;
    case 1:
        field = &TabPicDefault;
        break;
    case 2:
        field = &TabPicOver;
        break;
    case 3:
        field = &TabPicOnOver;
        break;
    default:
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: no tab state %1").arg(state));
    }
    // All checks come before the field is assigned, so a throw leaves the state's earlier picture
    // in place.
    if (!leftPicture || !middlePicture || !rightPicture)
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: a tab piece is missing"));
    std::shared_ptr<Picture> picture = Picture::NewPicture(TabWidth, height());
    if (!picture)
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: no picture of the tab's size"));
    *field = picture;
    Graphics& g = picture->Graphics();
    g.DrawPicture(leftPicture, 0, 0);
    int32_t x = leftPicture->Width();
    // With TabWidth 100, a left piece of 10 and a middle piece of 1, x stops at 99 and a right
    // piece of 10 goes to 90, covering 90 to 99. The right end is flush only when x stops at
    // exactly TabWidth - 1.
    while (x < TabWidth - 1) {
        g.DrawPicture(middlePicture, x, 0);
        x += middlePicture->Width();
    }
    g.DrawPicture(rightPicture, x - rightPicture->Width() + 1, 0);
}

void Tabs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Graphics g(painter, width(), height());
    DrawTabs(g);
}
