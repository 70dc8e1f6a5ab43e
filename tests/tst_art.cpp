#include <QTest>

class Test_art : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_art)
#include "tst_art.moc"
