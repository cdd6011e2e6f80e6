/*
 * Builds the Attributes tab's controls in fixed pixel places and wires them to the document, so
 * each "-", "+" and typed edit becomes one CharacterDocument action. The page never changes its
 * own boxes in answer to the user. The document's changed() drives Refresh, which copies the
 * rules' shown values, colours and explanations back into the boxes. Attribute boxes and derived
 * boxes share one array, m_att: attributes come first, below kAttributeCount, and derived values
 * follow. FocusOrder and Refresh both index by that split.
 */
#include "ui/attributespage.h"

#include "ui/characterdocument.h"
#include "ui/formwidgets.h"
#include "ui/widgets/uifonts.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantorel {

AttributesPage::AttributesPage(CharacterDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("AttributesPage"));

    m_characterName = MakeBox(this, QStringLiteral("CharacterName"), QString(), QRect(52, 10, 312, 21),
                              tr("Character name"));
    MakeCaption(this, IndexedName("Label", 12), tr("Name"), QRect(8, 12, 40, 17), m_characterName);
    m_characterName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // textEdited, unlike textChanged, fires only for the user's own typing, so Refresh writing the
    // name back does not come here as another edit.
    connect(m_characterName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_document.SetName(text); });
    watchTyping(m_characterName);

    QFrame* frame = MakeFrame(this, QStringLiteral("Frame1"), QRect(8, 40, 356, 318));

    // Read-only because the rules work out the points left; the "20" stands only until the first
    // Refresh.
    m_attPoints = MakeReadOnlyBox(frame, QStringLiteral("AttPoints"), QStringLiteral("20"),
                                  QRect(200, 10, 40, 21), tr("Attribute points left"));
    MakeCaption(frame, IndexedName("Label", 16), tr("Attribute Points"), QRect(96, 12, 100, 17), m_attPoints);

    // Two columns of five attributes; the derived values below share their
    // column grid so that every box lines up.
    constexpr int kColumnLeft[2] = {6, 180};
    // i / 5 picks the column and i % 5 the row: attribute 7 goes to column 1 (left 180) at top 44
    // + 25 * 2 = 94.
    for (int i = 0; i < kAttributeCount; ++i) {
        buildAttributeLine(frame, i, QPoint(kColumnLeft[i / 5], 44 + 25 * (i % 5)));
    }

    struct DerivedPlace final {
        int box;
        int label;
        int column;
        int top;
    };
    // Each entry is the box index, the caption's label index, the column and the top. {12, 13, 0,
    // 228} puts Att12 with Label13 in the left column at 228. The blocks start at 180 and 264,
    // below the last attribute row at 44 + 25 * 4 = 144.
    constexpr DerivedPlace kDerived[] = {
        {10, 10, 0, 180}, {11, 11, 0, 204}, {12, 13, 0, 228}, {13, 14, 1, 180}, {14, 15, 1, 204},
        {15, 18, 0, 264}, {16, 19, 0, 288}, {17, 20, 1, 264}, {18, 21, 1, 288},
    };
    for (const DerivedPlace& place : kDerived) {
        buildDerivedLine(frame, place.box, place.label, QPoint(kColumnLeft[place.column], place.top));
    }

    // Refresh is not called here. The boxes keep their starting text until the document next emits
    // changed(), as StartUp and StartFresh do.
    connect(&m_document, &CharacterDocument::changed, this, &AttributesPage::Refresh);
}

void AttributesPage::buildAttributeLine(QWidget* parent, int i, QPoint origin)
{
    const QString word = ToQString(ShownAttributeName(i));
    const int x = origin.x();
    const int y = origin.y();
    const auto index = static_cast<std::size_t>(i);
    // The "-", the box and the "+" sit at fixed offsets after a 104-pixel caption: the box spans
    // x+124 to x+152, and the "+" starts at x+153.
    m_attDown[index] = MakeStepButton(parent, IndexedName("AttDown", i), QStringLiteral("-"),
                                      QRect(x + 106, y, 17, 21), true, tr("Lower %1").arg(word));
    m_att[index] = MakeBox(parent, IndexedName("Att", i), QStringLiteral("0"), QRect(x + 124, y, 28, 21),
                           tr("%1 value").arg(word));
    m_attUp[index] = MakeStepButton(parent, IndexedName("AttUp", i), QStringLiteral("+"),
                                    QRect(x + 153, y, 17, 21), false, tr("Raise %1").arg(word));
    MakeCaption(parent, IndexedName("AttLabel", i), ToQString(ShownAttributeCaption(i)),
                QRect(x, y + 2, 104, 17), m_att[index]);

    // i is captured by value, so each button keeps its own attribute after the loop moves on.
    connect(m_attDown[index], &QPushButton::clicked, this, [this, i] { m_document.LowerAttribute(i); });
    connect(m_attUp[index], &QPushButton::clicked, this, [this, i] { m_document.RaiseAttribute(i); });
    connect(m_att[index], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { m_document.SetAttributeText(i, text); });
    watchTyping(m_att[index]);
}

void AttributesPage::watchTyping(QLineEdit* box)
{
    // When focus leaves the box, the typing run ends, so the next edit there starts a new undo
    // step instead of joining this one.
    connect(box, &QLineEdit::editingFinished, &m_document, &CharacterDocument::EndTypingRun);
    LeaveUndoKeysToWindow(box);
}

void AttributesPage::buildDerivedLine(QWidget* parent, int boxIndex, int labelIndex, QPoint origin)
{
    // Derived boxes follow the attributes in m_att, so the box index minus kAttributeCount is the
    // derived value's own index: box 10 is derived value 0.
    const QString caption = ToQString(ShownDerivedCaption(boxIndex - kAttributeCount));
    const int x = origin.x();
    const int y = origin.y();
    QLineEdit* box =
        MakeReadOnlyBox(parent, IndexedName("Att", boxIndex), QString(), QRect(x + 124, y, 46, 21), caption);
    MakeCaption(parent, IndexedName("Label", labelIndex), caption, QRect(x, y + 2, 120, 17), box);
    // Stored beside the attribute boxes so that Refresh fills both with one loop.
    m_att[static_cast<std::size_t>(boxIndex)] = box;
}

std::vector<QWidget*> AttributesPage::FocusOrder() const
{
    std::vector<QWidget*> order{m_characterName, m_attPoints};
    for (std::size_t i = 0; i < m_attDown.size(); ++i) {
        // Attributes are numbered down the left column and then the right, so this loop reads each
        // column top to bottom and each line left to right.
        order.insert(order.end(), {m_attDown[i], m_att[i], m_attUp[i]});
    }
    // The derived values stand in two blocks of two columns whose boxes are
    // numbered down each column, so their numbers are their reading order.
    order.insert(order.end(), m_att.begin() + kAttributeCount, m_att.end());
    return order;
}

void AttributesPage::Refresh()
{
    const CharacterRules& rules = m_document.Rules();
    const ShownValues& shown = rules.Shown();
    for (std::size_t i = 0; i < m_att.size(); ++i) {
        // shown.Att is indexed like m_att, attributes and derived values alike.
        SetTextIfChanged(m_att[i], shown.Att[i]);
    }
    SetPointsLeft(m_attPoints, shown.AttPoints, shown.AttPointsRed);
    // Here rather than once: the menu's colour follows the palette in use.
    const QColor readOnly = ReadOnlyBackground();
    for (std::size_t i = kAttributeCount; i < m_att.size(); ++i) {
        SetColour(m_att[i], QPalette::Base, readOnly);
    }
    SetTextIfChanged(m_characterName, rules.Record().Name);

    // How each figure came about, for the mouse and for screen readers.
    const Explanations explanations = rules.Explain();
    for (std::size_t k = 0; k < explanations.Derived.size(); ++k) {
        // Explanation k belongs to derived value k, which sits in box kAttributeCount + k.
        SetExplanation(m_att[kAttributeCount + k], ToQString(explanations.Derived[k]));
    }
    SetExplanation(m_attPoints, ToQString(explanations.AttPoints));
}

} // namespace vantorel
