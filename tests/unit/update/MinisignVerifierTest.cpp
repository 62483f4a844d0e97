/*
 * Checks that MinisignVerifier accepts intact packages signed by the trusted key and reports a
 * fitting error otherwise. The shared fixture makes keys, packages and signature texts in a
 * temporary folder; each table row then derives its input from them with a small function, often
 * by changing a single line. One suite varies the package and signature under a fixed key, the
 * other varies the key text. Signature files are handled by zero-based line: untrusted comment,
 * file signature, trusted comment, signature over the comment.
 */
#include "app/update/MinisignVerifier.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "MinisignTool.h"

namespace pomi::update {
namespace {

namespace fs = std::filesystem;
using test::base64Of;
using test::readFile;

// The index counts from zero and must exist, as at() does not tolerate one out of range.
std::string lineOf(const std::string& text, int index) {
    return QByteArray::fromStdString(text).split('\n').at(index).toStdString();
}

// Split and join keep a final line end, because the empty piece after it survives: "a\nb\n"
// becomes "a", "b", "", and replacing index 1 with "X" gives "a\nX\n".
std::string replaceLine(const std::string& text, int index, const std::string& line) {
    QList<QByteArray> lines = QByteArray::fromStdString(text).split('\n');
    lines[index] = QByteArray::fromStdString(line);
    return lines.join('\n').toStdString();
}

QByteArray decodedLine(const std::string& text, int index) {
    return QByteArray::fromBase64(QByteArray::fromStdString(lineOf(text, index)));
}

// Keys, a package and its signatures, made once by minisign for the whole suite.
struct Material {
    // Removes its directory when destroyed, so the two package paths are usable only while this
    // Material lives.
    QTemporaryDir folder;
    fs::path package;
    fs::path tamperedPackage;
    std::string trustedKey;  // text of the public-key file
    std::string prehashed;   // texts of signature files
    std::string legacy;
    std::string otherKeys;
};

class MinisignVerifierTest : public testing::Test {
protected:
    // Runs once for each of the two suites derived from this fixture, so each gets fresh keys;
    // tests only read the material, which they share within a suite.
    static void SetUpTestSuite() {
        s_material = std::make_unique<Material>();
        Material& m = *s_material;
        ASSERT_TRUE(m.folder.isValid());
        const fs::path dir = m.folder.path().toStdString();
        const test::MinisignTool minisign(dir);
        const auto trusted = minisign.generateKey("trusted");
        const auto other = minisign.generateKey("other");
        m.package = dir / "Pomi_1.0.0.AppImage";
        m.tamperedPackage = dir / "tampered.AppImage";
        const std::string content(100000, 'p');
        test::writeFile(m.package, content);
        // Same length as the package, with only the last of 100000 bytes changed, so a verifier
        // that compared sizes or left out the tail would be caught.
        test::writeFile(m.tamperedPackage, content.substr(0, 99999) + "q");
        m.trustedKey = readFile(trusted.publicKey);
        m.prehashed = readFile(minisign.sign(trusted, m.package));
        m.legacy = readFile(minisign.sign(trusted, m.package, true));
        m.otherKeys = readFile(minisign.sign(other, m.package));
    }
    static void TearDownTestSuite() { s_material.reset(); }

    static std::unique_ptr<Material> s_material;
};

std::unique_ptr<Material> MinisignVerifierTest::s_material;

struct VerifyInput {
    fs::path file;
    std::string signatureBase64;
};

struct VerifyCase {
    const char* name;
    std::function<VerifyInput(const Material&)> make;
    const char* error;  // nullptr: verifies; else part of the message
};

void PrintTo(const VerifyCase& row, std::ostream* out) {
    *out << row.name;
}

// Uses WithParamInterface, not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class MinisignVerify : public MinisignVerifierTest,
                       public testing::WithParamInterface<VerifyCase> {};

TEST_P(MinisignVerify, AcceptsOnlyIntactFilesSignedByTheTrustedKey) {
    const auto verifier = MinisignVerifier::fromPublicKey(base64Of(s_material->trustedKey));
    ASSERT_TRUE(verifier) << verifier.error();
    const VerifyInput input = GetParam().make(*s_material);
    const auto status = verifier.value().verifyFile(input.file, input.signatureBase64);
    if (GetParam().error == nullptr) {
        EXPECT_TRUE(status) << status.error();
    } else {
        // Matching part of the message proves that the row failed at the intended check and not at
        // an earlier one.
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(GetParam().error), std::string::npos) << status.error();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinisignVerify,
    testing::Values(
        VerifyCase{"GoodPrehashed",
                   [](const Material& m) {
                       return VerifyInput{m.package, base64Of(m.prehashed)};
                   },
                   nullptr},
        VerifyCase{"GoodLegacy",
                   [](const Material& m) {
                       return VerifyInput{m.package, base64Of(m.legacy)};
                   },
                   nullptr},
        VerifyCase{"TamperedFile",
                   [](const Material& m) {
                       return VerifyInput{m.tamperedPackage, base64Of(m.prehashed)};
                   },
                   "does not match"},
        VerifyCase{"TamperedFileLegacy",
                   [](const Material& m) {
                       return VerifyInput{m.tamperedPackage, base64Of(m.legacy)};
                   },
                   "does not match"},
        VerifyCase{"TamperedTrustedComment",
                   [](const Material& m) {
                       return VerifyInput{
                           m.package,
                           base64Of(replaceLine(m.prehashed, 2,
                                                "trusted comment: timestamp:0\tfile:other")),
                       };
                   },
                   "Trusted comment signature"},
        VerifyCase{"AnotherKeysId",
                   [](const Material& m) {
                       return VerifyInput{m.package, base64Of(m.otherKeys)};
                   },
                   "not with the trusted key"},
        // Another key's signature relabelled with the trusted key's id.
        VerifyCase{"ForgedKeyId",
                   [](const Material& m) {
                       // The decoded line holds 2 algorithm bytes, 8 bytes of key number, then the
                       // signature. The public key's line starts with the same 10-byte layout, so
                       // bytes 2 to 9 can be copied across. The key number now matches, and the
                       // row must fail on the signature itself, unlike AnotherKeysId, which fails
                       // on the number.
                       QByteArray line = decodedLine(m.otherKeys, 1);
                       line.replace(2, 8, decodedLine(m.trustedKey, 1).mid(2, 8));
                       return VerifyInput{
                           m.package,
                           base64Of(replaceLine(m.otherKeys, 1, line.toBase64().toStdString()))};
                   },
                   "does not match"},
        VerifyCase{"MalformedBase64",
                   [](const Material& m) {
                       return VerifyInput{m.package, "%%not base64%%"};
                   },
                   "not base64"},
        VerifyCase{
            "MalformedSignatureLine",
            [](const Material& m) {
                return VerifyInput{m.package, base64Of(replaceLine(m.prehashed, 1, "RUR%%%"))};
            },
            "Signature line"},
        VerifyCase{"MissingLines",
                   [](const Material& m) {
                       // Keeps the untrusted comment and the file signature but drops both trusted
                       // comment lines, so a good file signature alone must not be enough.
                       return VerifyInput{m.package, base64Of(lineOf(m.prehashed, 0) + "\n" +
                                                              lineOf(m.prehashed, 1) + "\n")};
                   },
                   "lines missing"},
        VerifyCase{
            "MissingFile",
            [](const Material& m) {
                return VerifyInput{m.package.parent_path() / "absent", base64Of(m.prehashed)};
            },
            "Could not read"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    std::function<std::string(const std::string& keyFile)> make;  // base64 given to the verifier
    bool accepted;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.name;
}

class MinisignPublicKey : public MinisignVerifierTest,
                          public testing::WithParamInterface<KeyCase> {};

TEST_P(MinisignPublicKey, IsReadFromTheWholeKeyFile) {
    const auto verifier = MinisignVerifier::fromPublicKey(GetParam().make(s_material->trustedKey));
    // error() is read only when there is no verifier, since the message is built from whichever
    // state the result is in.
    EXPECT_EQ(verifier.ok(), GetParam().accepted) << (verifier ? "" : verifier.error());
    if (verifier) {
        // Being accepted is not enough: the key must also verify a real signature, which shows
        // that its bytes were read correctly, for example with Windows line ends.
        const auto status =
            verifier.value().verifyFile(s_material->package, base64Of(s_material->prehashed));
        EXPECT_TRUE(status) << status.error();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinisignPublicKey,
    testing::Values(
        KeyCase{"WholeFile", [](const std::string& key) { return base64Of(key); }, true},
        KeyCase{"WindowsLineEnds",
                [](const std::string& key) {
                    return base64Of(
                        QByteArray::fromStdString(key).replace("\n", "\r\n").toStdString());
                },
                true},
        KeyCase{"MalformedBase64", [](const std::string&) { return std::string("RWQ%%"); }, false},
        KeyCase{"OnlyTheKeyLine", [](const std::string& key) { return base64Of(lineOf(key, 1)); },
                false},
        KeyCase{"MissingKeyLine",
                [](const std::string& key) { return base64Of(lineOf(key, 0) + "\n"); }, false},
        KeyCase{"ShortKey",
                [](const std::string& key) {
                    // 40 base64 characters decode to 30 bytes, short of the 42 a key line holds: 2
                    // algorithm bytes, 8 of key number and 32 of key.
                    return base64Of(lineOf(key, 0) + "\n" + lineOf(key, 1).substr(0, 40) + "\n");
                },
                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update
