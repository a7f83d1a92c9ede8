/*
 * Answers plate, office and province queries over one allocation table, held by reference, so the
 * table must outlive the service. The office directory and its JSON list are built once at
 * construction; plate answers are worked out on each call. An unknown office or province gives an
 * empty optional.
 */
#include "server/PlateService.h"

#include "lookup/AnswerJson.h"
#include "lookup/LineLookup.h"
#include "lookup/Province.h"

#include <QStringDecoder>

namespace korvalin {

// The office list is made from offices_, so that member must stay declared before officesJson_:
// members are initialised in declaration order.
PlateService::PlateService(const AllocationTable& table, QLocale locale)
    : table_(table), locale_(std::move(locale)), offices_(table), officesJson_(JsonOfficeList(offices_.Offices())) {}

PlateAnswer PlateService::Answer(QStringView plate) const {
  return LookupPlate(plate, table_, locale_);
}

std::string PlateService::AnswerJson(std::string_view input) const {
  // A lookup of its own for each call: the service is shared by every
  // thread, and what a lookup remembers is its caller's.
  LineLookup lookup(table_, locale_);
  return JsonAnswer(lookup.Answer(input));
}

std::unique_ptr<LineLookup> PlateService::NewLookup() const {
  return std::make_unique<LineLookup>(table_, locale_);
}

std::string PlateService::OfficesJson() const {
  return officesJson_;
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
  // Surrounding spaces are forgiven, a missing zero is not: " 06 " passes, "6" is refused.
  const QString trimmed = code.trimmed().toString();
  if (trimmed.size() != 2 || !trimmed[0].isDigit() || !trimmed[1].isDigit()) return std::nullopt;
  const int number = ProvinceCode(trimmed);
  if (number == 0) return std::nullopt;
  return JsonProvince(trimmed, ProvinceName(number));
}

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The conversion to QString runs the decoder, so hasError() tells nothing before it. Stateless
  // makes a sequence cut off at the end an error.
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  (void)text;
  return !decoder.hasError();
}

}  // namespace korvalin
