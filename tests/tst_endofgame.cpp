#include <QTest>

class Test_endofgame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_endofgame)
#include "tst_endofgame.moc"
