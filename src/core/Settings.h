// Every preference the program keeps, each declared once with its name, kind and default. Code reads and
// writes the preferences only through these. The names are the ones stored files hold: never rename one.
#pragma once

#include "core/Preferences.h"
#include "core/SettingsNotifier.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Settings {

// A stored item of any kind; the Open Recent list is kept this way.
using Item = std::shared_ptr<TransportableItem>;

// One preference. `value()` gives the stored value of the key's kind, else the default (a value of another
// kind, from a damaged or foreign file, reads as the default); `set` stores into memory only and, for a key
// declared with a signal of `SettingsNotifier`, raises it when the value read changed.
template <typename T> class Key {
    static_assert(
        std::is_same_v<T,
            bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> || std::is_same_v<T, QString> || std::is_same_v<T, QColor> || std::is_same_v<T, Item>,
        "a preference holds a Boolean, an integer, a double, a text, a colour or an item");

public:
    using Argument = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;
    using Changed = void (SettingsNotifier::*)(Argument);

    constexpr Key(const char* name, T defaultValue, Changed changed = nullptr)
        : mName(name)
        , mDefault(std::move(defaultValue))
        , mChanged(changed)
    {
    }
    Key(const char* prefix, QString suffix, T defaultValue)
        : mName(prefix)
        , mSuffix(std::move(suffix))
        , mDefault(std::move(defaultValue))
    {
    }

    QString name() const { return QString::fromLatin1(mName) + mSuffix; }
    const T& defaultValue() const { return mDefault; }

    T value() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return Preferences::BooleanValue(name(), mDefault);
        else if constexpr (std::is_same_v<T, int32_t>)
            return Preferences::IntegerValue(name(), mDefault);
        else if constexpr (std::is_same_v<T, double>)
            return Preferences::DoubleValue(name(), mDefault);
        else if constexpr (std::is_same_v<T, QString>)
            return Preferences::StringValue(name(), mDefault);
        else if constexpr (std::is_same_v<T, QColor>)
            return Preferences::ColorValue(name(), mDefault);
        else
            return Preferences::ObjectValue(name());
    }

    void set(const T& value) const
    {
        if (!mChanged) {
            store(value);
            return;
        }
        const T before = this->value();
        store(value);
        const T after = this->value();
        if (!(after == before))
            Q_EMIT(Service<SettingsNotifier>::get().*mChanged)(after);
    }

private:
    void store(const T& value) const
    {
        if constexpr (std::is_same_v<T, bool>)
            Preferences::setBooleanValue(name(), value);
        else if constexpr (std::is_same_v<T, int32_t>)
            Preferences::setIntegerValue(name(), value);
        else if constexpr (std::is_same_v<T, double>)
            Preferences::setDoubleValue(name(), value);
        else if constexpr (std::is_same_v<T, QString>)
            Preferences::setStringValue(name(), value);
        else if constexpr (std::is_same_v<T, QColor>)
            Preferences::setColorValue(name(), value);
        else
            Preferences::setObjectValue(name(), value);
    }

    const char* mName;
    QString mSuffix;
    T mDefault;
    Changed mChanged = nullptr;
};

// Keys made of a fixed beginning and a text that follows it, one key for each version or tip.
template <typename T> class KeyFamily {
public:
    constexpr KeyFamily(const char* prefix, T defaultValue)
        : mPrefix(prefix)
        , mDefault(std::move(defaultValue))
    {
    }

    Key<T> operator()(const QString& suffix) const { return Key<T>(mPrefix, suffix, mDefault); }
    Key<T> operator()(int32_t number) const { return Key<T>(mPrefix, QString::number(number), mDefault); }

private:
    const char* mPrefix;
    T mDefault;
};

// The drawing colours and the shapes' transparency in percent, set in the preferences window. Every open
// canvas draws with them, so they announce their changes.
inline const Key<QColor> Shape_Color { "Shape_Color", QColor(0xC0, 0xC0, 0xC0), &SettingsNotifier::Shape_ColorChanged };
inline const Key<QColor> Selected_Shape_Color { "Selected_Shape_Color", QColor(0xC0, 0xC0, 0xDD),
    &SettingsNotifier::Selected_Shape_ColorChanged };
inline const Key<int32_t> Shape_Transparency { "Shape_Transparency", 75, &SettingsNotifier::Shape_TransparencyChanged };
// Return to the selection tool after drawing a shape.
inline const Key<bool> Switch_Selection { "Switch_Selection", false };
// Look for a new version when the application opens.
inline const Key<bool> Check_Version { "Check_Version", false };
// Pictures go into "assets" instead of "images" beside an exported page.
inline const Key<bool> Rapidweaver_Compatible { "Rapidweaver_Compatible", false };

// The export sheet's last choices: picture type (0 JPEG, 1 PNG), quality index (2 = High), reveal the page.
inline const Key<int32_t> Save_Image_Type { "Save_Image_Type", 0 };
inline const Key<int32_t> Save_Image_Quality { "Save_Image_Quality", 2 };
inline const Key<bool> Export_Reveal_On_Disk { "Export_Reveal_On_Disk", true };

// The Open Recent list: its length (0 until first use stores 10) and its entries as an array of file values.
inline const Key<int32_t> MaxRecentFiles { "MaxRecentFiles", 0 };
inline const Key<Item> RecentItems { "RecentItems", nullptr };

// Where the tool windows were when they closed; -1 leaves a coordinate to the default placement. The preview
// keeps its content size too. Keys ignore letter case, so files holding another spelling are read the same.
inline const Key<int32_t> Inspector_Top { "Inspector_Top", -1 };
inline const Key<int32_t> Inspector_Left { "Inspector_Left", -1 };
inline const Key<int32_t> Preview_Top { "Preview_Top", -1 };
inline const Key<int32_t> Preview_Left { "Preview_Left", -1 };
inline const Key<int32_t> Preview_Width { "Preview_Width", 614 };
inline const Key<int32_t> Preview_Height { "Preview_Height", 445 };
inline const Key<int32_t> MB_Top { "MB_Top", -1 };
inline const Key<int32_t> MB_Left { "MB_Left", -1 };

// When the last update check finished, in seconds since 1 January 1904; written only.
inline const Key<double> Last_Update_Check { "Last_Update_Check", 0.0 };
// A version the user chose to skip ("SkipVersion-" and the version as the description gives it).
inline const KeyFamily<bool> SkipVersion { "SkipVersion-", false };
// A tip the user asked not to see again ("HideTip_" and the tip number).
inline const KeyFamily<bool> HideTip { "HideTip_", false };

}
