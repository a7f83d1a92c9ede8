#pragma once

#include "i18n/Language.h"
#include "lookup/LookupPlate.h"

#include <QString>

namespace korvalin {

// The words for what a lookup made of a plate, in one place for every
// program: the window, the command line, the page, the API and the tools.

// The outcome's name for programs (the JSON "status"): "found",
// "not-allocated", "no-office-for-digit-count", "other-province",
// "not-a-plate", "invalid-text", "empty", "table-unavailable".
const char* OutcomeName(PlateOutcome outcome);

// What the outcome means, in Turkish, as a phrase in lower case without a
// full stop, e.g. "bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok";
// empty for a plate that was found (the office says it all).
QString OutcomePhrase(PlateOutcome outcome);
// The same in `language`, whatever catalogue is in effect (the server's
// answers to each asker).
QString OutcomePhrase(PlateOutcome outcome, Language language);

// The word for a series never allocated (kUnallocated, "Verilmedi") as a
// person reads it, in the language put into effect; machine formats keep
// kUnallocated itself.
QString UnallocatedShown();

// The same phrase as a sentence: "Bu seri 04.04.2012 tarihli tabloda bu rakam
// sayısıyla yok."; empty for a plate that was found.
QString OutcomeSentence(PlateOutcome outcome);
QString OutcomeSentence(PlateOutcome outcome, Language language);

}  // namespace korvalin
