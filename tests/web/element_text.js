// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

/* exported elementText */

// The text an element shows, as chromedriver and geckodriver give it
// (Selenium's getVisibleText atom): the text of shown elements only, each
// line trimmed, spaces collapsed unless preformatted, one line break around
// a block, a no-break space as a space. isShown is Selenium's isDisplayed atom.
function elementText(element, isShown) {
  const inline = ['inline', 'inline-block', 'inline-table', 'none', 'table-cell', 'table-column', 'table-column-group'];
  const lines = [''];
  const last = () => lines[lines.length - 1];
  const blank = (line) => !line.trim();
  const trim = (text) => text.replace(/^[^\S\xa0]+|[^\S\xa0]+$/g, '');

  function fromText(node, whiteSpace, transform) {
    let text = node.nodeValue.replace(/[\u200b\u200e\u200f]/g, '').replace(/\r\n|\r/g, '\n');
    if (whiteSpace === 'normal' || whiteSpace === 'nowrap') text = text.replace(/\n/g, ' ');
    // Preformatted spaces are kept from the trimming as no-break ones.
    text =
      whiteSpace === 'pre' || whiteSpace === 'pre-wrap'
        ? text.replace(/[ \f\t\v\u2028\u2029]/g, '\xa0')
        : text.replace(/[ \f\t\v\u2028\u2029]+/g, ' ');
    if (transform === 'uppercase') text = text.toUpperCase();
    else if (transform === 'lowercase') text = text.toLowerCase();
    const line = lines.pop();
    lines.push(line + (line.endsWith(' ') && text.startsWith(' ') ? text.slice(1) : text));
  }

  function fromElement(node) {
    if (node.tagName === 'BR') {
      lines.push('');
      return;
    }
    const style = getComputedStyle(node);
    const cell = node.tagName === 'TD' || style.display === 'table-cell';
    const block = node.tagName !== 'TD' && !inline.includes(style.display);
    if (block && !blank(last())) lines.push('');
    // A hidden element's own text goes, not that of a child shown again.
    const shown = isShown(node);
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE && shown) fromText(child, style.whiteSpace, style.textTransform);
      else if (child.nodeType === Node.ELEMENT_NODE) fromElement(child);
    }
    const line = last();
    if (cell && line && !line.endsWith(' ')) lines[lines.length - 1] += ' ';
    if (block && !blank(line)) lines.push('');
  }

  fromElement(element);
  return trim(lines.map(trim).join('\n')).replace(/\xa0/g, ' ');
}
