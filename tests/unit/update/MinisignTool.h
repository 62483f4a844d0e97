#pragma once

#include <filesystem>
#include <string>

namespace pomi::update::test {

// Keys and signatures made by the minisign program (on Windows: in its formats, with
// libsodium), kept in one folder.
class MinisignTool {
public:
    struct KeyPair {
        std::filesystem::path publicKey;
        std::filesystem::path secretKey;
    };

    explicit MinisignTool(std::filesystem::path folder);

    // A key pair without a password, named `name` in the folder.
    KeyPair generateKey(const std::string& name) const;
    // Signs `file` ("ED", or legacy "Ed") and returns the signature file's path. Without a
    // trusted comment minisign writes its own ("timestamp:... file:... hashed").
    std::filesystem::path sign(const KeyPair& key, const std::filesystem::path& file,
                               bool legacy = false, const std::string& trustedComment = {}) const;

private:
    std::filesystem::path m_folder;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);
// Base64 of a whole file or text, the form the update check takes keys and signatures in.
std::string base64Of(const std::string& text);

}  // namespace pomi::update::test
