#pragma once

#include "core/characterrecord.h"

#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

namespace vantorel {

class CharacterDocument;

// The Attributes tab: the name, the attribute points, the ten attributes with
// their "-" and "+" and the nine derived values. Hands what the user does to
// the document and mirrors the shown values it owns after every change.
class AttributesPage final : public QWidget {
    Q_OBJECT

  public:
    // Builds every control, named as the rest of the program and the tests
    // know them, and follows `document` from now on.
    explicit AttributesPage(CharacterDocument& document, QWidget* parent = nullptr);

    // The controls, for whoever adds to them (tooltips, say): the "+" and "-"
    // of attribute i (0..9), box i (0..18) and the name box.
    QPushButton* RaiseButton(int i) const { return m_attUp.at(static_cast<std::size_t>(i)); }
    QPushButton* LowerButton(int i) const { return m_attDown.at(static_cast<std::size_t>(i)); }
    QLineEdit* AttributeBox(int i) const { return m_att.at(static_cast<std::size_t>(i)); }
    QLineEdit* NameBox() const { return m_characterName; }

    // The controls that take the focus, in reading order: the top line first,
    // then each column of the blocks from top to bottom, each line from left
    // to right.
    std::vector<QWidget*> FocusOrder() const;

    // Mirrors the rules' record and shown values into the controls; writes
    // only what differs, so a box being typed in keeps its cursor.
    void Refresh();

  private:
    // A box the user types into: its edits go to the document as one typing
    // run until the focus leaves it, and the undo keys go to the window.
    void watchTyping(QLineEdit* box);
    void buildAttributeLine(QWidget* parent, int i, QPoint origin);
    void buildDerivedLine(QWidget* parent, int boxIndex, int labelIndex, QPoint origin);

    CharacterDocument& m_document;
    QLineEdit* m_characterName = nullptr;
    QLineEdit* m_attPoints = nullptr;
    std::array<QLineEdit*, kAttributeBoxCount> m_att{};
    std::array<QPushButton*, kAttributeCount> m_attDown{};
    std::array<QPushButton*, kAttributeCount> m_attUp{};
};

} // namespace vantorel
