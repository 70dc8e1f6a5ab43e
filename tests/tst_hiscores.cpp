#include <QTest>

class Test_hiscores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_hiscores)
#include "tst_hiscores.moc"
