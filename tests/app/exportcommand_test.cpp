// `zaduzir --export`, run as a game master runs it: the real program, in a
// directory of character files, with no display. What it writes, what it
// says on standard error and the exit status.

#include "commandfiles.h"
#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/sheettext.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using vantorel::testing::kBren;
using vantorel::testing::kCaver;
using vantorel::testing::kHalf;
using vantorel::testing::kSmallCatalogue;

// Holds the outcome of one run. status stays -1 when the program did not finish or was ended by a
// signal; errorLines then holds only the description of what happened, so any comparison against
// expected lines fails and shows it.
struct Run final {
    int status = -1;
    QStringList errorLines; // the program's own lines on standard error
};

// Gives an empty string when the file cannot be opened, so a missing output compares unequal to a
// real sheet instead of stopping the test here.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sheet of `characterFile` on the sample catalogue, made in this process.
QString SheetTextOf(const QString& characterFile)
{
    // A feedback object that does nothing and answers each specialization dialog with the count it
    // was given, so the rules can run in this process with no window.
    struct Silent final : vantorel::ScreenFeedback {
        void Beep(const std::string&) override {}
        void ShowWarning(const std::string&, const std::string&) override {}
        int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
        void BringAttributesTabToFront() override {}
    } screen;
    vantorel::CharacterRules rules(screen);
    // Loads the same sample catalogue the program finds beside itself when run from the scratch
    // directory, so both sides build the sheet from the same skills.
    rules.StartUp(ZADUZIR_SAMPLE_CATALOGUE, [](const std::string& path, vantorel::SkillCatalogue& catalogue) {
        vantorel::LoadSkillCatalogue(path, "", catalogue);
    });
    vantorel::CharacterFile::LoadCharacterFile(characterFile.toStdString(), rules);
    // The text the program writes for a .md or .txt output; textSheet_isTheSheetTheWindowExports
    // compares the program's file against this byte for byte.
    return QString::fromStdString(vantorel::SheetText(vantorel::MakeCharacterSheet(rules)));
}

} // namespace

class ExportCommandTest final : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this before each test function, so each test starts with fresh scratch and
    // settings directories holding the same files.
    void init();

    void exitStatusAndMessages_data();
    void exitStatusAndMessages();
    void textSheet_isTheSheetTheWindowExports();
    void pdfSheet_readsBackWithTheCharacter();
    void readOnlyFolder_isRefused();

  private:
    // Lines come from the program's standard error and the status from its exit; see the
    // definition for how a crash or hang is reported.
    Run RunProgram(const QStringList& arguments, const QStringList& prefix = {});
    QString Path(const QString& name) const { return m_scratch->filePath(name); }
    void Write(const QString& name, const char* content);

    // The program's working directory; replacing it in init removes the previous test's directory,
    // because QTemporaryDir removes itself on destruction by default.
    std::unique_ptr<QTemporaryDir> m_scratch;
    // Settings of the program's own for each run, so what one run saves cannot change the next.
    std::unique_ptr<QTemporaryDir> m_settings;
};

void ExportCommandTest::init()
{
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    QVERIFY(QDir(m_scratch->path()).mkdir(QStringLiteral("out")));
    // A directory whose name ends in .pdf, so the "it is a folder" refusal is tested even when the
    // extension names a valid format.
    QVERIFY(QDir(m_scratch->path()).mkdir(QStringLiteral("folder.pdf")));
    Write(QStringLiteral("bren.chr"), kBren);
    Write(QStringLiteral("half.chr"), kHalf);
    Write(QStringLiteral("caver.chr"), kCaver);
    // A catalogue that, unlike the sample one, holds Spelunking; the tests pass it with
    // --catalogue.
    Write(QStringLiteral("small.txt"), kSmallCatalogue);
}

void ExportCommandTest::Write(const QString& name, const char* content)
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A write of zero bytes or a failed write fails the test; the file is closed when QFile goes
    // out of scope.
    QVERIFY(file.write(content) > 0);
}

// Runs the program in the scratch directory (which has no skills.txt, so the
// one beside the program is found) with no display of any kind and settings
// of its own. `prefix` runs it through another program, such as one that
// changes the user.
Run ExportCommandTest::RunProgram(const QStringList& arguments, const QStringList& prefix)
{
    // The prefix goes first, so a program such as setpriv starts zaduzir with the arguments that
    // follow.
    std::vector<std::string> command;
    for (const QString& part : prefix) {
        command.push_back(part.toStdString());
    }
    command.emplace_back(ZADUZIR_PROGRAM);
    for (const QString& argument : arguments) {
        command.push_back(argument.toStdString());
    }
    const vantorel::testing::ProgramRun ran = vantorel::testing::RunProgram(
        command, m_scratch->path().toStdString(), m_settings->path().toStdString());
    Run run;
    // A run that never finished or was killed leaves status at -1 and puts the description in
    // errorLines.
    if (!ran.finished || ran.signal != 0) {
        run.errorLines << QString::fromStdString(ran.Describe());
        return run;
    }
    run.status = ran.status;
    for (const std::string& line : ran.OwnErrorLines()) {
        run.errorLines << QString::fromStdString(line);
    }
    return run;
}

void ExportCommandTest::exitStatusAndMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errorLines"); // exactly these lines on standard error
    QTest::addColumn<QStringList>("written");    // these files exist afterwards
    QTest::addColumn<QStringList>("notWritten"); // and these do not

    // Builds the one message form used for every output that cannot be written; only the path and
    // the reason change.
    const auto cannotWrite = [](const QString& path, const QString& reason) {
        return QStringLiteral("zaduzir: Could not write \"%1\": %2").arg(path, reason);
    };
    QTest::newRow("one pair") << QStringList{"--export", "out/bren.pdf", "bren.chr"} << 0 << QStringList{}
                              << QStringList{"out/bren.pdf"} << QStringList{};
    QTest::newRow("several pairs, each format")
        << QStringList{"--export", "out/a.pdf", "bren.chr", "--export", "out/a.txt",
                       "bren.chr", "--export",  "out/b.md", "caver.chr"}
        << 0 << QStringList{} << QStringList{"out/a.pdf", "out/a.txt", "out/b.md"} << QStringList{};
    // One failed pair makes the status 1, but the pairs after it are still exported.
    QTest::newRow("a missing character file, the others still written")
        << QStringList{"--export", "out/gone.txt", "gone.chr", "--export", "out/bren.txt", "bren.chr"} << 1
        << QStringList{"zaduzir: Could not load \"gone.chr\": No such file or directory"}
        << QStringList{"out/bren.txt"} << QStringList{"out/gone.txt"};
    // Each of the four outputs fails for its own reason. Nothing may be created under nowhere, and
    // no x.doc may appear. The absolute path in the third message goes in at run time.
    QTest::newRow("unwritable outputs")
        << QStringList{"--export", "out",           "bren.chr", "--export", "folder.pdf", "bren.chr",
                       "--export", "nowhere/x.pdf", "bren.chr", "--export", "out/x.doc",  "bren.chr"}
        << 1
        << QStringList{cannotWrite("out", "it is a folder."), cannotWrite("folder.pdf", "it is a folder."),
                       cannotWrite("nowhere/x.pdf", "the folder \"%SCRATCH%/nowhere\" does not exist."),
                       cannotWrite("out/x.doc",
                                   "end its name in .pdf, .txt or .md to choose the sheet's format.")}
        << QStringList{} << QStringList{"nowhere", "out/x.doc"};
    // A character file that loads only part-way still gives status 0: the sheet is made from what
    // was read, with a warning line.
    QTest::newRow("a file read part-way, exported as far as read")
        << QStringList{"--export", "out/half.txt", "half.chr"} << 0
        << QStringList{"zaduzir: Loading \"half.chr\" stopped at line 3, which could not be read; the lines "
                       "from "
                       "there on were not loaded."}
        << QStringList{"out/half.txt"} << QStringList{};
    // Command-line errors give status 2, print the usage line after the message, and write
    // nothing.
    QTest::newRow("--export without its two files")
        << QStringList{"--export", "out/x.txt"} << 2
        << QStringList{"zaduzir: --export needs an output file and a "
                       "character file",
                       "usage: zaduzir --export OUT FILE.chr [--export "
                       "OUT FILE.chr ...] [--catalogue PATH]"}
        << QStringList{} << QStringList{"out/x.txt"};
    QTest::newRow("an argument that is not an option")
        << QStringList{"--export", "out/x.txt", "bren.chr", "bren.chr"} << 2
        << QStringList{"zaduzir: unexpected argument \"bren.chr\"",
                       "usage: zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]"}
        << QStringList{} << QStringList{"out/x.txt"};
    // An unreadable catalogue is also status 2, but the program prints no usage line.
    QTest::newRow("a catalogue that cannot be read")
        << QStringList{"--catalogue", "missing.txt", "--export", "out/x.txt", "bren.chr"} << 2
        << QStringList{"zaduzir: Could not read the catalogue \"missing.txt\": No such file or directory"}
        << QStringList{} << QStringList{"out/x.txt"};
    // A character file named as the catalogue yields no skills. The program warns, still writes
    // the sheet and gives status 0.
    QTest::newRow("a catalogue without skills")
        << QStringList{"--catalogue", "bren.chr", "--export", "out/x.txt", "bren.chr"} << 0
        << QStringList{"zaduzir: the skill catalogue holds no skills, so the sheets show none"}
        << QStringList{"out/x.txt"} << QStringList{};
}

void ExportCommandTest::exitStatusAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    QFETCH(QStringList, written);
    QFETCH(QStringList, notWritten);

    // The scratch path differs on each run, so the placeholder is filled in here rather than in
    // the data rows.
    errorLines.replaceInStrings(QStringLiteral("%SCRATCH%"), m_scratch->path());
    const Run run = RunProgram(arguments);

    // Lines are compared before the status, because QCOMPARE stops at the first mismatch. A run
    // that crashed therefore shows its description rather than just -1.
    QCOMPARE(run.errorLines, errorLines);
    QCOMPARE(run.status, status);
    for (const QString& name : written) {
        QVERIFY2(QFileInfo(Path(name)).isFile(), qPrintable(name));
    }
    for (const QString& name : notWritten) {
        QVERIFY2(!QFileInfo::exists(Path(name)), qPrintable(name));
    }
    // Hidden is included so a leftover temporary file in out is caught even if its name starts
    // with a dot. Every file found must be one the row expected.
    const QStringList leftOver = QDir(Path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : leftOver) {
        QVERIFY2(written.contains(QStringLiteral("out/") + name),
                 qPrintable(QStringLiteral("left behind: ") + name));
    }
}

void ExportCommandTest::textSheet_isTheSheetTheWindowExports()
{
    const Run run = RunProgram({"--export", "bren.md", "bren.chr", "--export", "caver.txt", "caver.chr"});
    QCOMPARE(run.status, 0);
    // The exported Markdown must equal the sheet built in this process from the same character and
    // catalogue.
    QCOMPARE(Read(Path(QStringLiteral("bren.md"))), SheetTextOf(Path(QStringLiteral("bren.chr"))));
    QVERIFY(Read(Path(QStringLiteral("bren.md"))).contains(QStringLiteral("| Fencing | 2 | yes | 0 | 8 |")));
    // Spelunking is not in the sample catalogue beside the program...
    QVERIFY(!Read(Path(QStringLiteral("caver.txt"))).contains(QStringLiteral("Spelunking")));

    // ...but in the one --catalogue names.
    const Run small = RunProgram({"--export", "caver-small.txt", "caver.chr", "--catalogue", "small.txt"});
    QCOMPARE(small.status, 0);
    QVERIFY(Read(Path(QStringLiteral("caver-small.txt"))).contains(QStringLiteral("| Spelunking | 2 |")));
}

void ExportCommandTest::pdfSheet_readsBackWithTheCharacter()
{
    const Run run = RunProgram({"--export", "bren.pdf", "bren.chr"});
    QCOMPARE(run.status, 0);
    QProcess pdftotext;
    // -layout keeps the page's layout, and "-" sends the text to standard output, where it is read
    // below.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), Path(QStringLiteral("bren.pdf")), QStringLiteral("-")});
    // Waits up to 30 seconds. A missing pdftotext also fails here, with a hint on how to install
    // it.
    QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0,
             "pdftotext failed: scripts/install-deps.sh installs poppler-utils");
    // simplified() collapses line breaks and runs of spaces, so a phrase wrapped across lines in
    // the PDF still matches.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("Bren Oakhart")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Campaign level: Cinematic")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Lockpicking is at level 4, but it cannot pass level 2 without a "
                                          "specialization.")),
             qPrintable(text));
}

// Root writes anywhere, so as root the program runs as the user nobody.
void ExportCommandTest::readOnlyFolder_isRefused()
{
    QStringList asUser;
    // As root, a permission bit cannot stop a write, so the program must run as another user.
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            QSKIP("running as root without setpriv to run as another user");
        }
        // Runs the program as nobody and nogroup with no supplementary groups, so only the "other"
        // permission bits apply to it.
        asUser = {setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                  QStringLiteral("--clear-groups")};
        // Others may enter and read the scratch directory but not write in it; unlike the calls
        // below, this result is not checked.
        QFile::setPermissions(m_scratch->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther);
        // The character file stays readable for nobody, and out is readable and enterable but not
        // writable, which is what the refusal needs.
        for (const QString& name : {QStringLiteral("bren.chr"), QStringLiteral("out")}) {
            QVERIFY(QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        }
        // Settings folders of nobody's own.
        QVERIFY(QFile::setPermissions(m_settings->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ExeOther));
        // Each settings subfolder is created and given to nobody, so the program can use its
        // settings while the parent stays closed to listing.
        for (const char* folder : {"home", "config", "cache", "data", "runtime"}) {
            const QString path = m_settings->filePath(QLatin1String(folder));
            QVERIFY(QDir().mkpath(path));
            QVERIFY(chown(QFile::encodeName(path).constData(), vantorel::testing::kNobody,
                          vantorel::testing::kNobody) == 0);
        }
    } else {
        // Not as root, the owner's write bit is dropped from out, so the program can list the
        // folder but cannot create a file in it.
        QVERIFY(QFile::setPermissions(Path(QStringLiteral("out")), QFile::ReadOwner | QFile::ExeOwner));
    }

    const Run run = RunProgram({"--export", "out/bren.pdf", "bren.chr"}, asUser);

    // The message names the read-only folder by its absolute path, and it is the only line on
    // standard error.
    QCOMPARE(run.errorLines,
             QStringList{QStringLiteral("zaduzir: Could not write \"out/bren.pdf\": the folder "
                                        "\"%1\" is read-only.")
                             .arg(Path(QStringLiteral("out")))});
    QCOMPARE(run.status, 1);
    // Nothing may be left in out, not even a temporary file from the refused write.
    QVERIFY(QDir(Path(QStringLiteral("out"))).isEmpty());
}

// Starts a QCoreApplication rather than a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(ExportCommandTest)
#include "exportcommand_test.moc"
