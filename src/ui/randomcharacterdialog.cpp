/*
 * A dialog for choosing an archetype and a seed. The archetypes fill a combo box in the order
 * given, so archetypeIndex matches the caller's vector. The seed lives in a line edit that
 * checkSeed re-parses on every change, enabling Ok only when ParseSeed accepts it. The caller sets
 * the seed and the archetype after construction and reads them back once exec returns.
 */
#include "ui/randomcharacterdialog.h"

#include "core/seededrandom.h"
#include "ui/utf8text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vantorel {

RandomCharacterDialog::RandomCharacterDialog(const std::vector<Archetype>& archetypes, const QString& note,
                                             const QString& problems, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RandomCharacterDialog"));
    setWindowTitle(tr("Random Character"));

    m_archetypes = new QComboBox(this);
    m_archetypes->setObjectName(QStringLiteral("Archetype"));
    for (const Archetype& archetype : archetypes) {
        m_archetypes->addItem(ToQString(archetype.Name));
    }

    m_seed = new QLineEdit(this);
    m_seed->setObjectName(QStringLiteral("Seed"));
    m_seed->setAccessibleName(tr("Seed"));
    // Digits only, at most as many as the largest seed has.
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*[0-9]{0,20}\\s*")), m_seed));
    auto* fresh = new QPushButton(tr("New Seed"), this);
    fresh->setObjectName(QStringLiteral("NewSeed"));
    // Not auto-default, so pressing Enter in the seed field does not trigger a new seed.
    fresh->setAutoDefault(false);
    connect(fresh, &QPushButton::clicked, this, [this] { setSeed(FreshSeed()); });
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(fresh);

    m_seedProblem = new QLabel(this);
    m_seedProblem->setObjectName(QStringLiteral("SeedProblem"));

    auto* form = new QFormLayout;
    form->addRow(tr("Archetype:"), m_archetypes);
    form->addRow(tr("Seed:"), seedRow);

    auto* noteLabel = new QLabel(note, this);
    noteLabel->setObjectName(QStringLiteral("RandomNote"));
    noteLabel->setWordWrap(true);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_seedProblem);
    layout->addWidget(noteLabel);
    // The problem label exists only when the data files reported something.
    if (!problems.isEmpty()) {
        auto* problemLabel = new QLabel(problems, this);
        problemLabel->setObjectName(QStringLiteral("DataFileProblems"));
        problemLabel->setWordWrap(true);
        layout->addWidget(problemLabel);
    }
    layout->addWidget(m_buttons);
    setMinimumWidth(360);

    connect(m_seed, &QLineEdit::textChanged, this, &RandomCharacterDialog::checkSeed);
    // Runs once so the Ok button and the message match the field before any edit.
    checkSeed();
}

void RandomCharacterDialog::setSeed(std::uint64_t seed)
{
    m_seed->setText(QString::number(seed));
}

void RandomCharacterDialog::selectArchetype(const QString& name)
{
    // findText returns -1 for an unknown name, and max turns that into the first archetype;
    // MatchFixedString compares without regard to case.
    m_archetypes->setCurrentIndex(std::max(0, m_archetypes->findText(name, Qt::MatchFixedString)));
}

int RandomCharacterDialog::archetypeIndex() const
{
    return m_archetypes->currentIndex();
}

std::optional<std::uint64_t> RandomCharacterDialog::seed() const
{
    // Re-parses the field's current text on every call, so it always agrees with what is shown.
    return ParseSeed(m_seed->text().toStdString());
}

void RandomCharacterDialog::checkSeed()
{
    const bool ok = seed().has_value();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(ok);
    m_seedProblem->setText(ok ? QString() : tr("A seed is a whole number from 0 to 18446744073709551615."));
    // The label is hidden while the seed is accepted, so it takes no room in the layout.
    m_seedProblem->setVisible(!ok);
}

} // namespace vantorel
