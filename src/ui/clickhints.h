#pragma once

#include "core/characterrules.h"

#include <QObject>

#include <optional>

namespace vantorel {

class AttributesPage;
class CharacterDocument;
class SkillsPage;

// Tells, on every "+" and "-" of both pages, what clicking it now would do:
// the rules' preview of the click as the button's tooltip and accessible
// description, renewed after every action that changed the character or
// the rows on show, and for the Skills tab when it builds its controls.
// Decides nothing itself; the previews come from the core.
class ClickHints final : public QObject {
    Q_OBJECT

  public:
    // Follows `document` from now on and keeps the buttons of both pages told.
    ClickHints(const CharacterDocument& document, AttributesPage& attributes, SkillsPage& skills,
               QObject* parent = nullptr);

    // Brings every hint up to date with the character as it stands now.
    void Refresh();

  private:
    const CharacterDocument& m_document;
    AttributesPage& m_attributes;
    SkillsPage& m_skills;
    // The state the hints were last made for: a mouse passing over the rows
    // changes only the status line, and costs no new previews.
    std::optional<CharacterRules::State> m_shownFor;
};

} // namespace vantorel
