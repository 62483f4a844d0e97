#pragma once

namespace pomi::platform {

// What readNews heard.
struct WorkAreaNews {
    bool mayHaveChanged = false;  // read the work areas again: a panel may have come or gone
    bool connectionLost = false;  // nothing more will come: stop watching the descriptor
};

// Hears, as it happens, what may change the monitors' work areas (a panel that starts,
// ends or moves after Pomi), where the toolkit does not tell of it.
class WorkAreaWatch {
public:
    virtual ~WorkAreaWatch() = default;

    // Can be read when there is news; then call readNews.
    virtual int descriptor() const = 0;
    virtual WorkAreaNews readNews() = 0;
};

}  // namespace pomi::platform
