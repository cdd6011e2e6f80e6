#pragma once

namespace vantorel {

// How large the program draws everything, from 100 % to 300 %: one zoom for
// every widget of every window, menus, dialogs and message boxes included.
//
// Forms are made at 100 % as ever, and the zoom scales each widget from the
// values it had then, the first time it meets the widget:
// - its face, where the widget has one of its own (set on it, a window's, or
//   one the application gives its class); the others take their parent's;
// - its place and size, where its parent places its children by hand (a
//   QWidget, QFrame or QDialog, or a class of this program made from one,
//   without a layout); a widget in a layout follows its layout as the faces
//   grow, and Qt's own compound widgets place their parts themselves;
// - its smallest and largest size, where either was set (a fixed size);
// - a window's size, where it was given one before it was first shown,
//   within its screen's available area.
// Widgets made while a zoom other than 100 % is in force are met as they are
// first shown (polished), so a new page or dialog is zoomed without knowing
// of it. What it still has to do: set its places, sizes and faces in 100 %
// values before it is shown, and, where it paints itself, scale its own
// measures with Scaled() and lay itself out again on a change of face.
class Zoom final {
  public:
    static constexpr int kSmallest = 100;
    static constexpr int kLargest = 300;
    static constexpr int kStep = 25;

    Zoom() = delete;

    // The zoom in force, in percent; 100 until set.
    static int Percent();
    static double Factor() { return Percent() / 100.0; }

    // Puts Snapped(`percent`) in force: at once for every widget there is, and
    // for every widget shown from now on.
    static void SetPercent(int percent);

    // `percent` brought to the nearest step from kSmallest to kLargest.
    static int Snapped(int percent);

    // A measure of `pixels` at 100 %, at the zoom in force.
    static int Scaled(int pixels);
};

} // namespace vantorel
