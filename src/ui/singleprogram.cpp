#include "ui/singleprogram.h"

#include "ui/utf8text.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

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
const QByteArray kTaken = QByteArrayLiteral("ok\n");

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

} // namespace

SingleProgram::SingleProgram(QObject* parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            take(socket);
        }
    });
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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(MakeMessage(files));
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    QByteArray answer;
    while (answer.size() < kTaken.size() && socket.waitForReadyRead(timeoutMs)) {
        answer += socket.read(kTaken.size() - answer.size());
    }
    return answer == kTaken;
}

bool SingleProgram::listen()
{
    const QString path = SocketPath();
    if (path.isEmpty()) {
        return false;
    }
    // A socket file is there. Somebody else's is left alone (listening would
    // put ours in its place); one of ours that a program answers on means
    // that program runs; else a program crashed and left it behind.
    const QFileInfo there(path);
    if (there.exists() || there.isSymLink()) {
        if (!OnlyMine(there, false)) {
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(1000)) {
            return false;
        }
        QLocalServer::removeServer(path);
    }
    return m_server.listen(path);
}

void SingleProgram::take(QLocalSocket* socket)
{
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    auto received = std::make_shared<QByteArray>();
    auto refuse = [this, socket] {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        emit messageRefused();
    };
    connect(timeout, &QTimer::timeout, this, refuse);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, timeout, received, refuse] {
        received->append(socket->read(kLongestMessage + 1 - received->size()));
        const qsizetype end = received->indexOf(QByteArrayLiteral("\0\0"));
        if (end < 0) {
            if (received->size() > kLongestMessage) {
                refuse();
            }
            return;
        }
        const std::optional<std::vector<std::string>> files = ReadMessage(*received);
        if (!files || end + 2 != received->size() || socket->bytesAvailable() > 0) {
            refuse();
            return;
        }
        timeout->stop();
        socket->disconnect(this);
        socket->write(kTaken);
        socket->disconnectFromServer();
        QStringList names;
        for (const std::string& file : *files) {
            names << FileNameToQString(file);
        }
        emit filesHandedOver(names);
    });
    timeout->start(kMessageTimeoutMs);
}

} // namespace vantorel
