// Anchored resizing and the minimize button, through the platform's window calls.
#include "docframe/SmoothWindow.h"

#include "platform/macos/CarbonDeclares.h"

SmoothWindow::SmoothWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void SmoothWindow::SmoothResize(int32_t deltaWidth, int32_t deltaHeight, int32_t anchor)
{
    // The differences become an absolute target size here: a 400 by 300 window with differences 50
    // and -20 is resized to 450 by 280.
    CarbonDeclares::SmoothResize(this, width() + deltaWidth, height() + deltaHeight, anchor, resizeDurationMs);
}

QByteArray SmoothWindow::MakeRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Top precedes left, unlike the parameters: MakeRect(10, 20, 100, 50) stores 20, 10, 70, 110.
    const int16_t values[4] = { int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width) };
    return QByteArray(reinterpret_cast<const char*>(values), sizeof values);
}

void SmoothWindow::setMinimizeButton(bool show)
{
    CarbonDeclares::SetWindowCollapseWidget(this, show);
}
