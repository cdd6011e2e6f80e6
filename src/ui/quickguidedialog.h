#pragma once

#include <QDialog>

class QTextBrowser;

namespace vantorel {

// Help > How Points Work: one short page, in the program itself, on how
// attributes and skills are priced, what the campaign levels and New Player
// Limits do, prerequisites and specializations, with the rules' own numbers.
// It follows no links and fetches nothing.
class QuickGuideDialog final : public QDialog {
    Q_OBJECT

  public:
    // Builds the page from the rules at once.
    explicit QuickGuideDialog(QWidget* parent = nullptr);

  private:
    QTextBrowser* m_page = nullptr;
};

} // namespace vantorel
