// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "frmMain.h"

#include <array>

#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "Art.h"
#include "CellField.h"
#include "ClickableImage.h"
#include "DataFileLocation.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "flow/AttractLoop.h"
#include "flow/Focus.h"
#include "handlers/Click.h"
#include "handlers/Form.h"
#include "handlers/MenuTree.h"
#include "handlers/Menus.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"
#include "texts/Texts.h"

namespace zentile {

namespace {

QColor ColourOf(const look::Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QRect RectOf(const look::Place& place)
{
    return {place.left, place.top, place.width, place.height};
}

// A borderless, captionless frame painted in the window's lavender.
QFrame* CreateScreenFrame(QWidget* parent, Screen screen)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromUtf8(look::kScreenNames.at(static_cast<int>(screen))));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(RectOf(look::kScreen));
    return frame;
}

QLabel* CreateTitleLabel(QWidget* parent, const look::TitleText& title, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(QString::fromUtf8(title.text), parent);
    label->setObjectName(QString::fromUtf8(title.name));
    label->setGeometry(RectOf(title.place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

frmMain::frmMain(CellLook look, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(QString::fromUtf8(texts::kBoxTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The screens and the field all show the client area's lavender.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(look::kClientWidth, look::kClientHeight - look::kStatusBarHeight);
    QPalette lavender = client->palette();
    lavender.setColor(QPalette::Window, ColourOf(look::kLavender));
    client->setPalette(lavender);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    CreateScreens(client, look);
    CreateMenus();
    CreateStatusBar();
    // The window keeps the size of its contents: it cannot be resized or maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The three screens share the client area's top-left corner.
    fraTitle_->move(0, 0);
    fraOpening_->move(0, 0);
    picField_->move(0, 0);
    Form_Load(*this);
}

frmMain::~frmMain() = default;

void frmMain::CreateScreens(QWidget* client, CellLook look)
{
    fraOpening_ = CreateScreenFrame(client, Screen::fraOpening);
    fraOpening_->hide();
    tmrOpening_ = new QTimer(fraOpening_);
    tmrOpening_->setObjectName("tmrOpening");
    tmrOpening_->setInterval(kOpeningInterval);
    connect(tmrOpening_, &QTimer::timeout, this, [this] { zentile::tmrOpening_Timer(*this); });
    imgOpening_ = new ClickableImage(fraOpening_);
    imgOpening_->setObjectName("imgOpening");
    imgOpening_->setGeometry(RectOf(look::kOpeningPicture));
    imgOpening_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgOpening_->setAccessibleName(QString::fromUtf8(texts::kOpeningPictureName));
    connect(imgOpening_, &ClickableImage::clicked, this, [this] { zentile::imgOpening_Click(*this); });

    fraTitle_ = CreateScreenFrame(client, Screen::fraTitle);
    tmrTitle_ = new QTimer(fraTitle_);
    tmrTitle_->setObjectName("tmrTitle");
    tmrTitle_->setInterval(kTitleTickInterval);
    connect(tmrTitle_, &QTimer::timeout, this, [this] { zentile::tmrTitle_Timer(*this); });
    auto* image1 = new QLabel(fraTitle_);
    image1->setObjectName("Image1");
    image1->setGeometry(RectOf(look::kTitleIcon));
    image1->setPixmap(ProgramPicture());
    image1->setAccessibleName(ProgramPictureName());
    // "T i l e" first, under "Z e n", whose label reaches down over it.
    for (auto word = look::kTitleWords.rbegin(); word != look::kTitleWords.rend(); ++word)
        CreateTitleLabel(fraTitle_, *word, TitleFont(word->pointSize), ColourOf(look::kTitleRed));
    CreateTitleLabel(fraTitle_, look::kCredit, font(), QColor());

    picField_ = new CellField(client, look);
    picField_->hide();
    connect(picField_, &CellField::cellClicked, this, [this](int16_t index) { cmdButton_Click(*this, index); });
}

void frmMain::CreateMenus()
{
    // The menus and items of the menu tree, each under its parent, as the
    // web page builds them too. Each item hands its choice to the shared
    // menu handler; Form_Load sets the enabled states.
    std::array<QMenu*, kMenuTree.size()> menus{};
    for (std::size_t i = 0; i < kMenuTree.size(); ++i) {
        const MenuNode& node = kMenuTree[i];
        const QString caption = QString::fromUtf8(node.caption.View());
        QAction* action = nullptr;
        if (node.kind == MenuKind::Menu) {
            QMenu* menu = node.parent == kOnMenuBar ? menuBar()->addMenu(caption)
                                                    : menus.at(node.parent)->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(node.name.View()));
            menus.at(i) = menu;
            action = menu->menuAction();
        } else {
            action = menus.at(node.parent)->addAction(caption);
            action->setObjectName(QString::fromUtf8(node.name.View()));
            connect(action, &QAction::triggered, this, [this, item = *node.item] { MenuItem_Click(*this, item); });
        }
        if (node.item)
            menuItems_[*node.item] = action;
    }
}

void frmMain::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(look::kStatusBarHeight);
    static constexpr std::string_view kPanelNames[] = {texts::kStagePanelDescription, texts::kTurnPanelDescription};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        // Screen readers read a label's text as its name unless it has a name
        // of its own, and the text ("S321", "1ターン") is what matters: the
        // panel's title goes into the description instead.
        panel->setAccessibleDescription(QString::fromUtf8(kPanelNames[i]));
        panel->setMinimumWidth(look::kStatusPanelMinWidth);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        bar->addWidget(panel);
        panels_[i] = panel;
    }
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!placed_) {
        // First shown centred on the screen.
        placed_ = true;
        CentreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload(*this);
    QMainWindow::closeEvent(event);
}

// --- Attract loop ---------------------------------------------------------

void frmMain::tmrTitle_Timer()
{
    zentile::tmrTitle_Timer(*this);
}

void frmMain::tmrOpening_Timer()
{
    zentile::tmrOpening_Timer(*this);
}

void frmMain::imgOpening_Click()
{
    zentile::imgOpening_Click(*this);
}

int16_t frmMain::TitleTick() const
{
    return attract::TitleTick;
}

int16_t frmMain::OpeningFrame() const
{
    return attract::OpeningFrame;
}

// --- Window operations ----------------------------------------------------

QWidget* frmMain::ScreenWidget(Screen screen) const
{
    switch (screen) {
    case Screen::fraTitle:
        return fraTitle_;
    case Screen::fraOpening:
        return fraOpening_;
    case Screen::picField:
        return picField_;
    }
    return nullptr;
}

QTimer* frmMain::TimerObject(Timer timer) const
{
    return timer == Timer::tmrTitle ? tmrTitle_ : tmrOpening_;
}

QLabel* frmMain::StatusPanel(int panel) const
{
    return panels_.at(panel - 1);
}

void frmMain::SetVisible(Screen screen, bool visible)
{
    ScreenWidget(screen)->setVisible(visible);
}

void frmMain::ShowOpeningPicture(int16_t index)
{
    imgOpening_->ShowPicture(imgImage_.Picture(index));
}

void frmMain::PrepareOpeningPicture(int16_t index)
{
    imgImage_.Prepare(index);
}

std::optional<int16_t> frmMain::FocusedCell() const
{
    const QWidget* current = focusWidget();
    if (!current || current->isHidden())
        return std::nullopt;
    for (int16_t i = 0; i < picField_->ButtonCount(); ++i) {
        if (picField_->Button(i) == current)
            return i;
    }
    return std::nullopt;
}

void frmMain::FocusCell(int16_t index)
{
    QPushButton* cell = picField_->Button(index);
    if (!picField_->isHidden() && cell && !cell->isHidden())
        cell->setFocus(Qt::OtherFocusReason);
}

void frmMain::FocusWindow()
{
    // Hiding the board may have left the focus nowhere, or on a cell.
    QWidget* current = focusWidget();
    if (!current || picField_->isAncestorOf(current))
        setFocus(Qt::OtherFocusReason);
}

int frmMain::RunBox(QDialog& box)
{
    // The box takes the keyboard as it opens, and this window takes it back
    // when the box has gone. A window manager usually does both; without one
    // (or with one that does not) the keys would go nowhere.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    const int result = box.exec();
    if (isVisible() && !isActiveWindow())
        activateWindow();
    FocusAfterBox(*this);
    return result;
}

void frmMain::SetTimerRunning(Timer timer, bool running)
{
    QTimer* t = TimerObject(timer);
    // Starting a running timer would restart its interval; only a stopped one starts.
    if (running && !t->isActive())
        t->start();
    else if (!running)
        t->stop();
}

void frmMain::SetMenuEnabled(Menu item, bool enabled)
{
    menuItems_.at(item)->setEnabled(enabled);
}

bool frmMain::IsMenuEnabled(Menu item) const
{
    return menuItems_.at(item)->isEnabled();
}

void frmMain::SetStatusText(int panel, const std::string& text)
{
    StatusPanel(panel)->setText(QString::fromStdString(text));
}

int16_t frmMain::CellButtonCount() const
{
    return picField_->ButtonCount();
}

void frmMain::CreateCellButton(int16_t index)
{
    picField_->CreateButton(index);
}

void frmMain::DestroyCellButton(int16_t index)
{
    picField_->DestroyButton(index);
}

void frmMain::SetCellButtonVisible(int16_t index, bool visible)
{
    if (QPushButton* button = picField_->Button(index))
        button->setVisible(visible);
}

Rect frmMain::CellButtonGeometry(int16_t index) const
{
    const QPushButton* button = picField_->Button(index);
    if (!button)
        return {};
    const QRect g = button->geometry();
    return {g.left(), g.top(), g.width(), g.height()};
}

void frmMain::MoveCellButton(int16_t index, int left, int top)
{
    if (QPushButton* button = picField_->Button(index))
        button->move(left, top);
}

void frmMain::SetCellColour(int16_t index, std::optional<uint32_t> colour)
{
    picField_->SetColour(index, colour);
}

void frmMain::SetFieldSize(int width, int height)
{
    picField_->resize(width, height);
}

void frmMain::ShowMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(texts::kBoxTitle), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(texts::kOk));
    // Texts may quote a data file: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    RunBox(box);
}

std::string frmMain::AskText(const std::string& prompt, const std::string& title)
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QString::fromUtf8(texts::kOk));
    dialog.setCancelButtonText(QString::fromUtf8(texts::kCancel));
    const bool accepted = RunBox(dialog) == QDialog::Accepted;
    if (!accepted)
        return {};
    return dialog.textValue().toStdString();
}

bool frmMain::VersionDialogExists() const
{
    return !frmVersion_.isNull();
}

void frmMain::CreateVersionDialog()
{
    // No owner: closing the main window leaves the dialog on screen.
    frmVersion_ = new frmVersion;
}

void frmMain::ShowVersionDialog()
{
    if (!frmVersion_)
        return;
    frmVersion_->show();
    frmVersion_->raise();
    frmVersion_->activateWindow();
}

DataFileRead frmMain::ReadDataFile()
{
    return ReadDataFileBesideProgram();
}

} // namespace zentile
