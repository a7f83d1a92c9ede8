#include "server/ServerOptions.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(ServerOptionsTest, ReadsEveryOption) {
  const ParsedOptions parsed = ParseServerOptions(
      {"--adres", "0.0.0.0", "--port=9000", "--izinli-koken", "https://ornek.com.tr:8443"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.address, "0.0.0.0");
  EXPECT_EQ(parsed.options.port, 9000);
  EXPECT_EQ(parsed.options.allowedOrigin, "https://ornek.com.tr:8443");
  EXPECT_FALSE(parsed.options.mcp);

  const ParsedOptions defaults = ParseServerOptions({});
  EXPECT_EQ(defaults.options.address, "127.0.0.1");
  EXPECT_EQ(defaults.options.port, 8034);
  EXPECT_EQ(defaults.options.allowedOrigin, "");
}

TEST(ServerOptionsTest, RefusesBadValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--port", "65536"}, {"--port", "-1"}, {"--port", "80x"}, {"--port"},
      {"--adres="},        {"--izinli-koken", "*"}, {"--izinli-koken", "https://a.tr/yol"},
      {"--bilinmeyen"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front());
    EXPECT_NE(ParseServerOptions(args).error, "");
  }
}

}  // namespace
}  // namespace korvalin
