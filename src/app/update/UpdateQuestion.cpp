/*
 * Composes the text and buttons of the update question from the names and versions passed in; it
 * shows nothing itself, so asking and acting on the answer are left to the caller.
 */
#include "app/update/UpdateQuestion.h"

namespace pomi::update {

app::MessageRequest updateQuestion(const std::string& productName, const std::string& offered,
                                   const std::string& running,
                                   const std::optional<std::string>& notes) {
    app::MessageRequest request;
    request.title = "A new version of " + productName + " is available! ";
    request.text = productName + " " + offered + " is now available -- you have " + running +
                   ".\n\nWould you like to install it now?\n\nRelease Notes:";
    // The emptiness test keeps an empty string from adding a bare line break.
    if (notes && !notes->empty()) {
        request.text += "\n" + *notes;
    }
    request.kind = app::MessageKind::Info;
    request.buttons = app::MessageButtons::YesNo;
    return request;
}

}  // namespace pomi::update
