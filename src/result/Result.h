/*
 * Result carries a value or a message, Status only the outcome. Callers test ok() first and then
 * read value() or error(), as neither accessor checks.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace pomi {

// A value or a readable message that says what failed.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}  // NOLINT(google-explicit-constructor)

    static Result failure(std::string message) { return Result(std::move(message), Tag{}); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Needs ok(): on a failure the optional is empty and reading it is undefined behaviour.
    const T& value() const& { return *m_value; }
    T value() && { return std::move(*m_value); }
    const std::string& error() const { return m_error; }

private:
    // Keeps the failure constructor apart from the value constructor, which would take the same
    // argument when T is std::string.
    struct Tag {};
    Result(std::string message, Tag) : m_error(std::move(message)) {}

    std::optional<T> m_value;
    std::string m_error;
};

// Success, or a readable message that says what failed.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only for a failure; a success holds no string here, unlike Result::error(), which is then
    // empty.
    const std::string& error() const { return *m_error; }

private:
    Status() = default;
    explicit Status(std::string message) : m_error(std::move(message)) {}

    std::optional<std::string> m_error;
};

}  // namespace pomi
