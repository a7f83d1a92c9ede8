#pragma once

#include "i18n/Language.h"
#include "lookup/LookupPlate.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvalin {

// Why a query got no answer: the page says so in the answer's place.
enum class PageError { None, PlateNotUtf8 };

// What the page shows after a query: the plate asked and its answer, in the
// language of the request. The box itself is always empty, with "34" as its
// hint, so that the next plate can be typed whole wherever the box is
// clicked.
struct PageModel {
  std::string plate;      // the box's text as sent (UTF-8); shown when there is no answer
  std::optional<PlateAnswer> answer;
  PageError error = PageError::None;
  Language language = Language::Turkish;
  // The language was asked for by name (?dil=): the form sends it again,
  // so that a plate asked without the script keeps the page's language.
  bool languageNamed = false;
};

// The plate a box's text asks for. A text that begins with a letter (blanks
// aside) is an Istanbul plate typed without its province code, as the box's
// "34" hint invites: "GMA 12" asks for "34 GMA 12". Any other text is asked
// as it is. The page's script reads the box the same way.
std::string PlateToLookUp(std::string_view boxText);

// The page for a person, complete without its script: the form sends
// GET /?plaka=... and the answer comes back in the page. The page is
// web/index.html with its slots ("{{sorulan}}", ...) filled in, each value
// escaped as HTML text; its texts are written here in Turkish and read in the
// page's language, and it links to itself in the other language, for the
// same plate. Style and script are separate files (web/stil.css,
// web/sorgu.js), as the content security policy allows nothing inline.
std::string RenderPage(const PageModel& page);
std::string_view PageStyle();
std::string_view PageScript();

}  // namespace korvalin
