#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/handler.h"
#include "platform/pump.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "play/form1.h"
#include "play/tray.h"

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Platform::UseGameFont(); }
    void cleanup() { Platform::ResetProgramEnding(); }

    void labelColour();
    void labelShowsPlainTextAndBreaksLines();
    void disabledFrameKeepsClicksAndLook();
    void geometry_data();
    void geometry();
    void categoryCaptions_data();
    void categoryCaptions();
    void captionsFitTheirLabels();
    void imageLibraryIsHidden();
    void endingStopsTheRunningHandler_data();
    void endingStopsTheRunningHandler();
    void noWindowOpensOnceTheProgramIsEnding();
    void connectedHandlersStopTheProgramEnding();
};

void TestPlatform::labelColour()
{
    Label label;
    QVERIFY(label.colour() != 0);
    QCOMPARE(Rgb(80, 90, 250), Colour(0xFA5A50));
    label.setColour(Rgb(80, 90, 250));
    QCOMPARE(label.colour(), Colour(0xFA5A50));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(80, 90, 250));
    label.setColour(0);
    QCOMPARE(label.colour(), Colour(0));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestPlatform::labelShowsPlainTextAndBreaksLines()
{
    Label label;
    label.setCaption(QStringLiteral("<b>x</b><img src=\"/etc/passwd\">\r\n\r\nnext"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.caption(), QStringLiteral("<b>x</b><img src=\"/etc/passwd\">\r\n\r\nnext"));
    QCOMPARE(label.text(), QStringLiteral("<b>x</b><img src=\"/etc/passwd\">\n\nnext"));
}

void TestPlatform::disabledFrameKeepsClicksAndLook()
{
    QWidget window;
    Frame frame(QStringLiteral("Top Scorecard"), &window);
    frame.setGeometry(0, 0, 200, 100);
    Label label(&frame);
    label.setGeometry(10, 20, 80, 13);
    label.setColour(Rgb(80, 90, 250));
    window.show();
    int clicks = 0;
    connect(&label, &Label::clicked, this, [&] { ++clicks; });

    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    frame.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(80, 90, 250));
    QCOMPARE(frame.palette().color(QPalette::Disabled, QPalette::WindowText),
             frame.palette().color(QPalette::Active, QPalette::WindowText));
    frame.setEnabled(true);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void TestPlatform::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("window") << "window" << QRect(0, 0, 299, 390);
    QTest::newRow("fraDice") << "fraDice" << QRect(4, 3, 205, 59);
    QTest::newRow("picDice(4)") << "picDice4" << QRect(136, 12, 29, 29);
    QTest::newRow("picState(0)") << "picState0" << QRect(16, 44, 14, 10);
    QTest::newRow("picDiceRoll") << "picDiceRoll" << QRect(168, 12, 29, 29);
    QTest::newRow("lblDesc(5)") << "lblDesc5" << QRect(12, 100, 49, 13);
    QTest::newRow("lblDesc(12)") << "lblDesc12" << QRect(12, 120, 53, 13);
    QTest::newRow("lblTopTotal(4)") << "lblTopTotal4" << QRect(80, 168, 41, 17);
    QTest::newRow("Command4") << "Command4" << QRect(220, 92, 69, 25);
    QTest::newRow("Shape1") << "Shape1" << QRect(224, 12, 69, 109);
    QTest::newRow("Picture1") << "Picture1" << QRect(228, 308, 60, 46);
}

void TestPlatform::geometry()
{
    QFETCH(QString, control);
    Form1 form;
    const QMap<QString, QWidget *> controls = {{"fraDice", form.fraDice},
                                               {"picDice4", form.picDice[4]},
                                               {"picState0", form.picState[0]},
                                               {"picDiceRoll", form.picDiceRoll},
                                               {"lblDesc5", form.lblDesc[5]},
                                               {"lblDesc12", form.lblDesc[12]},
                                               {"lblTopTotal4", form.lblTopTotal[4]},
                                               {"Command4", form.Command4},
                                               {"Shape1", form.Shape1},
                                               {"Picture1", form.Picture1}};
    const QRect got = control == "window" ? QRect(QPoint(0, 0), form.size())
                                          : controls.value(control)->geometry();
    QTEST(got, "pixels");
}

// Each category's caption, in its frame and row: a caption shown for another category would
// have the player score one thing while reading another.
void TestPlatform::categoryCaptions_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QRect>("twips"); // in its frame
    const char *const upper[] = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"};
    for (int k = 0; k < 6; ++k)
        QTest::newRow(upper[k]) << k << upper[k] << true << QRect(180, 300 + 240 * k, 735, 195);
    QTest::newRow("Three of a kind")
        << 6 << "Three of a kind" << false << QRect(180, 300, 1155, 195);
    QTest::newRow("Full House") << 7 << "Full House" << false << QRect(180, 540, 855, 195);
    QTest::newRow("Four of a kind") << 8 << "Four of a kind" << false << QRect(180, 780, 1095, 195);
    QTest::newRow("Low Straight") << 9 << "Low Straight" << false << QRect(180, 1020, 1095, 195);
    QTest::newRow("High Straight") << 10 << "High Straight" << false << QRect(180, 1260, 1035, 195);
    QTest::newRow("Chance") << 11 << "Chance" << false << QRect(180, 1500, 735, 195);
    QTest::newRow("Pipquin !!") << 12 << "Pipquin !!" << false << QRect(180, 1800, 795, 195);
}

void TestPlatform::categoryCaptions()
{
    QFETCH(int, category);
    QFETCH(QRect, twips);
    Form1 form;
    const Label *caption = form.lblDesc[category];
    QTEST(caption->caption(), "caption");
    QTEST(caption->parentWidget() == form.fraTopScorecard, "upper");
    QCOMPARE(caption->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Its score stands on the same row.
    QCOMPARE(form.lblSubScore[category]->geometry().top(), caption->geometry().top());
}

void TestPlatform::captionsFitTheirLabels()
{
    Form1 form;
    const QList<Label *> labels = form.findChildren<Label *>();
    QVERIFY(labels.size() >= 13 + 5);
    for (const Label *label : labels) {
        if (label->caption().isEmpty())
            continue;
        const int width = label->fontMetrics().horizontalAdvance(label->caption());
        QVERIFY2(width <= label->width(), qPrintable(label->caption()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->caption()));
    }
    for (const QPushButton *button : form.findChildren<QPushButton *>())
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
}

void TestPlatform::imageLibraryIsHidden()
{
    Form1 form;
    form.show();
    for (auto *family : {&form.picRoll, &form.picRollPressed, &form.picHeld}) {
        for (const PictureBox *box : *family) {
            QVERIFY(!box->isVisible());
            QVERIFY(box->x() >= form.width());
        }
    }
    for (const PictureBox *box : form.BaseDice)
        QVERIFY(!box->isVisible() && box->x() >= form.width());
}

// Exit, or closing the window, in the middle of a roll: the roll stops at its next pump.
void TestPlatform::endingStopsTheRunningHandler_data()
{
    QTest::addColumn<bool>("viaExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("title bar close") << false;
}

void TestPlatform::endingStopsTheRunningHandler()
{
    QFETCH(bool, viaExit);
    Form1 form;
    form.show();
    form.SetAllStates(LampFree);
    QTimer::singleShot(20, &form, [&] { viaExit ? form.Command4->click() : (void)form.close(); });
    bool finished = false;
    const quint64 before = Platform::PumpCount();
    Platform::RunHandler([&] {
        form.RollTheDice();
        finished = true;
    });
    QVERIFY(!finished);
    QVERIFY(Platform::PumpCount() - before < 11 * 40001);
    QVERIFY(Platform::ProgramIsEnding());
    QVERIFY(!form.isVisible());
}

// Exit in the middle of a handler that is about to open a window (the end of a game, say):
// the window never opens, and the handler goes no further.
void TestPlatform::noWindowOpensOnceTheProgramIsEnding()
{
    Platform::EndProgram();
    QDialog dialog;
    bool shown = false, afterTheWindow = false;
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.isVisible();
        dialog.accept();
    });
    Platform::RunHandler([&] {
        Platform::ShowModal(dialog);
        afterTheWindow = true;
    });
    QVERIFY(!shown);
    QVERIFY(!afterTheWindow);
}

// A handler that meets the end of the program stops at the door; the signal's sender and
// whatever Qt was dispatching go on unharmed.
void TestPlatform::connectedHandlersStopTheProgramEnding()
{
    QPushButton button;
    int reached = 0;
    bool past = false;
    Platform::ConnectHandler(&button, &QPushButton::clicked, &button, [&] {
        ++reached;
        throw Platform::ProgramEnding{};
        past = true;
    });
    button.click();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(reached, 2);
    QVERIFY(!past);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
