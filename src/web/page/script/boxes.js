// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The modal boxes the game opens, the message box and the password box: each
// resolves once the player answers it, its text broken between phrases.
// Placed by fit.js.
/* global $, placeDialog */
/* exported showMessage, askText */

// Opens a modal box and resolves with its answer once the player gives it;
// the game then says where the keyboard goes.
function runBox(dialog, answer) {
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(answer(dialog.returnValue)), { once: true });
    dialog.returnValue = '';
    dialog.dataset.shown = Number(dialog.dataset.shown || 0) + 1;
    dialog.showModal();
    placeDialog(dialog);
  });
}

// Japanese runs its words together; a line may break between any two
// letters, and so inside a word (「見つかりませ」「ん。」). The boxes break
// only between phrases: before a word that starts with a kanji, katakana
// or Latin letter or a digit where the word before ends in kana (a
// particle, an ending) or a closing or ending mark, and at spaces; a phrase wider than the box still
// breaks anywhere (the style's overflow-wrap).
const words = typeof Intl.Segmenter === 'function' ? new Intl.Segmenter('ja', { granularity: 'word' }) : null;
const phraseStart = /^[\p{Script=Han}\p{Script=Katakana}\p{Script=Latin}\p{Nd}]/u;
const phraseEnd = /[\p{Script=Hiragana}\p{Pe}\p{Pf}\p{Po}]$/u;
function setPhrases(element, text) {
  element.textContent = '';
  if (!words) {
    element.textContent = text;
    return;
  }
  let run = '';
  let before = '';
  for (const { segment } of words.segment(text)) {
    if (run && phraseEnd.test(before) && phraseStart.test(segment)) {
      element.append(run, document.createElement('wbr'));
      run = '';
    }
    run += segment;
    before = segment;
  }
  element.append(run);
}

function showMessage(text) {
  setPhrases($('boxText'), text);
  return runBox($('box'), () => undefined);
}

function askText(prompt, title) {
  $('askTitle').textContent = title;
  setPhrases($('askPrompt'), prompt);
  $('askInput').value = '';
  const answer = runBox($('ask'), (value) => (value === 'ok' ? $('askInput').value : ''));
  $('askInput').focus();
  return answer;
}
