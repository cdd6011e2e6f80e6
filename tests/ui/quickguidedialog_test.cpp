// Help > How Points Work: the page is there, offline, with the rules' numbers.

#include "layoutfaults.h"
#include "ui/quickguidedialog.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

class QuickGuideDialogTest final : public QObject {
    Q_OBJECT

  private slots:
    void page_showsTheGuideAndFollowsNoLinks();
};

// The dialog is checked as a user meets it: its object name and title, the guide's headings and
// the specialization cost rule in the page's plain text, a browser that opens no links on its own,
// a layout without faults, and a Close button that hides it.
void QuickGuideDialogTest::page_showsTheGuideAndFollowsNoLinks()
{
    vantorel::QuickGuideDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("QuickGuideDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("How Points Work"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* page = dialog.findChild<QTextBrowser*>(QStringLiteral("QuickGuideText"));
    QVERIFY(page);
    const QString text = page->toPlainText();
    for (const char* expected :
         {"How points work", "Campaign level", "Attributes", "Skills", "New Player Limits", "Prerequisites",
          "Each specialization costs 5 skill points more"}) {
        // Each missing phrase is passed as the failure message, so the output names the one not
        // found.
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }
    // With both switches off, a click on a link neither moves within the page nor hands the link
    // to the desktop's browser.
    QVERIFY(!page->openLinks());
    QVERIFY(!page->openExternalLinks());
    QVERIFY(!page->accessibleName().isEmpty());
    const QStringList faults = layoutfaults::LayoutFaults(&dialog);
    // The faults found are joined with semicolons so that every one shows in a single failure
    // message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(QuickGuideDialogTest)
#include "quickguidedialog_test.moc"
