#include <QtTest>

class tst_game : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(tst_game)
#include "tst_game.moc"
