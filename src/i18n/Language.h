#pragma once

#include <QString>
#include <QStringList>

namespace korvalin {

// The languages the program speaks. Its texts are written in Turkish; English
// comes from a catalogue.
enum class Language { Turkish, English };

// The language for a user who prefers `preferred` (most wanted first, as
// PreferredUiLanguages gives them): the first of them the program speaks.
// Turkish when the list is empty or names only languages the program does
// not have, or tags it cannot read.
Language ChooseLanguage(const QStringList& preferred);

// "tr", "en": the language's code, as catalogue names carry it.
QString LanguageCode(Language language);

}  // namespace korvalin
