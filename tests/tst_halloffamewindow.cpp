/*
 * Tests the hall-of-fame window Form2 and the Module1 high score table it shows. Each test starts
 * from init: a throwaway settings folder, Title as the app title and an emptied HiScoreTable.
 * Module1::LoadHiScores fills the table with defaults: every name is Title, and the scores fall
 * from 330 at rank 1 to 33 at rank 10 in steps of 33. The tests expect each newly built Form2 to
 * show the stored file as it is at that moment, so they change the file, or call SaveHiScoreEntry,
 * before constructing the next window. Modal windows are inspected and answered inside their own
 * loop through ModalAnswerer's onOpen callback.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "controls/label.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "storetables.h"
#include "testsupport.h"

using Module1::HiScoreTable;

namespace {

// One string serves as the app title, the name the settings file is made for, and the default name
// in every row.
const QString &Title = StoreTitle;

// Opens the window as "Hi Scores" does: built afresh, modal.
void openHallOfFame(QWidget &parent)
{
    // The form lives only for this call, which returns once the modal window has closed;
    // onlyOkCloses relies on this when it checks that no Form2 is left under the parent.
    Form2 form(&parent);
    Platform::ShowModal(form);
}

} // namespace

class TestHallOfFameWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void placedFromMainWindow_data();
    void placedFromMainWindow();
    void showsStoredValues();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void onlyOkCloses();
    void longNameIsCutWithItsWholeInTheTooltip();
    void screenReaderReadsRowsWhole();
    void bandMarksTheNewRow_data();
    void bandMarksTheNewRow();
    void keysOnTheWindow_data();
    void keysOnTheWindow();
    void opensOnHostileFiles_data();
    void opensOnHostileFiles();

private:
    // Valid only after init has created m_settings.
    QString file() const { return m_settings->fileFor(Title); }

    std::unique_ptr<ThrowAwaySettings> m_settings;
};

void TestHallOfFameWindow::init()
{
    // The settings come first so that every later load or save in the test lands in the throwaway
    // folder.
    m_settings = std::make_unique<ThrowAwaySettings>();
    Platform::SetAppTitle(Title);
    // HiScoreTable is global, so whatever the previous test left in it is cleared here.
    HiScoreTable = {};
}

// Also where the main window has been dragged partly past the screen's top left corner.
void TestHallOfFameWindow::placedFromMainWindow_data()
{
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("on the screen") << QPoint(210, 135);
    QTest::newRow("past the left and top edges") << QPoint(-100, -20);
}

void TestHallOfFameWindow::placedFromMainWindow()
{
    QFETCH(QPoint, mainAt);
    QWidget main;
    main.move(mainAt);
    main.show();
    // Confirms the frame really sits at mainAt, negative coordinates included, before the offset
    // from it is measured.
    QCOMPARE(main.frameGeometry().topLeft(), mainAt);
    Form2 form(&main);
    form.show();
    // 1000 and 600 twips: 66.7 and 40 pixels.
    QCOMPARE(form.frameGeometry().topLeft(), mainAt + QPoint(67, 40));
    QCOMPARE(form.windowTitle(), QStringLiteral("Pipquin - Top Ten Hall of Fame"));
    QCOMPARE(form.size(), QSize(348, 276));
    const Qt::WindowFlags flags = form.windowFlags();
    // With none of these hints the title bar offers no system menu, close, minimise or maximise
    // button.
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint)));
}

void TestHallOfFameWindow::showsStoredValues()
{
    Module1::LoadHiScores();
    QWidget main;
    {
        // Built and destroyed at once, so the game has read the file before another program
        // changes it.
        Form2 first(&main);
    }
    {
        // Another program changes the file's bytes after the game has read it. Written through
        // a copy: a QSettings object on the game's own path would share the game's cache and
        // hide a missing re-read.
        const QString copy = m_settings->path() + QStringLiteral("/changed.ini");
        QVERIFY(QFile::copy(file(), copy));
        QSettings settings(copy, QSettings::IniFormat);
        // Markup in a name, an emptied name, a removed score and a name with leading spaces and a
        // character outside the BMP each test one way the row text must follow the file exactly.
        settings.setValue(key("NAME", 2), QStringLiteral("<b>x</b>"));
        settings.setValue(key("SCORE", 2), QStringLiteral("301"));
        settings.setValue(key("NAME", 4), QString());
        settings.remove(key("SCORE", 7));
        settings.setValue(key("NAME", 10), QStringLiteral("  Zoë \U0001F3B2"));
        settings.sync();
        QFile stored(file());
        // Truncating and writing the copy's bytes replaces the file on disk without going through
        // the game's own settings cache.
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QFile changed(copy);
        QVERIFY(changed.open(QIODevice::ReadOnly));
        stored.write(changed.readAll());
    }
    Form2 form(&main);

    QStringList names(10, Title);
    QStringList scores;
    for (int r = 1; r <= 10; ++r)
        scores << QString::number((11 - r) * 33);
    names[1] = QStringLiteral("<b>x</b>");
    scores[1] = QStringLiteral("301");
    names[3] = QString();
    scores[6] = QString();
    names[9] = QStringLiteral("  Zoë \U0001F3B2");
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(form.lblPos[i]->text(), QString::number(i + 1));
        QCOMPARE(form.lblName[i]->text(), names[i]);
        QCOMPARE(form.lblScore[i]->text(), scores[i]);
        QCOMPARE(HiScoreTable[i].Name, names[i]);
        QCOMPARE(HiScoreTable[i].Score, scores[i]);
    }
    // Plain text, so "<b>x</b>" shows as those characters rather than as bold.
    QCOMPARE(form.lblName[1]->textFormat(), Qt::PlainText);
    QCOMPARE(form.lblPos[9]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(form.lblScore[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(form.lblName[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestHallOfFameWindow::resetAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestHallOfFameWindow::resetAsksFirst()
{
    QFETCH(bool, yes);
    Module1::LoadHiScores();
    // At 400, Ann outranks the default 330 and takes rank 1; the default 33 drops off the end,
    // which leaves 66 at rank 10.
    Module1::SaveHiScoreEntry(QStringLiteral("Ann"), QStringLiteral("400"),
                              QStringLiteral("Guest"));
    QWidget main;
    Form2 form(&main);
    form.show();
    QCOMPARE(form.lblName[0]->text(), QStringLiteral("Ann"));

    QString text, title;
    bool yesIsDefault = false, questionIcon = false;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Only the confirmation box is answered; any other modal window is left alone.
        if (!box)
            return;
        // Read before the click, because clicking a button closes the box.
        text = box->text();
        title = box->windowTitle();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        questionIcon = box->icon() == QMessageBox::Question;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    form.Command2->click();

    QCOMPARE(text,
             QStringLiteral("Are you sure you want to reset the top ten Pipquin hall of fame?"));
    QCOMPARE(title, Title);
    QVERIFY(yesIsDefault);
    QVERIFY(questionIcon);
    QVERIFY(form.isVisible());
    // Yes brings back the defaults, with Title and 330 at rank 1 and 33 at rank 10; No keeps Ann
    // at rank 1 and 66 at rank 10.
    const QString first = yes ? Title : QStringLiteral("Ann");
    const QString firstScore = yes ? QStringLiteral("330") : QStringLiteral("400");
    QCOMPARE(form.lblName[0]->text(), first);
    QCOMPARE(form.lblScore[0]->text(), firstScore);
    QCOMPARE(HiScoreTable[0].Name, first);
    QCOMPARE(HiScoreTable[9].Score, yes ? QStringLiteral("33") : QStringLiteral("66"));
    // The file is checked as well as the window, so the answer must have been saved as well as
    // shown.
    const QSettings settings(file(), QSettings::IniFormat);
    QCOMPARE(settings.value(key("NAME", 1)).toString(), first);
    QCOMPARE(settings.value(key("SCORE", 1)).toString(), firstScore);
}

// Opened as the "Hi Scores" button opens it: modal, OK holding the focus, deaf to Escape and
// to a close request, gone once OK is pressed.
void TestHallOfFameWindow::onlyOkCloses()
{
    QWidget main;
    main.show();
    bool opened = false, focusOnOk = false, openAfterEscape = false, openAfterClose = false;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *modal) {
        auto *form = qobject_cast<Form2 *>(modal);
        if (!form)
            return;
        opened = true;
        // Read inside the modal loop, while the window is still open.
        focusOnOk = form->focusWidget() == form->Command1;
        QTest::keyClick(form, Qt::Key_Escape);
        // Escape and a close request must each leave the window visible; only the OK click at the
        // end finishes the modal loop.
        openAfterEscape = form->isVisible();
        form->close();
        openAfterClose = form->isVisible();
        form->Command1->click();
    };
    openHallOfFame(main);

    QVERIFY(opened);
    QVERIFY(focusOnOk);
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QVERIFY(!QApplication::activeModalWidget());
    // No Form2 is left under the parent once the call returns.
    QVERIFY(main.findChildren<Form2 *>().isEmpty());
}

// Enter presses the focused button, as on the desktop, and Escape is refused. Keys go to the
// window, as the desktop delivers them.
// A name may be as long as the player typed it: the row shows its start and "…", the tooltip
// all of it, as text. Opened by "Hi Scores", no row is marked.
void TestHallOfFameWindow::longNameIsCutWithItsWholeInTheTooltip()
{
    Module1::LoadHiScores();
    // Markup plus forty W's makes the name far too wide for its row.
    const QString name = QStringLiteral("<i>Maximilian</i> ") + QString(40, QLatin1Char('W'));
    Module1::SaveHiScoreEntry(name, QStringLiteral("400"), QStringLiteral("Guest"));
    QWidget main;
    Form2 form(&main);
    QCOMPARE(form.lblName[0]->caption(), name);
    // The visible text begins with the raw tags, so the name is shown as text and never rendered.
    QVERIFY(form.lblName[0]->shownText().startsWith(QLatin1String("<i>Maximilian</i> W")));
    QVERIFY(form.lblName[0]->shownText().endsWith(QChar(0x2026)));
    // A short name is shown uncut.
    QCOMPARE(form.lblName[1]->shownText(), Title);
    // In lines, broken at the space and inside the long word.
    QString whole = name;
    // Lines may break at the space, so spaces and line breaks are ignored when the tooltip is
    // compared with the name.
    whole.remove(QLatin1Char(' '));
    for (const Label *label : {form.lblPos[0], form.lblName[0], form.lblScore[0]}) {
        QString tip = label->toolTip();
        // At least two line breaks means the tooltip is spread over three or more lines.
        QVERIFY(tip.count(QLatin1Char('\n')) >= 2);
        QCOMPARE(tip.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), whole);
    }
    // Without MarkEntry no name is drawn in white, so no row is marked.
    for (int i = 0; i < 10; ++i)
        QVERIFY(form.lblName[i]->colour() != Rgb(255, 255, 255));
}

// Each row reads whole, once, the name as typed, however much of it shows; the entry just made
// says so.
void TestHallOfFameWindow::screenReaderReadsRowsWhole()
{
    Module1::LoadHiScores();
    // "%1 %2" in the name would be filled in by any argument substitution; the expected reading
    // keeps them as typed.
    const QString name = QStringLiteral("<i>Max</i> %1 %2 ") + QString(40, QLatin1Char('W'));
    int index = -1;
    // The out-parameter receives the row the entry landed in: 0, because 400 beats the default
    // 330.
    Module1::SaveHiScoreEntry(name, QStringLiteral("400"), QStringLiteral("Guest"), &index);
    QCOMPARE(index, 0);
    QWidget main;
    Form2 form(&main);
    form.MarkEntry(index);
    QVERIFY(form.lblName[0]->shownText().endsWith(QChar(0x2026)));
    // All three labels of a row are queried and duplicates removed, so a single item means every
    // label reports the same text.
    const auto read = [&](int row, QAccessible::Text text) {
        QStringList heard;
        for (Label *label : {form.lblPos[row], form.lblName[row], form.lblScore[row]})
            heard << QAccessible::queryAccessibleInterface(label)->text(text);
        heard.removeDuplicates();
        return heard;
    };
    QCOMPARE(read(0, QAccessible::Name), QStringList{"Rank 1: " + name + ", 400, your new entry"});
    QCOMPARE(read(0, QAccessible::Description), QStringList{"Your new entry"});
    // Below the new entry the defaults have moved down one rank: rank 2 holds 330, and rank 10
    // holds 66.
    QCOMPARE(read(1, QAccessible::Name), QStringList{"Rank 2: Pipquin, 330"});
    // Not the tooltip, which is markup.
    QCOMPARE(read(1, QAccessible::Description), QStringList{"Hall of fame entry"});
    QCOMPARE(read(9, QAccessible::Name), QStringList{"Rank 10: Pipquin, 66"});

    // As a screen reader walks the window: each row once, and no unnamed logo or band.
    QStringList rows;
    for (int i = 0; i < 10; ++i)
        rows << form.lblName[i]->accessibleName();
    // The walk order is the two buttons, then one entry per row, then Label1's caption.
    QCOMPARE(ReadTree(&form), QStringList{"OK"} + QStringList{"Reset Hi Scores"} + rows +
                                  QStringList{form.Label1->caption()});
}

void TestHallOfFameWindow::bandMarksTheNewRow_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("rank 1") << 0;
    QTest::newRow("rank 5") << 4;
    QTest::newRow("rank 10") << 9;
}

// The new entry's name and score stand, in white, on the navy band, which reaches every corner
// of both; no other row has any navy.
void TestHallOfFameWindow::bandMarksTheNewRow()
{
    QFETCH(int, index);
    Module1::LoadHiScores();
    QWidget main;
    Form2 form(&main);
    form.MarkEntry(index);
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The shot is exactly the size of the form, so each label's geometry is looked up in it pixel
    // for pixel.
    QCOMPARE(shot.size(), form.size());
    const QRgb navy = qRgb(0, 0, 128), white = qRgb(255, 255, 255);
    for (int i = 0; i < 10; ++i) {
        int onNavy = 0, onWhite = 0, area = 0, navyCorners = 0;
        for (const Label *label : {form.lblName[i], form.lblScore[i]}) {
            const QRect place = label->geometry();
            area += place.width() * place.height();
            for (const QPoint corner :
                 {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
                navyCorners += (shot.pixel(corner) & RGB_MASK) == (navy & RGB_MASK);
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    onNavy += (shot.pixel(x, y) & RGB_MASK) == (navy & RGB_MASK);
                    onWhite += (shot.pixel(x, y) & RGB_MASK) == (white & RGB_MASK);
                }
            }
        }
        const QString where =
            QStringLiteral("rank %1: %2 navy and %3 white of %4 pixels, %5 navy corners of 8")
                .arg(i + 1)
                .arg(onNavy)
                .arg(onWhite)
                .arg(area)
                .arg(navyCorners);
        // For the marked row, all 8 corners of the two labels must be navy, some pixels white, and
        // more than three quarters navy; a combined area of 2000 pixels needs over 1500 navy ones.
        if (i == index)
            QVERIFY2(navyCorners == 8 && onWhite > 0 && onNavy > area * 3 / 4, qPrintable(where));
        else
            QVERIFY2(onNavy == 0, qPrintable(where));
    }
}

void TestHallOfFameWindow::keysOnTheWindow_data()
{
    // Supplies the key and pressesOk columns that keysOnTheWindow fetches.
    AddOkKeyRows();
}

void TestHallOfFameWindow::keysOnTheWindow()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, pressesOk);
    QWidget main;
    main.show();
    // The key is pressed on the modal window while openHallOfFame waits; the outcome counts OK
    // presses and records whether the window stayed open.
    const KeyOutcome outcome = PressOnModal(key, [&] { openHallOfFame(main); });
    QCOMPARE(outcome.okPresses, pressesOk ? 1 : 0);
    QCOMPARE(outcome.stayedOpen, !pressesOk);
    // Enter presses whichever button holds the focus; none is the default.
    Form2 form(&main);
    QVERIFY(form.Command1->autoDefault() && form.Command2->autoDefault());
    QVERIFY(!form.Command1->isDefault() && !form.Command2->isDefault());
}

void TestHallOfFameWindow::opensOnHostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("score");

    QByteArray noise(64 * 1024, '\0');
    // A fixed seed gives the same 64 KiB of noise on every run.
    QRandomGenerator random(20240601);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    const QByteArray header = "[HiScores]\nNAME01=Ann\nSCORE01=500\n";

    // Where no first name can be read, the window shows the defaults, Title and 330.
    QTest::newRow("empty file") << QByteArray() << Title << "330";
    QTest::newRow("random bytes") << noise << Title << "330";
    QTest::newRow("valid start, random tail") << header + noise << "Ann"
                                              << "500";
    // Cutting the last two characters removes "0\n", so the score reads "50".
    QTest::newRow("truncated") << header.left(header.size() - 2) << "Ann"
                               << "50";
    // A comma in a value is kept as part of the text, not split into a list.
    QTest::newRow("list value") << QByteArray("[HiScores]\nNAME01=Ann, Bob\nSCORE01=7, 8\n")
                                << "Ann, Bob"
                                << "7, 8";
    QTest::newRow("duplicate keys")
        << QByteArray("[HiScores]\nNAME01=Ann\nSCORE01=500\nNAME01=Ann\nSCORE01=500\n") << "Ann"
        << "500";
    QTest::newRow("non-text score")
        << QByteArray("[HiScores]\nNAME01=Ann\nSCORE01=@Rect(1 2 3 4)\n") << "Ann"
        << "@Rect(1 2 3 4)";
    QTest::newRow("first name reads as nothing")
        << QByteArray("[HiScores]\nNAME01=@Invalid()\nSCORE01=12\n") << "@Invalid()"
        << "12";
    QTest::newRow("1 MB name") << "[HiScores]\nNAME01=" + QByteArray(1 << 20, 'x') + "\nSCORE01=9\n"
                               << QString(1 << 20, QLatin1Char('x')) << "9";
    // Neither readable nor writable: the defaults stand in, and a new entry still shows.
    QTest::newRow("folder in place of the file") << QByteArray("<folder>") << Title << "330";
}

// The window shows the file as found where it holds a first name; a new entry always goes in
// and shows at the next opening.
void TestHallOfFameWindow::opensOnHostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, score);
    QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
    // This marker row puts a folder at the file's path instead of writing bytes.
    if (content == "<folder>") {
        QVERIFY(QDir().mkpath(file()));
    } else {
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    QWidget main;
    {
        // Scoped, so the first window is gone before the save.
        Form2 form(&main);
        QCOMPARE(form.lblName[0]->text(), name);
        QCOMPARE(form.lblScore[0]->text(), score);
    }
    // 2000000 beats every score in these rows, so Zed must take rank 1 and push the previous first
    // entry down to rank 2.
    Module1::SaveHiScoreEntry(QStringLiteral("Zed"), QStringLiteral("2000000"),
                              QStringLiteral("Guest"));
    Form2 form(&main);
    QCOMPARE(form.lblName[0]->text(), QStringLiteral("Zed"));
    QCOMPARE(form.lblName[1]->text(), name);
}

QTEST_MAIN(TestHallOfFameWindow)
#include "tst_halloffamewindow.moc"
