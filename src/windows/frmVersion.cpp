// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "frmVersion.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "AppInfo.h"
#include "Art.h"
#include "Fonts.h"
#include "VersionLabel.h"
#include "WindowPlacement.h"

namespace zentile {

namespace {

const QColor kContactBlue(0, 0, 255);

// A plain-text label that keeps its place and size: longer text wraps inside
// it and what does not fit its height is cut off.
QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

void MakeBlue(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kContactBlue);
    label->setPalette(palette);
    // On the button-face background the text would otherwise take ButtonText.
    label->setForegroundRole(QPalette::WindowText);
}

} // namespace

frmVersion::frmVersion()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName("frmVersion");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Zentile");
    setWindowIcon(ProgramIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The layout below is measured for a 9-point proportional Japanese UI
    // font; wider Latin defaults would cut the disclaimer short.
    setFont(GothicFont(9));
    resize(kClientWidth, kClientHeight);

    cmdClose_ = new QPushButton("閉じる", this);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setGeometry(272, 136, 73, 25);
    cmdClose_->setAutoDefault(true); // Enter presses it while it has the focus
    connect(cmdClose_, &QPushButton::clicked, this, &frmVersion::cmdClose_Click);

    auto* fraInfo = new QWidget(this);
    fraInfo->setObjectName("fraInfo");
    fraInfo->setGeometry(8, 8, 337, 105);

    MakeBlue(CreateLabel(fraInfo, "Label9", zentile::kContactEmail, QRect(88, 80, 169, 17)));
    CreateLabel(fraInfo, "Label5", "E-MAIL", QRect(8, 80, 41, 17));
    auto* image1 = new QLabel(fraInfo);
    image1->setObjectName("Image1");
    image1->setGeometry(272, 8, 48, 48);
    image1->setPixmap(ProgramPicture());
    image1->setAccessibleName(ProgramPictureName());
    MakeBlue(CreateLabel(fraInfo, "Label8", zentile::kHomePage, QRect(88, 64, 233, 17)));
    CreateLabel(fraInfo, "Label6", "Web", QRect(8, 64, 25, 17));
    CreateLabel(fraInfo, "Label4", VersionLabel(), QRect(8, 24, 65, 17));
    auto* label3 = CreateLabel(fraInfo, "Label3", "Zentile", QRect(8, 8, 129, 17));
    label3->setFont(GothicFont(12, true));
    CreateLabel(fraInfo, "Label2", zentile::kContactName, QRect(88, 48, 41, 17));
    // 65 pixels instead of 41: "Program" is wider than 41 pixels in any
    // stand-in font; the value column starts at 88, so nothing moves.
    CreateLabel(fraInfo, "Label1", "Program", QRect(8, 48, 65, 17));

    CreateLabel(this, "Label7", "このプログラムで起きたいかなる問題に対してこちらは一切責任を持ちません。",
                QRect(16, 136, 201, 25));

    cmdClose_->setFocus();
}

void frmVersion::cmdClose_Click()
{
    close();
}

void frmVersion::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Line1(0), a 2-pixel line in the 3D shadow colour, under Line1(1), a
    // 1-pixel line in the 3D highlight colour: together an etched rule.
    QPainter painter(this);
    painter.fillRect(QRect(0, kRuleTop, kRuleLength, 1), palette().color(QPalette::Dark));
    painter.fillRect(QRect(0, kRuleTop + 1, kRuleLength, 1), palette().color(QPalette::Light));
}

void frmVersion::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

} // namespace zentile
