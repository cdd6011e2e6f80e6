/*
 * Builds the Skills tab page lazily and keeps it in step with the character document. The first
 * show event calls build, which places the header controls and two columns of skill rows and then
 * connects the document's changed signal to Refresh. From then on, each change flows from the
 * document through refreshHeader and refreshRows, which copy the rules' shown values into the
 * controls. User actions go the other way, with each control's signals calling a document method.
 * Each row control carries its row number as a dynamic property, so the single event filter can
 * turn mouse moves into status updates and focus into a level box description.
 */
#include "ui/skillspage.h"

#include "sheet/colours.h"
#include "ui/characterdocument.h"
#include "ui/colourtheme.h"
#include "ui/formwidgets.h"
#include "ui/widgets/choicelist.h"
#include "ui/widgets/skillnamelabel.h"
#include "ui/widgets/uifonts.h"
#include "ui/zoom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <string_view>

namespace vantorel {

namespace {

// Rows fill the left column top to bottom and then the next, so row 13 is the first row of the
// second column.
constexpr int kRowsPerColumn = 13;
// Dynamic property stamped on every row control with its grid row; rowOf reads it back, and any
// other widget gives -1.
const char* const kSkillRowProperty = "skillRow";

// Where a page's top left corner lies inside `tabs`: the page's controls are
// placed relative to the whole tab container, tab strip included.
QPoint PageOrigin(const QTabWidget& tabs)
{
    // The frame option gets the tab widget's own size, tab bar shape, tab bar size and frame
    // width, so the style computes the contents rectangle for this tab widget wherever its tab
    // strip sits.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&tabs);
    option.rect = QRect(QPoint(0, 0), tabs.size());
    option.shape = tabs.tabBar()->shape();
    option.tabBarSize = tabs.tabBar()->sizeHint();
    option.lineWidth = tabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tabs);
    return tabs.style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, &tabs).topLeft();
}

} // namespace

SkillsPage::SkillsPage(CharacterDocument& document, const QTabWidget& tabs, QWidget* parent)
    : QWidget(parent), m_document(document), m_tabs(tabs)
{
    setObjectName(QStringLiteral("SkillsPage"));
}

void SkillsPage::showEvent(QShowEvent* event)
{
    // m_built is set only at the end of build, so every later showing just passes through.
    if (!IsBuilt()) {
        build();
    }
    QWidget::showEvent(event);
}

void SkillsPage::build()
{
    const QFont bold = FormFont(true);

    // So everything shifts up by the page's own offset, in the 100 % measures
    // the controls are placed in (the page may first be shown zoomed).
    const QPoint pageOrigin = PageOrigin(m_tabs) / Zoom::Factor();
    const auto onPage = [pageOrigin](const QRect& rect) { return rect.translated(-pageOrigin); };

    m_skillCats = new ChoiceList(this);
    m_skillCats->setObjectName(QStringLiteral("SkillCats"));
    m_skillCats->setAccessibleName(tr("Skill Type"));
    m_skillCats->view()->setAccessibleName(tr("Skill types"));
    // Entries go in CategoryName order, so the entry index handed to SelectCategory is the
    // category's own index.
    for (std::string_view name : CategoryName) {
        m_skillCats->addItem(ToQString(name));
    }
    m_skillCats->setGeometry(onPage(FromTwips(1140, 480, 1335, 315)));
    MakeCaption(this, IndexedName("Label", 17), tr("Skill Type"), onPage(FromTwips(60, 540, 975, 255)),
                m_skillCats);
    // activated fires only for the user's own choice, not when refreshHeader sets the entry, so
    // mirroring the document never feeds back into it.
    connect(m_skillCats, &QComboBox::activated, this,
            [this](int entry) { m_document.SelectCategory(entry); });

    m_remainingSkillPoints =
        MakeReadOnlyBox(this, QStringLiteral("RemainingSkillPoints"), QStringLiteral("40"),
                        onPage(FromTwips(3720, 480, 450, 315)), tr("Skill points left"));
    MakeCaption(this, IndexedName("Label", 76), tr("Skill Points"), onPage(FromTwips(2580, 540, 1095, 255)),
                m_remainingSkillPoints);
    // The points box is wide enough for three digits and a sign; the caption
    // beside it starts a little further right to make room.
    m_skillMaxLabel1 = MakeLabel(this, QStringLiteral("SkillMaxLabel1"), tr("Skill Max:"),
                                 onPage(FromTwips(4230, 540, 945, 255)), bold);
    m_skillMaxLabel2 =
        MakeLabel(this, QStringLiteral("SkillMaxLabel2"), QStringLiteral("2"),
                  onPage(FromTwips(5220, 540, 255, 255)), FormFont(), Qt::AlignLeft | Qt::AlignVCenter);
    // The caption names the figure, and Tab reaches the figure, so that
    // screen readers say "Skill Max: 2" rather than a bare number.
    m_skillMaxLabel1->setBuddy(m_skillMaxLabel2);
    m_skillMaxLabel2->setFocusPolicy(Qt::TabFocus);

    for (int row = 0; row < kShownRowCount; ++row) {
        buildSkillRow(row, pageOrigin);
    }

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line3"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    const QRect lineSpan = FromTwips(2820, 1200, 0, 3840);
    // The span is zero twips wide, so the line starts one pixel to the left and is three pixels
    // wide to centre the sunken line on that position.
    line->setGeometry(onPage(QRect(lineSpan.left() - 1, lineSpan.top(), 3, lineSpan.height())));

    QFrame* frame = MakeFrame(this, QStringLiteral("Frame2"), onPage(FromTwips(60, 5270, 5475, 570)));
    // Tall enough for two lines of the form's face.
    m_statusBar = MakeLabel(frame, QStringLiteral("StatusBar"), QString(), QRect(4, 3, 357, 32), FormFont(),
                            Qt::AlignLeft | Qt::AlignTop);
    m_statusBar->setWordWrap(true);

    // Made on a page already on show, the controls show only when told; the
    // refresh then hides the rows and captions that are not on show.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->show();
    }
    // Set before the first Refresh, which returns at once while the page is unbuilt.
    m_built = true;
    connect(&m_document, &CharacterDocument::changed, this, &SkillsPage::Refresh);
    Refresh();
    // Emitted after the first Refresh, so listeners find controls that already show the document.
    emit built();
}

void SkillsPage::buildSkillRow(int row, QPoint pageOrigin)
{
    // Column-major placement: for example, row 15 gives x = 2730 × 1 and y = 300 × 2 = 600 twips,
    // the third line of the right column.
    const int x = 2730 * (row / kRowsPerColumn);
    const int y = 300 * (row % kRowsPerColumn);
    const auto place = [pageOrigin](int left, int top, int width, int height) {
        return FromTwips(left, top, width, height).translated(-pageOrigin);
    };

    SkillRow& controls = m_rows[static_cast<std::size_t>(row)];
    // A numbered fallback ("skill 1" for row 0) for the accessible names until refreshRows names a
    // visible row after its catalogue skill.
    const QString human = tr("skill %1").arg(row + 1);
    // The name stands as high as the level box, so that its text centres on
    // the box's; the box is exactly one row high, so rows never overlap.
    controls.label = new SkillNameLabel(this);
    SetUpLabel(controls.label, IndexedName("SkillLabel", row), tr("Skill"),
               place(180 + x, 1200 + y, 1725, 300), NarrowFont(), Qt::AlignRight | Qt::AlignVCenter);
    controls.label->setAccessibleName(tr("Specializations of %1").arg(human));
    controls.down =
        MakeStepButton(this, IndexedName("MilitarySkillDown", row), QStringLiteral("-"),
                       place(1950 + x, 1230 + y, 195, 255), true, tr("Lower %1 level").arg(human));
    controls.box = MakeBox(this, IndexedName("MilitarySkillBox", row), QStringLiteral("0"),
                           place(2190 + x, 1200 + y, 315, 300), tr("Skill %1 level").arg(row + 1));
    controls.up = MakeStepButton(this, IndexedName("MilitarySkillUp", row), QStringLiteral("+"),
                                 place(2550 + x, 1230 + y, 195, 255), false, tr("Raise %1 level").arg(human));

    for (QWidget* widget : {static_cast<QWidget*>(controls.label), static_cast<QWidget*>(controls.down),
                            static_cast<QWidget*>(controls.box), static_cast<QWidget*>(controls.up)}) {
        widget->setProperty(kSkillRowProperty, row);
        // Mouse tracking is needed for the filter to see MouseMove events with no button held.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    // The label asks for its description only when a tool wants it, so the status text is not
    // composed ahead of time.
    controls.label->SetDescriber([this, row] { return statusFor(row); });
    connect(controls.label, &SkillNameLabel::activated, this,
            [this, row] { m_document.EditSpecializations(row); });
    // Connected on the level box, which assistive tools then name as what
    // each button controls.
    connect(controls.down, &QPushButton::clicked, controls.box,
            [this, row] { m_document.LowerSkillLevel(row); });
    connect(controls.up, &QPushButton::clicked, controls.box,
            [this, row] { m_document.RaiseSkillLevel(row); });
    connect(controls.box, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { m_document.SetSkillLevelText(row, text); });
    connect(controls.box, &QLineEdit::editingFinished, &m_document, &CharacterDocument::EndTypingRun);
    LeaveUndoKeysToWindow(controls.box);
}

std::vector<QWidget*> SkillsPage::FocusOrder() const
{
    if (!IsBuilt()) {
        return {};
    }
    // Three header controls, then each row's four controls in m_rows order; rows 0 to 12 are the
    // left column, so it is read before the right one.
    std::vector<QWidget*> order{m_skillCats, m_remainingSkillPoints, m_skillMaxLabel2};
    for (const SkillRow& row : m_rows) {
        order.insert(order.end(), {row.label, row.down, row.box, row.up});
    }
    return order;
}

bool SkillsPage::eventFilter(QObject* watched, QEvent* event)
{
    const int row = rowOf(watched);
    if (row >= 0 && event->type() == QEvent::MouseMove) {
        m_document.ShowStatus(row);
    }
    // Only a level box describes itself on focus; the row's name label and buttons do not.
    if (row >= 0 && event->type() == QEvent::FocusIn && watched == LevelBox(row)) {
        describeLevelBox(row);
    }
    // The event is never consumed here, so the watched control still handles it normally.
    return QWidget::eventFilter(watched, event);
}

QString SkillsPage::statusFor(int row) const
{
    // Windows line ends become single newlines, so each break in the description counts once.
    return QString::fromStdString(m_document.Rules().SkillDescription(row))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void SkillsPage::describeLevelBox(int row)
{
    SetAccessibleDescription(LevelBox(row), statusFor(row));
}

int SkillsPage::rowOf(const QObject* object)
{
    const QVariant row = object->property(kSkillRowProperty);
    return row.isValid() ? row.toInt() : -1;
}

// -------------------------------------------------------------------- refresh

void SkillsPage::Refresh()
{
    // Refresh may be called before the first showing; build then calls it once the controls exist.
    if (!IsBuilt()) {
        return;
    }
    refreshHeader();
    refreshRows();
}

void SkillsPage::refreshHeader()
{
    const ShownValues& shown = m_document.Rules().Shown();
    SetPointsLeft(m_remainingSkillPoints, shown.RemainingSkillPoints, shown.RemainingSkillPointsRed);
    // A negative category leaves the list alone, and the comparison avoids resetting an entry that
    // is already right.
    if (shown.SkillCats >= 0 && m_skillCats->currentIndex() != shown.SkillCats) {
        m_skillCats->ShowEntry(shown.SkillCats);
    }
    SetTextIfChanged(m_skillMaxLabel2, shown.SkillMaxLabel2);
    const Explanations explanations = m_document.Rules().Explain();
    SetExplanation(m_remainingSkillPoints, ToQString(explanations.RemainingSkillPoints));
    SetExplanation(m_skillMaxLabel2, ToQString(explanations.SkillMaxLabel2));
    // The caption carries the figure's tooltip, so hovering either of them gives the same
    // explanation.
    SetExplanation(m_skillMaxLabel1, m_skillMaxLabel2->toolTip());
    m_skillMaxLabel1->setHidden(!shown.SkillMaxVisible);
    m_skillMaxLabel2->setHidden(!shown.SkillMaxVisible);
    SetTextIfChanged(m_statusBar, shown.StatusBar);
}

void SkillsPage::refreshRows()
{
    const CharacterRules& rules = m_document.Rules();
    const ShownValues& shown = rules.Shown();
    // The record's current category, together with the row, picks each visible row's skill name
    // from the catalogue.
    const int16_t category = rules.Record().CurrentCategory;
    for (int row = 0; row < kShownRowCount; ++row) {
        const SkillRowView& view = shown.Rows[static_cast<std::size_t>(row)];
        const SkillRow& controls = m_rows[static_cast<std::size_t>(row)];
        for (QWidget* widget : {static_cast<QWidget*>(controls.label), static_cast<QWidget*>(controls.down),
                                static_cast<QWidget*>(controls.box), static_cast<QWidget*>(controls.up)}) {
            // All four controls of a row are shown or hidden together.
            widget->setHidden(!view.Visible);
        }
        SetTextIfChanged(controls.label, view.Caption);
        SetBold(controls.label, view.Bold);
        // Specialized rows use the blue adapted to the tab page's surface colour; other rows use
        // the normal window text colour.
        SetColour(controls.label, QPalette::WindowText,
                  view.Blue ? ColourTheme::OnSurface(kSpecializedColour, ColourTheme::TabPageSurface(m_tabs))
                            : WindowTextColour());
        SetTextIfChanged(controls.box, view.LevelText);

        // Only visible rows are looked up and renamed; hidden rows keep whatever names they last
        // had.
        if (view.Visible) {
            const std::string& name =
                rules.Catalogue().NameAt(SkillSlot{category, static_cast<int16_t>(row)});
            const QString skill = QString::fromStdString(name);
            SetAccessibleName(controls.label, tr("Specializations of %1").arg(skill));
            SetAccessibleName(controls.box, tr("%1 level").arg(skill));
            SetAccessibleName(controls.up, tr("Raise %1 level").arg(skill));
            SetAccessibleName(controls.down, tr("Lower %1 level").arg(skill));
            // A box that already has the focus gets no new FocusIn, so its description is updated
            // here when its row changes under it.
            if (controls.box->hasFocus()) {
                describeLevelBox(row);
            }
        }
    }
}

} // namespace vantorel
