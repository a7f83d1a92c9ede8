#pragma once

namespace korvalin {

// The date of the allocation table the program carries. Istanbul has issued
// series since then that the table does not hold, so every answer that a
// program reads names this date.
inline constexpr char kTableDate[] = "2012-04-04";      // ISO 8601, for programs
inline constexpr char16_t kTableDateShown[] = u"04.04.2012";  // as people in Turkey write it

}  // namespace korvalin
