// A stand-in for the preview's HTML viewer: records every page it was asked to load (with the file's
// text at that moment) and every Edit command, and raises StatusChanged when the test says so. The
// makers' log outlives the viewers, which go with their window.
#pragma once

#include "framework/Services.h"
#include "inspector/HTMLPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <memory>

namespace TestSupport {

struct HTMLPreviewLog {
    QStringList loadedPaths;
    QList<QByteArray> loadedTexts; // the file's bytes when it was loaded; empty when it could not be read
    QList<HTMLPreview::EditCommand> commands;
    int made = 0;
};

class StubHTMLPreview final : public HTMLPreview {
public:
    StubHTMLPreview(QWidget* parent, std::shared_ptr<HTMLPreviewLog> log)
        : HTMLPreview(parent)
        , mLog(std::move(log))
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    void LoadPage(const QFileInfo& page) override
    {
        mLog->loadedPaths << page.absoluteFilePath();
        QFile file(page.absoluteFilePath());
        mLog->loadedTexts << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    void DoEditCommand(EditCommand command) override { mLog->commands << command; }
    // As the engine does when the pointer enters or leaves a link.
    void hover(const QString& address) { Q_EMIT StatusChanged(address); }

private:
    std::shared_ptr<HTMLPreviewLog> mLog;
};

class StubHTMLPreviewMaker final : public HTMLPreviewMaker {
public:
    explicit StubHTMLPreviewMaker(std::shared_ptr<HTMLPreviewLog> log)
        : mLog(std::move(log))
    {
    }
    HTMLPreview* make(QWidget* parent) override
    {
        ++mLog->made;
        return new StubHTMLPreview(parent, mLog);
    }

private:
    std::shared_ptr<HTMLPreviewLog> mLog;
};

// Installs stand-in viewers for every preview window made from now on; answers their log.
inline std::shared_ptr<HTMLPreviewLog> installStubHTMLPreview()
{
    auto log = std::make_shared<HTMLPreviewLog>();
    Service<HTMLPreviewMaker>::install(std::make_unique<StubHTMLPreviewMaker>(log));
    return log;
}

}
