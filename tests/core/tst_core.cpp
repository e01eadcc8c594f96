#include <QtTest>

class tst_core : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(tst_core)
#include "tst_core.moc"
