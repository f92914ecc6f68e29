// Front-document tracking over QGuiApplication::focusWindowChanged.
#include "docframe/DocumentWindowTracker.h"

#include "docframe/DocumentWindow.h"
#include "framework/Services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

DocumentWindowTracker::DocumentWindowTracker()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, &DocumentWindowTracker::focusWindowChanged);
}

DocumentWindowTracker::~DocumentWindowTracker() = default;

std::unique_ptr<DocumentWindowTracker> DocumentWindowTracker::makeDefault()
{
    return std::make_unique<DocumentWindowTracker>();
}

void DocumentWindowTracker::ensureTracking()
{
    Service<DocumentWindowTracker>::get();
}

DocumentWindow* DocumentWindowTracker::front() const
{
    if (mFront && mFront->hasClosed())
        return nullptr;
    return mFront.data();
}

void DocumentWindowTracker::focusWindowChanged(QWindow* window)
{
    // Focus leaving the program, or going to a pop-up menu or a tooltip, keeps the front document.
    if (!window || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    if (window->type() == Qt::Tool)
        return;
    // A dialog (a message, a chooser, the colour picker, a tip) is asked in front of the document and goes
    // again: the document behind it stays the front one, so what the inspector shows and the answer it
    // waits for still belong to it.
    if (window->type() == Qt::Dialog || window->type() == Qt::Sheet)
        return;
    QWidget* widget = nullptr;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* candidate : all) {
        if (candidate->windowHandle() == window) {
            widget = candidate;
            break;
        }
    }
    auto* document = qobject_cast<DocumentWindow*>(widget);
    if (!document) {
        // A sheet of the front document (its save dialog, a message on it) leaves it in front.
        if (mFront && window->transientParent() == mFront->windowHandle())
            return;
        if (widget && widget->parentWidget() && widget->parentWidget()->window() == mFront.data())
            return;
    }
    if (document == mFront.data())
        return;
    QPointer<DocumentWindow> before = mFront;
    mFront = document;
    if (before)
        before->deactivateDocument();
    if (document)
        document->activateDocument();
}
