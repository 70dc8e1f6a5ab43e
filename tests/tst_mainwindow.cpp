/*
 * Checks the main game window, a fresh Form1 built by each test, before any game is played. It
 * covers how the window starts, where its controls sit in pixels and twips, whether captions fit
 * their labels, whether the hidden image sources stay hidden, and whether the look holds under a
 * dark desktop palette. It also checks that ending the program mid-roll stops the running handler.
 * The game font is set once, before any window is made, so the font metrics measured below use it.
 * The settings member lives for the whole run, and cleanup clears the ending flag after every
 * test.
 */
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "desktop/handler.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "halloffame/form2.h"
#include "play/form1.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/scoreslots.h"
#include "testsupport.h"
#include "windows/form3.h"

// The main window as laid out, before any game: its controls, their places, its look.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Platform::UseGameFont(); }
    // The ending test leaves the program marked as ending; without this reset, every later test
    // would start with ProgramIsEnding already true.
    void cleanup() { Platform::ResetProgramEnding(); }

    void beforeTheFirstGame();
    void geometry_data();
    void geometry();
    void categoryCaptions_data();
    void categoryCaptions();
    void captionsFitTheirLabels();
    void imageLibraryIsHidden();
    void everyWindowKeepsItsLookUnderADarkPalette();
    void endingStopsTheRunningHandler_data();
    void endingStopsTheRunningHandler();

private:
    ThrowAwaySettings m_settings;
};

void TestMainWindow::beforeTheFirstGame()
{
    Form1 form;
    for (const Label *caption : form.lblDesc)
        QVERIFY(caption->colour() != 0); // the default colour is not "closed"
    // picture() is compared by pointer, so every die must show the very picture object that
    // BaseDice[5] holds, not merely an equal image.
    for (const PictureBox *die : form.picDice)
        QCOMPARE(die->picture(), form.BaseDice[5]->picture());
    for (const PictureBox *lamp : form.picState) {
        QVERIFY(lamp->picture() != form.picHeld[LampOff]->picture()); // a look-alike copy
        // Same pixels, though a different object from the one compared above.
        QCOMPARE(lamp->picture()->toImage(), form.picHeld[LampOff]->picture()->toImage());
    }
    QVERIFY(form.picDiceRoll->isHidden());
}

void TestMainWindow::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    // For the window itself only the client size counts, with the origin fixed at 0,0, so where
    // the desktop places it plays no part.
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

void TestMainWindow::geometry()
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
    // "window" is not in the map, so it is answered here; every other tag looks up its control and
    // compares that control's geometry, relative to its parent.
    const QRect got = control == "window" ? QRect(QPoint(0, 0), form.size())
                                          : controls.value(control)->geometry();
    QTEST(got, "pixels");
}

// Each category's caption, in its frame and row: a caption shown for another category would
// have the player score one thing while reading another.
void TestMainWindow::categoryCaptions_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QRect>("twips"); // in its frame
    const char *const upper[] = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"};
    // Upper rows step by 240 twips, so Fives (k = 4) sits at y = 300 + 960 = 1260, all with a
    // height of 195.
    for (int k = 0; k < 6; ++k)
        QTest::newRow(upper[k]) << k << upper[k] << true << QRect(180, 300 + 240 * k, 735, 195);
    QTest::newRow("Three of a kind")
        << 6 << "Three of a kind" << false << QRect(180, 300, 1155, 195);
    QTest::newRow("Full House") << 7 << "Full House" << false << QRect(180, 540, 855, 195);
    QTest::newRow("Four of a kind") << 8 << "Four of a kind" << false << QRect(180, 780, 1095, 195);
    QTest::newRow("Low Straight") << 9 << "Low Straight" << false << QRect(180, 1020, 1095, 195);
    QTest::newRow("High Straight") << 10 << "High Straight" << false << QRect(180, 1260, 1035, 195);
    QTest::newRow("Chance") << 11 << "Chance" << false << QRect(180, 1500, 735, 195);
    // The last row starts 300 twips below Chance, at 1800, not at the 1740 that the 240 step would
    // give.
    QTest::newRow("Pipquin !!") << 12 << "Pipquin !!" << false << QRect(180, 1800, 795, 195);
}

void TestMainWindow::categoryCaptions()
{
    QFETCH(int, category);
    QFETCH(QRect, twips);
    Form1 form;
    const Label *caption = form.lblDesc[category];
    QTEST(caption->caption(), "caption");
    // The six upper captions are children of fraTopScorecard; the seven others must not be.
    QTEST(caption->parentWidget() == form.fraTopScorecard, "upper");
    // The data row is given in twips; Twips::rect turns it into the pixel rectangle that the
    // widget actually has.
    QCOMPARE(caption->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Its score stands on the same row.
    QCOMPARE(form.lblSubScore[category]->geometry().top(), caption->geometry().top());
}

void TestMainWindow::captionsFitTheirLabels()
{
    Form1 form;
    const QList<Label *> labels = form.findChildren<Label *>();
    // The 13 category captions and more, so the loop below cannot pass by finding too few labels.
    QVERIFY(labels.size() >= 13 + 5);
    for (const Label *label : labels) {
        // An empty caption has nothing to fit.
        if (label->caption().isEmpty())
            continue;
        const int width = label->fontMetrics().horizontalAdvance(label->caption());
        QVERIFY2(width <= label->width(), qPrintable(label->caption()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->caption()));
    }
    for (const QPushButton *button : form.findChildren<QPushButton *>())
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
}

void TestMainWindow::imageLibraryIsHidden()
{
    Form1 form;
    form.show();
    for (auto *family : {&form.picRoll, &form.picRollPressed, &form.picHeld}) {
        for (const PictureBox *box : *family) {
            QVERIFY(!box->isVisible());
            // At or past the right edge, so even a box that became visible would fall outside the
            // window.
            QVERIFY(box->x() >= form.width());
        }
    }
    for (const PictureBox *box : form.BaseDice)
        QVERIFY(!box->isVisible() && box->x() >= form.width());
}

// A dark desktop palette, set before any window is made, changes nothing: every window of the
// game, its input box and its question keep black text on the grey and light buttons.
void TestMainWindow::everyWindowKeepsItsLookUnderADarkPalette()
{
    // Kept so the desktop palette can be restored before the counts are checked.
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    // Dark grey backgrounds and light text, the reverse of the look the game must keep.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(50, 50, 50));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(240, 240, 240));
    QApplication::setPalette(dark);

    QStringList wrong;
    const auto check = [&](QWidget *window) {
        const QPalette p = window->palette();
        // Window grey, black text and a white Base must match exactly, while a button only needs a
        // lightness of at least 200, so any light shade passes.
        if (p.color(QPalette::Window) != QColor(192, 192, 192) ||
            p.color(QPalette::WindowText) != QColor(Qt::black) ||
            p.color(QPalette::ButtonText) != QColor(Qt::black) ||
            p.color(QPalette::Button).lightness() < 200 || p.color(QPalette::Text) != Qt::black ||
            p.color(QPalette::Base) != Qt::white)
            wrong << window->metaObject()->className();
        // The name prompt's text field, on its Base.
        if (const auto *edit = window->findChild<QLineEdit *>();
            edit && edit->palette().color(QPalette::Base) != Qt::white)
            wrong << QStringLiteral("line edit");
    };
    Form1 main;
    main.show();
    check(&main);
    // A score and a caption are drawn black on the grey.
    main.ResetDisplay();
    const QImage shot = main.grab().toImage();
    // The labels' geometry is relative to the frame, so the united rectangle is shifted by the
    // frame's position into the grabbed window's coordinates.
    const QRect score = main.lblSubScore[0]
                            ->geometry()
                            .united(main.Label3->geometry())
                            .translated(main.fraTopScorecard->pos());
    int darkest = 255;
    for (int y = score.top(); y <= score.bottom(); ++y) {
        for (int x = score.left(); x <= score.right(); ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    }
    // At least one pure black pixel (gray 0) inside the score and caption area.
    QCOMPARE(darkest, 0);

    ModalAnswerer answerer;
    // Every modal window is checked as it opens; over the hall of fame a question box is raised as
    // well, so its palette is checked too.
    answerer.onOpen = [&](QWidget *window) {
        check(window);
        if (auto *hof = qobject_cast<Form2 *>(window))
            Platform::AskYesNo(hof, QStringLiteral("Sure?"), QStringLiteral("Question"));
    };
    main.Command2_Click();
    main.Command3_Click();
    main.Msg(QStringLiteral("A message"));
    Platform::InputBox(&main, QStringLiteral("Your name"), QStringLiteral("Input"), QString());
    QApplication::setPalette(desktop);

    // Five modal windows in all, the question over the hall of fame among them; a window that
    // never opened would also have skipped its check.
    QCOMPARE(answerer.seen.size(), 5);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

// Exit, or closing the window, in the middle of a roll: the roll stops at its next pump.
void TestMainWindow::endingStopsTheRunningHandler_data()
{
    QTest::addColumn<bool>("viaExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("title bar close") << false;
}

void TestMainWindow::endingStopsTheRunningHandler()
{
    QFETCH(bool, viaExit);
    Form1 form;
    form.show();
    form.SetAllStates(LampFree);
    // RunHandler runs the roll synchronously below, so this timer can only fire from within the
    // roll's own event pumps, which puts the ending in the middle of the roll.
    QTimer::singleShot(20, &form, [&] {
        if (viaExit) {
            form.Command4->click();
        } else {
            // As the window manager's close request comes: through the platform, to the window.
            form.windowHandle()->close();
        }
    });
    bool finished = false;
    const quint64 before = Platform::PumpCount();
    Platform::RunHandler(&form, [&] {
        form.RollTheDice();
        finished = true;
    });
    // The code after RollTheDice never ran, so the roll did not run to its end.
    QVERIFY(!finished);
    // Fewer pumps than a full roll takes, so the roll stopped early rather than finishing first.
    QVERIFY(Platform::PumpCount() - before < Pumps::Roll);
    QVERIFY(Platform::ProgramIsEnding());
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
