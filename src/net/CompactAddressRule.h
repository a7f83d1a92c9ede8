#pragma once

#include <QString>

namespace korvalin {

// Whether the host's address list keeps the main window at its compact height:
// yes when the first address lies in 10.x.x.x with a second octet above 0, or
// when the list has no dotted address at all (a failure text, an empty list);
// no for every other address.
bool AddressListKeepsCompact(const QString& addressList);

}  // namespace korvalin
