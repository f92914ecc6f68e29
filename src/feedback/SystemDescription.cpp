// System version and processor texts from the system query.
#include "feedback/SystemDescription.h"

#include "framework/Services.h"
#include "platform/SystemGestalt.h"

namespace SystemDescription {

// Asks the system for a numeric code on each call and turns it into text through versionText or
// typeOfCPU. Those two depend on their argument alone, so they can be called directly with a known
// value.
QString GetSystem()
{
    const std::optional<int32_t> value = Service<SystemGestalt>::get().query(QStringLiteral("sysv"));
    return value ? versionText(*value) : QString();
}

QString GetCPU()
{
    const std::optional<int32_t> code = Service<SystemGestalt>::get().query(QStringLiteral("cput"));
    // An absent code gives empty text, while a code that is present but not listed gives
    // "unknown", so callers can tell the two apart.
    return code ? typeOfCPU(*code) : QString();
}

QString versionText(int32_t value)
{
    // Read as unsigned so a negative value gives its eight hex digits, never a minus sign.
    const QString hex = QString::number(uint32_t(value), 16).toUpper().rightJustified(3, QLatin1Char('0'));
    // The padding guarantees at least three digits, so both positions exist: 0x7 becomes "007" and
    // then "0.0.7".
    const qsizetype n = hex.size();
    return hex.left(n - 2) + QLatin1Char('.') + hex.at(n - 2) + QLatin1Char('.') + hex.at(n - 1);
}

QString typeOfCPU(int32_t code)
{
    // Codes are matched exactly, not by range: 0x102 lies between two listed codes and still gives
    // "unknown".
    switch (code) {
    case 0x000:
        return QStringLiteral("68000");
    case 0x001:
        return QStringLiteral("68010");
    case 0x002:
        return QStringLiteral("68020");
    case 0x003:
        return QStringLiteral("68030");
    case 0x004:
        return QStringLiteral("68040");
    case 0x101:
        return QStringLiteral("PowerPC 601");
    case 0x103:
        return QStringLiteral("PowerPC 603");
    case 0x104:
        return QStringLiteral("PowerPC 604");
    case 0x106:
        return QStringLiteral("PowerPC 603e");
    case 0x107:
        return QStringLiteral("PowerPC 603ev");
    case 0x108:
        return QStringLiteral("G3");
    case 0x109:
        return QStringLiteral("PowerPC 604e");
    case 0x10A:
        return QStringLiteral("PowerPC 604ev");
    case 0x10C:
        return QStringLiteral("G4");
    default:
        return QStringLiteral("unknown");
    }
}

}
