#include "sheet/sheetpdf.h"

#include "sheet/sheetlayout.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace vantorel {

QByteArray SheetPdf::Render(const CharacterSheet& sheet, const QDate& printedOn, const QPageSize& pageSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(sheet.Title));
        writer.setCreator(SheetLayout::Creator());
        QPainter painter(&writer);
        SheetLayout::PaintPage(painter, writer, sheet, printedOn);
    }
    return bytes;
}

ExportOutcome SheetPdf::Write(const std::string& fileName, const CharacterSheet& sheet)
{
    const QByteArray bytes = Render(sheet, QDate::currentDate(), SheetLayout::PageSize());
    return WriteExportFile(fileName,
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vantorel
