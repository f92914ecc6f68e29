// Reads arbitrary bytes as an XML property list (the photo library's album file) into a dictionary. The
// reader must answer true or false without crashing, hanging or touching memory it does not own, leave the
// target as it was when it refuses, and give a tree that can be walked to its end.
#include "media/PlistValue.h"
#include "media/XMLDictionary.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Counts every value below the container; nesting beyond the reader's limit would mean a cycle.
size_t walk(const PlistValue& value, int depth)
{
    require(depth <= XMLDictionary::kMaxDepth + 1);
    size_t count = 1;
    if (const std::shared_ptr<PlistDictionary> dictionary = value.toDictionary()) {
        for (int32_t i = 0; i < dictionary->Count(); ++i)
            count += walk(dictionary->ValueAt(i), depth + 1);
    } else if (const std::shared_ptr<PlistList> list = value.toList()) {
        for (int32_t i = 1; i <= list->Count(); ++i)
            count += walk(list->Item(i), depth + 1);
    }
    return count;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto target = std::make_shared<PlistDictionary>();
    if (!XMLDictionary::LoadXML(target, text)) {
        require(target->Count() == 0);
        return 0;
    }
    walk(PlistValue::dictionary(target), 0);
    return 0;
}
