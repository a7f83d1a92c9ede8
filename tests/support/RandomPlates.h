#pragma once

#include <QRandomGenerator>

#include <string>
#include <vector>

namespace korvalin::test {

// `count` random plate-like lines: mostly "34" and up to eight characters
// from letters (some lower case, among them i), digits, blanks, tabs, "?",
// double quotes, apostrophes and backslashes; a tenth begin with another number instead of
// 34, and a quarter end in a club number near the block border of 1000.
inline std::vector<std::string> RandomPlateLines(QRandomGenerator& random, int count) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPRSTUVYZabgisz?'\"\t\\ 0123456789";
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string line = random.bounded(10) == 0 ? std::to_string(random.bounded(100)) : "34";
    const int length = static_cast<int>(random.bounded(9));
    for (int j = 0; j < length; ++j) line.push_back(alphabet[random.bounded(static_cast<quint32>(alphabet.size()))]);
    if (random.bounded(4) == 0) line.append(" FB 1000").resize(line.size() - random.bounded(3));
    lines.push_back(line);
  }
  return lines;
}

// Every letter group of one to three letters A-Z with a number of every
// length from none to six digits ("34AB", "34AB1", ... "34AB123456"), every
// number 0000-9999 of the club series FB and GS, and a few plates of other
// provinces: the lines whose answers a remembered-answer path must get right.
inline std::vector<std::string> EveryLetterGroupPlate() {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> groups;
  for (const char a : letters) {
    groups.push_back({a});
    for (const char b : letters) {
      groups.push_back({a, b});
      for (const char c : letters) groups.push_back({a, b, c});
    }
  }
  std::vector<std::string> lines;
  for (const std::string& group : groups)
    for (const char* number : {"", "1", "12", "123", "1234", "12345", "123456"}) lines.push_back("34" + group + number);
  for (const char* club : {"34 FB ", "34 gs "})
    for (int n = 0; n <= 9999; ++n) lines.push_back(club + std::to_string(10000 + n).substr(1));
  for (const char* other : {"06 ABC 12", "06 XYZ 99", "06ABCD12", "06 1234", "06", "00 ABC 12", "99 ABC 12"})
    lines.push_back(other);
  return lines;
}

}  // namespace korvalin::test
