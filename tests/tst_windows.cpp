#include <QTest>

class Test_windows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_windows)
#include "tst_windows.moc"
