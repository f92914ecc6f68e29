// The undo and redo history of one window.
#include "undo/UndoStack.h"

#include "core/RuntimeExceptionPlus1.h"
#include "framework/Logging.h"
#include "undo/UndoGlobals.h"
#include "undo/UndoProvider.h"
#include "undo/UndoStackWindow.h"
#include "undo/UndoableAction.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace {

// A provider that is a control is brought into view before it takes its edit back: its window to the
// front and, when the control sits directly on a page of a page panel, that page.
void showProvider(UndoProvider* provider)
{
    auto* control = dynamic_cast<QWidget*>(provider);
    if (!control || control->isWindow())
        return;
    QWidget* window = control->window();
    window->show();
    window->raise();
    window->activateWindow();
    QWidget* page = control->parentWidget();
    auto* panel = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!panel)
        return;
    // A tab widget keeps its tab bar in step only when the page is chosen through it.
    if (auto* tabs = qobject_cast<QTabWidget*>(panel->parentWidget()))
        tabs->setCurrentWidget(page);
    else
        panel->setCurrentWidget(page);
}

}

UndoStack::UndoStack(UndoStackWindow* window, int limit)
    : mWindow(window)
    , mUndoLimit(limit)
{
}

UndoStack::~UndoStack() = default;

void UndoStack::Record(const std::shared_ptr<UndoableAction>& action, const QString& name)
{
    try {
        if (!action)
            throw NilObjectException(QStringLiteral("No action to record."));
        if (!name.isEmpty())
            action->menuText = name;
        if (mIndex > -1) {
            UndoProvider* previous = mActions[size_t(mIndex)]->sender;
            if (previous && previous != action->sender)
                previous->EndCurrentAction();
        }
        if (mUndoing && mIndex > -1) {
            // The opposite of the edit being performed takes its place and its name.
            action->menuText = mActions[size_t(mIndex)]->menuText;
            mActions[size_t(mIndex)] = action;
        } else {
            if (mIndex < mSaveIndex)
                mDirty = true; // the saved position is about to be discarded
            mActions.erase(mActions.begin() + (mIndex + 1), mActions.end());
            mActions.push_back(action);
            ++mIndex;
        }
        if (mUndoLimit > 0) {
            while (mIndex >= mUndoLimit) {
                mActions.erase(mActions.begin());
                --mIndex;
                mDirty = true; // the save index is not shifted, so the saved state is gone
            }
        }
        tellWindow();
        refreshMenuEnabling();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Record"));
    }
}

void UndoStack::Undo()
{
    try {
        if (HasUndo()) {
            mUndoing = true;
            const QString name = mActions[size_t(mIndex)]->menuText;
            try {
                showProvider(mActions[size_t(mIndex)]->sender);
                perform();
            } catch (...) {
                qCDebug(lcUndo) << "undo of" << name << "failed";
                // Left undoing, the stack would let the next edit overwrite this place.
                mUndoing = false;
                throw;
            }
            mIndex = std::max(mIndex - 1, -1);
            mUndoing = false;
            refreshMenuEnabling();
        }
        tellWindow();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Undo"));
    }
}

bool UndoStack::HasUndo() const
{
    return mIndex > -1;
}

bool UndoStack::HasRedo() const
{
    return mIndex < int(mActions.size()) - 1;
}

QString UndoStack::UndoMenuText() const
{
    return HasUndo() ? UndoGlobals::kUndoPrefixString() + mActions[size_t(mIndex)]->menuText
                     : UndoGlobals::kCantUndoString();
}

QString UndoStack::RedoMenuText() const
{
    return HasRedo() ? UndoGlobals::kRedoPrefixString() + mActions[size_t(mIndex + 1)]->menuText
                     : UndoGlobals::kCantRedoString();
}

void UndoStack::Redo()
{
    try {
        if (HasRedo()) {
            mUndoing = true;
            ++mIndex;
            const QString name = mActions[size_t(mIndex)]->menuText;
            try {
                perform();
            } catch (...) {
                qCDebug(lcUndo) << "redo of" << name << "failed";
                mUndoing = false;
                mIndex = std::max(mIndex - 1, -1);
                throw;
            }
            mUndoing = false;
            refreshMenuEnabling();
        }
        tellWindow();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Redo"));
    }
}

void UndoStack::Reset()
{
    try {
        mActions.clear();
        mIndex = -1;
        mSaveIndex = -1;
        SetMenuTexts();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Reset"));
    }
}

void UndoStack::SetUndoLimit(int limit)
{
    mUndoLimit = limit;
}

void UndoStack::SavedChanges()
{
    mSaveIndex = mIndex;
    mDirty = false;
}

void UndoStack::LoseSavedState()
{
    mDirty = true;
}

bool UndoStack::HasChanged() const
{
    return mIndex != mSaveIndex || mDirty;
}

void UndoStack::perform()
{
    // A copy: the provider's own record replaces this place while the provider still reads the action.
    const std::shared_ptr<UndoableAction> action = mActions[size_t(mIndex)];
    if (!action->sender)
        throw NilObjectException(QStringLiteral("The action has no provider to take it back."));
    action->sender->Undo(action);
}

void UndoStack::tellWindow()
{
    if (mWindow)
        mWindow->SetAquaChangeFlag();
}

void UndoStack::SetMenuTexts()
{
    if (mWindow) {
        mWindow->setUndoMenuText(UndoMenuText());
        mWindow->setRedoMenuText(RedoMenuText());
    }
}

void UndoStack::refreshMenuEnabling()
{
    if (mWindow)
        mWindow->refreshMenuEnabling();
}
