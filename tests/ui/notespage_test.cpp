// The Notes tab through the real window: each box hands its edits to the
// character as one step of undo per run of typing and follows the character
// back on undo, redo, load and reset; the portrait comes from a picture file,
// scaled down and kept inside the character, and a file that is no usable
// picture is refused with a message that leaves the character as it was.

#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/mainwindow.h"
#include "ui/notespage.h"
#include "windowdriver.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <string>

namespace {

// Two tab-separated rows with CRLF line ends; initTestCase hands them to UseCatalogue once, before
// any window opens.
const char* const kCatalogue = "Melee\tAgility\r\nCharm\tAppearance\r\n";

// Saves `image` in `format` ("png", "jpeg", "bmp") into an in-memory QBuffer, so test files and
// broken variants can be built without a file on disk.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One flat colour, so encoding is quick and the size is the only property the checks read back.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    return image;
}

// Bitwise, table-free CRC-32 in the reflected form PNG uses for its chunk checksums: start with
// all ones, fold each byte in low bit first, and invert at the end.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only for a set bit, with no branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Overwrites bytes at..at+3 with `value`, most significant byte first; 50000 (0x0000C350) becomes
// 00 00 C3 50. The array must already hold at+4 bytes.
void PutBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int k = 0; k < 4; ++k) {
        bytes[at + k] = static_cast<char>((value >> (24 - 8 * k)) & 0xFF);
    }
}

// A sound PNG whose header claims `side` × `side` pixels over the few
// bytes of data that follow: what a decompression bomb looks like before it
// is unpacked.
QByteArray ClaimedPng(quint32 side)
{
    // A real 4 × 4 PNG, so everything except the claimed size is valid.
    QByteArray png = Encoded(Picture(4, 4), "png");
    // The IHDR chunk: its type at 12, width and height at 16 and 20, its CRC
    // over type and data at 29.
    PutBigEndian(png, 16, side);
    PutBigEndian(png, 20, side);
    // Seventeen bytes: the 4-byte type plus 13 bytes of IHDR data. Without a fresh CRC the decoder
    // would refuse the file as damaged instead of as too large, and the "50000" row would test the
    // wrong path.
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
    return png;
}

} // namespace

// Drives a real main window: init opens a fresh window for each test and cleanup closes it.
// m_modals answers the file dialogs and message boxes a test queues, and the temporary directory
// holds every file the tests write.
class NotesPageTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typing_isOneStepFollowedByUndoAndRedo_data();
    void typing_isOneStepFollowedByUndoAndRedo();
    void focusLeaving_endsTheTypingRun();
    void loadAndReset_showTheCharactersTexts();
    void hugeNotes_showWhole();
    void choosePicture_scalesAndKeepsItInTheCharacter();
    void removePicture_isAStepAndDisablesItself();
    void badPictureFile_isRefusedWithAMessage_data();
    void badPictureFile_isRefusedWithAMessage();

  private:
    // Looks a widget or action up by object name anywhere under the current window.
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }
    // Switching to the tab is what builds the page, which IsBuilt confirms. A failing QVERIFY here
    // returns only from this helper; the caller goes on, but the failure is already recorded.
    void showNotes() const
    {
        child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(3);
        QVERIFY(child<vantorel::NotesPage>(QStringLiteral("NotesPage"))->IsBuilt());
    }
    // Read fresh on each call, so it reflects undo, redo, load and reset as they happen.
    const vantorel::CharacterRecord& record() const { return m_window->Document().Rules().Record(); }
    // Passes the Undo action's caption through Shown, so access-letter ampersands do not break
    // comparisons with "Undo Edit Concept".
    QString undoText() const { return Shown(child<QAction>(QStringLiteral("Undo"))->text()); }
    // "Choose Picture..." answered with `path`; `box`, when given, records
    // the message box expected after it.
    void choose(const QString& path, BoxSeen* box = nullptr)
    {
        // Both answers are queued before the click, because the file dialog runs its own event
        // loop inside mouseClick. The box is queued second, matching the order the windows open.
        FileDialogSeen seen;
        ExpectFileDialog(m_modals, path, &seen);
        if (box != nullptr) {
            ExpectMessageBox(m_modals, box);
        }
        QTest::mouseClick(child<QPushButton>(QStringLiteral("ChoosePortrait")), Qt::LeftButton);
        // All queued answers were used, so the file dialog opened and so did the message box, if
        // one was expected.
        QVERIFY(m_modals.done());
        QVERIFY(seen.filters.constFirst().contains(QLatin1String("*.png")));
        QVERIFY(seen.filters.constFirst().contains(QLatin1String("*.jpg")));
    }

    // Lives for the whole test case, so files from earlier tests and data rows stay until the
    // object is destroyed.
    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

// Runs once: the catalogue and the scratch settings are shared by every test.
void NotesPageTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_directory, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void NotesPageTest::init()
{
    // Clearing the settings each time keeps state saved by one test from reaching the next.
    m_settings->clear();
    QVERIFY(OpenWindow(m_window, m_modals));
}

void NotesPageTest::cleanup()
{
    // An empty list is required, so any string CloseWindow reports fails the test that just ran.
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
}

// ------------------------------------------------------------------ typing

void NotesPageTest::typing_isOneStepFollowedByUndoAndRedo_data()
{
    // Each row pairs a box's object name with the Undo caption one run of typing in it should
    // produce.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("concept") << "Concept"
                             << "Undo Edit Concept";
    QTest::newRow("background") << "Background"
                                << "Undo Edit Background";
    QTest::newRow("description") << "Description"
                                 << "Undo Edit Description";
    QTest::newRow("notes") << "Notes"
                           << "Undo Edit Notes";
}

void NotesPageTest::typing_isOneStepFollowedByUndoAndRedo()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    showNotes();
    QWidget* target = child<QWidget>(box);
    // Multi-line boxes also get a Return and a second line; single-line boxes get only the word.
    const bool multiLine = qobject_cast<QPlainTextEdit*>(target) != nullptr;
    const auto shown = [&] {
        return multiLine ? static_cast<QPlainTextEdit*>(target)->toPlainText()
                         : static_cast<QLineEdit*>(target)->text();
    };
    // Maps the box name to its record field; any name other than the first three falls through to
    // Notes.
    const auto held = [&]() -> std::string {
        const vantorel::CharacterRecord& r = record();
        return box == QLatin1String("Concept")       ? r.Concept.str()
               : box == QLatin1String("Background")  ? r.Background.str()
               : box == QLatin1String("Description") ? r.Description.str()
                                                     : r.Notes.str();
    };

    // Focus first, because keyClicks goes through the box's own key handling.
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(target, QStringLiteral("Fencer"));
    if (multiLine) {
        QTest::keyClick(target, Qt::Key_Return);
        // The ampersand and angle brackets check that text is kept verbatim, not read as markup or
        // as an access letter.
        QTest::keyClicks(target, QStringLiteral("& <duellist>"));
    }
    const std::string typed = multiLine ? "Fencer\n& <duellist>" : "Fencer";
    QCOMPARE(held(), typed);
    QCOMPARE(undoText(), label);
    QVERIFY(m_window->Document().IsModified());
    QVERIFY(m_window->isWindowModified());

    // The whole run goes at once, and comes back at once; the box follows.
    child<QAction>(QStringLiteral("Undo"))->trigger();
    QCOMPARE(held(), std::string());
    QCOMPARE(shown(), QString());
    // Undo is disabled after a single undo, which proves the whole run was one step.
    QVERIFY(!child<QAction>(QStringLiteral("Undo"))->isEnabled());
    QVERIFY(!m_window->Document().IsModified());
    child<QAction>(QStringLiteral("Redo"))->trigger();
    QCOMPARE(held(), typed);
    QCOMPARE(shown(), QString::fromStdString(typed));

    // The undo keys in the box undo the character, not the box alone.
    target->setFocus(Qt::MouseFocusReason);
    // Ctrl+Z acts as a window shortcut, so the window must be active before the key is sent.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(held(), std::string());
    QCOMPARE(shown(), QString());
}

void NotesPageTest::focusLeaving_endsTheTypingRun()
{
    showNotes();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* notes = child<QPlainTextEdit>(QStringLiteral("Notes"));
    notes->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(notes, QStringLiteral("ab"));
    // Moving focus away and back ends the run, so "ab" and "cd" become two separate steps, undone
    // one at a time.
    child<QLineEdit>(QStringLiteral("Concept"))->setFocus(Qt::TabFocusReason);
    notes->setFocus(Qt::MouseFocusReason);
    // Puts the cursor at the end, so the record becomes "abcd".
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("cd"));
    QCOMPARE(record().Notes.str(), std::string("abcd"));
    child<QAction>(QStringLiteral("Undo"))->trigger();
    QCOMPARE(notes->toPlainText(), QStringLiteral("ab"));
    child<QAction>(QStringLiteral("Undo"))->trigger();
    QCOMPARE(notes->toPlainText(), QString());
}

void NotesPageTest::loadAndReset_showTheCharactersTexts()
{
    // Written before the tab is first shown: the page built later shows it.
    vantorel::CharacterDocument& document = m_window->Document();
    // Set through the document while the page is not yet built; showNotes must then pick up these
    // values.
    document.SetConcept(QStringLiteral("Exiled duellist"));
    document.SetDescription(QStringLiteral("Tall,\nscarred"));
    const QString file = m_directory.filePath(QStringLiteral("hero.chr"));
    QVERIFY(document.SaveFile(file).ok);
    showNotes();
    QCOMPARE(child<QLineEdit>(QStringLiteral("Concept"))->text(), QStringLiteral("Exiled duellist"));
    QCOMPARE(child<QPlainTextEdit>(QStringLiteral("Description"))->toPlainText(),
             QStringLiteral("Tall,\nscarred"));

    // Reset empties both boxes, and the load that follows must refill them from the file.
    child<QAction>(QStringLiteral("Reset"))->trigger();
    QCOMPARE(child<QLineEdit>(QStringLiteral("Concept"))->text(), QString());
    QCOMPARE(child<QPlainTextEdit>(QStringLiteral("Description"))->toPlainText(), QString());

    QVERIFY(document.LoadFile(file).ok);
    QCOMPARE(child<QLineEdit>(QStringLiteral("Concept"))->text(), QStringLiteral("Exiled duellist"));
    QCOMPARE(child<QPlainTextEdit>(QStringLiteral("Description"))->toPlainText(),
             QStringLiteral("Tall,\nscarred"));
}

void NotesPageTest::hugeNotes_showWhole()
{
    showNotes();
    QString huge;
    // Stops at the first line that takes the text to at least a million characters.
    for (int line = 0; huge.size() < 1000000; ++line) {
        huge += QStringLiteral("Line %1 of the campaign diary, with <tags> & ampersands.\n").arg(line);
    }
    m_window->Document().SetNotes(huge);
    auto* notes = child<QPlainTextEdit>(QStringLiteral("Notes"));
    QCOMPARE(notes->toPlainText(), huge);
    // One more key adds to the text the character holds, whole.
    notes->setFocus(Qt::MouseFocusReason);
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("!"));
    // The text is all ASCII, so its QString length matches the size the record reports; one key
    // adds exactly one.
    QCOMPARE(record().Notes.size(), static_cast<std::size_t>(huge.size()) + 1);
}

// ------------------------------------------------------------------ the portrait

void NotesPageTest::choosePicture_scalesAndKeepsItInTheCharacter()
{
    showNotes();
    // A JPEG source, yet the picture is read back as PNG below, so it is kept re-encoded.
    const QString path =
        WriteFile(m_directory, QStringLiteral("wide.jpg"), Encoded(Picture(1200, 600), "jpeg"));
    choose(path);
    QCOMPARE(undoText(), QStringLiteral("Undo Choose Picture"));
    const QImage kept = QImage::fromData(QByteArray::fromStdString(record().Portrait.str()), "png");
    // Longest side capped at 512 with the aspect kept: 1200 × 600 scaled by 512/1200 gives 512 ×
    // 256.
    QCOMPARE(kept.size(), QSize(512, 256));
    QVERIFY(!child<QLabel>(QStringLiteral("Portrait"))->pixmap().isNull());
    QVERIFY(child<QPushButton>(QStringLiteral("RemovePortrait"))->isEnabled());

    // Kept inside the character: the source file is not needed afterwards.
    QVERIFY(QFile::remove(path));
    const QString file = m_directory.filePath(QStringLiteral("portrait.chr"));
    QVERIFY(m_window->Document().SaveFile(file).ok);
    child<QAction>(QStringLiteral("Reset"))->trigger();
    QVERIFY(record().Portrait.empty());
    QVERIFY(m_window->Document().LoadFile(file).ok);
    QCOMPARE(QImage::fromData(QByteArray::fromStdString(record().Portrait.str()), "png").size(),
             QSize(512, 256));

    // A small picture is kept as it is, never scaled up.
    choose(WriteFile(m_directory, QStringLiteral("small.png"), Encoded(Picture(40, 60), "png")));
    QCOMPARE(QImage::fromData(QByteArray::fromStdString(record().Portrait.str()), "png").size(),
             QSize(40, 60));
}

void NotesPageTest::removePicture_isAStepAndDisablesItself()
{
    showNotes();
    auto* remove = child<QPushButton>(QStringLiteral("RemovePortrait"));
    // Disabled while the character has no portrait.
    QVERIFY(!remove->isEnabled());
    choose(WriteFile(m_directory, QStringLiteral("p.png"), Encoded(Picture(30, 30), "png")));
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(record().Portrait.empty());
    QCOMPARE(undoText(), QStringLiteral("Undo Remove Picture"));
    QVERIFY(!remove->isEnabled());
    QVERIFY(child<QLabel>(QStringLiteral("Portrait"))->pixmap().isNull());
    // Undo brings back both the stored picture and the label's pixmap.
    child<QAction>(QStringLiteral("Undo"))->trigger();
    QVERIFY(!record().Portrait.empty());
    QVERIFY(!child<QLabel>(QStringLiteral("Portrait"))->pixmap().isNull());
}

void NotesPageTest::badPictureFile_isRefusedWithAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: a named pipe
    QTest::addColumn<QString>("why");
    // A 300 × 300 image, so the halves cut below still leave a partial image body.
    const QByteArray png = Encoded(Picture(300, 300), "png");
    const QByteArray jpeg = Encoded(Picture(300, 300), "jpeg");
    QTest::newRow("text, not a picture") << QByteArray("Melee\tAgility\r\n") << "not a PNG or JPEG";
    QTest::newRow("BMP, not PNG or JPEG") << Encoded(Picture(8, 8), "bmp") << "not a PNG or JPEG";
    QTest::newRow("truncated PNG") << png.left(png.size() / 2) << "damaged";
    QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() / 2) << "cut short";
    // The header claims 50000 × 50000; the message must quote that number.
    QTest::newRow("50,000 pixels square") << ClaimedPng(50000) << "50000";
    QTest::newRow("named pipe") << QByteArray() << "named pipe";
}

void NotesPageTest::badPictureFile_isRefusedWithAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    showNotes();
    // A good portrait first, so the test can show that a refusal leaves it untouched.
    choose(WriteFile(m_directory, QStringLiteral("keep.png"), Encoded(Picture(20, 20), "png")));
    const std::string before = record().Portrait.str();

    QString path = m_directory.filePath(QStringLiteral("bad.png"));
    // Clears bad.png left by an earlier row; mkfifo fails when the path already exists.
    QFile::remove(path);
    if (bytes.isEmpty()) {
        // A FIFO at the path has no end of data, and must be refused with a message rather than
        // read.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        WriteFile(m_directory, QStringLiteral("bad.png"), bytes);
    }
    BoxSeen box;
    choose(path, &box);
    QVERIFY(box.seen);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QLatin1String("bad.png")), qPrintable(box.text));
    QVERIFY2(box.text.contains(why), qPrintable(box.text));
    QCOMPARE(record().Portrait.str(), before);
    // The caption is still the earlier choice's, so a refused file adds no undo step.
    QCOMPARE(undoText(), QStringLiteral("Undo Choose Picture"));
}

// Creates the QApplication the widgets need and runs every private slot in order.
QTEST_MAIN(NotesPageTest)
#include "notespage_test.moc"
