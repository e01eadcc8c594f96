// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellField.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "CellButtonStyle.h"
#include "WindowOps.h"
#include "flow/Focus.h"
#include "handlers/AccessibleNames.h"
#include "look/CellSymbolShape.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"

namespace zentile {

namespace {

QColor ColourOf(const look::Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

} // namespace

CellField::CellField(QWidget* parent, CellLook look)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(look::kScreenNames.at(static_cast<int>(Screen::picField))));
    // A palette per colour, swapped in as a state changes: cheaper than
    // style sheets, which re-polish the button on every change.
    cellStyle_ = new CellButtonStyle(look);
    cellStyle_->setParent(this);
    RebuildPalettes();

    auto* cell0 = new QPushButton(this);
    cell0->setObjectName("cmdButton0");
    cell0->setStyle(cellStyle_);
    cell0->setGeometry(0, 0, kCellSize, kCellSize);
    cell0->setPalette(QPalette(ColourOf(look::CellRgb(modFunction::ColourKey::Red)))); // replaced by the first paint
    cell0->hide();
    WireButton(cell0, 0);
    buttons_[0] = cell0;
    count_ = 1;
}

QPushButton* CellField::Button(int16_t index) const
{
    return index >= 0 && index < count_ ? buttons_[index] : nullptr;
}

void CellField::CreateButton(int16_t index)
{
    if (index < 1 || index >= kMaxButtons || buttons_[index])
        return;
    const QPushButton* cell0 = buttons_[0];
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("cmdButton%1").arg(index));
    button->setStyle(cellStyle_);
    button->resize(cell0->size());
    button->setText(cell0->text());
    button->setPalette(cell0->palette());
    SetCellSymbol(button, CellSymbolOf(cell0));
    button->hide();
    WireButton(button, index);
    // Tab runs row by row: each cell right after the cell before it.
    for (int16_t before = static_cast<int16_t>(index - 1); before >= 0; --before) {
        if (buttons_[before]) {
            QWidget::setTabOrder(buttons_[before], button);
            break;
        }
    }
    buttons_[index] = button;
    shownKey_[index].reset();
    count_ = std::max<int16_t>(count_, static_cast<int16_t>(index + 1));
}

void CellField::DestroyButton(int16_t index)
{
    if (index < 1 || index >= kMaxButtons || !buttons_[index])
        return;
    QPushButton* button = buttons_[index];
    buttons_[index] = nullptr;
    shownKey_[index].reset();
    // Neither a click nor a key reaches the game from a button on its way out.
    button->disconnect(this);
    button->removeEventFilter(this);
    button->hide();
    button->deleteLater();
    while (count_ > 1 && !buttons_[count_ - 1])
        --count_;
}

void CellField::SetColour(int16_t index, std::optional<uint32_t> colour)
{
    if (index < 0 || index >= kMaxButtons)
        return;
    const modFunction::ColourKey key = modFunction::ColourKeyOf(colour);
    // Setting the colour a button already shows would only cost a repaint.
    if (shownKey_[index] != key)
        ApplyColour(index, key);
}

void CellField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        // State 0 follows the system's button face: pick up a new colour scheme.
        RebuildPalettes();
        for (int16_t i = 0; i < count_; ++i) {
            if (buttons_[i] && shownKey_[i])
                ApplyColour(i, *shownKey_[i]);
        }
    }
    QWidget::changeEvent(event);
}

bool CellField::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int16_t index = IndexOf(watched);
        if (index >= 0 && CellKeyPress(buttons_[index], static_cast<QKeyEvent&>(*event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CellField::WireButton(QPushButton* button, int16_t index)
{
    connect(button, &QPushButton::clicked, this, [this, index] { emit cellClicked(index); });
    button->installEventFilter(this);
}

int16_t CellField::IndexOf(const QObject* button) const
{
    for (int16_t i = 0; i < count_; ++i) {
        if (buttons_[i] && buttons_[i] == button)
            return i;
    }
    return -1;
}

bool CellField::CellKeyPress(QPushButton* button, const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    int dx = 0, dy = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One press per stroke, as Space gives: a held key must not race
        // through the boxes a clear opens.
        ShowKeyboardFocus(button);
        if (!event.isAutoRepeat())
            button->click();
        return true;
    case Qt::Key_Space:
        ShowKeyboardFocus(button);
        return false; // the button presses itself on Space, as any button does
    default:
        return false;
    }
    ShowKeyboardFocus(button);
    if (const auto next = CellBeside(IndexOf(button), dx, dy)) {
        if (QPushButton* cell = Button(*next); cell && !cell->isHidden())
            cell->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void CellField::ShowKeyboardFocus(QWidget* focused)
{
    // Styles draw the focus frame only in a window where the keyboard has
    // moved the focus; a key pressed on the board counts as that too.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        if (focused)
            focused->update();
    }
}

void CellField::ApplyColour(int16_t index, modFunction::ColourKey key)
{
    QPushButton* button = buttons_[index];
    if (!button)
        return;
    button->setPalette(palettes_[static_cast<int>(key)]);
    SetCellSymbol(button, look::SymbolOf(key));
    shownKey_[index] = key;
    // Screen readers hear the cell's place and colour; the button has no caption.
    button->setAccessibleName(QString::fromStdString(CellName(index, key)));
}

void CellField::RebuildPalettes()
{
    const QPalette system = QApplication::palette();
    // State 0 shows the system's button face; the others their own colours.
    for (int key = 0; key < modFunction::kColourKeyCount; ++key) {
        const auto colourKey = static_cast<modFunction::ColourKey>(key);
        QPalette palette = system;
        palette.setColor(QPalette::Button, colourKey == modFunction::ColourKey::Face
                                               ? system.color(QPalette::Button)
                                               : ColourOf(look::CellRgb(colourKey)));
        palettes_[key] = palette;
    }
}

} // namespace zentile
