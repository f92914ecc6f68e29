// What the preview needs of the preview window: show it (created when it is not open) with a page loaded.
// The application installs it as a `Service<PagePreview>`; without one a preview is written but not shown.
#pragma once

#include "framework/Services.h"

class QFileInfo;

class PagePreview {
public:
    virtual ~PagePreview() = default;
    virtual void ShowMe(const QFileInfo& page) = 0;
};
