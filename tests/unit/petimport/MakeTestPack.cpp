// Writes a Shimeji pack of the 46 standard pictures, drawn by the art tool in Pip's blue,
// as a zip archive: "Shimeji-ee/img/<name>/shime<n>.PNG" beside a stand-in for the program.
//
//   pomi_test_pack <archive.zip> <name>
#include <QGuiApplication>
#include <iostream>

#include "TestPacks.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pomi_test_pack <archive.zip> <name>\n";
        return 2;
    }
    const QGuiApplication application(argc, argv);
    using namespace pomi::petimport::testing;
    std::vector<ZipEntry> entries =
        standardPictures(std::string("Shimeji-ee/img/") + argv[2], ".PNG", true);
    entries.push_back({"Shimeji-ee/Shimeji-ee.jar", "not a program"});
    writeFile(argv[1], zipArchive(entries));
    return 0;
}
