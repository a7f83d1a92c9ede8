#include "server/WebPage.h"

#include "lookup/OutcomeWords.h"
#include "lookup/TableDate.h"
#include "server/EmbeddedFiles.h"
#include "version/Version.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace korvalin {

namespace {

// The one escaping of the page: any text as HTML text or attribute value.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '>': out.append("&gt;"); break;
      case '"': out.append("&quot;"); break;
      case '\'': out.append("&#39;"); break;
      case '\0': out.append("\xEF\xBF\xBD"); break;  // U+FFFD: HTML has no NUL
      default: out.push_back(c);
    }
  }
}

// The outcomes that get a note under the answer, in the page and in its
// script; a plate that was found and a blank box need none.
constexpr std::array kNoted{PlateOutcome::NotAllocated, PlateOutcome::NoOfficeForDigitCount, PlateOutcome::NotAPlate,
                            PlateOutcome::OtherProvince, PlateOutcome::InvalidText,          PlateOutcome::TableUnavailable};

std::string Note(PlateOutcome outcome) {
  if (std::find(kNoted.begin(), kNoted.end(), outcome) == kNoted.end()) return {};
  return OutcomeSentence(outcome).toStdString();
}

// The notes by outcome name, for the script: {"not-allocated":"Bu seri ...",...}.
std::string NotesJson() {
  QJsonObject notes;
  for (const PlateOutcome outcome : kNoted)
    notes.insert(QString::fromLatin1(OutcomeName(outcome)), OutcomeSentence(outcome));
  return QJsonDocument(notes).toJson(QJsonDocument::Compact).toStdString();
}

// The places in web/index.html that the server fills in.
enum class Slot { Notes, Asked, Heading, District, Note, TableDate, Version };

constexpr std::array<std::pair<std::string_view, Slot>, 7> kSlots{{{"notlar", Slot::Notes},
                                                                   {"sorulan", Slot::Asked},
                                                                   {"baslik", Slot::Heading},
                                                                   {"ilce", Slot::District},
                                                                   {"not", Slot::Note},
                                                                   {"tablo_tarihi", Slot::TableDate},
                                                                   {"surum", Slot::Version}}};

// The page's file cut at its slots: texts[0], slots[0], texts[1], ...,
// texts.back().
struct PageTemplate {
  std::string file;
  std::vector<std::string_view> texts;
  std::vector<Slot> slots;
};

const PageTemplate& Template() {
  static const PageTemplate page = [] {
    PageTemplate cut;
    cut.file = EmbeddedFile("web/index.html");
    const std::string_view file = cut.file;
    std::size_t at = 0;
    for (std::size_t open; (open = file.find("{{", at)) != std::string_view::npos;) {
      const std::size_t close = file.find("}}", open);
      const std::string_view name = file.substr(open + 2, close == std::string_view::npos ? 0 : close - open - 2);
      const auto slot = std::find_if(kSlots.begin(), kSlots.end(), [&](const auto& known) { return known.first == name; });
      if (slot == kSlots.end()) qFatal("korvalin-sunucu: web/index.html has an unknown slot at byte %zu", open);
      cut.texts.push_back(file.substr(at, open - at));
      cut.slots.push_back(slot->second);
      at = close + 2;
    }
    cut.texts.push_back(file.substr(at));
    return cut;
  }();
  return page;
}

}  // namespace

std::string PlateToLookUp(std::string_view boxText) {
  const std::size_t start = boxText.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string(boxText);
  // The first character, whole: a UTF-8 character is at most four bytes.
  const std::string_view bytes = boxText.substr(start, 4);
  const QString head = QString::fromUtf8(QByteArrayView(bytes.data(), bytes.size()));
  const char32_t first = head.size() >= 2 && head[0].isHighSurrogate() && head[1].isLowSurrogate()
                             ? QChar::surrogateToUcs4(head[0], head[1])
                             : head[0].unicode();
  if (!QChar::isLetter(first)) return std::string(boxText);
  return "34 " + std::string(boxText.substr(start));
}

std::string RenderPage(const PageModel& page) {
  static const std::string notes = NotesJson();
  static const std::string tableDate = QString::fromUtf16(kTableDateShown).toStdString();
  static const std::string version = VersionText().toStdString();

  std::string heading;
  std::string district;
  std::string note = page.error;
  if (page.answer) {
    // Another province is named where the window would show İSTANBUL.
    const PlateAnswer& answer = *page.answer;
    heading = (answer.outcome == PlateOutcome::OtherProvince ? answer.province : answer.heading).toStdString();
    district = answer.district.value_or(QString()).toStdString();
    if (note.empty()) note = Note(answer.outcome);
  }
  // The plate asked, upper-cased as the lookup read it, heads the answer.
  const std::string asked = page.answer ? page.answer->plateText.toStdString() : page.plate;

  const PageTemplate& cut = Template();
  std::string html;
  html.reserve(cut.file.size() + notes.size() + 256);
  for (std::size_t i = 0; i < cut.slots.size(); ++i) {
    html.append(cut.texts[i]);
    switch (cut.slots[i]) {
      case Slot::Notes: AppendEscaped(html, notes); break;
      case Slot::Asked: AppendEscaped(html, asked); break;
      case Slot::Heading: AppendEscaped(html, heading); break;
      case Slot::District: AppendEscaped(html, district); break;
      case Slot::Note: AppendEscaped(html, note); break;
      case Slot::TableDate: AppendEscaped(html, tableDate); break;
      case Slot::Version: AppendEscaped(html, version); break;
    }
  }
  html.append(cut.texts.back());
  return html;
}

std::string_view PageStyle() {
  static const std::string style = EmbeddedFile("web/stil.css");
  return style;
}

std::string_view PageScript() {
  static const std::string script = EmbeddedFile("web/sorgu.js");
  return script;
}

}  // namespace korvalin
