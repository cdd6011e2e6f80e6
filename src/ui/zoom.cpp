#include "ui/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vantorel {

// What the zoom scales a widget from: its values at 100 %, as first met.
struct ZoomBase final {
    bool placed = false; // placed by hand inside its parent
    QRect geometry;
    bool bounded = false; // a smallest or largest size was set
    QSize minimum;
    QSize maximum;
    bool ownFace = false;
    bool pixelFace = false; // the face's size in pixels, else in points
    qreal faceSize = 0;
    bool windowSized = false; // a window given a size before it was shown
    QSize windowSize;
};

} // namespace vantorel

Q_DECLARE_METATYPE(vantorel::ZoomBase)

namespace vantorel {

namespace {

const char* const kBaseProperty = "_zaduzir_zoom";

int g_percent = Zoom::kSmallest;

// The first of Qt's own classes among `widget`'s: a class of this program
// places its children as the Qt class it is made from does.
QLatin1String QtClassOf(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta != nullptr && meta->className()[0] != 'Q') {
        meta = meta->superClass();
    }
    return QLatin1String(meta != nullptr ? meta->className() : "");
}

bool PlacesChildrenByHand(const QWidget* parent)
{
    if (parent == nullptr || parent->layout() != nullptr) {
        return false;
    }
    const QLatin1String kind = QtClassOf(parent);
    return kind == QLatin1String("QWidget") || kind == QLatin1String("QFrame") ||
           kind == QLatin1String("QDialog");
}

bool HasOwnFace(const QWidget* widget)
{
    return (widget->isWindow() && !widget->testAttribute(Qt::WA_WindowPropagation)) ||
           widget->testAttribute(Qt::WA_SetFont) || QApplication::font(widget) != QApplication::font();
}

ZoomBase Record(const QWidget* widget)
{
    ZoomBase base;
    base.placed = !widget->isWindow() && PlacesChildrenByHand(widget->parentWidget());
    base.geometry = widget->geometry();
    base.minimum = widget->minimumSize();
    base.maximum = widget->maximumSize();
    base.bounded = !base.minimum.isNull() || base.maximum != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    base.ownFace = HasOwnFace(widget);
    const QFont face = widget->font();
    base.pixelFace = face.pixelSize() > 0;
    base.faceSize = base.pixelFace ? face.pixelSize() : face.pointSizeF();
    base.windowSized =
        widget->isWindow() && widget->testAttribute(Qt::WA_Resized) && base.minimum != base.maximum;
    base.windowSize = widget->size();
    return base;
}

int ScaledEdge(int pixels, double factor)
{
    return static_cast<int>(std::lround(pixels * factor));
}

// A length that may stand for "none" (0) or "any" (QWIDGETSIZE_MAX).
int ScaledLimit(int pixels, double factor)
{
    return pixels <= 0 || pixels >= QWIDGETSIZE_MAX ? pixels
                                                    : std::min(QWIDGETSIZE_MAX, ScaledEdge(pixels, factor));
}

QSize ScaledLimit(QSize size, double factor)
{
    return {ScaledLimit(size.width(), factor), ScaledLimit(size.height(), factor)};
}

// Edges are scaled rather than sizes, so that controls that touched at 100 %
// touch at every zoom and never overlap.
QRect ScaledRect(const QRect& rect, double factor)
{
    const int left = ScaledEdge(rect.left(), factor);
    const int top = ScaledEdge(rect.top(), factor);
    return {left, top, ScaledEdge(rect.left() + rect.width(), factor) - left,
            ScaledEdge(rect.top() + rect.height(), factor) - top};
}

void ScaleFace(QWidget* widget, const ZoomBase& base, double factor)
{
    QFont face = widget->font();
    if (base.pixelFace) {
        face.setPixelSize(std::max(1, ScaledEdge(static_cast<int>(base.faceSize), factor)));
    } else if (base.faceSize > 0) {
        face.setPointSizeF(base.faceSize * factor);
    }
    if (face != widget->font() || !widget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(face);
    }
}

void ScaleLimits(QWidget* widget, const ZoomBase& base, double factor)
{
    const QSize minimum = ScaledLimit(base.minimum, factor);
    const QSize maximum = ScaledLimit(base.maximum, factor);
    if (minimum == maximum) {
        widget->setFixedSize(minimum);
        return;
    }
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(maximum);
    widget->setMinimumSize(minimum);
}

void ScaleWindow(QWidget* window, const ZoomBase& base, double factor)
{
    QSize size = ScaledLimit(base.windowSize, factor);
    if (const QScreen* screen = window->screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    window->resize(size);
}

// Puts the zoom in force on `widget`, from its values at 100 % (met now,
// unless met before).
void Apply(QWidget* widget)
{
    const double factor = Zoom::Factor();
    const QVariant recorded = widget->property(kBaseProperty);
    if (!recorded.isValid() && factor == 1.0) {
        return; // at 100 % as made
    }
    const ZoomBase base = recorded.isValid() ? recorded.value<ZoomBase>() : Record(widget);
    if (!recorded.isValid()) {
        widget->setProperty(kBaseProperty, QVariant::fromValue(base));
    }
    if (base.ownFace) {
        ScaleFace(widget, base, factor);
    }
    if (base.bounded) {
        ScaleLimits(widget, base, factor);
    }
    if (base.placed) {
        widget->setGeometry(ScaledRect(base.geometry, factor));
    }
    if (base.windowSized) {
        ScaleWindow(widget, base, factor);
    }
}

// Meets each widget as it is first shown, while a zoom other than 100 % is
// in force.
class ZoomWatcher final : public QObject {
  public:
    static void Install()
    {
        static ZoomWatcher* watcher = [] {
            auto* made = new ZoomWatcher(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        (void)watcher;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && g_percent != Zoom::kSmallest && watched->isWidgetType()) {
            Apply(static_cast<QWidget*>(watched));
        }
        return false;
    }

  private:
    using QObject::QObject;
};

} // namespace

int Zoom::Percent()
{
    return g_percent;
}

int Zoom::Snapped(int percent)
{
    const int clamped = std::clamp(percent, kSmallest, kLargest);
    return kSmallest + (clamped - kSmallest + kStep / 2) / kStep * kStep;
}

void Zoom::SetPercent(int percent)
{
    const int snapped = Snapped(percent);
    if (snapped == g_percent) {
        return;
    }
    g_percent = snapped;
    ZoomWatcher::Install();
    for (QWidget* widget : QApplication::allWidgets()) {
        Apply(widget);
    }
}

int Zoom::Scaled(int pixels)
{
    return ScaledEdge(pixels, Factor());
}

} // namespace vantorel
