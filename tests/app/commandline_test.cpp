// The command line as a user types it: what each form asks of the program.

#include "app/commandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

using vantorel::CommandLineRequest;
using vantorel::ParseCommandLine;

// Registers the enum as a Qt metatype. Without it, it cannot be a QTest::addColumn column or be
// read back with QFETCH.
Q_DECLARE_METATYPE(CommandLineRequest::Action)

class CommandLineTest final : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs each slot once for every row its matching _data slot adds. initTestCase runs
    // once, before every other slot.
    void initTestCase();
    void arguments_data();
    void arguments();
    void exports_data();
    void exports();
    void randoms_data();
    void randoms();
};

void CommandLineTest::initTestCase()
{
    // The --version row expects "ZaduZir 1.0\n", and the help text expects these too, so the name
    // and version are set before any parsing.
    QCoreApplication::setApplicationName(QStringLiteral("ZaduZir"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

// Each row gives the argument list, the action expected, the file expected, and text the message
// must contain. An empty QString is contained in every string, so rows with an empty messageHolds
// do not check the message.
void CommandLineTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest::Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("messageHolds");

    // A relative character file comes back as an absolute path joined to the current directory, so
    // the expected values are built from it.
    const QString here = QDir::currentPath();
    using Action = CommandLineRequest::Action;
    QTest::newRow("nothing: the window alone")
        << QStringList{"zaduzir"} << Action::Run << QString() << QString();
    QTest::newRow("a relative file, made absolute")
        << QStringList{"zaduzir", "heroes/ann.chr"} << Action::Run << here + "/heroes/ann.chr" << QString();
    QTest::newRow("an absolute file")
        << QStringList{"zaduzir", "/srv/ann.chr"} << Action::Run << "/srv/ann.chr" << QString();
    // "--" ends the options, so "-odd.chr" is read as a file name rather than as an unknown
    // option.
    QTest::newRow("a file that starts with a dash, after --")
        << QStringList{"zaduzir", "--", "-odd.chr"} << Action::Run << here + "/-odd.chr" << QString();
    QTest::newRow("--help") << QStringList{"zaduzir", "--help"} << Action::ShowHelp << QString() << "[file]";
    QTest::newRow("-h") << QStringList{"zaduzir", "-h"} << Action::ShowHelp << QString() << "--version";
    QTest::newRow("--version") << QStringList{"zaduzir", "--version"} << Action::ShowVersion << QString()
                               << "ZaduZir 1.0\n";
    QTest::newRow("two files") << QStringList{"zaduzir", "a.chr", "b.chr"} << Action::Fail << QString()
                               << "one character file at most";
    // With no path given, file stays empty: the check then reads what start-up would read.
    QTest::newRow("the catalogue start-up reads")
        << QStringList{"zaduzir", "--check-catalogue"} << Action::CheckCatalogue << QString() << QString();
    // Unlike a character file, a catalogue path is kept exactly as typed and is not made absolute.
    QTest::newRow("a catalogue named, kept as given")
        << QStringList{"zaduzir", "--check-catalogue", "campaign/skills.txt"} << Action::CheckCatalogue
        << "campaign/skills.txt" << QString();
    QTest::newRow("two catalogues to check")
        << QStringList{"zaduzir", "--check-catalogue", "a.txt", "b.txt"} << Action::Fail << QString()
        << "--check-catalogue takes one catalogue at most";
    // The export's pairs are not in request.file, which stays empty. The exports slot checks them.
    QTest::newRow("--export") << QStringList{"zaduzir", "--export", "a.pdf", "a.chr"} << Action::Export
                              << QString() << QString();
    QTest::newRow("--catalogue without --export")
        << QStringList{"zaduzir", "--catalogue", "skills.txt"} << Action::Fail << QString()
        << "--catalogue goes with --export";
    QTest::newRow("the help names every option")
        << QStringList{"zaduzir", "--help"} << Action::ShowHelp << QString() << "--check-catalogue";
    QTest::newRow("--party") << QStringList{"zaduzir", "--party", "p.pdf", "a.chr", "b.chr"} << Action::Party
                             << QString() << QString();
    QTest::newRow("--random") << QStringList{"zaduzir", "--random", "npc.chr"} << Action::Random << QString()
                              << QString();
    QTest::newRow("--seed without --random")
        << QStringList{"zaduzir", "--seed", "4"} << Action::Fail << QString() << "--seed goes with --random";
    // Here the message lists all three commands that --catalogue may go with, not only --export as
    // in the row above.
    QTest::newRow("--catalogue with the window")
        << QStringList{"zaduzir", "--catalogue", "c.txt", "a.chr"} << Action::Fail << QString()
        << "--catalogue goes with --export, --party or --random";
    QTest::newRow("--force with --export") << QStringList{"zaduzir", "--export", "a.pdf", "a.chr", "--force"}
                                           << Action::Fail << QString() << "--force goes with --random";
    QTest::newRow("an unknown option")
        << QStringList{"zaduzir", "--colour"} << Action::Fail << QString() << "zaduzir --help";
}

// Each row is parsed once, then the action, the file (converted from std::string) and the message
// are compared against the row.
void CommandLineTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest::Action, action);
    QFETCH(QString, file);
    QFETCH(QString, messageHolds);

    const CommandLineRequest request = ParseCommandLine(arguments);
    QCOMPARE(request.action, action);
    QCOMPARE(QString::fromStdString(request.file), file);
    // On failure, QVERIFY2 prints the whole message, not only the fact that it lacked the text.
    QVERIFY2(request.message.contains(messageHolds), qPrintable(request.message));
}

// --export's pairs and catalogue, and the exit status of a mistake in them.
void CommandLineTest::exports_data()
{
    // Outputs and character files are flattened in order: output, character, output, character.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("pairs"); // output, character, output, character, ...
    QTest::addColumn<QString>("catalogue");
    // 0 means a well-formed line. Any other value is the status a Fail request must carry.
    QTest::addColumn<int>("status"); // 0: no mistake

    QTest::newRow("one pair") << QStringList{"zaduzir", "--export", "a.pdf", "a.chr"}
                              << QStringList{"a.pdf", "a.chr"} << QString() << 0;
    QTest::newRow("pairs in order, the catalogue between them")
        << QStringList{"zaduzir", "--export", "a.pdf", "a.chr", "--catalogue",
                       "c.txt",   "--export", "b.md",  "b.chr"}
        << QStringList{"a.pdf", "a.chr", "b.md", "b.chr"} << "c.txt" << 0;
    // An output with no character file after it is a usage mistake, status 2.
    QTest::newRow("an output without its character file")
        << QStringList{"zaduzir", "--export", "a.pdf"} << QStringList{} << QString() << 2;
    QTest::newRow("--export without anything")
        << QStringList{"zaduzir", "--export"} << QStringList{} << QString() << 2;
    QTest::newRow("an unknown option with --export")
        << QStringList{"zaduzir", "--export", "a.pdf", "a.chr", "--colour"} << QStringList{} << QString()
        << 2;
    // Two commands at once gives status 1, and the message then lacks the usage line that status 2
    // carries.
    QTest::newRow("another command beside it")
        << QStringList{"zaduzir", "--check-catalogue", "--export", "a.pdf", "a.chr"} << QStringList{}
        << QString() << 1;
}

// Failing rows check only the action, the status and the usage line. Passing rows compare the
// pairs in order and the catalogue.
void CommandLineTest::exports()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, pairs);
    QFETCH(QString, catalogue);
    QFETCH(int, status);

    const CommandLineRequest request = ParseCommandLine(arguments);
    if (status != 0) {
        QCOMPARE(request.action, CommandLineRequest::Action::Fail);
        QCOMPARE(request.status, status);
        // The usage line must appear exactly when the status is 2, never with status 1.
        QCOMPARE(request.message.contains(QLatin1String("usage: zaduzir --export OUT FILE.chr")),
                 status == 2);
        return;
    }
    QCOMPARE(request.action, CommandLineRequest::Action::Export);
    QStringList read;
    for (const vantorel::BatchExport::Pair& pair : request.exports.pairs) {
        read << QString::fromStdString(pair.output) << QString::fromStdString(pair.character);
    }
    QCOMPARE(read, pairs);
    // A request with no catalogue reads as an empty string, to match the empty column.
    QCOMPARE(QString::fromStdString(request.exports.catalogue.value_or(std::string())), catalogue);
}

// What --random reads, and the files it names.
void CommandLineTest::randoms_data()
{
    // seed and campaign are compared as text: empty means the request holds none.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("seed");     // empty: none
    QTest::addColumn<QString>("campaign"); // empty: none
    QTest::addColumn<QString>("archetype");
    QTest::addColumn<bool>("force");

    QTest::newRow("one character, nothing chosen")
        << QStringList{"zaduzir", "--random", "npc.chr"} << QStringList{"npc.chr"} << QString() << QString()
        << QString() << false;
    // Each number goes before the extension, and the extension's case is kept: guard.CHR gives
    // guard-1.CHR to guard-3.CHR.
    QTest::newRow("a count, numbered before the extension")
        << QStringList{"zaduzir", "--random", "out/guard.CHR", "--count", "3"}
        << QStringList{"out/guard-1.CHR", "out/guard-2.CHR", "out/guard-3.CHR"} << QString() << QString()
        << QString() << false;
    // The seed is the largest 64-bit unsigned value, with blanks around it that parsing removes.
    // "GRITTY" comes back as "Gritty" by way of CampaignName, and --count 1 still numbers the
    // single file.
    QTest::newRow("everything chosen")
        << QStringList{"zaduzir",    "--random", "npc.chr",     "--seed",  " 18446744073709551615 ",
                       "--campaign", "GRITTY",   "--archetype", "scholar", "--force",
                       "--count",    "1"}
        << QStringList{"npc-1.chr"} << "18446744073709551615"
        << "Gritty"
        << "scholar" << true;
}

// RandomOutputs expands the request into the file names it will write, so both the count and the
// numbering are checked.
void CommandLineTest::randoms()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, outputs);
    QFETCH(QString, seed);
    QFETCH(QString, campaign);
    QFETCH(QString, archetype);
    QFETCH(bool, force);

    const CommandLineRequest request = ParseCommandLine(arguments);
    QCOMPARE(request.action, CommandLineRequest::Action::Random);
    QStringList named;
    for (const std::string& output : vantorel::RandomOutputs(request.random)) {
        named << QString::fromStdString(output);
    }
    QCOMPARE(named, outputs);
    // The seed is optional; when set, it is formatted as a decimal number to match the column.
    QCOMPARE(request.random.seed ? QString::number(*request.random.seed) : QString(), seed);
    // CampaignName gives a std::string_view, which need not end in a NUL, so it is converted with
    // an explicit size.
    const std::string_view level =
        request.random.campaign ? vantorel::CampaignName(*request.random.campaign) : std::string_view();
    QCOMPARE(QString::fromUtf8(level.data(), static_cast<qsizetype>(level.size())), campaign);
    QCOMPARE(QString::fromStdString(request.random.archetype), archetype);
    QCOMPARE(request.random.force, force);
}

// Supplies a main that runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
