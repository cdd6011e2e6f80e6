// What the window's file dialogs take and refuse: names whose bytes are no
// UTF-8, by every way a name comes (dialog, drop, Open Recent) and in every
// message; a read-only file refused at once, before any question about
// replacing it; and an export that would overwrite the character's own file.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/mainwindow.h"
#include "ui/utf8text.h"
#include "windowdriver.h"
#include "windowlookup.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// A one-skill catalogue is enough here, since these tests exercise file names, not rules.
const char* const kCatalogue = "Melee\tAgility\r\n";
// A minimal character file with Agility at 2; the save test raises it once and expects 3 on disk.
const QByteArray kHero = "<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n";
// The window title is the escaped file name, a dash, then this text.
const QString kAppTitle = QStringLiteral("Vantorel Character Generation");
// "héro.chr" as an old Latin-1 system wrote it: the é is the byte E9, no UTF-8.
const QByteArray kLatin1Name = "h\xe9ro.chr";

// Writes `bytes` to the file whose path is exactly `path`, byte for byte.
bool WriteExactly(const QByteArray& path, const QByteArray& bytes)
{
    // Uses POSIX calls on the raw bytes so the name reaches the file system unchanged, without
    // passing through a QString name.
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        return false;
    }
    // The write succeeds only if every byte is written in one call. The file is closed either way,
    // and a failed close also counts as failure.
    const bool written = ::write(file, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return ::close(file) == 0 && written;
}

// Returns an empty array if the file cannot be opened; a read error stops the loop and keeps
// whatever was read so far.
QByteArray ReadExactly(const QByteArray& path)
{
    QByteArray bytes;
    const int file = ::open(path.constData(), O_RDONLY);
    char buffer[4096];
    ssize_t n = 0;
    while (file >= 0 && (n = ::read(file, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, n);
    }
    if (file >= 0) {
        ::close(file);
    }
    return bytes;
}

// The names in `folder`, as bytes, sorted.
QList<QByteArray> EntriesOf(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(folder.constData())) {
        // readdir gives no set order and includes "." and "..", so those two are skipped and the
        // rest are sorted. A folder that cannot be opened yields an empty list.
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names << name;
            }
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class FileDialogsTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nameThatIsNoUtf8_opensByEveryRoute_data();
    void nameThatIsNoUtf8_opensByEveryRoute();
    void nameThatIsNoUtf8_isSavedOverExactly();
    void nameThatIsNoUtf8_isShownEscaped();
    void readOnlyTarget_isRefusedBeforeAnyQuestion_data();
    void readOnlyTarget_isRefusedBeforeAnyQuestion();
    void exportOntoTheCharactersFile_isRefused_data();
    void exportOntoTheCharactersFile_isRefused();

  private:
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    QLineEdit* box(const QString& name) const { return child<QLineEdit>(name); }
    void openWindow();
    // The folder of this test, as bytes, with `name` in it.
    QByteArray pathOf(const QByteArray& name) const
    {
        // Joins the encoded folder path with the name's raw bytes, so a byte like E9 stays as it
        // is.
        return QFile::encodeName(m_folder->path()) + '/' + name;
    }
    // The next file dialog gets `first` typed and accepted; when it stays
    // open after a warning, gets `second` (empty: cancelled). Keeps whether
    // it stayed.
    void expectDialogTwice(const QString& first, const QString& second, bool* stayed);

    QTemporaryDir m_directory;               // the catalogue and settings
    // A new folder is made for each test, so no file carries over into the next one.
    std::unique_ptr<QTemporaryDir> m_folder; // each test's files
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

void FileDialogsTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void FileDialogsTest::init()
{
    m_settings->clear();
    m_folder = std::make_unique<QTemporaryDir>();
    openWindow();
    // The modal script starts only once the window is shown, so the window's own opening is not
    // taken for an expected modal.
    m_modals.start();
}

void FileDialogsTest::cleanup()
{
    m_modals.stop();
    // The window is destroyed before any file is removed. Each entry is then unlinked by its
    // bytes, so the folder is empty when its QTemporaryDir is destroyed.
    m_window.reset();
    // QTemporaryDir removes by QString names, which cannot name a file whose
    // name is not UTF-8.
    const QByteArray folder = QFile::encodeName(m_folder->path());
    for (const QByteArray& name : EntriesOf(folder)) {
        ::unlink((folder + '/' + name).constData());
    }
    m_folder.reset();
    // Fails on any modal that came unexpected and on any expected modal that never opened.
    QCOMPARE(m_modals.unexpected(), QStringList());
    QVERIFY2(m_modals.done(), "an expected modal window never opened");
}

void FileDialogsTest::openWindow()
{
    m_window = std::make_unique<vantorel::MainWindow>();
    m_window->show();
    // Waits until the window is exposed, so the clicks, drops and dialogs that follow act on a
    // window that is actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FileDialogsTest::expectDialogTwice(const QString& first, const QString& second, bool* stayed)
{
    m_modals.expect([first, second, stayed](QWidget* modal) {
        // Any modal that is not a file dialog is closed at once and the script does nothing more
        // with it.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // A zero-time timer defers the typing until the dialog is running its own event loop, so
        // the name goes into the dialog as it is shown.
        QTimer::singleShot(0, dialog, [dialog, first, second, stayed] {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(first);
            // Returns once the warning it may show has been answered.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            *stayed = dialog->isVisible();
            if (!*stayed) {
                return;
            }
            // An empty second name means the test only wants the refusal, so the dialog is
            // cancelled.
            if (second.isEmpty()) {
                dialog->reject();
                return;
            }
            name->setText(second);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
    });
}

// ------------------------------------------------------------ names not in UTF-8

void FileDialogsTest::nameThatIsNoUtf8_opensByEveryRoute_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("the file dialog, as it shows the name") << "dialog";
    QTest::newRow("a drop from a file manager") << "drop";
    QTest::newRow("Open Recent, in the next run") << "recent";
}

void FileDialogsTest::nameThatIsNoUtf8_opensByEveryRoute()
{
    QFETCH(QString, route);

    const QByteArray path = pathOf(kLatin1Name);
    QVERIFY(WriteExactly(path, kHero));
    if (route == QLatin1String("dialog")) {
        // Qt lists the name with U+FFFD for the byte it cannot decode; that
        // is what the player picks.
        FileDialogSeen dialog;
        // The dialog is answered with the name as Qt decodes it; the window must still open the
        // file whose real name holds the byte E9.
        ExpectFileDialog(m_modals, QFile::decodeName(path), &dialog);
        Choose(action(QStringLiteral("Load")));
    } else if (route == QLatin1String("drop")) {
        QMimeData data;
        // Every byte except '/' is percent-encoded, so the E9 travels in the URL as %E9 and
        // fromEncoded keeps it as it is.
        data.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
        const QPoint centre = m_window->rect().center();
        // The enter event is sent before the drop, in the order a real drag delivers them.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
    } else {
        // Loading puts the file on the recent list. Reset, then destroying the window and opening
        // a new one, act out a later run that must find the entry again.
        QVERIFY(m_window->Commands().loadFile(vantorel::FileNameToQString(path.toStdString())));
        action(QStringLiteral("Reset"))->trigger();
        m_window.reset();
        openWindow();
        auto* recent = child<QMenu>(QStringLiteral("RecentFiles"));
        // The menu's entries are looked up only after aboutToShow, the signal a menu sends before
        // it opens.
        emit recent->aboutToShow();
        QAction* entry = child<QAction>(QStringLiteral("RecentFile(0)"));
        // The entry text's first word must show the byte as \xE9 rather than a replacement
        // character.
        QCOMPARE(Shown(entry->text()).section(QLatin1Char(' '), 0, 0), QStringLiteral("h\\xE9ro.chr"));
        Choose(entry);
    }
    // Whichever route was taken, the character must be loaded, the title must show the escaped
    // name, and the document's path must convert back to the exact original bytes.
    QCOMPARE(box(QStringLiteral("CharacterName"))->text(), QStringLiteral("Hero"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("h\\xE9ro.chr — ") + kAppTitle);
    QCOMPARE(vantorel::FileNameBytes(m_window->Document().FilePath()), path.toStdString());
}

void FileDialogsTest::nameThatIsNoUtf8_isSavedOverExactly()
{
    const QByteArray path = pathOf(kLatin1Name);
    QVERIFY(WriteExactly(path, kHero));
    QVERIFY(m_window->Commands().loadFile(vantorel::FileNameToQString(path.toStdString())));
    // One raise takes Agility from 2 to 3, so the save has a change to write.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("AttUp(0)")), Qt::LeftButton);

    FileDialogSeen dialog;
    BoxSeen replace;
    ExpectFileDialog(m_modals, QFile::decodeName(path), &dialog);
    ExpectMessageBox(m_modals, &replace); // Yes
    Choose(action(QStringLiteral("Save")));

    // The save dialog proposes the decoded name. After the replace question is answered Yes, the
    // folder must still hold only the original byte name, with no second file under a decoded
    // name.
    QCOMPARE(dialog.proposedName, QFile::decodeName(kLatin1Name));
    QVERIFY(replace.seen);
    QCOMPARE(EntriesOf(QFile::encodeName(m_folder->path())), QList<QByteArray>{kLatin1Name});
    QVERIFY(ReadExactly(path).contains("<ATT_AGILITY>3</ATT_AGILITY>"));
    QVERIFY(!m_window->isWindowModified());
}

void FileDialogsTest::nameThatIsNoUtf8_isShownEscaped()
{
    // This file is never written, so loading fails and the warning must show the path with its
    // byte escaped as \xFF.
    const QByteArray gone = pathOf("gone\xff.chr");
    BoxSeen warning;
    ExpectMessageBox(m_modals, &warning);
    QVERIFY(!m_window->Commands().loadFile(vantorel::FileNameToQString(gone.toStdString())));
    QVERIFY2(warning.text.contains(m_folder->path() + QStringLiteral("/gone\\xFF.chr")),
             qPrintable(warning.text));
}

// ------------------------------------------------------------ read-only targets

void FileDialogsTest::readOnlyTarget_isRefusedBeforeAnyQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Save") << "Save"
                          << "locked.chr";
    QTest::newRow("Export, text") << "ExportText"
                                  << "locked.md";
}

void FileDialogsTest::readOnlyTarget_isRefusedBeforeAnyQuestion()
{
    QFETCH(QString, command);
    QFETCH(QString, name);

    const QString locked = m_folder->filePath(name);
    // The fallback name keeps the same suffix, giving free.chr for Save and free.md for the text
    // export.
    const QString free = m_folder->filePath(QStringLiteral("free.") + QFileInfo(name).suffix());
    QVERIFY(WriteExactly(QFile::encodeName(locked), "old\r\n"));
    // Leaves only read permission for owner and group, so writing the file must be refused.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    bool stayed = false;
    BoxSeen warning;
    expectDialogTwice(locked, free, &stayed);
    // A single message box is expected, the read-only warning; its icon must be Warning, not a
    // replace question.
    ExpectMessageBox(m_modals, &warning);
    Choose(action(command));

    QVERIFY(warning.seen);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QVERIFY2(warning.text.contains(locked) && warning.text.contains(QLatin1String("read-only")),
             qPrintable(warning.text));
    // The dialog must stay open after the warning so the second name can be tried. The locked file
    // must keep its old bytes, and the export or save must land in the free file.
    QVERIFY(stayed);
    QCOMPARE(ReadExactly(QFile::encodeName(locked)), QByteArray("old\r\n"));
    QVERIFY(QFileInfo::exists(free));
}

// ------------------------------------------------------------ exports

void FileDialogsTest::exportOntoTheCharactersFile_isRefused_data()
{
    QTest::addColumn<QString>("target"); // how the export names the character's file
    QTest::newRow("the file itself") << "itself";
    QTest::newRow("a link to it") << "link";
    QTest::newRow("another name of it (hard link)") << "hard link";
}

void FileDialogsTest::exportOntoTheCharactersFile_isRefused()
{
    QFETCH(QString, target);

    const QString hero = m_folder->filePath(QStringLiteral("hero.chr"));
    QVERIFY(WriteExactly(QFile::encodeName(hero), kHero));
    QVERIFY(m_window->Commands().loadFile(hero));
    QString chosen = hero;
    // A symbolic link names the file through another path. A hard link is a second name with no
    // link to follow, so only a check on the file itself, not its name, can catch it.
    if (target == QLatin1String("link")) {
        chosen = m_folder->filePath(QStringLiteral("sheet.md"));
        QVERIFY(QFile::link(hero, chosen));
    } else if (target == QLatin1String("hard link")) {
        chosen = m_folder->filePath(QStringLiteral("sheet.md"));
        QVERIFY(::link(QFile::encodeName(hero).constData(), QFile::encodeName(chosen).constData()) == 0);
    }
    bool stayed = false;
    BoxSeen warning;
    // The second name is empty, so once the refusal keeps the dialog open it is cancelled and
    // nothing else is written.
    expectDialogTwice(chosen, QString(), &stayed);
    ExpectMessageBox(m_modals, &warning);
    Choose(action(QStringLiteral("ExportText")));

    QVERIFY(warning.seen);
    QVERIFY2(warning.text.contains(chosen) && warning.text.contains(hero), qPrintable(warning.text));
    QVERIFY(stayed);
    // The character's file must come through byte for byte, whichever name the export was given.
    QCOMPARE(ReadExactly(QFile::encodeName(hero)), kHero);
}

QTEST_MAIN(FileDialogsTest)
#include "filedialogs_test.moc"
