#include <QTest>

class Test_game : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_game)
#include "tst_game.moc"
