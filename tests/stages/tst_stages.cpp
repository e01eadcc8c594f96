#include <QtTest>

class tst_stages : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(tst_stages)
#include "tst_stages.moc"
