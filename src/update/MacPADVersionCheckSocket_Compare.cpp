// Version comparison: versions are cut into runs of digits, runs of other characters and single periods,
// and compared part by part, so that 1.10 is newer than 1.9 and a release is newer than its betas.
#include "update/MacPADVersionCheckSocket.h"

namespace {

constexpr int kNumber = 1;
constexpr int kText = 2;
constexpr int kPeriod = 3;

// By value without any limit on the number of digits: leading zeros go, then the longer run is greater,
// then the digits decide.
int compareDigits(const QString& a, const QString& b)
{
    auto significant = [](const QString& digits) {
        qsizetype first = 0;
        while (first < digits.size() && digits.at(first) == QLatin1Char('0'))
            ++first;
        return QStringView(digits).mid(first);
    };
    const QStringView x = significant(a);
    const QStringView y = significant(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// Between parts of different classes a number outranks a period, and both outrank text.
int rank(int type)
{
    return type == kNumber ? 2 : type == kPeriod ? 1 : 0;
}

}

int MacPADVersionCheckSocket::getCharType(const QString& text)
{
    if (text == QStringLiteral("."))
        return kPeriod;
    if (text.isEmpty())
        return kText;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kText;
    }
    return kNumber;
}

void MacPADVersionCheckSocket::splitVersion(const QString& version, QStringList& parts)
{
    parts.clear();
    if (version.isEmpty()) {
        parts.append(QString());
        return;
    }
    // Classified by character, cut into runs by position: one string per part, none per character.
    const auto typeOf = [](QChar c) {
        if (c == QLatin1Char('.'))
            return kPeriod;
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? kNumber : kText;
    };
    qsizetype start = 0;
    int currentType = typeOf(version.at(0));
    for (qsizetype i = 1; i < version.size(); ++i) {
        const int type = typeOf(version.at(i));
        if (type != currentType || currentType == kPeriod) {
            parts.append(version.mid(start, i - start));
            start = i;
        }
        currentType = type;
    }
    parts.append(version.mid(start));
}

bool MacPADVersionCheckSocket::compareVersion(const QString& newVersion, const QString& currentVersion)
{
    QStringList newParts;
    QStringList currentParts;
    splitVersion(newVersion, newParts);
    splitVersion(currentVersion, currentParts);
    const qsizetype common = std::min(newParts.size(), currentParts.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int newType = getCharType(newParts.at(i));
        const int currentType = getCharType(currentParts.at(i));
        if (newType != currentType)
            return rank(newType) > rank(currentType);
        int order = 0;
        if (newType == kNumber)
            order = compareDigits(newParts.at(i), currentParts.at(i));
        else if (newType == kText)
            order = newParts.at(i).compare(currentParts.at(i));
        if (order != 0)
            return order > 0;
    }
    if (newParts.size() == currentParts.size())
        return false;
    const bool newIsLonger = newParts.size() > currentParts.size();
    const QString& extra = newIsLonger ? newParts.at(common) : currentParts.at(common);
    const bool longerIsNewer = getCharType(extra) != kText;
    return longerIsNewer == newIsLonger;
}
