#pragma once

#include "engine/host/PageHost.h"

namespace pomi::settings {

// Brings the start-with-the-system registration in line with `enabled`, in the
// background. Failures go to the page's console.
void setAutoStart(engine::PageHost& host, bool enabled);

}  // namespace pomi::settings
