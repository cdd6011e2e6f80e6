#pragma once

#include <QIcon>

namespace vantorel {

// The program's icon, from the PNGs rendered for the desktop at 16, 32, 64 and
// 128 pixels (packaging/make-icons.sh). Nothing is read until a size is
// drawn, and then only that file, as PNG: no image plugin and no SVG renderer
// is loaded for it. Every mode (disabled, selected) shows the same picture:
// it serves as the window's icon, which is never drawn greyed.
QIcon ProgramIcon();

} // namespace vantorel
