// The window's languages: which one the settings and the system choose, that
// each loads, and that a missing or damaged translation leaves the window in
// English without a word to the player.

#include "core/charactersheet.h"
#include "core/translate.h"
#include "layoutfaults.h"
#include "modalscript.h"
#include "scratchsettings.h"
#include "sheet/characterjson.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/sheetpage.h"
#include "ui/specialform.h"
#include "windowlookup.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using vantorel::Language;

namespace {

// Melee needs nothing; Stealth needs Melee at level 2.
const char* const kCatalogue = "Melee\tAgility\r\n"
                               "*Acrobatics\tAgility\r\n"
                               "Stealth\tAgility\tMelee\r\n";

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LanguageTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingAndSystem_chooseTheLanguage_data();
    void settingAndSystem_chooseTheLanguage();
    void startUp_speaksTheLanguageChosen_data();
    void startUp_speaksTheLanguageChosen();
    void eachLanguage_loads_data();
    void eachLanguage_loads();
    void missingOrDamagedFiles_keepEnglishSilently_data();
    void missingOrDamagedFiles_keepEnglishSilently();
    void languageMenu_remembersTheChoiceForTheNextStart();
    void window_speaksTheLanguage_data();
    void window_speaksTheLanguage();
    void window_fitsEveryText_data();
    void window_fitsEveryText();
    void files_neverChangeWithTheLanguage();

  private:
    // A window on kCatalogue in `code`.
    void openIn(const QString& code);
    template <typename T> T* child(const QString& name) const { return FindNamed<T>(m_window.get(), name); }

    std::unique_ptr<ScratchSettings> m_settings;
    QTemporaryDir m_folder;
    std::unique_ptr<vantorel::MainWindow> m_window;
    ModalScript m_modals;
};

void LanguageTest::initTestCase()
{
    QVERIFY(UseCatalogue(m_folder, kCatalogue));
    m_settings = std::make_unique<ScratchSettings>();
}

void LanguageTest::init()
{
    m_settings->clear();
}

void LanguageTest::cleanup()
{
    if (m_window) {
        QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
    }
    Language::Install(QStringLiteral("en"));
}

void LanguageTest::openIn(const QString& code)
{
    QVERIFY(Language::Install(code));
    QVERIFY(OpenWindow(m_window, m_modals));
}

void LanguageTest::settingAndSystem_chooseTheLanguage_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("expected");
    const QVariant none;
    QTest::newRow("nothing remembered, German system") << none << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("first language the program has")
        << QVariant("system") << QStringList{"it-IT", "fr_CA"} << "fr";
    QTest::newRow("system without any of them") << QVariant("system") << QStringList{"it", "pt-BR"} << "en";
    QTest::newRow("C locale") << none << QStringList{"C"} << "en";
    QTest::newRow("no system languages") << none << QStringList{} << "en";
    QTest::newRow("English first") << none << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("chosen over the system") << QVariant("es") << QStringList{"de"} << "es";
    QTest::newRow("English chosen") << QVariant("en") << QStringList{"fr"} << "en";
    QTest::newRow("unknown language ignored") << QVariant("klingon") << QStringList{"fr-FR"} << "fr";
    QTest::newRow("code in capitals ignored") << QVariant("DE") << QStringList{"es"} << "es";
    QTest::newRow("number ignored") << QVariant(42) << QStringList{"de"} << "de";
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
    QCOMPARE(Language::Code(Language::Setting(), system), expected);
}

void LanguageTest::startUp_speaksTheLanguageChosen_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << "de"
                            << "de";
    QTest::newRow("French") << "fr"
                            << "fr";
    QTest::newRow("Spanish") << "es"
                             << "es";
    QTest::newRow("English") << "en"
                             << "en";
}

void LanguageTest::startUp_speaksTheLanguageChosen()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    QSettings().setValue(QStringLiteral("view/language"), setting);
    Language::StartUp();
    QCOMPARE(Language::Current(), expected);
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
    QVERIFY(Language::Install(code));
    QCOMPARE(Language::Current(), code);
    // Back to English loads nothing: the core's texts are its own again.
    QVERIFY(Language::Install(QStringLiteral("en")));
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    QCOMPARE(vantorel::Translate("vantorel::ViewCommands", "Zoom In"), std::string("Zoom In"));
}

void LanguageTest::missingOrDamagedFiles_keepEnglishSilently_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("window");    // what zaduzir_<code>.qm holds; null: no file
    QTest::addColumn<QByteArray>("longTexts"); // and zaduzir_texts_<code>.qm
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
    QTest::newRow("cut short") << "de" << good.left(10) << goodTexts;
    QTest::newRow("no language of the program's") << "it" << good << goodTexts;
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
        return bytes.isNull() || (QDir().mkpath(QFileInfo(file).absolutePath()) &&
                                  file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    QVERIFY(put(QStringLiteral("zaduzir_"), window));
    QVERIFY(put(QStringLiteral("zaduzir_texts_"), longTexts));

    QVERIFY(!Language::Install(code, folder.path()));
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("vantorel::ViewCommands", "Zoom In"), QStringLiteral("Zoom In"));
    QCOMPARE(vantorel::Translate("vantorel::ViewCommands", "Zoom In"), std::string("Zoom In"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void LanguageTest::languageMenu_remembersTheChoiceForTheNextStart()
{
    openIn(QStringLiteral("en"));
    QVERIFY(child<QMenu>(QStringLiteral("Language"))->title().contains(QStringLiteral("next start")));
    QVERIFY(child<QAction>(QStringLiteral("LanguageSystem"))->isChecked());
    child<QAction>(QStringLiteral("LanguageFrench"))->trigger();
    QCOMPARE(Language::Setting(), Language::Choice::French);
    // This window stays as it is: its texts are made.
    QCOMPARE(Language::Current(), QStringLiteral("en"));
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());

    QVERIFY(OpenWindow(m_window, m_modals));
    QVERIFY(child<QAction>(QStringLiteral("LanguageFrench"))->isChecked());
    QVERIFY(!child<QAction>(QStringLiteral("LanguageSystem"))->isChecked());
}

void LanguageTest::window_speaksTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cancel"); // Qt's own
    QTest::newRow("English") << "en"
                             << "View"
                             << "Agility (AGI)"
                             << "Cannot lower Stealth below 0"
                             << "You have not met the prerequisites for this skill"
                             << "Acrobatics: Click to specialize"
                             << "Skills"
                             << "Cancel";
    QTest::newRow("German") << "de"
                            << "Ansicht"
                            << "Gewandtheit (GEW)"
                            << "Stealth kann nicht unter 0 gesenkt werden"
                            << "Sie erfüllen die Voraussetzungen für diese Fertigkeit nicht"
                            << "Acrobatics: Zum Spezialisieren klicken"
                            << "Fertigkeiten"
                            << "Abbrechen";
    QTest::newRow("French") << "fr"
                            << "Affichage"
                            << "Agilité (AGI)"
                            << "Impossible de baisser Stealth en dessous de 0"
                            << "Vous ne remplissez pas les prérequis de cette compétence"
                            << "Acrobatics : cliquez pour spécialiser"
                            << "Compétences"
                            << "Annuler";
    QTest::newRow("Spanish") << "es"
                             << "Ver"
                             << "Agilidad (AGI)"
                             << "No se puede bajar Stealth por debajo de 0"
                             << "No cumple los requisitos previos de esta habilidad"
                             << "Acrobatics: haga clic para especializar"
                             << "Habilidades"
                             << "Cancelar";
}

void LanguageTest::window_speaksTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, refusal);
    QFETCH(QString, warning);
    QFETCH(QString, status);
    QFETCH(QString, heading);
    QFETCH(QString, cancel);
    openIn(code);
    QCOMPARE(Shown(child<QMenu>(QStringLiteral("View"))->title()), menu);
    QCOMPARE(child<QLabel>(Indexed("AttLabel", 0))->text(), caption);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    // Stealth is at 0: lowering it is refused, and said so beside the button.
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillDown", 2)), Qt::LeftButton);
    QTRY_COMPARE(child<QLabel>(QStringLiteral("RefusalNotice"))->text(), refusal);
    // Raising it needs Melee at level 2 first.
    QString warned;
    m_modals.expect([&warned](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        warned = box->text();
        box->accept();
    });
    QTest::mouseClick(child<QPushButton>(Indexed("MilitarySkillUp", 2)), Qt::LeftButton);
    QTRY_VERIFY(m_modals.done());
    QCOMPARE(warned, warning);
    // The pointer over a skill's name fills the status line.
    QLabel* acrobatics = child<QLabel>(Indexed("SkillLabel", 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(acrobatics->rect().center()),
                     QPointF(acrobatics->mapToGlobal(acrobatics->rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(acrobatics, &move);
    QVERIFY2(child<QLabel>(QStringLiteral("StatusBar"))->text().startsWith(status),
             qPrintable(child<QLabel>(QStringLiteral("StatusBar"))->text()));

    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    QStringList lines;
    for (const vantorel::SheetPage::ShownLine& line :
         child<vantorel::SheetPage>(QStringLiteral("SheetPage"))->shownLines()) {
        lines << line.text.section(QLatin1Char('\t'), 0, 0);
    }
    QVERIFY2(lines.contains(heading), qPrintable(lines.join(QLatin1Char('|'))));
}

void LanguageTest::window_fitsEveryText_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
}

void LanguageTest::window_fitsEveryText()
{
    QFETCH(QString, code);
    openIn(code);
    auto* tabs = child<QTabWidget>(QStringLiteral("SSTab1"));
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
        const QStringList faults = layoutfaults::LayoutFaults(tabs->widget(index));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
    QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
    // The specialization dialog, with the longest count it shows.
    vantorel::SpecialForm form;
    form.SetValues("Hand-to-Hand", 32767);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList faults = layoutfaults::LayoutFaults(&form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void LanguageTest::files_neverChangeWithTheLanguage()
{
    // The same character, made and saved in each language, then loaded and
    // saved again in each of the others; its sheet as JSON along with it.
    const QStringList codes{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                            QStringLiteral("es")};
    QTemporaryDir folder;
    QByteArray english;
    QByteArray englishJson;
    for (const QString& code : codes) {
        openIn(code);
        vantorel::CharacterDocument& document = m_window->Document();
        document.SetName(QStringLiteral("Zoë Ñúñez"));
        document.SelectCampaign(vantorel::Campaign::Cinematic);
        document.RaiseAttribute(0);
        document.RaiseAttribute(0);
        document.RaiseSkillLevel(0);
        document.SetNotes(QStringLiteral("Notes"));
        const QString saved = folder.filePath(code + QStringLiteral(".chr"));
        QVERIFY(document.SaveFile(saved).ok);
        const QByteArray json =
            vantorel::CharacterJson::Render(vantorel::MakeCharacterSheet(document.Rules()));
        QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
        if (english.isNull()) {
            english = ReadAll(saved);
            englishJson = json;
        }
        QCOMPARE(ReadAll(saved), english);
        QCOMPARE(json, englishJson);

        for (const QString& other : codes) {
            openIn(other);
            QVERIFY(m_window->Document().LoadFile(saved).ok);
            const QString again = folder.filePath(code + QLatin1Char('-') + other + QStringLiteral(".chr"));
            QVERIFY(m_window->Document().SaveFile(again).ok);
            QCOMPARE(CloseWindow(m_window, m_modals), QStringList());
            QCOMPARE(ReadAll(again), english);
        }
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
