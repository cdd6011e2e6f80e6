// The window's languages: which one the settings and the system choose, that
// each loads, and that a missing or damaged translation leaves the window in
// English without a word to the player.

#include "core/translate.h"
#include "modalscript.h"
#include "scratchsettings.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using vantorel::Language;

class LanguageTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingAndSystem_chooseTheLanguage_data();
    void settingAndSystem_chooseTheLanguage();
    void eachLanguage_loads_data();
    void eachLanguage_loads();
    void missingOrDamagedFiles_keepEnglishSilently_data();
    void missingOrDamagedFiles_keepEnglishSilently();
    void languageMenu_remembersTheChoiceForTheNextStart();

  private:
    // Settings scratch store for the whole run.
    std::unique_ptr<ScratchSettings> m_settings;
};

void LanguageTest::initTestCase()
{
    // Each test function gets its own scratch settings, created once for the run.
    m_settings = std::make_unique<ScratchSettings>();
}

void LanguageTest::init()
{
    // Cleared before each test so a row sees only the setting it writes itself.
    m_settings->clear();
}

void LanguageTest::cleanup()
{
    // Back to English after each test, so a language installed by one row does not carry over into
    // the next.
    Language::Install(QStringLiteral("en"));
}

void LanguageTest::settingAndSystem_chooseTheLanguage_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    // An invalid QVariant stands for nothing remembered; no setting is written for it.
    const QVariant none;
    // The first system language, de-AT, is reduced to its language part and chosen.
    QTest::newRow("nothing remembered, German system") << none << QStringList{"de-AT", "en-US"} << "de";
    // Italian is not offered, so the next system entry, fr_CA, is used; the underscore form works
    // like the hyphen form.
    QTest::newRow("first language the program has")
        << QVariant("system") << QStringList{"it-IT", "fr_CA"} << "fr";
    QTest::newRow("system without any of them") << QVariant("system") << QStringList{"it", "pt-BR"} << "en";
    QTest::newRow("C locale") << none << QStringList{"C"} << "en";
    QTest::newRow("no system languages") << none << QStringList{} << "en";
    QTest::newRow("English first") << none << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("chosen over the system") << QVariant("es") << QStringList{"de"} << "es";
    QTest::newRow("English chosen") << QVariant("en") << QStringList{"fr"} << "en";
    // A stored value that is not a known language is ignored, and the system list decides.
    QTest::newRow("unknown language ignored") << QVariant("klingon") << QStringList{"fr-FR"} << "fr";
    // The stored code is matched case-sensitively, so "DE" is ignored and the system's es is used.
    QTest::newRow("code in capitals ignored") << QVariant("DE") << QStringList{"es"} << "es";
    QTest::newRow("number ignored") << QVariant(42) << QStringList{"de"} << "de";
    // A list is not taken as a choice; with no system languages either, English is used.
    QTest::newRow("list ignored") << QVariant(QStringList{"de", "fr"}) << QStringList{} << "en";
}

void LanguageTest::settingAndSystem_chooseTheLanguage()
{
    QFETCH(QVariant, setting);
    QFETCH(QStringList, system);
    QFETCH(QString, expected);
    if (setting.isValid()) {
        QSettings().setValue(QStringLiteral("view/language"), setting);
    }
    // Setting() reads what is remembered and Code combines it with the system list.
    QCOMPARE(Language::Code(Language::Setting(), system), expected);
}

void LanguageTest::eachLanguage_loads_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("English") << "en";
}

void LanguageTest::eachLanguage_loads()
{
    QFETCH(QString, code);
    // Install returns true for a language it managed to load.
    QVERIFY(Language::Install(code));
    QCOMPARE(Language::Current(), code);
    // Back to English loads nothing: the core's texts are its own again.
    QVERIFY(Language::Install(QStringLiteral("en")));
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    // After going back to English, the core's own Translate hands back the source text.
    QCOMPARE(vantorel::Translate("vantorel::ViewCommands", "Zoom In"), std::string("Zoom In"));
}

void LanguageTest::missingOrDamagedFiles_keepEnglishSilently_data()
{
    QTest::addColumn<QString>("code");
    // A null QByteArray means no file is written; an empty but non-null one writes a file with no
    // bytes.
    QTest::addColumn<QByteArray>("window");    // what zaduzir_<code>.qm holds; null: no file
    QTest::addColumn<QByteArray>("longTexts"); // and zaduzir_texts_<code>.qm
    // The real German files come from the resources and serve as the good and damaged contents
    // below.
    QFile real(QStringLiteral(":/i18n/zaduzir_de.qm"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();
    QFile realTexts(QStringLiteral(":/i18n/zaduzir_texts_de.qm"));
    QVERIFY(realTexts.open(QIODevice::ReadOnly));
    const QByteArray goodTexts = realTexts.readAll();
    QTest::newRow("no files") << "de" << QByteArray() << QByteArray();
    QTest::newRow("window's file missing") << "de" << QByteArray() << goodTexts;
    QTest::newRow("long texts' file missing") << "de" << good << QByteArray();
    QTest::newRow("empty file") << "de" << QByteArray("") << goodTexts;
    QTest::newRow("not a translation") << "de" << QByteArray("<?xml version=\"1.0\"?><TS/>") << goodTexts;
    // Only the first 10 bytes of a real file.
    QTest::newRow("cut short") << "de" << good.left(10) << goodTexts;
    // Valid files under a code the program does not offer.
    QTest::newRow("no language of the program's") << "it" << good << goodTexts;
    // A code containing a path separator, with the files laid out where that name leads.
    QTest::newRow("a path for a language") << "../de" << good << goodTexts;
}

void LanguageTest::missingOrDamagedFiles_keepEnglishSilently()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, longTexts);
    QTemporaryDir folder;
    const auto put = [&folder, &code](const QString& name, const QByteArray& bytes) {
        // Where the name leads, also for a code that is a path.
        QFile file(folder.filePath(name + code + QStringLiteral(".qm")));
        // Null bytes write nothing and count as success; otherwise the folder is made and every
        // byte must be written.
        return bytes.isNull() || (QDir().mkpath(QFileInfo(file).absolutePath()) &&
                                  file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    QVERIFY(put(QStringLiteral("zaduzir_"), window));
    QVERIFY(put(QStringLiteral("zaduzir_texts_"), longTexts));

    // Install reports failure when loading from the temporary folder.
    QVERIFY(!Language::Install(code, folder.path()));
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    // Qt's translator and the core's Translate both still give the English source text.
    QCOMPARE(QCoreApplication::translate("vantorel::ViewCommands", "Zoom In"), QStringLiteral("Zoom In"));
    QCOMPARE(vantorel::Translate("vantorel::ViewCommands", "Zoom In"), std::string("Zoom In"));
    // No top-level widget exists, so no message was shown to the player.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void LanguageTest::languageMenu_remembersTheChoiceForTheNextStart()
{
    QTemporaryDir folder;
    QVERIFY(UseCatalogue(folder, "Melee\tAgility\r\n"));
    ModalScript modals;
    std::unique_ptr<vantorel::MainWindow> window;
    QVERIFY(OpenWindow(window, modals));
    auto* menu = FindNamed<QMenu>(window.get(), QStringLiteral("Language"));
    QVERIFY(menu->title().contains(QStringLiteral("next start")));
    // With settings cleared, the system's language is the checked choice.
    QVERIFY(FindNamed<QAction>(window.get(), QStringLiteral("LanguageSystem"))->isChecked());
    FindNamed<QAction>(window.get(), QStringLiteral("LanguageFrench"))->trigger();
    // Choosing French only stores the setting.
    QCOMPARE(Language::Setting(), Language::Choice::French);
    // This window stays as it is: its texts are made.
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    QCOMPARE(CloseWindow(window, modals), QStringList());

    QVERIFY(OpenWindow(window, modals));
    QVERIFY(FindNamed<QAction>(window.get(), QStringLiteral("LanguageFrench"))->isChecked());
    // The remembered French choice replaces the system entry as the checked one.
    QVERIFY(!FindNamed<QAction>(window.get(), QStringLiteral("LanguageSystem"))->isChecked());
    QCOMPARE(CloseWindow(window, modals), QStringList());
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
