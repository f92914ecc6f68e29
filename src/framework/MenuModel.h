// The application's one menu model: the menus and items of its bar, shown through shared QMenus in every
// window's own QMenuBar, the menu handlers of the application, the enabling pass, and the dispatch of a
// chosen item. Reached through Service<MenuModel>; its default is an empty bar that the application's
// menu bar replaces at start-up.
//
// Enabling pass (before a menu opens and before a shortcut is dispatched): every item is enabled when its
// AutoEnable is on and disabled otherwise; each item class runs its own enabling event; then the
// application's layer, the front window's, and last the layer of a tool window in front (the inspector
// enables Cut, Copy and Paste for its text fields). A submenu parent is enabled when its AutoEnable is on
// or one of its entries is enabled; menu titles always are.
//
// Dispatch of a chosen item: after a fresh pass a disabled item does nothing. The item class's own action
// goes first, then the handlers bound to the item's name in the tool window in front, the front window and
// the application, in that order; the first that answers true ends it.
//
// The front window is the active window unless that is a floating tool window (Qt::Tool); then it is the
// window that was active before it. So Ctrl+S typed in the inspector saves the document behind it.
#pragma once

#include "framework/MenuHandlerTable.h"
#include "framework/MenuItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QMenuBar;
class QWidget;
class MenuWindow;

class MenuModel : public QObject {
    Q_OBJECT
public:
    MenuModel();
    ~MenuModel() override;
    static std::unique_ptr<MenuModel> makeDefault();

    // The bar: its children are the menus, in the order they stand.
    MenuItem& bar() { return *mBar; }
    const MenuItem& bar() const { return *mBar; }

    // Finds an item anywhere in the bar by name (case ignored), an array member by name and index.
    MenuItem* Child(const QString& name) const;
    MenuItem* Child(const QString& name, int32_t index) const;

    // Adds the item as the next member of the array of its name: in the menu holding the members, right
    // after the member with the highest index, taking that index plus one. Nothing (the item is
    // dropped) when the bar holds no member of that name.
    MenuItem* InstallClone(std::unique_ptr<MenuItem> item);

    // Puts the replacement in the old item's place with its name, caption, shortcut, AutoEnable, index,
    // enabled state and check mark; the old item's entries move over. How an item class built later takes
    // over from the plain item standing in for it. Answers the replacement, nothing when old is not here.
    MenuItem* replaceItem(MenuItem* old, std::unique_ptr<MenuItem> replacement);

    // A new menu bar showing the model's menus, for a window to place (QMainWindow::setMenuBar). Menus
    // added later appear in it too.
    QMenuBar* createMenuBar(QWidget* parent = nullptr);
    void attach(QMenuBar* menuBar);

    // The application's handlers (the framework application's _AddMenuHandler).
    MenuHandlerTable& applicationHandlers() { return mApplicationHandlers; }
    void AddMenuHandler(const QString& name, MenuHandlerTable::Handler handler);
    void AddMenuHandler(const QString& name, MenuHandlerTable::IndexedHandler handler);
    // The application's enabling layer (its class chain), run after the items' own enabling events.
    void setApplicationEnabling(std::function<void()> layer) { mApplicationEnabling = std::move(layer); }

    void runEnablingPass();
    // Carries out the chosen item as described above; true when something handled it.
    bool dispatch(MenuItem* item);

    QWidget* frontWindow() const;
    // The floating tool window in front, when a tool window is the active window.
    QWidget* toolWindowInFront() const;

    // The key sequence belongs to the item from now on; any other item holding it loses it.
    void claimShortcut(MenuItem* item);

Q_SIGNALS:
    // After every enabling pass.
    void enablingPassDone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MenuItem;
    void menuInserted(int position, MenuItem* menu);
    void menuRemoved(MenuItem* menu);
    void watchMenu(QMenu* menu);
    static MenuWindow* participant(QWidget* window);

    std::unique_ptr<MenuItem> mBar;
    MenuHandlerTable mApplicationHandlers;
    std::function<void()> mApplicationEnabling;
    QList<QPointer<QMenuBar>> mMenuBars;
    QList<QPointer<QWidget>> mActivated; // windows other than tool windows, most recently active last
    bool mInPass = false;
};
