#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pomi::app {

// The host's top-level windows by label. Closing a window destroys it, and with it the
// entry: a label without a live window is simply not found.
class WindowRegistry {
public:
    using AddedListener = std::function<void(const std::string& label, QWidget& window)>;

    void add(const std::string& label, QWidget* window);
    // Hears every window added from now on (the pages are made for them).
    void setAddedListener(AddedListener listener) { m_added = std::move(listener); }
    QWidget* find(const std::string& label) const;
    std::vector<std::string> labels() const;

private:
    std::map<std::string, QPointer<QWidget>> m_windows;
    AddedListener m_added;
};

}  // namespace pomi::app
