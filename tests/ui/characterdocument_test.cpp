// The character document on its own, without a window or a widget: what a
// run of user actions leaves as the undo and redo labels, the modified state
// and the document's file, Loads and Saves among them, and what a file
// command that went wrong has to tell.

#include "ui/characterdocument.h"

#include "core/silentscreen.h"
#include "windowlookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

using vantorel::Campaign;
using vantorel::CharacterDocument;

namespace {

// Two skills, both in Agility.
const char* const kCatalogue = "Melee\tAgility\r\nStealth\tAgility\r\n";
// Sets a name, a campaign setting and Agility 2; loading it names the character Hero.
const QByteArray kHero = "<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n";
// Reading stops at line 3; the skill after it is never read.
const QByteArray kHalf = "<NAME>Half</NAME>\r\n<ATT_BUILD>1</ATT_BUILD>\r\nbroken line\r\n"
                         "<SKILL_MELEE>2</SKILL_MELEE>\r\n";
// The script's load of this file is expected to be refused as no character file.
const QByteArray kNotes = "Shopping: bread, milk\r\n<b>eggs</b>\r\n";

} // namespace

// Drives CharacterDocument through short scripts with no window and checks the labels, modified
// flag, file, last problem and name after each. Every row starts from a new scratch folder,
// catalogue and document.
class CharacterDocumentTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void actions_data();
    void actions();

  private:
    // Runs one line of a script: "raise 0", "lower 0", "name Ann", "end
    // typing", "gritty", "reset", "load hero.chr", "save ann.chr", "undo",
    // "redo". A file command keeps what it had to tell in m_problem.
    void run(const QString& line);
    // An empty name maps to an empty path, so a file column of "" stands for a document with no
    // file; any other name is joined under the scratch folder.
    QString path(const QString& name) const { return name.isEmpty() ? QString() : m_scratch->filePath(name); }

    // Held by pointer so each row gets a new temporary folder, removed in cleanup after the
    // document is gone.
    std::unique_ptr<QTemporaryDir> m_scratch;
    // Saved in init; cleanup sets the working folder back before the scratch folder is removed.
    QString m_previousFolder;
    // The document gets this screen at construction. Declared before m_document, so it is
    // destroyed after it.
    vantorel::SilentScreen m_screen;
    std::unique_ptr<CharacterDocument> m_document;
    // Only file commands write here; other commands leave the last file command's words in place.
    QString m_problem;
};

void CharacterDocumentTest::init()
{
    m_previousFolder = QDir::currentPath();
    m_scratch = std::make_unique<QTemporaryDir>();
    // The catalogue and the three sample files must exist before the document is built and
    // started.
    QVERIFY(UseCatalogue(*m_scratch, kCatalogue));
    for (const auto& [name, content] :
         {std::pair{"hero.chr", kHero}, std::pair{"half.chr", kHalf}, std::pair{"notes.chr", kNotes}}) {
        QFile file(path(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    m_document = std::make_unique<CharacterDocument>(m_screen);
    // StartUp runs before any script line; the fresh row shows it leaves no undo step, no file and
    // nothing modified.
    m_document->StartUp();
    // Cleared, so a row with no file command expects an empty problem.
    m_problem.clear();
}

void CharacterDocumentTest::cleanup()
{
    // The document goes first, then the working folder is restored, and only then is the scratch
    // folder removed.
    m_document.reset();
    QDir::setCurrent(m_previousFolder);
    m_scratch.reset();
}

void CharacterDocumentTest::run(const QString& line)
{
    // The first word picks the command and the rest is its argument, so "save nowhere/ann.chr"
    // passes "nowhere/ann.chr". "end typing" is compared as a whole line.
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (word == QLatin1String("raise")) {
        // The text after the command is read as a number; "raise 0" is Agility and "lower 3" is
        // Creativity, as the expected labels show.
        m_document->RaiseAttribute(rest.toInt());
    } else if (word == QLatin1String("lower")) {
        m_document->LowerAttribute(rest.toInt());
    } else if (word == QLatin1String("name")) {
        m_document->SetName(rest);
    } else if (line == QLatin1String("end typing")) {
        m_document->EndTypingRun();
    } else if (word == QLatin1String("gritty")) {
        m_document->SelectCampaign(Campaign::Gritty);
    } else if (word == QLatin1String("reset")) {
        m_document->Reset();
    } else if (word == QLatin1String("load")) {
        const CharacterDocument::FileOutcome outcome = m_document->LoadFile(path(rest));
        m_problem = outcome.ok ? outcome.problem : QStringLiteral("refused: ") + outcome.problem;
    } else if (word == QLatin1String("save")) {
        const CharacterDocument::FileOutcome outcome = m_document->SaveFile(path(rest));
        m_problem = outcome.ok ? outcome.problem : QStringLiteral("refused: ") + outcome.problem;
    } else if (word == QLatin1String("undo")) {
        m_document->Undo();
    } else if (word == QLatin1String("redo")) {
        m_document->Redo();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such action: ") + line));
    }
}

void CharacterDocumentTest::actions_data()
{
    // Each row is a script run from the fresh document, then the expected state after its last
    // line.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("undo");    // the label Undo would take
    QTest::addColumn<QString>("redo");    // and Redo
    QTest::addColumn<bool>("modified");   // against the file, or the fresh character
    QTest::addColumn<QString>("file");    // the document's file, in the scratch folder
    QTest::addColumn<QString>("problem"); // the last file command's words hold this (empty: it had none)
    QTest::addColumn<QString>("name");    // the character's name afterwards

    // Edits.
    QTest::newRow("fresh") << QStringList{} << ""
                           << "" << false << ""
                           << ""
                           << "";
    QTest::newRow("a raise") << QStringList{"raise 0"} << "Raise Agility"
                             << "" << true << ""
                             << ""
                             << "";
    QTest::newRow("a raise undone") << QStringList{"raise 0", "undo"} << ""
                                    << "Raise Agility" << false << ""
                                    << ""
                                    << "";
    QTest::newRow("a raise undone and redone") << QStringList{"raise 0", "undo", "redo"} << "Raise Agility"
                                               << "" << true << ""
                                               << ""
                                               << "";
    QTest::newRow("a new step drops what could be redone")
        << QStringList{"raise 0", "undo", "lower 3"} << "Lower Creativity"
        << "" << true << ""
        << ""
        << "";
    // Raise then lower returns to the start, so the document is not modified even though Undo
    // still names the last step.
    QTest::newRow("back where it started by two steps: not modified")
        << QStringList{"raise 0", "lower 0"} << "Lower Agility"
        << "" << false << ""
        << ""
        << "";
    QTest::newRow("an action that changes nothing is no step") << QStringList{"reset"} << ""
                                                               << "" << false << ""
                                                               << ""
                                                               << "";
    QTest::newRow("a menu command") << QStringList{"gritty"} << "Campaign Level Gritty"
                                    << "" << true << ""
                                    << ""
                                    << "";
    // Three name edits in a row merge into one step, which one Undo removes.
    QTest::newRow("typing is one step") << QStringList{"name A", "name An", "name Ann", "undo"} << ""
                                        << "Edit Name" << false << ""
                                        << ""
                                        << "";
    // Ending the typing run splits the edits, so Undo takes back only "Ann" and leaves "A".
    QTest::newRow("typing after the focus left is another step")
        << QStringList{"name A", "end typing", "name Ann", "undo"} << "Edit Name"
        << "Edit Name" << true << ""
        << ""
        << "A";

    // Loading.
    QTest::newRow("a load") << QStringList{"raise 0", "load hero.chr"} << "Load hero.chr"
                            << "" << false << "hero.chr"
                            << ""
                            << "Hero";
    QTest::newRow("a load undone: the edit and no file are back")
        << QStringList{"raise 0", "load hero.chr", "undo"} << "Raise Agility"
        << "Load hero.chr" << true << ""
        << ""
        << "";
    QTest::newRow("a load undone and redone")
        << QStringList{"raise 0", "load hero.chr", "undo", "redo"} << "Load hero.chr"
        << "" << false << "hero.chr"
        << ""
        << "Hero";
    QTest::newRow("an edit after a load") << QStringList{"load hero.chr", "raise 0"} << "Raise Agility"
                                          << "" << true << "hero.chr"
                                          << ""
                                          << "Hero";
    QTest::newRow("an edit after a load, undone")
        << QStringList{"load hero.chr", "raise 0", "undo"} << "Load hero.chr"
        << "Raise Agility" << false << "hero.chr"
        << ""
        << "Hero";
    // The words from loading half.chr remain after the undo, because Undo is no file command and
    // does not clear m_problem.
    QTest::newRow("a second load undone: the first file is back")
        << QStringList{"load hero.chr", "load half.chr", "undo"} << "Load hero.chr"
        << "Load half.chr" << false << "hero.chr"
        << "stopped at line 3"
        << "Hero";
    QTest::newRow("a file read part-way: loaded, and says where it stopped")
        << QStringList{"load half.chr"} << "Load half.chr"
        << "" << false << "half.chr"
        << "stopped at line 3"
        << "Half";
    // %SCRATCH% is replaced with the real folder in actions.
    QTest::newRow("not a character file: refused, nothing changes")
        << QStringList{"raise 0", "load notes.chr"} << "Raise Agility"
        << "" << true << ""
        << "refused: %SCRATCH%/notes.chr is not a character file"
        << "";
    // The failed load changes nothing, so hero.chr stays loaded and unmodified.
    QTest::newRow("a missing file: refused")
        << QStringList{"load hero.chr", "load gone.chr"} << "Load hero.chr"
        << "" << false << "hero.chr"
        << "refused: Could not load"
        << "Hero";

    // Resetting: the character leaves its file, and work it replaces is
    // never counted as saved.
    QTest::newRow("a reset of a loaded character: no file, nothing unsaved")
        << QStringList{"load hero.chr", "reset"} << "Reset"
        << "" << false << ""
        << ""
        << "";
    QTest::newRow("a reset undone: the file is back")
        << QStringList{"load hero.chr", "reset", "undo"} << "Load hero.chr"
        << "Reset" << false << "hero.chr"
        << ""
        << "Hero";
    QTest::newRow("a reset undone and redone: no file again")
        << QStringList{"load hero.chr", "reset", "undo", "redo"} << "Reset"
        << "" << false << ""
        << ""
        << "";
    QTest::newRow("a reset of unsaved work: still unsaved") << QStringList{"raise 0", "reset"} << "Reset"
                                                            << "" << true << ""
                                                            << ""
                                                            << "";
    QTest::newRow("a reset of an edited file: still unsaved, no file")
        << QStringList{"load hero.chr", "raise 0", "reset"} << "Reset"
        << "" << true << ""
        << ""
        << "";
    QTest::newRow("a reset of unsaved work, undone: the work and its file are back")
        << QStringList{"load hero.chr", "raise 0", "reset", "undo"} << "Raise Agility"
        << "Reset" << true << "hero.chr"
        << ""
        << "Hero";
    // Saving after a reset clears the modified flag and gives the document its new file.
    QTest::newRow("a reset of unsaved work, then saved")
        << QStringList{"raise 0", "reset", "save fresh.chr"} << "Reset"
        << "" << false << "fresh.chr"
        << ""
        << "";

    // Saving.
    QTest::newRow("a save: the file, and no step")
        << QStringList{"raise 0", "save ann.chr"} << "Raise Agility"
        << "" << false << "ann.chr"
        << ""
        << "";
    // A save adds no step, so Undo still takes back the raise, which leaves the document different
    // from the saved file.
    QTest::newRow("a save, then its step undone: modified against the file")
        << QStringList{"raise 0", "save ann.chr", "undo"} << ""
        << "Raise Agility" << true << "ann.chr"
        << ""
        << "";
    QTest::newRow("a load after a save, undone: the saved file is back")
        << QStringList{"raise 0", "save ann.chr", "load hero.chr", "undo"} << "Raise Agility"
        << "Load hero.chr" << false << "ann.chr"
        << ""
        << "";
    // Saving into a folder that does not exist is refused and leaves the edit unsaved and the
    // document with no file.
    QTest::newRow("a save into a missing folder: refused, nothing changes")
        << QStringList{"raise 0", "save nowhere/ann.chr"} << "Raise Agility"
        << "" << true << ""
        << "refused: Could not save"
        << "";
}

void CharacterDocumentTest::actions()
{
    QFETCH(QStringList, script);
    QFETCH(QString, undo);
    QFETCH(QString, redo);
    QFETCH(bool, modified);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    QFETCH(QString, name);

    // Every script line runs before any check, so only the final state is compared.
    for (const QString& line : script) {
        run(line);
    }
    QCOMPARE(m_document->UndoLabel(), undo);
    QCOMPARE(m_document->RedoLabel(), redo);
    QCOMPARE(m_document->IsModified(), modified);
    QCOMPARE(m_document->FilePath(), path(file));
    // The placeholder becomes this row's scratch folder, which is only known once init has run.
    problem.replace(QLatin1String("%SCRATCH%"), m_scratch->path());
    // An empty expected problem requires none at all; otherwise only the key phrase must appear,
    // so the rest of the wording may vary.
    QVERIFY2(problem.isEmpty() ? m_problem.isEmpty() : m_problem.contains(problem), qPrintable(m_problem));
    // The name is read from the rules' record, not from a widget, and converted from std::string
    // for the comparison.
    QCOMPARE(QString::fromStdString(m_document->Rules().Record().Name), name);
}

// No widgets are built here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(CharacterDocumentTest)
#include "characterdocument_test.moc"
