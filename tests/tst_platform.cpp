#include <QTest>

class Test_platform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_platform)
#include "tst_platform.moc"
