#include "frmMain.h"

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
#include "AttractLoop.h"
#include "CellField.h"
#include "ClickableImage.h"
#include "Fonts.h"
#include "WindowPlacement.h"
#include "flow/Click.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "progression/PasswordEntry.h"

namespace zentile {

namespace {

const QColor kLavender(192, 192, 255);

// A borderless, captionless frame painted in the window's lavender.
QFrame* CreateScreenFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(0, 0, 233, 233);
    return frame;
}

QLabel* CreateTitleLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                         const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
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
    setWindowTitle("Zentile");
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The screens and the field all show the client area's lavender.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    QPalette lavender = client->palette();
    lavender.setColor(QPalette::Window, kLavender);
    client->setPalette(lavender);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    CreateScreens(client, look);
    CreateMenus();
    CreateStatusBar();
    // The window keeps the size of its contents: it cannot be resized or maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::CreateScreens(QWidget* client, CellLook look)
{
    fraOpening_ = CreateScreenFrame(client, "fraOpening");
    fraOpening_->hide();
    tmrOpening_ = new QTimer(fraOpening_);
    tmrOpening_->setObjectName("tmrOpening");
    tmrOpening_->setInterval(kOpeningInterval);
    connect(tmrOpening_, &QTimer::timeout, this, &frmMain::tmrOpening_Timer);
    imgOpening_ = new ClickableImage(fraOpening_);
    imgOpening_->setObjectName("imgOpening");
    imgOpening_->setGeometry(0, 0, 225, 225);
    imgOpening_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgOpening_->setAccessibleName("操作説明");
    connect(imgOpening_, &ClickableImage::clicked, this, &frmMain::imgOpening_Click);

    fraTitle_ = CreateScreenFrame(client, "fraTitle");
    tmrTitle_ = new QTimer(fraTitle_);
    tmrTitle_->setObjectName("tmrTitle");
    tmrTitle_->setInterval(kTitleTickInterval);
    connect(tmrTitle_, &QTimer::timeout, this, &frmMain::tmrTitle_Timer);
    auto* image1 = new QLabel(fraTitle_);
    image1->setObjectName("Image1");
    image1->setGeometry(91, 136, 48, 48);
    image1->setPixmap(ProgramPicture());
    image1->setAccessibleName(ProgramPictureName());
    auto* tile = CreateTitleLabel(fraTitle_, "T i l e", QRect(15, 72, 193, 33), TitleFont(24), QColor(255, 0, 0));
    tile->setObjectName("lblTitle1");
    auto* zen = CreateTitleLabel(fraTitle_, "Z e n", QRect(8, 8, 217, 65), TitleFont(36), QColor(255, 0, 0));
    zen->setObjectName("lblTitle0");
    auto* credit = CreateTitleLabel(fraTitle_, "Zentile 開発チーム", QRect(11, 208, 209, 17), font(), QColor());
    credit->setObjectName("lblTitle2");

    picField_ = new CellField(client, look);
    picField_->hide();
    connect(picField_, &CellField::cellClicked, this, [this](int16_t index) { cmdButton_Click(*this, index); });
}

void frmMain::CreateMenus()
{
    QMenu* mnuGame = menuBar()->addMenu("ゲーム");
    mnuGame->setObjectName("mnuGame");
    QMenu* mnuStart = mnuGame->addMenu("スタート");
    mnuStart->setObjectName("mnuStart");
    menuItems_[Menu::mnuStart] = mnuStart->menuAction();

    // One sub-menu per board size, such as "３×３", holding its modes in table order.
    QMenu* sizeMenu = nullptr;
    for (const Mode& mode : kModes) {
        const QString sizeName = QStringLiteral("mnu%1_%1").arg(mode.boardSize);
        if (!sizeMenu || sizeMenu->objectName() != sizeName) {
            const QChar wideDigit(u'０' + mode.boardSize);
            sizeMenu = mnuStart->addMenu(QString(wideDigit) + u'×' + wideDigit);
            sizeMenu->setObjectName(sizeName);
        }
        QAction* item = sizeMenu->addAction(QStringLiteral("%1色").arg(mode.colours));
        item->setObjectName(QStringLiteral("%1_%2c").arg(sizeName).arg(mode.colours));
        item->setEnabled(IsOpenFromStart({mode.boardSize, mode.colours}));
        connect(item, &QAction::triggered, this, [this, &mode] { ChooseMode(*this, mode); });
        menuItems_[mode.item] = item;
    }

    QAction* mnuStop = mnuGame->addAction("中止");
    mnuStop->setObjectName("mnuStop");
    mnuStop->setEnabled(false);
    connect(mnuStop, &QAction::triggered, this, [this] { mnuStop_Click(*this); });
    menuItems_[Menu::mnuStop] = mnuStop;

    QAction* mnuPass = mnuGame->addAction("パスワード");
    mnuPass->setObjectName("mnuPass");
    connect(mnuPass, &QAction::triggered, this, [this] { mnuPass_Click(*this); });
    menuItems_[Menu::mnuPass] = mnuPass;

    QMenu* mnuHelp = menuBar()->addMenu("ヘルプ");
    mnuHelp->setObjectName("mnuHelp");
    mnuVer_ = mnuHelp->addAction("バージョン情報");
    mnuVer_->setObjectName("mnuVer");
    connect(mnuVer_, &QAction::triggered, this, &frmMain::mnuVer_Click);
}

void frmMain::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    static const char* const kPanelNames[] = {"ステージ", "ターン"};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        // Screen readers read a label's text as its name unless it has a name
        // of its own, and the text ("S321", "1ターン") is what matters: the
        // panel's title goes into the description instead.
        panel->setAccessibleDescription(kPanelNames[i]);
        panel->setMinimumWidth(96);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        bar->addWidget(panel);
        panels_[i] = panel;
    }
}

void frmMain::Form_Load()
{
    openingFrame_ = 0;
    titleTick_ = 0;
    fraTitle_->move(0, 0);
    fraOpening_->move(0, 0);
    picField_->move(0, 0);
    tmrTitle_->start();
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
    // The version dialog may outlive this window: a hidden window must not
    // go on waking the program up for its attract loop.
    tmrTitle_->stop();
    tmrOpening_->stop();
    QMainWindow::closeEvent(event);
}

void frmMain::mnuVer_Click()
{
    // At most one dialog: choosing the item again brings the open one forward.
    // It gets no owner, so closing the main window leaves it on screen.
    if (!frmVersion_)
        frmVersion_ = new frmVersion;
    frmVersion_->show();
    frmVersion_->raise();
    frmVersion_->activateWindow();
}

// --- Attract loop ---------------------------------------------------------

void frmMain::tmrTitle_Timer()
{
    if (titleTick_ < kTitleCountedTicks) {
        ++titleTick_;
        return;
    }
    SetVisible(Screen::fraOpening, true);
    SetTimerRunning(Timer::tmrOpening, true);
    SetVisible(Screen::fraTitle, false);
    SetTimerRunning(Timer::tmrTitle, false);
    titleTick_ = 0;
    // Decode the first picture during the empty opening screen, not at its tick.
    imgImage_.Prepare(openingFrame_);
}

void frmMain::tmrOpening_Timer()
{
    if (openingFrame_ < kOpeningFrames) {
        imgOpening_->ShowPicture(imgImage_.Picture(openingFrame_));
        ++openingFrame_;
        imgImage_.Prepare(openingFrame_);   // ready for the next tick
        return;
    }
    EndSlideshow();
}

void frmMain::imgOpening_Click()
{
    EndSlideshow();
}

void frmMain::EndSlideshow()
{
    SetTimerRunning(Timer::tmrOpening, false);
    SetVisible(Screen::fraOpening, false);
    SetVisible(Screen::fraTitle, true);
    SetTimerRunning(Timer::tmrTitle, true);
    openingFrame_ = 0;
}

// --- Window operations ----------------------------------------------------

QWidget* frmMain::ScreenWidget(Screen screen) const
{
    switch (screen) {
    case Screen::fraTitle: return fraTitle_;
    case Screen::fraOpening: return fraOpening_;
    case Screen::picField: return picField_;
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
    if (screen == Screen::picField && !visible)
        FocusWindowIfBoardHadFocus();
}

void frmMain::FocusBoard()
{
    if (picField_->isHidden())
        return;
    QWidget* current = focusWidget();
    if (current && picField_->isAncestorOf(current) && !current->isHidden()) {
        current->setFocus(Qt::OtherFocusReason);
        return;
    }
    QPushButton* first = picField_->Button(0);
    if (first && !first->isHidden())
        first->setFocus(Qt::OtherFocusReason);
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
    FocusBoard();
    return result;
}

void frmMain::FocusWindowIfBoardHadFocus()
{
    QWidget* current = focusWidget();
    if (!current || picField_->isAncestorOf(current))
        setFocus(Qt::OtherFocusReason);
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

void frmMain::ResetAttractCounters()
{
    titleTick_ = 0;
    openingFrame_ = 0;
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
    // The first cell appears as a board is set up: a keyboard player starts there.
    if (index == 0 && visible)
        FocusBoard();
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
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zentile"), QString::fromStdString(text),
                    QMessageBox::Ok, this);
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
    const bool accepted = RunBox(dialog) == QDialog::Accepted;
    if (!accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace zentile
