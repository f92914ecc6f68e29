// The logging categories of every folder.
#include "framework/Logging.h"

// Defines the category objects that the header declares, so a new category needs a line in both
// places or its users fail to link. QtInfoMsg is the lowest level enabled by default: info,
// warning and critical messages pass, while debug waits for a logging rule.
Q_LOGGING_CATEGORY(lcFramework, "plotweave.framework", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCore, "plotweave.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShapes, "plotweave.shapes", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUndo, "plotweave.undo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcControls, "plotweave.controls", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCanvas, "plotweave.canvas", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMapIO, "plotweave.mapio", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDocFrame, "plotweave.docframe", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDocWindow, "plotweave.docwindow", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInspector, "plotweave.inspector", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "plotweave.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMedia, "plotweave.media", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "plotweave.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFeedback, "plotweave.feedback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "plotweave.app", QtInfoMsg)
