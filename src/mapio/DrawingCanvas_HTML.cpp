// The canvas's part of the HTML map import: a page's first map taken over as the map document, with its
// shapes, settings and picture, recording nothing for undo; and the map as a save into the page writes it.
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
    HTMLMapOrigin = PageSaveBack::MapOrigin();
    // One origin for every area: grown once, not rehashed over and over on a large page.
    HTMLMapOrigin.areas.reserve(map->shapes.size());
    for (qsizetype i = 0; i < map->shapes.size(); ++i) {
        const std::shared_ptr<sItem>& shape = map->shapes[i];
        shape->SetProperties(Fill, foreColor, thickness, pTransparency, BorderColor, SelectionColor);
        HTMLMapOrigin.areas.insert(shape->GetUniqueId(),
            PageSaveBack::AreaOrigin { map->areas[i].tag, map->areas[i].element, PageAreaValues(*shape) });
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
    HTMLMapOrigin.name = gMapName;
    HTMLMapOrigin.defaultLink = gDefaultLink;
    if (map->defaultTag >= 0) {
        PageSaveBack::AreaValues values;
        values.shape = QStringLiteral("default");
        values.href = map->defaultLink;
        HTMLMapOrigin.defaultArea = PageSaveBack::AreaOrigin { map->defaultTag, map->defaultTagText, values };
    }
    HTMLMapOpened = true;
    MyHTMLPicName = map->pictureName;
    DrawIntoBuffer();
    return true;
}

PageSaveBack::AreaValues DrawingCanvas::PageAreaValues(const sItem& shape)
{
    PageSaveBack::AreaValues values;
    values.shape = shape.GetShapeTypeForHTML();
    values.coords = shape.GetPointsForHTML();
    values.href = shape.outMyURL;
    values.alt = shape.outAlt;
    values.title = shape.outTitle;
    values.newWindow = shape.outOpenInNewWindow;
    return values;
}

PageSaveBack::MapNow DrawingCanvas::PageMapNow() const
{
    PageSaveBack::MapNow map;
    map.name = gMapName;
    map.defaultLink = gDefaultLink;
    for (const std::shared_ptr<sItem>& shape : shapes())
        map.areas.append(PageSaveBack::MapArea { shape->GetUniqueId(), PageAreaValues(*shape) });
    return map;
}
