// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The version dialog: modeless; the game decides when it opens, the player
// closes it. Placed by fit.js.
/* global $, placeDialog */
/* exported versionDialogExists, showVersionDialog */

function versionDialogExists() {
  return $('frmVersion').open;
}

function showVersionDialog() {
  const dialog = $('frmVersion');
  if (!dialog.open) {
    dialog.show();
    placeDialog(dialog);
  }
  $(zentileFacts.closeButton).focus();
}

$(zentileFacts.closeButton).addEventListener('click', () => $('frmVersion').close());
$('frmVersion').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') $('frmVersion').close();
});
