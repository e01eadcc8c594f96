// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace zentile {

// Moves a top-level window, frame included, to the centre of the screen's
// available area.
void CentreOnScreen(QWidget& window);

} // namespace zentile
