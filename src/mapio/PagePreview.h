// What the preview needs of the preview window: show it (created when it is not open) with a page loaded.
#pragma once

class QFileInfo;

class PagePreview {
public:
    virtual ~PagePreview() = default;
    virtual void ShowMe(const QFileInfo& page) = 0;
};
