#include "ui/mainwindow.h"

#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "ui/skillnamelabel.h"
#include "ui/specialform.h"
#include "ui/uifonts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <string_view>
#include <utility>
#include <vector>

// Resources of a static library must be registered by name from the global namespace.
static void InitZaduzirResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vantorel {

namespace {

const QString kAppTitle = QStringLiteral("Vantorel Character Generation");
constexpr QSize kTabContainerSize{378, 396};
constexpr int kTwipsPerPixel = 15;
constexpr int kRowsPerColumn = 13;
const char* const kSkillRowProperty = "skillRow";

const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IndexedName(const char* control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

// "Agility (AGI)" -> "Agility".
QString AttributeWord(int i)
{
    const QString caption = ToQString(AttributeCaption[static_cast<std::size_t>(i)]);
    return caption.section(QLatin1Char(' '), 0, 0);
}

// The read-only boxes take the menu's background so that they read as not editable.
QColor ReadOnlyBackground()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor MenuTextColour()
{
    return QApplication::palette("QMenu").color(QPalette::WindowText);
}

QColor WindowTextColour()
{
    return QApplication::palette("QLabel").color(QPalette::WindowText);
}

QRect FromTwips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

void SetUpLabel(QLabel* label, const QString& objectName, const QString& text, const QRect& geometry,
                const QFont& font, Qt::Alignment alignment)
{
    label->setObjectName(objectName);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* label = new QLabel(parent);
    SetUpLabel(label, objectName, text, geometry, font, alignment);
    return label;
}

// A caption that names the box beside it, for screen readers.
QLabel* MakeCaption(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                    QWidget* buddy)
{
    QLabel* label = MakeLabel(parent, objectName, text, geometry, FormFont(true));
    label->setBuddy(buddy);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                   const QString& accessibleName)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(objectName);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                           const QString& accessibleName)
{
    QLineEdit* box = MakeBox(parent, objectName, text, geometry, accessibleName);
    box->setReadOnly(true);
    return box;
}

QPushButton* MakeStepButton(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                            bool bold, const QString& accessibleName)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFont(FormFont(bold));
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    button->setAccessibleName(accessibleName);
    return button;
}

// An untitled etched frame. QFrame draws it itself: the style's own panel
// loses its top line at fractional scale factors such as 150 %.
QFrame* MakeFrame(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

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

void SetTextIfChanged(QLineEdit* box, const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (box->text() != wanted) {
        box->setText(wanted);
    }
}

void SetTextIfChanged(QLabel* label, const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (label->text() != wanted) {
        label->setText(wanted);
    }
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (widget->palette().color(role) != colour) {
        QPalette palette = widget->palette();
        palette.setColor(role, colour);
        widget->setPalette(palette);
    }
}

void SetBold(QWidget* widget, bool bold)
{
    if (widget->font().bold() != bold) {
        QFont font = widget->font();
        font.setBold(bold);
        widget->setFont(font);
    }
}

void SetAccessibleName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void SetAccessibleDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    InitZaduzirResources();
    setObjectName(QStringLiteral("ZaduZir"));
    setWindowTitle(kAppTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/zaduzir.svg")));

    buildMenus();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(QStringLiteral("Character sheet"));
    m_tabs->setFont(FormFont());
    m_tabs->setFixedSize(kTabContainerSize);
    m_tabs->addTab(buildAttributesTab(), QStringLiteral("Attributes"));
    m_tabs->addTab(buildSkillsTab(), QStringLiteral("Skills"));
    setCentralWidget(m_tabs);

    m_specialForm = new SpecialForm(this);
    chainFocusInReadingOrder();

    m_rules.StartUp(QCoreApplication::applicationDirPath().toStdString(),
                    [](const std::string& programDirectory, SkillCatalogue& catalogue) {
                        LoadSkillCatalogue("skills.txt", programDirectory, catalogue);
                    });
    refresh();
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
    connect(load, &QAction::triggered, this, &MainWindow::loadCharacter);
    connect(save, &QAction::triggered, this, &MainWindow::saveCharacter);
    QAction* reset = MakeAction(file, "Reset", QStringLiteral("Reset"));
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reset, &QAction::triggered, this, [this] { apply([this] { m_rules.ResetCharacter(); }); });

    QMenu* options = MakeMenu(this, "Options", QStringLiteral("Options"));
    QMenu* campaignLevel = MakeMenu(options, "CampaignLevel", QStringLiteral("Campaign Level..."));
    auto* campaigns = new QActionGroup(this);
    campaigns->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const auto addCampaign = [&](const char* name, Campaign level) {
        QAction* action = MakeAction(campaignLevel, name, QLatin1String(name));
        action->setCheckable(true);
        campaigns->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, level] { apply([this, level] { m_rules.SelectCampaignSetting(level); }); });
        return action;
    };
    m_gritty = addCampaign("Gritty", Campaign::Gritty);
    m_adventure = addCampaign("Adventure", Campaign::Adventure);
    m_cinematic = addCampaign("Cinematic", Campaign::Cinematic);
    options->addMenu(campaignLevel);
    m_enforceMax = MakeAction(options, "EnforceMax", QStringLiteral("New Player Limits"));
    m_enforceMax->setCheckable(true);
    connect(m_enforceMax, &QAction::triggered, this, [this] { apply([this] { m_rules.ToggleNewPlayerLimits(); }); });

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

QWidget* MainWindow::buildAttributesTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AttributesPage"));

    m_characterName = MakeBox(page, QStringLiteral("CharacterName"), QString(), QRect(52, 10, 312, 21),
                              QStringLiteral("Character name"));
    MakeCaption(page, IndexedName("Label", 12), QStringLiteral("Name"), QRect(8, 12, 40, 17), m_characterName);
    m_characterName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_characterName, &QLineEdit::textEdited, this,
            [this](const QString& text) { apply([this, &text] { m_rules.SetCharacterName(text.toStdString()); }); });

    QFrame* frame = MakeFrame(page, QStringLiteral("Frame1"), QRect(8, 40, 356, 318));

    m_attPoints = MakeReadOnlyBox(frame, QStringLiteral("AttPoints"), QStringLiteral("20"), QRect(200, 10, 40, 21),
                                  QStringLiteral("Attribute points left"));
    MakeCaption(frame, IndexedName("Label", 16), QStringLiteral("Attribute Points"), QRect(96, 12, 100, 17),
                m_attPoints);

    // Two columns of five attributes; the derived values below share their
    // column grid so that every box lines up.
    constexpr int kColumnLeft[2] = {6, 180};
    for (int i = 0; i < kAttributeCount; ++i) {
        buildAttributeLine(frame, i, QPoint(kColumnLeft[i / 5], 44 + 25 * (i % 5)));
    }

    struct DerivedPlace final {
        int box;
        int label;
        int column;
        int top;
    };
    constexpr DerivedPlace kDerived[] = {
        {10, 10, 0, 180}, {11, 11, 0, 204}, {12, 13, 0, 228}, {13, 14, 1, 180}, {14, 15, 1, 204},
        {15, 18, 0, 264}, {16, 19, 0, 288}, {17, 20, 1, 264}, {18, 21, 1, 288},
    };
    for (const DerivedPlace& place : kDerived) {
        buildDerivedLine(frame, place.box, place.label, QPoint(kColumnLeft[place.column], place.top));
    }
    return page;
}

void MainWindow::buildAttributeLine(QWidget* parent, int i, QPoint origin)
{
    const QString word = AttributeWord(i);
    const int x = origin.x();
    const int y = origin.y();
    auto* down = MakeStepButton(parent, IndexedName("AttDown", i), QStringLiteral("-"), QRect(x + 106, y, 17, 21), true,
                                QStringLiteral("Lower %1").arg(word));
    m_att[static_cast<std::size_t>(i)] =
        MakeBox(parent, IndexedName("Att", i), QStringLiteral("0"), QRect(x + 124, y, 28, 21),
                QStringLiteral("%1 value").arg(word));
    auto* up = MakeStepButton(parent, IndexedName("AttUp", i), QStringLiteral("+"), QRect(x + 153, y, 17, 21), false,
                              QStringLiteral("Raise %1").arg(word));
    MakeCaption(parent, IndexedName("AttLabel", i), ToQString(AttributeCaption[static_cast<std::size_t>(i)]),
                QRect(x, y + 2, 104, 17), m_att[static_cast<std::size_t>(i)]);
    m_attDown[static_cast<std::size_t>(i)] = down;
    m_attUp[static_cast<std::size_t>(i)] = up;

    connect(down, &QPushButton::clicked, this, [this, i] { apply([this, i] { m_rules.LowerAttribute(i); }); });
    connect(up, &QPushButton::clicked, this, [this, i] { apply([this, i] { m_rules.RaiseAttribute(i); }); });
    connect(m_att[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this, [this, i](const QString& text) {
        apply([this, i, &text] { m_rules.SetAttributeText(i, text.toStdString()); });
    });
}

void MainWindow::buildDerivedLine(QWidget* parent, int boxIndex, int labelIndex, QPoint origin)
{
    static constexpr std::pair<int, const char*> kCaptions[] = {
        {10, "Strength (STR)"}, {11, "Health (HEA)"},      {13, "Stamina (STA)"}, {14, "Unarmed Dam (UD)"},
        {15, "Armed Damage (AD)"}, {18, "Flesh Wound"}, {19, "Deep Wound"},   {20, "Instant Death"},
        {21, "System Shock"},
    };
    QString caption;
    for (const auto& [index, text] : kCaptions) {
        if (index == labelIndex) {
            caption = QLatin1String(text);
        }
    }
    const int x = origin.x();
    const int y = origin.y();
    QLineEdit* box = MakeReadOnlyBox(parent, IndexedName("Att", boxIndex), QString(), QRect(x + 124, y, 46, 21),
                                     caption);
    MakeCaption(parent, IndexedName("Label", labelIndex), caption, QRect(x, y + 2, 120, 17), box);
    SetColour(box, QPalette::Base, ReadOnlyBackground());
    m_att[static_cast<std::size_t>(boxIndex)] = box;
}

QWidget* MainWindow::buildSkillsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SkillsPage"));
    const QFont bold = FormFont(true);

    // The page's controls are placed relative to the whole tab container,
    // tab strip included, so everything shifts up by the page's own offset.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(m_tabs);
    option.rect = QRect(QPoint(0, 0), kTabContainerSize);
    option.shape = m_tabs->tabBar()->shape();
    option.tabBarSize = m_tabs->tabBar()->sizeHint();
    option.lineWidth = m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs);
    const QPoint pageOrigin =
        m_tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, m_tabs).topLeft();
    const auto onPage = [pageOrigin](const QRect& rect) { return rect.translated(-pageOrigin); };

    m_skillCats = new QComboBox(page);
    m_skillCats->setObjectName(QStringLiteral("SkillCats"));
    m_skillCats->setEditable(false);
    m_skillCats->setAccessibleName(QStringLiteral("Skill type"));
    m_skillCats->view()->setAccessibleName(QStringLiteral("Skill types"));
    for (std::string_view name : CategoryName) {
        m_skillCats->addItem(ToQString(name));
    }
    m_skillCats->setGeometry(onPage(FromTwips(1140, 480, 1335, 315)));
    MakeCaption(page, IndexedName("Label", 17), QStringLiteral("Skill Type"), onPage(FromTwips(60, 540, 975, 255)),
                m_skillCats);
    connect(m_skillCats, &QComboBox::activated, this,
            [this](int entry) { apply([this, entry] { m_rules.SetSkillCatsSelection(entry); }); });

    m_remainingSkillPoints = MakeReadOnlyBox(page, QStringLiteral("RemainingSkillPoints"), QStringLiteral("40"),
                                             onPage(FromTwips(3720, 480, 450, 315)), QStringLiteral("Skill points left"));
    MakeCaption(page, IndexedName("Label", 76), QStringLiteral("Skill Points"), onPage(FromTwips(2580, 540, 1095, 255)),
                m_remainingSkillPoints);
    // The points box is wide enough for three digits and a sign; the caption
    // beside it starts a little further right to make room.
    m_skillMaxLabel1 = MakeLabel(page, QStringLiteral("SkillMaxLabel1"), QStringLiteral("Skill Max:"),
                                 onPage(FromTwips(4230, 540, 945, 255)), bold);
    m_skillMaxLabel2 = MakeLabel(page, QStringLiteral("SkillMaxLabel2"), QStringLiteral("2"),
                                 onPage(FromTwips(5220, 540, 255, 255)), FormFont(),
                                 Qt::AlignLeft | Qt::AlignVCenter);

    for (int row = 0; row < kShownRowCount; ++row) {
        buildSkillRow(page, row, pageOrigin);
    }

    auto* line = new QFrame(page);
    line->setObjectName(QStringLiteral("Line3"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    const QRect lineSpan = FromTwips(2820, 1200, 0, 3840);
    line->setGeometry(onPage(QRect(lineSpan.left() - 1, lineSpan.top(), 3, lineSpan.height())));

    QFrame* frame = MakeFrame(page, QStringLiteral("Frame2"), onPage(FromTwips(60, 5270, 5475, 570)));
    // Tall enough for two lines of the form's face.
    m_statusBar = MakeLabel(frame, QStringLiteral("StatusBar"), QString(), QRect(4, 3, 357, 32), FormFont(),
                            Qt::AlignLeft | Qt::AlignTop);
    m_statusBar->setWordWrap(true);
    return page;
}

void MainWindow::buildSkillRow(QWidget* page, int row, QPoint pageOrigin)
{
    const int x = 2730 * (row / kRowsPerColumn);
    const int y = 300 * (row % kRowsPerColumn);
    const auto place = [pageOrigin](int left, int top, int width, int height) {
        return FromTwips(left, top, width, height).translated(-pageOrigin);
    };

    SkillRow& controls = m_rows[static_cast<std::size_t>(row)];
    const QString human = QStringLiteral("skill %1").arg(row + 1);
    // The name stands as high as the level box, so that its text centres on
    // the box's; the box is exactly one row high, so rows never overlap.
    controls.label = new SkillNameLabel(page);
    SetUpLabel(controls.label, IndexedName("SkillLabel", row), QStringLiteral("Skill"),
               place(180 + x, 1200 + y, 1725, 300), NarrowFont(), Qt::AlignRight | Qt::AlignVCenter);
    controls.label->setAccessibleName(QStringLiteral("Specializations of %1").arg(human));
    controls.down = MakeStepButton(page, IndexedName("MilitarySkillDown", row), QStringLiteral("-"),
                                   place(1950 + x, 1230 + y, 195, 255), true, QStringLiteral("Lower %1 level").arg(human));
    controls.box = MakeBox(page, IndexedName("MilitarySkillBox", row), QStringLiteral("0"),
                           place(2190 + x, 1200 + y, 315, 300), QStringLiteral("Skill %1 level").arg(row + 1));
    controls.up = MakeStepButton(page, IndexedName("MilitarySkillUp", row), QStringLiteral("+"),
                                 place(2550 + x, 1230 + y, 195, 255), false, QStringLiteral("Raise %1 level").arg(human));

    for (QWidget* widget : {static_cast<QWidget*>(controls.label), static_cast<QWidget*>(controls.down),
                            static_cast<QWidget*>(controls.box), static_cast<QWidget*>(controls.up)}) {
        widget->setProperty(kSkillRowProperty, row);
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    connect(controls.label, &SkillNameLabel::activated, this,
            [this, row] { apply([this, row] { m_rules.EditSpecializations(row); }); });
    connect(controls.down, &QPushButton::clicked, this,
            [this, row] { apply([this, row] { m_rules.LowerSkillLevel(row); }); });
    connect(controls.up, &QPushButton::clicked, this,
            [this, row] { apply([this, row] { m_rules.RaiseSkillLevel(row); }); });
    connect(controls.box, &QLineEdit::textEdited, this, [this, row](const QString& text) {
        apply([this, row, &text] { m_rules.SetSkillLevelText(row, text.toStdString()); });
    });
}

void MainWindow::chainFocusInReadingOrder()
{
    std::vector<QWidget*> order{m_tabs->tabBar(), m_characterName, m_attPoints};
    for (std::size_t i = 0; i < m_attDown.size(); ++i) {
        order.insert(order.end(), {m_attDown[i], m_att[i], m_attUp[i]});
    }
    // The derived values stand in two blocks of two columns whose boxes are
    // numbered down each column, so their numbers are their reading order.
    order.insert(order.end(), m_att.begin() + kAttributeCount, m_att.end());
    order.insert(order.end(), {m_skillCats, m_remainingSkillPoints});
    for (const SkillRow& row : m_rows) {
        order.insert(order.end(), {row.label, row.down, row.box, row.up});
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

// ---------------------------------------------------------------- user events

// ------------------------------------------------------------------ character files

QString MainWindow::askForCharacterFile(QFileDialog::AcceptMode mode)
{
    // Built by hand rather than through the static helpers so the dialog keeps
    // a name that tests and accessibility tools can find.
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(ToQString(m_rules.Record().ProgramDirectory));
    const QString characterFiles = QStringLiteral("Character Files (*.chr)");
    dialog.setNameFilters({QStringLiteral("All Files (*.*)"), characterFiles});
    dialog.selectNameFilter(characterFiles);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void MainWindow::loadCharacter()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptOpen);
    if (fileName.isEmpty()) {
        return;
    }
    CharacterFile::LoadOutcome outcome;
    apply([this, &fileName, &outcome] { outcome = CharacterFile::LoadCharacterFile(fileName.toStdString(), m_rules); });
    if (!outcome.problem.empty()) {
        ShowWarning(outcome.problem, {});
    }
}

void MainWindow::saveCharacter()
{
    const QString fileName = askForCharacterFile(QFileDialog::AcceptSave);
    if (fileName.isEmpty()) {
        return;
    }
    const CharacterFile::SaveOutcome outcome = CharacterFile::WriteCharacterFile(fileName.toStdString(), m_rules);
    if (!outcome.ok) {
        ShowWarning(outcome.problem, {});
    }
}

template <typename Action>
void MainWindow::apply(Action&& action)
{
    std::forward<Action>(action)();
    refresh();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int row = rowOf(watched);
    if (row < 0) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        apply([this, row] { m_rules.SetStatus(row); });
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::rowOf(const QObject* object) const
{
    const QVariant row = object->property(kSkillRowProperty);
    return row.isValid() ? row.toInt() : -1;
}

void MainWindow::showAbout()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About ZaduZir"),
                    QStringLiteral("Vantorel Character Generation 1.0\r\n\r\nBy the Vantorel team"), QMessageBox::Ok,
                    this);
    box.exec();
}

// ------------------------------------------------------------ screen feedback

void MainWindow::Beep(const std::string& /*reason*/)
{
    QApplication::beep();
}

void MainWindow::ShowWarning(const std::string& text, const std::string& detail)
{
    QMessageBox box(QMessageBox::Warning, kAppTitle, QString::fromStdString(text), QMessageBox::Ok, this);
    if (!detail.empty()) {
        box.setInformativeText(QString::fromStdString(detail));
    }
    box.exec();
}

int16_t MainWindow::RunSpecializationDialog(const std::string& skillName, int16_t count)
{
    m_specialForm->SetValues(skillName, count);
    m_specialForm->exec();
    return m_specialForm->GetValues();
}

void MainWindow::BringAttributesTabToFront()
{
    m_tabs->setCurrentIndex(0);
}

// -------------------------------------------------------------------- refresh

void MainWindow::refresh()
{
    refreshAttributes();
    refreshSkillHeader();
    refreshSkillRows();
    refreshMenus();
}

void MainWindow::refreshAttributes()
{
    const ShownValues& shown = m_rules.Shown();
    for (std::size_t i = 0; i < m_att.size(); ++i) {
        SetTextIfChanged(m_att[i], shown.Att[i]);
    }
    SetTextIfChanged(m_attPoints, shown.AttPoints);
    SetColour(m_attPoints, QPalette::Text, shown.AttPointsRed ? kRed : MenuTextColour());
    SetTextIfChanged(m_characterName, m_rules.Record().Name);
}

void MainWindow::refreshSkillHeader()
{
    const ShownValues& shown = m_rules.Shown();
    SetTextIfChanged(m_remainingSkillPoints, shown.RemainingSkillPoints);
    SetColour(m_remainingSkillPoints, QPalette::Text, shown.RemainingSkillPointsRed ? kRed : MenuTextColour());
    if (shown.SkillCats >= 0 && m_skillCats->currentIndex() != shown.SkillCats) {
        const QSignalBlocker blocker(m_skillCats);
        m_skillCats->setCurrentIndex(shown.SkillCats);
    }
    SetTextIfChanged(m_skillMaxLabel2, shown.SkillMaxLabel2);
    m_skillMaxLabel1->setHidden(!shown.SkillMaxVisible);
    m_skillMaxLabel2->setHidden(!shown.SkillMaxVisible);
    SetTextIfChanged(m_statusBar, shown.StatusBar);
}

void MainWindow::refreshSkillRows()
{
    const ShownValues& shown = m_rules.Shown();
    const int16_t category = m_rules.Record().CurrentCategory;
    for (int row = 0; row < kShownRowCount; ++row) {
        const SkillRowView& view = shown.Rows[static_cast<std::size_t>(row)];
        const SkillRow& controls = m_rows[static_cast<std::size_t>(row)];
        for (QWidget* widget : {static_cast<QWidget*>(controls.label), static_cast<QWidget*>(controls.down),
                                static_cast<QWidget*>(controls.box), static_cast<QWidget*>(controls.up)}) {
            widget->setHidden(!view.Visible);
        }
        SetTextIfChanged(controls.label, view.Caption);
        SetBold(controls.label, view.Bold);
        SetColour(controls.label, QPalette::WindowText, view.Blue ? kBlue : WindowTextColour());
        SetTextIfChanged(controls.box, view.LevelText);

        if (view.Visible) {
            const std::string& name = m_rules.Catalogue().NameAt(SkillSlot{category, static_cast<int16_t>(row)});
            const QString skill = QString::fromStdString(name);
            SetAccessibleName(controls.label, QStringLiteral("Specializations of %1").arg(skill));
            SetAccessibleName(controls.box, QStringLiteral("%1 level").arg(skill));
            SetAccessibleName(controls.up, QStringLiteral("Raise %1 level").arg(skill));
            SetAccessibleName(controls.down, QStringLiteral("Lower %1 level").arg(skill));
            // What the status line would say under the mouse, for those who
            // reach the row by keyboard or screen reader instead.
            const QString status = QString::fromStdString(m_rules.StatusText(row)).replace(QLatin1String("\r\n"),
                                                                                        QLatin1String("\n"));
            SetAccessibleDescription(controls.label, status);
            SetAccessibleDescription(controls.box, status);
        }
    }
}

void MainWindow::refreshMenus()
{
    const CharacterRecord& record = m_rules.Record();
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

} // namespace vantorel
