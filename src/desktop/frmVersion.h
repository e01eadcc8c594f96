// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QPushButton;

namespace zentile {

// The version dialog: product name, version, contact lines, the program icon,
// a disclaimer and "閉じる". It is a top-level window of its own, shown
// without blocking the main window, and deletes itself when closed.
class frmVersion : public QWidget {
    Q_OBJECT
public:
    frmVersion();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdClose_Click();

    QPushButton* cmdClose_ = nullptr;
    bool placed_ = false;
};

} // namespace zentile
