// The identifiers of an effects map's links: each one names a link's id attribute and the keys of its
// three style rules, so it must be a valid CSS identifier and unique within one page.
#pragma once

#include <QHash>
#include <QString>

class EffectsMapIds {
public:
    // "zuno_" and the lower-cased name keeping only a-z, 0-9, "_", "-" and letters beyond ASCII, whatever
    // the name's length. The prefix makes every identifier start with a letter.
    static QString baseIdentifier(const QString& name);

    // The base identifier, or, when this page already uses it, the first of base + "_2", "_3", ... that
    // it does not use. Names in the project stay as they are.
    QString identifierFor(const QString& name);
    // Room for the identifiers of that many links, so that a large page is not rehashed as it grows.
    void reserve(qsizetype count) { mUsed.reserve(count); }

    // The identifier as it stands in a selector of the style sheet: letters beyond ASCII written as CSS
    // escapes, since the page's encoding turns them into character references, which a style sheet does
    // not read. The id attribute keeps the identifier itself.
    static QString selector(const QString& identifier);

private:
    // Every identifier of the page with, were it a base identifier, where the search for a free suffix goes on:
    // one table, so that an identifier is hashed once.
    QHash<QString, int> mUsed;
};
