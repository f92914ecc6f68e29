// The colour swatch button.
#include "controls/SelectColorBevel.h"

#include "framework/ControlOpen.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Seams.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>

namespace {

// The hexadecimal number the text begins with, 0 when it begins with none.
int leadingHex(const QString& text)
{
    // "1F" gives 1 * 16 + 15 = 31, and "G0" stops at once and gives 0. The callers pass two
    // characters at most, so the result stays within 0 to 255.
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}
}

SelectColorBevel::SelectColorBevel(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &SelectColorBevel::Clicked);
}

SelectColorBevel::~SelectColorBevel() = default;

void SelectColorBevel::SetColor(const QColor& color)
{
    // Rebuilt from the three channels, which drops the alpha.
    ButtonColor = QColor(color.red(), color.green(), color.blue());
    DisplayColorRect();
}

void SelectColorBevel::SetColorFromString(const QString& text)
{
    // "&hFF8000" gives 255, 128, 0. The first two characters are skipped unchecked, and mid() past
    // the end gives an empty text, hence 0.
    SetColor(QColor(leadingHex(text.mid(2, 2)), leadingHex(text.mid(4, 2)), leadingHex(text.mid(6, 2))));
}

QString SelectColorBevel::GetColorAsString() const
{
    // Pads to two digits, so 5 becomes "05" and the pairs stay where SetColorFromString looks for
    // them. Only the digits are put in upper case; the "&h" stays as it is.
    const QString digits = QStringLiteral("%1%2%3")
                               .arg(ButtonColor.red(), 2, 16, QLatin1Char('0'))
                               .arg(ButtonColor.green(), 2, 16, QLatin1Char('0'))
                               .arg(ButtonColor.blue(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("&h") + digits.toUpper();
}

// Changes the colour in place: 200, 100, 50 with 0.8 becomes 160, 80, 40. Keep the factor within 0
// to 1, as a channel above 255 makes the QColor invalid.
void SelectColorBevel::DarkenColorByPercent(double factor, QColor& color)
{
    color = QColor(Numbers::toInt32(color.red() * factor), Numbers::toInt32(color.green() * factor),
        Numbers::toInt32(color.blue() * factor));
}

void SelectColorBevel::CheckScrap()
{
    const int32_t w = width() - 12;
    const int32_t h = height() - 12;
    // The buffer is kept between drawings and replaced only when the button's size has changed.
    if (!mScrap || mScrap->Width() != w || mScrap->Height() != h)
        mScrap = Picture::NewPicture(w, h);
    if (!mScrap)
        return; // no room for a swatch
    Graphics& g = mScrap->Graphics();
    g.setForeColor(QColor(255, 255, 255));
    g.FillRect(0, 0, w, h);
}

void SelectColorBevel::DisplayColorRect()
{
    setText(QString());
    CheckScrap();
    if (!mScrap) {
        setIcon(QIcon());
        return;
    }
    const int32_t w = mScrap->Width();
    const int32_t h = mScrap->Height();
    Graphics& g = mScrap->Graphics();
    QColor ring = ButtonColor;
    DarkenColorByPercent(0.8, ring);
    g.setForeColor(ring);
    // The three fills are nested, each one pixel further in, so what remains of the first two are
    // one-pixel rings.
    g.FillRect(0, 0, w, h);
    // Starts from the full colour again; darkening the first ring further would give 72 %, not 90
    // %.
    ring = ButtonColor;
    DarkenColorByPercent(0.9, ring);
    g.setForeColor(ring);
    g.FillRect(1, 1, w - 2, h - 2);
    g.setForeColor(ButtonColor);
    g.FillRect(2, 2, w - 4, h - 4);

    // The icon is made from a copy, as the buffer is painted over at the next change.
    const std::shared_ptr<Picture> copy = SaveTempPicture(mScrap);
    setIcon(copy ? QIcon(QPixmap::fromImage(copy->toImage())) : QIcon());
    setIconSize(QSize(w, h));
    update();
}

std::shared_ptr<Picture> SelectColorBevel::SaveTempPicture(const std::shared_ptr<Picture>& picture)
{
    if (!picture)
        return nullptr;
    return Picture::fromImage(picture->toImage());
}

void SelectColorBevel::Clicked()
{
    Q_EMIT Action();
    // Holds the button down while the picker is open. repaint() draws that at once, before
    // pickColor takes over.
    setDown(true);
    repaint();
    const std::optional<QColor> chosen = Seams::dialogs().pickColor(ButtonColor, QString());
    // Compares without alpha, so picking the same colour again raises nothing. No choice leaves
    // the colour as it was.
    if (chosen && (chosen->rgb() & 0xFFFFFF) != (ButtonColor.rgb() & 0xFFFFFF)) {
        SetColor(*chosen);
        Q_EMIT ColorChanged();
    }
    setDown(false);
}

bool SelectColorBevel::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    if (ControlOpen::opensNow(event, mOpened)) {
        Q_EMIT Open();
        // Drawn after Open, so a colour the host assigns in its handler is in the first swatch.
        DisplayColorRect();
    }
    return handled;
}
