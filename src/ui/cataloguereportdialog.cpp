/*
 * Shows a catalogue report as a bold summary above a read-only, scrollable text, both formatted by
 * core functions from one CatalogueReport. setReport may be called again to replace what is shown.
 */
#include "ui/cataloguereportdialog.h"

#include "core/cataloguereport.h"
#include "ui/formwidgets.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vantorel {

CatalogueReportDialog::CatalogueReportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CatalogueReportDialog"));
    setWindowTitle(tr("Skill Catalogue"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CatalogueSummary"));
    m_summary->setWordWrap(true);
    // Selectable so that the user can copy the summary.
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("CatalogueReportText"));
    m_text->setReadOnly(true);
    // The category counts stand in columns.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(tr("Skill catalogue report"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    // Stretch 1 gives the report text all the height the window gains when resized, while the
    // summary and the buttons keep their size.
    layout->addWidget(m_text, 1);
    layout->addWidget(MakeCloseButtons(this));
    resize(640, 460);
}

void CatalogueReportDialog::setReport(const CatalogueReport& report)
{
    m_summary->setText(QString::fromStdString(CatalogueReportSummary(report)));
    m_text->setPlainText(QString::fromStdString(CatalogueReportText(report)));
}

} // namespace vantorel
