#pragma once

#include "core/screenfeedback.h"

#include <cstdint>
#include <string>

class QString;
class QTabWidget;
class QWidget;

namespace vantorel {

class Announcer;
class CharacterRules;
class RefusalNotice;
class SpecialForm;

// How the window answers what the rules ask of a screen: the system beep,
// warning boxes, the specialization dialog and the Attributes tab. Everything
// the user is told about a refused or failed action passes through here, so a
// new way of telling (a notice beside the button, say) is added in one place;
// and so does what a screen reader is told of an action that went through.
class WindowFeedback final : public ScreenFeedback {
  public:
    // Dialogs and boxes open over `window`; the specialization dialog is
    // created now, as its child.
    explicit WindowFeedback(QWidget& window);

    // The tab container whose first tab BringAttributesTabToFront shows, and
    // over which a refusal's reason is shown beside the control that was
    // refused; until it is set, the first does nothing and the second only
    // beeps.
    void SetTabs(QTabWidget* tabs);

    // The character whose skill points the specialization dialog counts
    // from; until it is set, the dialog leaves the points unsaid.
    void SetRules(const CharacterRules* rules) { m_rules = rules; }

    // Tells screen readers `text` (an Announcer on the tab container), and
    // shows nothing; nothing until SetTabs.
    void Announce(const QString& text);

    void Beep(const std::string& reason) override;
    void ShowWarning(const std::string& text, const std::string& detail) override;
    int16_t RunSpecializationDialog(const std::string& skillName, int16_t count) override;
    SpecializationVisit RunNamedSpecializationDialog(const std::string& skillName,
                                                     const SpecializationVisit& start) override;
    void BringAttributesTabToFront() override;

  private:
    // The specialization dialog, made when first needed: most starts never
    // open it, and its name list alone costs a few milliseconds to make.
    SpecialForm& specialForm();

    QWidget& m_window;
    QTabWidget* m_tabs = nullptr;
    const CharacterRules* m_rules = nullptr;
    SpecialForm* m_specialForm = nullptr;
    RefusalNotice* m_notice = nullptr;
    Announcer* m_announcer = nullptr;
};

} // namespace vantorel
