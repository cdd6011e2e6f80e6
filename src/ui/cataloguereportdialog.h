#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace vantorel {

struct CatalogueReport;

// Help > Skill Catalogue...: which catalogue file the skills come from (or
// where the program looked), how many skills each category holds, and every
// line that needs a look, with why. The text is the same the command line
// prints. A plain dialog with a Close button; the caller shows it modally or
// not, as it likes.
// Use: setReport(ReportStartUpCatalogue(...)), then exec() or show().
class CatalogueReportDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit CatalogueReportDialog(QWidget* parent = nullptr);

    // Shows `report`, replacing whatever was shown, scrolled to the top.
    void setReport(const CatalogueReport& report);

  private:
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace vantorel
