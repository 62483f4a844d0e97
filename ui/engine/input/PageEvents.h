#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/host/PageHost.h"
#include "engine/host/Subscription.h"

namespace pomi::engine {

// Events between the parts of one overlay page (the scene and the pet's menu), delivered
// at once, in the order the listeners started listening.
class PageEvents {
public:
    using Listener = std::function<void(const Json& detail)>;

    PageEvents() = default;
    PageEvents(const PageEvents&) = delete;
    PageEvents& operator=(const PageEvents&) = delete;

    // Dropping the subscription stops listening, also after the page events are gone.
    Subscription listen(std::string event, Listener listener);
    void dispatch(const std::string& event, const Json& detail);

private:
    std::map<int, std::pair<std::string, Listener>> m_listeners;
    int m_nextId = 1;
    std::shared_ptr<PageEvents*> m_self = std::make_shared<PageEvents*>(this);
};

}  // namespace pomi::engine
