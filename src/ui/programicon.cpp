#include "ui/programicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

// Resources of a static library must be registered by name from the global namespace.
static void InitZaduzirResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vantorel {

namespace {

constexpr std::array<int, 4> kSizes{16, 32, 64, 128};

class ProgramIconEngine final : public QIconEngine {
  public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

    QString key() const override { return QStringLiteral("ZaduZirProgramIcon"); }

    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes) {
            sizes << QSize(size, size);
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int side = std::min({size.width(), size.height(), kSizes.back()});
        return {side, side};
    }

    // The file of the smallest size that covers `size`, scaled down to fit.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty()) {
            return {};
        }
        std::size_t index = 0;
        while (index + 1 < kSizes.size() && kSizes[index] < wanted.width()) {
            ++index;
        }
        QPixmap& read = m_read[index];
        if (read.isNull()) {
            // By its format alone: left to recognise the file, the reader
            // would offer it to every image plugin first.
            QImageReader reader(QStringLiteral(":/icons/%1.png").arg(kSizes[index]), "png");
            reader.setAutoDetectImageFormat(false);
            read = QPixmap::fromImage(reader.read());
        }
        if (read.isNull() || read.size() == wanted) {
            return read;
        }
        return read.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        QRect target(QPoint(0, 0), picture.size());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

  private:
    std::array<QPixmap, kSizes.size()> m_read; // each file once read
};

} // namespace

QIcon ProgramIcon()
{
    InitZaduzirResources();
    return QIcon(new ProgramIconEngine);
}

} // namespace vantorel
