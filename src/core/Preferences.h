// The settings of the whole program: one dictionary of named values, read from the preferences file when
// the application opens and written back when it quits. Keys ignore letter case; setters change memory
// only. The file is "<application identifier>.xml" in the user's configuration folder.
#pragma once

#include "core/TransportableItem.h"
#include "framework/Services.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>

class TransportableDictionary;

namespace Preferences {

// The settings in memory. A service, so each test function starts without any; resetting it
// (`Service<Preferences::Memory>::reset()`) forgets them as a new start of the program does.
struct Memory {
    std::shared_ptr<TransportableDictionary> dict;
    static std::unique_ptr<Memory> makeDefault();
};

// Reads the file into memory. A missing file changes nothing. A file that is not well-formed XML (an empty
// one too) or cannot be read shows the load-error message; one that parses but holds no dictionary is passed
// over silently. Either way the defaults apply and nothing is thrown.
void Load();

// Writes the settings, replacing the file as a whole (an interrupted save leaves the old file). Nothing is
// written while no setting was ever read, stored or loaded; failures are not reported.
void Save();

// The application identifier, "." and "xml".
QString FileName();

// Makes an empty dictionary when there is none yet.
void TestSetup();

// Typed getters give the stored value of that kind, else the default (a missing key, a key holding
// nothing and a value of another kind alike); they never store the default.
QString StringValue(const QString& key, const QString& defaultValue);
int32_t IntegerValue(const QString& key, int32_t defaultValue);
double DoubleValue(const QString& key, double defaultValue);
bool BooleanValue(const QString& key, bool defaultValue);
QColor ColorValue(const QString& key, const QColor& defaultValue);
// The stored item of any kind (the same object, not a copy), or nothing.
std::shared_ptr<TransportableItem> ObjectValue(const QString& key);

// Setters replace whatever the key held, of any kind and under any letter case of the key.
void setStringValue(const QString& key, const QString& value);
void setIntegerValue(const QString& key, int32_t value);
void setDoubleValue(const QString& key, double value);
void setBooleanValue(const QString& key, bool value);
void setColorValue(const QString& key, const QColor& value);
void setObjectValue(const QString& key, std::shared_ptr<TransportableItem> item);

}
