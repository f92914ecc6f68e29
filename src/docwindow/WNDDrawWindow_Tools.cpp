// The tool strip across the top of the document window: the selection and drawing tools, the two map-kind
// buttons, SelectTool, and the hidden tool buttons the shape-complete handler pushes.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "controls/GradientCanvas.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/Settings.h"
#include "docwindow/TipDisplay.h"
#include "framework/Services.h"

#include <array>

namespace {

// Fills the tool strip from a fixed table and turns presses on it into a drawing tool or a map
// kind for the canvas. A button's tag links the two sides: the map-kind tags are looked for first,
// and only then is the pressed position checked against the tool positions. Tools go through
// SelectTool, which keeps one tool button pressed and hands that button's tag to the canvas. The
// hidden tool buttons join the same path through BBTool_Action.
struct StripButton {
    const char* key; // the caption's key; nullptr for a separator or the space
    const char* caption;
    const char* tag; // nullptr: none
    bool toggle;
    bool sticky;
    bool flexSpace;
    bool aqua;
    bool pressed;
};

// Buttons are added in row order, so the position constants used with GradientCanvas1->Button must
// be kept in step when a row is added, removed or moved.
constexpr std::array<StripButton, 9> kStrip { {
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kSelectTool"), "Select Tool", nullptr, true, false, false, false,
        true },
    { nullptr, "-", nullptr, false, false, false, false, false },
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kRectangleTool"), "Rectangle", "RECT", true, false, false, false,
        false },
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kCircleTool"), "Circle", "CIRC", true, false, false, false, false },
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kPolygonTool"), "Polygon", "POLY", true, false, false, false,
        false },
    { nullptr, "-", nullptr, false, false, false, false, false },
    { nullptr, " ", nullptr, false, false, true, false, false },
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kSimpleMap"), "Simple Map", "HTML", true, true, false, true, true },
    { QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kEffectsMap"), "Effects Map", "CSS", true, true, false, true,
        false },
} };

// The tools that exclude one another. The map-kind buttons are left out, so choosing a tool does
// not disturb the chosen map kind.
constexpr std::array<int32_t, 4> kToolPositions { WNDDrawWindow::kSelectionTool, WNDDrawWindow::kRectangleTool,
    WNDDrawWindow::kCircleTool, WNDDrawWindow::kPolygonTool };

bool isToolPosition(int32_t index)
{
    return std::find(kToolPositions.begin(), kToolPositions.end(), index) != kToolPositions.end();
}

}

void WNDDrawWindow::GradientCanvas1_Open()
{
    for (const StripButton& row : kStrip) {
        const QString caption = QString::fromLatin1(row.caption);
        // Rows without a key, the separators and the space, skip the lookup and use their caption
        // as it stands.
        auto button = std::make_shared<GradientButton>(row.key ? LocalizedStrings::lookup(row.key, caption) : caption);
        if (row.tag)
            button->Tag = QString::fromLatin1(row.tag);
        button->Toggle = row.toggle;
        button->Sticky = row.sticky;
        button->IsFlexSpace = row.flexSpace;
        button->IsAquaButton = row.aqua;
        if (row.pressed)
            button->setPressed(true);
        GradientCanvas1->AddButton(button);
    }
}

// The index is not checked against kToolPositions here; GradientCanvas1_ButtonAction does that for
// its own calls. SelectTool(kCircleTool) releases all four tools, presses Circle and gives the
// canvas "CIRC".
void WNDDrawWindow::SelectTool(int32_t index)
{
    // Releasing comes before pressing, because the chosen button is normally among these four and
    // would otherwise end up released.
    for (int32_t position : kToolPositions) {
        if (auto button = GradientCanvas1->Button(position))
            button->setPressed(false);
    }
    auto chosen = GradientCanvas1->Button(index);
    if (chosen)
        chosen->setPressed(true);
    GradientCanvas1->Redraw();
    DrawingCanvas1->SelectTool(chosen ? chosen->Tag.toString() : QString());
}

void WNDDrawWindow::GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, int32_t index)
{
    // A null button gives an empty tag, which matches neither map kind, so the position alone then
    // decides.
    const QString tag = button ? button->Tag.toString() : QString();
    if (tag.compare(QLatin1String("CSS"), Qt::CaseInsensitive) == 0) {
        // The two map buttons take opposite values, here and in the HTML branch. Neither is tested
        // for null, so GradientCanvas1_Open must have added them first.
        GradientCanvas1->Button(kSimpleMapButton)->setValue(0);
        GradientCanvas1->Button(kEffectsMapButton)->setValue(2);
        DrawingCanvas1->setImageMapType(1);
        // The map's kind is not in the undo history: undoing back to the last save must not hide it.
        ChangedOutsideHistory();
        if (DrawingCanvas1->htmlMapOpened()) {
            // The page cannot carry an effects map; the next Save asks where to put the project.
            SetFileToNil();
            // Clearing the flag keeps another press of Effects Map from dropping the file again.
            DrawingCanvas1->setHtmlMapOpened(false);
        }
        showTip(1, Localization::kExportCSSError());
    } else if (tag.compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0) {
        showTip(2, Localization::kExportHTMLShortError());
        GradientCanvas1->Button(kEffectsMapButton)->setValue(0);
        GradientCanvas1->Button(kSimpleMapButton)->setValue(2);
        // Returning to a simple map leaves the file and the opened flag alone, so a file dropped
        // by the CSS branch is not brought back.
        DrawingCanvas1->setImageMapType(0);
        ChangedOutsideHistory();
    } else if (isToolPosition(index)) {
        SelectTool(index);
    }
}

void WNDDrawWindow::BBTool_Action(int32_t index)
{
    SelectTool(index);
}

void WNDDrawWindow::showTip(int32_t number, const QString& text)
{
    // Each tip number has its own setting, so hiding tip 1 for effects maps leaves tip 2 for
    // simple maps showing.
    if (Settings::HideTip(number).value())
        return;
    Service<TipDisplay>::get().ShowTip(number, TipDisplay::kCautionIcon, text);
}
