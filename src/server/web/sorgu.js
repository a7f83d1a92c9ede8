// The form also works without this script; with it, the answer comes from
// the API and is shown in place.
'use strict';
(function () {
  var form = document.getElementById('sorgu');
  var box = document.getElementById('plaka');
  var section = document.getElementById('cevap');
  var asked = document.getElementById('sorulan');
  var heading = document.getElementById('baslik');
  var district = document.getElementById('ilce');
  var note = document.getElementById('not');
  var notes = JSON.parse(section.getAttribute('data-notlar') || '{}');
  // The page's own texts in its language, and the language itself where the
  // address named it (the form's hidden field): the address the script
  // writes keeps it, as the form without the script would.
  var unallocated = section.getAttribute('data-verilmedi');
  var askFailed = section.getAttribute('data-sorulamadi');
  var language = document.documentElement.lang;
  var named = form.elements.namedItem('dil');
  var otherLanguage = document.getElementById('diger-dil');
  var otherPage = otherLanguage.getAttribute('href').split('&')[0];

  // The box's text as the server reads it without this script: a text that
  // begins with a letter is an Istanbul plate typed without its code.
  function plateToLookUp(text) {
    var rest = text.replace(/^ +/, '');
    return /^\p{L}/u.test(rest) ? '34 ' + rest : text;
  }
  // Upper-cased as the server reads a plate: i, ı and İ are all a plate's
  // I (no plate carries an İ); the other letters the Turkish way.
  function plateCapitals(text) {
    return text.replace(/[iıİ]/g, 'I').toLocaleUpperCase('tr-TR');
  }
  function upperCase() {
    box.value = plateCapitals(box.value);
  }
  function show(plate, answer) {
    asked.textContent = plateCapitals(plate);
    var province = answer.status === 'other-province' && answer.province ? answer.province : '';
    heading.textContent = answer.heading || province;
    // The API names a series never allocated in Turkish, as machines read
    // it; the page says it in its own language.
    district.textContent = answer.status === 'not-allocated' && answer.district ? unallocated : answer.district || '';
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
    // The API's errors come back in the page's language.
    fetch('/api/v1/plaka?q=' + query, { headers: { Accept: 'application/json', 'Accept-Language': language } })
      .then(function (response) {
        return response.json().then(function (body) {
          if (!response.ok) throw new Error(body.message || response.statusText);
          return body;
        });
      })
      .then(function (answer) {
        show(plate, answer);
        if (box.value === typed) box.value = '';
        var kept = named ? 'dil=' + encodeURIComponent(named.value) + '&' : '';
        history.replaceState(null, '', '/?' + kept + 'plaka=' + query);
        otherLanguage.setAttribute('href', otherPage + '&plaka=' + query);
      })
      .catch(function (error) {
        asked.textContent = '';
        heading.textContent = '';
        district.textContent = '';
        note.textContent = askFailed + error.message;
      });
  });
})();
