#include "server/PlateService.h"

#include "lookup/AnswerJson.h"
#include "lookup/Province.h"
#include "lookup/TableDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace korvalin {

namespace {

std::string Json(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject OfficeNames(const Office& office) {
  return QJsonObject{{QStringLiteral("office"), office.name}, {QStringLiteral("district"), office.district}};
}

}  // namespace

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
  QJsonArray offices;
  for (const Office& office : offices_.Offices()) offices.append(OfficeNames(office));
  return Json(QJsonObject{{QStringLiteral("offices"), offices},
                          {QStringLiteral("table_date"), QString::fromLatin1(kTableDate)}});
}

std::optional<std::string> PlateService::OfficeJson(QStringView name) const {
  const Office* office = offices_.Find(name);
  if (!office) return std::nullopt;
  QJsonArray series;
  for (const OfficeSeries& one : office->series)
    series.append(QJsonObject{{QStringLiteral("series"), one.series}, {QStringLiteral("digits"), one.digitCount}});
  QJsonObject object = OfficeNames(*office);
  object.insert(QStringLiteral("series"), series);
  object.insert(QStringLiteral("table_date"), QString::fromLatin1(kTableDate));
  return Json(object);
}

QStringList PlateService::ClosestOffices(QStringView name) const {
  return offices_.Closest(name);
}

std::optional<std::string> PlateService::ProvinceJson(QStringView code) {
  const QString trimmed = code.trimmed().toString();
  if (trimmed.size() != 2 || !trimmed[0].isDigit() || !trimmed[1].isDigit()) return std::nullopt;
  const int number = ProvinceCode(trimmed);
  if (number == 0) return std::nullopt;
  return Json(QJsonObject{{QStringLiteral("code"), trimmed}, {QStringLiteral("province"), ProvinceName(number)}});
}

std::string PlateService::TableDate() {
  return kTableDate;
}

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  (void)text;
  return !decoder.hasError();
}

}  // namespace korvalin
