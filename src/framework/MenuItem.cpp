// Menu items: their attributes, their tree, and the QAction and QMenu that show them.
#include "framework/MenuItem.h"

#include "framework/MenuModel.h"
#include "framework/MenuShortcut.h"
#include "framework/Seams.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

MenuItem::MenuItem()
    : mAction(new QAction(this))
{
    // One action serves every window's bar, so its shortcut must not depend on which window is active;
    // a modal dialog still blocks it.
    mAction->setShortcutContext(Qt::ApplicationShortcut);
    mAction->setMenuRole(QAction::NoRole);
    connect(mAction, &QAction::triggered, this, [this] {
        QPointer<MenuItem> self(this);
        if (MenuModel* m = model())
            m->dispatch(this);
        // Qt flips a checkable action's mark when it is chosen; the mark is the model's to set.
        if (self)
            updateAction();
    });
}

MenuItem::MenuItem(const QString& text)
    : MenuItem()
{
    setText(text);
}

MenuItem::~MenuItem()
{
    // The menu has no Qt parent (every window's bar shows it); it cannot outlive the application.
    if (QCoreApplication::instance())
        delete mMenu;
}

bool MenuItem::hasName(const QString& name) const
{
    return mName.compare(name, Qt::CaseInsensitive) == 0;
}

void MenuItem::setText(const QString& text)
{
    mText = text;
    updateAction();
}

void MenuItem::setKeyboardShortcut(const QString& notation)
{
    mShortcut = notation;
    mKeySequence = MenuShortcut::toKeySequence(notation);
    updateAction();
    if (!mKeySequence.isEmpty())
        if (MenuModel* m = model())
            m->claimShortcut(this);
}

void MenuItem::setCommandKey(const QString& key)
{
    setKeyboardShortcut(key.isEmpty() ? QString() : QStringLiteral("Cmd+") + key);
}

void MenuItem::setAutoEnable(bool on)
{
    mAutoEnable = on;
    setEnabled(on);
}

void MenuItem::setEnabled(bool enabled)
{
    if (mEnabled == enabled)
        return;
    mEnabled = enabled;
    updateAction();
}

void MenuItem::setChecked(bool checked)
{
    if (mChecked == checked)
        return;
    mChecked = checked;
    updateAction();
}

void MenuItem::setKind(Kind kind)
{
    mKind = kind;
    updateAction();
}

MenuItem* MenuItem::Item(int position) const
{
    return position >= 0 && position < mChildren.size() ? mChildren.at(position) : nullptr;
}

MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item)
{
    return Insert(Count(), std::move(item));
}

MenuItem* MenuItem::Insert(int position, std::unique_ptr<MenuItem> item)
{
    if (!item)
        return nullptr;
    if (position < 0 || position > Count())
        position = Count();
    MenuItem* child = item.release();
    if (mModel)
        child->ensureMenu(); // a menu title is a menu even before it has items
    child->setParent(this);
    child->mParent = this;
    mChildren.insert(position, child);
    child->refreshTree(); // a menu title shows its access-key marker; shortcuts become live in a model
    showChild(position, child);
    child->claimShortcuts();
    return child;
}

std::unique_ptr<MenuItem> MenuItem::take(MenuItem* child)
{
    const int position = positionOf(child);
    if (position < 0)
        return nullptr;
    mChildren.removeAt(position);
    if (mModel)
        mModel->menuRemoved(child);
    else if (mMenu)
        mMenu->removeAction(child->action());
    child->mParent = nullptr;
    child->setParent(nullptr);
    // An application-wide shortcut fires wherever its action lives; out of the bar it must not compete
    // with the items still there.
    child->refreshTree();
    return std::unique_ptr<MenuItem>(child);
}

void MenuItem::Remove(int position)
{
    Remove(Item(position));
}

void MenuItem::Remove(MenuItem* child)
{
    if (std::unique_ptr<MenuItem> taken = take(child))
        taken.release()->deleteLater();
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (MenuItem* child : mChildren)
        if (child->hasName(name))
            return child;
    return nullptr;
}

MenuItem* MenuItem::find(const QString& name) const
{
    for (MenuItem* child : mChildren) {
        if (child->hasName(name))
            return child;
        if (MenuItem* below = child->find(name))
            return below;
    }
    return nullptr;
}

MenuItem* MenuItem::find(const QString& name, int32_t index) const
{
    for (MenuItem* item : findAll(name))
        if (item->Index() == index)
            return item;
    return nullptr;
}

QList<MenuItem*> MenuItem::findAll(const QString& name) const
{
    QList<MenuItem*> found;
    for (MenuItem* child : mChildren) {
        if (child->hasName(name))
            found.append(child);
        found.append(child->findAll(name));
    }
    return found;
}

MenuModel* MenuItem::model() const
{
    const MenuItem* top = this;
    while (top->mParent)
        top = top->mParent;
    return top->mModel;
}

QAction* MenuItem::action() const
{
    return mMenu ? mMenu->menuAction() : mAction;
}

bool MenuItem::isMenuTitle() const
{
    return mParent && mParent->mModel;
}

QString MenuItem::shownText() const
{
    // Only menu titles carry an access-key marker ("&Edit"); anywhere else an ampersand is text (a window
    // title, a file name).
    if (isMenuTitle())
        return mText;
    QString shown = mText;
    return shown.replace(u'&', QLatin1String("&&"));
}

void MenuItem::updateAction()
{
    QAction* shown = action();
    shown->setSeparator(isSeparator());
    // Some styles draw a separator's text as a heading: the "-" is only the model's mark.
    shown->setText(isSeparator() ? QString() : shownText());
    if (mMenu)
        mMenu->setTitle(shownText());
    shown->setEnabled(mEnabled || isMenuTitle());
    if (!mMenu)
        shown->setShortcut(model() ? mKeySequence : QKeySequence());
    shown->setCheckable(mChecked);
    shown->setChecked(mChecked);
    switch (mKind) {
    case Kind::Plain:
        shown->setMenuRole(QAction::NoRole);
        break;
    case Kind::ApplicationMenu:
        shown->setMenuRole(QAction::ApplicationSpecificRole);
        break;
    case Kind::Preferences:
        shown->setMenuRole(QAction::PreferencesRole);
        break;
    case Kind::Quit:
        shown->setMenuRole(QAction::QuitRole);
        break;
    }
}

void MenuItem::ensureMenu()
{
    if (mMenu || mModel)
        return;
    mMenu = new QMenu;
    mMenu->menuAction()->setMenuRole(QAction::NoRole);
    connect(mMenu, &QMenu::aboutToShow, this, [this] {
        if (MenuModel* m = model())
            m->runEnablingPass();
    });
    // A submenu parent shows through its menu's action from now on: swap it in where the plain action
    // stood.
    if (mParent) {
        if (mParent->mModel) {
            mParent->mModel->menuRemoved(this);
            mParent->mModel->menuInserted(mParent->positionOf(this), this);
        } else if (mParent->mMenu) {
            mParent->mMenu->insertAction(mAction, mMenu->menuAction());
            mParent->mMenu->removeAction(mAction);
        }
    }
    mAction->setShortcut(QKeySequence());
    updateAction();
}

void MenuItem::showChild(int position, MenuItem* child)
{
    if (mModel) {
        mModel->menuInserted(position, child);
        return;
    }
    ensureMenu();
    MenuItem* next = Item(position + 1);
    mMenu->insertAction(next ? next->action() : nullptr, child->action());
}

void MenuItem::refreshTree()
{
    updateAction();
    for (MenuItem* child : mChildren)
        child->refreshTree();
}

void MenuItem::claimShortcuts()
{
    MenuModel* m = model();
    if (!m)
        return;
    if (!mKeySequence.isEmpty())
        m->claimShortcut(this);
    for (MenuItem* child : mChildren)
        child->claimShortcuts();
}

AppleMenuItem::AppleMenuItem()
{
    setKind(Kind::ApplicationMenu);
}

PrefsMenuItem::PrefsMenuItem()
{
    setKind(Kind::Preferences);
}

QuitMenuItem::QuitMenuItem()
{
    setKind(Kind::Quit);
}

bool QuitMenuItem::Action()
{
    // Each window's close guard may refuse (a document with unsaved changes whose user cancels); then
    // the program goes on.
    QApplication::closeAllWindows();
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window->isVisible() && window->isWindow() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip)
            return true;
    Seams::desktop().requestQuit(0);
    return true;
}
