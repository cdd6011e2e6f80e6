#pragma once

#include "plugins/print/sheetprintinterface.h"

#include <QObject>

namespace vantorel {

// The print plugin: QPrintDialog and QPrintPreviewDialog around the same
// one-page layout as the PDF export, on the paper of the system's locale.
// The dialogs are named "PrintDialog" and "PrintPreviewDialog".
class SheetPrinter final : public QObject, public SheetPrintInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZaduzirSheetPrintInterface_iid)
    Q_INTERFACES(vantorel::SheetPrintInterface)

  public:
    QString print(QWidget* parent, const CharacterSheet& sheet) override;
    void preview(QWidget* parent, const CharacterSheet& sheet) override;
};

} // namespace vantorel
