// One program per user and display: a second start hands its file to the
// program running, over a socket only that user can reach; whatever else
// comes over it is dropped.

#include "scratchsettings.h"
#include "ui/characterdocument.h"
#include "ui/characterwindows.h"
#include "ui/mainwindow.h"
#include "ui/singleprogram.h"
#include "windowdriver.h"
#include "windowlookup.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using vantorel::CharacterWindows;
using vantorel::SingleProgram;

// Checks SingleProgram, which listens on a per-user socket and turns each whole, well-formed
// message into a filesHandedOver signal. init() wires that signal to
// CharacterWindows::openHandedOver, so each accepted list opens one more window. ReadMessage and
// MakeMessage are tested as a pair on raw bytes; the other tests talk to a listening SingleProgram
// through QLocalSocket, or start the real program as a second process. initTestCase sets
// XDG_RUNTIME_DIR and DISPLAY once, so SocketPath gives the same path here and in the child
// process. Files is declared a metatype so data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<std::vector<std::string>>)

namespace {

using Files = std::optional<std::vector<std::string>>;

// Takes an explicit size so NULs inside `text` are kept, since a plain const char* would stop at
// the first one. Every size given below counts them: the magic is 14 letters plus its NUL, 15
// bytes.
QByteArray Bytes(const char* text, qsizetype size)
{
    return QByteArray(text, size);
}

// A socket file with nobody listening, as a program that crashed leaves it.
bool LeaveStaleSocket(const QString& path)
{
    // Binding without listen() creates the socket file. Closing the descriptor straight away
    // leaves the file on disk with nobody to accept, so a connect to it is refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path must fit sun_path with room for an ending NUL. The address was zero-filled, so a
    // name of at most size−1 bytes stays terminated after the copy.
    if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    // Bind fails if a file already sits at the path. Both checks must hold for the test to have
    // its stale file.
    return bound && QFileInfo::exists(path);
}

// Connects to the program's socket as another start or another program
// would, and sends `bytes`.
bool ConnectAndSend(QLocalSocket& socket, const QByteArray& bytes)
{
    // SocketPath() is called here as the program calls it, so this reaches the socket that
    // listen() opened. Both waits give up after 5 seconds and report false instead of hanging.
    socket.connectToServer(SingleProgram::SocketPath());
    if (!socket.waitForConnected(5000)) {
        return false;
    }
    socket.write(bytes);
    return socket.waitForBytesWritten(5000);
}

} // namespace

// Each slot checks one behaviour. init() and cleanup() build and tear down a fresh window set and
// SingleProgram around each slot, while the environment set in initTestCase() stays for the whole
// run.
class SingleProgramTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readMessage_takesOnlyAFileList_data();
    void readMessage_takesOnlyAFileList();
    void secondStart_opensItsFileInANewWindowOfTheFirst();
    void socket_dropsWhatIsNotAFileList_data();
    void socket_dropsWhatIsNotAFileList();
    void listInPieces_isTakenWhenWhole();
    void senderGivingUpHalfway_isLetGo();
    void staleSocket_isTakenOver();
    void runtimeFolderOthersMayEnter_isNotUsed();
    void socketOfAnotherUser_isLeftAlone();

  private:
    // Holds the catalogue and the character files the tests write, and serves as home, config and
    // cache folder for the second start.
    QTemporaryDir m_directory;
    // Stands as XDG_RUNTIME_DIR. It is kept owner-only, because
    // runtimeFolderOthersMayEnter_isNotUsed shows SocketPath turns away from it otherwise.
    QTemporaryDir m_runtime;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<CharacterWindows> m_windows;
    std::unique_ptr<SingleProgram> m_single;
};

void SingleProgramTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, "Melee\tAgility\r\n"));
    m_settings = std::make_unique<ScratchSettings>();
    // A runtime folder and a display of the test's own: no program of the
    // user's, and no other test run, is ever met.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Set in this process's environment, so QProcess::systemEnvironment() hands the same values to
    // the second start.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":singleprogram-test");
}

void SingleProgramTest::init()
{
    m_windows = std::make_unique<CharacterWindows>();
    // Each test starts with exactly this one window, so a handover shows as the count going from 1
    // to 2.
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->open()));
    m_single = std::make_unique<SingleProgram>();
    // Every filesHandedOver signal reaches openHandedOver, even one with an empty list, so the
    // tests expect one new window per accepted message.
    connect(m_single.get(), &SingleProgram::filesHandedOver, m_windows.get(),
            &CharacterWindows::openHandedOver);
}

void SingleProgramTest::cleanup()
{
    // m_single goes first, so nothing can reach openHandedOver while m_windows is being torn down.
    m_single.reset();
    for (vantorel::MainWindow* window : m_windows->windows()) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_windows.reset();
}

void SingleProgramTest::readMessage_takesOnlyAFileList_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<Files>("files");
    // After the magic, each name ends in its own NUL, and one more NUL ends the list.
    const QByteArray magic = Bytes("zaduzir-open-1\0", 15);
    QTest::newRow("no file") << magic + '\0' << Files(std::vector<std::string>{});
    // This message is 17 bytes: "/a b.chr" with its NUL makes 9, the second name with its NUL
    // makes 7, and the closing NUL makes 1. Names are raw bytes, so a space and a byte that is not
    // UTF-8 both pass.
    QTest::newRow("two files") << magic + Bytes("/a b.chr\0/\xff.chr\0\0", 17)
                               << Files(std::vector<std::string>{"/a b.chr", "/\xff.chr"});
    QTest::newRow("another program") << Bytes("hello\0\0", 7) << Files();
    // Names must start with '/'. One relative name refuses the whole message.
    QTest::newRow("relative name") << magic + Bytes("a.chr\0\0", 7) << Files();
    // A single NUL after the last name is not the end, because the list needs a second one.
    QTest::newRow("no end") << magic + Bytes("/a.chr\0", 7) << Files();
    QTest::newRow("empty") << QByteArray() << Files();
    // The slash plus kLongestPath x's make a name one byte longer than kLongestPath.
    QTest::newRow("a name too long") << magic + '/' + QByteArray(SingleProgram::kLongestPath, 'x') + '\0' +
                                            '\0'
                                     << Files();
    // kMostFiles + 1 names of "/a", then the closing NUL. One name over the limit refuses them
    // all.
    QTest::newRow("too many files")
        << magic + QByteArray("/a").append('\0').repeated(SingleProgram::kMostFiles + 1) + '\0' << Files();
}

void SingleProgramTest::readMessage_takesOnlyAFileList()
{
    QFETCH(QByteArray, message);
    QFETCH(Files, files);
    // For every accepted message, MakeMessage must give back the very same bytes, so the two
    // functions stay each other's inverse.
    QCOMPARE(SingleProgram::ReadMessage(message), files);
    if (files) {
        QCOMPARE(SingleProgram::MakeMessage(*files), message);
    }
}

void SingleProgramTest::secondStart_opensItsFileInANewWindowOfTheFirst()
{
    QVERIFY(m_single->listen());
    const QString hero = WriteFile(m_directory, QStringLiteral("hero.chr"), "<NAME>Hero</NAME>\r\n");
    for (int start = 0; start < 2; ++start) {
        QProcess second;
        // The added values keep the second start off screen and put its home, config and cache in
        // m_directory. The runtime folder and display still come from initTestCase through
        // systemEnvironment().
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), m_directory.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_directory.path());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_directory.path());
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(m_directory.path());
        QSignalSpy finished(&second, &QProcess::finished);
        // By a name relative to the second start's folder.
        second.start(QStringLiteral(ZADUZIR_PROGRAM), {QStringLiteral("hero.chr")});
        // The second start must end by itself, with code 0, within 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // The second time, the window that holds it comes forward instead.
        QTRY_COMPARE(m_windows->windows().size(), 2);
        QTRY_COMPARE(m_windows->windows().constLast()->Document().FilePath(), hero);
    }
}

void SingleProgramTest::socket_dropsWhatIsNotAFileList_data()
{
    QTest::addColumn<QByteArray>("message");
    // 18 bytes, with no magic.
    QTest::newRow("another program's") << Bytes("GET / HTTP/1.0\r\n\0\0", 18);
    QTest::newRow("a relative name") << Bytes("zaduzir-open-1\0hero.chr\0\0", 25);
    // A whole list followed by more bytes is refused as a whole, not taken in part.
    QTest::newRow("more after the list") << Bytes("zaduzir-open-1\0/a.chr\0\0/b.chr\0\0", 31);
    // 300 NULs carry no magic.
    QTest::newRow("binary") << QByteArray(300, '\0');
}

void SingleProgramTest::socket_dropsWhatIsNotAFileList()
{
    QFETCH(QByteArray, message);
    QVERIFY(m_single->listen());
    QSignalSpy refused(m_single.get(), &SingleProgram::messageRefused);
    QSignalSpy opened(m_single.get(), &SingleProgram::filesHandedOver);
    QLocalSocket socket;
    QVERIFY(ConnectAndSend(socket, message));
    // Exactly one refusal and no handover, and the window count stays at init()'s one.
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(m_windows->windows().size(), 1);
    // And the program still takes a file list afterwards.
    QLocalSocket next;
    // An empty list is accepted and still opens a window, so the count goes to 2.
    QVERIFY(ConnectAndSend(next, SingleProgram::MakeMessage({})));
    QTRY_COMPARE(opened.count(), 1);
    QTRY_COMPARE(m_windows->windows().size(), 2);
}

void SingleProgramTest::listInPieces_isTakenWhenWhole()
{
    QVERIFY(m_single->listen());
    QSignalSpy opened(m_single.get(), &SingleProgram::filesHandedOver);
    const QString hero = WriteFile(m_directory, QStringLiteral("hero.chr"), "<NAME>Hero</NAME>\r\n");
    QLocalSocket socket;
    socket.connectToServer(SingleProgram::SocketPath());
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray message = SingleProgram::MakeMessage({QFile::encodeName(hero).toStdString()});
    // Cut inside the magic, inside the name, and between the two NULs that
    // end the list.
    const qsizetype size = message.size();
    // The message is the 15-byte magic, hero's path with its NUL, and the final NUL. Pieces 0–5
    // and 5–18 split the magic and then the start of the path, piece 18 to size−1 carries the rest
    // up to the first closing NUL, and the last byte completes it.
    for (const auto& [from, to] :
         {std::pair<qsizetype, qsizetype>{0, 5}, {5, 18}, {18, size - 1}, {size - 1, size}}) {
        // Nothing may be handed over before the last piece arrives.
        QCOMPARE(opened.count(), 0);
        socket.write(message.mid(from, to - from));
        QVERIFY(socket.waitForBytesWritten(5000));
        // Waiting 50 ms turns the event loop, so the listening side reads each piece separately
        // rather than all at once.
        QTest::qWait(50);
    }
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toStringList(), QStringList{hero});
    // Once it takes the list, the program answers "ok\n" on the same connection. The reply may
    // already be buffered, so the test waits only when nothing is there yet.
    QVERIFY(socket.bytesAvailable() > 0 || socket.waitForReadyRead(5000));
    QCOMPARE(socket.readAll(), QByteArrayLiteral("ok\n"));
    QTRY_COMPARE(m_windows->windows().size(), 2);
}

void SingleProgramTest::senderGivingUpHalfway_isLetGo()
{
    QVERIFY(m_single->listen());
    QSignalSpy refused(m_single.get(), &SingleProgram::messageRefused);
    QSignalSpy opened(m_single.get(), &SingleProgram::filesHandedOver);
    {
        QLocalSocket socket;
        // The last NUL is chopped off, and the socket is destroyed at the end of this block, so
        // the sender disconnects with an unfinished list.
        QVERIFY(ConnectAndSend(socket, SingleProgram::MakeMessage({"/a.chr"}).chopped(1)));
    }
    QLocalSocket next;
    QVERIFY(ConnectAndSend(next, SingleProgram::MakeMessage({})));
    // The next sender is still served.
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toStringList(), QStringList());
    // The unfinished message counts neither as a handover nor as a refusal.
    QCOMPARE(refused.count(), 0);
}

void SingleProgramTest::staleSocket_isTakenOver()
{
    const QString path = SingleProgram::SocketPath();
    QVERIFY(!path.isEmpty());
    QVERIFY(LeaveStaleSocket(path));
    // Handing over to the stale file fails within the 1000 ms given.
    QVERIFY(!SingleProgram::HandOver({}, 1000));
    // listen() then succeeds over the stale file, and the new socket takes a list.
    QVERIFY(m_single->listen());
    QSignalSpy opened(m_single.get(), &SingleProgram::filesHandedOver);
    QLocalSocket socket;
    QVERIFY(ConnectAndSend(socket, SingleProgram::MakeMessage({})));
    QTRY_COMPARE(opened.count(), 1);
}

void SingleProgramTest::runtimeFolderOthersMayEnter_isNotUsed()
{
    // SocketPath is asked while others may read and enter the folder. Owner-only mode is put back
    // at once, before the check can end the test, so later tests see the folder as initTestCase
    // left it.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
    const QString path = SingleProgram::SocketPath();
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Nowhere, or a folder of the user's alone that Qt falls back on.
    QVERIFY2(!path.startsWith(m_runtime.path()), qPrintable(path));
}

void SingleProgramTest::socketOfAnotherUser_isLeftAlone()
{
    const QString path = SingleProgram::SocketPath();
    // The socket file is made here as a stale file and then given away, so it belongs to another
    // user.
    QVERIFY(LeaveStaleSocket(path));
    const uid_t nobody = 65534;
    // chown succeeds only for a user allowed to give files away. Otherwise the file is removed, so
    // later tests do not find it, and the test is skipped.
    if (::chown(QFile::encodeName(path).constData(), nobody, nobody) != 0) {
        QFile::remove(path);
        QSKIP("only a user who may give a file away can stand in for another user here");
    }
    // Neither listening nor handing over may take a socket file that another user owns, and the
    // file must still exist afterwards.
    QVERIFY(!m_single->listen());
    QVERIFY(!SingleProgram::HandOver({}, 1000));
    QVERIFY(QFileInfo::exists(path));
    // The test removes the file itself, since the program left it in place.
    QFile::remove(path);
}

QTEST_MAIN(SingleProgramTest)
#include "singleprogram_test.moc"
