#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <type_traits>

#include "art/artwork.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "testsupport.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/keyswindow.h"
#include "windows/keytable.h"

namespace {

const QString NotHighEnough =
    QStringLiteral("Your score was not high enough to rank in the top 10 Pipquin hall of fame"
                   "\r\n\r\nBetter luck next time");

// A message and the about window, shown as the game shows them: built afresh, modal.
void showMessage(QWidget &parent, const QString &text)
{
    Form3 form(&parent);
    form.Label1->setCaption(text);
    Platform::ShowModal(form);
}

// Opens a window of the game over `parent` as the game does (a message with `text`), and runs
// `whileOpen` on it once it is the modal window, before it is answered as a player would;
// true when that happened.
template <typename Window>
bool whileOpen(QWidget &parent, const std::function<void(Window *)> &check,
               const QString &text = QString())
{
    bool seen = false;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *modal) {
        if (auto *form = qobject_cast<Window *>(modal)) {
            seen = true;
            check(form);
        }
    };
    Window form(&parent);
    if constexpr (std::is_same_v<Window, Form3>)
        form.Label1->setCaption(text);
    Platform::ShowModal(form);
    return seen;
}

// The tables of a Markdown text, each as its rows of cells, the heading and the rule under it
// left out. Any line end goes; an escaped "\|" is a bar inside a cell; code spans are read as
// their text.
QList<QList<QStringList>> markdownTables(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<QList<QStringList>> tables;
    QList<QStringList> rows;
    bool heading = true;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QLatin1Char('|'))) {
            if (!rows.isEmpty())
                tables << rows;
            rows.clear();
            heading = true;
            continue;
        }
        QStringList cells{QString()};
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size() &&
                line[i + 1] == QLatin1Char('|'))
                cells.last() += line[++i];
            else if (line[i] == QLatin1Char('|'))
                cells << QString();
            else if (line[i] != QLatin1Char('`'))
                cells.last() += line[i];
        }
        if (cells.last().trimmed().isEmpty())
            cells.removeLast();
        for (QString &cell : cells)
            cell = cell.trimmed();
        static const QRegularExpression rule(QStringLiteral("^:?-+:?$"));
        if (heading || rule.match(cells.value(0)).hasMatch()) {
            heading = false;
            continue;
        }
        rows << cells;
    }
    if (!rows.isEmpty())
        tables << rows;
    return tables;
}

// The code's table of keys, in English, as the README writes it.
QList<QStringList> codeKeyTable()
{
    QList<QStringList> rows;
    for (const Keys::Row &row : Keys::Table)
        rows << QStringList{QString::fromUtf8(row.keys), QString::fromUtf8(row.does)};
    return rows;
}

// The README's table of keys: the one whose first column names most of the code's keys,
// whatever its heading says.
QList<QStringList> readmeKeyTable(const QString &readme)
{
    QStringList keys;
    for (const QStringList &row : codeKeyTable())
        keys << row[0];
    QList<QStringList> best;
    qsizetype bestCount = 0;
    for (const QList<QStringList> &table : markdownTables(readme)) {
        const auto count = std::count_if(table.cbegin(), table.cend(), [&](const QStringList &row) {
            return keys.contains(row.value(0));
        });
        if (count > bestCount) {
            best = table;
            bestCount = count;
        }
    }
    return best;
}

QPoint centreOf(const QRect &r)
{
    return QPoint(r.x() + r.width() / 2, r.y() + r.height() / 2);
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void messageWindowLooksAsLaidOut();
    void onlyTheMessageWindowIsForTheTaskBar();
    void messageShowsWrappedWithOneEmptyLine();
    void emptyMessageShowsOkOnly();
    void onlyOkClosesMessageAndMsgReturns();
    void keysOnTheMessageWindow_data();
    void keysOnTheMessageWindow();
    void windowsOpenCentred_data();
    void windowsOpenCentred();
    void messageComesBackAboveTheMainWindow();
    void aboutWindowLooksAsLaidOut();
    void aboutClosesOnAnyPress_data();
    void aboutClosesOnAnyPress();
    void aboutClosesOnItsKeys_data();
    void aboutClosesOnItsKeys();
    void aboutWaitsForAHeldKey_data();
    void aboutWaitsForAHeldKey();
    void keysWindowListsTheKeyTable();
    void keysWindowRowsTakeTheArrows();
    void readmeKeyTableIsRead_data();
    void readmeKeyTableIsRead();
    void readmeListsTheKeysOfTheCode();
    void keysWindowCloses_data();
    void keysWindowCloses();
    void photoMatchesItsDescription();
    void windowsAreReadOnce();

private:
    ThrowAwaySettings m_settings;
};

void TestWindows::initTestCase()
{
    Platform::UseGameFont();
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
}

void TestWindows::messageWindowLooksAsLaidOut()
{
    Form3 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Pipquin"));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.minimumSize(), QSize(312, 214));
    QCOMPARE(form.maximumSize(), QSize(312, 214));
    QCOMPARE(form.Label1->colour(), Rgb(0, 0, 128));
    QVERIFY(!form.Command1->isDefault());
    QVERIFY(form.Command1->autoDefault());
    QCOMPARE(form.Picture1->size(), QSize(60, 46));
    QCOMPARE(form.focusWidget(), form.Command1);
}

// Task bars list a normal window that belongs to no other; the message window is one, without
// an icon, not even the main window's. The about window belongs to the main window, and stays
// out of the task bar.
void TestWindows::onlyTheMessageWindowIsForTheTaskBar()
{
    QWidget main;
    QPixmap hand(32, 32);
    hand.fill(Qt::red);
    main.setWindowIcon(QIcon(hand));
    Form3 message(&main);
    QCOMPARE(message.windowType(), Qt::Window);
    QVERIFY(!message.windowIcon().isNull());
    QVERIFY(message.windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(Form4(&main).windowType(), Qt::Dialog);
}

void TestWindows::messageShowsWrappedWithOneEmptyLine()
{
    QWidget main;
    QString shown;
    QRect area;
    QFont font;
    bool wraps = false;
    const auto read = [&](Form3 *form) {
        shown = form->Label1->text();
        area = form->Label1->contentsRect();
        font = form->Label1->font();
        wraps = form->Label1->wordWrap();
    };
    QVERIFY(whileOpen<Form3>(main, read, NotHighEnough));

    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), QStringLiteral("Better luck next time"));
    QVERIFY(wraps);

    // The first sentence is wider than the label, so it wraps; the whole text still fits.
    const QFontMetrics fm(font);
    QVERIFY(fm.horizontalAdvance(lines.at(0)) > area.width());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    const QRect first = fm.boundingRect(area, flags, lines.at(0));
    const QRect whole = fm.boundingRect(area, flags, shown);
    QVERIFY(first.height() >= 2 * fm.lineSpacing());
    QVERIFY(whole.width() <= area.width());
    QVERIFY(whole.height() <= area.height());
    QVERIFY(qAbs(whole.height() - first.height() - 2 * fm.lineSpacing()) <= 1);
}

void TestWindows::emptyMessageShowsOkOnly()
{
    QWidget main;
    QString shown = QStringLiteral("unset");
    bool okShown = false;
    const auto read = [&](Form3 *form) {
        shown = form->Label1->text();
        okShown = form->Command1->isVisible() && form->Command1->isEnabled();
    };
    QVERIFY(whileOpen<Form3>(main, read));
    QCOMPARE(shown, QString());
    QVERIFY(okShown);
}

void TestWindows::onlyOkClosesMessageAndMsgReturns()
{
    QWidget main;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    bool closedByOk = false;
    const auto tryToClose = [&](Form3 *form) {
        QTest::keyClick(form, Qt::Key_Escape);
        openAfterEscape = form->isVisible();
        form->close();
        openAfterClose = form->isVisible();
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        closedByOk = !form->isVisible();
    };
    QVERIFY(whileOpen<Form3>(main, tryToClose, QStringLiteral("Hello")));
    QVERIFY(openAfterEscape);
    QVERIFY(openAfterClose);
    QVERIFY(closedByOk);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Keys go to the window as the desktop delivers them, so they reach the focused OK first.
void TestWindows::keysOnTheMessageWindow_data()
{
    AddOkKeyRows();
}

void TestWindows::keysOnTheMessageWindow()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, pressesOk);
    QWidget main;
    main.show();
    const KeyOutcome outcome =
        PressOnModal(key, [&] { showMessage(main, QStringLiteral("Keys")); });
    QCOMPARE(outcome.okPresses, pressesOk ? 1 : 0);
    QCOMPARE(outcome.stayedOpen, !pressesOk);
}

void TestWindows::windowsOpenCentred_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("message, main at the corner") << false << QPoint(0, 0);
    QTest::newRow("message, main far off") << false << QPoint(500, 300);
    QTest::newRow("about, main at the corner") << true << QPoint(0, 0);
    QTest::newRow("about, main far off") << true << QPoint(500, 300);
}

void TestWindows::windowsOpenCentred()
{
    QFETCH(bool, about);
    QFETCH(QPoint, mainAt);
    QWidget main;
    main.move(mainAt);
    main.show();
    QRect outer;
    const auto place = [&](QWidget *form) { outer = form->frameGeometry(); };
    QVERIFY(about ? whileOpen<Form4>(main, place) : whileOpen<Form3>(main, place));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = centreOf(outer) - centreOf(screen);
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

// A window manager may let the main window, clicked, come up above the message window that
// blocks it, which has no owner; the message window comes back above it with the keys.
void TestWindows::messageComesBackAboveTheMainWindow()
{
    struct Activations : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::WindowActivate;
            return false;
        }
    } mainActivations;
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.installEventFilter(&mainActivations);
    bool cameBack = false;
    const auto activateMain = [&](Form3 *form) {
        QTRY_COMPARE(QApplication::activeWindow(), form);
        const int before = mainActivations.count;
        main.activateWindow();
        QTRY_VERIFY(mainActivations.count > before);
        QTRY_COMPARE(QApplication::activeWindow(), form);
        cameBack = true;
    };
    QVERIFY(whileOpen<Form3>(main, activateMain));
    QVERIFY(cameBack);
}

// A screen reader reads the credit once, not its shadow too, in a window it can name; and of the
// message window only what it says.
void TestWindows::windowsAreReadOnce()
{
    Form4 form;
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name),
             QStringLiteral("About Pipquin"));
    QCOMPARE(ReadTree(&form), QStringList{form.Label4->caption()});

    // The message window: its button and its text, no logo.
    Form3 message;
    message.Label1->setCaption(QStringLiteral("A message"));
    QCOMPARE(ReadTree(&message), (QStringList{"OK", "A message"}));
}

void TestWindows::aboutWindowLooksAsLaidOut()
{
    Form4 form;
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.minimumSize(), QSize(265, 224));
    QCOMPARE(form.maximumSize(), QSize(265, 224));
    QCOMPARE(form.Label4->colour(), Rgb(255, 255, 255));
    QCOMPARE(form.Label1->colour(), Rgb(0, 0, 0));
    // The shadow lies one pixel down and right of the white line, and under it.
    QCOMPARE(form.Label1->geometry(), form.Label4->geometry().translated(1, 1));
    QVERIFY(form.children().indexOf(form.Label4) > form.children().indexOf(form.Label1));
    QVERIFY(form.Label4->alignment() & Qt::AlignRight);
    QVERIFY(form.Label4->text().contains(QStringLiteral("Pipquin")));
    // One text: a shadow of another one reads as a second, shifted line.
    QCOMPARE(form.Label1->text(), form.Label4->text());
}

void TestWindows::aboutClosesOnAnyPress_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<bool>("onCredits");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("right with shift and ctrl")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
        << false;
    QTest::newRow("left on the credit lines") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
}

void TestWindows::aboutClosesOnAnyPress()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(bool, onCredits);
    QWidget main;
    bool closed = false;
    const auto press = [&](Form4 *form) {
        const QPoint at = onCredits ? form->Label4->geometry().center() : QPoint(30, 200);
        // Through the window, so the press reaches whichever widget lies under it.
        QTest::mousePress(form->windowHandle(), button, keys, at);
        closed = !form->isVisible();
    };
    QVERIFY(whileOpen<Form4>(main, press));
    QVERIFY(closed);
}

void TestWindows::aboutClosesOnItsKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << Qt::Key_Return << false << true;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << false << true;
    QTest::newRow("Space") << Qt::Key_Space << false << true;
    QTest::newRow("Escape") << Qt::Key_Escape << false << true;
    // The repeats of the key that pressed "About" come after the window opened.
    QTest::newRow("Return held") << Qt::Key_Return << true << false;
    QTest::newRow("Space held") << Qt::Key_Space << true << false;
    QTest::newRow("another key") << Qt::Key_A << false << false;
}

void TestWindows::aboutClosesOnItsKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, closes);
    QWidget main;
    bool closed = false;
    const auto press = [&](Form4 *form) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        // Nothing in the window takes the focus: keys go to the window itself.
        QCoreApplication::sendEvent(form, &event);
        closed = !form->isVisible();
    };
    QVERIFY(whileOpen<Form4>(main, press));
    QCOMPARE(closed, closes);
}

void TestWindows::aboutWaitsForAHeldKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("told"); // handed to a screen reader first: late, and without moment
    QTest::newRow("Return, as X sends it") << Qt::Key_Return << false;
    QTest::newRow("Space, as X sends it") << Qt::Key_Space << false;
    QTest::newRow("Return, told late") << Qt::Key_Return << true;
}

// The window's own keys, whoever shows it: the repeats of the key that opened it, as X sends
// them, unflagged, do not close it; the key pressed again does.
void TestWindows::aboutWaitsForAHeldKey()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, told);
    Platform::WatchKeyRepeats();
    QWidget main;
    Form4 form(&main);
    form.show();
    const auto send = [&](QWidget *to, QEvent::Type type, quint64 moment) {
        QKeyEvent event(type, key, Qt::NoModifier, 36, 0, 0, QString());
        event.setTimestamp(told ? 0 : moment);
        QCoreApplication::sendEvent(to, &event);
    };
    send(&main, QEvent::KeyPress, 400); // the press that opened it
    if (!told)                          // X's own way: a release and a press at one moment
        send(&form, QEvent::KeyRelease, 500);
    send(&form, QEvent::KeyPress, 500);
    QVERIFY(form.isVisible());
    send(&form, QEvent::KeyRelease, 900);
    send(&form, QEvent::KeyPress, 1000);
    QVERIFY(!form.isVisible());
    send(&form, QEvent::KeyRelease, 1100);
}

// The game's keys in the game itself, from the table its keys follow: every row, in its order,
// each laid out whole in the window, above OK, and read whole by a screen reader.
void TestWindows::keysWindowListsTheKeyTable()
{
    KeysWindow form;
    QStringList keys, does, shownKeys, shownDoes;
    for (const Keys::Row &row : Keys::Table) {
        keys << QString::fromUtf8(row.keys);
        does << QString::fromUtf8(row.does);
    }
    QVERIFY(keys.contains(QStringLiteral("F1")));
    for (Label *label : form.lblKeys)
        shownKeys << label->caption();
    for (Label *label : form.lblDoes)
        shownDoes << label->caption();
    QCOMPARE(shownKeys, keys);
    QCOMPARE(shownDoes, does);
    // Heard in words: no symbol a voice would spell out ("en dash", "slash", "quote", "colon").
    const QStringList heard = ReadTree(&form);
    QCOMPARE(heard.size(), 1 + keys.size());
    QCOMPARE(heard[0], QStringLiteral("OK"));
    for (const QString &row : heard)
        QVERIFY2(!row.contains(QRegularExpression(QStringLiteral("[–/↑←↓→\"“„:;()]"))),
                 qPrintable(row));
    QCOMPARE(heard[1], QStringLiteral("1 to 5, hold or release that die"));
    QCOMPARE(heard[3], QStringLiteral("Up or Left arrow, and Down or Right arrow, move the dotted "
                                      "focus to the previous or next open category, round the "
                                      "card"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name),
             QStringLiteral("Pipquin, Keys"));

    const QRect inside = form.rect();
    int bottom = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        for (Label *label : {form.lblKeys[i], form.lblDoes[i]}) {
            QVERIFY(inside.contains(label->geometry()));
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
            QVERIFY(label->width() >= label->minimumSizeHint().width());
            QVERIFY(label->y() >= bottom);
        }
        QVERIFY(form.lblKeys[i]->geometry().right() < form.lblDoes[i]->x());
        bottom = form.lblDoes[i]->geometry().bottom() + 1;
    }
    QVERIFY(form.Command1->y() >= bottom);
    QVERIFY(inside.contains(form.Command1->geometry()));
    QCOMPARE(form.windowTitle(), QStringLiteral("Pipquin - Keys"));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 192, 192));
}

// The arrows stand on each row in turn, round the list, and a screen reader reads that row
// alone, as a list item that reads as focused; a held arrow stands on one row more only.
void TestWindows::keysWindowRowsTakeTheArrows()
{
    KeysWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const int count = int(form.lblDoes.size());
    const auto focusedRows = [&] {
        QList<int> rows;
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *row = QAccessible::queryAccessibleInterface(form.lblDoes[i]);
            if (row->role() != QAccessible::ListItem)
                rows << -1 - i; // not read as a row at all
            else if (row->state().focused)
                rows << i;
        }
        return rows;
    };
    // The keys go where the desktop sends them: to OK, which holds the focus.
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    QCOMPARE(form.currentRow(), -1);
    QCOMPARE(focusedRows(), QList<int>{});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedRows(), QList<int>{0});
    QCOMPARE(QAccessible::queryAccessibleInterface(form.lblDoes[0])->text(QAccessible::Name),
             QStringLiteral("1 to 5, hold or release that die"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedRows(), QList<int>{1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(focusedRows(), QList<int>{count - 1});
    // Held: Qt flags the repeats.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.Command1, &repeat);
    QCOMPARE(focusedRows(), QList<int>{count - 1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedRows(), QList<int>{0});
    // The keys still close it.
    QTest::keyClick(form.Command1, Qt::Key_Return);
    QVERIFY(!form.isVisible());
}

void TestWindows::readmeKeyTableIsRead_data()
{
    QTest::addColumn<QString>("readme");
    QTest::addColumn<QList<QStringList>>("rows");
    const QString orca =
        QStringLiteral("| Key | Orca says |\n|---|---|\n| Enter | \"Twos scored 6.\" |\n\n");
    const QList<QStringList> rows = {{"R or Space", "roll"},
                                     {"F1", "this list of keys, in the game"}};
    QTest::newRow("as written") << orca +
                                       "Text.\n\n| Key | Does |\n|---|---|\n| R or Space | roll |\n"
                                       "| F1 | this list of keys, in the game |\n\nMore text.\n"
                                << rows;
    QTest::newRow("CRLF line ends")
        << QString(orca + "| Key | Does |\n|---|---|\n| R or Space | roll |\n"
                          "| F1 | this list of keys, in the game |\n")
               .replace(QLatin1String("\n"), QLatin1String("\r\n"))
        << rows;
    QTest::newRow("reworded heading, code spans")
        << "| Keys | What they do |\n| :-- | --: |\n| `R or Space` | roll |\n"
           "| `F1` | this list of keys, in the game |"
        << rows;
    QTest::newRow("escaped bar")
        << "| Key | Does |\n|---|---|\n| R or Space | roll \\| shake |\n| F1 | this list |\n"
        << QList<QStringList>{{"R or Space", "roll | shake"}, {"F1", "this list"}};
}

// The reading of the README below holds however the table is written.
void TestWindows::readmeKeyTableIsRead()
{
    QFETCH(QString, readme);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(readmeKeyTable(readme), rows);
}

// The README's table of keys says what the code's table says, row by row.
void TestWindows::readmeListsTheKeysOfTheCode()
{
    QFile readme(QStringLiteral(README_PATH));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    QCOMPARE(readmeKeyTable(QString::fromUtf8(readme.readAll())), codeKeyTable());
}

void TestWindows::keysWindowCloses_data()
{
    QTest::addColumn<Qt::Key>("key"); // none: a click on OK
    QTest::addColumn<bool>("closes");
    QTest::newRow("OK") << Qt::Key_unknown << true;
    QTest::newRow("Return") << Qt::Key_Return << true;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
    QTest::newRow("Escape") << Qt::Key_Escape << true;
    QTest::newRow("another key") << Qt::Key_A << false;
}

void TestWindows::keysWindowCloses()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);
    QWidget main;
    bool closed = false;
    const auto press = [&](KeysWindow *form) {
        QCOMPARE(QApplication::focusWidget(), form->Command1);
        if (key == Qt::Key_unknown)
            QTest::mouseClick(form->Command1, Qt::LeftButton);
        else
            QTest::keyClick(form->windowHandle(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        closed = !form->isVisible();
    };
    QVERIFY(whileOpen<KeysWindow>(main, press));
    QCOMPARE(closed, closes);
}

void TestWindows::photoMatchesItsDescription()
{
    const QImage photo = Art::EyePhoto();
    QCOMPARE(photo.size(), QSize(265, 224));
    QCOMPARE(Art::EyePhoto(), photo);

    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    }
    const qint64 n = qint64(photo.width()) * photo.height();
    QVERIFY2(qAbs(red / n - 137) <= 12, qPrintable(QString::number(red / n)));
    QVERIFY2(qAbs(green / n - 94) <= 12, qPrintable(QString::number(green / n)));
    QVERIFY2(qAbs(blue / n - 38) <= 12, qPrintable(QString::number(blue / n)));
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
