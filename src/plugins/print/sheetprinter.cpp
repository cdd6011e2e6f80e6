#include "plugins/print/sheetprinter.h"

#include "sheet/sheetlayout.h"

#include <QDate>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace vantorel {

namespace {

// A printer set up for the sheet: high resolution, the locale's paper, the
// character's name as the document's (and a print-to-file's) name.
void SetUp(QPrinter& printer, const CharacterSheet& sheet)
{
    printer.setPageSize(SheetLayout::PageSize());
    printer.setDocName(QString::fromStdString(sheet.Title));
    printer.setCreator(SheetLayout::Creator());
}

// One page, or false when the printer would not start.
bool PaintOn(QPrinter& printer, const CharacterSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    SheetLayout::PaintPage(painter, printer, sheet, QDate::currentDate());
    return painter.end();
}

} // namespace

QString SheetPrinter::print(QWidget* parent, const CharacterSheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, sheet);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The sheet is always one page: there is nothing to choose a range from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (!PaintOn(printer, sheet)) {
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return tr("Could not print the sheet on \"%1\".").arg(where);
    }
    return {};
}

void SheetPrinter::preview(QWidget* parent, const CharacterSheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, sheet);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    // Qt's own size shows the page too small to read: take most of the
    // screen's height, and about a page's width beside it.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 9 / 10;
        dialog.resize(std::min(available.width(), height * 4 / 5), height);
    }
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&sheet](QPrinter* target) { PaintOn(*target, sheet); });
    dialog.exec();
}

} // namespace vantorel
