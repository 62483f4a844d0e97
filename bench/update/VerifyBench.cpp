// How long checking a downloaded package's signature takes, by package size: the check runs
// on the UI thread between the download and the installer start.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "MinisignTool.h"
#include "app/update/MinisignVerifier.h"

namespace pomi::update {
namespace {

namespace fs = std::filesystem;

// One package on disk with both kinds of signature over the same bytes, so that the two benchmarks
// compare like with like.
struct SignedPackage {
    fs::path file;
    std::string prehashed;  // base64 signatures
    std::string legacy;
};

// Keys and packages are made once per size with minisign and kept for the whole run.
class Material {
public:
    Material() : m_tool(m_folder.path().toStdString()), m_key(m_tool.generateKey("bench")) {}

    std::string publicKey() const { return test::base64Of(test::readFile(m_key.publicKey)); }

    const SignedPackage& package(std::size_t bytes) {
        // Inserts an empty record only when the size is new. Later inserts leave references into a
        // std::map valid, so the returned one holds as long as this object.
        auto [it, added] = m_packages.try_emplace(bytes);
        if (added) {
            // The fixed seed gives the same bytes for a size in each run.
            std::mt19937 random(7);
            std::string content(bytes, '\0');
            for (char& c : content) {
                c = static_cast<char>(random());
            }
            it->second.file =
                fs::path(m_folder.path().toStdString()) / ("package-" + std::to_string(bytes));
            test::writeFile(it->second.file, content);
            it->second.prehashed =
                test::base64Of(test::readFile(m_tool.sign(m_key, it->second.file)));
            // The last argument asks for the legacy signature.
            it->second.legacy =
                test::base64Of(test::readFile(m_tool.sign(m_key, it->second.file, true)));
        }
        return it->second;
    }

private:
    // Order matters: members are built top down, the tool needs the folder's path and the key
    // needs the tool. The folder is destroyed after them, and the files in it go with it.
    QTemporaryDir m_folder;
    test::MinisignTool m_tool;
    test::MinisignTool::KeyPair m_key;
    std::map<std::size_t, SignedPackage> m_packages;
};

Material& material() {
    // Built on first use, so no key is generated when neither benchmark runs.
    static Material made;
    return made;
}

void verify(benchmark::State& state, bool legacy) {
    // The argument is in MiB: 16 << 20 is 16777216 bytes.
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const SignedPackage& package = material().package(bytes);
    const auto verifier = MinisignVerifier::fromPublicKey(material().publicKey());
    if (!verifier) {
        state.SkipWithError(verifier.error().c_str());
        return;
    }
    // Making the package and parsing the key are done by now; the loop times the file check alone.
    for (auto _ : state) {
        const auto status =
            verifier.value().verifyFile(package.file, legacy ? package.legacy : package.prehashed);
        if (!status) {
            state.SkipWithError(status.error().c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_VerifyPrehashed(benchmark::State& state) {
    verify(state, false);
}
void BM_VerifyLegacy(benchmark::State& state) {
    verify(state, true);
}

BENCHMARK(BM_VerifyPrehashed)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyLegacy)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomi::update
