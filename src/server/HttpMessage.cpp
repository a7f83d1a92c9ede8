/*
 * Turns raw HTTP header and target text into answers the server can act on: a decoded path and
 * query, a yes or no for an entity tag or coding, a weight for a media type, and the current date.
 * The list-valued headers go through one comma splitter, whose callback returns true to end the
 * walk early; each matcher keeps its verdict in captured locals. Parsing works on views into the
 * caller's text, and decoded strings are copied out only at the end. The sole state kept between
 * calls is the date cached per thread.
 */
#include "server/HttpMessage.h"

#include <boost/beast/core/string.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace korvalin {

namespace {

using boost::beast::iequals;

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Calls `each` with every comma-separated element of a header value, trimmed.
template <typename Each>
void ForEachElement(std::string_view list, Each each) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view element = Trim(list.substr(0, comma));
    // Empty elements, as in "gzip,,br", are passed over, so callbacks can rely on at least one
    // character.
    if (!element.empty() && each(element)) return;
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Percent-decodes `text`; in a query a '+' is a space. A '%' that starts no
// escape stays as it is, as browsers send it.
std::string Decode(std::string_view text, bool query) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both digits must lie inside the text, so a trailing "%4" is copied literally. "%C5" gives 12
    // * 16 + 5 = 197, one byte of a UTF-8 sequence.
    const int high = c == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else if (query && c == '+') {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The weight among an element's parameters (";q=0.5;level=1"), as RFC 9110
// §12.4.2 writes it: "0", "0.5", "1.000"; 1 when there is none.
double Weight(std::string_view parameters) {
  // Needs text that is empty or begins with ';', because the first character is dropped unseen.
  while (!parameters.empty()) {
    parameters.remove_prefix(1);  // the ';'
    const std::size_t next = parameters.find(';');
    std::string_view parameter = Trim(parameters.substr(0, next));
    // Leaves the next ';' in front for the following round, or nothing, which ends the loop.
    parameters.remove_prefix(next == std::string_view::npos ? parameters.size() : next);
    if (parameter.size() < 2 || Lower(parameter[0]) != 'q' || parameter[1] != '=') continue;
    parameter.remove_prefix(2);
    double value = 0;
    double scale = 1;
    bool point = false;
    for (const char c : parameter) {
      if (c == '.' && !point) {
        point = true;
      } else if (c >= '0' && c <= '9') {
        // Each digit after the point counts a tenth of the one before: "0.25" adds 2 * 0.1, then 5
        // * 0.01.
        if (point) scale /= 10;
        value = point ? value + (c - '0') * scale : value * 10 + (c - '0');
      } else {
        return 0;  // not a weight: read as refusing, the careful way
      }
    }
    return std::min(value, 1.0);
  }
  return 1;
}

}  // namespace

// An absent parameter gives nullopt, while "?q" and "?q=" both give an empty string.
std::optional<std::string> HttpRequest::Param(std::string_view name) const {
  for (const auto& [key, value] : query)
    if (key == name) return value;
  return std::nullopt;
}

bool HttpRequest::ParseTarget() {
  std::string_view rest = target;
  // The absolute form, "http://host/path", as a proxy would send it.
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (rest.size() > scheme.size() && iequals(rest.substr(0, scheme.size()), scheme)) {
      const std::size_t slash = rest.find_first_of("/?", scheme.size());
      rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
      if (rest.front() == '?') return false;
    }
  }
  if (rest.empty() || rest.front() != '/') return false;
  const std::size_t mark = rest.find('?');
  // The split at '?' comes before decoding, so an encoded "%3F" stays part of the path. On a false
  // return, path and query keep their earlier values.
  path = Decode(rest.substr(0, mark), false);
  query.clear();
  if (mark == std::string_view::npos) return true;
  rest.remove_prefix(mark + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    if (!pair.empty()) {
      // Only the first '=' separates, so "a=b=c" gives "a" and "b=c". Decoding follows the splits,
      // which lets "%26" and "%3D" appear inside names and values.
      const std::size_t equals = pair.find('=');
      query.emplace_back(Decode(pair.substr(0, equals), true),
                         equals == std::string_view::npos ? std::string() : Decode(pair.substr(equals + 1), true));
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return true;
}

bool IsCompressible(std::string_view contentType) {
  // Parameters are cut off first: "text/html; charset=utf-8" is judged as "text/html". The
  // comparison is case-sensitive, so types must come in lower case.
  const std::string_view type = contentType.substr(0, contentType.find(';'));
  return type.rfind("text/", 0) == 0 || type == "application/json" || type == "application/jsonl" ||
         type == "image/svg+xml";
}

bool ETagMatches(std::string_view list, std::string_view etag) {
  const auto opaque = [](std::string_view tag) { return tag.rfind("W/", 0) == 0 ? tag.substr(2) : tag; };
  bool matched = false;
  ForEachElement(list, [&](std::string_view element) {
    matched = element == "*" || opaque(element) == opaque(etag);
    return matched;
  });
  return matched;
}

bool AcceptsCoding(std::string_view list, std::string_view coding) {
  bool accepted = false;
  ForEachElement(list, [&](std::string_view element) {
    const std::size_t semicolon = element.find(';');
    const std::string_view name = Trim(element.substr(0, semicolon));
    // RFC 9110 §8.4.1.3: x-gzip is another name of gzip.
    const bool named = iequals(name, coding) || (iequals(coding, "gzip") && iequals(name, "x-gzip"));
    if (!named && name != "*") return false;
    accepted = true;
    if (semicolon != std::string_view::npos) {
      // "q=0", "q=0.0", "q=0.000": refused.
      std::string_view weight = Trim(element.substr(semicolon + 1));
      if (weight.size() >= 2 && Lower(weight[0]) == 'q' && weight[1] == '=') {
        weight.remove_prefix(2);
        // Any character other than '0' and '.' makes the weight non-zero: "0.001" accepts, "0.000"
        // does not.
        accepted = weight.find_first_not_of("0.") != std::string_view::npos;
      }
    }
    // With "*;q=0, gzip" the wildcard first refuses gzip, then the exact name accepts it and ends
    // the walk.
    return named;  // an exact name decides; "*" may be overruled
  });
  return accepted;
}

double AcceptWeight(std::string_view accept, std::string_view type) {
  if (Trim(accept).empty()) return 1;
  const std::string_view major = type.substr(0, type.find('/') + 1);  // "application/"
  int best = 0;  // how specific the range that decides is: 3 type/subtype, 2 type/*, 1 */*
  double weight = 0;
  ForEachElement(accept, [&](std::string_view element) {
    const std::size_t semicolon = element.find(';');
    const std::string_view range = Trim(element.substr(0, semicolon));
    int specific = 0;
    if (iequals(range, type))
      specific = 3;
    else if (range.size() == major.size() + 1 && range.back() == '*' && iequals(range.substr(0, major.size()), major))
      specific = 2;
    else if (range == "*/*")
      specific = 1;
    if (specific > best) {
      best = specific;
      weight = Weight(element.substr(semicolon == std::string_view::npos ? element.size() : semicolon));
    }
    // Goes on to the end, since a more specific range may still follow.
    return false;
  });
  return weight;
}

std::string HttpDate() {
  // The text changes once a second: each thread keeps the last one it made.
  thread_local std::int64_t cachedSecond = -1;
  thread_local std::array<char, 32> cached{};
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (now != cachedSecond) {
    // Days since 1970-01-01 to a civil date (proleptic Gregorian).
    const std::int64_t days = now / 86400;
    const std::int64_t secondOfDay = now % 86400;
    // Counts days from 0000-03-01 instead. With years starting in March, the leap day falls at the
    // end of a year and needs no special case.
    const std::int64_t z = days + 719468;
    // The calendar repeats every 400 years, which are 146097 days.
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives whole years. For
    // 2026-12-14, day 20801, dayOfEra is 9784 and this gives (9784 - 6) / 365 = 26.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and five of them from March on span 153 days. Day 288 of that
    // year gives mp 9, then day 14 and month 12.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, hence the added one.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    // Starts with Thursday because 1970-01-01 was one; 20801 % 7 is 4, a Monday.
    static constexpr const char* kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(cached.data(), cached.size(), "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[days % 7], day,
                  kMonths[month - 1], year, static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    cachedSecond = now;
  }
  return cached.data();
}

}  // namespace korvalin
