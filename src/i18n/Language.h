#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace korvalin {

// The languages the program speaks. Its texts are written in Turkish; English
// comes from a catalogue.
enum class Language { Turkish, English };

// The language for a user who prefers `preferred` (most wanted first, as
// PreferredUiLanguages gives them): the first of them the program speaks.
// Turkish when the list is empty or names only languages the program does
// not have, or tags it cannot read.
Language ChooseLanguage(const QStringList& preferred);

// The language for a web client by its Accept-Language header (RFC 9110
// §12.5.4): its ranges from the most wanted (highest q) down, the first the
// program speaks; ranges with q=0, "*" and unreadable elements count for
// nothing. Turkish when none is left.
Language ChooseLanguageForAcceptLanguage(std::string_view header);

// The language a code names ("tr", "en", in any case), if the program
// speaks it.
std::optional<Language> LanguageNamed(std::string_view code);
// The same for a language tag ("en-GB", "tr_TR"), by its first subtag.
std::optional<Language> LanguageOfTag(std::string_view tag);

// "tr", "en": the language's code, as catalogue names carry it.
QString LanguageCode(Language language);

}  // namespace korvalin
