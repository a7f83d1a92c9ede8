/*
 * Builds a list of registration offices from the allocation table's rows and finds offices in it
 * by name, exactly or by closeness. The constructor fills everything once; Find and Closest only
 * read it. Both fold the wanted name with OfficeMatchText and compare it with matchTexts_, where
 * index i belongs to offices_[i]. rows_ holds pointers into the table, so the table must outlive
 * any use of Rows().
 */
#include "lookup/OfficeDirectory.h"

#include "data/AllocationTable.h"

#include <algorithm>
#include <map>

namespace korvalin {

namespace {

constexpr int kFirstDigitCount = 2;  // column 1 holds two-digit numbers

// Blanks are U+0020 only; tabs and other spaces are kept.
QStringView TrimBlanks(QStringView text) {
  while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
  while (!text.isEmpty() && text.back() == u' ') text.chop(1);
  return text;
}

// Position of a capital in the Turkish alphabet (Q, W and X where Latin has
// them); anything else after every letter, in code order.
int AlphabetRank(QChar c) {
  // The index in this string is the rank: Ç gets 3, between C at 2 and D at 4, whereas comparing
  // code units would put Ç after Z. Adding 0x100 keeps other characters above the 32 letters.
  static const QString alphabet = QStringLiteral(u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
  const qsizetype at = alphabet.indexOf(c);
  return at >= 0 ? static_cast<int>(at) : 0x100 + c.unicode();
}

bool TurkishLess(const QString& a, const QString& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](QChar x, QChar y) { return AlphabetRank(x) < AlphabetRank(y); });
}

int EditDistance(QStringView a, QStringView b) {
  // row[j] is the number of edits between the first i characters of a and the first j of b. One
  // row is enough because diagonal saves the old row[j - 1] before it is lost. "kadi" against
  // "kadikoy" gives 3; an empty a gives b's length.
  std::vector<int> row(static_cast<size_t>(b.size()) + 1);
  for (size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[static_cast<size_t>(j)];
      row[static_cast<size_t>(j)] =
          std::min({above + 1, row[static_cast<size_t>(j - 1)] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row.back();
}

}  // namespace

OfficeParts SplitOffice(QStringView office) {
  const qsizetype dash = office.indexOf(u'-');
  // Both parts are views of the caller's characters, which must outlive them. Without a dash the
  // text comes back untrimmed.
  if (dash < 0) return {QStringView(), office};
  return {TrimBlanks(office.first(dash)), TrimBlanks(office.sliced(dash + 1))};
}

QString DistrictOfOffice(QStringView office) {
  return SplitOffice(office).district.toString();
}

QString OfficeMatchText(QStringView name) {
  QString folded;
  folded.reserve(name.size());
  for (const QChar c : name) {
    switch (c.unicode()) {
      case u'ç': case u'Ç': folded += u'c'; break;
      case u'ğ': case u'Ğ': folded += u'g'; break;
      case u'ı': case u'I': case u'İ': case u'i': folded += u'i'; break;
      case u'ö': case u'Ö': folded += u'o'; break;
      case u'ş': case u'Ş': folded += u's'; break;
      case u'ü': case u'Ü': folded += u'u'; break;
      case u'â': case u'Â': folded += u'a'; break;
      case u'î': case u'Î': folded += u'i'; break;
      case u'û': case u'Û': folded += u'u'; break;
      case u'\u0307': break;  // the dot that some lower-casings leave of "İ"
      default: folded += c.toLower();
    }
  }
  QStringView rest = TrimBlanks(folded);
  // The prefix goes only when a dash follows, so a bare "istanbul" stays as it is, while "istanbul
  // -" becomes empty.
  if (rest.startsWith(u"istanbul")) {
    const QStringView after = TrimBlanks(rest.sliced(8));
    if (after.startsWith(u'-')) rest = TrimBlanks(after.sliced(1));
  }
  return rest.toString();
}

OfficeDirectory::OfficeDirectory(const AllocationTable& table) {
  std::map<QString, size_t> officeOfName;
  for (const AllocationRow& row : table.Rows()) {
    if (table.FindFirst(row.seriesKey) != &row) continue;  // a later row of the same key is never read
    rows_.push_back(&row);
    for (size_t column = 0; column < row.offices.size(); ++column) {
      const std::optional<QString>& name = row.offices[column];
      if (!name) continue;
      // The map holds indexes, not pointers, since push_back may move the offices. The sort below
      // makes them stale, but only after their last use.
      auto [at, added] = officeOfName.try_emplace(*name, offices_.size());
      if (added) offices_.push_back(Office{*name, DistrictOfOffice(*name), {}});
      offices_[at->second].series.push_back({row.seriesKey, kFirstDigitCount + static_cast<int>(column)});
    }
  }
  std::sort(offices_.begin(), offices_.end(),
            [](const Office& a, const Office& b) { return TurkishLess(a.district, b.district); });
  // Filled after the sort so that its indexes agree with offices_.
  for (const Office& office : offices_) matchTexts_.append(OfficeMatchText(office.district));
}

const Office* OfficeDirectory::Find(QStringView name) const {
  const QString wanted = OfficeMatchText(name);
  const qsizetype at = matchTexts_.indexOf(wanted);
  // A name that folds to nothing, such as blanks alone, finds no office.
  return at < 0 || wanted.isEmpty() ? nullptr : &offices_[static_cast<size_t>(at)];
}

QStringList OfficeDirectory::Closest(QStringView name, int count) const {
  const QString wanted = OfficeMatchText(name);
  std::vector<std::pair<int, size_t>> ranked;
  for (size_t i = 0; i < offices_.size(); ++i) {
    const QString& candidate = matchTexts_[static_cast<qsizetype>(i)];
    // A name typed in part ("kadi") is closest to the names it begins.
    const int distance = candidate.startsWith(wanted) && !wanted.isEmpty()
                             ? 0
                             : EditDistance(wanted, candidate);
    ranked.emplace_back(distance, i);
  }
  // Stable, so names at equal distance stay in alphabetical order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList closest;
  for (size_t i = 0; i < ranked.size() && closest.size() < count; ++i)
    closest.append(offices_[ranked[i].second].district);
  return closest;
}

}  // namespace korvalin
