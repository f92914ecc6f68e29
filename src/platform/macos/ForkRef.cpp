// Open resource forks over the file-system core.
#include "platform/macos/ForkRef.h"

#include "platform/macos/FileManagerCore.h"

#include <cstring>
#include <utility>

// Wraps one open fork number and passes requests to the file-system core, keeping the latest
// result code in pLastError. size() is the first step of both GetSize and ReadData and turns a
// failed query into -1, while WriteData goes to the core without asking the size. A fork number of
// 0 means that nothing is held.
ForkRef::ForkRef(int forkRefNum)
    : pForkRefNum(forkRefNum)
{
}

ForkRef::~ForkRef()
{
    Destructor();
}

void ForkRef::Destructor()
{
    // The exchange zeroes the member before the close, so the destructor closes nothing again
    // after an explicit Destructor() call.
    if (pForkRefNum != 0)
        pLastError = FileManagerCore::closeFork(FileManagerCore::ForkRefNum(std::exchange(pForkRefNum, 0)));
}

std::int64_t ForkRef::size()
{
    std::int64_t bytes = 0;
    pLastError = FileManagerCore::getForkSize(FileManagerCore::ForkRefNum(pForkRefNum), bytes);
    return pLastError == 0 ? bytes : -1;
}

QByteArray ForkRef::GetSize()
{
    const std::int64_t bytes = size();
    if (bytes < 0)
        return QByteArray();
    // A size of 4294967301 gives high 1 and low 5.
    const std::uint32_t high = std::uint32_t(std::uint64_t(bytes) >> 32);
    const std::uint32_t low = std::uint32_t(std::uint64_t(bytes) & 0xFFFFFFFFu);
    QByteArray block(8, '\0');
    std::memcpy(block.data(), &high, 4);
    std::memcpy(block.data() + 4, &low, 4);
    return block;
}

std::int64_t ForkRef::ReadData(std::int64_t offset, QByteArray& buffer)
{
    const std::int64_t total = size();
    if (total < 0)
        return -1;
    if (offset < 0) {
        pLastError = FileManagerCore::paramErr;
        return -1;
    }
    if (total <= offset)
        return 0;
    // With 100 bytes in the fork, offset 90 and a 64-byte buffer, count is 10. The buffer keeps
    // its length, so only the returned count tells how much was read.
    const std::int64_t count = std::min<std::int64_t>(total - offset, buffer.size());
    std::int64_t actual = 0;
    pLastError = FileManagerCore::readFork(
        FileManagerCore::ForkRefNum(pForkRefNum), FileManagerCore::fsFromStart, offset, buffer.data(), count, actual);
    return pLastError == 0 ? actual : -1;
}

int ForkRef::WriteData(const QByteArray* data)
{
    if (!data) {
        pLastError = 2;
        return pLastError;
    }
    std::int64_t actual = 0;
    pLastError = FileManagerCore::writeFork(FileManagerCore::ForkRefNum(pForkRefNum), FileManagerCore::fsAtMark, 0,
        data->constData(), data->size(), actual);
    return pLastError;
}
