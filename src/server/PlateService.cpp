/*
 * Turns plate, office and province lookups into the JSON text the server sends. A plate goes from
 * UTF-8 bytes through LookupPlate to JsonAnswer, while office queries go to a directory built from
 * the same table at construction. The table is held by reference, so it must outlive the service.
 */
#include "server/PlateService.h"

#include "lookup/AnswerJson.h"
#include "lookup/Province.h"

#include <QStringDecoder>

namespace korvalin {

PlateService::PlateService(const AllocationTable& table, QLocale locale)
    : table_(table), locale_(std::move(locale)), offices_(table) {}

PlateAnswer PlateService::Answer(QStringView plate) const {
  return LookupPlate(plate, table_, locale_);
}

std::string PlateService::AnswerJson(std::string_view input) const {
  const QString text = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
  return JsonAnswer(input, Answer(text));
}

std::string PlateService::OfficesJson() const {
  return JsonOfficeList(offices_.Offices());
}

std::optional<std::string> PlateService::OfficeJson(QStringView name) const {
  const Office* office = offices_.Find(name);
  if (!office) return std::nullopt;
  return JsonOfficeWithSeries(*office);
}

QStringList PlateService::ClosestOffices(QStringView name) const {
  return offices_.Closest(name);
}

std::optional<std::string> PlateService::ProvinceJson(QStringView code) {
  const QString trimmed = code.trimmed().toString();
  // Exactly two digits after trimming: "6" and "006" give null, not ANKARA.
  if (trimmed.size() != 2 || !trimmed[0].isDigit() || !trimmed[1].isDigit()) return std::nullopt;
  const int number = ProvinceCode(trimmed);
  if (number == 0) return std::nullopt;
  return JsonProvince(trimmed, ProvinceName(number));
}

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder does its work when the result becomes a QString, so this conversion must come
  // before hasError(). Stateless makes a sequence cut off at the end an error too.
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  (void)text;
  return !decoder.hasError();
}

}  // namespace korvalin
