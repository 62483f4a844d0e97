#pragma once

#include <QImage>

#include "settings/window/PageScroller.h"

namespace pomi::settings {

class ElidedLabel;
class PetCell;
class PetPreview;
class SliderRow;
class SmallButton;
class ToggleRow;

// The "pet" page: the pet card (preview, "Character", the pet's name, "Reload"), the pets
// card ("Active" and the "Coming soon" placeholder) and the controls card ("Pet enabled",
// "Scale").
class PetPage final : public PageScroller {
    Q_OBJECT

public:
    explicit PetPage(QWidget* parent = nullptr);

    // The selected pet's name and preview picture; an empty name means there is no pet.
    void showPet(const QString& name, const QImage& preview);
    void showPetEnabled(bool enabled);
    void showScale(double scale);

    const ElidedLabel& petName() const { return *m_name; }
    PetPreview& preview() const { return *m_preview; }
    PetCell& activeCell() const { return *m_active; }
    PetCell& placeholderCell() const { return *m_placeholder; }
    SmallButton& reloadButton() const { return *m_reload; }
    ToggleRow& petEnabled() const { return *m_petEnabled; }
    SliderRow& scale() const { return *m_scale; }

signals:
    void reloadClicked();
    void petEnabledClicked(bool enabled);
    void scaleMoved(double scale);

private:
    QWidget* buildPetCard();
    QWidget* buildPetsCard();
    QWidget* buildControlsCard();

    PetPreview* m_preview = nullptr;
    ElidedLabel* m_name = nullptr;
    SmallButton* m_reload = nullptr;
    PetCell* m_active = nullptr;
    PetCell* m_placeholder = nullptr;
    ToggleRow* m_petEnabled = nullptr;
    SliderRow* m_scale = nullptr;
};

}  // namespace pomi::settings
