#include "server/WebPage.h"

#include "i18n/Translations.h"
#include "lookup/OutcomeWords.h"
#include "lookup/TableDate.h"
#include "server/EmbeddedFiles.h"
#include "version/Version.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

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

// The page's texts, written in Turkish and read in the page's language.
constexpr char kContext[] = "korvalin::WebPage";
//: The page's title, in the browser's tab and in search results.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Korvalin – plakayı hangi büro verdi?");
//: The page's description for search engines.
constexpr char kDescription[] = QT_TRANSLATE_NOOP(
    "korvalin::WebPage", "Korvalin, yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.");
//: The line under the page's heading; screen readers read it with the plate box.
constexpr char kIntro[] =
    QT_TRANSLATE_NOOP("korvalin::WebPage", "Yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.");
//: The caption over the plate box, as in the window.
constexpr char kLabel[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Plaka (Örnek: 34KVR44 )");
//: The button that looks the plate up, as in the window.
constexpr char kButton[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "BUL");
//: The answer's name for screen readers.
constexpr char kAnswerName[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Cevap");
//: The answer for a series that was never allocated, under the city, as in the window.
constexpr char kUnallocatedWord[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Verilmedi");
//: Before the reason when the page's script could not ask the server for an answer.
constexpr char kAskFailed[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Sorulamadı: ");
//: The date of the allocation table the answers come from ("04.04.2012").
constexpr char kTableDateLine[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Tablo tarihi: %1");
//: Shown in the answer's place when the address's plate is not text.
constexpr char kPlateNotUtf8[] =
    QT_TRANSLATE_NOOP("korvalin::WebPage", "Plaka geçerli bir metin değil (UTF-8 olmayan bayt).");
//: "Versiyon 4.00": the version number follows, as in the window.
constexpr char kVersion[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "Versiyon %1");
//: The link to the page in the other language, named in that language: the
//: Turkish page offers "English", the English page "Türkçe".
constexpr char kOtherLanguageName[] = QT_TRANSLATE_NOOP("korvalin::WebPage", "English");

std::string Text(Language language, const char* text) {
  return TextIn(language, kContext, text).toStdString();
}

// The outcomes that get a note under the answer, in the page and in its
// script; a plate that was found and a blank box need none.
constexpr std::array kNoted{PlateOutcome::NotAllocated, PlateOutcome::NoOfficeForDigitCount, PlateOutcome::NotAPlate,
                            PlateOutcome::OtherProvince, PlateOutcome::InvalidText,          PlateOutcome::TableUnavailable};

std::string Note(PlateOutcome outcome, Language language) {
  if (std::find(kNoted.begin(), kNoted.end(), outcome) == kNoted.end()) return {};
  return OutcomeSentence(outcome, language).toStdString();
}

// The notes by outcome name, for the script: {"not-allocated":"Bu seri ...",...}.
std::string NotesJson(Language language) {
  QJsonObject notes;
  for (const PlateOutcome outcome : kNoted)
    notes.insert(QString::fromLatin1(OutcomeName(outcome)), OutcomeSentence(outcome, language));
  return QJsonDocument(notes).toJson(QJsonDocument::Compact).toStdString();
}

Language OtherLanguage(Language language) {
  return language == Language::Turkish ? Language::English : Language::Turkish;
}

// The page's texts in one language, read once.
struct PageTexts {
  std::string code;  // "tr", "en"
  std::string title;
  std::string description;
  std::string intro;
  std::string label;
  std::string button;
  std::string answerName;
  std::string unallocated;
  std::string askFailed;
  std::string tableDate;
  std::string plateNotUtf8;
  std::string version;
  std::string notes;  // for the script, as NotesJson gives them
  std::string otherCode;
  std::string otherName;
};

PageTexts ReadTexts(Language language) {
  PageTexts texts;
  texts.code = LanguageCode(language).toStdString();
  texts.title = Text(language, kTitle);
  texts.description = Text(language, kDescription);
  texts.intro = Text(language, kIntro);
  texts.label = Text(language, kLabel);
  texts.button = Text(language, kButton);
  texts.answerName = Text(language, kAnswerName);
  texts.unallocated = Text(language, kUnallocatedWord);
  texts.askFailed = Text(language, kAskFailed);
  texts.tableDate = TextIn(language, kContext, kTableDateLine).arg(QStringView(kTableDateShown)).toStdString();
  texts.plateNotUtf8 = Text(language, kPlateNotUtf8);
  texts.version = TextIn(language, kContext, kVersion).arg(ShownVersionNumber()).toStdString();
  texts.notes = NotesJson(language);
  texts.otherCode = LanguageCode(OtherLanguage(language)).toStdString();
  texts.otherName = Text(language, kOtherLanguageName);
  return texts;
}

const PageTexts& TextsIn(Language language) {
  static const std::array<PageTexts, 2> texts{ReadTexts(Language::Turkish), ReadTexts(Language::English)};
  return texts[language == Language::Turkish ? 0 : 1];
}

// The address of the page in the language of `code` ("en"), for the same
// plate as it was sent.
std::string PageAddress(std::string_view code, std::string_view plate) {
  std::string address = "/?dil=" + std::string(code);
  if (!plate.empty())
    address += "&plaka=" + QUrl::toPercentEncoding(QString::fromUtf8(QByteArrayView(plate.data(), plate.size())))
                               .toStdString();
  return address;
}

// The places in web/index.html that the server fills in.
enum class Slot {
  Language,
  Description,
  Title,
  OtherAddress,
  OtherLanguage,
  OtherLanguageName,
  Intro,
  NamedLanguage,  // from here to NamedLanguageEnd: only where the language was named
  NamedLanguageEnd,
  Label,
  Button,
  AnswerName,
  Notes,
  Unallocated,
  AskFailed,
  Asked,
  Heading,
  District,
  Note,
  TableDate,
  Version
};

constexpr std::array<std::pair<std::string_view, Slot>, 21> kSlots{{{"dil", Slot::Language},
                                                                    {"tanitim", Slot::Description},
                                                                    {"sayfa_adi", Slot::Title},
                                                                    {"diger_adres", Slot::OtherAddress},
                                                                    {"diger_dil", Slot::OtherLanguage},
                                                                    {"diger_dil_adi", Slot::OtherLanguageName},
                                                                    {"aciklama", Slot::Intro},
                                                                    {"dil_secildiyse", Slot::NamedLanguage},
                                                                    {"/dil_secildiyse", Slot::NamedLanguageEnd},
                                                                    {"etiket", Slot::Label},
                                                                    {"dugme", Slot::Button},
                                                                    {"cevap_adi", Slot::AnswerName},
                                                                    {"notlar", Slot::Notes},
                                                                    {"verilmedi", Slot::Unallocated},
                                                                    {"sorulamadi", Slot::AskFailed},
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
    // A part left out ends where the page says.
    for (std::size_t i = 0; i < cut.slots.size(); ++i)
      if (cut.slots[i] == Slot::NamedLanguage &&
          std::find(cut.slots.begin() + i, cut.slots.end(), Slot::NamedLanguageEnd) == cut.slots.end())
        qFatal("korvalin-sunucu: web/index.html has {{dil_secildiyse}} without its end");
    return cut;
  }();
  return page;
}

}  // namespace

// Puts Istanbul's code before a text that begins with a letter: "  KVR44" becomes "34 KVR44",
// while "34KVR44" and "06 A 1" come back unchanged, leading spaces included. Applying it twice
// changes nothing more, since the result begins with a digit. The script's plateToLookUp must
// follow the same rule.
std::string PlateToLookUp(std::string_view boxText) {
  const std::size_t start = boxText.find_first_not_of(' ');
  // A box that is empty or holds only spaces is passed on as it is, so the lookup sees a blank and
  // not a lone "34".
  if (start == std::string_view::npos) return std::string(boxText);
  // The first character, whole: a UTF-8 character is at most four bytes.
  const std::string_view bytes = boxText.substr(start, 4);
  // Four bytes may cut a following character in half, but only the first one is looked at. Letters
  // beyond U+FFFF arrive as two surrogates and are joined before the letter test.
  const QString head = QString::fromUtf8(QByteArrayView(bytes.data(), bytes.size()));
  const char32_t first = head.size() >= 2 && head[0].isHighSurrogate() && head[1].isLowSurrogate()
                             ? QChar::surrogateToUcs4(head[0], head[1])
                             : head[0].unicode();
  if (!QChar::isLetter(first)) return std::string(boxText);
  return "34 " + std::string(boxText.substr(start));
}

std::string RenderPage(const PageModel& page) {
  const PageTexts& texts = TextsIn(page.language);

  std::string heading;
  std::string district;
  std::string note = page.error == PageError::PlateNotUtf8 ? texts.plateNotUtf8 : std::string();
  if (page.answer) {
    // Another province is named where the window would show İSTANBUL.
    const PlateAnswer& answer = *page.answer;
    heading = (answer.outcome == PlateOutcome::OtherProvince ? answer.province : answer.heading).toStdString();
    if (answer.district == QStringView(kUnallocated))
      district = texts.unallocated;
    else
      district = answer.district.value_or(QString()).toStdString();
    if (note.empty()) note = Note(answer.outcome, page.language);
  }
  // The plate asked, upper-cased as the lookup read it, heads the answer.
  const std::string asked = page.answer ? page.answer->plateText.toStdString() : page.plate;

  const PageTemplate& cut = Template();
  std::string html;
  html.reserve(cut.file.size() + texts.notes.size() + 1024);
  for (std::size_t i = 0; i < cut.slots.size(); ++i) {
    html.append(cut.texts[i]);
    switch (cut.slots[i]) {
      case Slot::Language: AppendEscaped(html, texts.code); break;
      case Slot::Description: AppendEscaped(html, texts.description); break;
      case Slot::Title: AppendEscaped(html, texts.title); break;
      case Slot::OtherAddress: AppendEscaped(html, PageAddress(texts.otherCode, page.plate)); break;
      case Slot::OtherLanguage: AppendEscaped(html, texts.otherCode); break;
      case Slot::OtherLanguageName: AppendEscaped(html, texts.otherName); break;
      case Slot::Intro: AppendEscaped(html, texts.intro); break;
      case Slot::NamedLanguage:
        // The form's field for the language is left out, up to its end,
        // where the address did not name the language.
        if (!page.languageNamed)
          while (cut.slots[i] != Slot::NamedLanguageEnd) ++i;
        break;
      case Slot::NamedLanguageEnd: break;
      case Slot::Label: AppendEscaped(html, texts.label); break;
      case Slot::Button: AppendEscaped(html, texts.button); break;
      case Slot::AnswerName: AppendEscaped(html, texts.answerName); break;
      case Slot::Notes: AppendEscaped(html, texts.notes); break;
      case Slot::Unallocated: AppendEscaped(html, texts.unallocated); break;
      case Slot::AskFailed: AppendEscaped(html, texts.askFailed); break;
      case Slot::Asked: AppendEscaped(html, asked); break;
      case Slot::Heading: AppendEscaped(html, heading); break;
      case Slot::District: AppendEscaped(html, district); break;
      case Slot::Note: AppendEscaped(html, note); break;
      case Slot::TableDate: AppendEscaped(html, texts.tableDate); break;
      case Slot::Version: AppendEscaped(html, texts.version); break;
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
