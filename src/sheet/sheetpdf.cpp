#include "sheet/sheetpdf.h"

#include "sheet/sheetlayout.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace vantorel {

QByteArray SheetPdf::RenderWith(const std::string& title, const QPageSize& pageSize,
                                const std::function<void(QPainter&, QPdfWriter&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QString::fromUtf8(kProgramNameAndVersion.data(),
                                            static_cast<qsizetype>(kProgramNameAndVersion.size())));
        QPainter painter(&writer);
        paint(painter, writer);
    }
    return bytes;
}

QByteArray SheetPdf::Render(const CharacterSheet& sheet, const QDate& printedOn, const QPageSize& pageSize)
{
    return RenderWith(sheet.Title, pageSize, [&](QPainter& painter, QPdfWriter& writer) {
        SheetLayout::PaintPage(painter, writer, sheet, printedOn);
    });
}

ExportOutcome SheetPdf::Write(const std::string& fileName, const CharacterSheet& sheet)
{
    const QByteArray bytes = Render(sheet, QDate::currentDate(), SheetLayout::PageSize());
    return WriteExportFile(fileName,
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vantorel
