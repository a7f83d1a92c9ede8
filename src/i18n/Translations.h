#pragma once

#include "i18n/Language.h"

#include <QTranslator>

namespace korvalin {

// Puts the texts of one language into effect for the application while it
// lives: the program's own catalogue, and Qt's for the texts Qt shows itself
// (a text box's context menu, a message box's buttons). The application must
// exist first.
// The program's texts are written in Turkish, so Turkish needs no catalogue
// of the program's; English comes from the one built into the program
// (":/i18n/korvalin_en.qm"). Qt's catalogue (qtbase_tr, qtbase_en) comes from
// inside the program where the build put it there (Windows, whose Qt has
// none), else from Qt's translations folder (on Debian from
// qt6-translations-l10n). A catalogue that is missing leaves its texts as
// they are written.
class Translations final {
public:
  // Whether Qt's own catalogue is taken: a program that shows none of Qt's
  // texts, and reads Qt's English error texts (the command line's option
  // parser), leaves it.
  enum class QtTexts { Included, Left };

  explicit Translations(Language language, QtTexts qtTexts = QtTexts::Included);
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  Language Chosen() const { return language_; }
  bool HasProgramCatalogue() const { return programLoaded_; }
  bool HasQtCatalogue() const { return qtLoaded_; }

  // Where Qt's catalogues are looked for when the program does not carry
  // them: Qt's translations folder.
  static QString QtCatalogueFolder();

private:
  Language language_;
  // A translator leaves the application's list when it is destroyed.
  QTranslator program_;
  QTranslator qt_;
  bool programLoaded_ = false;
  bool qtLoaded_ = false;
};

// `text`, written in Turkish and marked for translation in `context`, in
// `language`: from the catalogue built into the program, whatever catalogue
// the application has put into effect, so that a server can answer each
// request in its asker's language. Safe to call from any thread.
QString TextIn(Language language, const char* context, const char* text);

}  // namespace korvalin
