// The recovery copy of one document: written by itself shortly after a
// change, and gone again by every way the work stops being unsaved.

#include "ui/recoverykeeper.h"

#include "core/silentscreen.h"
#include "ui/characterdocument.h"
#include "windowlookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using vantorel::CharacterDocument;
using vantorel::RecoveryKeeper;

namespace {

const char* const kCatalogue = "Melee\tAgility\r\n";
// How long a copy may take to come or go: it is written a second after the
// change, on a thread of its own, which a busy machine may hold up.
constexpr int kCopyWait = 30000;
const QByteArray kHero = "<NAME>Hero</NAME>\r\n<SETTING>2</SETTING>\r\n<ATT_AGILITY>2</ATT_AGILITY>\r\n";

} // namespace

class RecoveryKeeperTest final : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void copy_goesWhenTheWorkIsNoLongerUnsaved_data();
    void copy_goesWhenTheWorkIsNoLongerUnsaved();
    void copyOfALiveRun_isNotOffered();
    void lock_comesWithTheFirstCopyAndGoesWithTheKeeper();

  private:
    // The copies in the recovery folder, and the runs' locks.
    QStringList copies() const { return QDir(m_recovery).entryList({QStringLiteral("*.chr")}, QDir::Files); }
    QStringList locks() const { return QDir(m_recovery).entryList({QStringLiteral("*.lock")}, QDir::Files); }

    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_previousFolder;
    QString m_recovery;
    vantorel::SilentScreen m_screen;
    std::unique_ptr<CharacterDocument> m_document;
    std::unique_ptr<RecoveryKeeper> m_keeper;
};

void RecoveryKeeperTest::init()
{
    m_previousFolder = QDir::currentPath();
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(UseCatalogue(*m_scratch, kCatalogue));
    QFile hero(m_scratch->filePath(QStringLiteral("hero.chr")));
    QVERIFY(hero.open(QIODevice::WriteOnly) && hero.write(kHero) == kHero.size());
    hero.close();
    m_recovery = m_scratch->filePath(QStringLiteral("recovery"));
    m_document = std::make_unique<CharacterDocument>(m_screen);
    m_document->StartUp();
    m_keeper = std::make_unique<RecoveryKeeper>(*m_document, m_recovery);
}

void RecoveryKeeperTest::cleanup()
{
    m_keeper.reset();
    m_document.reset();
    QDir::setCurrent(m_previousFolder);
    m_scratch.reset();
}

void RecoveryKeeperTest::copy_goesWhenTheWorkIsNoLongerUnsaved_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("saved") << "save";
    QTest::newRow("the change undone") << "undo";
    QTest::newRow("discarded for another file") << "load";
    QTest::newRow("the program ends") << "end";
}

void RecoveryKeeperTest::copy_goesWhenTheWorkIsNoLongerUnsaved()
{
    QFETCH(QString, how);

    QVERIFY(copies().isEmpty());
    m_document->RaiseAttribute(0);
    // Nobody asks for it: the change's own timer writes it.
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kCopyWait);
    QFile copy(m_recovery + QLatin1Char('/') + copies().constFirst());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll().contains("<ATT_AGILITY>1</ATT_AGILITY>"));

    if (how == QLatin1String("save")) {
        QVERIFY(m_document->SaveFile(m_scratch->filePath(QStringLiteral("saved.chr"))).ok);
    } else if (how == QLatin1String("undo")) {
        m_document->Undo();
    } else if (how == QLatin1String("load")) {
        QVERIFY(m_document->LoadFile(m_scratch->filePath(QStringLiteral("hero.chr"))).ok);
    } else {
        m_keeper.reset();
    }
    QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), kCopyWait);
}

void RecoveryKeeperTest::copyOfALiveRun_isNotOffered()
{
    m_document->RaiseAttribute(0);
    m_keeper->writeNow();
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kCopyWait);

    // Another run at the same time, on the same folder.
    vantorel::SilentScreen screen;
    CharacterDocument other(screen);
    other.StartUp();
    RecoveryKeeper otherKeeper(other, m_recovery);
    QVERIFY(otherKeeper.LeftCopies().empty());
    QCOMPARE(copies().size(), 1);
}

// A run without unsaved work writes nothing, not even its lock, so that its
// start waits for no disk; once it holds work, no copy of it is ever without
// its lock.
void RecoveryKeeperTest::lock_comesWithTheFirstCopyAndGoesWithTheKeeper()
{
    QVERIFY(m_keeper->LeftCopies().empty());
    QVERIFY(!QFileInfo::exists(m_recovery));

    m_document->RaiseAttribute(0);
    m_keeper->writeNow();
    QCOMPARE(locks().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, kCopyWait);

    m_keeper.reset();
    QVERIFY(locks().isEmpty());
    QVERIFY(copies().isEmpty());
}

QTEST_GUILESS_MAIN(RecoveryKeeperTest)
#include "recoverykeeper_test.moc"
