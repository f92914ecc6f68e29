// Mutable platform data and its edits in place; ranges beyond the data are cut to it. Made from bytes it
// holds mutable data too, so its edits always apply.
#pragma once

#include "platform/macos/CFData.h"

class CFMutableData : public CFData {
public:
    CFMutableData();
    explicit CFMutableData(const QByteArray& bytes);
    CFMutableData(const QByteArray* block, std::intptr_t length);
    explicit CFMutableData(const QByteArray* block);
    CFMutableData(std::uintptr_t reference, bool retain);

    // The block's first length bytes (cut to the block); nil raises NilObjectException.
    void Append(const QByteArray* block, std::intptr_t length);
    void Append(const QByteArray* block);
    void Delete(std::intptr_t start, std::intptr_t length);
    void Length(std::intptr_t length); // new bytes are zeros
    using CFData::Length;
    void IncreaseLength(std::intptr_t count);
    // The range replaced by all of the block's bytes; a nil block deletes the range.
    void ReplaceBytes(std::intptr_t start, std::intptr_t length, const QByteArray* block);

protected:
    void makeEmpty() override;
};
