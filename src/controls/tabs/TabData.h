// One tab of the tab strip: its caption, optional file, custom pictures and caller-defined options,
// the four state pictures of its button, the geometry the strip gives it, and its finished picture,
// which it builds itself and keeps until the strip asks for a fresh one.
#pragma once

#include "controls/tabs/TabPicture.h"
#include "framework/Picture.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class Graphics;

// Tabs are held by std::shared_ptr: the strip, its last selected tab, the host and the drag-hover
// timer may all hold the same record.
class TabData {
public:
    TabData();
    explicit TabData(const QString& label);

    // Stores the file and takes its name as the caption. An empty path is the missing file: pFile is
    // cleared and NilObjectException is thrown.
    void SetFile(const QString& path);
    QString GetFile() const { return pFile; }

    // Draws the state picture the flags name at (0, 0). A tab given no state pictures draws nothing
    // and says so once as a debug warning.
    void DrawTabButton(Graphics& g, bool over, bool on);

    // Options are found by name without regard to case; a missing one reads as the integer -1.
    void AddTabOption(const QString& name, const QVariant& value);
    QVariant GetTabOption(const QString& name) const;

    // The finished picture (button, custom pictures, caption): built when NeedsUpdate is set or none is
    // cached, else the cached one. nullptr when the tab has no size. Never changes NeedsUpdate.
    std::shared_ptr<Picture> Image();

    // True when the cached picture was built for other Selected or Rollover flags than the tab has now.
    bool ImageIsStale() const;

    void SetPictures(const std::shared_ptr<Picture>& on, const std::shared_ptr<Picture>& def,
        const std::shared_ptr<Picture>& onOver, const std::shared_ptr<Picture>& over);
    void AddCustomPicture(const std::shared_ptr<Picture>& picture);

    QString Label;
    QString pFile;
    QList<std::shared_ptr<TabPicture>> CustomPictures;
    int32_t TabIndex = 0;
    int32_t TabWidth = 0;
    int32_t Height = 0;
    int32_t left = 0;
    int32_t Top = 0;
    bool Selected = false;
    bool Rollover = false;
    bool NeedsUpdate = false;
    std::shared_ptr<Picture> P;
    std::shared_ptr<Picture> TabPicDefault;
    std::shared_ptr<Picture> TabPicOver;
    std::shared_ptr<Picture> TabPicOn;
    std::shared_ptr<Picture> TabPicOnOver;
    // 0 centres the caption on the whole tab, 1 puts it 4 pixels after the custom pictures, any other
    // value at x 0.
    int32_t LabelAlign = 0;

private:
    QHash<QString, QVariant> mTabOptions; // keyed by the case-folded name
    bool mWarnedNoPictures = false;
    bool mImageSelected = false; // the flags P was built for
    bool mImageRollover = false;
};
