#pragma once

#include "core/charactersheet.h"

#include <QString>
#include <QtPlugin>

class QWidget;

namespace vantorel {

// Printing the character sheet. It lives in a plugin of its own
// (zaduzir_print), loaded the first time the user prints, so that the
// program's start-up never loads Qt Print Support; SheetCommands loads it.
class SheetPrintInterface {
  public:
    virtual ~SheetPrintInterface() = default;

    // Shows the print dialog over `parent` and, when the user accepts it,
    // prints `sheet` as one page on the chosen printer or file. Gives why it
    // could not print, or an empty text when it printed or the user cancelled.
    virtual QString print(QWidget* parent, const CharacterSheet& sheet) = 0;

    // Shows the print preview of `sheet` over `parent`, from which the user
    // may also print; returns when it is closed.
    virtual void preview(QWidget* parent, const CharacterSheet& sheet) = 0;
};

} // namespace vantorel

#define ZaduzirSheetPrintInterface_iid "org.vantorel.zaduzir.SheetPrintInterface/1.0"
Q_DECLARE_INTERFACE(vantorel::SheetPrintInterface, ZaduzirSheetPrintInterface_iid)
