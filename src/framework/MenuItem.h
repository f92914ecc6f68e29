// One item of the application's menu model: a menu title, a command, a separator or a submenu parent.
// Items form a tree under the model's bar; each is shown through one QAction (a submenu's is its QMenu's
// menu action) that every window's QMenuBar shares, so a caption, check mark or enabled state set here
// shows everywhere at once. Item classes with an enabling event and an action of their own derive from it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class MenuModel;

class MenuItem : public QObject {
    Q_OBJECT
public:
    // Where a desktop with an application menu would show the item (the About entry and its separators,
    // Preferences, Quit). This platform keeps them in the menu that holds them; the kind sets the
    // action's menu role.
    enum class Kind { Plain, ApplicationMenu, Preferences, Quit };

    MenuItem();
    explicit MenuItem(const QString& text);
    ~MenuItem() override;

    // The identifier accessors and handlers use; compared without regard to case.
    QString Name() const { return mName; }
    void setName(const QString& name) { mName = name; }
    bool hasName(const QString& name) const;

    // The caption; "-" makes the item a separator.
    QString Text() const { return mText; }
    void setText(const QString& text);
    bool isSeparator() const { return mText == QLatin1String("-"); }

    // The shortcut in the notation "Cmd+Shift+S" (see MenuShortcut). One key sequence belongs to one item
    // of a model: an item given a sequence another item holds takes it, and the other is left without.
    QString KeyboardShortcut() const { return mShortcut; }
    void setKeyboardShortcut(const QString& notation);
    // The key alone, with Command: "Q" is "Cmd+Q".
    void setCommandKey(const QString& key);
    // The sequence the notation names; the action carries it only while the item is in a model's bar.
    QKeySequence keySequence() const { return mKeySequence; }

    // On: every enabling pass enables the item before any handler runs. Off: each pass starts with it
    // disabled. Setting it also sets the state the item shows until the first pass.
    bool AutoEnable() const { return mAutoEnable; }
    void setAutoEnable(bool on);

    // The member's index within its item array, -1 for an item of its own.
    int32_t Index() const { return mIndex; }
    void setIndex(int32_t index) { mIndex = index; }

    bool Enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    bool Checked() const { return mChecked; }
    void setChecked(bool checked);

    Kind kind() const { return mKind; }

    // The tree. Appended and inserted items are owned by this item.
    MenuItem* Parent() const { return mParent; }
    int Count() const { return int(mChildren.size()); }
    MenuItem* Item(int position) const;
    int positionOf(const MenuItem* child) const { return int(mChildren.indexOf(const_cast<MenuItem*>(child))); }
    MenuItem* Append(std::unique_ptr<MenuItem> item);
    // Inserts at the position (0 is the top); a position out of range appends.
    MenuItem* Insert(int position, std::unique_ptr<MenuItem> item);
    // Takes the child out of the tree and hands it over; nullptr when it is no child of this item.
    std::unique_ptr<MenuItem> take(MenuItem* child);
    // Takes the child out and deletes it once control returns to the event loop, so an item may remove
    // itself from within its own enabling event or action.
    void Remove(int position);
    void Remove(MenuItem* child);

    // The first child of that name, or nothing.
    MenuItem* Child(const QString& name) const;
    // The first item of that name anywhere below this one (depth first, in menu order), or nothing.
    MenuItem* find(const QString& name) const;
    // The array member of that name and index anywhere below this one, or nothing.
    MenuItem* find(const QString& name, int32_t index) const;
    // Every item of that name below this one, in menu order.
    QList<MenuItem*> findAll(const QString& name) const;

    // The model whose bar holds this item, or nothing while it is not in one.
    MenuModel* model() const;

    // What Qt shows: the item's QAction (for a submenu, its QMenu's menu action).
    QAction* action() const;
    // The item's QMenu: a menu title always has one, other items once they have entries.
    QMenu* menu() const { return mMenu; }

    // The item class's own enabling event, run in every pass right after AutoEnable was applied.
    virtual void EnableMenu() { }
    // The item class's own action; true means handled, and no menu handler is asked.
    virtual bool Action() { return false; }
    // True for a class with an action of its own: such an item needs no menu handler to stay enabled.
    virtual bool hasOwnAction() const { return false; }

protected:
    void setKind(Kind kind);

private:
    friend class MenuModel;
    void updateAction();
    void ensureMenu();
    void showChild(int position, MenuItem* child);
    void claimShortcuts();
    void refreshTree();
    QString shownText() const;
    bool isMenuTitle() const;

    QString mName;
    QString mText;
    QString mShortcut;
    QKeySequence mKeySequence;
    bool mAutoEnable = true;
    bool mEnabled = true;
    bool mChecked = false;
    int32_t mIndex = -1;
    Kind mKind = Kind::Plain;

    MenuItem* mParent = nullptr;
    QList<MenuItem*> mChildren;
    MenuModel* mModel = nullptr; // set on the model's bar only
    QAction* mAction = nullptr; // owned (a child QObject)
    QMenu* mMenu = nullptr; // owned; parentless so every window's bar can show it
};

// The framework's item classes shown by other desktops in the application menu.
class AppleMenuItem : public MenuItem {
    Q_OBJECT
public:
    AppleMenuItem();
};

class PrefsMenuItem : public MenuItem {
    Q_OBJECT
public:
    PrefsMenuItem();
};

// Quit: its action closes every window through its close guard and ends the program when all closed.
class QuitMenuItem : public MenuItem {
    Q_OBJECT
public:
    QuitMenuItem();
    bool Action() override;
    bool hasOwnAction() const override { return true; }
};
