// Item classes by name, for a menu bar built before (or without) the subsystems that define some of its
// item classes: the bar asks for "ShowToolbarMenuItem" and gets the registered class, or the stand-in it
// names until that class is registered. Reached through Service<MenuItemClasses>.
#pragma once

#include "framework/MenuItem.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class MenuItemClasses {
public:
    using Factory = std::function<std::unique_ptr<MenuItem>()>;

    static std::unique_ptr<MenuItemClasses> makeDefault();

    // Registers (or replaces) the class's no-argument constructor; names compared without regard to case.
    void registerClass(const QString& className, Factory factory);
    bool isRegistered(const QString& className) const;

    // A new item of the class; the stand-in's item (a plain item when none is given) while the class is
    // not registered.
    std::unique_ptr<MenuItem> create(const QString& className, const Factory& standIn = {}) const;

private:
    QHash<QString, Factory> mFactories;
};
