#include "ui/widgets/programstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace vantorel {

namespace {

// An icon made only when something first asks about it; from then on that
// icon in all but name.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("ZaduZirDeferredIcon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }

  private:
    const QIcon& icon()
    {
        if (!m_icon) {
            m_icon = m_make();
        }
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base)
{
}

void ProgramStyle::Install()
{
    const QStyle* current = QApplication::style();
    if (current == nullptr || qobject_cast<const ProgramStyle*>(current) != nullptr) {
        return;
    }
    if (QStyle* base = QStyleFactory::create(current->name())) {
        QApplication::setStyle(new ProgramStyle(base));
    }
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Deferred only when nothing but the widget goes with the question: an
    // option would not outlive this call.
    if ((icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) &&
        option == nullptr) {
        return QIcon(new DeferredIconEngine(
            [base = QPointer<QStyle>(baseStyle()), widget = QPointer<const QWidget>(widget), icon] {
                return base ? base->standardIcon(icon, nullptr, widget) : QIcon();
            }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace vantorel
