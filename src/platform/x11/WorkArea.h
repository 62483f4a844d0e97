#pragma once

#include <cstdint>
#include <vector>

#include "platform/Desktop.h"
#include "platform/x11/Strut.h"

namespace pomi::platform::x11 {

// A monitor's work area: the monitor (root-window coordinates) minus every strut that
// overlaps it. A strut only counts on the monitors its reserved band actually covers,
// so a panel on one monitor leaves the others whole. Never smaller than empty.
Rect workAreaOf(const Rect& monitor, const std::vector<Strut>& struts, std::uint32_t rootWidth,
                std::uint32_t rootHeight);

}  // namespace pomi::platform::x11
