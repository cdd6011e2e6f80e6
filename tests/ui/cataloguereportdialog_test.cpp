// Help > Skill Catalogue... as a game master meets it: the file the skills
// come from, each kind of problem line, and nothing cut off.

#include "files/cataloguereport.h"
#include "layoutfaults.h"
#include "ui/cataloguereportdialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds its own dialog on the stack; the helpers read its summary label and its report
// text by objectName.
class CatalogueReportDialogTest final : public QObject {
    Q_OBJECT

  private slots:
    void problemLines_areListedWithWhy_data();
    void problemLines_areListedWithWhy();
    void noCatalogue_saysWhereItLooked();
    void layout_readableAndClosable();

  private:
    // Writes the bytes unchanged, so the CRLF endings and any blanks reach the parser exactly as
    // given. A failed open or a short write returns an empty path, which callers check before
    // going on.
    static QString writeCatalogue(const QTemporaryDir& directory, const QByteArray& bytes)
    {
        const QString path = directory.filePath(QStringLiteral("skills.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
        return path;
    }

    static QString summary(const vantorel::CatalogueReportDialog& dialog)
    {
        return dialog.findChild<QLabel*>(QStringLiteral("CatalogueSummary"))->text();
    }

    static QString text(const vantorel::CatalogueReportDialog& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("CatalogueReportText"))->toPlainText();
    }
};

void CatalogueReportDialogTest::problemLines_areListedWithWhy_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("line");

    // 28 lines, Skill 0 to Skill 27, all in Agility, for the two row-limit cases.
    QByteArray agility;
    for (int k = 0; k < 28; ++k) {
        agility += "Skill " + QByteArray::number(k) + "\tAgility\r\n";
    }
    QTest::newRow("none") << QByteArray("Melee\tAgility\r\n") << "1 skill from %1. No problems found."
                          << "No problems found.";
    // The blank after the category name rejects the only line, so no skill is stored.
    QTest::newRow("category") << QByteArray("Melee\tAgility \r\n") << "0 skills from %1. 1 line needs a look."
                              << "Line 1: the category \"Agility \" has blanks around it";
    // Cut just before Skill 27, which keeps 27 lines (Skill 0 to 26). The 27th is stored, but the
    // grid shows only 26 rows.
    QTest::newRow("27th skill") << agility.left(agility.indexOf("Skill 27"))
                                << "27 skills from %1. 1 line needs a look."
                                << "Line 27: the 27th Agility skill: stored, but the grid has 26 rows";
    QTest::newRow("28th skill")
        << agility + "Charm\tAppearance\r\n"
        << "27 skills from %1. 2 lines need a look."
        << "Line 28: a 28th Agility skill, but a category holds 27: reading stops here, so "
           "this line stores nothing and the 1 line after it is never read.";
    QTest::newRow("prerequisite") << QByteArray("Melee\tAgility\r\nFencing\tAgility\t*Melee\r\n")
                                  << "2 skills from %1. 1 line needs a look."
                                  << "Line 2: prerequisite: \"*Melee\" carries a star";
    QTest::newRow("name twice") << QByteArray("Melee\tAgility\r\nMelee\tBuild\r\n")
                                << "2 skills from %1. 1 line needs a look."
                                << "Line 2: \"Melee\" is already the name of the skill on line 1";
    QTest::newRow("circle")
        << QByteArray("A\tAgility\tB\r\nB\tAgility\tA\r\n") << "2 skills from %1. 2 lines need a look."
        << "Line 2: its prerequisites go round in a circle (\"B\" needs \"A\", \"A\" needs \"B\")";
}

void CatalogueReportDialogTest::problemLines_areListedWithWhy()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QString, verdict);
    QFETCH(QString, line);

    QTemporaryDir directory;
    const QString path = writeCatalogue(directory, catalogue);
    QVERIFY(!path.isEmpty());
    vantorel::CatalogueReportDialog dialog;
    dialog.setReport(vantorel::ReportCatalogueFile(path.toStdString()));
    // The summary names the file read; %1 is filled with the temporary path.
    QCOMPARE(summary(dialog), verdict.arg(path));
    QVERIFY2(text(dialog).contains(line), qPrintable(text(dialog)));
}

void CatalogueReportDialogTest::noCatalogue_saysWhereItLooked()
{
    // Both folders are empty, so neither place the program looks in has a catalogue.
    QTemporaryDir work;
    QTemporaryDir program;
    const QString previous = QDir::currentPath();
    // The working folder is switched only for the read and restored right after setReport, so a
    // later failing check leaves the process where it started.
    QVERIFY(QDir::setCurrent(work.path()));
    vantorel::CatalogueReportDialog dialog;
    // The program's folder is passed in explicitly, so the beside-the-program lookup also lands in
    // an empty temporary folder.
    dialog.setReport(vantorel::ReportStartUpCatalogue("skills.txt", program.path().toStdString()));
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(summary(dialog),
             QStringLiteral("No skill catalogue could be read: the program starts with no skills."));
    const QString shown = text(dialog);
    QVERIFY2(shown.contains(QDir(work.path()).filePath(QStringLiteral("skills.txt")) +
                            QStringLiteral(" (in the working directory): not found.")),
             qPrintable(shown));
    QVERIFY2(shown.contains(QDir(program.path()).filePath(QStringLiteral("skills.txt")) +
                            QStringLiteral(" (beside the program): not found.")),
             qPrintable(shown));
}

void CatalogueReportDialogTest::layout_readableAndClosable()
{
    QTemporaryDir directory;
    // A one-line catalogue gives the dialog a report to lay out.
    const QString path = writeCatalogue(directory, "Melee\tagility\r\n");
    vantorel::CatalogueReportDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CatalogueReportDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Skill Catalogue"));
    dialog.setReport(vantorel::ReportCatalogueFile(path.toStdString()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Every fault LayoutFaults reports fails the test, all joined into one message.
    const QStringList faults = layoutfaults::LayoutFaults(&dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    auto* report = dialog.findChild<QPlainTextEdit*>(QStringLiteral("CatalogueReportText"));
    QVERIFY(report->isReadOnly());
    QVERIFY(!report->accessibleName().isEmpty());

    // A click on Close must hide the dialog.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// QTEST_MAIN builds a full QApplication for the dialog's widgets.
QTEST_MAIN(CatalogueReportDialogTest)
#include "cataloguereportdialog_test.moc"
