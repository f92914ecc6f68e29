#include "framework/StartUpReading.h"

#include <QImageReader>
#include <fontconfig/fontconfig.h>
#include <future>
#include <vector>

namespace {

std::vector<std::future<void>>& readings()
{
    // A future's destructor waits for its thread, so one nobody waited for ends with the program.
    static std::vector<std::future<void>> futures;
    return futures;
}

bool gFontsStarted = false;

}

void StartUpReading::startFonts()
{
    if (gFontsStarted)
        return;
    gFontsStarted = true;
    // The library sets its configuration atomically: should Qt ask for fonts before the reading ends, it
    // reads a copy of its own and one of the two is dropped, so an early caller costs time, never a wrong font.
    readings().push_back(std::async(std::launch::async, [] { FcInit(); }));
}

void StartUpReading::startDecoder(const QString& path, const QByteArray& format)
{
    // Qt's plug-in loader is shared and locked: a read on the main thread meanwhile waits for the decoder.
    readings().push_back(std::async(std::launch::async, [path, format] {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        reader.read();
    }));
}

void StartUpReading::wait()
{
    for (std::future<void>& reading : readings()) {
        if (reading.valid())
            reading.wait();
    }
}
