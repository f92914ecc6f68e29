// Document window tests over files: a scratch folder made for each test function, and the windows that
// opened files from it, all gone again after the function, with the menu bar the windows' keys go through.
#pragma once

#include "support/DocumentMenus.h"
#include "support/DrawWindowFixture.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

namespace TestSupport {

class FileWindowTest : public TestCase {
protected:
    DrawWindowLog log;
    QList<QPointer<WNDDrawWindow>> windows;
    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    // A picture file of one colour; its folders are made.
    bool writePicture(const QString& name, const QSize& size, const QColor& color)
    {
        QDir(folder->path()).mkpath(QFileInfo(path(name)).path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        return picture.save(path(name));
    }

    // A window that opened the file and is the active window; nullptr when the open failed.
    WNDDrawWindow* opened(const QString& file)
    {
        QPointer<WNDDrawWindow> window = new WNDDrawWindow;
        window->Constructor();
        windows << window;
        window->RestoreItem(QFileInfo(file));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window || window->hasClosed() || !showActive(window))
            return nullptr;
        return window;
    }

    void initTest() override
    {
        installDrawWindowTestServices(log);
        TestSupport::installDocumentMenus();
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanupTest() override
    {
        for (const auto& window : windows)
            delete window;
        windows.clear();
        folder.reset();
        resetDrawWindowServices();
    }
};

}
