/*
 * Reads and writes whole files for the tests and encodes text as Base64. Both file helpers use
 * binary mode, so bytes pass unchanged, and throw when they fail.
 */
#include <QByteArray>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "MinisignTool.h"

namespace pomi::update::test {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    // A failed open ends here too: the stream stays failed and the insertion writes nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string base64Of(const std::string& text) {
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

}  // namespace pomi::update::test
