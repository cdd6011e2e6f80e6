#pragma once

#include <QString>

namespace vantorel {

class CharacterWindows;
class MainWindow;
class SingleProgram;

// The window side of a start that opens the program, as the user meets it:
// the player's language put in force, the first character window of WINDOWS, with recovery copies kept; later
// starts of this user's handed to WINDOWS through SINGLE; once the window is
// up, the question about work a stopped run left, then FILE loaded (unless
// empty), so that restored work is asked about before the file replaces it.
// WINDOWS and SINGLE must outlive the event loop. Returns the first window.
MainWindow* StartWindows(CharacterWindows& windows, SingleProgram& single, const QString& file);

} // namespace vantorel
