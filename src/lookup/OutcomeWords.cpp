#include "lookup/OutcomeWords.h"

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
  return "table-unavailable";
}

namespace {

// The phrases are written in Turkish and read in the language whose
// catalogue the program has put into effect.
QString Translated(const char* phrase) {
  return QCoreApplication::translate("korvalin::OutcomeWords", phrase);
}

}  // namespace

QString OutcomePhrase(PlateOutcome outcome) {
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

QString UnallocatedShown() {
  static_assert(kUnallocated[0] == u'V');  // the marked text below is kUnallocated
  return Translated(QT_TRANSLATE_NOOP("korvalin::OutcomeWords", "Verilmedi"));
}

QString OutcomeSentence(PlateOutcome outcome) {
  QString sentence = OutcomePhrase(outcome);
  if (sentence.isEmpty()) return sentence;
  // Turkish capitals: "i" becomes the dotted "İ" ("ilçe" -> "İlçe").
  sentence[0] = sentence[0] == u'i' ? QChar(u'İ') : sentence[0].toUpper();
  return sentence + u'.';
}

}  // namespace korvalin
