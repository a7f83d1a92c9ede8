/*
 * Decides the input's encoding from its first bytes, then passes text through or converts it.
 * Decode collects bytes in head_ through Decide until the choice is made, and from then on uses
 * Convert only when a decoder was set. Finish must come last, as it settles a choice still open
 * and reports a unit cut short.
 */
#include "cli/InputDecoder.h"

#include <array>

namespace korvalin {

namespace {

constexpr std::array<std::string_view, 5> kMarks = {
    std::string_view("\xEF\xBB\xBF"), std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF"),
    std::string_view("\xFF\xFE\x00\x00", 4), std::string_view("\x00\x00\xFE\xFF", 4)};

// Whether more bytes could still make `head` a byte-order mark.
bool CouldGrowIntoMark(std::string_view head) {
  // A complete mark no longer counts as growing into itself, but FF FE still waits: 00 00 after it
  // would make the longer mark.
  for (const std::string_view mark : kMarks)
    if (head.size() < mark.size() && mark.substr(0, head.size()) == head) return true;
  return false;
}

}  // namespace

std::string_view InputDecoder::Decode(std::string_view bytes) {
  if (!decided_) return Decide(bytes, false);
  return decoder_.isValid() ? Convert(bytes) : bytes;
}

std::string_view InputDecoder::Finish() {
  if (!decided_) return Decide({}, true);
  text_.clear();
  if (!decoder_.isValid()) return text_;
  // Part of a unit left in the decoder: not text.
  if (converted_ % unitSize_ != 0) text_.push_back('\xFF');
  utf8_.Finish(text_);
  return text_;
}

// Holds the first bytes back until they are, or cannot be, a byte-order mark.
std::string_view InputDecoder::Decide(std::string_view bytes, bool atEnd) {
  head_.append(bytes);
  const std::string_view head = head_;
  if (!atEnd && CouldGrowIntoMark(head)) return {};
  decided_ = true;
  const std::optional<QStringConverter::Encoding> encoding =
      QStringConverter::encodingForData(QByteArrayView(head.data(), static_cast<qsizetype>(head.size())));
  if (!encoding || *encoding == QStringConverter::Utf8) {
    if (head.starts_with(kMarks[0])) return head.substr(kMarks[0].size());
    return head;
  }
  decoder_ = QStringDecoder(*encoding);  // drops the mark itself
  unitSize_ = *encoding == QStringConverter::Utf16LE || *encoding == QStringConverter::Utf16BE ? 2 : 4;
  // The mark is counted in converted_ too; it is exactly one unit long, so the remainder Finish
  // tests stays right.
  const std::string_view rest = Convert(head);
  if (!atEnd) return rest;
  // Copied first, since `rest` views text_ and Finish clears it.
  const std::string converted(rest);
  const std::string_view end = Finish();
  text_ = converted + std::string(end);
  return text_;
}

std::string_view InputDecoder::Convert(std::string_view bytes) {
  text_.clear();
  converted_ += bytes.size();
  const QString units = decoder_(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  utf8_.Append(std::u16string_view(reinterpret_cast<const char16_t*>(units.utf16()), static_cast<size_t>(units.size())),
               text_);
  return text_;
}

}  // namespace korvalin
