// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language. Frakcik speaks Polish (its source texts), English
// and Ukrainian; the first of the system's UI languages that it has is used,
// and with none of them it shows its source texts and leaves Qt's own texts
// untranslated. Qt's catalogue always follows the program's language, so a
// German desktop never gets a German edit menu around Polish captions.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The languages with a catalogue of the program's own, in the order of the
// .ts files.
QStringList programLanguages();

// The first of uiLanguages (BCP 47 tags such as "uk-UA" or "pl") whose
// language the program has, or an empty text.
QString chooseLanguage(const QStringList& uiLanguages);

// Installs the program's catalogue and Qt's catalogue for a language ("pl",
// "en", "uk"), replacing those of an earlier call; an empty text removes
// them. Before any window is created, so that every text is translated.
void useLanguage(const QString& language);

// The value of --jezyk among the arguments after the program's name
// ("--jezyk uk" or "--jezyk=uk"), as given; an empty text when --jezyk ends
// the line, nothing when it is not there.
std::optional<QString> languageArgument(const QStringList& arguments);

// The language an administrator set for every user of the machine, as
// written, unchecked; empty when none is set. On Windows the policy value
// Language (REG_SZ) under HKLM\Software\Policies\Frakcik; elsewhere the
// line Language=... of frakcik/frakcik.conf in the first folder of
// XDG_CONFIG_DIRS (/etc/xdg when unset) that holds that file. Only read.
QString machineLanguage();

// The start-up's order: the command line's language, then the machine's,
// then the first of the user's languages the program has. A source whose
// value is not one of programLanguages() passes to the next.
QString chooseStartLanguage(const std::optional<QString>& argument, const QString& machine,
                            const QStringList& uiLanguages);

// The start-up routine: useLanguage() for chooseStartLanguage() of the
// command line's --jezyk (if given), machineLanguage() and
// QLocale::system().uiLanguages(). Returns the language chosen (empty: the
// source texts).
QString installTranslations(const std::optional<QString>& argument = std::nullopt);

// The language in use, empty for the source texts.
QString language();

} // namespace platform
