#include "ui/mainwindow.h"

#include "ui/attributespage.h"
#include "ui/formwidgets.h"
#include "ui/skillspage.h"
#include "ui/uifonts.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <vector>

// Resources of a static library must be registered by name from the global namespace.
static void InitZaduzirResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vantorel {

namespace {

constexpr QSize kTabContainerSize{378, 396};

QAction* MakeAction(QMenu* menu, const char* objectName, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

QMenu* MakeMenu(QWidget* parent, const char* objectName, const QString& title)
{
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    InitZaduzirResources();
    setObjectName(QStringLiteral("ZaduZir"));
    setWindowTitle(ProgramTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/zaduzir.svg")));

    buildMenus();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(QStringLiteral("Character sheet"));
    m_tabs->setFont(FormFont());
    m_tabs->setFixedSize(kTabContainerSize);
    m_attributes = new AttributesPage(m_document);
    m_tabs->addTab(m_attributes, QStringLiteral("Attributes"));
    m_skills = new SkillsPage(m_document, *m_tabs);
    m_tabs->addTab(m_skills, QStringLiteral("Skills"));
    setCentralWidget(m_tabs);
    m_feedback.SetTabs(m_tabs);

    chainFocusInReadingOrder();

    connect(&m_document, &CharacterDocument::changed, this, &MainWindow::refreshMenus);
    m_document.StartUp();
    fixSizeAndCentre();
}

MainWindow::~MainWindow() = default;

// ------------------------------------------------------------------ building

void MainWindow::buildMenus()
{
    QMenu* file = MakeMenu(this, "File", QStringLiteral("File"));
    QAction* load = MakeAction(file, "Load", QStringLiteral("Load"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save = MakeAction(file, "Save", QStringLiteral("Save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(load, &QAction::triggered, &m_document, &CharacterDocument::Load);
    connect(save, &QAction::triggered, &m_document, &CharacterDocument::Save);
    QAction* reset = MakeAction(file, "Reset", QStringLiteral("Reset"));
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reset, &QAction::triggered, &m_document, &CharacterDocument::Reset);

    QMenu* options = MakeMenu(this, "Options", QStringLiteral("Options"));
    QMenu* campaignLevel = MakeMenu(options, "CampaignLevel", QStringLiteral("Campaign Level..."));
    auto* campaigns = new QActionGroup(this);
    campaigns->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const auto addCampaign = [&](const char* name, Campaign level) {
        QAction* action = MakeAction(campaignLevel, name, QLatin1String(name));
        action->setCheckable(true);
        campaigns->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { m_document.SelectCampaign(level); });
        return action;
    };
    m_gritty = addCampaign("Gritty", Campaign::Gritty);
    m_adventure = addCampaign("Adventure", Campaign::Adventure);
    m_cinematic = addCampaign("Cinematic", Campaign::Cinematic);
    options->addMenu(campaignLevel);
    m_enforceMax = MakeAction(options, "EnforceMax", QStringLiteral("New Player Limits"));
    m_enforceMax->setCheckable(true);
    connect(m_enforceMax, &QAction::triggered, &m_document, &CharacterDocument::ToggleNewPlayerLimits);

    QMenu* help = MakeMenu(this, "Help", QStringLiteral("Help"));
    QAction* about = MakeAction(help, "About", QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);

    menuBar()->addMenu(file);
    menuBar()->addMenu(options);
    menuBar()->addMenu(help);

    // The menus carry no access letters, so F10, as on other Linux desktops,
    // opens the first menu; the arrow keys lead on from there.
    auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    openMenus->setObjectName(QStringLiteral("MenuKey"));
    connect(openMenus, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

void MainWindow::chainFocusInReadingOrder()
{
    std::vector<QWidget*> order{m_tabs->tabBar()};
    for (const std::vector<QWidget*>& page : {m_attributes->FocusOrder(), m_skills->FocusOrder()}) {
        order.insert(order.end(), page.begin(), page.end());
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::fixSizeAndCentre()
{
    layout()->activate();
    setFixedSize(sizeHint());
    if (const QScreen* target = screen()) {
        QRect placed = frameGeometry();
        placed.moveCenter(target->availableGeometry().center());
        move(placed.topLeft());
    }
}

// ------------------------------------------------------------------ menus

void MainWindow::refreshMenus()
{
    const CharacterRecord& record = m_document.Rules().Record();
    switch (record.CampaignSetting) {
    case Campaign::Gritty:
        m_gritty->setChecked(true);
        break;
    case Campaign::Adventure:
        m_adventure->setChecked(true);
        break;
    case Campaign::Cinematic:
        m_cinematic->setChecked(true);
        break;
    }
    m_enforceMax->setChecked(record.NewPlayerLimits);
}

void MainWindow::showAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About ZaduZir"),
                    QStringLiteral("Vantorel Character Generation 1.0\r\n\r\nBy the Vantorel team"),
                    QMessageBox::Ok, this);
    box.exec();
}

} // namespace vantorel
