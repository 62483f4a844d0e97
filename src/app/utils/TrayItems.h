#pragma once

#include <string>

#include "result/Result.h"

namespace pomi::app {

// The tray menu's items by id, as window control needs them.
class TrayItems {
public:
    virtual ~TrayItems() = default;
    virtual Status setItemTitle(const std::string& id, const std::string& title) = 0;
};

}  // namespace pomi::app
