#include <QTest>

class Test_tray : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_tray)
#include "tst_tray.moc"
