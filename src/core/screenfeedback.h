#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// What the rules need from a screen beyond the values it shows. The window
// implements it; tests record the calls.
class ScreenFeedback {
  public:
    virtual ~ScreenFeedback() = default;

    // The system beep for a refused change; `reason` (UTF-8) says in one
    // sentence why, with the numbers the rules went by, so that a screen can
    // show it where the user is looking: a beep alone is silent on many desktops.
    virtual void Beep(const std::string& reason) = 0;

    // A modal warning box with `text` (UTF-8) and one OK button; returns when
    // closed. `detail`, when not empty, explains it further (for example which
    // prerequisites are missing) beneath the text.
    virtual void ShowWarning(const std::string& text, const std::string& detail) = 0;

    // Shows the specialization dialog modally for `skillName` starting at `count`
    // and returns the count the user left in it (never below 0).
    virtual int16_t RunSpecializationDialog(const std::string& skillName, int16_t count) = 0;

    // What the specialization dialog starts from and gives back: the count,
    // and the names of the specializations in the order they were added
    // (UTF-8; an empty name, or none at the end of the list, for a
    // specialization without one). The rules keep at most `count` names and
    // make each one line.
    struct SpecializationVisit final {
        int16_t count = 0;
        std::vector<std::string> names;
        friend bool operator==(const SpecializationVisit&, const SpecializationVisit&) = default;
    };

    // The specialization dialog with names: shown modally for `skillName`,
    // starting from `start`; gives back what the user left in it. This is
    // what the rules call. A screen whose dialog only counts need not
    // override it: the count then comes from RunSpecializationDialog and the
    // names stay as they were.
    virtual SpecializationVisit RunNamedSpecializationDialog(const std::string& skillName,
                                                             const SpecializationVisit& start)
    {
        return {RunSpecializationDialog(skillName, start.count), start.names};
    }

    // Brings the Attributes tab to the front.
    virtual void BringAttributesTabToFront() = 0;
};

} // namespace vantorel
