/*
 * Looks plates up in one table with one locale; the JSON form goes through Answer too, so both
 * give the same result.
 */
#include "server/PlateService.h"

#include "cli/AnswerFormat.h"

#include <QStringDecoder>

namespace korvalin {

PlateService::PlateService(const AllocationTable& table, QLocale locale)
    : table_(table), locale_(std::move(locale)) {}

PlateAnswer PlateService::Answer(QStringView plate) const {
  return LookupPlate(plate, table_, locale_);
}

std::string PlateService::AnswerJson(std::string_view input) const {
  // Malformed bytes become replacement characters for the lookup, while JsonAnswer gets the input
  // as sent.
  const QString text = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
  std::string json = JsonAnswer(input, Answer(text));
  if (!json.empty() && json.back() == '\n') json.pop_back();
  return json;
}

std::string PlateService::TableDate() {
  return "2012-04-04";
}

bool IsUtf8(std::string_view bytes) {
  // Stateless makes a sequence cut off at the end count as an error.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding runs only when the result converts to QString, so hasError() must come after.
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  (void)text;
  return !decoder.hasError();
}

}  // namespace korvalin
