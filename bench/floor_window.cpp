// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The floor: the cheapest Qt Widgets program of the game window's shape, a
// fixed-size QMainWindow with a menu bar and a two-label status bar around a
// 231 x 249 pixel client area, painted lavender and holding one line of
// Japanese in the game's title font, so that the floor pays for that font as
// the game does. The start-up benchmark measures the game against it; it has
// no timers and no pictures.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "Fonts.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Zentile floor");
    auto* client = new QWidget(&window);
    using namespace zentile::look;
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    QPalette lavender = client->palette();
    lavender.setColor(QPalette::Window, QColor(kLavender.red, kLavender.green, kLavender.blue));
    client->setPalette(lavender);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    auto* line = new QLabel("開発チーム", client);
    line->setGeometry(8, 8, 217, 65);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setFont(zentile::TitleFont(24));

    // The same two menus as the game, each with one item.
    window.menuBar()->addMenu("ゲーム")->addAction("中止");
    window.menuBar()->addMenu("ヘルプ")->addAction("バージョン情報");

    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(bar);
        panel->setMinimumWidth(kStatusPanelMinWidth);
        bar->addWidget(panel);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    return app.exec();
}
