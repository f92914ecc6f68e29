// The menu model: lookups, item arrays, the bars that show it, the enabling pass and dispatch.
#include "framework/MenuModel.h"

#include "framework/MenuWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

// Holds the menu tree under one bar item and keeps the attached menu bars in step with it by
// sharing the items' actions. An application-wide event filter records which window was active
// last and runs an enabling pass ahead of shortcuts. The pass sets item states in layers, each
// able to override the one before, and dispatch runs it again before it offers the chosen item to
// its own action and then to the handler tables. Items and windows may be deleted by the code
// these steps call, so they are held through QPointer and checked again before use.
MenuWindow::~MenuWindow() = default;

namespace {

bool isToolWindow(const QWidget* window)
{
    return window && window->windowType() == Qt::Tool;
}

// Depth first, each parent ahead of its own entries. The list is a snapshot: callers can walk it
// while items are removed, because a deleted item turns into a null pointer instead of upsetting
// the loop.
void collect(MenuItem* item, QList<QPointer<MenuItem>>& into)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        into.append(child);
        collect(child, into);
    }
}

// A submenu parent is available exactly when one of its entries is: a submenu of dead entries is itself
// dead. Returns whether the item ends up enabled.
bool settleSubmenus(MenuItem* item)
{
    bool anyChild = false;
    bool anyEntry = false;
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        if (child->isSeparator())
            continue;
        // Tells a real submenu from a leaf. An item with no entries, or with separators alone,
        // keeps the state the pass gave it.
        anyEntry = true;
        // No early exit once an enabled entry is found: the recursion also settles the submenus
        // further down, so each child has to be visited.
        if (settleSubmenus(child))
            anyChild = true;
    }
    if (anyEntry)
        item->setEnabled(anyChild);
    return item->Enabled();
}

}

MenuModel::MenuModel()
    : mBar(std::make_unique<MenuItem>())
{
    mBar->mModel = this;
    // The filter needs an existing application object. A model built before it gets no activation
    // history and no pass ahead of shortcuts.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

MenuModel::~MenuModel() = default;

std::unique_ptr<MenuModel> MenuModel::makeDefault()
{
    return std::make_unique<MenuModel>();
}

MenuItem* MenuModel::Child(const QString& name) const
{
    return mBar->find(name);
}

MenuItem* MenuModel::Child(const QString& name, int32_t index) const
{
    return mBar->find(name, index);
}

MenuItem* MenuModel::InstallClone(std::unique_ptr<MenuItem> item)
{
    if (!item)
        return nullptr;
    MenuItem* last = nullptr;
    // Members may stand in any order, so the highest index is searched for. With indexes 0, 4 and
    // 1 the new item gets 5 and stands right after member 4.
    for (MenuItem* member : mBar->findAll(item->Name()))
        if (!last || member->Index() > last->Index())
            last = member;
    if (!last || !last->Parent())
        return nullptr;
    item->setIndex(last->Index() + 1);
    MenuItem* holder = last->Parent();
    return holder->Insert(holder->positionOf(last) + 1, std::move(item));
}

MenuItem* MenuModel::replaceItem(MenuItem* old, std::unique_ptr<MenuItem> replacement)
{
    // The parent check also turns away the bar item itself, which has no holder to be replaced in.
    if (!old || !replacement || old->model() != this || !old->Parent())
        return nullptr;
    MenuItem* holder = old->Parent();
    // Position and shortcut are read while the old item is still in place; nothing is read from it
    // after its removal.
    const int position = holder->positionOf(old);
    replacement->setName(old->Name());
    replacement->setAutoEnable(old->AutoEnable());
    replacement->setIndex(old->Index());
    replacement->setText(old->Text());
    replacement->setEnabled(old->Enabled());
    replacement->setChecked(old->Checked());
    const QString shortcut = old->KeyboardShortcut();
    // Taking the first entry each time keeps the entries in their order.
    while (old->Count() > 0)
        replacement->Append(old->take(old->Item(0)));
    holder->Remove(old);
    MenuItem* placed = holder->Insert(position, std::move(replacement));
    placed->setKeyboardShortcut(shortcut);
    return placed;
}

QMenuBar* MenuModel::createMenuBar(QWidget* parent)
{
    auto* menuBar = new QMenuBar(parent);
    attach(menuBar);
    return menuBar;
}

void MenuModel::attach(QMenuBar* menuBar)
{
    if (!menuBar)
        return;
    // Bars die with their windows and leave null entries behind; these go first so that the loops
    // over the list can use each pointer unchecked.
    mMenuBars.removeAll(nullptr);
    if (mMenuBars.contains(menuBar))
        return;
    mMenuBars.append(menuBar);
    for (int i = 0; i < mBar->Count(); ++i)
        menuBar->addAction(mBar->Item(i)->action());
}

void MenuModel::menuInserted(int position, MenuItem* menu)
{
    mMenuBars.removeAll(nullptr);
    for (const QPointer<QMenuBar>& menuBar : std::as_const(mMenuBars)) {
        const QList<QAction*> shown = menuBar->actions();
        // A position past the end yields a null action, and insertAction then appends. With three
        // menus shown, position 3 puts the new one last.
        menuBar->insertAction(shown.value(position, nullptr), menu->action());
    }
}

void MenuModel::menuRemoved(MenuItem* menu)
{
    mMenuBars.removeAll(nullptr);
    for (const QPointer<QMenuBar>& menuBar : std::as_const(mMenuBars))
        menuBar->removeAction(menu->action());
}

void MenuModel::AddMenuHandler(const QString& name, MenuHandlerTable::Handler handler)
{
    mApplicationHandlers.AddMenuHandler(name, std::move(handler));
}

void MenuModel::AddMenuHandler(const QString& name, MenuHandlerTable::IndexedHandler handler)
{
    mApplicationHandlers.AddMenuHandler(name, std::move(handler));
}

MenuWindow* MenuModel::participant(QWidget* window)
{
    // Gives null both for no window and for a window that takes no part in menu commands, so
    // callers need one test.
    return dynamic_cast<MenuWindow*>(window);
}

QWidget* MenuModel::frontWindow() const
{
    QWidget* active = QApplication::activeWindow();
    if (active && !isToolWindow(active))
        return active;
    // Also reached when no window of the application is active. Newest first, passing over windows
    // since destroyed or hidden.
    for (auto it = mActivated.crbegin(); it != mActivated.crend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

QWidget* MenuModel::toolWindowInFront() const
{
    QWidget* active = QApplication::activeWindow();
    return isToolWindow(active) ? active : nullptr;
}

void MenuModel::runEnablingPass()
{
    // Enabling code may cause another pass; the nested call returns at once, without the signal,
    // and the outer pass carries on.
    if (mInPass)
        return;
    // Clears the flag on any way out, an exception included; a flag left set would block later
    // passes.
    struct PassGuard {
        bool& flag;
        explicit PassGuard(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~PassGuard() { flag = false; }
    } guard(mInPass);

    QList<QPointer<MenuItem>> items;
    collect(mBar.get(), items);
    // The baseline goes over the whole tree before any enabling event runs, so an event may set
    // other items' states without having them reset.
    for (const QPointer<MenuItem>& item : std::as_const(items))
        if (item && !item->isSeparator())
            item->setEnabled(item->AutoEnable());
    // An item's own enabling event may remove it (a window entry whose window is gone). Separators get
    // theirs too: the Window menu's separator under Zoom is a window entry without a window.
    for (const QPointer<MenuItem>& item : std::as_const(items))
        if (item && item->Parent())
            item->EnableMenu();
    if (mApplicationEnabling)
        mApplicationEnabling();
    // Looked up after the application's layer, which may change the windows. The participants are
    // fetched anew further down because a window's own layer may destroy it.
    const QPointer<QWidget> front = frontWindow();
    const QPointer<QWidget> tool = toolWindowInFront();
    if (MenuWindow* window = participant(front))
        window->enableMenuItems();
    if (MenuWindow* window = participant(tool))
        window->enableMenuItems();
    // Last: an entry that nothing would carry out is disabled, so a click or its shortcut is never lost
    // without a sign (a command this platform has no use for, or one no window in front handles).
    MenuWindow* const frontHandlers = participant(front);
    MenuWindow* const toolHandlers = participant(tool);
    for (const QPointer<MenuItem>& item : std::as_const(items)) {
        if (!item || item->isSeparator() || item->Count() > 0 || !item->Enabled() || item->hasOwnAction())
            continue;
        // A menu without entries hangs directly on the bar and has no command to handle, so it is
        // not disabled here.
        if (item->Parent() == mBar.get())
            continue;
        const QString name = item->Name();
        // Asks whether a handler is bound, not whether it would answer true; a bound handler may
        // still decline in dispatch.
        if (mApplicationHandlers.hasHandler(name) || (frontHandlers && frontHandlers->menuHandlers().hasHandler(name))
            || (toolHandlers && toolHandlers->menuHandlers().hasHandler(name)))
            continue;
        item->setEnabled(false);
    }
    // Has to follow the step above, so that a submenu whose last live entries were just disabled
    // is disabled with them.
    for (int i = 0; i < mBar->Count(); ++i)
        settleSubmenus(mBar->Item(i));
    Q_EMIT enablingPassDone();
}

bool MenuModel::dispatch(MenuItem* item)
{
    const QPointer<MenuItem> chosen(item);
    runEnablingPass();
    if (!chosen || chosen->model() != this || chosen->isSeparator() || !chosen->Enabled())
        return false;
    if (chosen->Action())
        return true;
    // The item's action may delete the item even when it answers false.
    if (!chosen)
        return false;
    // Copied out before any handler runs, since a handler may remove the item and the next one
    // still needs both values.
    const QString name = chosen->Name();
    const int32_t index = chosen->Index();
    // Either window may close itself in its handler; each is asked only while it still exists.
    const QPointer<QWidget> tool = toolWindowInFront();
    const QPointer<QWidget> front = frontWindow();
    for (const QPointer<QWidget>& window : { tool, front }) {
        MenuWindow* handlers = window ? participant(window) : nullptr;
        if (handlers && handlers->menuHandlers().invoke(name, index))
            return true;
    }
    return mApplicationHandlers.invoke(name, index);
}

void MenuModel::claimShortcut(MenuItem* item)
{
    // Without the empty check, an item with no shortcut would match all others that have none and
    // clear their shortcut text.
    if (!item || item->keySequence().isEmpty())
        return;
    QList<QPointer<MenuItem>> items;
    collect(mBar.get(), items);
    for (const QPointer<MenuItem>& other : std::as_const(items)) {
        if (other && other != item && other->keySequence() == item->keySequence()) {
            other->mShortcut.clear();
            other->mKeySequence = QKeySequence();
            other->updateAction();
        }
    }
}

bool MenuModel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: {
        auto* window = qobject_cast<QWidget*>(watched);
        // Qt sends this event to the widgets inside a window as well, hence the isWindow test.
        if (window && window->isWindow() && !isToolWindow(window)) {
            mActivated.removeAll(nullptr);
            // Moves the window to the end instead of listing it twice: activating A, B, then A
            // leaves B, A.
            mActivated.removeAll(window);
            mActivated.append(window);
        }
        break;
    }
    // Qt sends this before it matches shortcuts, and a disabled action's shortcut does not fire,
    // so states must be fresh by now.
    case QEvent::ShortcutOverride: {
        // Every shortcut of the bar but Clear's Delete has Command or Option: no other plain key can be one,
        // and typing should not cost a pass per key.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            || key->key() == Qt::Key_Delete)
            runEnablingPass();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
