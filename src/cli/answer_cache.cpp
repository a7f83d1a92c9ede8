#include "cli/AnswerCache.h"

namespace korvalin {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

size_t AnswerCache::Hash::operator()(std::string_view text) const noexcept {
  size_t hash = 14695981039346656037ull;  // FNV-1a: short keys, cheap and good enough
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

bool AnswerCache::Prepare(std::string_view line, bool* plain) {
  if (line.size() > kMaxLine) return false;
  bool control = false;
  char* out = key_;
  for (const char raw : line) {
    const unsigned char c = static_cast<unsigned char>(raw);
    if (c >= 0x80) return false;
    if (c == ' ') continue;
    control |= c < 0x20 || c == '\\' || c == 0x7F;
    if (c >= 'a' && c <= 'z') {
      if (c == 'i' && dottedI_) return false;
      *out++ = static_cast<char>(c - ('a' - 'A'));
    } else {
      *out++ = static_cast<char>(c);
    }
  }
  *plain = !control;
  keySize_ = static_cast<size_t>(out - key_);
  if (keySize_ < 2) return true;  // the whole (short) text is the key
  if (key_[0] != '3' || key_[1] != '4') {
    keySize_ = 0;
    out = key_;
    *out++ = '#';  // no Istanbul plate: one answer for all
    keySize_ = 1;
    return true;
  }

  // key_ = "34" + letters + digit run; keep the run's length only.
  size_t runStart = keySize_;
  while (runStart > 2 && IsDigit(key_[runStart - 1])) --runStart;
  const std::string_view letters(key_ + 2, runStart - 2);
  if (letters.size() > 3) return false;
  for (const char c : letters)
    if (IsDigit(c)) return false;
  const size_t digits = keySize_ - runStart;
  const bool clubBlock = digits == 4 && (letters == "FB" || letters == "GS");
  if (!clubBlock) keySize_ = runStart;
  key_[keySize_++] = '#';
  char count[24];
  size_t n = 0;
  size_t rest = digits;
  do count[n++] = static_cast<char>('0' + rest % 10);
  while ((rest /= 10) != 0);
  while (n > 0) key_[keySize_++] = count[--n];
  return true;
}

const std::string* AnswerCache::Find() const {
  const auto found = answers_.find(Key());
  return found == answers_.end() ? nullptr : &found->second;
}

const std::string& AnswerCache::Store(std::string answer) {
  if (answers_.size() >= kMaxEntries) answers_.clear();
  return answers_.insert_or_assign(std::string(Key()), std::move(answer)).first->second;
}

}  // namespace korvalin
