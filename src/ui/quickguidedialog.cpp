/*
 * Builds the How Points Work dialog: a read-only browser, filled once with the HTML that
 * QuickGuideHtml makes from the measured figures, above a row of close buttons.
 */
#include "ui/quickguidedialog.h"

#include "core/quickguide.h"
#include "ui/formwidgets.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace vantorel {

QuickGuideDialog::QuickGuideDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickGuideDialog"));
    setWindowTitle(tr("How Points Work"));

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("QuickGuideText"));
    // Links are neither followed inside the page nor handed on to the system browser.
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);
    m_page->setAccessibleName(tr("How points work"));
    m_page->setHtml(QString::fromStdString(QuickGuideHtml(MeasureQuickGuideFigures())));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(MakeCloseButtons(this));
    resize(600, 640);
}

} // namespace vantorel
