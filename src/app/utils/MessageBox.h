#pragma once

#include <string>

namespace pomi::app {

enum class MessageKind { Info, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string title;
    std::string text;
    MessageKind kind = MessageKind::Info;
    MessageButtons buttons = MessageButtons::Ok;
};

// A modal question to the user. Called on the UI thread; returns when the user answers.
// Tests give an implementation that answers by itself.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer ask(const MessageRequest& request) = 0;
};

}  // namespace pomi::app
