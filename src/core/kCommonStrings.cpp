// The kCommonStrings constants: each key is "kCommonStrings.<name>", the English text its fallback.
#include "core/kCommonStrings.h"

#include "core/LocalizedStrings.h"
#include "core/MakerSite.h"

#include <QCoreApplication>

namespace kCommonStrings {

// The lookup runs on each call and nothing is kept here. Key and English text also stand in kTexts
// in the header, so a change to either has to be made in both places.
QString kCantFindHelp()
{
    // QT_TRANSLATE_NOOP hands the key back unchanged and marks it for Qt's lupdate tool under the
    // context "Plotweave"; lupdate reads the source, so the key must stay a literal.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantFindHelp"),
        QStringLiteral("The Manual Could Not Be Found"));
}

QString kCantFindHelpExpl()
{
    // The English is joined on each call so that the address comes from MakerSite alone. "^0"
    // passes through untouched.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantFindHelpExpl"),
        QStringLiteral("The manual is included in the ^0 folder. If you do not have it, you can go to ")
            + QLatin1String(MakerSite::kAddress) + QStringLiteral(" and download it again."));
}

QString kCantOpenHelp()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantOpenHelp"),
        QStringLiteral("The Manual Could Not Be Opened"));
}

QString kCantOpenHelpExpl()
{
    // "^0" ends the sentence with no full stop after it, so nothing runs into the path put there.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantOpenHelpExpl"),
        QStringLiteral("No program to show PDF documents was found. You can open the manual with one from ^0"));
}

QString kCancel()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCancel"), QStringLiteral("Cancel"));
}

QString kSave()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kSave"), QStringLiteral("Save"));
}

QString kSaveAs()
{
    // The dots are three plain full stops, as in kTexts. The caption must stay different from
    // kSave's if callers are to tell the two items apart by text.
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kSaveAs"), QStringLiteral("Save As..."));
}

QString kOK()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kOK"), QStringLiteral("OK"));
}

QString kCopy()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCopy"), QStringLiteral("Copy"));
}

QString kInspector()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kInspector"), QStringLiteral("Inspector"));
}

QString kPreview()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kPreview"), QStringLiteral("Preview"));
}

QString kCut()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCut"), QStringLiteral("Cut"));
}

QString kPaste()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kPaste"), QStringLiteral("Paste"));
}

QString kServiceNotAvailable()
{
    // The short message; kServiceNotAvailableExpl gives the reason in a separate text with its own
    // key.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kServiceNotAvailable"),
        QStringLiteral("This service is not available in this build."));
}

QString kServiceNotAvailableExpl()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kServiceNotAvailableExpl"),
        QStringLiteral("This copy of the program was built without a web site to talk to, so nothing was sent."));
}

}
