#pragma once

namespace pomi::app {

// Waits until the window system has handled every request the toolkit has sent so far.
// The platform layer talks to the window system on a connection of its own, so a window
// the toolkit just created must reach the server before the platform can mark it.
void syncWithWindowSystem();

}  // namespace pomi::app
