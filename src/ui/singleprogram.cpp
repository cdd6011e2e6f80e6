#include "ui/singleprogram.h"

#include "ui/utf8text.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantorel {

namespace {

// The first field of every message: which program and which form.
constexpr char kMagic[] = "zaduzir-open-1";
constexpr int kMagicSize = static_cast<int>(sizeof kMagic) - 1;
// The whole of the longest message: the fields, each ended by a NUL, and the
// empty field that ends the list.
constexpr qsizetype kLongestMessage =
    kMagicSize + 1 + qsizetype{SingleProgram::kMostFiles} * (SingleProgram::kLongestPath + 1) + 1;
// How long a later start may take to send its list, and waits for the answer.
constexpr int kMessageTimeoutMs = 5000;
constexpr char kTaken[] = "ok\n";
constexpr int kTakenSize = static_cast<int>(sizeof kTaken) - 1;

// Whether `path` belongs to this user; for a folder, also that nobody else
// may enter or write it, and for a file that it is no link.
bool OnlyMine(const QFileInfo& path, bool folder)
{
    if (!path.exists() || path.ownerId() != ::getuid() || (!folder && path.isSymLink())) {
        return false;
    }
    if (!folder) {
        return true;
    }
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return path.isDir() && (path.permissions() & kOthers) == 0;
}

// The display's name as a part of a file name.
QString SessionName()
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qgetenv("DISPLAY");
    }
    if (display.isEmpty()) {
        display = "none";
    }
    QString name;
    for (const char c : display.left(64)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-';
        name += plain ? QLatin1Char(c) : QLatin1Char('_');
    }
    return name;
}

// A socket file's address; false when the name does not fit in one.
bool SocketAddress(const QString& path, sockaddr_un& address)
{
    const std::string name = FileNameBytes(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (name.empty() || name.size() >= sizeof address.sun_path) {
        return false;
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    return true;
}

// A stream socket connected to the program listening on `path`, each send
// and receive waiting at most `timeoutMs`; none when none answers there.
Descriptor ConnectTo(const QString& path, int timeoutMs)
{
    sockaddr_un address;
    if (!SocketAddress(path, address)) {
        return {};
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.Valid()) {
        return {};
    }
    const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0 ||
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0) {
        return {};
    }
    int result = 0;
    do {
        result = ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? std::move(socket) : Descriptor();
}

// Sends all of `bytes`; false when the other end does not take them in time.
bool SendAll(int socket, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

// One later start's connection: what it sent so far, and how long it has
// left to send the rest. Its socket is closed when it is deleted, after the
// notifier that watches it.
class HandOverConnection final : public QObject {
  public:
    HandOverConnection(int socket, QObject* parent)
        : QObject(parent), m_socket(socket), m_readable(m_socket.Get(), QSocketNotifier::Read)
    {
        m_timeout.setSingleShot(true);
    }

    HandOverConnection(const HandOverConnection&) = delete;
    HandOverConnection& operator=(const HandOverConnection&) = delete;

    // Reads what has come, at most one byte beyond the longest message;
    // true when the other end has closed its side or the socket failed.
    bool readWaiting()
    {
        char buffer[65536];
        for (;;) {
            const qsizetype room = kLongestMessage + 1 - m_received.size();
            if (room <= 0) {
                return false;
            }
            const ssize_t got =
                ::recv(m_socket.Get(), buffer,
                       static_cast<std::size_t>(std::min(room, static_cast<qsizetype>(sizeof buffer))), 0);
            if (got > 0) {
                m_received.append(buffer, static_cast<qsizetype>(got));
            } else if (got < 0 && errno == EINTR) {
                continue;
            } else {
                return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            }
        }
    }

    // Stops listening to the socket and leaves it to be deleted.
    void finish()
    {
        m_readable.setEnabled(false);
        m_timeout.stop();
        deleteLater();
    }

    Descriptor m_socket;
    QSocketNotifier m_readable;
    QTimer m_timeout;
    QByteArray m_received;
};

SingleProgram::SingleProgram(QObject* parent) : QObject(parent)
{
}

SingleProgram::~SingleProgram()
{
    if (!m_listener.Valid()) {
        return;
    }
    m_listener.Close();
    struct stat there {};
    const std::string name = FileNameBytes(m_path);
    if (::lstat(name.c_str(), &there) == 0 && there.st_dev == m_device && there.st_ino == m_inode) {
        ::unlink(name.c_str());
    }
}

QString SingleProgram::SocketPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !OnlyMine(QFileInfo(folder), true)) {
        return {};
    }
    return QDir(folder).filePath(QStringLiteral("zaduzir-%1.socket").arg(SessionName()));
}

QByteArray SingleProgram::MakeMessage(const std::vector<std::string>& files)
{
    QByteArray message(kMagic, kMagicSize + 1);
    for (const std::string& file : files) {
        message.append(file.data(), static_cast<qsizetype>(file.size())).append('\0');
    }
    return message.append('\0');
}

std::optional<std::vector<std::string>> SingleProgram::ReadMessage(const QByteArray& message)
{
    if (message.size() > kLongestMessage || !message.endsWith(QByteArrayLiteral("\0\0")) ||
        !message.startsWith(QByteArray(kMagic, kMagicSize + 1))) {
        return std::nullopt;
    }
    std::vector<std::string> files;
    qsizetype start = kMagicSize + 1;
    while (start < message.size() - 1) {
        const qsizetype end = message.indexOf('\0', start);
        const qsizetype length = end - start;
        // An empty field ends the list, so only the last may be empty; every
        // name is absolute and of a length a path may have.
        if (length == 0 || length > kLongestPath || message.at(start) != '/' ||
            std::ssize(files) == kMostFiles) {
            return std::nullopt;
        }
        files.emplace_back(message.constData() + start, static_cast<std::size_t>(length));
        start = end + 1;
    }
    return files;
}

bool SingleProgram::HandOver(const std::vector<std::string>& files, int timeoutMs)
{
    const QString path = SocketPath();
    if (path.isEmpty() || !OnlyMine(QFileInfo(path), false)) {
        return false;
    }
    const Descriptor socket = ConnectTo(path, timeoutMs);
    const QByteArray message = MakeMessage(files);
    if (!socket.Valid() ||
        !SendAll(socket.Get(), message.constData(), static_cast<std::size_t>(message.size()))) {
        return false;
    }
    char answer[kTakenSize];
    std::size_t got = 0;
    while (got < sizeof answer) {
        const ssize_t read = ::recv(socket.Get(), answer + got, sizeof answer - got, 0);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    return std::equal(answer, answer + kTakenSize, kTaken);
}

bool SingleProgram::listen()
{
    const QString path = SocketPath();
    sockaddr_un address;
    if (m_listener.Valid() || path.isEmpty() || !SocketAddress(path, address)) {
        return false;
    }
    const std::string name = FileNameBytes(path);
    // A socket file is there. Somebody else's is left alone (listening would
    // put ours in its place); one of ours that a program answers on means
    // that program runs; else a program crashed and left it behind.
    const QFileInfo there(path);
    if (there.exists() || there.isSymLink()) {
        if (!OnlyMine(there, false)) {
            return false;
        }
        if (ConnectTo(path, 1000).Valid()) {
            return false;
        }
        ::unlink(name.c_str());
    }
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    struct stat made {};
    // The folder is the user's alone, so the socket is out of others' reach
    // from the moment it is bound; the mode says so once more.
    if (!listener.Valid() ||
        ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    if (::chmod(name.c_str(), S_IRUSR | S_IWUSR) != 0 || ::lstat(name.c_str(), &made) != 0 ||
        ::listen(listener.Get(), 16) != 0) {
        ::unlink(name.c_str());
        return false;
    }
    m_listener = std::move(listener);
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    auto* waiting = new QSocketNotifier(m_listener.Get(), QSocketNotifier::Read, this);
    connect(waiting, &QSocketNotifier::activated, this, &SingleProgram::acceptWaiting);
    return true;
}

void SingleProgram::acceptWaiting()
{
    for (;;) {
        const int socket = ::accept4(m_listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return; // none waiting (or no descriptor left: tried again at the next)
        }
        auto* connection = new HandOverConnection(socket, this);
        connect(&connection->m_readable, &QSocketNotifier::activated, this,
                [this, connection] { judge(*connection, connection->readWaiting()); });
        connect(&connection->m_timeout, &QTimer::timeout, this, [this, connection] {
            connection->finish();
            emit messageRefused();
        });
        connection->m_timeout.start(kMessageTimeoutMs);
    }
}

void SingleProgram::judge(HandOverConnection& connection, bool ended)
{
    const QByteArray& received = connection.m_received;
    const qsizetype end = received.indexOf(QByteArrayLiteral("\0\0"));
    if (end < 0) {
        // Not whole yet. A sender that gave up before the end is let go.
        if (received.size() > kLongestMessage) {
            connection.finish();
            emit messageRefused();
        } else if (ended) {
            connection.finish();
        }
        return;
    }
    const std::optional<std::vector<std::string>> files = ReadMessage(received);
    connection.finish();
    if (!files || end + 2 != received.size()) {
        emit messageRefused();
        return;
    }
    SendAll(connection.m_socket.Get(), kTaken, kTakenSize);
    QStringList names;
    for (const std::string& file : *files) {
        names << FileNameToQString(file);
    }
    emit filesHandedOver(names);
}

} // namespace vantorel
