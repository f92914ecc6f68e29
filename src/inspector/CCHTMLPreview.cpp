// The viewer's container: placement, the status text passed on, and the Edit commands.
#include "inspector/CCHTMLPreview.h"

#include "framework/MenuHandlerTable.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"

#include <QResizeEvent>
#include <array>

namespace {

// Wraps one viewer made by the HTMLPreviewMaker service, passes its status signal on and keeps its
// geometry equal to the container's. One table of item names serves both AddEditHandlers and
// EnableEditItems, so an item cannot be bound without also being enabled.
struct EditBinding {
    const char16_t* item;
    HTMLPreview::EditCommand command;
};

constexpr std::array<EditBinding, 5> kEditBindings { {
    { u"EditCopy", HTMLPreview::EditCommand::Copy },
    { u"EditPaste", HTMLPreview::EditCommand::Paste },
    { u"EditSelectAll", HTMLPreview::EditCommand::SelectAll },
    { u"EditCut", HTMLPreview::EditCommand::Cut },
    { u"EditClear", HTMLPreview::EditCommand::Clear },
} };

}

CCHTMLPreview::CCHTMLPreview(QWidget* parent)
    : QWidget(parent)
    , mViewer(Service<HTMLPreviewMaker>::get().make(this))
{
    resize(kLayoutSize);
    setFocusPolicy(Qt::NoFocus);
    mViewer->setObjectName(QStringLiteral("HTMLPreview"));
    // A widget not yet shown gets no resize event from resize() at once, so the viewer is given
    // its first 300 by 300 geometry here.
    mViewer->setGeometry(rect());
    connect(mViewer, &HTMLPreview::StatusChanged, this, &CCHTMLPreview::HTMLPreview_StatusChanged);
}

void CCHTMLPreview::HTMLPreview_StatusChanged(const QString& text)
{
    Q_EMIT StatusUpdate(text);
}

void CCHTMLPreview::AddEditHandlers(MenuHandlerTable& table)
{
    for (const EditBinding& binding : kEditBindings) {
        // The handler holds the command by value but this by pointer, so the table must not run it
        // after the container is destroyed.
        const HTMLPreview::EditCommand command = binding.command;
        table.AddMenuHandler(QString::fromUtf16(binding.item), [this, command] {
            mViewer->DoEditCommand(command);
            return true;
        });
    }
}

void CCHTMLPreview::EnableEditItems()
{
    const MenuModel& model = Service<MenuModel>::get();
    // An item the model does not have is passed over.
    for (const EditBinding& binding : kEditBindings)
        if (MenuItem* item = model.Child(QString::fromUtf16(binding.item)))
            item->setEnabled(true);
}

void CCHTMLPreview::resizeEvent(QResizeEvent* event)
{
    mViewer->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}
