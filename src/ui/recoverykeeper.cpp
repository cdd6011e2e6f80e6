#include "ui/recoverykeeper.h"

#include "files/atomicsave.h"
#include "files/characterfile.h"
#include "ui/characterdocument.h"
#include "ui/utf8text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QUuid>

#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace vantorel {

namespace {

// A change is written at most this long after it was made.
constexpr int kCopyDelayMs = 1000;

const QString kCopySuffix = QStringLiteral(".chr");
const QString kSideSuffix = QStringLiteral(".file");
const QString kLockSuffix = QStringLiteral(".lock");

// A run's lock: its process holds it while it runs. Only a lock whose
// process has ended counts as stale, however old it is.
std::unique_ptr<QLockFile> LockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// The side file: the character's name on its first line, then the bytes of
// the name of the file it belongs to, to the end.
std::string SideFile(std::string name, const std::string& belongsTo)
{
    std::replace(name.begin(), name.end(), '\n', ' ');
    std::replace(name.begin(), name.end(), '\r', ' ');
    return name + '\n' + belongsTo;
}

void Remove(const QString& path)
{
    ::unlink(FileNameBytes(path).c_str());
}

} // namespace

RecoveryKeeper::RecoveryKeeper(CharacterDocument& document, const QString& folder, QObject* parent)
    : QObject(parent), m_document(document), m_folder(folder.isEmpty() ? Folder() : folder),
      m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCopyDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&m_document, &CharacterDocument::changed, this, &RecoveryKeeper::noteChange);
}

RecoveryKeeper::~RecoveryKeeper()
{
    removeOwnCopy();
    if (m_thread != nullptr) {
        m_thread->quit();
        m_thread->wait();
    }
    delete m_writer;
}

QString RecoveryKeeper::Folder()
{
    const QString state = FileNameToQString(qgetenv("XDG_STATE_HOME").toStdString());
    if (QDir::isAbsolutePath(state)) {
        return state + QStringLiteral("/zaduzir/recovery");
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

std::vector<RecoveryKeeper::LeftCopy> RecoveryKeeper::LeftCopies()
{
    std::vector<LeftCopy> copies;
    const QDir folder(m_folder);
    // Every run that left a lock or a copy; a copy whose lock is gone is
    // left over too. The names are picked by hand: a name filter would bring
    // in the regular expression engine at every start.
    QStringList ids;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!name.endsWith(kLockSuffix) && !name.endsWith(kCopySuffix)) {
            continue;
        }
        const QString id = QFileInfo(name).completeBaseName();
        if (id != m_id && m_claimed.count(id) == 0 && !ids.contains(id)) {
            ids << id;
        }
    }
    for (const QString& id : ids) {
        auto lock = LockOf(folder.filePath(id + kLockSuffix));
        if (!lock->tryLock(0)) {
            continue; // its run is still going
        }
        const QString copyPath = folder.filePath(id + kCopySuffix);
        if (!QFileInfo::exists(copyPath)) {
            continue; // nothing to offer: the lock goes with `lock`
        }
        QFile side(folder.filePath(id + kSideSuffix));
        QByteArray sideBytes;
        if (side.open(QIODevice::ReadOnly)) {
            sideBytes = side.read(64 * 1024);
        }
        const qsizetype lineEnd = sideBytes.indexOf('\n');
        LeftCopy copy;
        copy.id = id;
        copy.copy = copyPath;
        copy.name = QString::fromUtf8(sideBytes.left(lineEnd < 0 ? sideBytes.size() : lineEnd));
        if (lineEnd >= 0) {
            copy.belongsTo = FileNameToQString(sideBytes.mid(lineEnd + 1).toStdString());
        }
        copy.changed = QFileInfo(copyPath).lastModified();
        copies.push_back(std::move(copy));
        m_claimed[id] = std::move(lock);
    }
    std::sort(copies.begin(), copies.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.changed > b.changed; });
    return copies;
}

void RecoveryKeeper::Take(const LeftCopy& copy)
{
    const auto claimed = m_claimed.find(copy.id);
    if (claimed == m_claimed.end()) {
        return;
    }
    // This run's own copy first, so that a crash now still leaves one.
    writeNow();
    const QString base = m_folder + QLatin1Char('/') + copy.id;
    std::shared_ptr<QLockFile> lock = std::move(claimed->second);
    m_claimed.erase(claimed);
    // The lock goes last, once the files are gone, so that no other run
    // finds them unlocked.
    QMetaObject::invokeMethod(
        writer(),
        [base, lock] {
            Remove(base + kCopySuffix);
            Remove(base + kSideSuffix);
        },
        Qt::QueuedConnection);
}

void RecoveryKeeper::Release(const LeftCopy& copy)
{
    m_claimed.erase(copy.id);
}

void RecoveryKeeper::noteChange()
{
    if (m_cannotLock) {
        return;
    }
    if (!m_document.IsModified()) {
        m_timer.stop();
        if (!m_written.empty()) {
            removeOwnCopy();
        }
        return;
    }
    if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void RecoveryKeeper::writeNow()
{
    m_timer.stop();
    if (!m_document.IsModified() || !locked()) {
        return;
    }
    CharacterFile::Composition composition;
    try {
        composition = CharacterFile::ComposeCharacterFile(m_document.Rules());
    } catch (const std::bad_alloc&) {
        return; // the copy written last stays
    }
    if (!composition.Complete()) {
        return; // no file could hold it as shown; the copy written last stays
    }
    std::string side = SideFile(m_document.Rules().Record().Name, FileNameBytes(m_document.FilePath()));
    if (composition.bytes == m_written && side == m_writtenFile) {
        return;
    }
    m_written = composition.bytes;
    m_writtenFile = side;
    const std::string base = FileNameBytes(m_folder + QLatin1Char('/') + m_id);
    QMetaObject::invokeMethod(
        writer(),
        [base, bytes = std::move(composition.bytes), side = std::move(side)] {
            // The side file first: a copy is only offered once it is there.
            SaveAtomically(base + FileNameBytes(kSideSuffix), side);
            SaveAtomically(base + FileNameBytes(kCopySuffix), bytes);
        },
        Qt::QueuedConnection);
}

void RecoveryKeeper::removeOwnCopy()
{
    if (m_writer == nullptr) {
        return; // nothing was ever written
    }
    m_written.clear();
    m_writtenFile.clear();
    const QString base = m_folder + QLatin1Char('/') + m_id;
    QMetaObject::invokeMethod(
        m_writer,
        [base] {
            Remove(base + kCopySuffix);
            Remove(base + kSideSuffix);
        },
        Qt::QueuedConnection);
}

bool RecoveryKeeper::locked()
{
    if (m_lock) {
        return true;
    }
    if (m_cannotLock) {
        return false; // tried once: a lock held elsewhere or a folder that cannot be made
    }
    if (QDir().mkpath(m_folder)) {
        QFile::setPermissions(m_folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_lock = LockOf(m_folder + QLatin1Char('/') + m_id + kLockSuffix);
        if (!m_lock->tryLock(0)) {
            m_lock.reset();
        }
    }
    m_cannotLock = !m_lock;
    return !m_cannotLock;
}

QObject* RecoveryKeeper::writer()
{
    if (m_writer == nullptr) {
        m_thread = new QThread(this);
        m_writer = new QObject;
        m_writer->moveToThread(m_thread);
        m_thread->start();
    }
    return m_writer;
}

} // namespace vantorel
