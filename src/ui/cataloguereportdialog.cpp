#include "ui/cataloguereportdialog.h"

#include "core/cataloguereport.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantorel {

CatalogueReportDialog::CatalogueReportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CatalogueReportDialog"));
    setWindowTitle(tr("Skill Catalogue"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CatalogueSummary"));
    m_summary->setWordWrap(true);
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

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    resize(640, 460);
}

void CatalogueReportDialog::setReport(const CatalogueReport& report)
{
    m_summary->setText(QString::fromStdString(CatalogueReportSummary(report)));
    m_text->setPlainText(QString::fromStdString(CatalogueReportText(report)));
}

} // namespace vantorel
