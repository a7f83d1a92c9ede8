#include "version/Version.h"

#include "i18n/Translations.h"
#include "lookup/TableDate.h"

#include <QCoreApplication>

namespace korvalin {

QString ShownVersionNumber(int major, int minor, int revision) {
  return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision);
}

QString ShownVersionNumber() {
  return ShownVersionNumber(KORVALIN_VERSION_MAJOR, KORVALIN_VERSION_MINOR, KORVALIN_VERSION_PATCH);
}

namespace {

//: "Versiyon 4.00": the version number follows.
constexpr char kVersionText[] = QT_TRANSLATE_NOOP("korvalin::Version", "Versiyon %1");

}  // namespace

QString VersionText(int major, int minor, int revision) {
  return QString::fromUtf8(kVersionText).arg(ShownVersionNumber(major, minor, revision));
}

QString VersionText() {
  return QCoreApplication::translate("korvalin::Version", kVersionText).arg(ShownVersionNumber());
}

QString VersionText(Language language) {
  return TextIn(language, "korvalin::Version", kVersionText).arg(ShownVersionNumber());
}

std::string VersionLine(std::string_view program) {
  const QString date =
      QCoreApplication::translate("korvalin::Version", "tablo tarihi %1").arg(QStringView(kTableDateShown));
  return std::string(program) + " " + VersionNumber().toStdString() + " (" + VersionText().toStdString() + "), " +
         date.toStdString() + "\n";
}

QString VersionNumber() {
  return QStringLiteral("%1.%2.%3").arg(KORVALIN_VERSION_MAJOR).arg(KORVALIN_VERSION_MINOR).arg(KORVALIN_VERSION_PATCH);
}

}  // namespace korvalin
