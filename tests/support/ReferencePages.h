// Export pages filled from texts already made: the template with the markup and style sheet put in whole
// and encoded as the page file is. Tests hold the pages the export writes directly against these.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QStringView>

namespace TestSupport {

// The bytes of the page file: the template with the style sheet's pieces, one after the other, in place
// of the head marker and the markup's pieces in place of the body marker, encoded as PageTemplate::encode()
// does. No piece may hold a marker (encoded user text cannot).
QByteArray encodedPage(const QList<QStringView>& styleSheet, const QList<QStringView>& markup);

// As encodedPage(), the markup given as lines that the page joins with kEndOfLine (the effects map's body).
QByteArray encodedPageOfLines(const QList<QStringView>& styleSheet, const QStringList& markupLines);

// The bytes of the simple map page: the template with the markup in the body, an empty style marker, and
// the markup's first "<image>" replaced by the picture's path (the images folder's name, "/" and the file
// name), which the caller has made safe for an attribute.
QByteArray simplePage(QStringView markup, QStringView picturePath);

// The bytes of the effects map page: the style sheet in the head with its k-th "<image>" replaced by the
// k-th path (any placeholders beyond the paths stay as they are) and the body lines, joined by line ends,
// in the body.
QByteArray effectsPage(QStringView styleSheet, const QStringList& paths, const QStringList& bodyLines);

}
