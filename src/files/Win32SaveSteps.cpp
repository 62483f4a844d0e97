/*
 * Carries out the steps of a safe save with Win32 calls on a single file handle. The new file is
 * created next to the target, written, flushed and closed, and only then moved over it, so these
 * steps must run in that order. The handle is shared state: it is INVALID_HANDLE_VALUE whenever
 * nothing is open, which lets discarding and destruction clean up after a failure at any step.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "files/SafeSave.h"

namespace pomi::files {

namespace {

Status lastError() {
    // Read first, because the calls below may overwrite the thread's last error.
    const DWORD code = GetLastError();
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, text, sizeof text, nullptr);
    std::string message(text, length);
    // System messages end in a full stop and a line break; "Access is denied.\r\n" becomes "Access
    // is denied", fit for the middle of a longer message.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return Status::failure(message.empty() ? "error " + std::to_string(code) : message);
}

class Win32SaveSteps final : public SaveSteps {
public:
    ~Win32SaveSteps() override { closeQuietly(); }

    Result<std::filesystem::path> createBeside(const std::filesystem::path& target) override {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path name = target;
            name += L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                    std::to_wstring(GetTickCount64() + attempt) + L".tmp";
            // CREATE_NEW fails when the name is taken, so no existing file is overwritten. The
            // next attempt then adds one to the tick part, for instance 5000, then 5001.
            m_handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (m_handle != INVALID_HANDLE_VALUE) {
                return name;
            }
            if (GetLastError() != ERROR_FILE_EXISTS) {
                break;
            }
        }
        return Result<std::filesystem::path>::failure(lastError().error());
    }

    Status write(std::string_view bytes) override {
        std::size_t written = 0;
        while (written < bytes.size()) {
            // WriteFile takes a 32-bit length, so large content goes in pieces of at most 1 GiB:
            // 2.5 GiB takes three writes.
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
            DWORD done = 0;
            if (!WriteFile(m_handle, bytes.data() + written, chunk, &done, nullptr)) {
                return lastError();
            }
            written += done;
        }
        return Status::success();
    }

    Status flush() override { return FlushFileBuffers(m_handle) ? Status::success() : lastError(); }

    Status close() override {
        const HANDLE handle = m_handle;
        // Forgotten before closing, so that a failed close is not repeated on the same handle by
        // discard or the destructor.
        m_handle = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) ? Status::success() : lastError();
    }

    Status replace(const std::filesystem::path& written,
                   const std::filesystem::path& target) override {
        return MoveFileExW(written.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? Status::success()
                   : lastError();
    }

    void discard(const std::filesystem::path& written) override {
        // The file was opened without sharing, so it cannot be deleted until its handle is closed.
        closeQuietly();
        DeleteFileW(written.c_str());
    }

private:
    void closeQuietly() {
        if (m_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(m_handle);
            m_handle = INVALID_HANDLE_VALUE;
        }
    }

    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

}  // namespace

std::unique_ptr<SaveSteps> systemSaveSteps() {
    return std::make_unique<Win32SaveSteps>();
}

}  // namespace pomi::files
