// A home and data folder of our own for the length of a test, so the trash lies in a temporary folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class PrivateHome {
public:
    PrivateHome()
        : mOldHome(qgetenv("HOME"))
        , mOldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(mDir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.filePath(QStringLiteral("share"))));
    }
    ~PrivateHome()
    {
        qputenv("HOME", mOldHome);
        qputenv("XDG_DATA_HOME", mOldData);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    QString path() const { return mDir.path(); }
    QString filePath(const QString& name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
    QByteArray mOldHome;
    QByteArray mOldData;
};
