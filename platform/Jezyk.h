// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language. Frakcik speaks Polish (its source texts), English
// and Ukrainian; the first of the system's UI languages that it has is used,
// and with none of them it shows its source texts and leaves Qt's own texts
// untranslated. Qt's catalogue always follows the program's language, so a
// German desktop never gets a German edit menu around Polish captions.

#include <QString>
#include <QStringList>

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

// The start-up routine: useLanguage() for QLocale::system().uiLanguages().
// Returns the language chosen (empty: the source texts).
QString installTranslations();

// The language in use, empty for the source texts.
QString language();

} // namespace platform
