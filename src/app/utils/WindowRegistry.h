#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace pomi::app {

// The host's top-level windows by label. Closing a window destroys it, and with it the
// entry: a label without a live window is simply not found.
class WindowRegistry {
public:
    void add(const std::string& label, QWidget* window);
    QWidget* find(const std::string& label) const;
    std::vector<std::string> labels() const;

private:
    std::map<std::string, QPointer<QWidget>> m_windows;
};

}  // namespace pomi::app
