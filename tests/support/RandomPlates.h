#pragma once

#include <QRandomGenerator>

#include <string>
#include <vector>

namespace korvalin::test {

// `count` random plate-like lines: mostly "34" and up to eight characters
// from letters (some lower case, among them i), digits, blanks, tabs, "?",
// apostrophes and backslashes; a tenth begin with another number instead of
// 34, and a quarter end in a club number near the block border of 1000.
inline std::vector<std::string> RandomPlateLines(QRandomGenerator& random, int count) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPRSTUVYZabgisz?'\t\\ 0123456789";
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

}  // namespace korvalin::test
