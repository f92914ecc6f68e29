// The shape clipboard: one shape travels as plain text, the marker "*ZPLW" followed by a document holding
// its shape element, so it can be pasted into any map, in this run of the program or another.
#include "canvas/DrawingCanvas.h"

#include "framework/Logging.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "framework/Xml.h"
#include "shapes/sItem.h"

namespace {

const QString kMarker = QStringLiteral("*ZPLW");

void showXmlError(const XmlException& e)
{
    Seams::dialogs().errorBox(e.Line() + QLatin1Char('\n') + e.Message());
}

}

void DrawingCanvas::CopyShape()
{
    // Only a shape of the map: a guide or the crop rectangle would replace what the user had on the
    // clipboard with text that pastes as nothing or as a stray rectangle.
    if (!SelectedShape || GetShapeIndex(SelectedShape.get()) < 0)
        return;
    try {
        QDomDocument document = Xml::newDocument();
        document.appendChild(document.importNode(SelectedShape->AsXMLElement(), true));
        Seams::clipboard().setText(kMarker + Xml::toText(document));
    } catch (XmlException& e) {
        showXmlError(e);
    }
}

void DrawingCanvas::PasteShape()
{
    const QString text = Seams::clipboard().text();
    if (!text.startsWith(kMarker, Qt::CaseInsensitive))
        return;
    // Clipboard text is outside input: text that carries the marker but is no shape of a kind the canvas
    // makes leaves the map as it was and is answered here, never by the application's exception report.
    const std::shared_ptr<sItem> selected = SelectedShape;
    const bool marked = selected && selected->Selected;
    try {
        NewShapeFromXML(text.mid(kMarker.size()), true);
        return;
    } catch (XmlException& e) {
        showXmlError(e);
    } catch (RuntimeException& e) {
        qCDebug(lcCanvas) << "pasted text not understood:" << e.Message();
        Seams::dialogs().beep();
    }
    // Making a shape of an unknown kind has already let go of the selection, unannounced; the window still
    // shows it selected, so it is taken back.
    if (selected && SelectedShape != selected) {
        SelectedShape = selected;
        selected->SetSelected(marked);
        DrawIntoBuffer();
    }
}
