#pragma once

#include "core/charactersheet.h"

#include <QTextBrowser>

namespace vantorel {

// The Sheet tab: the whole character on one read-only, scrollable page, the
// problems at the top in the warning colour. Its text can be selected and
// copied. Use: add it as a tab and call setSheet(MakeCharacterSheet(rules))
// after every action; that costs a comparison while the tab is not on show,
// as the page is laid out only when it is shown.
class SheetPage final : public QTextBrowser {
    Q_OBJECT

  public:
    // An empty page named "SheetPage" until the first setSheet.
    explicit SheetPage(QWidget* parent = nullptr);

    // Shows `sheet`: at once while the page is on show, else when it is next
    // shown. A sheet equal to the one held changes nothing.
    void setSheet(const CharacterSheet& sheet);

    // The sheet last given.
    const CharacterSheet& sheet() const { return m_sheet; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Lays out the held sheet, keeping the scroll position.
    void render();

    CharacterSheet m_sheet;
    bool m_stale = false;
};

} // namespace vantorel
