// An Open Recent entry.
#include "docframe/RecentMenuItem.h"

#include "core/FileCommands.h"
#include "docframe/MultipleDocumentApplication.h"

namespace {

// Characters that would change or hide how the rest of a name reads: controls, and the marks and
// overrides of the bidirectional algorithm ("rtl\u202Egpj.exe.zplw" would read "rtlwlpz.exe.jpg").
bool isHiding(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return true;
    switch (c) {
    case 0x061C: // Arabic letter mark
    case 0x200B: // zero width space
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
    case 0xFEFF: // zero width no-break space
        return true;
    default:
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    }
}

}

RecentMenuItem::RecentMenuItem(const QFileInfo& file)
    : pFile(file.absoluteFilePath())
{
    setText(shownName(pFile.fileName()));
}

QString RecentMenuItem::shownName(const QString& name)
{
    // One piece per character of the name, so shortening never cuts through a character or its shown code.
    QStringList pieces;
    qsizetype length = 0;
    for (const char32_t c : name.toUcs4()) {
        const QString piece = isHiding(c)
            ? QStringLiteral("<U+%1>").arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0'))
            : QString::fromUcs4(&c, 1);
        pieces.append(piece);
        length += piece.size();
    }
    if (length <= kMaxShownLength)
        return pieces.join(QString());
    // Shortened in the middle: the start tells the name, the end its kind.
    const qsizetype room = (kMaxShownLength - 1) / 2;
    QString head;
    QString tail;
    for (qsizetype i = 0; i < pieces.size() && head.size() + pieces.at(i).size() <= room; ++i)
        head += pieces.at(i);
    for (qsizetype i = pieces.size() - 1; i >= 0 && tail.size() + pieces.at(i).size() <= room; --i)
        tail.prepend(pieces.at(i));
    return head + QChar(0x2026) + tail;
}

void RecentMenuItem::EnableMenu()
{
    if (FileCommands::FileIsOK(pFile)) {
        setEnabled(true);
        return;
    }
    if (Parent())
        Parent()->Remove(this);
}

bool RecentMenuItem::Action()
{
    if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
        app->RestoreDocument(pFile, false);
    return false;
}
