/*
 * Pins the answers of AddressListKeepsCompact for lists in the form the host probe writes, dotted
 * addresses with CR LF between them. The expected values follow the first address alone: it has to
 * begin with 10 and have a second octet above 0. Text without a dotted address, such as the
 * probe's failure texts or an empty string, counts as compact too.
 */
#include "net/CompactAddressRule.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(AddressListKeepsCompact, FollowsTheFirstAddressOfTheList) {
  struct Case {
    QString list;
    bool compact;
  };
  const Case cases[] = {
      {QStringLiteral("10.20.30.40"), true},
      {QStringLiteral("10.0.5.1"), false},  // second octet not above 0
      {QStringLiteral("10.255.0.1"), true},
      {QStringLiteral("192.168.1.10"), false},
      {QStringLiteral("127.0.0.1"), false},
      {QStringLiteral("172.16.0.1"), false},
      {QStringLiteral("11.20.30.40"), false},
      {QStringLiteral("10.20.30.40\r\n192.168.1.10"), true},  // only the first address counts
      {QStringLiteral("192.168.1.10\r\n10.20.30.40"), false},
      {QStringLiteral("10.0.0.5\r\n10.20.30.40"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(AddressListKeepsCompact(c.list), c.compact) << c.list.toStdString();
}

TEST(AddressListKeepsCompact, ListsWithoutADottedAddressStayCompact) {
  const QString lists[] = {QStringLiteral("Belli Değil"), QStringLiteral("Bellirli Değil"),
                           QStringLiteral("Tesbit Edilemedi"), QStringLiteral("Tesbit Edilemiyor"), QString()};
  for (const QString& list : lists) EXPECT_TRUE(AddressListKeepsCompact(list)) << list.toStdString();
}

// Both texts hold a dot, so the rule for undotted text does not cover them; the second part is x
// or empty.
TEST(AddressListKeepsCompact, SecondPartThatIsNoNumberExpands) {
  EXPECT_FALSE(AddressListKeepsCompact(QStringLiteral("10.x.1.1")));
  EXPECT_FALSE(AddressListKeepsCompact(QStringLiteral("10.")));
}

}  // namespace
}  // namespace korvalin
