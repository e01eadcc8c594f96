#include <QtTest>

class tst_progression : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(tst_progression)
#include "tst_progression.moc"
