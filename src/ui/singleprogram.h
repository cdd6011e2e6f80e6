#pragma once

#include "files/savetarget.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vantorel {

class HandOverConnection;

// One program per user and desktop session: the first program listens on a
// local socket in the user's runtime folder, and a second start hands its
// character files over to it and ends. Only a runtime folder that belongs to
// the user and that nobody else may enter is used (no single program
// otherwise), a socket file that belongs to somebody else is never touched,
// and one left behind by a program that crashed is taken over. What comes
// over the socket is a file list in the form MakeMessage writes, or it is
// dropped unread: nothing else is ever opened. The socket is the system's own
// (a Unix stream socket watched by the event loop), so that a start carries
// no network library.
class SingleProgram final : public QObject {
    Q_OBJECT

  public:
    // At most this many files in one message, each path at most this long.
    static constexpr int kMostFiles = 1000;
    static constexpr int kLongestPath = 4096;

    explicit SingleProgram(QObject* parent = nullptr);
    // Stops listening and removes the socket file, if it is still ours.
    ~SingleProgram() override;

    SingleProgram(const SingleProgram&) = delete;
    SingleProgram& operator=(const SingleProgram&) = delete;

    // "<runtime folder>/zaduzir-<session>.socket", the session being the
    // display (WAYLAND_DISPLAY, else DISPLAY); empty when there is no
    // runtime folder that only the user can reach.
    static QString SocketPath();

    // The message that hands `files` (absolute names, the system's bytes)
    // over, and the file list of a message; none unless it is exactly such
    // a list.
    static QByteArray MakeMessage(const std::vector<std::string>& files);
    static std::optional<std::vector<std::string>> ReadMessage(const QByteArray& message);

    // A second start: hands `files` (absolute) to the program already
    // running, waiting at most `timeoutMs` for it to take them. False when
    // none answers, or it did not take them: then start normally.
    static bool HandOver(const std::vector<std::string>& files, int timeoutMs = 5000);

    // The first start: listens for later starts. False when it cannot (no
    // safe runtime folder, somebody else's socket, a program already
    // answering); the program then runs on its own.
    bool listen();

  signals:
    // A later start handed over `files` (absolute, as QStrings that keep
    // their bytes: FileNameToQString); empty for a start without files.
    void filesHandedOver(const QStringList& files);

    // A message came that was no file list (or too long, or too slow), and
    // was dropped.
    void messageRefused();

  private:
    // Takes every connection waiting on the listening socket.
    void acceptWaiting();
    // What came over `connection` so far: answered and handed on when it is
    // a whole file list, refused when it cannot become one.
    void judge(HandOverConnection& connection, bool ended);

    Descriptor m_listener;
    // The socket file as made, so that only that one is ever removed.
    QString m_path;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
};

} // namespace vantorel
