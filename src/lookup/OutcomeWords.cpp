/*
 * Maps a lookup's outcome to fixed words: an ASCII name for programs, and a Turkish phrase or
 * sentence for people. OutcomeSentence is built from OutcomePhrase, so a change of wording there
 * reaches both forms.
 */
#include "lookup/OutcomeWords.h"

#include "lookup/TableDate.h"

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

QString OutcomePhrase(PlateOutcome outcome) {
  switch (outcome) {
    case PlateOutcome::Found: return {};
    case PlateOutcome::NotAllocated:
      // Covers both a series the table lacks and one it holds only for
      // numbers of other lengths.
      return QStringLiteral(u"bu seri %1 tarihli tabloda bu rakam sayısıyla yok").arg(QStringView(kTableDateShown));
    case PlateOutcome::NoOfficeForDigitCount: return QStringLiteral(u"bu rakam sayısı için tescil bürosu yok");
    case PlateOutcome::OtherProvince: return QStringLiteral(u"ilçe yalnız İstanbul plakaları için bilinir");
    case PlateOutcome::NotAPlate: return QStringLiteral(u"geçerli bir plaka değil");
    case PlateOutcome::InvalidText: return QStringLiteral(u"geçerli bir metin değil (UTF-8 olmayan bayt)");
    case PlateOutcome::Empty: return QStringLiteral(u"boş satır");
    // Leaves the switch for the last line, which also serves a value that matches no case.
    case PlateOutcome::TableUnavailable: break;
  }
  return QStringLiteral(u"plaka verisi okunamadı");
}

QString OutcomeSentence(PlateOutcome outcome) {
  QString sentence = OutcomePhrase(outcome);
  // A found plate has no phrase. Returning here keeps sentence[0] below from indexing an empty
  // string and avoids a sentence made of a lone full stop.
  if (sentence.isEmpty()) return sentence;
  // Turkish capitals: "i" becomes the dotted "İ" ("ilçe" -> "İlçe").
  sentence[0] = sentence[0] == u'i' ? QChar(u'İ') : sentence[0].toUpper();
  return sentence + u'.';
}

}  // namespace korvalin
