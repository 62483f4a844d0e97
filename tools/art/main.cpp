// Draws the built-in pets' pictures, the application icon and the example pet into the source tree.

#include "art/ContactSheet.h"
#include "art/ExamplePet.h"
#include "art/PetPictures.h"
#include "art/PngFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace pomi;

// Prints the error, if there is one, and passes the outcome on, so callers can stop at the first
// failed write.
bool report(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "%s\n", status.error().c_str());
    }
    return status.ok();
}

// Writes two sheets per key, one on a light and one on a dark background, so that edges can be
// judged on both. The key becomes the file name.
bool writeSheets(const std::map<QString, std::vector<QImage>>& byState, const QDir& folder,
                 int columns, double scale) {
    for (const auto& [state, frames] : byState) {
        const QString light = folder.filePath(state + ".png");
        const QString dark = folder.filePath(state + "-dark.png");
        if (!report(art::writePng(art::contactSheet(frames, columns, scale, QColor(236, 236, 232)),
                                  light)) ||
            !report(art::writePng(art::contactSheet(frames, columns, scale, QColor(40, 44, 52)),
                                  dark))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Exits with 2 for unusable numbers, before anything is drawn, and with 1 at the first failed
// write, which leaves the files written so far in place.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the built-in pets' pictures and the application icon.");
    parser.addHelpOption();
    const QCommandLineOption out("out", "Source tree to write media/ and icons/ into.", "folder",
                                 ".");
    const QCommandLineOption sheets("sheets", "Also write a contact sheet per animation here.",
                                    "folder");
    const QCommandLineOption step("sheet-step", "Put every n-th frame on the contact sheets.", "n",
                                  "1");
    const QCommandLineOption scale("sheet-scale", "Size of the frames on the contact sheets.",
                                   "factor", "0.6");
    const QCommandLineOption columns("sheet-columns", "Frames per row on the contact sheets.", "n",
                                     "10");
    parser.addOptions({out, sheets, step, scale, columns});
    parser.process(app);

    bool numbersOk = true;
    // A bad value is only noted in numbersOk, which lets all three options be read before one
    // shared message.
    auto number = [&](const QCommandLineOption& option) {
        bool ok = false;
        const double value = parser.value(option).toDouble(&ok);
        numbersOk = numbersOk && ok && value > 0;
        return value;
    };
    const int sheetStep = static_cast<int>(number(step));
    const double sheetScale = number(scale);
    const int sheetColumns = static_cast<int>(number(columns));
    // The truncated values need their own check: 0.5 is positive but becomes 0, and a step of 0
    // would divide by zero in the remainder below.
    if (!numbersOk || sheetStep < 1 || sheetColumns < 1) {
        std::fprintf(stderr,
                     "--sheet-step, --sheet-scale and --sheet-columns need positive numbers\n");
        return 2;
    }

    const QDir root(parser.value(out));
    std::map<QString, std::vector<QImage>> byState;
    int index = 0;
    QString lastSheet;
    for (const art::Picture& picture : art::petPictures()) {
        const QString sheet = picture.creature.name + "-" + picture.state;
        // Counts frames within a run of the same creature and state. It relies on petPictures()
        // listing such frames together; a name that came back later would start at 0 again.
        index = sheet == lastSheet ? index + 1 : 0;
        lastSheet = sheet;
        const QImage image = art::drawPicture(picture);
        // Each picture goes out twice, at the ordinary and at the finer density; the contact
        // sheets use the ordinary one.
        if (!report(art::writePng(image, root.filePath(picture.path))) ||
            !report(art::writePng(art::drawPicture(picture, art::kFinerDensity),
                                  root.filePath(art::finerCopyPath(picture))))) {
            return 1;
        }
        // A step of 3 keeps frames 0, 3, 6 and so on. Frame 0 passes with any step, so no
        // animation goes without a sheet.
        if (index % sheetStep == 0) {
            byState[sheet].push_back(image);
        }
    }
    const QImage icon = art::drawIcon(art::kBuiltinIconSize);
    if (!report(art::writePng(icon, root.filePath(art::iconPath())))) {
        return 1;
    }
    // The other keys contain a hyphen, so this one cannot clash with them.
    byState["icon"].push_back(icon);
    for (const int size : art::themeIconSizes()) {
        if (!report(art::writePng(art::drawIcon(size), root.filePath(art::themeIconPath(size))))) {
            return 1;
        }
    }
    if (!report(
            art::writePng(art::drawExamplePetSheet(), root.filePath(art::examplePetSheetPath())))) {
        return 1;
    }

    // Runs last, so a failure here comes after all the pictures and icons are written.
    if (parser.isSet(sheets) &&
        !writeSheets(byState, QDir(parser.value(sheets)), sheetColumns, sheetScale)) {
        return 1;
    }
    return 0;
}
