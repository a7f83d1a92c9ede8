#include "server/ServerOptions.h"

#include <charconv>

namespace korvalin {

namespace {

bool ParsePort(const std::string& text, int& port) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || value < 0 || value > 65535) return false;
  port = value;
  return true;
}

// A web origin as browsers send it: scheme "://" host [":" port], no path.
bool IsOrigin(const std::string& text) {
  const bool scheme = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
  const std::size_t host = text.find("://") + 3;
  return scheme && text.size() > host && text.find('/', host) == std::string::npos &&
         text.find_first_of(" \t\r\n,") == std::string::npos;
}

}  // namespace

ParsedOptions ParseServerOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  ServerOptions& options = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::string value;
    bool hasValue = false;
    if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      hasValue = true;
    }
    const auto takeValue = [&]() {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        parsed.error = name + " bir değer ister";
        return false;
      }
      value = args[++i];
      return true;
    };
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (name == "--mcp") {
      options.mcp = true;
    } else if (name == "--adres") {
      if (!takeValue()) return parsed;
      if (value.empty()) {
        parsed.error = "--adres boş olamaz";
        return parsed;
      }
      options.address = value;
    } else if (name == "--port") {
      if (!takeValue()) return parsed;
      if (!ParsePort(value, options.port)) {
        parsed.error = "--port 0 ile 65535 arasında bir sayı ister: " + value;
        return parsed;
      }
    } else if (name == "--izinli-koken") {
      if (!takeValue()) return parsed;
      if (!IsOrigin(value)) {
        parsed.error = "--izinli-koken bir köken ister, örneğin https://ornek.com.tr: " + value;
        return parsed;
      }
      options.allowedOrigin = value;
    } else {
      parsed.error = "bilinmeyen seçenek: " + arg;
      return parsed;
    }
  }
  return parsed;
}

std::string ServerUsage() {
  return "Kullanım: korvalin-sunucu [--adres ADRES] [--port N] [--izinli-koken KÖKEN]\n"
         "          korvalin-sunucu --mcp\n"
         "\n"
         "İstanbul plakalarının tescil bürosunu HTTP üzerinden söyler: /api/v1/...\n"
         "adreslerinde JSON, / adresinde bir web sayfası.\n"
         "\n"
         "  --adres ADRES         dinlenecek adres (varsayılan 127.0.0.1;\n"
         "                        ağa açmak için 0.0.0.0)\n"
         "  --port N              dinlenecek kapı (varsayılan 8034)\n"
         "  --izinli-koken KÖKEN  bu web kökeninden tarayıcı çağrılarına izin ver (CORS)\n"
         "  --mcp                 HTTP yerine standart girdi/çıktıda MCP araç sunucusu\n"
         "  --help                bu yardım\n"
         "  --version             sürüm ve tablo tarihi\n";
}

}  // namespace korvalin
