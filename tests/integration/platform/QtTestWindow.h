#pragma once

#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/Desktop.h"

namespace pomi::platform::testing {

// A top-level Qt window, created on the server but not shown; by default frameless and
// never focused, like the overlay.
std::unique_ptr<QWindow> createTestWindow(Qt::WindowFlags flags = Qt::FramelessWindowHint |
                                                                  Qt::WindowDoesNotAcceptFocus);

// Sends Qt's queued X requests, so another connection sees the window.
void flushQt();

// What the X tools report about a window.
Rect rootGeometryOf(NativeWindow window);
std::string wmStateOf(NativeWindow window);
bool isViewable(NativeWindow window);

}  // namespace pomi::platform::testing
