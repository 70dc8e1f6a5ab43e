#include <QTest>

class Test_halloffamewindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

QTEST_MAIN(Test_halloffamewindow)
#include "tst_halloffamewindow.moc"
