// The container of the preview's HTML viewer: the viewer fills it at whatever size the host gives it, the
// viewer's status text comes out as StatusUpdate, and the Edit commands bound through it act on the page.
#pragma once

#include "inspector/HTMLPreview.h"

#include <QWidget>

class MenuHandlerTable;

class CCHTMLPreview : public QWidget {
    Q_OBJECT
public:
    explicit CCHTMLPreview(QWidget* parent = nullptr);

    // Its own layout size; the host places and sizes it.
    static constexpr QSize kLayoutSize { 300, 300 };

    HTMLPreview* HTMLPreview1() const { return mViewer; }

    // Binds EditCopy, EditPaste, EditSelectAll, EditCut and EditClear to the viewer's own commands.
    void AddEditHandlers(MenuHandlerTable& table);
    // Enables those items; the host calls it in its enabling layer while it is in front.
    static void EnableEditItems();

Q_SIGNALS:
    void StatusUpdate(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void HTMLPreview_StatusChanged(const QString& text);

    HTMLPreview* mViewer;
};
