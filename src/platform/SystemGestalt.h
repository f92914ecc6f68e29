// The system's answer to a four-character selector: "sysv" the system version as binary-coded decimal
// (0x1049 for 10.4.9), "cput" the processor code. Linux has no such values, so the default query fails
// for every selector; tests install answers.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class SystemGestalt {
public:
    virtual ~SystemGestalt();

    // The value for the selector, or nothing when the system has none.
    virtual std::optional<int32_t> query(const QString& selector) const;

    static std::unique_ptr<SystemGestalt> makeDefault();
};
