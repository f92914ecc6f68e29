// The logging categories of every folder.
#include "framework/Logging.h"

Q_LOGGING_CATEGORY(lcFramework, "plotweave.framework")
Q_LOGGING_CATEGORY(lcCore, "plotweave.core")
Q_LOGGING_CATEGORY(lcShapes, "plotweave.shapes")
Q_LOGGING_CATEGORY(lcUndo, "plotweave.undo")
Q_LOGGING_CATEGORY(lcControls, "plotweave.controls")
Q_LOGGING_CATEGORY(lcCanvas, "plotweave.canvas")
Q_LOGGING_CATEGORY(lcMapIO, "plotweave.mapio")
Q_LOGGING_CATEGORY(lcDocFrame, "plotweave.docframe")
Q_LOGGING_CATEGORY(lcDocWindow, "plotweave.docwindow")
Q_LOGGING_CATEGORY(lcInspector, "plotweave.inspector")
Q_LOGGING_CATEGORY(lcPlatform, "plotweave.platform")
Q_LOGGING_CATEGORY(lcMedia, "plotweave.media")
Q_LOGGING_CATEGORY(lcUpdate, "plotweave.update")
Q_LOGGING_CATEGORY(lcFeedback, "plotweave.feedback")
Q_LOGGING_CATEGORY(lcApp, "plotweave.app")
