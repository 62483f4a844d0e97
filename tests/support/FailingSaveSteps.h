#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/SafeSave.h"

// The system's save steps with one of them failing, as a full disk or a read-only folder
// makes it fail. `times` saves fail; the ones after work.
enum class SaveStep { Create, Write, Flush, Close, Replace };

inline const char* saveStepName(SaveStep step) {
    switch (step) {
        case SaveStep::Create:
            return "create";
        case SaveStep::Write:
            return "write";
        case SaveStep::Flush:
            return "flush";
        case SaveStep::Close:
            return "close";
        case SaveStep::Replace:
            return "replace";
    }
    return "?";
}

class FailingSaveSteps final : public pomi::files::SaveSteps {
public:
    explicit FailingSaveSteps(SaveStep failing) : m_failing(failing) {}

    pomi::Result<std::filesystem::path> createBeside(const std::filesystem::path& target) override {
        if (m_failing == SaveStep::Create) {
            return pomi::Result<std::filesystem::path>::failure(kReason);
        }
        return m_system->createBeside(target);
    }
    pomi::Status write(std::string_view bytes) override {
        // Half the bytes reach the file before the disk is full.
        if (m_failing == SaveStep::Write) {
            (void)m_system->write(bytes.substr(0, bytes.size() / 2));
            return pomi::Status::failure(kReason);
        }
        return m_system->write(bytes);
    }
    pomi::Status flush() override { return failOr(SaveStep::Flush, m_system->flush()); }
    pomi::Status close() override { return failOr(SaveStep::Close, m_system->close()); }
    pomi::Status replace(const std::filesystem::path& written,
                         const std::filesystem::path& target) override {
        if (m_failing == SaveStep::Replace) {
            return pomi::Status::failure(kReason);
        }
        return m_system->replace(written, target);
    }
    void discard(const std::filesystem::path& written) override { m_system->discard(written); }

    static constexpr const char* kReason = "No space left on device";

private:
    pomi::Status failOr(SaveStep step, pomi::Status done) {
        return step == m_failing ? pomi::Status::failure(kReason) : done;
    }

    SaveStep m_failing;
    std::unique_ptr<pomi::files::SaveSteps> m_system = pomi::files::systemSaveSteps();
};

// A factory for a store: the first `times` saves fail at `step`, later ones work.
inline auto failingSaves(SaveStep step, int times) {
    auto left = std::make_shared<int>(times);
    return [step, left]() -> std::unique_ptr<pomi::files::SaveSteps> {
        if (*left > 0) {
            --*left;
            return std::make_unique<FailingSaveSteps>(step);
        }
        return pomi::files::systemSaveSteps();
    };
}
