// One entry of File > Open Recent: its file's name, shown safely; choosing it opens (or brings forward) the
// file, and it takes itself out of the menu at the first enabling after its file has gone.
#pragma once

#include "framework/MenuItem.h"

#include <QFileInfo>

class RecentMenuItem : public MenuItem {
    Q_OBJECT
public:
    explicit RecentMenuItem(const QFileInfo& file);

    // The longest text an entry shows.
    static constexpr qsizetype kMaxShownLength = 60;
    // The file name as the entry shows it: controls and bidirectional marks shown as their codes
    // ("<U+202E>"), so a name cannot pass for another, and a name longer than kMaxShownLength shortened in
    // the middle with "…".
    static QString shownName(const QString& name);

    QFileInfo File() const { return pFile; }

    void EnableMenu() override;
    bool Action() override;
    bool hasOwnAction() const override { return true; }

private:
    QFileInfo pFile;
};
