#pragma once

#include <QImage>
#include <QString>

namespace pomi::art {

// Where the README's example pet sheet goes, relative to the source tree.
QString examplePetSheetPath();

// Pip, the README's example pet: Pomi's shapes in slate blue on one sprite sheet of
// 128 px frames, eight a row. Rows: stand, walk (8), sit, sleep, fall, climb (8),
// crawl (8); docs/example-pet/pets.json describes it.
QImage drawExamplePetSheet();

}  // namespace pomi::art
