// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "CellSymbols.h"
#include "look/MainWindowLook.h"
#include "modFunction.h"
#include "stages/StageModes.h"

class QKeyEvent;
class QPushButton;
class QStyle;

namespace zentile {

// The field picField and its control array of cell buttons cmdButton.
// Button 0 is the template that lives as long as the field; buttons 1 and up
// are created as its copies for a board and destroyed when the board ends.
// On the keyboard the arrow keys move the focus from cell to cell as on the
// grid, and Space or Return presses the focused cell like a mouse click.
class CellField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxButtons = kMaxBoardCells;
    static constexpr int kCellSize = look::kCellSize;

    explicit CellField(QWidget* parent, CellLook look = CellLook::ColourOnly);

    int16_t ButtonCount() const { return count_; }
    QPushButton* Button(int16_t index) const;
    void CreateButton(int16_t index);
    // Safe from inside the button's own click: the widget is hidden at once
    // and deleted once control is back in the event loop.
    void DestroyButton(int16_t index);
    void SetColour(int16_t index, std::optional<uint32_t> colour);

signals:
    void cellClicked(int16_t index);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireButton(QPushButton* button, int16_t index);
    void ApplyColour(int16_t index, modFunction::ColourKey key);
    int16_t IndexOf(const QObject* button) const;
    // Handles a key pressed on a live cell button; false leaves it to the button.
    bool CellKeyPress(QPushButton* button, const QKeyEvent& event);
    // Marks the window as one where the keyboard is in use, which shows the focus mark.
    void ShowKeyboardFocus(QWidget* focused);
    void RebuildPalettes();

    std::array<QPushButton*, kMaxButtons> buttons_{};
    // The colour key each button shows; none before its first paint.
    std::array<std::optional<modFunction::ColourKey>, kMaxButtons> shownKey_{};
    int16_t count_ = 0;
    QStyle* cellStyle_ = nullptr;
    std::array<QPalette, modFunction::kColourKeyCount> palettes_;
};

} // namespace zentile
