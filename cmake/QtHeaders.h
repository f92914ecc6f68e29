// The Qt and standard headers nearly every source of the library and the tests includes; precompiled for the
// library (plotweave_pch_strict) and, with the test headers, once for all tests (pw_testsupport). Only
// headers of the modules all of them link belong here.
#pragma once

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
