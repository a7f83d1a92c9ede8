#include "lookup/OutcomeWords.h"

#include "i18n/Translations.h"
#include "lookup/TableDate.h"

#include <QCoreApplication>

namespace korvalin {

const char* OutcomeName(PlateOutcome outcome) {
  switch (outcome) {
    case PlateOutcome::Empty: return "empty";
    case PlateOutcome::Found: return "found";
    case PlateOutcome::NotAllocated: return "not-allocated";
    case PlateOutcome::NoOfficeForDigitCount: return "no-office-for-digit-count";
    case PlateOutcome::OtherProvince: return "other-province";
    case PlateOutcome::NotAPlate: return "not-a-plate";
    case PlateOutcome::InvalidText: return "invalid-text";
    case PlateOutcome::TableUnavailable: return "table-unavailable";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "table-unavailable";
}

namespace {

// The phrases are written in Turkish and read in the language asked for, or
// without one in the language whose catalogue the program has put into
// effect.
constexpr char kUnallocatedWord[] = QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "Verilmedi");

class Words {
public:
  explicit Words(std::optional<Language> language) : language_(language) {}
  QString Translated(const char* phrase) const {
    return language_ ? TextIn(*language_, "korvalin::OutcomeWords", phrase)
                     : QCoreApplication::translate("korvalin::OutcomeWords", phrase);
  }
  QString Phrase(PlateOutcome outcome) const;
  // Whether the words come out in Turkish: without a language asked for,
  // when the catalogue in effect leaves them as written.
  bool SpeaksTurkish() const {
    return language_ ? *language_ == Language::Turkish : Translated(kUnallocatedWord) == QLatin1String(kUnallocatedWord);
  }
  QString Sentence(PlateOutcome outcome) const;

private:
  std::optional<Language> language_;
};

QString Words::Phrase(PlateOutcome outcome) const {
  switch (outcome) {
    case PlateOutcome::Found: return {};
    case PlateOutcome::NotAllocated:
      // Covers both a series the table lacks and one it holds only for
      // numbers of other lengths.
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "bu seri %1 tarihli tabloda bu rakam sayısıyla yok"))
          .arg(QStringView(kTableDateShown));
    case PlateOutcome::NoOfficeForDigitCount:
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "bu rakam sayısı için tescil bürosu yok"));
    case PlateOutcome::OtherProvince:
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "ilçe yalnız İstanbul plakaları için bilinir"));
    case PlateOutcome::NotAPlate:
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "geçerli bir plaka değil"));
    case PlateOutcome::InvalidText:
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "geçerli bir metin değil (UTF-8 olmayan bayt)"));
    case PlateOutcome::Empty:
      return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "boş satır"));
    case PlateOutcome::TableUnavailable: break;
  }
  return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "plaka verisi okunamadı"));
}

QString Words::Sentence(PlateOutcome outcome) const {
  QString sentence = Phrase(outcome);
  if (sentence.isEmpty()) return sentence;
  // Turkish capitals: "i" becomes the dotted "İ" ("ilçe" -> "İlçe"); in
  // English it is "I".
  const bool turkish = sentence[0] == u'i' && SpeaksTurkish();
  sentence[0] = turkish ? QChar(u'İ') : sentence[0].toUpper();
  return sentence + u'.';
}

}  // namespace

QString OutcomePhrase(PlateOutcome outcome) {
  return Words(std::nullopt).Phrase(outcome);
}

QString OutcomePhrase(PlateOutcome outcome, Language language) {
  return Words(language).Phrase(outcome);
}

QString OutcomeSentence(PlateOutcome outcome) {
  return Words(std::nullopt).Sentence(outcome);
}

QString OutcomeSentence(PlateOutcome outcome, Language language) {
  return Words(language).Sentence(outcome);
}

QString UnallocatedShown() {
  static_assert(kUnallocated[0] == u'V');  // the marked text below is kUnallocated
  return Words(std::nullopt).Translated(kUnallocatedWord);
}

}  // namespace korvalin
