// One open resource fork: reads from a position, writes at the fork's mark (where the last read or write
// ended), and is closed once, when the object goes or Destructor() is called.
#pragma once

#include <QByteArray>
#include <cstdint>

class ForkRef {
public:
    // Takes the open fork over.
    explicit ForkRef(int forkRefNum);
    ~ForkRef();
    ForkRef(const ForkRef&) = delete;
    ForkRef& operator=(const ForkRef&) = delete;

    int GetRefNum() const { return pForkRefNum; }
    int LastError() const { return pLastError; }
    // Eight bytes: the size's high 32 bits, then its low 32 bits, each in the machine's order; empty when
    // the size cannot be read.
    QByteArray GetSize();
    // Reads from offset into the buffer (at most its size): the count read, 0 at or past the end, -1 on
    // failure.
    std::int64_t ReadData(std::int64_t offset, QByteArray& buffer);
    // Writes the bytes at the mark: the result code (2 for nil data).
    int WriteData(const QByteArray* data);
    void Destructor();

private:
    // The fork's size, or -1 with the code in LastError.
    std::int64_t size();
    int pForkRefNum = 0;
    int pLastError = 0;
};
