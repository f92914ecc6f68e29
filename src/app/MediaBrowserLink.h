// What the application asks of the media browser window: whether it can be shown, whether it is shown
// (the application-wide MediaBrowserVisible), showing it in album mode, closing it, the document window
// its pictures go to, and its window so a sheet can put it aside. The default is the media browser itself;
// tests install recording ones.
#pragma once

#include <memory>

class QWidget;

class MediaBrowserLink {
public:
    virtual ~MediaBrowserLink();

    // MediaBrowserVisible: true from the moment the browser is shown and filled until it closes.
    virtual bool visible() const = 0;
    // Creates the browser when needed, brings it to the front in album mode and fills its album list.
    virtual void show() = 0;
    virtual void close() = 0;
    virtual void setTarget(QWidget* documentWindow) = 0;
    // The browser's window while it exists, else nullptr.
    virtual QWidget* window() const = 0;

    static std::unique_ptr<MediaBrowserLink> makeDefault();
};
