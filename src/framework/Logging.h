// The logging categories, one per source folder ("plotweave.<folder>"), for qCDebug/qCWarning diagnostics.
// Debug lines are off unless turned on, e.g. QT_LOGGING_RULES="plotweave.canvas.debug=true".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFramework)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcShapes)
Q_DECLARE_LOGGING_CATEGORY(lcUndo)
Q_DECLARE_LOGGING_CATEGORY(lcControls)
Q_DECLARE_LOGGING_CATEGORY(lcCanvas)
Q_DECLARE_LOGGING_CATEGORY(lcMapIO)
Q_DECLARE_LOGGING_CATEGORY(lcDocFrame)
Q_DECLARE_LOGGING_CATEGORY(lcDocWindow)
Q_DECLARE_LOGGING_CATEGORY(lcInspector)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcFeedback)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
