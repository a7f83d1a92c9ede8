/*
 * Prints one office's series, the list of offices or the whole table. Each listing reads the table
 * through an OfficeDirectory, gathers its complete text in the chosen format and passes it to
 * WriteText in one call, whose result it returns. An office that is not found ends in a failure
 * report instead, with no listing.
 */
#include "cli/OfficeListing.h"

#include "cli/SorguOutput.h"
#include "data/AllocationTable.h"
#include "lookup/AnswerJson.h"
#include "lookup/AnswerTsv.h"
#include "lookup/OfficeDirectory.h"
#include "lookup/OutcomeWords.h"

namespace korvalin::sorgu {

namespace {

std::string Utf8(const QString& text) {
  return text.toStdString();
}

}  // namespace

// The key must hold at least two characters: they are cut off and "34 " is written in their place.
std::string SeriesShown(const OfficeSeries& series) {
  const QString letters = series.series.sliced(2);
  if (series.digitCount == 4 && letters.size() == 3 && (letters.startsWith(u"FB") || letters.startsWith(u"GS")) &&
      letters[2].isDigit()) {
    // The digit picks a block of a thousand numbers: "34FB3" with four digits runs from 3001 to
    // 4000 and shows as "34 FB 3001-4000". Block 0 starts at 1, padded to "0001"; block 9 stops at
    // 9999, as 10000 would need a fifth digit.
    const int block = letters[2].digitValue();
    const int first = block * 1000 + 1, last = block == 9 ? 9999 : first + 999;
    return Utf8(QStringLiteral("34 %1 %2-%3").arg(letters.first(2)).arg(first, 4, 10, QChar(u'0')).arg(last));
  }
  return Utf8(QStringLiteral("34 ") + letters);
}

int ListOffice(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  const Office* office = directory.Find(options.office);
  // Both texts of the message go in through one arg call, so a "%2" within the office the user
  // typed stays as it is.
  if (!office)
    return ReportFailure(streams.err, QCoreApplication::translate("korvalin::sorgu", "bilinmeyen tescil bürosu"),
                   QCoreApplication::translate("korvalin::sorgu", "%1 (en yakınları: %2)")
                             .arg(options.office, directory.Closest(options.office).join(u", ")));
  std::string text;
  for (const OfficeSeries& series : office->series) {
    switch (options.format) {
      case Format::Human:
        text += SeriesShown(series) + " " +
                Utf8(QCoreApplication::translate("korvalin::sorgu", "(%1 rakam)").arg(series.digitCount)) + "\n";
        break;
      case Format::Tsv:
        AppendTsvCell(text, Utf8(series.series));
        text += "\t" + std::to_string(series.digitCount) + "\t";
        AppendTsvCell(text, Utf8(office->district));
        text += "\n";
        break;
      case Format::Json: text += JsonOfficeSeries(*office, series) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

int ListOffices(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  std::string text;
  for (const Office& office : directory.Offices()) {
    switch (options.format) {
      case Format::Human: text += Utf8(office.district) + "\n"; break;
      case Format::Tsv: text += Utf8(office.district) + "\t" + Utf8(office.name) + "\n"; break;
      case Format::Json: text += JsonOffice(office) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

int ListTable(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  std::string text;
  for (const AllocationRow* row : directory.Rows()) {
    switch (options.format) {
      case Format::Human: {
        text += Utf8(QStringLiteral("34 ") + row->seriesKey.sliced(2)) + ":";
        // An office's index is its digit count less two, so offices[0] is shown as "2 rakam".
        // Empty entries are skipped, and `any` keeps the comma for the second office shown
        // onwards; if it is still false after the loop, the row gets the unallocated wording.
        bool any = false;
        for (size_t i = 0; i < row->offices.size(); ++i) {
          if (!row->offices[i]) continue;
          text += std::string(any ? "," : "") + " " +
                  Utf8(QCoreApplication::translate("korvalin::sorgu", "%1 rakam %2")
                           .arg(i + 2)
                           .arg(DistrictOfOffice(*row->offices[i])));
          any = true;
        }
        text += any ? "\n" : " " + Utf8(UnallocatedShown()) + "\n";
        break;
      }
      case Format::Tsv:
        AppendTsvCell(text, Utf8(row->seriesKey));
        for (const std::optional<QString>& office : row->offices) {
          // The tab comes before the test, so a digit count without an office leaves an empty cell
          // and the later offices keep their columns.
          text.push_back('\t');
          if (office) AppendTsvCell(text, Utf8(DistrictOfOffice(*office)));
        }
        text.push_back('\n');
        break;
      case Format::Json: text += JsonTableRow(*row) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

}  // namespace korvalin::sorgu
