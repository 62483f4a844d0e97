/*
 * Builds character packs on the spot, imports them into a throwaway config folder and checks what
 * lands there: the records in pets.json, the PNG frames on disk and the outcome handed back. Packs
 * come from the TestPacks helpers as zip, 7z, plain folder or a single XML file, and mostly go
 * through the fixture's import helper. Source pictures carry a marker colour that encodes their
 * number, so a test can read a frame back and say which picture a state plays. Tests of refused
 * packs look for the reason, and several also check that the pet list and the pets folder were
 * left as they were.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <thread>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <nlohmann/json.hpp>

#include "TestPacks.h"
#include "petimport/PackImport.h"
#include "settings/state/PetListCheck.h"
#include "settings/state/PetLoads.h"

namespace pomi::petimport {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Json = nlohmann::ordered_json;

// Serves both as a pet that must survive an import and as the exact bytes a refused pack must
// leave in place.
constexpr const char* kExistingList =
    R"({"app": [{"name": "Pip", "type": "custom", "imageSrc": "media/Pip.png", "frameSize": 128}]})";

class PackImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // A parameterised test has slashes in its names, as in "Cases/HostilePackTest". Left in,
        // they would nest folders, and removing m_root would leave the outer ones behind.
        for (char& c : name) {
            if (c == '/')
                c = '-';
        }
        m_root = freshFolder(name);
        // Config sits two levels below the root and the packs sit beside it, so one remove_all in
        // TearDown clears both.
        m_config = m_root / "config" / "Pomi";
        fs::create_directories(m_config);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Runs an import whose writer stores every file it is given and reports success. A test that
    // needs a failing write has to build its own request.
    ImportOutcome import(const fs::path& pack, std::vector<std::string> taken = {}) {
        ImportRequest request{pack, m_config, std::move(taken), {}};
        return importPack(request, [](const fs::path& path, std::string_view bytes) {
            writeFile(path, std::string(bytes));
            return Status::success();
        });
    }

    fs::path zipPack(const std::string& name, const std::vector<ZipEntry>& entries) {
        const fs::path path = m_root / name;
        writeFile(path, zipArchive(entries));
        return path;
    }

    // Throws when the file is missing or is not JSON, which fails the calling test.
    Json petList() const { return Json::parse(readFile(m_config / "pets.json")); }

    // The pet list as Pomi reads it, its pictures' headers included.
    settings::CustomPets readByPomi() const {
        // Reading goes in two steps: the records become candidates first, then settling them
        // decides which are offered, with the lambda supplying each picture's size.
        std::vector<settings::PetCandidate> candidates = settings::readPetCandidates(
            petList()["app"], m_config.string(), settings::builtInPetsWithIds());
        return settings::settlePetCandidates(std::move(candidates), [](const std::string& path) {
            // The size is read through the reader without asking for the decoded image. A missing
            // or unreadable file gives an invalid size, which is passed on as a reason instead of
            // a size.
            const QSize size = QImageReader(QString::fromStdString(path)).size();
            return size.isValid()
                       ? settings::PictureHeaderRead{settings::PictureSize{size.width(),
                                                                           size.height()},
                                                     {}}
                       : settings::PictureHeaderRead{std::nullopt, "cannot read " + path};
        });
    }

    // Gives a copy of the first record with this name, or a null value when there is none, which
    // callers can test with is_null().
    Json record(const std::string& name) const {
        const Json list = petList();
        for (const Json& pet : list["app"]) {
            if (pet["name"] == name)
                return pet;
        }
        return nullptr;
    }

    // The marked pictures a state's frames show, in order.
    std::vector<int> statePictures(const std::string& pet, const std::string& state) const {
        // The pet and the state must both be in the list, because looking up an absent key in a
        // const Json has no defined result. Frame paths in the record are relative to the config
        // folder.
        std::vector<int> pictures;
        const Json found = record(pet);
        for (const Json& frame : found["states"][state]["frames"])
            pictures.push_back(pictureShown(m_config / frame.get<std::string>()));
        return pictures;
    }

    fs::path m_root;
    fs::path m_config;
};

TEST_F(PackImportTest, AStandardPackIsAPetPomiOffersAfterThePetsAlreadyThere) {
    writeFile(m_config / "pets.json", kExistingList);
    // The pack has an outer program folder and picture names ending in capital ".PNG". The three
    // entries added next, a jar and pictures under "unused" and ".thumbs", must not turn into pets
    // of their own.
    std::vector<ZipEntry> entries = standardPictures("Shimeji-ee/img/Kuro", ".PNG");
    entries.push_back({"Shimeji-ee/Shimeji-ee.jar", "PK not really"});
    entries.push_back({"Shimeji-ee/img/unused/Old/shime1.png", packPicture(1)});
    entries.push_back({"Shimeji-ee/img/.thumbs/shime1.png", packPicture(1)});
    const ImportOutcome outcome = import(zipPack("Kuro pack.zip", entries));

    // Exactly one name: neither "Old" nor ".thumbs" counted as a character.
    EXPECT_EQ(outcome.imported, std::vector<std::string>{"Kuro"});
    EXPECT_TRUE(outcome.refused.empty());
    const Json list = petList();
    ASSERT_EQ(list["app"].size(), 2u);
    EXPECT_EQ(list["app"][0], Json::parse(kExistingList)["app"][0]) << "the user's pet is kept";
    // Four frames from three pictures, since picture 1 is played twice in the cycle.
    EXPECT_EQ(statePictures("Kuro", "walk"), (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(statePictures("Kuro", "sleep"), std::vector<int>{21});
    EXPECT_EQ(statePictures("Kuro", "climb").front(), 14);
    EXPECT_DOUBLE_EQ(record("Kuro")["states"]["walk"]["frameRate"].get<double>(), 25.0 / 6);

    // Facing right: the marker drawn at x 60..63 of the left-facing picture is at 64..67.
    QImage stand(QString::fromStdString(
        (m_config / record("Kuro")["states"]["stand"]["frames"][0].get<std::string>()).string()));
    // Row 61 lies within the marker's rows 60 to 63, and the mask drops the alpha byte so that
    // only the colour is compared.
    EXPECT_EQ(stand.pixel(65, 61) & 0xffffff, markerColour(1));
    EXPECT_EQ(stand.size(), QSize(128, 128));

    // Pomi's own reading of the list takes the new record as it is.
    const settings::CustomPets pets = readByPomi();
    // The list holds two records but one is offered: this test never writes media/Pip.png, so
    // Pip's size cannot be read.
    ASSERT_EQ(pets.offered.size(), 1u)
        << (pets.unavailable.empty() ? "" : pets.unavailable.back().reason);
    EXPECT_EQ(pets.offered[0].name, "Kuro");
}

// Equal where either shows anything: a clear pixel's colour does not count.
bool sameVisiblePixels(const QImage& a, const QImage& b) {
    // Checked first so that every coordinate below is valid in both images.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Two pixels with alpha 0 match whatever their colours. As soon as one of them has any
            // alpha, the whole ARGB value must be equal.
            if ((qAlpha(p) != 0 || qAlpha(q) != 0) && p != q)
                return false;
        }
    }
    return true;
}

TEST_F(PackImportTest, StandardPicturesOfAnotherSizeKeepTheirFeetOnTheFloor) {
    std::vector<ZipEntry> entries;
    // Built here rather than with standardPictures, which draws at a fixed 128 pixels.
    for (int n = 1; n <= 46; ++n)
        entries.push_back({"img/Big/shime" + std::to_string(n) + ".png", packPicture(n, 192)});
    ASSERT_EQ(import(zipPack("Big.zip", entries)).imported, std::vector<std::string>{"Big"});

    // Loads the first frame of one of the pet's states from the config folder.
    const auto frame = [&](const char* state) {
        return QImage(QString::fromStdString(
            (m_config / record("Big")["states"][state]["frames"][0].get<std::string>()).string()));
    };
    QImage source;
    // entries[0] is shime1.png, the picture that stand shows. It is mirrored for the comparison
    // because pack pictures face left and prepared frames face right.
    source.loadFromData(QByteArray::fromStdString(entries[0].bytes), "PNG");
    EXPECT_TRUE(sameVisiblePixels(frame("stand"), source.mirrored(true, false)))
        << "the standard foot point is the bottom centre at any size";
    // On the ceiling the foot point is 48 of 128 pixels down: 72 of 192.
    const QImage crawl = frame("crawl");
    QImage ceilingSource;
    // entries[24] is shime25.png, as the numbers start at 1.
    ceilingSource.loadFromData(QByteArray::fromStdString(entries[24].bytes), "PNG");
    // Row 72 of the source has become row 0 of the frame, so the picture moved up by 48 * 192 /
    // 128 = 72 pixels. Column 100 is the same on both sides because both are already mirrored.
    EXPECT_EQ(crawl.pixel(100, 0), ceilingSource.mirrored(true, false).pixel(100, 72));

    // A picture its states play several times is prepared once: the pet fits what a pet
    // may cost.
    const settings::CustomPets pets = readByPomi();
    EXPECT_EQ(pets.offered.size(), 1u)
        << (pets.unavailable.empty() ? "" : pets.unavailable.back().reason);
}

TEST_F(PackImportTest, AJapanesePackWithAShiftJisNameTakesItsOwnActions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows reads an archive's names through its code page, which holds "
                    "neither these UTF-8 names nor the Shift-JIS ones";
#endif
    std::vector<ZipEntry> entries;
    // "img/クロ/" in Shift-JIS, without the archive's UTF-8 mark.
    for (ZipEntry picture : standardPictures("img/\x83\x4e\x83\x8d")) {
        // The loop takes each entry by value, so the mark can be cleared and the entry moved on
        // without touching a shared list.
        picture.utf8Flag = false;
        entries.push_back(std::move(picture));
    }
    // This entry keeps its UTF-8 mark, so one archive mixes both name encodings. The XML gives a
    // walk action only, with Japanese element and attribute names.
    entries.push_back({"conf/動作.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<マスコット xmlns="http://www.group-finity.com/Mascot"><動作リスト>
  <動作 名前="歩く" 種類="移動"><アニメーション>
    <ポーズ 画像="/SHIME5.png" 基準座標="64,128" 移動速度="-2,0" 長さ="4" />
    <ポーズ 画像="/shime6.png" 基準座標="64,128" 移動速度="-2,0" 長さ="4" />
  </アニメーション></動作>
</動作リスト></マスコット>)"});
    const ImportOutcome outcome = import(zipPack("kuro.zip", entries));

    // The pet's name is the folder name decoded from Shift-JIS to UTF-8, not the archive's "kuro".
    ASSERT_EQ(outcome.imported, std::vector<std::string>{"クロ"});
    // The pack's own walk replaces the standard 1, 2, 1, 3. Its first pose asks for "/SHIME5.png"
    // while the file is shime5.png, so the match ignores case.
    EXPECT_EQ(statePictures("クロ", "walk"), (std::vector<int>{5, 6}));
    EXPECT_EQ(statePictures("クロ", "stand"), std::vector<int>{1}) << "the rest is standard";
    EXPECT_TRUE(fs::is_directory(m_config / "pets" / "クロ"));
}

TEST_F(PackImportTest, AFolderOfTwoCharactersMakesTwoPetsAndATakenNameGetsANumber) {
    // A plain folder this time, with no archive around it.
    const fs::path pack = m_root / "Pack";
    for (const char* character : {"Kuro", "Shiro"}) {
        for (const ZipEntry& picture : standardPictures(std::string("img/") + character))
            writeFile(pack / picture.name, picture.bytes);
    }
    // The actions file lies inside Shiro's own folder, so it may change Shiro only. Kuro's
    // standard walk at the end of the test shows that it did not spread.
    writeFile(pack / "img/Shiro/conf/actions.xml", R"(<Mascot><ActionList>
  <Action Name="Walk"><Animation>
    <Pose Image="/shime7.png" ImageAnchor="64,128" Velocity="-2,0" Duration="6"/>
    <Pose Image="/shime8.png" ImageAnchor="64,128" Velocity="-2,0" Duration="6"/>
  </Animation></Action></ActionList></Mascot>)");
    // "Kuro" is reported as taken by the caller. There is no pets.json yet, so the clash can come
    // only from this list.
    const ImportOutcome outcome = import(pack, {"Kuro"});

    std::vector<std::string> imported = outcome.imported;
    // Sorted because the order in which the two characters are imported is not part of the check.
    std::sort(imported.begin(), imported.end());
    EXPECT_EQ(imported, (std::vector<std::string>{"Kuro 2", "Shiro"}));
    EXPECT_EQ(statePictures("Shiro", "walk"), (std::vector<int>{7, 8}));
    EXPECT_EQ(statePictures("Kuro 2", "walk"), (std::vector<int>{1, 2, 1, 3}));
}

TEST_F(PackImportTest, TwoPacksImportedAtOnceBothKeepTheirRecord) {
    const fs::path kuro = zipPack("Kuro.zip", standardPictures("img/Kuro"));
    const fs::path shiro = zipPack("Shiro.zip", standardPictures("img/Shiro"));
    // Written by the other thread alone and read only after the join, so it needs no lock.
    ImportOutcome first;
    std::thread other([&] { first = import(kuro); });
    const ImportOutcome second = import(shiro);
    // The join has to come before any check, since until then the first import may still be
    // running.
    other.join();
    EXPECT_EQ(first.imported, std::vector<std::string>{"Kuro"});
    EXPECT_EQ(second.imported, std::vector<std::string>{"Shiro"});
    // Each import adds its record to the same pets.json. If both read the list before either saved
    // it, the later save would drop the other's record.
    EXPECT_FALSE(record("Kuro").is_null());
    EXPECT_FALSE(record("Shiro").is_null());
}

TEST_F(PackImportTest, ASevenZipArchiveImportsLikeAZip) {
    const fs::path pack = m_root / "Kuro.7z";
    // zipArchive can only produce zip, so libarchive writes this one.
    writeArchive(pack, "7zip", standardPictures("Kuro/img/Kuro"));
    const ImportOutcome outcome = import(pack);
    EXPECT_EQ(outcome.imported, std::vector<std::string>{"Kuro"});
}

std::string pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before save can put anything into it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(PackImportTest, AnEsheepFileIsCutIntoItsAnimationsWithItsColourKeyClear) {
    // Four by two cells of 32 pixels on magenta, each marked with its number from 1.
    QImage sheet(128, 64, QImage::Format_RGB32);
    sheet.fill(QColor(255, 0, 255));
    QPainter painter(&sheet);
    // Cell 5, for example, is in column 1 and row 1, so its marker starts at (42, 52) and has the
    // colour of number 6.
    for (int cell = 0; cell < 8; ++cell)
        painter.fillRect(QRect((cell % 4) * 32 + 10, (cell / 4) * 32 + 20, 4, 4),
                         QColor::fromRgb(static_cast<QRgb>(markerColour(cell + 1))));
    // Painting must be finished before the sheet is saved as PNG.
    painter.end();
    const std::string base64 = QByteArray::fromStdString(pngOf(sheet)).toBase64().toStdString();
    // Frames in the XML count from 0 while the markers count from 1, so frame 0 shows up as
    // picture 1 in the checks below.
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<animations xmlns="https://esheep.petrucci.ch/">
  <header><author>us</author><title>Test</title><petname>Woolly</petname><version>1</version></header>
  <image><tilesx>4</tilesx><tilesy>2</tilesy><png><![CDATA[)" +
                            base64 + R"(]]></png><transparency>Magenta</transparency></image>
  <animations>
    <animation id="1"><name>walk</name><start><x>-2</x><y>0</y><interval>100</interval></start>
      <end><x>-2</x><y>0</y><interval>100</interval></end><sequence repeat="10" repeatfrom="0"><frame>0</frame><frame>1</frame></sequence></animation>
    <animation id="2"><name>fall</name><start><x>0</x><y>1</y><interval>40</interval></start><sequence><frame>2</frame></sequence></animation>
    <animation id="3"><name>drag</name><start><interval>200</interval></start><sequence><frame>3</frame></sequence></animation>
    <animation id="4"><name>sleep1a</name><start><interval>500</interval></start><sequence><frame>4</frame><frame>5</frame><frame>99</frame></sequence></animation>
  </animations>
</animations>)";
    const fs::path pack = m_root / "animations.xml";
    writeFile(pack, xml);
    const ImportOutcome outcome = import(pack);

    ASSERT_EQ(outcome.imported, std::vector<std::string>{"Woolly"});
    EXPECT_EQ(statePictures("Woolly", "walk"), (std::vector<int>{1, 2}));
    // No animation in the file is called stand, yet the pet must have that state; it shows the
    // first cell.
    EXPECT_EQ(statePictures("Woolly", "stand"), std::vector<int>{1});
    // The sequence lists 4, 5 and 99, but the sheet's eight cells end at 7. The bad frame is
    // dropped and the others stay.
    EXPECT_EQ(statePictures("Woolly", "sleep"), (std::vector<int>{5, 6}))
        << "frame 99 is not on the sheet";
    EXPECT_EQ(statePictures("Woolly", "fall"), std::vector<int>{3});
    // An interval of 100 milliseconds gives 1000 / 100 = 10 frames a second.
    EXPECT_DOUBLE_EQ(record("Woolly")["states"]["walk"]["frameRate"].get<double>(), 10);
    QImage walk(QString::fromStdString(
        (m_config / record("Woolly")["states"]["walk"]["frames"][0].get<std::string>()).string()));
    EXPECT_EQ(walk.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(walk.pixel(0, 0)), 0) << "magenta is the sheet's clear colour";
    // The marker covers x 10 to 13 of its cell, which mirroring moves to 18 to 21. Column 20 is
    // source column 11.
    EXPECT_EQ(walk.pixel(32 - 1 - 11, 21) & 0xffffff, markerColour(1)) << "mirrored";
}

// A PNG whose header claims 30000 x 30000 pixels.
std::string hugePngHeader() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // Appends one PNG chunk: the data's length, the type, the data and a checksum, with both
    // numbers written high byte first.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const auto size = static_cast<unsigned>(data.size());
        for (int shift : {24, 16, 8, 0})
            png += static_cast<char>((size >> shift) & 0xff);
        // The checksum covers the type and the data but not the length, so these two are joined
        // first.
        const std::string body = type + data;
        png += body;
        const unsigned long crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        for (int shift : {24, 16, 8, 0})
            png += static_cast<char>((crc >> shift) & 0xff);
    };
    // The explicit length is needed because the text starts with a zero byte, which would
    // otherwise end it at once. 0x7530 is 30000.
    const std::string edge("\x00\x00\x75\x30", 4);  // 30000
    // Width and height are followed by five more bytes, which makes the 13 that an IHDR chunk must
    // hold.
    chunk("IHDR", edge + edge + std::string("\x08\x06\x00\x00\x00", 5));
    // A few bytes of data stand against 900 million claimed pixels, so the file stays tiny and the
    // size can be judged only from its header.
    chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk("IEND", "");
    return png;
}

// One pack that must be refused. The entries are a function so that pictures are drawn when the
// case runs, not while the test program registers its cases.
struct HostileCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<std::vector<ZipEntry>()> entries;
    const char* reason;  // part of the line
};

// Takes both bases so that each case gets its own fresh folders from the fixture.
class HostilePackTest : public PackImportTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostilePackTest, IsRefusedWithItsReasonAndChangesNothing) {
    // A list is put there first, so that "changes nothing" can be checked byte for byte
    // afterwards.
    writeFile(m_config / "pets.json", kExistingList);
    const ImportOutcome outcome = import(zipPack("Hostile.zip", GetParam().entries()));

    EXPECT_TRUE(outcome.imported.empty());
    ASSERT_EQ(outcome.refused.size(), 1u);
    // The refusal carries the archive's file name, not a character's.
    EXPECT_EQ(outcome.refused[0].name, "Hostile.zip");
    EXPECT_NE(outcome.refused[0].reason.find(GetParam().reason), std::string::npos)
        << outcome.refused[0].reason;
    EXPECT_EQ(readFile(m_config / "pets.json"), kExistingList);
    EXPECT_FALSE(fs::exists(m_config / "pets")) << "no picture is left behind";
    // Searches the whole test root, so a file written beside the config folder is noticed as well
    // as one inside it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_root))
        EXPECT_NE(entry.path().filename(), "evil.png") << entry.path();
}

// Puts the extra entries behind a complete character that would import by itself, so the refusal
// must come from the extras.
std::vector<ZipEntry> withStandard(std::vector<ZipEntry> extra) {
    std::vector<ZipEntry> entries = standardPictures("img/Kuro");
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePackTest,
    ::testing::Values(
        HostileCase{"ZipSlip",
                    [] {
                        // The name goes down two folders and up three, so it ends one level above
                        // the pack.
                        return withStandard({{"img/Kuro/../../../evil.png", "x"}});
                    },
                    "points outside the pack"},
        HostileCase{"AbsoluteName",
                    [] {
                        return withStandard({{"/tmp/evil.png", "x"}});
                    },
                    "points outside the pack"},
        HostileCase{"Link",
                    [] {
                        // The second field is the link's target here. The two flags mark the name
                        // as UTF-8 and the entry as a link.
                        return withStandard({{"img/Kuro/shime47.png", "/etc/passwd", true, true}});
                    },
                    "holds a link, \"img/Kuro/shime47.png\""},
        HostileCase{"TenThousandEntries",
                    [] {
                        std::vector<ZipEntry> entries;
                        // The files are empty and none is a picture, yet the expected reason is
                        // their number, not the absence of a character.
                        for (int i = 0; i < 10000; ++i)
                            entries.push_back({"img/Kuro/f" + std::to_string(i) + ".txt", ""});
                        return entries;
                    },
                    "it holds more than 4096 files"},
        HostileCase{"HugePicture",
                    [] {
                        std::vector<ZipEntry> entries = standardPictures("img/Kuro");
                        // Only shime1.png is replaced. The other 45 pictures are sound, and the
                        // pack is still refused as a whole.
                        entries[0].bytes = hugePngHeader();
                        return entries;
                    },
                    "it is 30000 x 30000 pixels, more than 4096 a side"},
        HostileCase{"NoCharacter",
                    [] {
                        // An archive that opens but holds no pictures gets the same reason as one
                        // with no entries.
                        return std::vector<ZipEntry>{{"readme.txt", "hello"}};
                    },
                    "it holds no character"},
        HostileCase{"EmptyArchive", [] { return std::vector<ZipEntry>{}; },
                    "it holds no character"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackImportTest, AFileThatIsNoArchiveIsRefusedWithWhy) {
    const fs::path pack = m_root / "notes.zip";
    writeFile(pack, "hello, not a zip");
    const ImportOutcome outcome = import(pack);
    ASSERT_EQ(outcome.refused.size(), 1u);
    // Compared in full: the text after the colon is libarchive's own message.
    EXPECT_EQ(outcome.refused[0].reason,
              "it cannot be opened as an archive: Unrecognized archive format");
}

TEST_F(PackImportTest, ADamagedPetListIsNeverOverwritten) {
    // The JSON breaks off after a comma, so it cannot be parsed.
    const std::string damaged = R"({"app": [{"name": "Pip",)";
    writeFile(m_config / "pets.json", damaged);
    const ImportOutcome outcome = import(zipPack("Kuro.zip", standardPictures("img/Kuro")));
    EXPECT_TRUE(outcome.imported.empty());
    ASSERT_EQ(outcome.refused.size(), 1u);
    EXPECT_EQ(outcome.refused[0].reason,
              "pets.json is not a valid pet list; mend it first, nothing was imported");
    // Compared as bytes, since a damaged list could not be compared as JSON.
    EXPECT_EQ(readFile(m_config / "pets.json"), damaged);
    EXPECT_FALSE(fs::exists(m_config / "pets"));
}

TEST_F(PackImportTest, APetListThatCannotBeSavedTakesTheNewPicturesAwayAgain) {
    // Built by hand because the fixture's import helper has a writer that never fails.
    ImportRequest request{zipPack("Kuro.zip", standardPictures("img/Kuro")), m_config, {}, {}};
    const ImportOutcome outcome =
        importPack(request, [](const fs::path& path, std::string_view bytes) {
            // Only the list fails to save. Anything else given to this writer does reach the disk,
            // so the check for a missing pets folder shows that it was cleaned up.
            if (path.filename() == "pets.json")
                return Status::failure("the disk is full");
            writeFile(path, std::string(bytes));
            return Status::success();
        });
    EXPECT_TRUE(outcome.imported.empty());
    ASSERT_EQ(outcome.refused.size(), 1u);
    EXPECT_EQ(outcome.refused[0].reason,
              "pets.json cannot be written, nothing was imported: the disk is full");
    EXPECT_FALSE(fs::exists(m_config / "pets"));
    // There was no list before the import, and the failed save must not leave one.
    EXPECT_FALSE(fs::exists(m_config / "pets.json"));
}

}  // namespace
}  // namespace pomi::petimport
