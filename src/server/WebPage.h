#pragma once

#include "lookup/LookupPlate.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvalin {

// What the page shows: the plate box's text and, after a query, its answer.
struct PageModel {
  std::string tableDate;  // "2012-04-04"
  std::string plate;      // as typed (UTF-8); empty: the box starts with "34"
  std::optional<PlateAnswer> answer;
  std::string error;      // shown instead of an answer
};

// The page for a person, complete without its script: the form sends
// GET /?plaka=... and the answer comes back in the page. Style and script are
// separate addresses, as the content security policy allows nothing inline.
std::string RenderPage(const PageModel& page);
std::string_view PageStyle();
std::string_view PageScript();

// "2012-04-04" as the window writes dates: "04.04.2012".
std::string DisplayDate(std::string_view isoDate);

}  // namespace korvalin
