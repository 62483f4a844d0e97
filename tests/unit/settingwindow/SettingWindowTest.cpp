/*
 * Drives the settings window as a user and a host would, and checks what it shows, stores and
 * sends. Most tests build a rig, adjust its state or the fake host's answers, open the page, act
 * through QTest, then call deliver() to let the host's answers in. What is checked before
 * deliver() is the page's immediate reaction; what is checked after it is the settled result in
 * the state, the settings file and the events emitted to the overlay. A few tests build a single
 * widget or the picture loader without a rig. Set-up that the page reads while it is built has to
 * come before open().
 */
#include <gtest/gtest.h>

#include "ScratchFolder.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <QtTest/qtestspontaneevent.h>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include "SettingWindowRig.h"
#include "settings/page/BehaviourSwitches.h"
#include "settings/widgets/Card.h"
#include "settings/widgets/ElidedLabel.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/NavigationButton.h"
#include "settings/widgets/PetCell.h"
#include "settings/widgets/PetPreview.h"
#include "settings/widgets/SliderRow.h"
#include "settings/widgets/SmallButton.h"
#include "settings/widgets/ToggleRow.h"

#include "settings/window/AboutPage.h"
#include "settings/window/AddPetMenu.h"
#include "settings/window/DisplayPage.h"
#include "settings/window/GeneralPage.h"
#include "settings/window/NavigationColumn.h"
#include "settings/window/PageHeader.h"
#include "settings/window/PetPage.h"
#include "settings/window/PreviewPictures.h"

namespace pomi::settings::testing {
namespace {

// Collects the texts of two label classes, one class after the other, so the order of the list
// does not follow the page. Use it to ask whether a text is there, not where it is.
QStringList labelTexts(const QWidget& root) {
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const ElidedLabel* label : root.findChildren<ElidedLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// Appends copies of the first pet, with name and id "Extra 0", "Extra 1" and so on, so that they
// stay distinct. The list must not be empty, because front() is read. Three built-in pets and 6
// more give 9 pets, which the pets card shows as 10 cells with "Add a pet".
SettingsState::PetList withMorePets(SettingsState::PetList pets, int more) {
    // A copy, not a reference: push_back below may move the list's storage and leave a reference
    // to its first pet dangling.
    const engine::PetDefinition model = pets.front();
    for (int i = 0; i < more; ++i) {
        engine::PetDefinition pet = model;
        pet.name = "Extra " + std::to_string(i);
        pet.id = pet.name;
        pets.push_back(pet);
    }
    return pets;
}

// Needs both conditions. The first compares the place on the window only, and would accept a
// widget that a scroll area has clipped away; the second asks that the whole widget can be
// painted, which is untrue of a clipped or hidden one.
bool inViewOfTheWindow(const QWidget& widget, const QWidget& window) {
    const QRect onWindow(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return window.rect().contains(onWindow) &&
           widget.visibleRegion().boundingRect() == widget.rect();
}

TEST(SettingWindowView, OpensOnThePetPageWithItsTextsAndControls) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    EXPECT_EQ(page.selectedPage(), SettingPageId::pet);
    EXPECT_EQ(page.header().title(), "Pet");

    PetPage& pet = page.petPage();
    EXPECT_EQ(pet.petName().text(), "Pomi");
    EXPECT_TRUE(labelTexts(pet).contains("Character"));
    EXPECT_TRUE(labelTexts(pet).contains("Pets"));
    EXPECT_EQ(pet.reloadButton().text(), "Reload");
    const std::vector<std::pair<QString, PetCell::Kind>> cells = {
        {"Pomi", PetCell::Kind::active},
        {"Mochi", PetCell::Kind::choice},
        {"Fern", PetCell::Kind::choice},
        {"Add a pet", PetCell::Kind::addPet}};
    // An assertion that ends the test, because the lines below index the cells by position.
    ASSERT_EQ(pet.petCells().size(), cells.size());
    // The pictures are decoded off the UI thread once the cells are drawn, and come later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pet.petCells()[2]->hasPicture() && pet.preview().hasPicture(); }, 10000));
    // The kind decides the picture: a pet's cell has one, and the cell that adds a pet has none.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].first.toStdString());
        EXPECT_EQ(pet.petCells()[i]->name(), cells[i].first);
        EXPECT_EQ(pet.petCells()[i]->kind(), cells[i].second);
        EXPECT_EQ(pet.petCells()[i]->hasPicture(), cells[i].second != PetCell::Kind::addPet);
    }
    EXPECT_EQ(pet.petCells()[0]->status(), "Active");
    EXPECT_FALSE(pet.petCells().back()->toolTip().isEmpty()) << "says what to put in the folder";
    EXPECT_EQ(pet.petEnabled().text(), "Pet enabled");
    EXPECT_FALSE(pet.petEnabled().isChecked()) << "unchecked until the host answers";
    EXPECT_EQ(pet.scale().label(), "Scale");
    EXPECT_DOUBLE_EQ(pet.scale().value(), 0.6);

    ASSERT_TRUE(pet.preview().hasPicture()) << "the built-in pet's first standing frame";
    // The picture is centred in the preview: 90 % of 80 is 72, and (80 - 72) / 2 leaves 4 pixels
    // on each side.
    EXPECT_EQ(pet.preview().pictureRect(), QRect(4, 4, 72, 72))
        << "256 px square scaled to 90 % of 80 px";
    EXPECT_EQ(pet.preview().accessibleName(), "Pomi");
}

TEST(SettingWindowView, PetEnabledShowsWhetherThePetIsOnScreenWhoeverShowedOrHidIt) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    // Lets in the answer to "window:is_visible", which the rig sets to true. Until then the toggle
    // stays unchecked.
    rig.fake.deliver();
    EXPECT_TRUE(page.petPage().petEnabled().isChecked()) << "the host says the pet is shown";

    // The tray or the pet's menu hides it, then shows it again.
    rig.fake.emitTo("setting", "pet-window-visibility", Json{{"visible", false}});
    rig.fake.deliver();
    // The toggle follows the event alone: no click was made and the scripted answer about
    // visibility still says true.
    EXPECT_FALSE(page.petPage().petEnabled().isChecked());
    rig.fake.emitTo("setting", "pet-window-visibility", Json{{"visible", true}});
    rig.fake.deliver();
    EXPECT_TRUE(page.petPage().petEnabled().isChecked());
}

TEST(SettingWindowView, AnUnknownSelectedPetShowsTheFirstBuiltInPet) {
    SettingWindowRig rig;
    // Set before open(), so the page is built with a name that matches no pet. The first pet then
    // takes the active cell, and the name beside the preview agrees with it.
    rig.state.setSelectedPetName("Nobody");
    SettingWindow& page = rig.open();
    EXPECT_EQ(page.petPage().petName().text(), "Pomi");
    EXPECT_EQ(page.petPage().petCells().front()->name(), "Pomi");
    EXPECT_EQ(page.petPage().petCells().front()->kind(), PetCell::Kind::active);
}

TEST(SettingWindowView, WithoutPetsThePetCardSaysSo) {
    SettingWindowRig rig;
    // Replaces the built-in pets that the rig's constructor put into the state.
    rig.state.setDefaultPet({});
    SettingWindow& page = rig.open();
    EXPECT_EQ(page.petPage().petName().text(), "No pet selected");
    ASSERT_EQ(page.petPage().petCells().size(), 1u) << "only \"Add a pet\"";
    EXPECT_FALSE(page.petPage().preview().hasPicture());
    EXPECT_EQ(page.petPage().preview().accessibleName(), "Pet");
}

TEST(SettingWindowView, PetsCardChoosesAnotherPetAndShowsWhyOthersAreMissing) {
    SettingWindowRig rig;
    SettingsState::PetList pets = rig.state.defaultPet();
    // A copy of a built-in pet under a new name and id, so it is a valid choice that differs from
    // the others only in what it is called.
    engine::PetDefinition mole = pets.front();
    mole.name = "Mole";
    mole.id = "Mole";
    pets.push_back(mole);
    rig.state.setDefaultPet(pets);
    // Each entry pairs a name with the reason the pet is not offered; the reason comes back below
    // as the cell's tooltip.
    rig.state.setUnavailablePets({{"Kestrel", "picture /c/Pomi/media/Kestrel-xll.png is missing"}});
    rig.fake.answerValue("combine_config_path", Json("/c/Pomi/pets.json"));
    rig.fake.answerValue("open_folder", Json(nullptr));
    SettingWindow& page = rig.open();

    // The three built-in pets, Mole, Kestrel, "Add a pet".
    const std::vector<PetCell*>& cells = page.petPage().petCells();
    // Three built-in pets, one added, one unavailable and the adding cell make 6. The positions
    // used below rest on this order: choices first, then unavailable pets, then "Add a pet".
    ASSERT_EQ(cells.size(), 6u);
    PetCell* moleCell = cells[3];
    PetCell* kestrelCell = cells[4];
    EXPECT_EQ(moleCell->name(), "Mole");
    EXPECT_EQ(moleCell->kind(), PetCell::Kind::choice);
    EXPECT_EQ(kestrelCell->kind(), PetCell::Kind::unavailable);
    EXPECT_EQ(kestrelCell->toolTip(), "picture /c/Pomi/media/Kestrel-xll.png is missing");
    EXPECT_EQ(kestrelCell->focusPolicy(), Qt::NoFocus)
        << "a pet that cannot be shown takes no choice";

    // Works the cell from the keyboard, which needs the focus first. The mouse is used for "Add a
    // pet" further down.
    moleCell->setFocus(Qt::TabFocusReason);
    QTest::keyClick(moleCell, Qt::Key_Space);
    // The state changes within the key press. The event to the overlay and the write to the file
    // are looked at after deliver(), since they go through the host.
    EXPECT_EQ(rig.state.selectedPetName(), "Mole");
    rig.fake.deliver();
    ASSERT_FALSE(rig.host.emitted.empty());
    const auto& sent = rig.host.emitted.back();
    EXPECT_EQ(sent.payload["dispatchType"], "Add pet");
    EXPECT_EQ(sent.payload["value"]["name"], "Mole");
    EXPECT_EQ(Json::parse(rig.file)["app"]["selectedPetName"], "Mole");
    // Asks the page for its cells again instead of using moleCell, because a new choice may have
    // made the cells anew.
    EXPECT_EQ(page.petPage().petCells()[3]->kind(), PetCell::Kind::active);
    EXPECT_EQ(page.petPage().petName().text(), "Mole");

    PetCell* add = page.petPage().petCells().back();
    QTest::mouseClick(add, Qt::LeftButton);
    auto* menu = page.petPage().findChild<AddPetMenu*>(QStringLiteral("addPetMenu"));
    ASSERT_NE(menu, nullptr) << "\"Add a pet\" offers its menu";
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), AddPetMenu::kImport);
    // Triggers the entry directly, with no need to aim at the popup. The host answers with the
    // path of pets.json, and the folder to open is that path without its last part:
    // "/c/Pomi/pets.json" gives "/c/Pomi".
    actions[2]->trigger();
    rig.fake.deliver();
    const auto opened = rig.fake.callsOf("open_folder");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args["path"], "/c/Pomi");
    EXPECT_FALSE(page.petPage().folderNotice().isVisible()) << "the folder opened";
}

// The user's pets' pictures: decoded off the UI thread, only for the cells drawn, once for
// all the pets that share a sheet; a sheet that passed the header check but cannot be
// decoded (truncated) greys its pet with the reason and one log line.
TEST(SettingWindowView, PetPicturesAreDecodedLaterOncePerSheetAndAnUndecodableOneIsGreyed) {
    ScratchFolder scratch;
    QImage sheet(256, 128, QImage::Format_ARGB32);
    sheet.fill(0xff336699);
    const std::string shared = (scratch.path() / "shared.png").string();
    ASSERT_TRUE(sheet.save(QString::fromStdString(shared)));
    const std::string bytes = readBytes(shared);
    const std::string cut = (scratch.path() / "cut.png").string();
    // The first half of a PNG keeps the header, which comes first and carries the size, but loses
    // picture data. So the size can still be read while decoding fails.
    writeBytes(cut, bytes.substr(0, bytes.size() / 2));
    const auto custom = [](const std::string& name, const std::string& path) {
        return engine::PetDefinition::fromJson(
            Json{{"name", name},
                 {"id", name},
                 {"type", "custom"},
                 {"imageSrc", path},
                 {"frameSize", 64},
                 {"states",
                  {{"stand", {{"spriteLine", 1}, {"frameMax", 1}}},
                   {"walk", {{"spriteLine", 2}, {"frameMax", 4}}}}}});
    };
    SettingWindowRig rig;
    SettingsState::PetList pets = rig.state.defaultPet();
    for (const char* name : {"Ant", "Bee", "Cat"})
        pets.push_back(custom(name, shared));
    pets.push_back(custom("Dog", cut));
    rig.state.setDefaultPet(pets);
    SettingWindow& page = rig.open();
    PetPage& pet = page.petPage();

    // Looks the cell up by name at each use, because greying a pet may make the cells anew and a
    // kept pointer would go stale. Returns null when no cell has the name, so callers check before
    // they use it.
    const auto cellNamed = [&](const QString& name) -> PetCell* {
        for (PetCell* cell : pet.petCells()) {
            if (cell->name() == name)
                return cell;
        }
        return nullptr;
    };
    ASSERT_NE(cellNamed("Ant"), nullptr);
    EXPECT_FALSE(cellNamed("Ant")->hasPicture()) << "not decoded while the page was built";
    // Drawn, as scrolling the cells into view would draw them.
    for (PetCell* cell : pet.petCells())
        (void)cell->grab();
    // Runs the event loop while it waits, which lets the finished pictures reach their cells. It
    // waits for both outcomes, a shared picture shown and the cut sheet's pet greyed, since the
    // two may come in either order.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            PetCell* dog = cellNamed("Dog");
            return cellNamed("Cat") != nullptr && cellNamed("Cat")->hasPicture() &&
                   dog != nullptr && dog->kind() == PetCell::Kind::unavailable;
        },
        10000));
    for (const char* name : {"Ant", "Bee", "Cat"}) {
        ASSERT_NE(cellNamed(name), nullptr) << name;
        EXPECT_TRUE(cellNamed(name)->hasPicture()) << name;
    }
    ASSERT_NE(cellNamed("Dog"), nullptr);
    const std::string reason = cellNamed("Dog")->status().toStdString();
    // rfind with position 0 tests only whether the text starts this way. What follows the colon is
    // the decoder's own wording, so it is not compared.
    EXPECT_EQ(reason.rfind("cannot read " + cut + ": ", 0), 0u) << reason;
    std::vector<std::string> dogLines;
    // Picks out the lines about this pet, so other log lines do not matter. The comparison below
    // then needs exactly one, with the same reason as the cell shows.
    for (const std::string& line : rig.fake.log.errors) {
        if (line.rfind("Pet \"Dog\"", 0) == 0)
            dogLines.push_back(line);
    }
    EXPECT_EQ(dogLines, std::vector<std::string>{"Pet \"Dog\" is not offered: " + reason});
}

TEST(PreviewPictures, ASheetIsDecodedOnceForEveryPetThatSharesItAndAnsweredLater) {
    ScratchFolder scratch;
    QImage sheet(128, 64, QImage::Format_ARGB32);
    sheet.fill(0xff000000);
    // Counting frames from 1, as "start" does, x 64 is where frame 3 begins: (3 - 1) * 32 = 64.
    // The third pet must therefore get a picture whose corner is red.
    sheet.setPixel(64, 0, 0xffff0000);  // frame 2 of the first row starts red
    const std::string path = (scratch.path() / "sheet.png").string();
    ASSERT_TRUE(sheet.save(QString::fromStdString(path)));
    PreviewPictures previews("/nowhere");
    std::vector<QImage> pictures;
    for (const int start : {1, 2, 3}) {
        const auto pet = engine::PetDefinition::fromJson(
            Json{{"name", "Pet" + std::to_string(start)},
                 {"type", "custom"},
                 {"imageSrc", path},
                 {"frameSize", 32},
                 {"states", {{"stand", {{"start", start}, {"end", start}}}}}});
        // The callback writes to local variables by reference, so the answers have to be waited
        // for inside this test. An empty error string means the picture was made.
        previews.request(pet, [&](const QImage& picture, const std::string& error) {
            EXPECT_EQ(error, "");
            pictures.push_back(picture);
        });
    }
    EXPECT_TRUE(pictures.empty()) << "never answered inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.size() == 3; }, 10000));
    // Three requests for one path cost one decode. The requests differ only in the frame they cut
    // from the sheet.
    EXPECT_EQ(previews.decodes(), 1);
    ASSERT_EQ(pictures.size(), 3u);
    // Each answer is a single frame of 32 pixels a side, not the sheet of 128 x 64.
    EXPECT_EQ(pictures[0].size(), QSize(32, 32));
    EXPECT_EQ(pictures[2].pixel(0, 0), 0xffff0000u) << "each pet gets its own frame";
}

// Thousands of pets must not hold the UI thread (bench/settings/many_pets_bench.sh
// measures it): the first rows of cells are there at once, the rest may come in later
// turns of the event loop, in order, and a newer list replaces one still being made.
TEST(PetPageCells, ManyCellsAreMadeASliceAtATime) {
    PetPage page;
    page.resize(650, 450);
    page.show();
    const auto views = [](const QString& prefix, int count) {
        std::vector<PetCellView> cells;
        for (int i = 0; i < count; ++i) {
            // Only the name is set; the prefix and number tell later which list a cell came from
            // and at which place.
            PetCellView cell;
            cell.name = prefix + QString::number(i);
            cells.push_back(std::move(cell));
        }
        return cells;
    };
    page.showPetCells(views(QStringLiteral("a"), 3000));
    EXPECT_GE(page.petCells().size(), 64u) << "the rows in view come at once";
    // Called with no turn of the event loop in between, so any cells of the first list still to be
    // made are pending when the second list replaces it.
    page.showPetCells(views(QStringLiteral("b"), 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.petCells().size() == 2000u; }, 20000));
    // One more turn after the count is reached: a slice left over from the first list would be
    // added here and push the count past 2000.
    QApplication::processEvents();
    ASSERT_EQ(page.petCells().size(), 2000u) << "nothing of the replaced list is added";
    // The first and last names show that the slices were appended in order and that the list
    // starts with the new cells.
    EXPECT_EQ(page.petCells().front()->name(), "b0");
    EXPECT_EQ(page.petCells().back()->name(), "b1999");
}

// A greyed cell shows its whole reason, wrapped (a long path breaks at its slashes),
// however narrow the cell: the cell grows, and nothing is cut off.
TEST(SettingWindowView, AGreyedCellWrapsItsWholeReason) {
    const QString reason = QStringLiteral(
        "cannot read /home/someone/.config/Pomi/media/a-rather-long-folder-name/sheet.png: "
        "30000 x 30000 pixels, more than 4096 on a side");
    PetCell greyed(PetCell::Kind::unavailable, QStringLiteral("Owl"), reason, QImage());
    PetCell shortReason(PetCell::Kind::unavailable, QStringLiteral("Bat"),
                        QStringLiteral("it has no states"), QImage());
    PetCell choice(PetCell::Kind::choice, QStringLiteral("Pomi"), QStringLiteral("Active"),
                   QImage());

    // A greyed cell's height depends on its width, so a layout has to ask heightForWidth(). A
    // choice does not have this, as checked below.
    ASSERT_TRUE(greyed.hasHeightForWidth());
    const int wide = greyed.heightForWidth(600);
    const int narrow = greyed.heightForWidth(220);
    EXPECT_GT(narrow, wide) << "the reason takes more lines in a narrower cell";
    // The usual cell height of 58 already holds one line of the reason, so two more line heights
    // on top mean at least three lines.
    EXPECT_GE(narrow, 58 + 2 * QFontMetrics(kit::font(11)).height())
        << "the long reason takes at least three lines at this width";
    EXPECT_EQ(shortReason.heightForWidth(220), 58) << "a short reason fits the usual cell";
    EXPECT_FALSE(choice.hasHeightForWidth());

    greyed.resize(220, narrow);
    // Draws the cell on black and looks for bright pixels. Leaving out 12 pixels at the left and
    // right keeps the cell's edges from counting as text. Rows are scanned downwards, so the last
    // hit is the lowest one.
    QImage drawn(greyed.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    greyed.render(&drawn);
    int lowestInk = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) > 60 && x > 12 && x < drawn.width() - 12)
                lowestInk = y;
        }
    }
    EXPECT_GT(lowestInk, narrow / 2) << "the wrapped lines are drawn, down the cell";
}

// Where no program opens the folder, the window says so and shows the folder's path,
// selectable, in view; where the host cannot say where the folder is, it says that.
TEST(SettingWindowView, AFolderThatCannotBeOpenedIsShownToOpenByHand) {
    SettingWindowRig rig;
    // The spaces in the folder's name must survive the whole way, from the host's answer to the
    // path shown and the console line.
    const std::string folder = "/home/someone/.config/Pomi with a rather long name/and more";
    rig.fake.answerValue("combine_config_path", Json(folder + "/pets.json"));
    rig.fake.answer("open_folder", [](const Json&) {
        return CommandReply::failure("xdg-open found no program to open it with");
    });
    SettingWindow& page = rig.open();
    PetPage& pet = page.petPage();
    // "Open the pets folder", the last entry of the menu of "Add a pet".
    const auto openThePetsFolder = [&] {
        QTest::mouseClick(pet.petCells().back(), Qt::LeftButton);
        const QList<AddPetMenu*> menus = pet.findChildren<AddPetMenu*>();
        // An ASSERT leaves only the function it stands in, here the lambda, and works because the
        // lambda returns nothing. The checks after each call run in any case.
        ASSERT_FALSE(menus.isEmpty());
        // The lambda runs twice in this test and a menu from the first run may still be a child of
        // the page, so the newest menu is taken, and its last entry.
        menus.last()->actions().last()->trigger();
        // Triggering an entry from code does not close a popup as a click would, and an open popup
        // would take the next mouse click.
        menus.last()->close();
        rig.fake.deliver();
        rig.fake.deliver();
        QApplication::processEvents();
    };
    openThePetsFolder();

    EXPECT_EQ(pet.folderNotice().text(),
              "Pomi could not open the pets folder. Open it yourself to add a pet:");
    // The notice has to be in view without scrolling by hand, on a page that can be taller than
    // the window.
    EXPECT_TRUE(inViewOfTheWindow(pet.folderNotice(), *rig.window));
    // The page hands out a const reference, but selecting text changes the widget.
    QLineEdit& path = const_cast<QLineEdit&>(pet.folderPath());
    EXPECT_TRUE(inViewOfTheWindow(path, *rig.window));
    EXPECT_TRUE(path.isReadOnly());
    path.selectAll();
    // Selecting everything gives the folder alone, without "/pets.json", so it can be copied as it
    // stands.
    EXPECT_EQ(path.selectedText().toStdString(), folder);
    ASSERT_FALSE(rig.fake.consoleLines.lines.empty());
    EXPECT_EQ(rig.fake.consoleLines.lines.back(),
              "error: [settings] cannot open the pets folder " + folder +
                  ": xdg-open found no program to open it with");

    // Replaces the earlier answer. The second run now fails one step sooner, before there is a
    // path to open, so the notice changes and the path field is hidden.
    rig.fake.answer("combine_config_path",
                    [](const Json&) { return CommandReply::failure("no configuration folder"); });
    openThePetsFolder();
    EXPECT_EQ(pet.folderNotice().text(), "Pomi could not find the pets folder.");
    EXPECT_FALSE(pet.folderPath().isVisible());
}

TEST(SettingWindowView, APackDroppedOnThePetsCardIsOfferedAtOnceAndOneItCannotImportIsGreyed) {
    SettingWindowRig rig;
    const std::string pets =
        R"({"app":[{"name":"Kuro","type":"custom","useIndividualFrames":true,"states":{)"
        R"("walk":{"frames":["pets/Kuro/frame-01.png"]},"stand":{"frames":["pets/Kuro/frame-01.png"]}}}]})";
    // Answers with the file name that was asked for, so the pets list and the settings get
    // different paths. The rig's own answer gives one fixed path for both.
    rig.fake.answer("combine_config_path", [](const Json& args) {
        return CommandReply::success("/config/Pomi/" + args.at("config_name").get<std::string>());
    });
    // Tells the two files apart by path: the pets list for pets.json, and the settings string for
    // anything else.
    rig.fake.answer("fs:read_text", [&](const Json& args) {
        const bool list = args.at("path") == "/config/Pomi/pets.json";
        return CommandReply::success(list ? pets : rig.file);
    });
    // One pack can bring both results: Kuro is imported, and a second character is refused with
    // its reason.
    rig.fake.answerValue(
        "import_pet_pack",
        Json{{"imported", {"Kuro"}},
             {"refused",
              {{{"name", "Kuro.zip: Broken"}, {"reason", "it has no walking pictures"}}}}});
    SettingWindow& page = rig.open();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/me/Kuro.zip"))});
    // Sends the drag events straight to the card, as no real drag can be made here. The enter
    // event comes first, as in a real drag, and its acceptance is what allows a drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page.petPage().petsCard(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page.petPage().petsCard(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    rig.fake.deliver();

    const auto calls = rig.fake.callsOf("import_pet_pack");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args["path"], "/home/me/Kuro.zip");
    // The state has four pets by now, the three built-in ones and Kuro, while the request was made
    // with three: 4 - 1 = 3.
    EXPECT_EQ(calls[0].args["takenNames"].size(), rig.state.defaultPet().size() - 1)
        << "the pets the page knows are taken; Kuro came with the import";
    // The new pet takes the place after the built-in ones, and the refused character comes after
    // the pets that can be chosen.
    const std::vector<PetCell*>& cells = page.petPage().petCells();
    ASSERT_EQ(cells.size(), 6u) << "three built-in pets, Kuro, the refused character, Add a pet";
    EXPECT_EQ(cells[3]->name(), "Kuro");
    EXPECT_EQ(cells[3]->kind(), PetCell::Kind::choice);
    EXPECT_EQ(cells[4]->name(), "Kuro.zip: Broken");
    EXPECT_EQ(cells[4]->kind(), PetCell::Kind::unavailable);
    EXPECT_EQ(cells[4]->toolTip(), "it has no walking pictures");
    // The imported pet logs no error; only the refusal does, with the same reason as the tooltip.
    ASSERT_EQ(rig.fake.log.errors.size(), 1u);
    EXPECT_EQ(rig.fake.log.errors[0],
              "Pet pack \"Kuro.zip: Broken\" is not imported: it has no walking pictures");

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page.petPage().petsCard(), &other);
    EXPECT_FALSE(other.isAccepted()) << "only files and folders are taken";

    // The same pack again, mended: its earlier answer goes with its greyed cell.
    rig.fake.answerValue("import_pet_pack",
                         Json{{"imported", Json::array()}, {"refused", Json::array()}});
    QApplication::sendEvent(&page.petPage().petsCard(), &enter);
    QDropEvent again(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page.petPage().petsCard(), &again);
    rig.fake.deliver();
    // Lets the page finish what it put off to the event loop before the cells are searched for the
    // old name.
    QApplication::processEvents();
    for (const PetCell* cell : page.petPage().petCells())
        EXPECT_NE(cell->name(), "Kuro.zip: Broken");
}

TEST(SettingWindowView, PetsCardAddsPetsBesideUpToTheLimitAndFollowsTheOverlay) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    const auto line = [&] { return page.petPage().petsOnDesktop().text().toStdString(); };
    // Fetches the cell anew at each call, since a change to the chosen pets may remake the cells.
    // at() throws on a position past the end instead of reading beyond it.
    const auto plusOf = [&](std::size_t cell) {
        return page.petPage().petCells().at(cell)->addBesideButton();
    };
    EXPECT_EQ(line(), "1 pet is on the desktop. \"+\" adds one more beside them, up to 10.");
    EXPECT_EQ(page.petPage().petCells().back()->addBesideButton(), nullptr)
        << "\"Add a pet\" has no \"+\"";

    QTest::mouseClick(plusOf(1), Qt::LeftButton);  // Mochi
    rig.fake.deliver();
    // A pet added beside goes to the end of the list, and the selected pet stays the first one.
    EXPECT_EQ(rig.state.chosenPetNames(), (std::vector<std::string>{"Pomi", "Mochi"}));
    EXPECT_EQ(rig.state.selectedPetName(), "Pomi");
    ASSERT_FALSE(rig.host.emitted.empty());
    EXPECT_EQ(rig.host.emitted.back().payload["dispatchType"], "Add pet beside");
    EXPECT_EQ(Json::parse(rig.file)["app"]["chosenPetNames"], Json::array({"Pomi", "Mochi"}));
    EXPECT_EQ(line(), "2 pets are on the desktop. \"+\" adds one more beside them, up to 10.");

    // Two pets are chosen already, so 8 clicks reach the limit: 2 + 8 = 10. The clicks all go to
    // the first cell, which shows that the same pet may be chosen more than once.
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(plusOf(0), Qt::LeftButton);
    rig.fake.deliver();
    EXPECT_EQ(rig.state.chosenPetNames().size(), 10u);
    EXPECT_EQ(line(),
              "10 pets are on the desktop, the most there can be: send one away from its menu "
              "to make room.");
    // At the limit the "+" of a cell that was never clicked is disabled as well, and its tooltip
    // gives the reason.
    EXPECT_FALSE(plusOf(2)->isEnabled());
    EXPECT_EQ(plusOf(2)->toolTip(), "There are 10 pets on the desktop already");

    // The overlay sends one away and says what is left.
    rig.fake.send("pets-on-desktop", Json{{"pets", Json::array({"Mochi", "Pomi"})}});
    // The list from the overlay replaces the state's own, and its first name becomes the selected
    // pet. With "Mochi" first, the second cell turns active, and two pets leave room again.
    EXPECT_EQ(rig.state.selectedPetName(), "Mochi");
    EXPECT_EQ(line(), "2 pets are on the desktop. \"+\" adds one more beside them, up to 10.");
    EXPECT_TRUE(plusOf(2)->isEnabled());
    EXPECT_EQ(page.petPage().petCells()[1]->kind(), PetCell::Kind::active);
    EXPECT_TRUE(rig.errors.empty());
}

TEST(SettingWindowView, ALongPetNameIsCutWithAnEllipsisBeforeReload) {
    SettingWindowRig rig;
    SettingsState::PetList pets = rig.state.defaultPet();
    // Sixty wide letters cannot fit beside the button at this window size. The selection is set to
    // the new name below, so that it still matches a pet.
    pets.front().name = std::string(60, 'W');
    rig.state.setDefaultPet(pets);
    rig.state.setSelectedPetName(pets.front().name);
    SettingWindow& page = rig.open();
    const ElidedLabel& name = page.petPage().petName();
    // The character 0x2026 is the single ellipsis sign, not three dots. shownText() is what is
    // drawn, while text() would give the whole name.
    EXPECT_TRUE(name.shownText().endsWith(QChar(0x2026))) << name.shownText().toStdString();
    EXPECT_LE(name.fontMetrics().horizontalAdvance(name.shownText()), name.width());
    EXPECT_LT(name.geometry().right(), page.petPage().reloadButton().geometry().left());
}

TEST(SettingWindowView, LayoutMeasures) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    EXPECT_EQ(page.navigation().width(), 144);
    // With a window 450 pixels high, this leaves 80 for what stands above and below the content
    // area.
    EXPECT_EQ(page.contentArea().height(), 370);
    EXPECT_EQ(page.navigation().button(SettingPageId::pet).height(), 36);
    EXPECT_EQ(page.petPage().petEnabled().height(), 36);
    EXPECT_EQ(page.petPage().petEnabled().trackRect().size(), QSize(36, 20));
    EXPECT_EQ(page.petPage().preview().size(), QSize(80, 80));
    EXPECT_LE(page.contentArea().mapTo(&page, QPoint(0, 370)).y(), 450)
        << "the content area fits the window";

    const QList<Card*> cards = page.petPage().findChildren<Card*>();
    ASSERT_EQ(cards.size(), 3);
    // Measures from y plus height, because QRect::bottom() lies one pixel higher than the real
    // edge. Cards are taken in the order they were added to the page, which is their order from
    // top to bottom.
    EXPECT_EQ(cards[1]->y() - (cards[0]->y() + cards[0]->height()), 12);
    EXPECT_EQ(cards[2]->y() - (cards[1]->y() + cards[1]->height()), 12);
}

// However many pets the pets card lists, the pet's own controls are in view when the
// window opens, and the cells scroll inside their card with a scroll bar in view.
TEST(SettingWindowView, PetControlsAreInViewWhateverTheNumberOfPets) {
    // Counted with the adding cell, the rows stand for 4, 10 and 44 cells. The first fits in the
    // card and needs no scroll bar; the other two do not fit.
    const struct {
        const char* name;
        int morePets;
        bool cellsScroll;
    } rows[] = {{"the built-in pets", 0, false},
                {"six pets of one's own", 6, true},
                {"forty pets", 40, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row, so that no state or scroll position carries over.
        SettingWindowRig rig;
        rig.state.setDefaultPet(withMorePets(rig.state.defaultPet(), row.morePets));
        SettingWindow& page = rig.open();
        PetPage& pet = page.petPage();
        EXPECT_TRUE(inViewOfTheWindow(pet.petEnabled(), *rig.window));
        EXPECT_TRUE(inViewOfTheWindow(pet.scale(), *rig.window));
        auto* cells = pet.findChild<QScrollArea*>(QStringLiteral("petCells"));
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->verticalScrollBar()->isVisible(), row.cellsScroll);
    }
}

// The page's own scroll bar shows when its cards are taller than the page; the wheel over
// the cells scrolls them first, and the page once they are at their end; and the page
// opens at its top again after the window was hidden.
TEST(SettingWindowView, ThePetPageScrollsInSightAndOpensAtItsTop) {
    SettingWindowRig rig;
    rig.state.setDefaultPet(withMorePets(rig.state.defaultPet(), 6));
    SettingWindow& page = rig.open();
    PetPage& pet = page.petPage();
    QScrollBar& pageBar = *pet.verticalScrollBar();
    ASSERT_GT(pageBar.maximum(), 0) << "the cards are taller than the page";
    EXPECT_TRUE(pageBar.isVisible());
    EXPECT_EQ(pageBar.value(), 0);

    auto* cells = pet.findChild<QScrollArea*>(QStringLiteral("petCells"));
    ASSERT_NE(cells, nullptr);
    QScrollBar& cellBar = *cells->verticalScrollBar();
    // Between the two columns of cells the card's own dark fill shows, not the toolkit's.
    const std::vector<PetCell*>& petCells = pet.petCells();
    // A point 6 pixels to the right of the first cell and 20 down from its top, in the window's
    // coordinates, which falls in the space between the columns.
    const QPoint gap = petCells[0]->mapTo(rig.window.get(), QPoint(petCells[0]->width() + 6, 20));
    EXPECT_LT(rig.window->grab().toImage().pixelColor(gap).lightness(), 60);
    // Marked as coming from the window system, as a real wheel's turn: only such a turn
    // goes on to the parents.
    const auto wheelDown = [&] {
        const QPointF at = QPointF(cells->viewport()->rect().center());
        // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls
        // down.
        QWheelEvent wheel(at, cells->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // Uses notify() because sendEvent() would clear the mark set on the line before, and the
        // event would then stop at the cells.
        qApp->notify(cells->viewport(), &wheel);
    };
    wheelDown();
    EXPECT_GT(cellBar.value(), 0) << "the cells scroll first";
    EXPECT_EQ(pageBar.value(), 0);
    // Stops after 20 notches, so a bar that does not move fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 20 && cellBar.value() < cellBar.maximum(); ++i) {
        wheelDown();
    }
    ASSERT_EQ(cellBar.value(), cellBar.maximum());
    // One notch more with the cells at their end: they leave the event alone and it goes on to the
    // page.
    wheelDown();
    EXPECT_GT(pageBar.value(), 0) << "then the page";

    rig.window->hide();
    rig.window->show();
    QApplication::processEvents();
    EXPECT_EQ(pageBar.value(), 0);
    // Scrolls to the end again to check the second way back to the top, through a change of page
    // rather than hiding the window.
    pageBar.setValue(pageBar.maximum());
    page.selectPage(SettingPageId::general);
    page.selectPage(SettingPageId::pet);
    EXPECT_EQ(pageBar.value(), 0);
}

TEST(SettingWindowView, NavigationSelectsPagesAndTheSelectionOutlivesHiding) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    QStringList labels;
    for (const SettingPageId id : kSettingPages) {
        labels << page.navigation().button(id).text();
    }
    EXPECT_EQ(labels, (QStringList{"Pet", "Display", "General", "About"}));

    QTest::mouseClick(&page.navigation().button(SettingPageId::general), Qt::LeftButton);
    EXPECT_EQ(page.selectedPage(), SettingPageId::general);
    EXPECT_EQ(page.header().title(), "General");
    EXPECT_TRUE(page.navigation().button(SettingPageId::general).isChecked());
    EXPECT_FALSE(page.navigation().button(SettingPageId::pet).isChecked());
    EXPECT_TRUE(page.generalPage().isVisible());

    // Hiding resets the scroll position of the pet page but must leave the selected page alone.
    rig.window->hide();
    rig.window->show();
    EXPECT_EQ(page.selectedPage(), SettingPageId::general);
    EXPECT_TRUE(page.generalPage().isVisible());
}

TEST(SettingWindowView, KeyboardMovesThroughThePagesAndWorksTheControls) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    NavigationButton& petButton = page.navigation().button(SettingPageId::pet);
    petButton.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&petButton, Qt::Key_Down);
    EXPECT_EQ(page.selectedPage(), SettingPageId::display);
    EXPECT_TRUE(page.navigation().button(SettingPageId::display).hasFocus());
    // The arrow key moves the focus with the selection, so the next key goes to whichever widget
    // has the focus now, not to petButton.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(page.selectedPage(), SettingPageId::pet);

    // Tab from the navigation reaches the pet page's controls in order.
    QWidget* focused = QApplication::focusWidget();
    QList<QWidget*> reached;
    // Follows the focus for at most 16 presses and keeps the stops that lie within the pet page.
    // Stops elsewhere are passed over, and the limit ends the loop if fewer than 9 are found.
    for (int i = 0; i < 16 && reached.size() < 9; ++i) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (page.petPage().isAncestorOf(focused)) {
            reached << focused;
        }
    }
    ASSERT_EQ(reached.size(), 9);
    const std::vector<PetCell*>& cells = page.petPage().petCells();
    EXPECT_EQ(reached[0], &page.petPage().reloadButton());
    EXPECT_EQ(reached[1], &page.petPage().petEnabled());
    EXPECT_EQ(reached[2], &page.petPage().scale());
    // Pomi is active and takes no stop but its "+" does; Mochi, Fern, their "+" and
    // "Add a pet" do.
    EXPECT_EQ(reached[3], cells[0]->addBesideButton());
    EXPECT_EQ(reached[4], cells[1]);
    EXPECT_EQ(reached[5], cells[1]->addBesideButton());
    EXPECT_EQ(reached[6], cells[2]);
    EXPECT_EQ(reached[7], cells[2]->addBesideButton());
    EXPECT_EQ(reached[8], cells.back());

    // Nothing has been delivered yet, so the toggle is still off and the space key asks the host
    // to show the pet.
    rig.fake.answerValue("show_pet_window", Json(true));
    QTest::keyClick(&page.petPage().petEnabled(), Qt::Key_Space);
    rig.fake.deliver();
    EXPECT_TRUE(rig.state.petVisible());
    EXPECT_TRUE(page.petPage().petEnabled().isChecked());

    QTest::keyClick(&page.petPage().scale(), Qt::Key_Right);
    QTest::keyClick(&page.petPage().scale(), Qt::Key_Right);
    // Two steps of 0.1 from 0.6. The comparison allows for the small rounding of decimal
    // fractions.
    EXPECT_DOUBLE_EQ(rig.state.petScale(), 0.8);
    // The Home key goes to the low end of the range, 0.5.
    QTest::keyClick(&page.petPage().scale(), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(rig.state.petScale(), 0.5);
}

TEST(SettingWindowView, PetEnabledFailureTurnsTheToggleBack) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    // The click shows its effect at once and the refusal arrives with deliver(), so the toggle can
    // be seen in both states. The state must not keep a pet as visible that the host did not show.
    rig.fake.refuse("show_pet_window", "window main not found");
    QTest::mouseClick(&page.petPage().petEnabled(), Qt::LeftButton);
    EXPECT_TRUE(page.petPage().petEnabled().isChecked()) << "on at once";
    rig.fake.deliver();
    EXPECT_FALSE(page.petPage().petEnabled().isChecked());
    EXPECT_FALSE(rig.state.petVisible());
}

TEST(SettingWindowView, DraggingTheScaleSendsEveryStepPassedAndFollowsTheState) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    SliderRow& scale = page.petPage().scale();
    QSignalSpy moved(&scale, &SliderRow::moved);
    const QRectF track = scale.trackRect();
    // Turns a value into a pixel on the track. The scale runs from 0.5 to 3, so 0.6 has the
    // fraction 0.1 / 2.5 = 0.04 and lies 4 % of the width from the left, rounded to a whole pixel.
    const auto xOf = [&](double value) {
        return static_cast<int>(
            std::lround(track.left() + kPetScaleSteps.fraction(value) * track.width()));
    };
    const int y = static_cast<int>(track.center().y());
    // Presses where the thumb already stands, so the press itself sends nothing.
    QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(xOf(0.6), y));
    QTest::mouseMove(&scale, QPoint(xOf(0.8), y));
    // A single jump from 0.8 to 1.2, as a fast pointer makes. The steps 0.9, 1.0 and 1.1 in
    // between must be sent too, as the list below shows.
    QTest::mouseMove(&scale, QPoint(xOf(1.2), y));
    EXPECT_TRUE(scale.thumbEnlarged()) << "the thumb under the pointer is drawn larger";
    QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(xOf(1.2), y));

    QList<double> values;
    for (const QList<QVariant>& signal : moved) {
        values << signal.at(0).toDouble();
    }
    EXPECT_EQ(values, (QList<double>{0.7, 0.8, 0.9, 1.0, 1.1, 1.2}));
    EXPECT_DOUBLE_EQ(rig.state.petScale(), 1.2);
    // One line is logged for each step sent, and none for the press or the release.
    EXPECT_EQ(rig.fake.log.infos.size(), 6u);
    rig.fake.deliver();
    EXPECT_EQ(Json::parse(rig.file)["app"]["petScale"], 1.2);
    // A store write replaces the whole "app" value, so writing the scale must carry along the
    // other settings already in the file, here a monitor that is not connected.
    EXPECT_EQ(Json::parse(rig.file)["app"]["monitorWalkSpeedMultipliers"], (Json{{"gone_4", 2}}));

    rig.state.setPetScale(2.5);
    EXPECT_DOUBLE_EQ(scale.value(), 2.5) << "the row's copy follows the value it is given";
}

TEST(SettingWindowView, SliderThumbSitsAtBothEnds) {
    SliderRow row(QStringLiteral("Scale"), kPetScaleSteps, 0.5);
    // The row is in no layout and is never shown, so it needs a size before its track can be
    // measured.
    row.resize(400, row.sizeHint().height());
    EXPECT_DOUBLE_EQ(row.thumbCentre().x(), row.trackRect().left());
    row.setValue(3);
    EXPECT_DOUBLE_EQ(row.thumbCentre().x(), row.trackRect().right());
    // At the low end the thumb's centre is on the track's left edge, so half its enlarged size
    // reaches further left. The space before the track has to hold it.
    EXPECT_GE(row.trackRect().left() - SliderRow::kThumbSize * SliderRow::kHoverGrowth / 2, 0)
        << "an enlarged thumb at the end stays inside the row";
}

// A value from the file is shown as it is, between steps or past either end; the keys then
// move to the next step that way.
TEST(SettingWindowView, SliderShowsTheValueAsItIsAndStepsFromIt) {
    // The fractions follow from the ranges: 0.65 gives (0.65 - 0.5) / 2.5 = 0.06, and a walk speed
    // of 1.33 gives (1.33 - 0.25) / 2.75. Outside the range the thumb stops at 0 or 1, but the
    // text keeps the real value. From 0.65 the right key goes to 0.7, the next step, and not to
    // 0.75.
    const struct {
        const char* name;
        SliderSteps steps;
        double value;
        const char* text;
        double fraction;                   // of the track, where the thumb sits
        std::optional<double> afterRight;  // none: the key changes nothing
        std::optional<double> afterLeft;
    } rows[] = {
        {"scale between steps", kPetScaleSteps, 0.65, "0.65x", 0.06, 0.7, 0.6},
        {"scale on a step", kPetScaleSteps, 0.7, "0.70x", 0.08, 0.8, 0.6},
        {"scale above the range", kPetScaleSteps, 5, "5x", 1, std::nullopt, 3},
        {"scale below the range", kPetScaleSteps, 0.2, "0.20x", 0, 0.5, std::nullopt},
        {"walk speed between steps", kWalkSpeedSteps, 1.33, "1.33x", 1.08 / 2.75, 1.35, 1.3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each key gets a new slider, so the second key starts from the row's value and not from
        // where the first one led.
        for (const auto& [key, expected] :
             {std::pair{Qt::Key_Right, row.afterRight}, std::pair{Qt::Key_Left, row.afterLeft}}) {
            SliderRow slider(QStringLiteral("Scale"), row.steps, 0.5);
            slider.resize(400, slider.sizeHint().height());
            slider.setValue(row.value);
            EXPECT_EQ(slider.valueText(), row.text);
            EXPECT_NEAR(slider.thumbCentre().x(),
                        slider.trackRect().left() + row.fraction * slider.trackRect().width(),
                        1e-9);
            QSignalSpy moved(&slider, &SliderRow::moved);
            QTest::keyClick(&slider, key);
            // Without an expected value, the key points further out of the range: nothing is sent
            // and the value stays as it was, not pulled to the range's end.
            if (expected) {
                ASSERT_EQ(moved.size(), 1) << "one step";
                EXPECT_DOUBLE_EQ(moved.front().at(0).toDouble(), *expected);
                EXPECT_DOUBLE_EQ(slider.value(), *expected);
            } else {
                EXPECT_EQ(moved.size(), 0);
                EXPECT_DOUBLE_EQ(slider.value(), row.value);
            }
        }
    }
}

TEST(SettingWindowView, DisplayPageWithoutMonitors) {
    // The empty list is cached in the rig's constructor, so the page is built with no monitors
    // from the start.
    SettingWindowRig rig(Json::array());
    SettingWindow& page = rig.open();
    page.selectPage(SettingPageId::display);
    EXPECT_TRUE(labelTexts(page.displayPage()).contains("No monitors detected."));
    EXPECT_TRUE(page.displayPage().walkSpeedSliders().isEmpty());
}

TEST(SettingWindowView, DisplayPageWithTwoMonitorsChangesOneEntryOfTheWholeMap) {
    // The primary monitor stands to the right of the other, at x 1280, yet its slider comes first:
    // the sliders keep the order of the list given.
    SettingWindowRig rig(Json::array({monitorRecord("main", true, 1280, 1920, 1080),
                                      monitorRecord("overlay_0", false, 0, 1280, 1024)}));
    // "gone_4" belongs to no monitor in the list. It gets no slider, but its entry must survive
    // each change.
    rig.state.setMonitorWalkSpeedMultipliers({{"gone_4", 2}, {"main", 1.5}});
    SettingWindow& page = rig.open();
    page.selectPage(SettingPageId::display);
    const QStringList texts = labelTexts(page.displayPage());
    for (const char* text : {"main", "Primary", "overlay_0", "1280x1024"}) {
        EXPECT_TRUE(texts.contains(text)) << text << " in " << texts.join(", ").toStdString();
    }
    const QList<SliderRow*> sliders = page.displayPage().walkSpeedSliders();
    ASSERT_EQ(sliders.size(), 2);
    EXPECT_EQ(sliders[0]->label(), "Walk speed");
    EXPECT_DOUBLE_EQ(sliders[0]->value(), 1.5);
    EXPECT_DOUBLE_EQ(sliders[1]->value(), 1) << "no entry: 1";

    // Starts from 1, the value used without an entry, and one step of 0.05 makes 1.05. The change
    // adds an entry for "overlay_0" and leaves the other two as they were.
    QTest::keyClick(sliders[1], Qt::Key_Right);
    const SettingsState::Multipliers expected{{"gone_4", 2}, {"main", 1.5}, {"overlay_0", 1.05}};
    EXPECT_EQ(rig.state.monitorWalkSpeedMultipliers(), expected);
    // Compares the pointers: making the slider anew during a change would end the user's drag or
    // take the keyboard focus away.
    EXPECT_EQ(page.displayPage().walkSpeedSliders().at(1), sliders[1])
        << "the slider being moved stays";
    rig.fake.deliver();
    ASSERT_EQ(rig.host.emitted.size(), 1u);
    // The overlay is sent the whole map, not just the entry that changed, and the file gets the
    // same.
    EXPECT_EQ(rig.host.emitted.front().payload.at("value"), Json(expected));
    EXPECT_EQ(Json::parse(rig.file)["app"]["monitorWalkSpeedMultipliers"], Json(expected));
}

// An error after the page is built (here the host throws when "Reload" asks it to place
// the overlay) reaches the window's error screen instead of leaving through the event loop.
TEST(SettingWindowView, AnErrorAfterBuildingIsReportedNotThrown) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    EXPECT_TRUE(rig.errors.empty());
    // The return type is written out because the body only throws, and a lambda without a return
    // statement would otherwise be taken to return nothing.
    rig.fake.answer("reposition_main_window",
                    [](const Json&) -> CommandReply { throw std::runtime_error("host is gone"); });
    // The throw happens while the click is handled, so no deliver() is needed. Qt does not support
    // exceptions that pass through its event handling, hence the report through the callback.
    EXPECT_NO_THROW(QTest::mouseClick(&page.petPage().reloadButton(), Qt::LeftButton));
    EXPECT_EQ(rig.errors, (std::vector<std::string>{"host is gone"}));
}

// A window shrunk to a small screen's work area keeps the page at its size and scrolls it,
// so the Scale slider, below the pet card, can still be reached.
TEST(SettingWindowView, ASmallWindowScrollsThePage) {
    const struct {
        const char* name;
        QSize window;
        bool scrolls;
    } rows[] = {{"the full size", {650, 450}, false}, {"a 480 x 360 screen", {480, 360}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SettingWindowRig rig;
        SettingWindow& page = rig.open(row.window);
        QScrollArea& scroller = page.scroller();
        // A scroll bar whose maximum is 0 has nothing to scroll.
        EXPECT_EQ(scroller.verticalScrollBar()->maximum() > 0, row.scrolls);
        EXPECT_EQ(scroller.horizontalScrollBar()->maximum() > 0, row.scrolls);

        // The page scrolls inside the window when its cards are taller, the window inside
        // the screen when it is smaller.
        SliderRow& scale = page.petPage().scale();
        // Scrolls from the inside out. The page first brings the slider into its own view, then
        // the window's scroller brings that part into the window; the other way round, the inner
        // scroll would move the slider after the outer one had aimed at it.
        page.petPage().ensureWidgetVisible(&scale);
        QApplication::processEvents();
        scroller.ensureWidgetVisible(&scale);
        QApplication::processEvents();
        const QRect onWindow(scale.mapTo(rig.window.get(), QPoint(0, 0)), scale.size());
        EXPECT_TRUE(rig.window->rect().contains(onWindow))
            << "the slider at " << onWindow.y() << ".." << onWindow.bottom();
    }
}

TEST(SettingWindowView, LaunchOnStartupGoesThroughTheChangeProcedure) {
    SettingWindowRig rig;
    rig.fake.answerValue("plugin:autostart|is_enabled", Json(false));
    rig.fake.answerValue("plugin:autostart|enable", Json(nullptr));
    SettingWindow& page = rig.open();
    ToggleRow& toggle = page.generalPage().launchOnStartup();
    EXPECT_EQ(toggle.text(), "Launch on startup");
    // The host's answer is still waiting, so this is the value of the state, not of the system.
    EXPECT_FALSE(toggle.isChecked());
    page.selectPage(SettingPageId::general);
    QTest::mouseClick(&toggle, Qt::LeftButton);
    // State and toggle change with the click, before the host has answered. The call to the system
    // and the write to the file are checked after deliver().
    EXPECT_TRUE(rig.state.allowAutoStartUp());
    EXPECT_TRUE(toggle.isChecked());
    rig.fake.deliver();
    EXPECT_EQ(rig.fake.callsOf("plugin:autostart|enable").size(), 1u);
    EXPECT_EQ(Json::parse(rig.file)["app"]["allowAutoStartUp"], true);
}

// Each switch for what the pet may do shows its setting, and a click changes it through
// the change procedure: the file, the state and the overlay all learn of it.
TEST(SettingWindowView, BehaviourSwitchesGoThroughTheChangeProcedure) {
    const struct {
        const char* label;
        const char* key;
        const char* dispatchType;
        bool shownBefore;
    } rows[] = {
        {"Climb walls", "allowPetClimbing", "Switch allow pet climbing", false},
        {"Let me touch the pet", "allowPetInteraction", "Switch allow pet interaction", true},
        {"Walk in front of the panel", "allowPetAboveTaskbar", "Switch pet above taskbar", false},
        {"Step aside for full-screen windows", "stepAsideForFullScreen",
         "Switch step aside for full-screen windows", true},
    };
    // The rows are matched to the switches by position. A switch added to the list without a row
    // here stops the test at this line.
    ASSERT_EQ(std::size(rows), kBehaviourSwitches.size());
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.label);
        SettingWindowRig rig;
        // Sets three of the four settings, so that the rows do not depend on their starting
        // values. The fourth, stepping aside, is expected to be on by itself.
        rig.state.setAllowPetClimbing(false);
        rig.state.setAllowPetInteraction(true);
        rig.state.setAllowPetAboveTaskbar(false);
        SettingWindow& page = rig.open();
        page.selectPage(SettingPageId::general);
        ToggleRow& toggle = page.generalPage().behaviourSwitch(index);
        EXPECT_EQ(toggle.text(), row.label);
        EXPECT_EQ(toggle.isChecked(), row.shownBefore);
        EXPECT_TRUE(inViewOfTheWindow(toggle, *rig.window));

        QTest::mouseClick(&toggle, Qt::LeftButton);
        // Checked before deliver(): the switch turns with the click and does not wait for the
        // host.
        EXPECT_EQ(toggle.isChecked(), !row.shownBefore);
        rig.fake.deliver();
        EXPECT_EQ(Json::parse(rig.file)["app"][row.key], !row.shownBefore);
        // One click sends exactly one event, addressed to the window "main", with the new value
        // and not the old one.
        ASSERT_EQ(rig.host.emitted.size(), 1u);
        EXPECT_EQ(rig.host.emitted.front().label, "main");
        EXPECT_EQ(rig.host.emitted.front().payload.at("dispatchType"), row.dispatchType);
        EXPECT_EQ(rig.host.emitted.front().payload.at("value"), !row.shownBefore);
    }
}

TEST(SettingWindowView, AboutShowsZeroUntilTheVersionArrives) {
    SettingWindowRig rig;
    SettingWindow& page = rig.open();
    // open() runs the event loop but does not call deliver(), so the version is still on its way.
    EXPECT_EQ(page.aboutPage().versionText(), "Version 0.0.0");
    EXPECT_TRUE(labelTexts(page.aboutPage()).contains("Pomi"));
    rig.fake.deliver();
    EXPECT_EQ(page.aboutPage().versionText(), "Version 0.9.1");
}

TEST(SettingWindowView, ReloadButtonRunsTheReload) {
    SettingWindowRig rig;
    // The reload asks the host to place the overlay, so this command needs an answer for it to go
    // through.
    rig.fake.answerValue("reposition_main_window", Json(nullptr));
    SettingWindow& page = rig.open();
    QTest::mouseClick(&page.petPage().reloadButton(), Qt::LeftButton);
    rig.fake.deliver();
    // The reload tells the overlay once. The event is looked at after deliver(), when the host's
    // answers are in.
    ASSERT_EQ(rig.host.emitted.size(), 1u);
    EXPECT_EQ(rig.host.emitted.front().event, "pet-reload");
}

// Each page drawn on its own dark background, never in the toolkit's default grey. With
// POMI_SCREENSHOT_DIR set, the pictures are kept there for a look.
TEST(SettingWindowView, EveryPageIsPaintedInTheWindowsOwnColours) {
    SettingWindowRig rig(Json::array({monitorRecord("main", true, 1280, 1920, 1080),
                                      monitorRecord("overlay_0", false, 0, 1280, 1024)}));
    SettingWindow& page = rig.open();
    // Lets the answers in first, so the pictures show the settled page, such as the real version
    // on the about page.
    rig.fake.deliver();
    // Empty when the variable is not set, and then no picture is saved below.
    const QString folder = qEnvironmentVariable("POMI_SCREENSHOT_DIR");
    for (const SettingPageId id : kSettingPages) {
        page.selectPage(id);
        const QImage shot = rig.window->grab().toImage();
        const QString name = page.header().title().toLower();
        SCOPED_TRACE(name.toStdString());
        // The picture has the window's logical size, so the pixel positions below can be used as
        // they are.
        EXPECT_EQ(shot.size(), QSize(650, 450));
        // The points lie 5 pixels above the bottom edge: x 640 is near the right edge, and x 4 is
        // inside the navigation column, which is 144 wide.
        EXPECT_EQ(shot.pixelColor(640, 445), QColor(0x14, 0x14, 0x15)) << "page background";
        EXPECT_EQ(shot.pixelColor(4, 445), QColor(0x1a, 0x1a, 0x1c)) << "navigation column";
        // Five pixels above the end of the content area, which is 370 high. Only the general and
        // about pages are checked there, as the cards of the pet page can reach down that far.
        const QPoint belowCards = page.contentArea().mapTo(rig.window.get(), QPoint(200, 365));
        if (id == SettingPageId::general || id == SettingPageId::about) {
            EXPECT_EQ(shot.pixelColor(belowCards), QColor(0x14, 0x14, 0x15))
                << "the content area below the cards";
        }
        if (!folder.isEmpty()) {
            // The file is named after the page's title in small letters, such as "pet.png".
            shot.save(folder + "/" + name + ".png");
        }
    }
}

}  // namespace
}  // namespace pomi::settings::testing
