#include <QTest>

class Test_rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_rules)
#include "tst_rules.moc"
