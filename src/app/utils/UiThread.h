#pragma once

#include <functional>

namespace pomi::app {

// Runs `task` later on the UI thread, never inside this call.
void postToUiThread(std::function<void()> task);

// Runs `task` on the UI thread and waits for it; runs it at once when called there.
void runOnUiThreadAndWait(const std::function<void()>& task);

bool isUiThread();

}  // namespace pomi::app
