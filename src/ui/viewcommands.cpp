#include "ui/viewcommands.h"

#include "ui/formwidgets.h"
#include "ui/language.h"
#include "ui/viewsettings.h"
#include "ui/zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace vantorel {

namespace {

// How much of the window's top is taken for its title bar, at the least.
constexpr int kTitleBarHeight = 16;

// The screen with the largest part of `strip` in its available area; none
// where no screen has any of it.
QScreen* ScreenUnder(const QRect& strip)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = strip & screen->availableGeometry();
        const qint64 area = qint64{common.width()} * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The Theme submenu's items, in the order of ViewCommands::m_themes.
constexpr ColourTheme::Choice kThemeChoices[] = {ColourTheme::Choice::System, ColourTheme::Choice::Light,
                                                 ColourTheme::Choice::Dark};

bool FitsIn(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

} // namespace

ViewCommands::ViewCommands(QMenu* viewMenu, QWidget* window, std::function<void()> fixSize)
    : QObject(window), m_window(window), m_fixSize(std::move(fixSize))
{
    // The window is built at 100 %, whatever an earlier window left in force.
    Zoom::SetPercent(Zoom::kSmallest);
    ColourTheme::Apply(ViewSettings::Theme());

    m_zoomIn = MakeAction(viewMenu, "ZoomIn", tr("Zoom In"));
    m_zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomIn, &QAction::triggered, this, &ViewCommands::zoomIn);
    m_zoomOut = MakeAction(viewMenu, "ZoomOut", tr("Zoom Out"));
    m_zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(m_zoomOut, &QAction::triggered, this, &ViewCommands::zoomOut);
    m_zoomReset = MakeAction(viewMenu, "ZoomReset", tr("Actual Size"));
    m_zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(m_zoomReset, &QAction::triggered, this, &ViewCommands::resetZoom);
    viewMenu->addSeparator();

    QMenu* themeMenu = MakeMenu(viewMenu, "Theme", tr("Theme"));
    auto* themes = new QActionGroup(this);
    themes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const std::pair<const char*, QString> items[] = {
        {"ThemeSystem", tr("Follow System")}, {"ThemeLight", tr("Light")}, {"ThemeDark", tr("Dark")}};
    for (std::size_t k = 0; k < m_themes.size(); ++k) {
        QAction* action = MakeAction(themeMenu, items[k].first, items[k].second);
        action->setCheckable(true);
        action->setChecked(kThemeChoices[k] == ColourTheme::Current());
        themes->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = kThemeChoices[k]] { setTheme(choice); });
        m_themes[k] = action;
    }
    viewMenu->addMenu(themeMenu);
    addLanguageMenu(viewMenu);

    m_window->installEventFilter(this);
}

void ViewCommands::startUp()
{
    m_fixSize();
    m_clientAt100 = m_window->size();

    // Where the window last stood, when its title bar is on a screen there is.
    std::optional<QPoint> place = ViewSettings::Position();
    QScreen* target = nullptr;
    if (place) {
        target = ScreenUnder(titleBar(*place));
    }
    if (target == nullptr) {
        place.reset();
        target = m_window->screen();
    }
    const QRect area = target != nullptr ? target->availableGeometry() : QRect(QPoint(), m_clientAt100);

    // At the first start, about half the screen's height.
    const int firstStart = static_cast<int>(
        std::lround(area.height() / 2.0 / std::max(1, frameSizeAt(Zoom::kSmallest).height()) * 100));
    m_chosen = Zoom::Snapped(ViewSettings::ZoomPercent().value_or(firstStart));
    m_following = true;
    m_shown = std::min(m_chosen, limitIn(area.size()));
    if (m_shown != Zoom::kSmallest) {
        Zoom::SetPercent(m_shown);
        m_fixSize();
    }

    if (place) {
        m_window->move(*place);
    } else {
        // Centred as far as the frame is known: before the first showing, the
        // window manager's title bar is not.
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(area.center());
        m_window->move(frame.topLeft());
    }
    keepInside(area);
    m_following = false;
    refreshActions();
}

// ------------------------------------------------------------------ zoom

QScreen* ViewCommands::screen() const
{
    // Where the title bar is: a window too large for a small screen may have
    // its middle off every screen.
    if (QScreen* titled = ScreenUnder(titleBar(m_window->pos()))) {
        return titled;
    }
    return m_window->screen();
}

QRect ViewCommands::titleBar(QPoint topLeft) const
{
    return {topLeft, QSize(m_window->width(), kTitleBarHeight)};
}

QSize ViewCommands::frameMargins() const
{
    const QSize margins = m_window->frameGeometry().size() - m_window->size();
    if (m_window->isVisible() || !margins.isEmpty()) {
        return margins;
    }
    // Before the window is first shown its frame is unknown: a title bar is
    // the least it will have.
    return {0, m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_window)};
}

QSize ViewCommands::frameSizeAt(int percent) const
{
    const auto scaled = [percent](int pixels) {
        return (pixels * percent + Zoom::kSmallest - 1) / Zoom::kSmallest;
    };
    return QSize(scaled(m_clientAt100.width()), scaled(m_clientAt100.height())) + frameMargins();
}

int ViewCommands::zoomLimit() const
{
    const QScreen* where = screen();
    return where != nullptr ? limitIn(where->availableGeometry().size()) : Zoom::kSmallest;
}

int ViewCommands::limitIn(QSize room) const
{
    for (int percent = Zoom::kLargest; percent > Zoom::kSmallest; percent -= Zoom::kStep) {
        if (FitsIn(frameSizeAt(percent), room)) {
            return percent;
        }
    }
    return Zoom::kSmallest;
}

void ViewCommands::zoomIn()
{
    showZoom(m_shown + Zoom::kStep, true);
}

void ViewCommands::zoomOut()
{
    showZoom(m_shown - Zoom::kStep, true);
}

void ViewCommands::resetZoom()
{
    showZoom(Zoom::kSmallest, true);
}

void ViewCommands::showZoom(int percent, bool chosen)
{
    const int limit = zoomLimit();
    if (chosen) {
        // Nothing beyond what the screen shows can be asked for.
        m_chosen = Zoom::Snapped(std::min(percent, limit));
        ViewSettings::SetZoomPercent(m_chosen);
    }
    const int shown = std::min(m_chosen, limit);
    if (shown != m_shown) {
        const bool wasFollowing = std::exchange(m_following, true);
        m_shown = shown;
        Zoom::SetPercent(shown);
        m_fixSize();
        if (const QScreen* where = screen()) {
            keepInside(where->availableGeometry());
        }
        m_following = wasFollowing;
    }
    refreshActions();
}

void ViewCommands::keepInside(const QRect& area)
{
    const QRect frame(m_window->pos(), m_window->size() + frameMargins());
    QPoint place = frame.topLeft();
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frame.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height())));
    if (place != frame.topLeft()) {
        m_window->move(place);
    }
}

void ViewCommands::followScreen()
{
    if (m_following) {
        return;
    }
    watchScreen(screen());
    showZoom(m_chosen, false);
}

void ViewCommands::watchScreen(QScreen* where)
{
    if (where == m_watchedScreen) {
        return;
    }
    if (m_watchedScreen) {
        disconnect(m_watchedScreen, nullptr, this, nullptr);
    }
    m_watchedScreen = where;
    if (where != nullptr) {
        connect(where, &QScreen::availableGeometryChanged, this, &ViewCommands::followScreenSoon);
    }
}

void ViewCommands::followScreenSoon()
{
    // Once the window system's own news of the move has come in, which would
    // otherwise bring back the size the window had.
    if (!m_followPending) {
        m_followPending = true;
        QTimer::singleShot(0, this, [this] {
            m_followPending = false;
            followScreen();
        });
    }
}

bool ViewCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show && m_window->windowHandle() != nullptr) {
            connect(m_window->windowHandle(), &QWindow::screenChanged, this, &ViewCommands::followScreenSoon,
                    Qt::UniqueConnection);
            followScreenSoon();
        } else if (event->type() == QEvent::Move && m_window->isVisible()) {
            followScreenSoon();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ViewCommands::refreshActions()
{
    m_zoomIn->setEnabled(m_shown < zoomLimit());
    m_zoomOut->setEnabled(m_shown > Zoom::kSmallest);
    m_zoomReset->setEnabled(m_shown != Zoom::kSmallest);
}

// ------------------------------------------------------------------ theme

void ViewCommands::setTheme(ColourTheme::Choice theme)
{
    ColourTheme::Apply(theme);
    ViewSettings::SetTheme(theme);
    for (std::size_t k = 0; k < m_themes.size(); ++k) {
        m_themes[k]->setChecked(kThemeChoices[k] == theme);
    }
}

// ------------------------------------------------------------------ language

void ViewCommands::addLanguageMenu(QMenu* viewMenu)
{
    // The window's texts are made once, so a new choice waits for the next
    // start, as the menu's title says. Each language by its own name.
    QMenu* languageMenu = MakeMenu(viewMenu, "Language", tr("Language (applies at the next start)"));
    auto* languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const std::tuple<Language::Choice, const char*, QString> items[] = {
        {Language::Choice::System, "LanguageSystem", tr("Follow System")},
        {Language::Choice::English, "LanguageEnglish", QStringLiteral("English")},
        {Language::Choice::German, "LanguageGerman", QStringLiteral("Deutsch")},
        {Language::Choice::French, "LanguageFrench", QStringLiteral("Français")},
        {Language::Choice::Spanish, "LanguageSpanish", QStringLiteral("Español")},
    };
    const Language::Choice remembered = Language::Setting();
    for (const auto& [choice, name, caption] : items) {
        QAction* action = MakeAction(languageMenu, name, caption);
        action->setCheckable(true);
        action->setChecked(choice == remembered);
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [choice = choice] { Language::SetSetting(choice); });
    }
    viewMenu->addMenu(languageMenu);
}

void ViewCommands::remember() const
{
    ViewSettings::SetPosition(m_window->pos());
    ViewSettings::SetZoomPercent(m_chosen);
}

} // namespace vantorel
