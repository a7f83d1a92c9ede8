/*
 * Builds the HTML page on the server and holds the style sheet and script that the page links to.
 * Without the script, the form reloads the page and RenderPage writes the answer into it; with it,
 * the script asks the JSON API and fills the same elements. Both ways must agree, so the outcome
 * notes travel inside the page and the rule for plates typed without their code exists in C++ and
 * in JavaScript. Element ids and classes tie the three texts together: rename one in all of them.
 */
#include "server/WebPage.h"

#include "lookup/OutcomeWords.h"
#include "lookup/TableDate.h"
#include "version/Version.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace korvalin {

namespace {

// Works byte by byte, which leaves UTF-8 intact because the bytes of a multi-byte character never
// equal an ASCII one. Both kinds of quote are replaced, so the result fits inside a quoted
// attribute as well as between tags: a<"b" becomes a&lt;&quot;b&quot;.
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

// The note under an answer, by outcome name, in the page and in its script;
// a plate that was found and a blank box need none.
QJsonObject Notes() {
  // Keyed by outcome name, the same word the script receives as the answer's status. An outcome
  // left out here simply gets an empty note in both places, so a new one that needs a sentence
  // must be added to the list.
  QJsonObject notes;
  for (const PlateOutcome outcome :
       {PlateOutcome::NotAllocated, PlateOutcome::NoOfficeForDigitCount, PlateOutcome::NotAPlate,
        PlateOutcome::OtherProvince, PlateOutcome::InvalidText, PlateOutcome::TableUnavailable})
    notes.insert(QString::fromLatin1(OutcomeName(outcome)), OutcomeSentence(outcome));
  return notes;
}

// The three lines shown under the plate asked, as unescaped UTF-8; RenderPage escapes them when it
// writes them out.
struct AnswerView {
  std::string heading;
  std::string district;
  std::string note;
};

AnswerView View(const PlateAnswer& answer, const QJsonObject& notes) {
  AnswerView view;
  // Another province is named where the window would show İSTANBUL.
  view.heading = (answer.outcome == PlateOutcome::OtherProvince ? answer.province : answer.heading).toStdString();
  // An answer without a district gives an empty line, not a missing element, so the script still
  // finds something to fill.
  view.district = answer.district.value_or(QString()).toStdString();
  view.note = notes.value(QString::fromUtf8(OutcomeName(answer.outcome))).toString().toStdString();
  return view;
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

// Fills the fixed markup with up to one answer and one error. With neither, the same elements are
// written empty, ready for the script. The input box gets no value, so it is free for the next
// plate while the one asked stands above the answer.
std::string RenderPage(const PageModel& page) {
  const QJsonObject notes = Notes();
  AnswerView view;
  if (page.answer) view = View(*page.answer, notes);
  // An error takes the place of the outcome's note, so it must be set after View has filled the
  // note in.
  if (!page.error.empty()) view.note = page.error;
  // The plate asked, upper-cased as the lookup read it, heads the answer.
  const std::string asked = page.answer ? page.answer->plateText.toStdString() : page.plate;

  std::string html;
  // A starting size to spare reallocations, not a limit.
  html.reserve(4096);
  html.append(R"(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Korvalin, yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.">
<title>Korvalin – plakayı hangi büro verdi?</title>
<link rel="stylesheet" href="/stil.css">
<link rel="icon" href="/favicon.ico">
<script src="/sorgu.js" defer></script>
</head>
<body>
<main class="pencere">
<h1>Korvalin</h1>
<p class="aciklama" id="aciklama">Yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.</p>
<form id="sorgu" action="/" method="get" class="sorgu">
<label for="plaka">Plaka (Örnek: 34KVR44 )</label>
<div class="satir">
<input id="plaka" name="plaka" type="text" placeholder="34" aria-describedby="aciklama" autocomplete="off" autocapitalize="characters" spellcheck="false">
<button type="submit">BUL</button>
</div>
</form>
<section id="cevap" class="cevap" aria-live="polite" aria-atomic="true" aria-label="Cevap" data-notlar=")");
  // The JSON's double quotes would end the attribute, so they go in as &quot;; the browser turns
  // them back before the script parses the text.
  AppendEscaped(html, QJsonDocument(notes).toJson(QJsonDocument::Compact).toStdString());
  html.append(R"(">
<p class="sorulan" id="sorulan">)");
  AppendEscaped(html, asked);
  html.append(R"(</p>
<p class="baslik" id="baslik">)");
  AppendEscaped(html, view.heading);
  html.append(R"(</p>
<p class="ilce" id="ilce">)");
  AppendEscaped(html, view.district);
  html.append(R"(</p>
<p class="not" id="not">)");
  AppendEscaped(html, view.note);
  html.append(R"(</p>
</section>
<p class="tarih">Tablo tarihi: <time datetime=")");
  // The time element takes the date twice: kTableDate for programs in its attribute,
  // kTableDateShown for readers as its text.
  html.append(kTableDate);
  html.append(R"(">)");
  html.append(QString::fromUtf16(kTableDateShown).toStdString());
  html.append(R"(</time></p>
<p class="surum">)");
  AppendEscaped(html, VersionText().toStdString());
  html.append(R"( · <a href="/api/v1/openapi.json">API</a></p>
</main>
</body>
</html>
)");
  return html;
}

// The view points at a string literal and so stays valid for the whole run. The minimum heights
// keep room for empty answer lines, so the page does not jump when the script fills them. The
// note's margin needs !important because ".cevap p" is more specific than ".not" and would set it
// to 0.
std::string_view PageStyle() {
  // The window's colours: a dusk sky, the dark blue plate box with white
  // italic type, the pale blue heading over the white district with its
  // black shadow, and the button in a highlight blue with black type (the
  // window takes the system's; a page cannot rely on one that reads well).
  // Every text reaches 4.5:1 against whatever lies behind it.
  return R"(*{box-sizing:border-box}
html{background:#0d1c3f}
body{margin:0;min-height:100vh;color:#fff;
font:bold 13px "MS Sans Serif","DejaVu Sans",sans-serif;
background:radial-gradient(ellipse at 0 100%,rgba(232,122,40,.55),rgba(232,122,40,0) 55%),
linear-gradient(#0d1c3f,#1b3a74 55%,#27508f)}
.pencere{max-width:432px;margin:0 auto;padding:16px 16px 24px}
h1{margin:0 0 12px;font-size:13px;letter-spacing:.05em;color:#fff}
.aciklama{margin:0 0 12px;font-weight:normal;font-size:15px}
.sorgu label{display:block;text-align:center;margin-bottom:6px}
.satir{display:flex;gap:8px;align-items:stretch}
#plaka{flex:1 1 auto;min-width:0;height:51px;padding:0 4px;background:#345083;color:#fff;
border:1px solid #000;border-radius:0;text-align:center;
font:italic bold 35px Arial,"Liberation Sans",sans-serif}
#plaka::placeholder{color:#CCDFF0;opacity:1;font-weight:normal}
button{flex:0 0 65px;background:#3399FF;color:#000;border:1px solid #000;border-radius:0;
font:bold 16px "MS Sans Serif","DejaVu Sans",sans-serif;cursor:pointer}
#plaka:focus-visible,button:focus-visible{outline:3px solid #CCDFF0;outline-offset:2px}
.cevap{min-height:120px;margin-top:20px;text-align:center}
.cevap p{margin:0;overflow-wrap:anywhere}
.sorulan{min-height:1.3em;font-size:15px;letter-spacing:.05em}
.baslik{min-height:1.1em;color:#CCDFF0;font:italic bold clamp(36px,13vw,59px)/1.1 Arial,"Liberation Sans",sans-serif}
.ilce{min-height:1.2em;color:#fff;text-shadow:1.33px 0 0 #000;
font:italic bold clamp(24px,8.5vw,37px)/1.2 Arial,"Liberation Sans",sans-serif}
.not{margin-top:8px!important;font-weight:normal;font-size:15px}
.tarih,.surum{margin:16px 0 0;text-align:center}
.surum{margin-top:4px;font-weight:normal}
a{color:#CCDFF0}
@media (min-width:700px){.pencere{margin-top:8vh;border:1px solid #000;
background:rgba(13,28,63,.35)}}
)";
}

// On submit the box is upper-cased by Turkish rules, so i becomes İ, and a box of spaces sends
// nothing. Typing KVR44 asks for q=34%20KVR44, and the same query goes into the address bar, so a
// reload asks for the same plate. The box is emptied only if it still holds what was sent, which
// keeps anything typed while waiting. A failed request or an error status clears the old answer
// and puts the message in the note. Texts are set through textContent, so markup in them is shown
// as plain characters.
std::string_view PageScript() {
  // The form also works without this script; with it, the answer comes from
  // the API and is shown in place.
  return R"('use strict';
(function () {
  var form = document.getElementById('sorgu');
  var box = document.getElementById('plaka');
  var section = document.getElementById('cevap');
  var asked = document.getElementById('sorulan');
  var heading = document.getElementById('baslik');
  var district = document.getElementById('ilce');
  var note = document.getElementById('not');
  var notes = JSON.parse(section.getAttribute('data-notlar') || '{}');

  // The box's text as the server reads it without this script: a text that
  // begins with a letter is an Istanbul plate typed without its code.
  function plateToLookUp(text) {
    var rest = text.replace(/^ +/, '');
    return /^\p{L}/u.test(rest) ? '34 ' + rest : text;
  }
  function upperCase() {
    box.value = box.value.toLocaleUpperCase('tr-TR');
  }
  function show(plate, answer) {
    asked.textContent = plate.toLocaleUpperCase('tr-TR');
    var province = answer.status === 'other-province' && answer.province ? answer.province : '';
    heading.textContent = answer.heading || province;
    district.textContent = answer.district || '';
    note.textContent = notes[answer.status] || '';
  }

  box.addEventListener('blur', upperCase);

  // As the page without the script: the answer names the plate asked and the
  // box is emptied for the next one, unless typing has already begun there.
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    upperCase();
    var typed = box.value;
    if (typed.replace(/ /g, '') === '') return;
    var plate = plateToLookUp(typed);
    var query = encodeURIComponent(plate);
    fetch('/api/v1/plaka?q=' + query, { headers: { Accept: 'application/json' } })
      .then(function (response) {
        return response.json().then(function (body) {
          if (!response.ok) throw new Error(body.message || response.statusText);
          return body;
        });
      })
      .then(function (answer) {
        show(plate, answer);
        if (box.value === typed) box.value = '';
        history.replaceState(null, '', '/?plaka=' + query);
      })
      .catch(function (error) {
        asked.textContent = '';
        heading.textContent = '';
        district.textContent = '';
        note.textContent = 'Sorulamadı: ' + error.message;
      });
  });
})();
)";
}

}  // namespace korvalin
