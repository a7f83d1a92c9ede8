#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace korvalin {

namespace {

// Built into the program by the Windows build (src/app).
const QString kBuiltInQtCatalogues = QStringLiteral(":/i18n/qt");

// The program's catalogue for each language it speaks beyond Turkish, loaded
// once and only read after that.
const QTranslator* BuiltInCatalogue(Language language) {
  if (language == Language::Turkish) return nullptr;
  struct Catalogue {
    QTranslator translator;
    bool loaded = translator.load(QStringLiteral("korvalin_en"), QStringLiteral(":/i18n"));
  };
  static const Catalogue english;
  return english.loaded ? &english.translator : nullptr;
}

}  // namespace

QString TextIn(Language language, const char* context, const char* text) {
  if (const QTranslator* catalogue = BuiltInCatalogue(language)) {
    QString translated = catalogue->translate(context, text);
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(text);
}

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
