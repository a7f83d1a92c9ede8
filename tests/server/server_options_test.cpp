/*
 * Checks how a list of command-line words becomes either options or an error message. Each test
 * hands ParseServerOptions a vector of strings and looks at the two halves of the result, the
 * options and the error, where an empty error means the line was accepted. The messages are
 * Turkish and are matched by their opening words. Options can be filled in even beside an error,
 * which the service test relies on.
 */
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(ServerOptionsTest, ReadsEveryOption) {
  // The port is joined to its value with = and the others are two words, so both spellings are
  // read in one line.
  const ParsedOptions parsed = ParseServerOptions(
      {"--adres", "0.0.0.0", "--port=9000", "--izinli-koken", "https://ornek.com.tr:8443", "--is-parcacigi", "3",
       "--adres-basina", "0", "--kapanis-bekleme", "1500"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.lameDuckTime, std::chrono::milliseconds(1500));
  EXPECT_EQ(parsed.options.threads, 3u);
  // Zero given is not the same as nothing given: here the optional holds 0, while the defaults
  // below leave it empty.
  EXPECT_EQ(parsed.options.connectionsPerAddress, std::optional<std::size_t>(0));
  EXPECT_EQ(parsed.options.address, "0.0.0.0");
  EXPECT_EQ(parsed.options.port, 9000);
  EXPECT_EQ(parsed.options.allowedOrigin, "https://ornek.com.tr:8443");
  EXPECT_FALSE(parsed.options.mcp);

  const ParsedOptions defaults = ParseServerOptions({});
  EXPECT_EQ(defaults.options.address, "127.0.0.1");
  EXPECT_EQ(defaults.options.port, 8034);
  EXPECT_EQ(defaults.options.allowedOrigin, "");
  EXPECT_EQ(defaults.options.threads, 0u);  // one per usable processor
  EXPECT_FALSE(defaults.options.connectionsPerAddress);
  EXPECT_EQ(defaults.options.lameDuckTime, std::chrono::milliseconds(0));  // the drain at once
  // The highest thread count accepted; 1025 is refused in the next test.
  EXPECT_EQ(ParseServerOptions({"--is-parcacigi", "1024"}).options.threads, 1024u);
  EXPECT_EQ(ParseServerOptions({"--adres-basina", "1"}).options.connectionsPerAddress, std::optional<std::size_t>(1));
}

TEST(ServerOptionsTest, RefusesBadValuesSayingWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // how the message begins
  };
  const Case cases[] = {
      {{"--port", "65536"}, "--port 0 ile 65535"},
      {{"--port", "-1"}, "--port 0 ile 65535"},
      {{"--port", "80x"}, "--port 0 ile 65535"},
      {{"--port"}, "--port bir değer ister"},
      {{"--adres="}, "--adres boş olamaz"},
      {{"--izinli-koken", "*"}, "--izinli-koken bir köken ister"},
      {{"--izinli-koken", "https://a.tr/yol"}, "--izinli-koken bir köken ister"},
      {{"--bilinmeyen"}, "bilinmeyen seçenek: --bilinmeyen"},
      {{"-x"}, "bilinmeyen seçenek: -x"},
      {{"--mcp=evet"}, "bu seçenek değer almaz: --mcp"},
      {{"--is-parcacigi", "0"}, "--is-parcacigi 1 ile 1024"},
      {{"--is-parcacigi", "1025"}, "--is-parcacigi 1 ile 1024"},
      {{"--is-parcacigi", "iki"}, "--is-parcacigi 1 ile 1024"},
      {{"--adres-basina", "-1"}, "--adres-basina 0 ya da"},
      {{"--adres-basina", ""}, "--adres-basina 0 ya da"},
      {{"--kapanis-bekleme", "60001"}, "--kapanis-bekleme 0 ile 60000"},
      {{"--kapanis-bekleme", "1s"}, "--kapanis-bekleme 0 ile 60000"},
      {{"fazladan"}, "beklenmeyen değer: fazladan"},
      {{"--hizmet", "--mcp"}, "--mcp ile --hizmet birlikte olmaz"},
      {{"--hizmet=evet"}, "bu seçenek değer almaz: --hizmet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    // rfind from position 0 can match only at the front: it gives 0 when the message begins with
    // the expected text and npos otherwise, as for an empty message.
    EXPECT_EQ(ParseServerOptions(c.args).error.rfind(c.error, 0), 0u) << ParseServerOptions(c.args).error;
  }
  EXPECT_TRUE(ParseServerOptions({"-h"}).options.help);
}

// A service has no standard error: its access log is off unless asked for.
// And a service started with a mistake in its command line must still
// know that it is one, to tell its manager why it ends.
TEST(ServerOptionsTest, ServiceLogsOnlyWhenAskedAndIsKnownEvenWithAnError) {
  struct Case {
    std::vector<std::string> args;
    bool service;
    LogTargets log;
  };
  const Case cases[] = {
      {{}, false, LogTargets::Routes},
      {{"--hizmet"}, true, LogTargets::Off},
      {{"--hizmet", "--erisim-kaydi", "yol"}, true, LogTargets::Routes},
      {{"--erisim-kaydi=tam", "--hizmet"}, true, LogTargets::Whole},
  };
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseServerOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    // The number of words tells the cases apart in a failure: 0, 1, 3 and 2.
    EXPECT_EQ(parsed.options.service, c.service) << c.args.size();
    EXPECT_EQ(parsed.options.log, c.log) << c.args.size();
  }
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--hizmet", "--bilinmeyen"}, {"--port", "--hizmet"}, {"--hizmet", "--port", "x"}, {"--hizmet", "fazla"}}) {
    const ParsedOptions parsed = ParseServerOptions(args);
    EXPECT_NE(parsed.error, "") << args[1];
    // The service is expected only where --hizmet comes first. After --port it stands where the
    // port's value belongs, so that line fails and asks for no service.
    EXPECT_EQ(parsed.options.service, args[0] == "--hizmet") << args[1];
  }
}

}  // namespace
}  // namespace korvalin
