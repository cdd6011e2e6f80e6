#pragma once

#include "core/screenfeedback.h"

#include <cstdint>
#include <string>

namespace vantorel {

// A screen nobody sees or hears, for rules that only try an action out: it
// keeps the first refusal the rules report since the last Clear, and closes
// the specialization dialog untouched.
class SilentScreen final : public ScreenFeedback {
  public:
    void Beep(const std::string& reason) override
    {
        if (!m_refused) {
            m_refused = true;
            m_reason = reason;
        }
    }

    void ShowWarning(const std::string& text, const std::string& detail) override
    {
        if (!m_refused) {
            m_refused = true;
            m_warning = text;
            m_reason = detail;
        }
    }

    int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
    void BringAttributesTabToFront() override {}

    void Clear()
    {
        m_refused = false;
        m_warning.clear();
        m_reason.clear();
    }

    // Whether the rules refused, and with what: a beep's reason (Warning()
    // empty), or a warning's text and its detail.
    bool Refused() const { return m_refused; }
    const std::string& Warning() const { return m_warning; }
    const std::string& Reason() const { return m_reason; }

  private:
    bool m_refused = false;
    std::string m_warning;
    std::string m_reason;
};

} // namespace vantorel
