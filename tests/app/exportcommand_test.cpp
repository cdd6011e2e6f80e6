// `zaduzir --export`, run as a game master runs it: the real program, in a
// directory of character files, with no display. What it writes, what it
// says on standard error and the exit status.

#include "core/characterrules.h"
#include "core/charactersheet.h"
#include "files/catalogueloader.h"
#include "files/characterfile.h"
#include "files/sheettext.h"
#include "programrun.h"
#include "scratchfiles.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

// A Cinematic character of the sample catalogue, with a problem to report.
const char* const kBren = "<NAME>Bren Oakhart</NAME>\r\n<SETTING>3</SETTING>\r\n"
                          "<ATT_AGILITY>3</ATT_AGILITY>\r\n<ATT_BUILD>2</ATT_BUILD>\r\n"
                          "<SKILL_MELEE>3-1</SKILL_MELEE>\r\n<SKILL_FENCING>2</SKILL_FENCING>\r\n"
                          "<SKILL_LOCKPICKING>4</SKILL_LOCKPICKING>\r\n";
// Reading stops at line 3; Dodge after it is never read.
const char* const kHalf = "<NAME>Half</NAME>\r\n<SKILL_MELEE>2</SKILL_MELEE>\r\nbroken line\r\n"
                          "<SKILL_DODGE>2</SKILL_DODGE>\r\n";
// A skill only the small catalogue below has.
const char* const kCaver = "<NAME>Caver</NAME>\r\n<SKILL_SPELUNKING>2</SKILL_SPELUNKING>\r\n";
const char* const kSmallCatalogue = "Spelunking\tFitness\r\n";

struct Run final {
    int status = -1;
    QStringList errorLines; // the program's own lines on standard error
    QByteArray output;
};

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sheet of `characterFile` on the sample catalogue, made in this process.
QString SheetTextOf(const QString& characterFile)
{
    struct Silent final : vantorel::ScreenFeedback {
        void Beep(const std::string&) override {}
        void ShowWarning(const std::string&, const std::string&) override {}
        int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
        void BringAttributesTabToFront() override {}
    } screen;
    vantorel::CharacterRules rules(screen);
    rules.StartUp(ZADUZIR_SAMPLE_CATALOGUE, [](const std::string& path, vantorel::SkillCatalogue& catalogue) {
        vantorel::LoadSkillCatalogue(path, "", catalogue);
    });
    vantorel::CharacterFile::LoadCharacterFile(characterFile.toStdString(), rules);
    return QString::fromStdString(vantorel::SheetText(vantorel::MakeCharacterSheet(rules)));
}

} // namespace

class ExportCommandTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void exitStatusAndMessages_data();
    void exitStatusAndMessages();
    void textSheet_isTheSheetTheWindowExports();
    void pdfSheet_readsBackWithTheCharacter();
    void readOnlyFolder_isRefused();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void outputsThatWouldLoseAFile_data();
    void outputsThatWouldLoseAFile();

  private:
    Run RunProgram(const QStringList& arguments, const QStringList& prefix = {});
    Run RunWithBytes(const QByteArrayList& arguments, const QStringList& prefix = {});
    QString Path(const QString& name) const { return m_scratch->filePath(name); }
    void Write(const QString& name, const char* content);

    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QTemporaryDir> m_settings;
};

void ExportCommandTest::init()
{
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    QVERIFY(QDir(m_scratch->path()).mkdir(QStringLiteral("out")));
    QVERIFY(QDir(m_scratch->path()).mkdir(QStringLiteral("folder.pdf")));
    Write(QStringLiteral("bren.chr"), kBren);
    Write(QStringLiteral("half.chr"), kHalf);
    Write(QStringLiteral("caver.chr"), kCaver);
    Write(QStringLiteral("small.txt"), kSmallCatalogue);
}

void ExportCommandTest::cleanup()
{
    // Qt cannot name files whose names are not UTF-8, so it could not remove them.
    std::error_code ignored;
    std::filesystem::remove_all(m_scratch->path().toStdString(), ignored);
}

void ExportCommandTest::Write(const QString& name, const char* content)
{
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(content) > 0);
}

// Runs the program in the scratch directory (which has no skills.txt, so the
// one beside the program is found) with no display of any kind and settings
// of its own. `prefix` runs it through another program, such as one that
// changes the user.
Run ExportCommandTest::RunProgram(const QStringList& arguments, const QStringList& prefix)
{
    QByteArrayList bytes;
    for (const QString& argument : arguments) {
        bytes << argument.toUtf8();
    }
    return RunWithBytes(bytes, prefix);
}

Run ExportCommandTest::RunWithBytes(const QByteArrayList& arguments, const QStringList& prefix)
{
    std::vector<std::string> command;
    for (const QString& part : prefix) {
        command.push_back(part.toStdString());
    }
    command.emplace_back(ZADUZIR_PROGRAM);
    for (const QByteArray& argument : arguments) {
        command.push_back(argument.toStdString());
    }
    const vantorel::testing::ProgramRun ran = vantorel::testing::RunProgram(
        command, m_scratch->path().toStdString(), m_settings->path().toStdString());
    Run run;
    if (!ran.finished || ran.signal != 0) {
        run.errorLines << QString::fromStdString(ran.Describe());
        return run;
    }
    run.status = ran.status;
    run.output = QByteArray::fromStdString(ran.output);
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

    const auto cannotWrite = [](const QString& path, const QString& reason) {
        return QStringLiteral("zaduzir: Could not write \"%1\": %2").arg(path, reason);
    };
    QTest::newRow("one pair") << QStringList{"--export", "out/bren.pdf", "bren.chr"} << 0 << QStringList{}
                              << QStringList{"out/bren.pdf"} << QStringList{};
    QTest::newRow("several pairs, each format")
        << QStringList{"--export", "out/a.pdf", "bren.chr", "--export", "out/a.txt",
                       "bren.chr", "--export",  "out/b.md", "caver.chr"}
        << 0 << QStringList{} << QStringList{"out/a.pdf", "out/a.txt", "out/b.md"} << QStringList{};
    QTest::newRow("a missing character file, the others still written")
        << QStringList{"--export", "out/gone.txt", "gone.chr", "--export", "out/bren.txt", "bren.chr"} << 1
        << QStringList{"zaduzir: Could not load \"gone.chr\": No such file or directory"}
        << QStringList{"out/bren.txt"} << QStringList{"out/gone.txt"};
    QTest::newRow("unwritable outputs")
        << QStringList{"--export", "out",           "bren.chr", "--export", "folder.pdf", "bren.chr",
                       "--export", "nowhere/x.pdf", "bren.chr", "--export", "out/x.doc",  "bren.chr"}
        << 1
        << QStringList{cannotWrite("out", "it is a folder."), cannotWrite("folder.pdf", "it is a folder."),
                       cannotWrite("nowhere/x.pdf", "the folder \"%SCRATCH%/nowhere\" does not exist."),
                       cannotWrite("out/x.doc",
                                   "end its name in .pdf, .txt or .md to choose the sheet's format.")}
        << QStringList{} << QStringList{"nowhere", "out/x.doc"};
    QTest::newRow("a file read part-way, exported as far as read")
        << QStringList{"--export", "out/half.txt", "half.chr"} << 0
        << QStringList{"zaduzir: Loading \"half.chr\" stopped at line 3, which could not be read; the lines "
                       "from "
                       "there on were not loaded."}
        << QStringList{"out/half.txt"} << QStringList{};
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
    QTest::newRow("a catalogue that cannot be read")
        << QStringList{"--catalogue", "missing.txt", "--export", "out/x.txt", "bren.chr"} << 2
        << QStringList{"zaduzir: Could not read the catalogue \"missing.txt\": No such file or directory"}
        << QStringList{} << QStringList{"out/x.txt"};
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

    errorLines.replaceInStrings(QStringLiteral("%SCRATCH%"), m_scratch->path());
    const Run run = RunProgram(arguments);

    QCOMPARE(run.errorLines, errorLines);
    QCOMPARE(run.status, status);
    for (const QString& name : written) {
        QVERIFY2(QFileInfo(Path(name)).isFile(), qPrintable(name));
    }
    for (const QString& name : notWritten) {
        QVERIFY2(!QFileInfo::exists(Path(name)), qPrintable(name));
    }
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
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), Path(QStringLiteral("bren.pdf")), QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0,
             "pdftotext failed: scripts/install-deps.sh installs poppler-utils");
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
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            QSKIP("running as root without setpriv to run as another user");
        }
        asUser = {setpriv, QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                  QStringLiteral("--clear-groups")};
        QFile::setPermissions(m_scratch->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther);
        for (const QString& name : {QStringLiteral("bren.chr"), QStringLiteral("out")}) {
            QVERIFY(QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        }
        // Settings folders of nobody's own.
        QVERIFY(QFile::setPermissions(m_settings->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ExeOther));
        for (const char* folder : {"home", "config", "cache", "data", "runtime"}) {
            const QString path = m_settings->filePath(QLatin1String(folder));
            QVERIFY(QDir().mkpath(path));
            QVERIFY(chown(QFile::encodeName(path).constData(), vantorel::testing::kNobody,
                          vantorel::testing::kNobody) == 0);
        }
    } else {
        QVERIFY(QFile::setPermissions(Path(QStringLiteral("out")), QFile::ReadOwner | QFile::ExeOwner));
    }

    const Run run = RunProgram({"--export", "out/bren.pdf", "bren.chr"}, asUser);

    QCOMPARE(run.errorLines,
             QStringList{QStringLiteral("zaduzir: Could not write \"out/bren.pdf\": the folder "
                                        "\"%1\" is read-only.")
                             .arg(Path(QStringLiteral("out")))});
    QCOMPARE(run.status, 1);
    QVERIFY(QDir(Path(QStringLiteral("out"))).isEmpty());
}

void ExportCommandTest::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errorLines");
    QTest::addColumn<QByteArrayList>("written"); // names, as bytes, that exist afterwards
    QTest::addColumn<QString>("outputHolds");    // standard output holds this
    QTest::addColumn<QString>("sheetHolds");     // and the first file written this

    // "\xff\xfe.chr" and "small\xff.txt" are copies of bren.chr and small.txt.
    QTest::newRow("an output named as given")
        << QByteArrayList{"--export", "out/sheet\xff.md", "bren.chr"} << 0 << QStringList{}
        << QByteArrayList{"out/sheet\xff.md"} << QString() << QStringLiteral("Bren Oakhart");
    QTest::newRow("an input found by its bytes")
        << QByteArrayList{"--export", "out/bren.md", "\xff\xfe.chr"} << 0 << QStringList{}
        << QByteArrayList{"out/bren.md"} << QString() << QStringLiteral("Bren Oakhart");
    QTest::newRow("a missing input named with its bytes written out")
        << QByteArrayList{"--export", "out/gone.md", "gone\xff.chr"} << 1
        << QStringList{"zaduzir: Could not load \"gone\\xFF.chr\": No such file or directory"}
        << QByteArrayList{} << QString() << QString();
    QTest::newRow("a catalogue named with --catalogue")
        << QByteArrayList{"--export", "out/caver.md", "caver.chr", "--catalogue", "small\xff.txt"} << 0
        << QStringList{} << QByteArrayList{"out/caver.md"} << QString()
        << QStringLiteral("| Spelunking | 2 |");
    QTest::newRow("a catalogue to check")
        << QByteArrayList{"--check-catalogue", "small\xff.txt"} << 0 << QStringList{} << QByteArrayList{}
        << QStringLiteral("small\\xFF.txt") << QString();
    QTest::newRow("an unexpected argument")
        << QByteArrayList{"--export", "out/x.md", "bren.chr", "stray\xff"} << 2
        << QStringList{"zaduzir: unexpected argument \"stray\\xFF\"",
                       "usage: zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]"}
        << QByteArrayList{} << QString() << QString();
}

// A file name is bytes, which need not be UTF-8: the program finds and writes
// exactly the names given, and its messages show the bytes that are no
// character written out.
void ExportCommandTest::namesThatAreNotUtf8()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    QFETCH(QByteArrayList, written);
    QFETCH(QString, outputHolds);
    QFETCH(QString, sheetHolds);

    const std::string scratch = m_scratch->path().toStdString() + "/";
    std::filesystem::copy_file(scratch + "bren.chr", scratch + "\xff\xfe.chr");
    std::filesystem::copy_file(scratch + "small.txt", scratch + "small\xff.txt");
    const Run run = RunWithBytes(arguments);

    QCOMPARE(run.errorLines, errorLines);
    QCOMPARE(run.status, status);
    QVERIFY2(QString::fromUtf8(run.output).contains(outputHolds), run.output.constData());
    for (const QByteArray& name : written) {
        QVERIFY2(std::filesystem::is_regular_file(scratch + name.toStdString()), name.constData());
    }
    // Nothing was written under a name of U+FFFD in place of a byte.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch)) {
        QVERIFY2(entry.path().native().find("\xEF\xBF\xBD") == std::string::npos, entry.path().c_str());
    }
    if (!written.isEmpty()) {
        const std::string sheet = vantorel::testing::ReadBytes(scratch + written.constFirst().toStdString());
        QVERIFY2(QString::fromStdString(sheet).contains(sheetHolds), sheet.c_str());
    }
}

void ExportCommandTest::outputsThatWouldLoseAFile_data()
{
    // Made before the run: "copy:FROM:TO", a copy; "link:TARGET:NAME", a
    // symbolic link; "hard:TARGET:NAME", a hard link.
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errorLines");
    QTest::addColumn<QStringList>("unchanged"); // these files keep what they held
    QTest::addColumn<QStringList>("written");

    const QString usage =
        QStringLiteral("usage: zaduzir --export OUT FILE.chr [--export OUT FILE.chr ...] [--catalogue PATH]");
    const auto reads = [](const QString& output, const QString& what, const QString& input) {
        return QStringLiteral("zaduzir: Could not write \"%1\": it is the same file as %2 \"%3\", which this "
                              "command reads.")
            .arg(output, what, input);
    };
    const QString character = QStringLiteral("the character file");
    QTest::newRow("the character file itself")
        << QStringList{"copy:bren.chr:bren.txt"} << QStringList{"--export", "bren.txt", "bren.txt"} << 1
        << QStringList{reads("bren.txt", character, "bren.txt")} << QStringList{"bren.txt"} << QStringList{};
    QTest::newRow("the character file through a symbolic link")
        << QStringList{"copy:bren.chr:bren.txt", "link:bren.txt:link.md"}
        << QStringList{"--export", "link.md", "bren.txt"} << 1
        << QStringList{reads("link.md", character, "bren.txt")} << QStringList{"bren.txt"} << QStringList{};
    QTest::newRow("the character file through a hard link")
        << QStringList{"copy:bren.chr:bren.txt", "hard:bren.txt:hard.md"}
        << QStringList{"--export", "hard.md", "bren.txt"} << 1
        << QStringList{reads("hard.md", character, "bren.txt")} << QStringList{"bren.txt", "hard.md"}
        << QStringList{};
    QTest::newRow("another pair's character file, that pair still done")
        << QStringList{"copy:caver.chr:caver.md"}
        << QStringList{"--export", "caver.md", "bren.chr", "--export", "out/caver.md", "caver.md"} << 1
        << QStringList{reads("caver.md", character, "caver.md")} << QStringList{"caver.md"}
        << QStringList{"out/caver.md"};
    QTest::newRow("the catalogue named")
        << QStringList{"copy:small.txt:small.md"}
        << QStringList{"--export", "small.md", "caver.chr", "--catalogue", "small.md"} << 1
        << QStringList{reads("small.md", "the catalogue", "small.md")} << QStringList{"small.md"}
        << QStringList{};
    QTest::newRow("the catalogue start-up reads")
        << QStringList{"copy:small.txt:skills.txt"} << QStringList{"--export", "./skills.txt", "caver.chr"}
        << 1 << QStringList{reads("./skills.txt", "the catalogue", "skills.txt")} << QStringList{"skills.txt"}
        << QStringList{};

    QTest::newRow("one output twice")
        << QStringList{} << QStringList{"--export", "same.md", "bren.chr", "--export", "same.md", "caver.chr"}
        << 2 << QStringList{"zaduzir: the output \"same.md\" is given twice", usage} << QStringList{}
        << QStringList{};
    QTest::newRow("one output spelt two ways")
        << QStringList{}
        << QStringList{"--export", "same.md", "bren.chr", "--export", "out/../same.md", "caver.chr"} << 2
        << QStringList{"zaduzir: the outputs \"same.md\" and \"out/../same.md\" are the same file", usage}
        << QStringList{} << QStringList{};
    QTest::newRow("one output and a link to where it will be")
        << QStringList{"link:same.md:alias.md"}
        << QStringList{"--export", "same.md", "bren.chr", "--export", "alias.md", "caver.chr"} << 2
        << QStringList{"zaduzir: the outputs \"same.md\" and \"alias.md\" are the same file", usage}
        << QStringList{} << QStringList{};
    QTest::newRow("two hard links of one file")
        << QStringList{"copy:small.txt:old.md", "hard:old.md:out/old.md"}
        << QStringList{"--export", "out/old.md", "bren.chr", "--export", "old.md", "caver.chr"} << 2
        << QStringList{"zaduzir: the outputs \"out/old.md\" and \"old.md\" are the same file", usage}
        << QStringList{"old.md"} << QStringList{};
}

// An output that is one of the files the command reads would destroy it:
// that pair is refused, naming both. Two pairs for one file would leave
// whichever came last: the command line is refused before anything is
// written.
void ExportCommandTest::outputsThatWouldLoseAFile()
{
    QFETCH(QStringList, setUp);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    QFETCH(QStringList, unchanged);
    QFETCH(QStringList, written);

    for (const QString& step : setUp) {
        const QStringList part = step.split(QLatin1Char(':'));
        const std::string from = Path(part[1]).toStdString();
        const std::string to = Path(part[2]).toStdString();
        if (part[0] == QLatin1String("copy")) {
            std::filesystem::copy_file(from, to);
        } else if (part[0] == QLatin1String("link")) {
            std::filesystem::create_symlink(part[1].toStdString(), to);
        } else {
            std::filesystem::create_hard_link(from, to);
        }
    }
    std::map<QString, QString> before;
    for (const QString& name : unchanged) {
        before[name] = Read(Path(name));
    }

    const Run run = RunProgram(arguments);

    QCOMPARE(run.errorLines, errorLines);
    QCOMPARE(run.status, status);
    for (const QString& name : unchanged) {
        QCOMPARE(Read(Path(name)), before[name]);
    }
    for (const QString& name : written) {
        QVERIFY2(Read(Path(name)).startsWith(QLatin1String("# ")), qPrintable(name));
    }
    if (status == 2) {
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("same.md"))));
    }
}

QTEST_GUILESS_MAIN(ExportCommandTest)
#include "exportcommand_test.moc"
