#pragma once

#include "app/utils/MessageBox.h"

namespace pomi::app {

// The message box drawn with Qt Widgets.
class QtMessageBox final : public MessageBox {
public:
    MessageAnswer ask(const MessageRequest& request) override;
};

}  // namespace pomi::app
