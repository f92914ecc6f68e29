// The registry of menu-item classes by name.
#include "framework/MenuItemClasses.h"

// Maps case-folded class names to factories and builds menu items from them on request, starting
// with an empty registry.
std::unique_ptr<MenuItemClasses> MenuItemClasses::makeDefault()
{
    return std::make_unique<MenuItemClasses>();
}

void MenuItemClasses::registerClass(const QString& className, Factory factory)
{
    if (factory)
        mFactories.insert(className.toCaseFolded(), std::move(factory));
}

bool MenuItemClasses::isRegistered(const QString& className) const
{
    return mFactories.contains(className.toCaseFolded());
}

std::unique_ptr<MenuItem> MenuItemClasses::create(const QString& className, const Factory& standIn) const
{
    const auto found = mFactories.constFind(className.toCaseFolded());
    if (found != mFactories.constEnd())
        if (std::unique_ptr<MenuItem> item = found.value()())
            return item;
    return standIn ? standIn() : std::make_unique<MenuItem>();
}
