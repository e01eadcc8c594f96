// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "frmVersion.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "Art.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "look/Colours.h"
#include "look/VersionDialogLook.h"
#include "look/VersionText.h"
#include "texts/Texts.h"

namespace zentile {

namespace {

QRect RectOf(const look::Place& place)
{
    return {place.left, place.top, place.width, place.height};
}

// A plain-text label that keeps its place and size: longer text wraps inside
// it and what does not fit its height is cut off.
QLabel* CreateLabel(QWidget* parent, const look::version::Label& look)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(look.name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(look.shows == look::version::Shows::Version ? QString::fromStdString(VersionText())
                                                               : QString::fromUtf8(look.text));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(RectOf(look.place));
    if (look.pointSize != look::kUiPointSize || look.bold)
        label->setFont(GothicFont(look.pointSize, look.bold));
    if (look.contactBlue) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         QColor(look::kContactBlue.red, look::kContactBlue.green, look::kContactBlue.blue));
        label->setPalette(palette);
        // On the button-face background the text would otherwise take ButtonText.
        label->setForegroundRole(QPalette::WindowText);
    }
    return label;
}

} // namespace

frmVersion::frmVersion()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName("frmVersion");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(texts::kBoxTitle));
    setWindowIcon(ProgramIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The layout below is measured for a 9-point proportional Japanese UI
    // font; wider Latin defaults would cut the disclaimer short.
    setFont(GothicFont(look::kUiPointSize));
    resize(look::version::kClientWidth, look::version::kClientHeight);

    cmdClose_ = new QPushButton(QString::fromUtf8(texts::kClose), this);
    cmdClose_->setObjectName(QString::fromUtf8(look::version::kCloseName));
    cmdClose_->setGeometry(RectOf(look::version::kClose));
    cmdClose_->setAutoDefault(true); // Enter presses it while it has the focus
    connect(cmdClose_, &QPushButton::clicked, this, &frmVersion::cmdClose_Click);

    auto* fraInfo = new QWidget(this);
    fraInfo->setObjectName("fraInfo");
    fraInfo->setGeometry(RectOf(look::version::kInfoFrame));

    for (const look::version::Label& label : look::version::kLabels)
        CreateLabel(label.inInfoFrame ? fraInfo : this, label);
    auto* image1 = new QLabel(fraInfo);
    image1->setObjectName("Image1");
    image1->setGeometry(RectOf(look::version::kIcon));
    image1->setPixmap(ProgramPicture());
    image1->setAccessibleName(ProgramPictureName());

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
    using look::version::kRuleLength, look::version::kRuleTop;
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
