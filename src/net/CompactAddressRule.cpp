#include "net/CompactAddressRule.h"

#include <QStringList>

namespace korvalin {

bool AddressListKeepsCompact(const QString& addressList) {
  // Split the whole list: part 0 and part 1 are the first two octets of the
  // first address, whatever follows.
  const QStringList parts = addressList.split(QLatin1Char('.'));
  if (parts.size() < 2) return true;
  bool numeric = false;
  const qlonglong second = parts.at(1).toLongLong(&numeric);
  return parts.at(0) == QLatin1String("10") && numeric && second > 0;
}

}  // namespace korvalin
