#pragma once

#include "result/Result.h"

namespace pomi::platform::x11 {

// Whether the X display that DISPLAY names answers; the failure says which display and why.
// Asked before Qt starts, which would abort without one.
Status probeX11Display();

}  // namespace pomi::platform::x11
