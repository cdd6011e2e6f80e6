#include "sheet/sheetpdf.h"

#include "sheet/sheetlayout.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace vantorel {

namespace {

// Room a first PDF takes at most, fonts and all, with some to spare (about
// 35 MB measured, and under 1 MB once the fonts are loaded).
constexpr std::size_t kRoomForAPdf = std::size_t{64} << 20;

// Whether this process may still take `bytes` of memory: under a memory limit
// (ulimit -v) it may not. Only reserved and given back, never touched.
bool HasRoomFor(std::size_t bytes)
{
    void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        return false;
    }
    munmap(room, bytes);
    return true;
}

} // namespace

QByteArray SheetPdf::RenderWith(const std::string& title, const QPageSize& pageSize,
                                const std::function<void(QPainter&, QPdfWriter&)>& paint)
{
    // The font libraries under the painter do not survive a failed allocation
    // (they crash rather than report it), so a document is not begun without
    // the room to finish it.
    if (!HasRoomFor(kRoomForAPdf)) {
        throw std::bad_alloc();
    }
    QByteArray bytes;
    auto buffer = std::make_unique<QBuffer>(&bytes);
    buffer->open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(buffer.get());
    std::unique_ptr<QPainter> painter;
    try {
        writer->setPageLayout(
            QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer->setTitle(QString::fromStdString(title));
        writer->setCreator(SheetLayout::Creator());
        painter = std::make_unique<QPainter>(writer.get());
        paint(*painter, *writer);
        // Ended here rather than by the destructor, which must not throw: the
        // document is written out now, and that is when memory runs out.
        painter->end();
    } catch (const std::bad_alloc&) {
        // Qt's painter and PDF engine do not clean up after a failed
        // allocation: destroyed, they would go on writing the document and
        // fail again inside a destructor, which ends the program. They are
        // left as they are, a small loss on a path that is rare, so that the
        // program goes on.
        [[maybe_unused]] QPainter* abandonedPainter = painter.release();
        [[maybe_unused]] QPdfWriter* abandonedWriter = writer.release();
        [[maybe_unused]] QBuffer* abandonedBuffer = buffer.release();
        throw;
    }
    painter.reset();
    writer.reset();
    buffer.reset();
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
    QByteArray bytes;
    try {
        bytes = Render(sheet, QDate::currentDate(), SheetLayout::PageSize());
    } catch (const std::bad_alloc&) {
        return ExportOutOfMemory(fileName);
    }
    return WriteExportFile(fileName,
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vantorel
