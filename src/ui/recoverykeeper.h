#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QLockFile;
class QThread;

namespace vantorel {

class CharacterDocument;

// Keeps a recovery copy of the document's character while it holds unsaved
// work, so that a crash, a kill or a power cut loses at most the last
// moments: after a change, at most a second later, the character is written
// in its file format, with the file it belongs to beside it, into the
// recovery folder, atomically and on a thread of its own, so that the window
// only ever starts a timer. The copy goes when the character counts as
// saved again (saved, or its changes undone or discarded) and when the
// keeper ends, which the program does only once the work was saved or
// discarded.
//
// Each run holds a lock file (QLockFile) in the folder from its first copy
// for as long as it runs; copies whose run holds no lock any more are left
// by runs that ended without cleaning up. LeftCopies() claims those for this
// run, so that two programs started at once never both take one.
class RecoveryKeeper final : public QObject {
    Q_OBJECT

  public:
    // A copy left by a run that ended.
    struct LeftCopy final {
        QString id;        // the run's name for it
        QString copy;      // the copy in the character file format
        QString belongsTo; // the character's file (FileNameToQString); empty for none
        QString name;      // the character's name as it was typed
        QDateTime changed; // when it was last written
    };

    // Watches `document`, which must outlive the keeper; keeps its copies in
    // `folder` (Folder() when empty), which it makes, for the user only.
    explicit RecoveryKeeper(CharacterDocument& document, const QString& folder = QString(),
                            QObject* parent = nullptr);
    // Removes this run's copy and its lock.
    ~RecoveryKeeper() override;

    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // Where recovery copies live: $XDG_STATE_HOME/zaduzir/recovery, or where
    // that is not set, "recovery" in the program's own data folder.
    static QString Folder();

    // The copies that ended runs left, newest first, each claimed by this run
    // until Take or Release. Lock files that ended runs left without a copy
    // go.
    std::vector<LeftCopy> LeftCopies();

    // The copy `copy` (of LeftCopies) was restored or discarded: it goes,
    // once this run's own copy of what the document holds now is written.
    void Take(const LeftCopy& copy);

    // Lets go of `copy`, which a later run offers again.
    void Release(const LeftCopy& copy);

    // The document changed: schedules a copy while it holds unsaved work,
    // else removes this run's copy. Only starts a timer or queues work.
    void noteChange();

    // Writes the copy now (on the writing thread) when the document holds
    // unsaved work.
    void writeNow();

  private:
    void removeOwnCopy();
    // Makes the folder and takes this run's lock, at the first copy: a run
    // that never holds unsaved work waits for no disk at its start. False
    // when the lock cannot be had; this run then keeps no copies.
    bool locked();
    // The object on the writing thread, which starts at its first task.
    QObject* writer();

    CharacterDocument& m_document;
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_cannotLock = false;
    std::map<QString, std::unique_ptr<QLockFile>> m_claimed; // left copies, by id
    QTimer m_timer;
    QThread* m_thread = nullptr;
    QObject* m_writer = nullptr; // lives on m_thread
    std::string m_written;       // the bytes of the copy last written; empty when there is none
    std::string m_writtenFile;   // and of its side file
};

} // namespace vantorel
