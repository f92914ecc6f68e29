// The canvas's two forms of the map for the export: the simple map markup (a map element and the img
// that uses it) and the effects map (a style sheet with one rule per state, the body lines and the pictures),
// as texts and as the page files' bytes.
#include "canvas/DrawingCanvas.h"

#include "core/HtmlText.h"
#include "core/MarkupWriter.h"
#include "core/mColor.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "mapio/EffectsMapIds.h"
#include "mapio/MapPages.h"
#include "mapio/PageTemplate.h"
#include "shapes/sItem.h"

#include <QLocale>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

using MarkupWriter::Buffer;
using MarkupWriter::lengthOf;
using MarkupWriter::put;
using MarkupWriter::viewRoom;

// A view written at the end of the text, as characters or as the page's bytes.
template <typename Char> void add(Buffer<Char>& text, QStringView view)
{
    text.wrote(put(text.room(viewRoom<Char>(view.size())), view));
}

// The simple map's markup (see outGetHTML) with picture in place of the placeholder. Every text of the
// user goes through the HTML encoder, so none can end an attribute or stand in for the placeholder.
template <typename Char> void writeSimpleMarkup(const DrawingCanvas& canvas, Buffer<Char>& html, QStringView picture)
{
    const QString name = HtmlText::encode(canvas.GetName());
    const auto addLine = [&html](QStringView line) {
        add(html, line);
        html.wrote(put(html.room(lengthOf(PageTemplate::kLineEnd)), PageTemplate::kLineEnd));
    };
    addLine(QStringLiteral("<map name=\"") + name + QStringLiteral("\">"));
    if (!canvas.GetDefaultLink().isEmpty())
        addLine(QStringLiteral("<area shape=\"default\" href=\"") + HtmlText::encode(canvas.GetDefaultLink())
            + QStringLiteral("\">"));
    // The area lines through a pointer into room made ahead: one comparison a shape, no call to grow.
    for (const std::shared_ptr<sItem>& shape : canvas.shapes()) {
        Char* out = html.room(1 + shape->shapeHTMLRoom() + lengthOf(PageTemplate::kLineEnd));
        *out++ = Char('\t');
        out = shape->writeShapeHTML(out);
        html.wrote(put(out, PageTemplate::kLineEnd));
    }
    addLine(u"</map>");
    add(html, u"<img src=\"");
    add(html, picture);
    add(html,
        QStringLiteral("\" alt=\"") + HtmlText::encode(canvas.imageAlt()) + QStringLiteral("\" usemap=\"#") + name
            + QLatin1Char('"'));
    // Without a picture (an opened page whose picture did not load) the browser takes the picture file's
    // own size.
    if (const std::shared_ptr<Picture> background = canvas.GetBackPicture()) {
        add(html,
            QStringLiteral(" width=\"") + QString::number(background->Width()) + QStringLiteral("\" height=\"")
                + QString::number(background->Height()) + QLatin1Char('"'));
    }
    add(html, u">");
}

// The room the markup of the shapes takes at a first guess, with slack for the room a last element asks
// (its longest form); the texts grow past it when they must.
qsizetype markupGuess(const DrawingCanvas& canvas, qsizetype perShape)
{
    return 16384 + qsizetype(canvas.shapes().size()) * perShape;
}

}

QString DrawingCanvas::outGetHTML() const
{
    Buffer<char16_t> html(markupGuess(*this, 160));
    writeSimpleMarkup(*this, html, PageTemplate::kImagePlaceholder);
    return html.take();
}

QByteArray simpleMapPage(const DrawingCanvas& canvas, QStringView picturePath)
{
    const PageTemplate::Parts& parts = PageTemplate::parts();
    Buffer<char> page(markupGuess(canvas, 160));
    add(page, parts.head);
    add(page, parts.middle);
    writeSimpleMarkup(canvas, page, picturePath);
    add(page, parts.tail);
    return page.take();
}

namespace {

// Pieces joined by line ends at the end of a text, each written through a pointer into room the text is
// grown to ahead of it.
template <typename Char> class JoinedLines {
public:
    explicit JoinedLines(Buffer<Char>& text)
        : mText(text)
    {
    }
    // Room for the line end and a piece of at most that length; where the piece starts.
    Char* start(qsizetype length)
    {
        Char* const out = mText.room(lengthOf(PageTemplate::kLineEnd) + length);
        if (mFirst) {
            mFirst = false;
            return out;
        }
        return put(out, PageTemplate::kLineEnd);
    }
    void wrote(Char* end) { mText.wrote(end); }

private:
    Buffer<Char>& mText;
    bool mFirst = true;
};

// The style sheet's elements joined by line ends, written at the end of a text (its own, or the page's
// bytes after the head of the template); an empty line is an element of its own.
template <typename Char> class StyleSheet {
public:
    explicit StyleSheet(Buffer<Char>& text)
        : mLines(text)
    {
    }
    void add(QStringView element) { mLines.wrote(put(mLines.start(viewRoom<Char>(element.size())), element)); }
    // Fixed texts are copied at their known length, without a call.
    template <qsizetype N> void add(const char16_t (&element)[N]) { mLines.wrote(put(mLines.start(N - 1), element)); }
    // A name between fixed texts.
    template <qsizetype N, qsizetype M>
    void add(const char16_t (&first)[N], QStringView name, const char16_t (&last)[M])
    {
        Char* out = put(mLines.start(N - 1 + viewRoom<Char>(name.size()) + M - 1), first);
        out = put(out, name);
        mLines.wrote(put(out, last));
    }
    void addEmptyLine() { add(PageTemplate::kLineEnd); }
    // TAB, the name, the value and "px;".
    template <qsizetype N> void addLength(const char16_t (&name)[N], int32_t value)
    {
        Char* out = mLines.start(1 + N - 1 + MarkupWriter::kMaxDigits + 3);
        *out++ = Char('\t');
        out = put(out, name);
        out = MarkupWriter::writeNumber(out, value);
        mLines.wrote(put(out, u"px;"));
    }

private:
    JoinedLines<Char> mLines;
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

// The effects map's pictures, each placeholder written as what picture(k) gives for the k-th picture of
// the list.
template <typename PicturePath> struct EffectsPictures {
    QList<std::shared_ptr<Picture>>& list;
    PicturePath picture;

    QStringView add(const std::shared_ptr<Picture>& shown)
    {
        const qsizetype k = list.size();
        list.append(shown);
        return picture(k);
    }
};
// Spelled out: clang before 17 deduces no template arguments for an aggregate.
template <typename PicturePath>
EffectsPictures(QList<std::shared_ptr<Picture>>&, PicturePath) -> EffectsPictures<PicturePath>;

template <typename Char, typename Pictures>
void addStateDeclarations(
    StyleSheet<Char>& css, Pictures& pictures, const sItem& shape, State state, BorderText& border)
{
    if (shape.outUseImages) {
        const std::shared_ptr<Picture> picture = state == State::Normal ? shape.outPictureMouseNormal()
            : state == State::Over                                      ? shape.outPictureMouseOver()
                                                                        : shape.outPictureMouseDown();
        if (picture) {
            css.add(u"\tbackground-image: url('", pictures.add(picture), u"');");
            // The pressed rule keeps the repeat setting of the rules it overrides.
            if (state != State::Down)
                css.add(u"\tbackground-repeat: no-repeat;");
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

// A link's body line: the encoded texts go straight in, with no string of their own.
namespace LinkLine {
    constexpr char16_t kOpen[] = u"\t\t<a href=\"";
    constexpr char16_t kId[] = u"\" id=\"";
    constexpr char16_t kNewWindow[] = u" target=\"_blank\"";
    constexpr char16_t kSpan[] = u"><span>";
    constexpr char16_t kEnd[] = u"</span></a>";

    template <typename Char> qsizetype room(const sItem& shape, QStringView id)
    {
        return lengthOf(kOpen) + lengthOf(kId) + 1 + lengthOf(kNewWindow) + lengthOf(kSpan) + lengthOf(kEnd)
            + viewRoom<Char>(id.size()) + HtmlText::encodedRoom<Char>(shape.outMyURL.size() + shape.outAlt.size());
    }

    template <typename Char> Char* write(Char* out, const sItem& shape, QStringView id)
    {
        out = put(out, kOpen);
        out = HtmlText::writeEncoded(out, shape.outMyURL);
        out = put(out, kId);
        out = put(out, id);
        *out++ = Char('"');
        if (shape.outOpenInNewWindow)
            out = put(out, kNewWindow);
        out = put(out, kSpan);
        out = HtmlText::writeEncoded(out, shape.outAlt);
        return put(out, kEnd);
    }
}

// The body lines as a list of texts, each link written into one reused buffer and copied out at its size.
class LineList {
public:
    explicit LineList(QStringList& lines)
        : mLines(lines)
    {
    }
    void reserve(qsizetype count) { mLines.reserve(mLines.size() + count); }
    void add(QStringView line) { mLines.append(line.toString()); }
    void addLink(const sItem& shape, QStringView id)
    {
        const qsizetype room = LinkLine::room<char16_t>(shape, id);
        if (qsizetype(mBuffer.size()) < room)
            mBuffer.resize(size_t(room));
        mLines.append(QStringView(mBuffer.data(), LinkLine::write(mBuffer.data(), shape, id)).toString());
    }

private:
    QStringList& mLines;
    std::vector<char16_t> mBuffer;
};

// The body lines as the page's bytes, joined by line ends.
class LineBytes {
public:
    explicit LineBytes(qsizetype capacity)
        : mBytes(capacity)
    {
    }
    void reserve(qsizetype) { }
    void add(QStringView line) { mLines.wrote(put(mLines.start(viewRoom<char>(line.size())), line)); }
    void addLink(const sItem& shape, QStringView id)
    {
        mLines.wrote(LinkLine::write(mLines.start(LinkLine::room<char>(shape, id)), shape, id));
    }
    QByteArrayView bytes() const { return QByteArrayView(mBytes.data(), mBytes.size()); }

private:
    Buffer<char> mBytes;
    JoinedLines<char> mLines { mBytes };
};

// The effects map of the canvas: the style sheet written at the end of css, the body lines added to lines
// and the pictures to pictures. Names an unnamed map.
template <typename Char, typename Lines, typename Pictures>
void writeEffectsMap(DrawingCanvas& canvas, Buffer<Char>& text, Lines& lines, Pictures& pictures)
{
    const std::shared_ptr<Picture> background = canvas.GetBackPicture();
    const QStringView backgroundPath = pictures.add(background);
    if (canvas.GetName().isEmpty())
        canvas.SetName(QStringLiteral("zuno_css_image_map"));

    // The block is the background picture's own size whatever the zoom; without one (only a preview gets
    // here) the canvas's size in picture pixels.
    QString height;
    QString width;
    if (background) {
        height = QString::number(background->Height());
        width = QString::number(background->Width());
    } else {
        height = QString::number(canvas.GetTotalHeight() / canvas.zoom(), 'f', QLocale::FloatingPointShortest);
        width = QString::number(canvas.GetTotalWidth() / canvas.zoom(), 'f', QLocale::FloatingPointShortest);
    }

    StyleSheet<Char> css(text);
    css.add(u"<style type=\"text/css\">");
    css.add(u"#zuno_css_map {");
    css.add(u"\tbackground-image: url(", backgroundPath, u");");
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

    const std::vector<std::shared_ptr<sItem>>& shapes = canvas.shapes();
    lines.reserve(qsizetype(shapes.size()) + 4);
    lines.add(u"<div id=\"zuno_css_map\">");
    lines.add(u"\t<div id=\"shapes\">");

    EffectsMapIds ids;
    ids.reserve(qsizetype(shapes.size()));
    BorderText border;
    const double zoom = canvas.zoom();
    for (const std::shared_ptr<sItem>& item : shapes) {
        const sItem& shape = *item;
        const QStringView id = ids.identifierViewFor(shape.Name);
        const QString escaped = EffectsMapIds::selectorEscapes(id) ? EffectsMapIds::selector(id.toString()) : QString();
        const QStringView selector = escaped.isNull() ? id : QStringView(escaped);
        const int32_t left = shape.LeftEdge();
        const int32_t top = shape.TopEdge();

        css.add(u"#shapes a#", selector, u"{");
        css.addLength(u"top: ", unzoomed(top, zoom));
        css.addLength(u"left: ", unzoomed(left, zoom));
        css.addLength(u"width: ", unzoomed(double(shape.RightEdge()) - left, zoom));
        css.addLength(u"height: ", unzoomed(double(shape.BottomEdge()) - top, zoom));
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

        lines.addLink(shape, id);
    }

    lines.add(u"\t</div>");
    lines.add(u"</div>");
    css.add(u"</style>");
}

}

QString DrawingCanvas::outGetCSS(QList<std::shared_ptr<Picture>>& pictures, QStringList& lines)
{
    Buffer<char16_t> css(markupGuess(*this, 400));
    LineList lineList(lines);
    EffectsPictures placeholders { pictures, [](qsizetype) { return QStringView(PageTemplate::kImagePlaceholder); } };
    writeEffectsMap(*this, css, lineList, placeholders);
    return css.take();
}

QByteArray effectsMapPage(
    DrawingCanvas& canvas, QList<std::shared_ptr<Picture>>& pictures, const std::function<QString(qsizetype)>& pathOf)
{
    const PageTemplate::Parts& parts = PageTemplate::parts();
    // The page holds the style sheet and then the body, which is written apart meanwhile.
    Buffer<char> page(markupGuess(canvas, 440));
    LineBytes body(markupGuess(canvas, 128));
    QString path;
    EffectsPictures paths { pictures, [&path, &pathOf](qsizetype k) {
                               path = pathOf(k);
                               return QStringView(path);
                           } };
    add(page, parts.head);
    writeEffectsMap(canvas, page, body, paths);
    add(page, parts.middle);
    const QByteArrayView bodyBytes = body.bytes();
    page.wrote(std::copy(bodyBytes.begin(), bodyBytes.end(), page.room(bodyBytes.size())));
    add(page, parts.tail);
    return page.take();
}
