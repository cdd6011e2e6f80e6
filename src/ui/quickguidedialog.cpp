#include "ui/quickguidedialog.h"

#include "core/quickguide.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vantorel {

QuickGuideDialog::QuickGuideDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickGuideDialog"));
    setWindowTitle(tr("How Points Work"));

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("QuickGuideText"));
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);
    m_page->setAccessibleName(tr("How points work"));
    m_page->setHtml(QString::fromStdString(QuickGuideHtml(MeasureQuickGuideFigures())));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(buttons);
    resize(600, 640);
}

} // namespace vantorel
