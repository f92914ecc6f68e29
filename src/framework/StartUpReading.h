// What the first window reads from the system before it can show, begun early on threads of their own so
// that it overlaps Qt's and the program's own start: the font configuration (dozens of files parsed before
// the first string is measured) and a picture decoder that Qt loads as a plug-in with its libraries.
#pragma once

#include <QByteArray>
#include <QString>

namespace StartUpReading {

// Begins reading the font configuration, once. Without a program that calls it, fonts load as Qt needs them.
void startFonts();

// Begins reading the picture at the path with the decoder of the format, which loads that decoder; the
// picture itself is dropped. Needs the application object.
void startDecoder(const QString& path, const QByteArray& format);

// Returns when everything begun has finished (at once when nothing was). Safe to call more than once.
void wait();

}
