/*
 * Checks the version text, in which a dot follows the first number and the other two are joined
 * directly, and that the text without arguments agrees with VersionNumber.
 */
#include "version/Version.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(VersionText, WritesMinorAndRevisionWithoutSeparator) {
  EXPECT_EQ(VersionText(4, 0, 0), QStringLiteral("Versiyon 4.00"));
  EXPECT_EQ(VersionText(1, 2, 3), QStringLiteral("Versiyon 1.23"));
  // Numbers of two digits are neither cut nor padded: 11 and 12 become 1112.
  EXPECT_EQ(VersionText(10, 11, 12), QStringLiteral("Versiyon 10.1112"));
}

TEST(VersionText, ThisBuildWritesTheProjectVersion) {
  const QStringList parts = VersionNumber().split(u'.');
  ASSERT_EQ(parts.size(), 3) << VersionNumber().toStdString();
  EXPECT_EQ(VersionText(), VersionText(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
}

}  // namespace
}  // namespace korvalin
