// A window that resizes itself around a chosen corner or edge and can hide its minimize button (the
// inspector and the preferences window build on it).
#pragma once

#include <QByteArray>
#include <QWidget>
#include <cstdint>

class SmoothWindow : public QWidget {
    Q_OBJECT
public:
    explicit SmoothWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    // Grows the content by the differences, keeping the anchored point (CarbonDeclares::Anchor) in place.
    void SmoothResize(int32_t deltaWidth, int32_t deltaHeight, int32_t anchor);
    // A rectangle record: four 16-bit integers top, left, bottom, right in the machine's byte order.
    static QByteArray MakeRect(int32_t left, int32_t top, int32_t width, int32_t height);
    void setMinimizeButton(bool show);

    // Milliseconds a resize takes on screen; 0 changes the frame at once.
    int resizeDurationMs = 0;
};
