/*
 * Passes each host call of one page on to a FakePageHost and notes the events which that page
 * emits on the way. Several pages can share one inner host, each behind its own wrapper. A test
 * then reads one page's events from its wrapper, while the inner host still receives them all.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FakePageHost.h"

namespace pomi::settings::testing {

using engine::CommandReply;
using engine::Json;
using engine::testing::FakePageHost;

// The events one page emits, kept apart from those of other pages on the same fake host.
class EventRecordingHost final : public engine::PageHost {
public:
    using Emitted = FakePageHost::Emitted;

    // Only a reference is kept, so the inner host must outlive this object.
    explicit EventRecordingHost(FakePageHost& inner) : m_inner(inner) {}

    const std::string& windowLabel() const override { return m_inner.windowLabel(); }
    void invoke(const std::string& command, Json args, Reply reply) override {
        m_inner.invoke(command, std::move(args), std::move(reply));
    }
    engine::Subscription listen(const std::string& event, EventListener listener) override {
        return m_inner.listen(event, std::move(listener));
    }
    void emitToAll(const std::string& event, const Json& payload) override {
        // The label "*" marks an event for every window. It is recorded before being passed on, so
        // events emitted in response come later in the list.
        emitted.push_back({"*", event, payload});
        m_inner.emitToAll(event, payload);
    }
    void emitTo(const std::string& label, const std::string& event, const Json& payload) override {
        emitted.push_back({label, event, payload});
        m_inner.emitTo(label, event, payload);
    }
    engine::HostLog& hostLog() override { return m_inner.hostLog(); }
    engine::Console& console() override { return m_inner.console(); }
    std::optional<engine::ScreenPoint> cursorPosition() override {
        return m_inner.cursorPosition();
    }
    void setClickThrough(bool on) override { m_inner.setClickThrough(on); }

    std::vector<Emitted> emitted;

private:
    FakePageHost& m_inner;
};

}  // namespace pomi::settings::testing
