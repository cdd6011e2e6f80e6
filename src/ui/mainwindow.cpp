#include "ui/mainwindow.h"

#include "core/charactersheet.h"
#include "core/programversion.h"
#include "files/cataloguereport.h"
#include "ui/attributespage.h"
#include "ui/cataloguereportdialog.h"
#include "ui/clickhints.h"
#include "ui/formwidgets.h"
#include "ui/notespage.h"
#include "ui/programicon.h"
#include "ui/quickguidedialog.h"
#include "ui/randomcharactercommand.h"
#include "ui/sheetcommands.h"
#include "ui/sheetpage.h"
#include "ui/skillspage.h"
#include "ui/viewcommands.h"
#include "ui/widgets/programstyle.h"
#include "ui/widgets/uifonts.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <QUrl>

#include <vector>

namespace vantorel {

namespace {

constexpr QSize kTabContainerSize{378, 396};

// The local file `url` names, from its bytes as the URL encodes them: a file
// manager's drop encodes a byte that is not UTF-8 as %XX, which
// QUrl::toLocalFile() would turn into U+FFFD, the name of another file.
QString PathOfUrl(const QUrl& url)
{
    return FileNameToQString(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
}

// The local files a drag carries; empty when it carries anything else too.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        files << PathOfUrl(url);
    }
    return files;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(parent, nullptr)
{
}

MainWindow::MainWindow(const CharacterRules& started, QWidget* parent) : MainWindow(parent, &started)
{
}

MainWindow::MainWindow(QWidget* parent, const CharacterRules* started)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_document(started != nullptr ? CharacterDocument(m_feedback, *started) : CharacterDocument(m_feedback))
{
    // Before the menu bar is made: see ProgramStyle.
    ProgramStyle::Install();
    setObjectName(QStringLiteral("ZaduZir"));
    setWindowTitle(ProgramTitle());
    setAcceptDrops(true);
    setWindowIcon(ProgramIcon());

    buildMenus();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(tr("Character sheet"));
    m_tabs->setFont(FormFont());
    m_tabs->setFixedSize(kTabContainerSize);
    // Each page is made inside the tabs, so that its controls start out in the
    // form's face rather than being laid out again when the page is added.
    m_attributes = new AttributesPage(m_document, m_tabs);
    m_tabs->addTab(m_attributes, tr("Attributes"));
    m_skills = new SkillsPage(m_document, *m_tabs, m_tabs);
    m_tabs->addTab(m_skills, tr("Skills"));
    m_sheet = new SheetPage(m_tabs);
    m_tabs->addTab(m_sheet, tr("Sheet"));
    m_notes = new NotesPage(
        m_document, [this] { return m_files->dialogFolder(); }, m_tabs);
    m_tabs->addTab(m_notes, tr("Notes"));
    connect(&m_document, &CharacterDocument::changed, m_notes, &NotesPage::Refresh);
    // Cheap while the tab is hidden: the page lays the sheet out when shown.
    connect(&m_document, &CharacterDocument::changed, m_sheet,
            [this] { m_sheet->setSheet(MakeCharacterSheet(m_document.Rules())); });
    setCentralWidget(m_tabs);
    m_feedback.SetTabs(m_tabs);
    m_feedback.SetRules(&m_document.Rules());
    connect(&m_document, &CharacterDocument::announced, this,
            [this](const QString& text) { m_feedback.Announce(text); });

    chainFocusInReadingOrder();
    connect(m_skills, &SkillsPage::built, this, &MainWindow::chainFocusInReadingOrder);
    new ClickHints(m_document, *m_attributes, *m_skills, this);

    connect(&m_document, &CharacterDocument::changed, this, &MainWindow::refreshWindow);
    if (started != nullptr) {
        m_document.StartFresh();
    } else {
        m_document.StartUp();
    }
    m_view->startUp();
}

MainWindow::~MainWindow() = default;

// ------------------------------------------------------------------ building

void MainWindow::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildOptionsMenu();

    QMenu* help = MakeMenu(this, "Help", tr("Help"));
    QAction* guide = MakeAction(help, "QuickGuide", tr("How Points Work"));
    connect(guide, &QAction::triggered, this, [this] { QuickGuideDialog(this).exec(); });
    QAction* report = MakeAction(help, "CatalogueReport", tr("Skill Catalogue..."));
    connect(report, &QAction::triggered, this, &MainWindow::showCatalogueReport);
    help->addSeparator();
    QAction* about = MakeAction(help, "About", tr("About"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    menuBar()->addMenu(help);

    // The menus carry no access letters, so F10, as on other Linux desktops,
    // opens the first menu; the arrow keys lead on from there.
    auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    openMenus->setObjectName(QStringLiteral("MenuKey"));
    connect(openMenus, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

void MainWindow::buildFileMenu()
{
    QMenu* file = MakeMenu(this, "File", tr("File"));
    // Load, Open Recent and Save, with their dialogs and questions.
    m_files = new DocumentCommands(m_document, file, this);
    QAction* reset = MakeAction(file, "Reset", tr("Reset"));
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reset, &QAction::triggered, &m_document, &CharacterDocument::Reset);
    QAction* quit = MakeAction(file, "Quit", tr("Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // Print, Print Preview and Export, between separators, before Quit.
    auto* sheet = new SheetCommands(
        file, this, [this] { return MakeCharacterSheet(m_document.Rules()); }, quit);
    // Exports start beside the character's file, as its file dialogs do.
    sheet->setStartFolder([this] { return m_files->dialogFolder(); });
    sheet->setCharacterFile([this] { return m_document.FilePath(); });
    menuBar()->addMenu(file);
}

void MainWindow::buildEditMenu()
{
    QMenu* edit = MakeMenu(this, "Edit", tr("Edit"));
    m_undo = MakeAction(edit, "Undo", tr("Undo"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undo, &QAction::triggered, &m_document, &CharacterDocument::Undo);
    m_redo = MakeAction(edit, "Redo", tr("Redo"));
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redo, &QAction::triggered, &m_document, &CharacterDocument::Redo);
    menuBar()->addMenu(edit);
}

void MainWindow::buildViewMenu()
{
    QMenu* view = MakeMenu(this, "View", tr("View"));
    // Zoom, theme, and the window's place on the screens.
    m_view = new ViewCommands(view, this, [this] { fixSize(); });
    menuBar()->addMenu(view);
}

void MainWindow::buildOptionsMenu()
{
    QMenu* options = MakeMenu(this, "Options", tr("Options"));
    QMenu* campaignLevel = MakeMenu(options, "CampaignLevel", tr("Campaign Level..."));
    auto* campaigns = new QActionGroup(this);
    campaigns->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t k = 0; k < kCampaigns.size(); ++k) {
        const Campaign level = kCampaigns[k];
        // Each item is named as it reads.
        const std::string name(CampaignName(level));
        QAction* action = MakeAction(campaignLevel, name.c_str(), ToQString(ShownCampaignName(level)));
        action->setCheckable(true);
        campaigns->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { m_document.SelectCampaign(level); });
        m_campaigns[k] = action;
    }
    options->addMenu(campaignLevel);
    m_enforceMax = MakeAction(options, "EnforceMax", tr("New Player Limits"));
    m_enforceMax->setCheckable(true);
    connect(m_enforceMax, &QAction::triggered, &m_document, &CharacterDocument::ToggleNewPlayerLimits);
    new RandomCharacterCommand(m_document, *m_files, options, this);
    menuBar()->addMenu(options);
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

void MainWindow::fixSize()
{
    // Free first, so that the layout works the size out anew for the faces
    // and sizes the zoom has just set.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->invalidate();
    layout()->activate();
    setFixedSize(sizeHint());
}

// ------------------------------------------------------------------ menus

void MainWindow::refreshWindow()
{
    const CharacterRecord& record = m_document.Rules().Record();
    for (std::size_t k = 0; k < kCampaigns.size(); ++k) {
        if (kCampaigns[k] == record.CampaignSetting) {
            m_campaigns[k]->setChecked(true);
        }
    }
    m_enforceMax->setChecked(record.NewPlayerLimits);

    const QString undoLabel = m_document.UndoLabel();
    m_undo->setText(undoLabel.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoLabel));
    m_undo->setEnabled(!undoLabel.isEmpty());
    const QString redoLabel = m_document.RedoLabel();
    m_redo->setText(redoLabel.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoLabel));
    m_redo->setEnabled(!redoLabel.isEmpty());

    // "hero.chr — Vantorel Character Generation"; Qt shows "[*]" as "*"
    // while the window is modified and drops it otherwise.
    const QString program = ProgramTitle();
    QString name = ShownPath(QFileInfo(m_document.FilePath()).fileName());
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (m_document.IsModified()) {
        setWindowTitle(name.isEmpty() ? program + QLatin1String("[*]") : tr("%1[*] — %2").arg(name, program));
        setWindowModified(true);
    } else {
        setWindowModified(false);
        setWindowTitle(name.isEmpty() ? program : tr("%1 — %2").arg(name, program));
    }
}

void MainWindow::showCatalogueReport()
{
    // Looked at again now, where start-up looked: the file may have been
    // mended since, and the report says what the next start will read.
    CatalogueReportDialog dialog(this);
    dialog.setReport(ReportStartUpCatalogue(std::string(kCatalogueFileName),
                                            m_document.Rules().Record().ProgramDirectory));
    dialog.exec();
}

void MainWindow::showAbout()
{
    QMessageBox box(
        QMessageBox::NoIcon, tr("About ZaduZir"),
        tr("%1 %2\r\n\r\nBy the Vantorel team").arg(ProgramTitle(), QLatin1String(ZADUZIR_VERSION)),
        QMessageBox::Ok, this);
    box.exec();
}

// ------------------------------------------------------------ closing, dropping

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_files->mayClose());
    if (event->isAccepted()) {
        m_view->remember();
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_attributes->Refresh();
        m_skills->Refresh();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    m_files->loadDropped(files);
}

} // namespace vantorel
