#pragma once

#include <optional>
#include <string>

namespace pomi::settings {

// Text items kept across runs and shared by both windows ("language", "theme").
class LocalStorage {
public:
    virtual ~LocalStorage() = default;
    virtual std::optional<std::string> item(const std::string& key) const = 0;
    // False when the item could not be stored; `error` then says why.
    virtual bool setItem(const std::string& key, const std::string& value, std::string& error) = 0;
};

}  // namespace pomi::settings
