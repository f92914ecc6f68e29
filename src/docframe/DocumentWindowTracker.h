// Which document window is in front. Focus moving to another document window deactivates the one before
// and activates the new one; floating tool windows (inspector, media browser), pop-ups, dialogs of any
// kind (messages, choosers, the colour picker, tips) and a document's own sheets do not count, so focusing
// them changes nothing. Focus on any other window (preferences, About) deactivates the front document.
// Tracked once per process from Qt's focus window.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class DocumentWindow;
class QWindow;

class DocumentWindowTracker : public QObject {
    Q_OBJECT
public:
    DocumentWindowTracker();
    ~DocumentWindowTracker() override;

    static std::unique_ptr<DocumentWindowTracker> makeDefault();
    // Makes sure the tracker listens (the first document window does this).
    static void ensureTracking();

    // The front document window, or nullptr.
    DocumentWindow* front() const;

    // What focus on the window means for the front document (also for tests driving it directly).
    void focusWindowChanged(QWindow* window);

private:
    QPointer<DocumentWindow> mFront;
};
