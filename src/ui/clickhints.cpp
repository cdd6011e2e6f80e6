/*
 * Puts the core's preview of each "+" and "-" click on the Attributes and Skills buttons, as the
 * tooltip and the accessible description. Refresh runs when the document changes and when the
 * Skills page builds its rows. It compares the rules' state, leaving out the status line, with the
 * state the hints were last made for, and skips all preview work when they match.
 */
#include "ui/clickhints.h"

#include "core/clickpreview.h"
#include "ui/attributespage.h"
#include "ui/characterdocument.h"
#include "ui/formwidgets.h"
#include "ui/skillspage.h"

#include <QPushButton>

namespace vantorel {

namespace {

void Tell(QPushButton* button, const ClickPreview& preview)
{
    const QString text = QString::fromStdString(preview.Text);
    // The tooltip is set only when its text differs, so unchanged buttons are left as they are.
    if (button->toolTip() != text) {
        button->setToolTip(text);
    }
    SetAccessibleDescription(button, text);
}

} // namespace

ClickHints::ClickHints(const CharacterDocument& document, AttributesPage& attributes, SkillsPage& skills,
                       QObject* parent)
    : QObject(parent), m_document(document), m_attributes(attributes), m_skills(skills)
{
    connect(&document, &CharacterDocument::changed, this, &ClickHints::Refresh);
    connect(&skills, &SkillsPage::built, this, [this] {
        // Newly built rows have no hints yet while the character is unchanged, so the memory is
        // cleared to make Refresh pass the comparison.
        m_shownFor.reset();
        Refresh();
    });
}

void ClickHints::Refresh()
{
    const CharacterRules& rules = m_document.Rules();
    CharacterRules::State now = rules.Snapshot();
    // The status line is not part of what a click would do.
    now.shown.StatusBar.clear();
    // On the first call nothing is remembered, so the previews are always made.
    if (m_shownFor == now) {
        return;
    }
    const AttributeClickPreviews attributes = PreviewAttributeClicks(rules);
    for (int i = 0; i < kAttributeCount; ++i) {
        Tell(m_attributes.RaiseButton(i), attributes.Raise[static_cast<std::size_t>(i)]);
        Tell(m_attributes.LowerButton(i), attributes.Lower[static_cast<std::size_t>(i)]);
    }
    // While the Skills rows are not built, only the attributes get hints. The built signal brings
    // the skill hints later.
    if (m_skills.IsBuilt()) {
        const SkillClickPreviews skills = PreviewSkillClicks(rules);
        for (int row = 0; row < kShownRowCount; ++row) {
            Tell(m_skills.RaiseButton(row), skills.Raise[static_cast<std::size_t>(row)]);
            Tell(m_skills.LowerButton(row), skills.Lower[static_cast<std::size_t>(row)]);
        }
    }
    // The state is remembered only after every button has been told.
    m_shownFor = std::move(now);
}

} // namespace vantorel
