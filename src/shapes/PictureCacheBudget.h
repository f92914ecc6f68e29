// A limit on the memory that the cached pictures and runs of one map's shapes hold together. The canvas tells it of
// every shape it draws; when the caches pass the limit, those of the shapes drawn longest ago are let go and
// are made again when those shapes are next drawn. A map whose shapes all fit keeps every cache; a map of
// tens of thousands of areas costs memory for what was drawn lately, not for every area it ever showed.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

class sItem;

class PictureCacheBudget {
public:
    // Bitmap, grey mask and painted composite, 4 bytes a pixel each.
    static constexpr int64_t kBytesPerPixel = 12;
    static constexpr int64_t kDefaultLimitBytes = int64_t(48) << 20;

    explicit PictureCacheBudget(int64_t limitBytes = kDefaultLimitBytes);

    // The shape has just been drawn: it becomes the most recently drawn, its cache is counted at its present
    // size, and caches of the least recently drawn shapes are let go while the total passes the limit. The
    // shape just drawn keeps its cache whatever its size.
    void drawn(const std::shared_ptr<sItem>& shape);
    // The same without letting any cache go, for a paint that draws all its shapes before it counts them:
    // it then calls keepToLimit once, so that no shape of the paint loses what it made to one drawn after it.
    void noteDrawn(const std::shared_ptr<sItem>& shape);
    void keepToLimit() { trim(); }

    int64_t limitBytes() const { return mLimit; }
    void setLimitBytes(int64_t bytes);
    // The bytes of the caches counted now (a cache dropped elsewhere counts until its shape is drawn again or
    // its turn to be let go comes).
    int64_t heldBytes() const { return mHeld; }

    static int64_t bytesOf(const sItem& shape);

private:
    struct Entry {
        std::weak_ptr<sItem> shape;
        const sItem* key; // the address it was counted under
        int64_t bytes;
    };
    void trim();

    int64_t mLimit;
    int64_t mHeld = 0;
    std::list<Entry> mOrder; // least recently drawn first
    std::unordered_map<const sItem*, std::list<Entry>::iterator> mEntries;
};
