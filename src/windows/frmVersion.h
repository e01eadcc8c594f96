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
    static constexpr int kClientWidth = 349;
    static constexpr int kClientHeight = 173;
    // The etched rule Line1 across the dialog: shadow row above, highlight row below.
    static constexpr int kRuleTop = 127;
    static constexpr int kRuleLength = 352;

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
