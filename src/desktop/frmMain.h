// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>

#include "CellSymbols.h"
#include "OpeningPictures.h"
#include "WindowOps.h"
#include "frmVersion.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QTimer;

namespace zentile {

class CellField;
class ClickableImage;

// The main window: title screen, opening slideshow, the board, the menus and
// the status bar. It owns every widget and realises the window operations
// that the game procedures call; its event handlers hand over to them.
class frmMain : public QMainWindow, public WindowOps {
    Q_OBJECT
public:
    explicit frmMain(CellLook look = CellLook::ColourOnly, QWidget* parent = nullptr);
    ~frmMain() override;

    // WindowOps
    void SetVisible(Screen screen, bool visible) override;
    void SetTimerRunning(Timer timer, bool running) override;
    void ShowOpeningPicture(int16_t index) override;
    void PrepareOpeningPicture(int16_t index) override;
    void SetMenuEnabled(Menu item, bool enabled) override;
    bool IsMenuEnabled(Menu item) const override;
    void SetStatusText(int panel, const std::string& text) override;
    int16_t CellButtonCount() const override;
    void CreateCellButton(int16_t index) override;
    void DestroyCellButton(int16_t index) override;
    void SetCellButtonVisible(int16_t index, bool visible) override;
    Rect CellButtonGeometry(int16_t index) const override;
    void MoveCellButton(int16_t index, int left, int top) override;
    void SetCellColour(int16_t index, std::optional<uint32_t> colour) override;
    void SetFieldSize(int width, int height) override;
    std::optional<int16_t> FocusedCell() const override;
    void FocusCell(int16_t index) override;
    void FocusWindow() override;
    void ShowMessage(const std::string& text) override;
    std::string AskText(const std::string& prompt, const std::string& title) override;
    bool VersionDialogExists() const override;
    void CreateVersionDialog() override;
    void ShowVersionDialog() override;
    DataFileRead ReadDataFile() override;

    // Read access for tests and tools.
    QAction* MenuAction(Menu item) const { return menuItems_.at(item); }
    QAction* VersionAction() const { return menuItems_.at(Menu::mnuVer); }
    QWidget* ScreenWidget(Screen screen) const;
    QTimer* TimerObject(Timer timer) const;
    QLabel* StatusPanel(int panel) const;
    CellField* Field() const { return picField_; }
    ClickableImage* OpeningImage() const { return imgOpening_; }
    int16_t TitleTick() const;
    int16_t OpeningFrame() const;
    const OpeningPictures& OpeningImages() const { return imgImage_; }
    // The open version dialog, or null.
    frmVersion* VersionDialog() const { return frmVersion_; }

    // The attract loop's handlers, called by the timers and the picture and
    // public so that tests can step the loop without waiting.
    void tmrTitle_Timer();
    void tmrOpening_Timer();
    void imgOpening_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateScreens(QWidget* client, CellLook look);
    void CreateMenus();
    void CreateStatusBar();
    // Shows a modal box until it is answered; then the keyboard goes back to
    // this window, onto the board if one stands.
    int RunBox(QDialog& box);

    QFrame* fraTitle_ = nullptr;
    QFrame* fraOpening_ = nullptr;
    ClickableImage* imgOpening_ = nullptr;
    OpeningPictures imgImage_;
    CellField* picField_ = nullptr;
    QTimer* tmrTitle_ = nullptr;
    QTimer* tmrOpening_ = nullptr;
    std::array<QLabel*, 2> panels_{};
    std::map<Menu, QAction*> menuItems_;
    // Not owned: the dialog has no owner window and deletes itself when closed.
    QPointer<frmVersion> frmVersion_;

    bool placed_ = false;
};

} // namespace zentile
