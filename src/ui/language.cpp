#include "ui/language.h"

#include "core/translate.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace vantorel {

namespace {

const QString kLanguageKey = QStringLiteral("view/language");

// Each choice as the settings file spells it, and its language code.
struct KnownChoice {
    Language::Choice choice;
    const char* setting;
    const char* code;
};
constexpr std::array<KnownChoice, 5> kChoices{{
    {Language::Choice::System, "system", ""},
    {Language::Choice::English, "en", "en"},
    {Language::Choice::German, "de", "de"},
    {Language::Choice::French, "fr", "fr"},
    {Language::Choice::Spanish, "es", "es"},
}};

bool IsProgramLanguage(const QString& code)
{
    for (const KnownChoice& known : kChoices) {
        if (known.choice != Language::Choice::System && code == QLatin1String(known.code)) {
            return true;
        }
    }
    return false;
}

// The translators in force, installed in the application object; none in English.
struct Installed {
    QString code = QStringLiteral("en");
    std::array<std::unique_ptr<QTranslator>, 3> translators; // window, long texts, Qt's own
};
Installed& InForce()
{
    static Installed installed;
    return installed;
}

void RemoveAll()
{
    SetTranslator(nullptr);
    Installed& installed = InForce();
    for (std::unique_ptr<QTranslator>& translator : installed.translators) {
        if (translator) {
            QCoreApplication::removeTranslator(translator.get());
            translator.reset();
        }
    }
    installed.code = QStringLiteral("en");
}

// How the core's texts reach the application's translators. Qt's lookup is
// safe from any thread, as the core's sheet writers need.
std::string TranslateWithQt(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

Language::Choice Language::Setting()
{
    const QString name = QSettings().value(kLanguageKey).toString();
    for (const KnownChoice& known : kChoices) {
        if (name == QLatin1String(known.setting)) {
            return known.choice;
        }
    }
    return Choice::System;
}

void Language::SetSetting(Choice choice)
{
    for (const KnownChoice& known : kChoices) {
        if (known.choice == choice) {
            QSettings().setValue(kLanguageKey, QLatin1String(known.setting));
        }
    }
}

QString Language::Code(Choice choice, const QStringList& uiLanguages)
{
    for (const KnownChoice& known : kChoices) {
        if (choice != Choice::System && known.choice == choice) {
            return QLatin1String(known.code);
        }
    }
    for (const QString& uiLanguage : uiLanguages) {
        // "de-AT" and "de_AT" are German; "C" and "POSIX" are no language.
        const QString code =
            uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (IsProgramLanguage(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

bool Language::Install(const QString& code, const QString& folder)
{
    RemoveAll();
    if (code == QLatin1String("en")) {
        return true;
    }
    if (!IsProgramLanguage(code)) {
        return false;
    }
    Installed& installed = InForce();
    const QString names[] = {QStringLiteral("zaduzir_") + code, QStringLiteral("zaduzir_texts_") + code};
    for (std::size_t k = 0; k < std::size(names); ++k) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(names[k], folder)) {
            RemoveAll();
            return false;
        }
        installed.translators[k] = std::move(translator);
    }
    // Qt's own words (Yes, No, Cancel, the file dialog's) where Qt has them;
    // without them the program's own are still in the language.
    auto qtOwn = std::make_unique<QTranslator>();
    if (qtOwn->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed.translators[2] = std::move(qtOwn);
    }
    for (const std::unique_ptr<QTranslator>& translator : installed.translators) {
        if (translator) {
            QCoreApplication::installTranslator(translator.get());
        }
    }
    installed.code = code;
    SetTranslator(&TranslateWithQt);
    return true;
}

void Language::StartUp()
{
    const Choice choice = Setting();
    // The system's languages are only looked at when they decide.
    const QString code =
        Code(choice, choice == Choice::System ? QLocale::system().uiLanguages() : QStringList());
    if (code != QLatin1String("en")) {
        Install(code);
    }
}

QString Language::Current()
{
    return InForce().code;
}

} // namespace vantorel
