// The floor: the cheapest Qt Widgets program of the game window's shape, a
// fixed-size QMainWindow with a menu bar and a two-label status bar around a
// 231 x 249 pixel client area. The start-up benchmark measures the game
// against it; it has no timers, no pictures and no fonts of its own.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Zentile floor");
    auto* client = new QWidget(&window);
    client->setFixedSize(231, 249 - 17);
    window.setCentralWidget(client);

    // The same two menus as the game, each with one item.
    window.menuBar()->addMenu("ゲーム")->addAction("中止");
    window.menuBar()->addMenu("ヘルプ")->addAction("バージョン情報");

    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(17);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(bar);
        panel->setMinimumWidth(96);
        bar->addWidget(panel);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    return app.exec();
}
