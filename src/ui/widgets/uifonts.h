#pragma once

#include <QFont>

namespace vantorel {

// The forms are laid out in fixed pixel positions for an 11-pixel sans-serif
// face with Arial's widths, so they ask for Arial or a metric twin and fall
// back to the system face at the same size. Each list is looked up once, in
// the installed families.
QFont FormFont(bool bold = false);

// A condensed face for the skill names, which sit in narrow columns.
QFont NarrowFont(bool bold = false);

} // namespace vantorel
