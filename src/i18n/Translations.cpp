#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace korvalin {

namespace {

// Built into the program by the Windows build (src/app).
const QString kBuiltInQtCatalogues = QStringLiteral(":/i18n/qt");

}  // namespace

QString Translations::QtCatalogueFolder() {
  if (QFileInfo(kBuiltInQtCatalogues).isDir()) return kBuiltInQtCatalogues;
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

Translations::Translations(Language language, QtTexts qtTexts) : language_(language) {
  const QString code = LanguageCode(language);
  programLoaded_ =
      language != Language::Turkish && program_.load(QStringLiteral("korvalin_") + code, QStringLiteral(":/i18n"));
  if (programLoaded_) QCoreApplication::installTranslator(&program_);
  // Qt's English catalogue holds next to nothing (Qt's texts are English);
  // it is taken all the same, as for any other language.
  if (qtTexts == QtTexts::Left) return;
  qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + code, QtCatalogueFolder());
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

}  // namespace korvalin
