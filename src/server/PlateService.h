#pragma once

#include "lookup/LookupPlate.h"

#include <QLocale>

#include <string>
#include <string_view>

namespace korvalin {

class AllocationTable;

// The lookups the server offers, over one table that is opened before the
// first request and never changed: every method is const and may run on any
// number of threads at once.
class PlateService {
public:
  PlateService(const AllocationTable& table, QLocale locale);

  // `plate` as the window would answer it.
  PlateAnswer Answer(QStringView plate) const;
  // The answer to `input` (UTF-8) as one JSON object, with the command
  // line's field and outcome names; no trailing newline.
  std::string AnswerJson(std::string_view input) const;

  // The allocation table's date, "2012-04-04".
  static std::string TableDate();

private:
  const AllocationTable& table_;
  QLocale locale_;
};

// Whether `bytes` is well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace korvalin
