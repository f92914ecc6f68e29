// The preview's private folder.
#include "mapio/PreviewFolder.h"

#include "framework/Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace PreviewFolder {

namespace {

    // The folder of this run; a service so that tests start each function without one.
    struct Folder {
        std::unique_ptr<QTemporaryDir> dir;
        static std::unique_ptr<Folder> makeDefault() { return std::make_unique<Folder>(); }
    };

    std::unique_ptr<QTemporaryDir>& folder()
    {
        return Service<Folder>::get().dir;
    }

}

QString path()
{
    std::unique_ptr<QTemporaryDir>& dir = folder();
    // Made again when the system has cleaned the temporary folder meanwhile.
    if (!dir || !dir->isValid() || !QFileInfo::exists(dir->path())) {
        dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("plotweave-preview-XXXXXX")));
        if (!dir->isValid())
            return QString();
        // mkdtemp already makes it 0700; stated here because the privacy is the point.
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir->path();
}

QFileInfo pageFile()
{
    const QString folderPath = path();
    if (folderPath.isEmpty())
        return QFileInfo();
    return QFileInfo(QDir(folderPath).filePath(QStringLiteral("zuno_index.html")));
}

}
