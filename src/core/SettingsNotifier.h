// Announces a change of a preference that something on screen draws with, so that every open canvas follows
// a change wherever it was written. `Settings::Key::set` raises the key's signal when the value read back
// differs from the one before; loading the file or forgetting the memory announce nothing (no window is open
// then). A service: resetting it drops every connection, so the windows of one test never hear the next.
#pragma once

#include <QColor>
#include <QObject>
#include <cstdint>
#include <memory>

class SettingsNotifier : public QObject {
    Q_OBJECT
public:
    static std::unique_ptr<SettingsNotifier> makeDefault();

Q_SIGNALS:
    void Shape_ColorChanged(const QColor& color);
    void Selected_Shape_ColorChanged(const QColor& color);
    void Shape_TransparencyChanged(int32_t percent);
};
