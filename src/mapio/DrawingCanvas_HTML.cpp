// The canvas's part of the HTML map import: a page's first map taken over as the map document, with its
// shapes, settings and picture, recording nothing for undo.
#include "canvas/DrawingCanvas.h"
#include "core/Localization.h"
#include "mapio/HTMLMapImport.h"
#include "mapio/HTMLPage.h"
#include "shapes/sItem.h"

namespace {

// noUndo is the canvas's loading state; it must not outlive the load, also when a step throws.
class NoUndoWhileLoading {
public:
    explicit NoUndoWhileLoading(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~NoUndoWhileLoading() { m_flag = false; }
    NoUndoWhileLoading(const NoUndoWhileLoading&) = delete;
    NoUndoWhileLoading& operator=(const NoUndoWhileLoading&) = delete;

private:
    bool& m_flag;
};

}

bool DrawingCanvas::LoadHTML(const QString& text, const QFileInfo& file, QString* failure)
{
    // Opened first, as the project loader does: the canvas's Open, coming later, would name the map over
    // the imported name and reset the colours the shapes were given.
    ensurePolished();
    if (!HTMLPage::isHTMLPage(text))
        return false;
    Zoom(1.0);
    const std::optional<HTMLMapImport::ImportedMap> map = HTMLMapImport::read(text, file);
    if (!map) {
        if (failure)
            *failure = Localization::kFileNoMaps();
        else
            HTMLMapImport::showNoMapMessage();
        return false;
    }

    const NoUndoWhileLoading loading(noUndo);
    for (const std::shared_ptr<sItem>& shape : map->shapes) {
        shape->SetProperties(Fill, foreColor, thickness, pTransparency, BorderColor, SelectionColor);
        appendShape(shape);
        Q_EMIT ShapeAdded(shape);
    }
    if (map->pictureFileFound)
        SetBackDrop(map->picture);
    if (!map->pictureRefusal.isEmpty())
        HTMLMapImport::showPictureRefused(file, map->pictureRefusal);
    SetName(map->mapName);
    if (!map->defaultLink.isEmpty())
        gDefaultLink = map->defaultLink;
    HTMLMapOpened = true;
    MyHTMLPicName = map->pictureName;
    DrawIntoBuffer();
    return true;
}
