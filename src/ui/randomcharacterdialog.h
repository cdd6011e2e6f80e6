#pragma once

#include "core/archetype.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace vantorel {

// Options > Random Character...'s question (RandomCharacterDialog): the
// archetype (Archetype, a list of the archetypes' names) and the seed
// (Seed, typed or drawn afresh with "New Seed", NewSeed), with a note on
// what the character is made under and any trouble with the data files.
// OK is offered only while the seed box holds a seed.
class RandomCharacterDialog final : public QDialog {
    Q_OBJECT

  public:
    // `archetypes` is never empty (the built-in Balanced one is always
    // there); `note` says what the character will be made under, and, when
    // not empty, `problems` what was wrong with the data files.
    RandomCharacterDialog(const std::vector<Archetype>& archetypes, const QString& note,
                          const QString& problems, QWidget* parent = nullptr);

    // Puts `seed` in the seed box and the archetype of that name, letter
    // case aside, in the list (the first when none is called so).
    void setSeed(std::uint64_t seed);
    void selectArchetype(const QString& name);

    // The archetype chosen, an index into the archetypes given.
    int archetypeIndex() const;
    // The seed in the box; none while the box holds no seed.
    std::optional<std::uint64_t> seed() const;

  private:
    void checkSeed();

    QComboBox* m_archetypes = nullptr;
    QLineEdit* m_seed = nullptr;
    QLabel* m_seedProblem = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace vantorel
