// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The pictures the page shows, drawn for the screen's density (state.js,
// set by fit.js): the file of each picture at its scale and format, the
// caption's icon, and the opening slideshow's pictures, decoded before they
// show.
/* global $, state */
/* exported kFiles, pictureFile, pictureSource, captionIconSource, pictureFiles, showDrawing, pictureFormatChosen,
   prepareOpeningPicture, showOpeningPicture */

// The scales the pictures are drawn at (name@Nx.ext beside name.ext) and the
// theme icons' sizes, from the build's facts.
const kPictureScales = zentileFacts.pictureScales;
const kThemeIconSizes = zentileFacts.themeIconSizes;
// Each JPEG picture comes also as WebP beside it, a sixth of its size: a
// browser that decodes WebP (the page's head asks) gets the WebP files, any
// other the JPEGs, and neither is sent the other. Settled before the game
// starts.
let webp = false;
const pictureFormatChosen = zentileWebp.then((decodes) => {
  webp = decodes;
});
// The scale of the drawing for the density: the smallest that is not
// coarser, else the finest.
function drawnScale() {
  return kPictureScales.find((s) => s >= state.density - 0.01) || kPictureScales[kPictureScales.length - 1];
}
// A picture's file at a scale, from its file at scale 1, as the build names it.
const kFiles = zentileFacts.files;
function scaledFile(name, scale) {
  if (scale === 1) return name;
  const [, stem, extension] = name.match(/^(.*)(\.\w+)$/);
  return kFiles.scaledPicture.replace('{name}', stem).replace('{scale}', scale).replace('{ext}', extension);
}
const openingPicture = (index) => kFiles.openingPicture.replace('{index}', index);
// The file the page shows for a picture named by its file at scale 1
// ('art/opening3.jpg'): the drawing for the density, in the lightest
// format the browser decodes ('art/opening3@5x.webp').
function pictureFile(name) {
  const file = scaledFile(name, drawnScale());
  return webp ? file.replace(/\.jpg$/, `.${kFiles.lighterFormat}`) : file;
}
// That file as a srcset, declared at its own scale so that it keeps its
// size in CSS pixels.
function pictureSource(name) {
  return `${pictureFile(name)} ${drawnScale()}x`;
}
// The caption's icon: the theme icon or program icon drawn nearest to its size on the screen.
function captionIconSource() {
  const sizes = kThemeIconSizes
    .map((size) => [size, kFiles.themeIcon.replaceAll('{size}', size)])
    .concat(kPictureScales.map((s) => [zentileFacts.programIconSize * s, scaledFile(kFiles.programIcon, s)]))
    .sort((a, b) => a[0] - b[0]);
  const shown = zentileFacts.captionIconSize;
  const [size, file] = sizes.find(([size]) => size >= shown * state.density - 0.01) || sizes[sizes.length - 1];
  return `${file} ${size / shown}x`;
}
// Every picture the page shows at this density, those of the opening
// slideshow included: the ones the service worker keeps for this screen.
function pictureFiles() {
  const files = [pictureFile(kFiles.programIcon), captionIconSource().split(' ')[0]];
  for (let index = 0; index < zentileFacts.openingPictureCount; ++index) files.push(pictureFile(openingPicture(index)));
  return files;
}
// Without a src beside it, the one drawing in srcset is the one shown, at its declared density.
function showDrawing(picture, source) {
  picture.removeAttribute('src');
  picture.srcset = source;
}
const prepared = new Map();

function prepareOpeningPicture(index) {
  const source = pictureSource(openingPicture(index));
  if (prepared.has(source)) return;
  const picture = new Image();
  picture.srcset = source;
  prepared.set(source, picture);
  picture.decode().catch(() => prepared.delete(source));
}

function showOpeningPicture(index) {
  const picture = $('imgOpening');
  picture.dataset.name = openingPicture(index);
  picture.srcset = pictureSource(picture.dataset.name);
  picture.hidden = false;
}
