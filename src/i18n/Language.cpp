#include "i18n/Language.h"

#include <algorithm>
#include <charconv>

namespace korvalin {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The weight of one element's parameters (";q=0.8"): 1 without q, -1 when
// it cannot be read.
double Weight(std::string_view parameters) {
  double weight = 1;
  while (!parameters.empty()) {
    const std::size_t end = parameters.find(';', 1);
    const std::string_view parameter = Trimmed(parameters.substr(1, end == std::string_view::npos ? end : end - 1));
    parameters.remove_prefix(end == std::string_view::npos ? parameters.size() : end);
    if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=') continue;
    const std::string_view value = Trimmed(parameter.substr(2));
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), weight);
    if (error != std::errc() || rest != value.data() + value.size() || weight < 0 || weight > 1) return -1;
  }
  return weight;
}

}  // namespace

Language ChooseLanguageForAcceptLanguage(std::string_view header) {
  // Read in place, with nothing allocated: every request of a browser
  // carries the header. The first range of the highest weight among those
  // the program speaks wins, which is the first the client would sort up.
  Language chosen = Language::Turkish;
  double chosenWeight = 0;
  while (!header.empty()) {
    const std::size_t comma = header.find(',');
    const std::string_view element = header.substr(0, comma);
    header.remove_prefix(comma == std::string_view::npos ? header.size() : comma + 1);
    const std::size_t semicolon = element.find(';');
    const std::string_view range = Trimmed(element.substr(0, semicolon));
    // A range is a language tag; "*" names none.
    const std::optional<Language> language = LanguageOfTag(range);
    if (!language) continue;
    const double weight = semicolon == std::string_view::npos ? 1 : Weight(element.substr(semicolon));
    if (weight > chosenWeight) {
      chosen = *language;
      chosenWeight = weight;
    }
  }
  return chosen;
}

std::optional<Language> LanguageNamed(std::string_view code) {
  const auto is = [code](std::string_view name) {
    return code.size() == name.size() &&
           std::equal(code.begin(), code.end(), name.begin(), [](char a, char b) { return (a | 0x20) == b; });
  };
  if (is("tr")) return Language::Turkish;
  if (is("en")) return Language::English;
  return std::nullopt;
}

std::optional<Language> LanguageOfTag(std::string_view tag) {
  // A language tag's first subtag names its language ("en" of "en-GB";
  // POSIX's "en_GB" too).
  return LanguageNamed(tag.substr(0, tag.find_first_of("-_")));
}

Language ChooseLanguage(const QStringList& preferred) {
  for (const QString& tag : preferred)
    if (const std::optional<Language> language = LanguageOfTag(tag.toLatin1().toStdString())) return *language;
  return Language::Turkish;
}

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("tr");
}

}  // namespace korvalin
