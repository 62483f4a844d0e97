/*
 * Holds local storage in a public map, so a test can seed it through the constructor and look at
 * the entries directly after the code under test has run.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "settings/state/LocalStorage.h"

namespace pomi::settings::testing {

class MemoryLocalStorage final : public LocalStorage {
public:
    MemoryLocalStorage() = default;
    MemoryLocalStorage(std::initializer_list<std::pair<const std::string, std::string>> initial)
        : items(initial) {}

    std::optional<std::string> item(const std::string& key) const override {
        const auto found = items.find(key);
        return found == items.end() ? std::nullopt : std::optional(found->second);
    }
    // Always reports success, so the error text stays untouched; setting a key again replaces its
    // value.
    bool setItem(const std::string& key, const std::string& value, std::string&) override {
        items[key] = value;
        return true;
    }

    std::map<std::string, std::string> items;
};

}  // namespace pomi::settings::testing
