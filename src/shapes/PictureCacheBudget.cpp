// The least recently drawn shapes let go of their cached pictures and runs first.
#include "shapes/PictureCacheBudget.h"

#include "framework/Picture.h"
#include "shapes/ShapeRuns.h"
#include "shapes/sItem.h"

PictureCacheBudget::PictureCacheBudget(int64_t limitBytes)
    : mLimit(limitBytes)
{
}

int64_t PictureCacheBudget::bytesOf(const sItem& shape)
{
    const std::shared_ptr<Picture>& cache = shape.PictureCache;
    return (cache ? int64_t(cache->Width()) * cache->Height() * kBytesPerPixel : 0)
        + (shape.runsCache ? shape.runsCache->bytes() : 0);
}

void PictureCacheBudget::drawn(const std::shared_ptr<sItem>& shape)
{
    noteDrawn(shape);
    trim();
}

void PictureCacheBudget::noteDrawn(const std::shared_ptr<sItem>& shape)
{
    if (!shape)
        return;
    const int64_t bytes = bytesOf(*shape);
    const auto found = mEntries.find(shape.get());
    // An entry whose shape has gone may have left its address to a new one.
    if (found != mEntries.end() && found->second->shape.lock() == shape) {
        mHeld += bytes - found->second->bytes;
        found->second->bytes = bytes;
        mOrder.splice(mOrder.end(), mOrder, found->second);
    } else {
        if (found != mEntries.end()) {
            mHeld -= found->second->bytes;
            mOrder.erase(found->second);
            mEntries.erase(found);
        }
        if (bytes == 0)
            return;
        mOrder.push_back({ shape, shape.get(), bytes });
        mEntries[shape.get()] = std::prev(mOrder.end());
        mHeld += bytes;
    }
}

void PictureCacheBudget::setLimitBytes(int64_t bytes)
{
    mLimit = bytes;
    trim();
}

void PictureCacheBudget::trim()
{
    while (mHeld > mLimit && mOrder.size() > 1) {
        const Entry& oldest = mOrder.front();
        mHeld -= oldest.bytes;
        // A shape that has gone may have left its address to a newer entry, which stays.
        const auto found = mEntries.find(oldest.key);
        if (found != mEntries.end() && found->second == mOrder.begin())
            mEntries.erase(found);
        if (const std::shared_ptr<sItem> shape = oldest.shape.lock()) {
            shape->PictureCache.reset();
            shape->runsCache.reset();
        }
        mOrder.pop_front();
    }
}
