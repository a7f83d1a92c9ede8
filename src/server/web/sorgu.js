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
