#include "ui/windowfeedback.h"

#include "core/characterrules.h"
#include "ui/formwidgets.h"
#include "ui/specialform.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/refusalnotice.h"

#include <QApplication>
#include <QTabWidget>

namespace vantorel {

WindowFeedback::WindowFeedback(QWidget& window) : m_window(window)
{
}

SpecialForm& WindowFeedback::specialForm()
{
    if (m_specialForm == nullptr) {
        m_specialForm = new SpecialForm(&m_window);
    }
    return *m_specialForm;
}

void WindowFeedback::SetTabs(QTabWidget* tabs)
{
    m_tabs = tabs;
    m_notice = new RefusalNotice(tabs);
    m_announcer = new Announcer(tabs);
    m_announcer->setObjectName(QStringLiteral("Announcer"));
}

void WindowFeedback::Announce(const QString& text)
{
    if (m_announcer != nullptr) {
        m_announcer->say(text);
    }
}

void WindowFeedback::Beep(const std::string& reason)
{
    QApplication::beep();
    // Many desktops play no beep at all: say why where the user is looking.
    if (m_notice != nullptr && !reason.empty()) {
        m_notice->showReason(QString::fromStdString(reason), m_notice->lastTouched());
    }
}

void WindowFeedback::ShowWarning(const std::string& text, const std::string& detail)
{
    ShowWarningBox(&m_window, QString::fromStdString(text), QString::fromStdString(detail));
}

int16_t WindowFeedback::RunSpecializationDialog(const std::string& skillName, int16_t count)
{
    return RunNamedSpecializationDialog(skillName, {count, {}}).count;
}

ScreenFeedback::SpecializationVisit
WindowFeedback::RunNamedSpecializationDialog(const std::string& skillName, const SpecializationVisit& start)
{
    SpecialForm& form = specialForm();
    form.SetVisit(skillName, start);
    if (m_rules != nullptr) {
        // The rules ask before they charge anything: the points are as yet
        // those the visit starts from.
        form.SetSkillPointsLeft(m_rules->Record().SkillPointsLeft);
    }
    form.exec();
    return form.GetVisit();
}

void WindowFeedback::BringAttributesTabToFront()
{
    if (m_tabs != nullptr) {
        m_tabs->setCurrentIndex(0);
    }
}

} // namespace vantorel
