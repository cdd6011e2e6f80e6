// Takes the README's pictures of the character sheet, with the rich sample
// character of the tests: the Sheet tab's page in a tab container of the
// window's size, and the printed page as a PDF for pdftoppm.
//
//   sheet_pictures TAB.png SHEET.pdf [--stay]    (see packaging/sheet-pictures.sh)
//
// With --stay the tab stays on screen until closed, to be looked at.

#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "sheet/sheetlayout.h"
#include "sheet/sheetpdf.h"
#include "ui/sheetpage.h"
#include "ui/widgets/uifonts.h"

#include "samplecharacter.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool stay = argc == 4 && QString::fromLocal8Bit(argv[3]) == QLatin1String("--stay");
    if (argc != 3 && !stay) {
        std::fprintf(stderr, "usage: sheet_pictures TAB.png SHEET.pdf [--stay]\n");
        return 2;
    }
    vantorel::testing::QuietSampleScreen screen;
    vantorel::CharacterRules rules(screen);
    vantorel::testing::StartOnSampleCatalogue(rules);
    vantorel::testing::MakeSampleCharacter(rules, screen);
    const vantorel::CharacterSheet sheet = vantorel::MakeCharacterSheet(rules);

    QTabWidget tabs;
    tabs.setFont(vantorel::FormFont());
    tabs.setFixedSize(378, 396);
    tabs.addTab(new QWidget, QStringLiteral("Attributes"));
    tabs.addTab(new QWidget, QStringLiteral("Skills"));
    auto* page = new vantorel::SheetPage;
    tabs.addTab(page, QStringLiteral("Sheet"));
    tabs.setCurrentWidget(page);
    page->setSheet(sheet);
    tabs.show();
    QCoreApplication::processEvents();
    if (!tabs.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }

    QFile pdf(QString::fromLocal8Bit(argv[2]));
    if (!pdf.open(QIODevice::WriteOnly) ||
        pdf.write(vantorel::SheetPdf::Render(sheet, QDate(2026, 12, 17), QPageSize(QPageSize::A4))) < 0) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return stay ? QApplication::exec() : 0;
}
