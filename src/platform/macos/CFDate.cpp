// Dates by their absolute instant.
#include "platform/macos/CFDate.h"

#include <cmath>

namespace {
// Converts between QDateTime and a platform date by shifting seconds between the 1970 and 2001
// epochs. Both directions go through UTC milliseconds, so an absolute time of 0 becomes
// 978307200000.
const QString kCFDate = QStringLiteral("CFDate");
constexpr double kSecondsFrom1970To2001 = 978307200.0;
}

CFDate::CFDate(const QDateTime& date)
{
    if (!date.isValid())
        throw NilObjectException(QStringLiteral("No date given"));
    takeOver(CFCore::dateCreate(double(date.toMSecsSinceEpoch()) / 1000.0 - kSecondsFrom1970To2001), kCFDate);
}

CFDate::CFDate(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

double CFDate::AbsoluteTime() const
{
    AssertValidObject(QStringLiteral("AbsoluteTime"), kCFDate);
    return CFCore::dateGetAbsoluteTime(Handle());
}

CFDate::operator QDateTime() const
{
    // Rounds because the sum may fall just under a whole millisecond, which the cast to qint64
    // would cut off.
    const double milliseconds = std::round((AbsoluteTime() + kSecondsFrom1970To2001) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds));
}

std::shared_ptr<CFObject> CFDateConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFDate>(reference, false);
}
