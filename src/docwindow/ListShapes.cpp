// The shape list's rows and painting.
#include "docwindow/ListShapes.h"

#include "core/LocalizedStrings.h"
#include "core/Resources.h"
#include "framework/Graphics.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "shapes/sItem.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

// The kind's icon resource, "" for a kind without one.
QString iconName(const QString& kind)
{
    if (kind.compare(QLatin1String("RECT"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("rect.png");
    if (kind.compare(QLatin1String("CIRC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("circle.png");
    if (kind.compare(QLatin1String("POLY"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("poly.png");
    return QString();
}

}

ListShapes::ListShapes(QWidget* parent)
    : MegaListbox(parent)
{
    connect(this, &MegaListbox::PreBackGroundPaint, this, &ListShapes::preBackgroundPaint);
    CellBackgroundPaint = [this](QPainter& g, int row, int column) { return cellBackgroundPaint(g, row, column); };
    CellTextPaint = [this](QPainter& g, int row, int column, int, int) { return cellTextPaint(g, row, column); };
    connect(header(), &QHeaderView::sectionClicked, this, &ListShapes::headingClicked);
}

void ListShapes::openEvent()
{
    MegaListbox::openEvent();
    auto edit = std::make_shared<cListButton>();
    edit->Caption
        = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "ListShapes.kEdit"), QStringLiteral("edit"));
    edit->Tag = QStringLiteral("edit");
    AddButton(edit);
}

void ListShapes::AddShape(const std::shared_ptr<sItem>& shape)
{
    if (!shape)
        return;
    AppendShape(shape);
    selectQuietly(ListCount() - 1);
}

void ListShapes::selectQuietly(int row)
{
    const QScopedValueRollback<bool> quiet(DontFireChange, true);
    setListIndex(row);
}

void ListShapes::AppendShape(const std::shared_ptr<sItem>& shape)
{
    if (!shape)
        return;
    // Plain: a click on the name selects the row; editing is opened by the window (Return).
    AddRowWithCell(shape->Name, 0, kNameLeft, shape->ShapeType());
}

void ListShapes::InsertShape(int row, const std::shared_ptr<sItem>& shape)
{
    if (shape)
        InsertRowWithCell(row, shape->Name, 0, kNameLeft, shape->ShapeType());
}

void ListShapes::RemoveShape(const std::shared_ptr<sItem>&) { }

void ListShapes::preBackgroundPaint(QPainter& g, int row, int)
{
    // Selected rows get the list's gradient instead.
    if (!Selected(row))
        g.fillRect(g.window(), kBandColor);
}

bool ListShapes::cellBackgroundPaint(QPainter& g, int row, int)
{
    if (row >= ListCount())
        return false;
    const QString name = iconName(CellTag(row, 0).toString());
    if (name.isEmpty())
        return false;
    const std::shared_ptr<Picture> icon = Resources::GetPNGPicture(name);
    if (icon) {
        Graphics graphics(g, g.window().width(), g.window().height());
        graphics.DrawPicture(icon, kIconLeft, (g.window().height() - icon->Height()) / 2);
    }
    return false;
}

bool ListShapes::cellTextPaint(QPainter& g, int row, int column)
{
    const int offset = CellAlignmentOffset(row, column);
    const int room = std::max(0, g.window().width() - offset - kButtonRoom);
    // The cell buttons were drawn in their own font; the name is in the list's.
    g.setFont(listFont());
    const QString text = QFontMetrics(g.font()).elidedText(Cell(row, 0), Qt::ElideRight, room);
    g.drawText(offset, kNameBaseline, text);
    return true;
}

void ListShapes::enableMenuItemsEvent()
{
    MegaListbox::enableMenuItemsEvent();
    // A single-selection list still offers Select All while it has the focus.
    if (MenuItem* selectAll = Service<MenuModel>::get().Child(QStringLiteral("EditSelectAll")))
        selectAll->setEnabled(true);
}

void ListShapes::mouseDoubleClickEvent(QMouseEvent* event)
{
    MegaListbox::mouseDoubleClickEvent(event);
    const QPoint at = fromViewport(event->position().toPoint());
    if (at.y() >= headingHeight() && !InButton(at.x(), at.y()))
        Q_EMIT DoubleClick();
}

bool ListShapes::keyDownEvent(const QString& key)
{
    // The Return that ends an edit of a name comes on from the editing field; it has done its work.
    if (state() == QAbstractItemView::EditingState)
        return true;
    return MegaListbox::keyDownEvent(key);
}

void ListShapes::headingClicked(int column)
{
    if (!(SortColumn && SortColumn(column)))
        sortItems(column, Qt::AscendingOrder);
}
