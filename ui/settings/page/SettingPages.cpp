/*
 * Gives each page its label as a view of a string literal, which stays valid for the whole run.
 */
#include "settings/page/SettingPages.h"

namespace pomi::settings {

std::string_view pageLabel(SettingPageId page) {
    switch (page) {
        case SettingPageId::pet:
            return "Pet";
        case SettingPageId::display:
            return "Display";
        case SettingPageId::general:
            return "General";
        case SettingPageId::about:
            return "About";
    }
    // Reached only with a value outside the named pages.
    return {};
}

}  // namespace pomi::settings
