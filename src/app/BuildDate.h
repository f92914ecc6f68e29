// The program's build date: a fixed moment, 22 February 2008 10:00:22 local time (3286519222 seconds
// after 1 January 1904), the same on every run. The feedback form sends it.
#pragma once

#include <QDateTime>

class MultipleDocumentApplication;

// A fresh date each call; the application argument is not used.
QDateTime BuildDate(const MultipleDocumentApplication* app = nullptr);
