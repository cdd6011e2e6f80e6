/*
 * Sets the application palette from the theme chosen, and remembers the colours worked out under
 * the current palette. These are meaning colours made readable on a surface, and the colour a tab
 * widget's style paints behind its pages. Memo() compares the application palette's cacheKey on
 * every lookup and empties the memo when it has changed. So a palette set by Apply, or a desktop
 * change, is answered with fresh colours on the next request.
 */
#include "ui/colourtheme.h"

#include "sheet/colours.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace vantorel {

namespace {

// Starts as System, so an Apply(System) before any other choice returns early and leaves the
// palette untouched.
ColourTheme::Choice g_choice = ColourTheme::Choice::System;

// The colours worked out for one palette; forgotten when the palette changes.
struct PaletteMemo final {
    // The cacheKey of the palette the entries below were worked out under.
    qint64 palette = 0;
    // Keyed by rgb(), which leaves out alpha, so two colours that differ only in alpha share an
    // entry.
    QHash<std::pair<QRgb, QRgb>, QColor> readable;
    // The style the tab page colour was sampled with; another style samples again.
    const QStyle* style = nullptr;
    QColor tabPage;
};

PaletteMemo& Memo()
{
    static PaletteMemo memo;
    const qint64 key = QApplication::palette().cacheKey();
    if (memo.palette != key) {
        // Every field is reset, including style and tabPage, so the tab page colour is sampled
        // again under the new palette.
        memo = PaletteMemo{key, {}, nullptr, {}};
    }
    return memo;
}

} // namespace

void ColourTheme::Apply(Choice choice)
{
    // Choosing the theme already in force does nothing, so the application palette is not set
    // again and its cacheKey stays.
    if (choice == g_choice) {
        return;
    }
    g_choice = choice;
    switch (choice) {
    case Choice::System:
        // An empty palette sets nothing of its own: the desktop's shows again.
        QApplication::setPalette(QPalette());
        break;
    case Choice::Light:
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case Choice::Dark:
        QApplication::setPalette(DarkPalette());
        break;
    }
}

ColourTheme::Choice ColourTheme::Current()
{
    return g_choice;
}

QPalette ColourTheme::DarkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(238, 238, 238);
    const QColor disabledText(128, 128, 128);
    // Built from one colour, and then every role used here is set for each of the three groups.
    QPalette palette(window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor ink = disabled ? disabledText : text;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, ink);
        // Disabled entry boxes take the window colour, so they blend into the background.
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, ink);
        palette.setColor(group, QPalette::BrightText, QColor(255, 110, 110));
        palette.setColor(group, QPalette::ToolTipBase, QColor(28, 28, 28));
        // Tooltips keep the bright text even in the disabled group.
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Light, QColor(90, 90, 90));
        palette.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        palette.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        palette.setColor(group, QPalette::Shadow, QColor(15, 15, 15));
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(80, 80, 80) : QColor(38, 95, 160));
        palette.setColor(group, QPalette::HighlightedText, disabled ? disabledText : QColor(255, 255, 255));
        palette.setColor(group, QPalette::Link, QColor(120, 170, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(190, 150, 255));
    }
    return palette;
}

QColor ColourTheme::OnSurface(const QColor& meaning, const QColor& surface)
{
    PaletteMemo& memo = Memo();
    const std::pair<QRgb, QRgb> key{meaning.rgb(), surface.rgb()};
    const auto found = memo.readable.constFind(key);
    if (found != memo.readable.constEnd()) {
        return *found;
    }
    // ReadableOn runs once for each pair under a palette; insert returns the new entry.
    return *memo.readable.insert(key, ReadableOn(meaning, surface));
}

QColor ColourTheme::TabPageSurface(const QTabWidget& tabs)
{
    PaletteMemo& memo = Memo();
    const QStyle* style = tabs.style();
    // A default QColor is invalid, so the first request after a reset always paints.
    if (memo.style == style && memo.tabPage.isValid()) {
        return memo.tabPage;
    }
    // Painted as the tab widget paints its frame, then read in the middle,
    // away from the frame's edges.
    constexpr int kSide = 48;
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&tabs);
    // The application's, which a change of palette reaches first.
    option.palette = QApplication::palette(&tabs);
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    // Filled with the window colour first, so that any part the frame primitive leaves unpainted
    // reads as the window.
    picture.fill(option.palette.color(QPalette::Window));
    option.rect = picture.rect();
    option.shape = tabs.tabBar()->shape();
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tabs);
    {
        QPainter painter(&picture);
        // The painter is closed at the end of this block, which finishes the painting before the
        // pixel is read.
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &tabs);
    }
    memo.style = style;
    // The pixel at (24, 24) of the 48 by 48 picture.
    memo.tabPage = picture.pixelColor(kSide / 2, kSide / 2);
    return memo.tabPage;
}

} // namespace vantorel
