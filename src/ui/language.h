#pragma once

#include <QString>
#include <QStringList>

namespace vantorel {

// The language the window speaks: English, German, French or Spanish.
//
// The player's choice is remembered in the settings (View > Language); where
// none is, or the one remembered is no language of the program's, the
// system's languages decide. The choice takes effect at the next start: the
// window's texts are made once. Only the window is translated: the command
// line and every file the program writes stay English, whatever the language.
class Language final {
  public:
    Language() = delete;

    // The choices the View menu offers, in its order.
    enum class Choice { System, English, German, French, Spanish };

    // The choice remembered; System when nothing valid is.
    static Choice Setting();
    static void SetSetting(Choice choice);

    // The language code ("en", "de", "fr" or "es") `choice` stands for: for
    // System, the first of `uiLanguages` (as QLocale::uiLanguages() gives
    // them, "de-AT", "fr_CA", "es") that is one of the program's, else English.
    static QString Code(Choice choice, const QStringList& uiLanguages);

    // Speaks `code` from now on: loads the program's translations from
    // `folder` (zaduzir_<code>.qm and zaduzir_texts_<code>.qm) and Qt's own
    // for its standard buttons and dialogs, and has the core's texts
    // translated too. English loads nothing. When a file of the program's is
    // missing or damaged, or `code` is no language of the program's, stays in
    // (or goes back to) English and returns false; it never asks or warns.
    static bool Install(const QString& code, const QString& folder = QStringLiteral(":/i18n"));

    // The language the setting and the system's languages choose, installed;
    // the window calls it once at start-up, before it makes any text.
    static void StartUp();

    // The language in force: "en" until another is installed.
    static QString Current();
};

} // namespace vantorel
