#pragma once

#include <array>
#include <string_view>

namespace pomi::settings {

// The settings window's pages, in navigation order.
enum class SettingPageId { pet, display, general, about };

inline constexpr std::array kSettingPages{SettingPageId::pet, SettingPageId::display,
                                          SettingPageId::general, SettingPageId::about};

// "Pet", "Display", "General", "About".
std::string_view pageLabel(SettingPageId page);

}  // namespace pomi::settings
