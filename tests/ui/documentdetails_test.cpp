// The document's steps for who the character is: typing into the Notes
// tab's boxes, choosing and removing the picture, and naming
// specializations are steps of undo like any other, named in the Edit menu,
// and count as changes of the character.

#include "scratchsettings.h"
#include "ui/characterdocument.h"

#include "core/silentscreen.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using vantorel::CharacterDocument;
using vantorel::CharacterRecord;

// A screen whose specialization dialog leaves the count at 2 and names both.
class NamingScreen final : public vantorel::ScreenFeedback {
  public:
    void Beep(const std::string&) override {}
    void ShowWarning(const std::string&, const std::string&) override {}
    // Gives back the count it was asked with, so this plain specialization dialog never changes
    // how many specializations a skill has.
    int16_t RunSpecializationDialog(const std::string&, int16_t count) override { return count; }
    SpecializationVisit RunNamedSpecializationDialog(const std::string&, const SpecializationVisit&) override
    {
        // Returns a count of 2 and the names Rapier and Sabre whatever visit it is handed, so the
        // "specialization names" row knows exactly which names the document must store.
        return {2, {"Rapier", "Sabre"}};
    }
    void BringAttributesTabToFront() override {}
};

using Action = std::function<void(CharacterDocument&)>;

} // namespace

// Registering Action lets the QTest data columns hold std::function values and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(Action)

class DocumentDetailsTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void detailStep_undoneAndRedone_andMarksTheCharacterChanged_data();
    void detailStep_undoneAndRedone_andMarksTheCharacterChanged();
    void typingIntoOneBox_isOneStep();

  private:
    QTemporaryDir m_directory;
    std::unique_ptr<ScratchSettings> m_settings;
    NamingScreen m_screen;
    std::unique_ptr<CharacterDocument> m_document;
};

// Runs once. It writes a one-line catalogue with the single skill Fencing in Agility,
// tab-separated with CRLF, so skill index 0 in the tests is Fencing. It then makes the temporary
// folder the working directory.
void DocumentDetailsTest::initTestCase()
{
    m_settings = std::make_unique<ScratchSettings>();
    QVERIFY(m_directory.isValid());
    QFile catalogue(m_directory.filePath(QStringLiteral("skills.txt")));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("Fencing\tAgility\r\n");
    catalogue.close();
    QDir::setCurrent(m_directory.path());
}

void DocumentDetailsTest::init()
{
    // Each test gets a fresh document wired to m_screen, so every specialization dialog it runs is
    // answered by NamingScreen.
    m_document = std::make_unique<CharacterDocument>(m_screen, nullptr);
    m_document->StartUp();
    // Every test starts from an unmodified document, so IsModified afterwards reflects only what
    // the test did.
    QVERIFY(!m_document->IsModified());
}

void DocumentDetailsTest::detailStep_undoneAndRedone_andMarksTheCharacterChanged_data()
{
    QTest::addColumn<Action>("setup");
    QTest::addColumn<Action>("step");
    QTest::addColumn<QString>("label");
    QTest::addColumn<std::function<bool(const CharacterRecord&)>>("done");

    // An empty Action means the row has no setup; the test checks it with `if (setup)` before
    // calling it.
    QTest::newRow("concept") << Action() << Action([](CharacterDocument& d) {
        d.SetConcept(QStringLiteral("Duelist"));
    }) << "Edit Concept" << std::function([](const CharacterRecord& r) { return r.Concept == "Duelist"; });
    QTest::newRow("background") << Action() << Action([](CharacterDocument& d) {
        d.SetBackground(QStringLiteral("Born\nhere"));
    }) << "Edit Background" << std::function([](const CharacterRecord& r) {
        return r.Background == "Born\nhere";
    });
    QTest::newRow("description") << Action() << Action([](CharacterDocument& d) {
        d.SetDescription(QStringLiteral("Tall"));
    }) << "Edit Description" << std::function([](const CharacterRecord& r) {
        return r.Description == "Tall";
    });
    QTest::newRow("notes") << Action() << Action([](CharacterDocument& d) {
        d.SetNotes(QStringLiteral("Owes 3 crowns"));
    }) << "Edit Notes" << std::function([](const CharacterRecord& r) { return r.Notes == "Owes 3 crowns"; });
    QTest::newRow("picture") << Action() << Action([](CharacterDocument& d) {
        // SetPortrait reports success as a bool, which is checked inside the step itself.
        QVERIFY(d.SetPortrait("\x89PNG"));
    }) << "Choose Picture" << std::function([](const CharacterRecord& r) { return r.Portrait == "\x89PNG"; });
    // Fencing is raised first so EditSpecializations(0) has a skill with a level to name. That
    // raise already changes the character, so modifiedBefore is true for this row only, and Undo
    // must bring back "modified" rather than "unmodified".
    QTest::newRow("specialization names")
        << Action([](CharacterDocument& d) { d.RaiseSkillLevel(0); })
        << Action([](CharacterDocument& d) { d.EditSpecializations(0); }) << "Fencing Specializations"
        << std::function([](const CharacterRecord& r) {
               // Compares the whole stored list under key {0, 0}, so both names, in this order,
               // must have been kept.
               return r.SpecializationName.Of({0, 0}) == std::vector<std::string>{"Rapier", "Sabre"};
           });
}

void DocumentDetailsTest::detailStep_undoneAndRedone_andMarksTheCharacterChanged()
{
    QFETCH(Action, setup);
    QFETCH(Action, step);
    QFETCH(QString, label);
    using Done = std::function<bool(const CharacterRecord&)>;
    QFETCH(Done, done);

    if (setup) {
        setup(*m_document);
    }
    // Captured after setup and before the step, so it is false for the five rows without setup and
    // true for the specialization row.
    const bool modifiedBefore = m_document->IsModified();
    step(*m_document);
    // Reads the record afresh on each call, so every check sees the state after the latest Undo or
    // Redo rather than an earlier copy.
    const auto record = [this] { return m_document->Rules().Record(); };
    QVERIFY(done(record()));
    QVERIFY(m_document->IsModified());
    QCOMPARE(m_document->UndoLabel(), label);

    m_document->Undo();
    // The predicate must fail after Undo, proving the value went back, and IsModified must return
    // to what it was before the step.
    QVERIFY(!done(record()));
    QCOMPARE(m_document->IsModified(), modifiedBefore);
    m_document->Redo();
    QVERIFY(done(record()));
    QVERIFY(m_document->IsModified());
}

// The picture is chosen first so it sits under the typing on the undo stack.
void DocumentDetailsTest::typingIntoOneBox_isOneStep()
{
    m_document->SetPortrait("\x89PNG");
    // Three growing texts in the same box must merge into one undo step holding "Owes".
    for (const QString& typed : {QStringLiteral("O"), QStringLiteral("Ow"), QStringLiteral("Owes")}) {
        m_document->SetNotes(typed);
    }
    // Typing into another box ends that run, so Concept becomes its own step. The first Undo
    // therefore removes only Concept, and the second removes all the notes at once, back to "",
    // leaving "Choose Picture" on top.
    m_document->SetConcept(QStringLiteral("Duelist"));

    m_document->Undo();
    QCOMPARE(m_document->Rules().Record().Notes, "Owes");
    m_document->Undo();
    QCOMPARE(m_document->Rules().Record().Notes, "");
    QCOMPARE(m_document->UndoLabel(), QStringLiteral("Choose Picture"));

    // Redo brings the notes back. RemovePortrait is then a new step on top, and it clears the
    // picture without touching the notes.
    m_document->Redo();
    m_document->RemovePortrait();
    QCOMPARE(m_document->UndoLabel(), QStringLiteral("Remove Picture"));
    QVERIFY(m_document->Rules().Record().Portrait.empty());
    QCOMPARE(m_document->Rules().Record().Notes, "Owes");
}

QTEST_MAIN(DocumentDetailsTest)
#include "documentdetails_test.moc"
