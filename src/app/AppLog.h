// The application shell's diagnostics category, "plotweave.app" (QT_LOGGING_RULES="plotweave.app.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
