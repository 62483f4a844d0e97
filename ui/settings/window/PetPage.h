#pragma once

#include <QImage>
#include <QLabel>
#include <deque>
#include <functional>
#include <vector>

#include "settings/widgets/PetCell.h"

#include "settings/window/PageScroller.h"

class QLabel;
class QLineEdit;

namespace pomi::settings {

class ElidedLabel;
class PetPreview;
class SliderRow;
class SmallButton;
class ToggleRow;

// What one cell of the pets card shows.
struct PetCellView {
    PetCell::Kind kind = PetCell::Kind::choice;
    QString name;
    QString status;
    QImage picture;
    QString toolTip;
    enum class AddBeside { none, offered, atLimit } addBeside = AddBeside::none;
    QString addBesideTip;
    // Without a picture yet: asked for the cell's picture the first time the cell is drawn.
    std::function<void(PetCell& cell)> wantsPicture;
};

// The "pet" page: the pet card (preview, "Character", the pet's name, "Reload"), the
// controls card ("Pet enabled", "Scale") and the pets card (a cell per pet, two a row,
// scrolling inside the card past two rows).
class PetPage final : public PageScroller {
    Q_OBJECT

public:
    explicit PetPage(QWidget* parent = nullptr);

    // The selected pet's name and preview picture; an empty name means there is no pet.
    void showPet(const QString& name, const QImage& preview);
    void showPetEnabled(bool enabled);
    void showScale(double scale);
    void showPetCells(const std::vector<PetCellView>& cells);
    // Says below the cells that the pets folder could not be opened, with its path to
    // select and copy; an empty path says that it could not be found.
    void showFolderNotOpened(const QString& folder);
    // The line under the cells: how many pets are on the desktop.
    void showPetsOnDesktop(const QString& text);
    const QLabel& petsOnDesktop() const { return *m_petsOnDesktop; }

    const ElidedLabel& petName() const { return *m_name; }
    PetPreview& preview() const { return *m_preview; }
    const std::vector<PetCell*>& petCells() const { return m_cells; }
    SmallButton& reloadButton() const { return *m_reload; }
    ToggleRow& petEnabled() const { return *m_petEnabled; }
    const QLabel& folderNotice() const { return *m_folderNotice; }
    const QLineEdit& folderPath() const { return *m_folderPath; }
    SliderRow& scale() const { return *m_scale; }
    QWidget& petsCard() const { return *m_petsCard; }

signals:
    void reloadClicked();
    void petEnabledClicked(bool enabled);
    void scaleMoved(double scale);
    void petChosen(const QString& name);
    void addPetClicked();
    // A pack to import: dropped on the pets card, or chosen in the menu of "Add a pet".
    void packChosen(const QString& path);
    void openPetsFolderChosen();
    void petAddedBeside(const QString& name);

private:
    QWidget* buildPetCard();
    QWidget* buildPetsCard();
    QWidget* buildControlsCard();

    PetPreview* m_preview = nullptr;
    ElidedLabel* m_name = nullptr;
    SmallButton* m_reload = nullptr;
    QWidget* m_petsCard = nullptr;
    QScrollArea* m_cellScroller = nullptr;
    QWidget* m_cellArea = nullptr;
    void newCellArea();
    PetCell* makeCell(const PetCellView& view);
    void makePendingCells(bool first);
    void placeMadeCells();

    std::vector<PetCell*> m_cells;           // in the grid
    std::vector<PetCell*> m_madeCells;       // made, hidden, for the grid when all are
    std::deque<PetCellView> m_pendingCells;  // made in later slices
    QString m_focusedCellName;
    int m_cellsGeneration = 0;
    static constexpr std::size_t kFirstCells = 64;  // made at once: the rows in view and more
    static constexpr qint64 kCellSliceMs = 12;      // of the UI thread per slice
    QLabel* m_folderNotice = nullptr;
    QLineEdit* m_folderPath = nullptr;
    QLabel* m_petsOnDesktop = nullptr;
    ToggleRow* m_petEnabled = nullptr;
    SliderRow* m_scale = nullptr;
};

}  // namespace pomi::settings
