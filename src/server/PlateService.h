#pragma once

#include "lookup/LookupPlate.h"
#include "lookup/OfficeDirectory.h"

#include <QLocale>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvalin {

class AllocationTable;
class LineLookup;

// The lookups the server offers, over one table that is opened before the
// first request and never changed: every method is const and may run on any
// number of threads at once.
class PlateService {
public:
  PlateService(const AllocationTable& table, QLocale locale);

  // `plate` as the window would answer it.
  PlateAnswer Answer(QStringView plate) const;
  // The answer to `input` (bytes, UTF-8 or not) as one JSON object, with
  // the command line's field and outcome names; no trailing newline.
  std::string AnswerJson(std::string_view input) const;
  // A lookup of the caller's own, for many lines (a batch): it remembers
  // what it has looked up, so it is not for several threads at once.
  std::unique_ptr<LineLookup> NewLookup() const;

  // The offices, and an office's series, as JSON objects:
  //   {"offices":[{"office":"İSTANBUL - ADALAR","district":"ADALAR","series_count":12},...],"table_date":...}
  //   {"office":...,"district":...,"series":[{"series":"34C??","digits":2},...],"table_date":...}
  std::string OfficesJson() const;
  // Null when `name` names no office.
  std::optional<std::string> OfficeJson(QStringView name) const;
  // The districts closest to `name`, for telling what may have been meant.
  QStringList ClosestOffices(QStringView name) const;

  // The province of a two-digit plate code ("06" -> "ANKARA"), as
  // {"code":"06","province":"ANKARA"}; null for a text that is no province code.
  static std::optional<std::string> ProvinceJson(QStringView code);

private:
  const AllocationTable& table_;
  QLocale locale_;
  OfficeDirectory offices_;
  std::string officesJson_;  // the table never changes: written once
};

// Whether `bytes` is well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace korvalin
