// Files that must not be read as they stand, made at test time under a name the program is given: a named
// pipe (guarded, so a reader that wrongly opens it is let go instead of blocking the test for ever), a link
// to /dev/zero, a sparse file over a size limit, and a small PNG whose header states a huge picture.
#pragma once

#include "framework/RegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <QtEndian>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace TestSupport {

// A named pipe at the path. Should the code under test open it for reading (and so block until a writer
// comes), a thread opens the other end after a few seconds and closes it again: the reader then sees the
// end of the file, the test goes on and fails on what it finds, and ctest never hangs.
class GuardedFifo {
public:
    explicit GuardedFifo(const QString& path, std::chrono::seconds patience = std::chrono::seconds(5))
        : mPath(QFile::encodeName(path))
    {
        mMade = ::mkfifo(mPath.constData(), 0600) == 0;
        mThread = std::thread([this, patience] {
            std::unique_lock<std::mutex> lock(mMutex);
            if (mDone.wait_for(lock, patience, [this] { return mEnded; }))
                return;
            // Succeeds only while someone has the pipe open for reading.
            const int fd = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                mReaderWasBlocked = true;
                ::close(fd);
            }
        });
    }
    ~GuardedFifo()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mEnded = true;
        }
        mDone.notify_all();
        mThread.join();
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    bool made() const { return mMade; }
    // Whether the guard had to let a blocked reader go (the code under test opened the pipe).
    bool readerWasBlocked() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReaderWasBlocked;
    }

private:
    QByteArray mPath;
    bool mMade = false;
    mutable std::mutex mMutex;
    std::condition_variable mDone;
    bool mEnded = false;
    bool mReaderWasBlocked = false;
    std::thread mThread;
};

// A symbolic link at the path that leads to /dev/zero, a file without end.
inline bool linkToDevZero(const QString& path)
{
    return ::symlink("/dev/zero", QFile::encodeName(path).constData()) == 0;
}

// A file of the size that takes no room on disk (its bytes are holes, read as zeros).
inline bool sparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// A PNG of a few dozen bytes whose header states a picture of width × height one-bit grey pixels; its
// data stops short, so nothing that trusts the header can decode it fully either.
inline QByteArray pixelBombPng(quint32 width, quint32 height)
{
    const auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto chunk = [&crc32](const char* type, const QByteArray& data) {
        QByteArray length(4, '\0');
        qToBigEndian(quint32(data.size()), length.data());
        const QByteArray body = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        qToBigEndian(crc32(body), crc.data());
        return length + body + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    // A zlib stream of a few rows of zeros, unfinished.
    const QByteArray data = QByteArray::fromHex("789cedc1010d000000c2a0f74f6d0e37a00000");
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", {});
}

// A picture file of one of the kinds the program must refuse, made at the path: "fifo" (a guarded pipe,
// held in `fifo`), "zero" (a link to /dev/zero), "large" (over the picture file limit) or "bomb"
// (16,000 x 16,000 pixels). False when it could not be made, or for any other kind.
inline bool makeRefusedPicture(const QString& path, const QString& kind, std::optional<GuardedFifo>& fifo)
{
    if (kind == QLatin1String("fifo")) {
        fifo.emplace(path);
        return fifo->made();
    }
    if (kind == QLatin1String("zero"))
        return linkToDevZero(path);
    if (kind == QLatin1String("large"))
        return sparseFile(path, RegularFile::kPictureLimit + 1);
    if (kind == QLatin1String("bomb")) {
        QFile file(path);
        const QByteArray bytes = pixelBombPng(16000, 16000);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    return false;
}

// The rows of those kinds, each with the reason the user is told ("kind", "reason").
inline void addRefusedPictureRows()
{
    QTest::newRow("named pipe") << "fifo"
                                << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "not a regular file";
    QTest::newRow("over the size limit") << "large"
                                         << "larger than 256 MB";
    QTest::newRow("16,000 x 16,000 pixels") << "bomb"
                                            << "at most 100 million pixels";
}

}
