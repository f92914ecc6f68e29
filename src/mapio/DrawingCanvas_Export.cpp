// The canvas's two forms of the map for the export: the simple map markup (a map element and the img
// that uses it) and the effects map (a style sheet with one rule per state, the body lines and the pictures).
#include "canvas/DrawingCanvas.h"

#include "core/HtmlText.h"
#include "core/MarkupWriter.h"
#include "core/mColor.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "mapio/EffectsMapIds.h"
#include "mapio/PageTemplate.h"
#include "shapes/sItem.h"

#include <QLocale>
#include <algorithm>
#include <limits>
#include <vector>

// Every text of the user goes through the HTML encoder, so none can end an attribute or stand in for
// the "<image>" placeholder.
QString DrawingCanvas::outGetHTML() const
{
    const QString name = HtmlText::encode(gMapName);
    QString html;
    const auto appendLine = [&html](QStringView line) {
        html += line;
        html += PageTemplate::kEndOfLine;
    };
    appendLine(QStringLiteral("<map name=\"") + name + QStringLiteral("\">"));
    if (!gDefaultLink.isEmpty())
        appendLine(
            QStringLiteral("<area shape=\"default\" href=\"") + HtmlText::encode(gDefaultLink) + QStringLiteral("\">"));
    // The area lines through a pointer into room made ahead: one comparison a shape, no call to grow.
    MarkupWriter::Buffer areas(html.size() + 256 + qsizetype(shapes.size()) * 160);
    areas.wrote(MarkupWriter::put(areas.room(html.size()), html));
    for (const std::shared_ptr<sItem>& shape : shapes) {
        char16_t* out = areas.room(1 + shape->shapeHTMLRoom() + MarkupWriter::lengthOf(PageTemplate::kLineEnd));
        *out++ = u'\t';
        out = shape->writeShapeHTML(out);
        areas.wrote(MarkupWriter::put(out, PageTemplate::kLineEnd));
    }
    html = areas.take();
    appendLine(u"</map>");
    html += QStringLiteral("<img src=\"<image>\" alt=\"") + HtmlText::encode(gImageAlt)
        + QStringLiteral("\" usemap=\"#") + name + QLatin1Char('"');
    // Without a picture (an opened page whose picture did not load) the browser takes the picture file's
    // own size.
    if (pBackPick) {
        html += QStringLiteral(" width=\"") + QString::number(pBackPick->Width()) + QStringLiteral("\" height=\"")
            + QString::number(pBackPick->Height()) + QLatin1Char('"');
    }
    html += QLatin1Char('>');
    return html;
}

namespace {

// The style sheet's elements joined by line ends; an empty line is an element of its own. Written through
// a pointer into room the text is grown to ahead of each element.
class StyleSheet {
public:
    explicit StyleSheet(qsizetype capacity)
        : mText(capacity)
    {
    }
    void add(QStringView element) { mText.wrote(MarkupWriter::put(startElement(element.size()), element)); }
    // Fixed texts are copied at their known length, without a call.
    template <qsizetype N> void add(const char16_t (&element)[N])
    {
        mText.wrote(MarkupWriter::put(startElement(N - 1), element));
    }
    // A name between fixed texts.
    template <qsizetype N, qsizetype M>
    void add(const char16_t (&first)[N], QStringView name, const char16_t (&last)[M])
    {
        char16_t* out = MarkupWriter::put(startElement(N - 1 + name.size() + M - 1), first);
        out = MarkupWriter::put(out, name);
        mText.wrote(MarkupWriter::put(out, last));
    }
    void addEmptyLine() { add(PageTemplate::kLineEnd); }
    // TAB, the name, the value and "px;".
    template <qsizetype N> void addLength(const char16_t (&name)[N], int32_t value)
    {
        char16_t* out = startElement(1 + N - 1 + MarkupWriter::kMaxDigits + 3);
        *out++ = u'\t';
        out = MarkupWriter::put(out, name);
        out = MarkupWriter::writeNumber(out, value);
        mText.wrote(MarkupWriter::put(out, u"px;"));
    }
    QString text() { return mText.take(); }

private:
    // Room for the line end and an element of at most that length; where the element starts.
    char16_t* startElement(qsizetype length)
    {
        char16_t* const out = mText.room(MarkupWriter::lengthOf(PageTemplate::kLineEnd) + length);
        if (mFirst) {
            mFirst = false;
            return out;
        }
        return MarkupWriter::put(out, PageTemplate::kLineEnd);
    }

    MarkupWriter::Buffer mText;
    bool mFirst = true;
};

// A view length at the zoom back in picture pixels, whole.
// Taken as a Double so that a width or height formed from extreme edges cannot overflow; the result saturates.
int32_t unzoomed(double value, double zoom)
{
    // The values given are whole numbers, which zoom 1.0 gives back as they are while they fit.
    if (zoom == 1.0 && value >= double(std::numeric_limits<int32_t>::min())
        && value <= double(std::numeric_limits<int32_t>::max()))
        return static_cast<int32_t>(value);
    return Numbers::roundToInt32(value / zoom);
}

enum class State { Normal, Over, Down };

// The border declaration of a highlight colour; shapes mostly share their colours, so the last one is kept.
class BorderText {
public:
    const QString& of(const QColor& colour)
    {
        if (mText.isEmpty() || colour != mColour) {
            mColour = colour;
            mText = QStringLiteral("\tborder: 1px solid ") + mColor::ToHex(colour) + QLatin1Char(';');
        }
        return mText;
    }

private:
    QColor mColour;
    QString mText;
};

void addStateDeclarations(
    StyleSheet& css, QList<std::shared_ptr<Picture>>& pictures, const sItem& shape, State state, BorderText& border)
{
    if (shape.outUseImages) {
        const std::shared_ptr<Picture> picture = state == State::Normal ? shape.outPictureMouseNormal()
            : state == State::Over                                      ? shape.outPictureMouseOver()
                                                                        : shape.outPictureMouseDown();
        if (picture) {
            css.add(u"\tbackground-image: url('<image>');");
            // The pressed rule keeps the repeat setting of the rules it overrides.
            if (state != State::Down)
                css.add(u"\tbackground-repeat: no-repeat;");
            pictures.append(picture);
            return;
        }
    } else {
        const bool highlight = state == State::Normal ? shape.useNormalHighlight
            : state == State::Over                    ? shape.useOverHighlight
                                                      : shape.useDownHighlight;
        if (highlight) {
            const QColor& colour = state == State::Normal ? shape.outHighlightColorNormal
                : state == State::Over                    ? shape.outHighlightColorOver
                                                          : shape.outHighlightColorDown;
            css.add(border.of(colour));
        }
    }
    css.add(u"\tbackground-image: none;");
}

// A link's body line, written into one reused buffer and copied out at its own size: the encoded texts
// go straight in, with no string of their own.
class LinkLine {
public:
    QString of(const sItem& shape, QStringView id)
    {
        static constexpr char16_t kOpen[] = u"\t\t<a href=\"";
        static constexpr char16_t kId[] = u"\" id=\"";
        static constexpr char16_t kNewWindow[] = u" target=\"_blank\"";
        static constexpr char16_t kSpan[] = u"><span>";
        static constexpr char16_t kEnd[] = u"</span></a>";
        using MarkupWriter::lengthOf;
        const qsizetype room = lengthOf(kOpen) + lengthOf(kId) + 1 + lengthOf(kNewWindow) + lengthOf(kSpan)
            + lengthOf(kEnd) + id.size() + HtmlText::kMaxGrowth * (shape.outMyURL.size() + shape.outAlt.size());
        if (qsizetype(mBuffer.size()) < room)
            mBuffer.resize(size_t(room));
        using MarkupWriter::put;
        char16_t* out = put(mBuffer.data(), kOpen);
        out = HtmlText::writeEncoded(out, shape.outMyURL);
        out = put(out, kId);
        out = put(out, id);
        *out++ = u'"';
        if (shape.outOpenInNewWindow)
            out = put(out, kNewWindow);
        out = put(out, kSpan);
        out = HtmlText::writeEncoded(out, shape.outAlt);
        out = put(out, kEnd);
        return QStringView(mBuffer.data(), out).toString();
    }

private:
    std::vector<char16_t> mBuffer;
};

}

QString DrawingCanvas::outGetCSS(QList<std::shared_ptr<Picture>>& pictures, QStringList& lines)
{
    pictures.append(pBackPick);
    if (gMapName.isEmpty())
        gMapName = QStringLiteral("zuno_css_image_map");

    // The block is the background picture's own size whatever the zoom; without one (only a preview gets
    // here) the canvas's size in picture pixels.
    QString height;
    QString width;
    if (pBackPick) {
        height = QString::number(pBackPick->Height());
        width = QString::number(pBackPick->Width());
    } else {
        height = QString::number(GetTotalHeight() / pZoom, 'f', QLocale::FloatingPointShortest);
        width = QString::number(GetTotalWidth() / pZoom, 'f', QLocale::FloatingPointShortest);
    }

    StyleSheet css(640 + qsizetype(shapes.size()) * 400);
    css.add(u"<style type=\"text/css\">");
    css.add(u"#zuno_css_map {");
    css.add(u"\tbackground-image: url(<image>);");
    css.add(QStringLiteral("\theight: ") + height + QStringLiteral("px;"));
    css.add(QStringLiteral("\twidth: ") + width + QStringLiteral("px;"));
    css.add(u"\tposition:relative;");
    css.add(u"}");
    css.addEmptyLine();
    css.add(u"#zuno_css_map #shapes a {");
    css.add(u"\tposition:absolute;");
    css.add(u"\ttext-decoration:none;");
    css.add(u"}");
    css.addEmptyLine();
    css.add(u"#zuno_css_map #shapes a span {");
    css.add(u"\tvisibility:hidden;");
    css.add(u"}");
    css.addEmptyLine();

    lines.reserve(lines.size() + qsizetype(shapes.size()) + 4);
    lines.append(QStringLiteral("<div id=\"zuno_css_map\">"));
    lines.append(QStringLiteral("\t<div id=\"shapes\">"));

    EffectsMapIds ids;
    ids.reserve(qsizetype(shapes.size()));
    BorderText border;
    LinkLine line;
    const size_t count = shapes.size();
    for (size_t i = 0; i < count; ++i) {
        const sItem& shape = *shapes[i];
        const QStringView id = ids.identifierViewFor(shape.Name);
        const QString escaped = EffectsMapIds::selectorEscapes(id) ? EffectsMapIds::selector(id.toString()) : QString();
        const QStringView selector = escaped.isNull() ? id : QStringView(escaped);
        const int32_t left = shape.LeftEdge();
        const int32_t top = shape.TopEdge();

        css.add(u"#shapes a#", selector, u"{");
        css.addLength(u"top: ", unzoomed(top, pZoom));
        css.addLength(u"left: ", unzoomed(left, pZoom));
        css.addLength(u"width: ", unzoomed(double(shape.RightEdge()) - left, pZoom));
        css.addLength(u"height: ", unzoomed(double(shape.BottomEdge()) - top, pZoom));
        addStateDeclarations(css, pictures, shape, State::Normal, border);
        css.add(u"}");
        css.addEmptyLine();
        css.add(u"#shapes a#", selector, u":hover{");
        addStateDeclarations(css, pictures, shape, State::Over, border);
        css.add(u"}");
        css.addEmptyLine();
        css.add(u"#shapes a#", selector, u":active{");
        addStateDeclarations(css, pictures, shape, State::Down, border);
        css.add(u"}");
        css.addEmptyLine();

        lines.append(line.of(shape, id));
    }

    lines.append(QStringLiteral("\t</div>"));
    lines.append(QStringLiteral("</div>"));
    css.add(u"</style>");
    return css.text();
}
