#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QtMath>

#include <memory>

#include "art/artwork.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "desktop/system.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "play/form1.h"
#include "testsupport.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/keyswindow.h"

// The game on a scaled screen. CTest runs this program at each of the scale factors 1.25, 1.5
// and 2 (QT_SCALE_FACTOR); each run compares what the windows show there with what they show
// at 1×.

namespace {

qreal ratio()
{
    return qApp->devicePixelRatio();
}

// A widget as an unscaled screen shows it.
QImage atOneX(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A widget as this screen shows it, in device pixels, on its window's colour where it leaves
// the background to the window system (a tool tip).
QImage atRatio(QWidget *widget)
{
    const QImage grabbed = widget->grab().toImage();
    QImage image(grabbed.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(grabbed.devicePixelRatio());
    image.fill(widget->palette().color(QPalette::Window));
    QPainter(&image).drawImage(0, 0, grabbed);
    image.setDevicePixelRatio(1);
    return image;
}

// A text's ink: its pixels in the text's colour, their box, and how many rows and columns
// they fill. Glyphs left at their 1× size but set at scaled places fill a box of the scaled size,
// yet only as many rows and columns as at 1×.
struct Ink {
    QRect box;
    int rows = 0;
    int columns = 0;
};

Ink inkOf(const QImage &image, const QRect &area, QRgb colour)
{
    Ink ink;
    QSet<int> columns;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inRow = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour) {
                ink.box |= QRect(x, y, 1, 1);
                columns << x;
                inRow = true;
            }
        }
        ink.rows += inRow;
    }
    ink.columns = int(columns.size());
    return ink;
}

QRect scaled(const QRect &r, qreal by)
{
    return QRectF(r.x() * by, r.y() * by, r.width() * by, r.height() * by).toAlignedRect();
}

// Where the text of one control stands, and in which colour.
struct Caption {
    QString name;
    QWidget *widget;
    QRect area; // in the widget, in its pixels
    QRgb colour;
};

QList<Caption> captionsOf(QWidget *window)
{
    QList<Caption> captions;
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(window))
        labels << label; // a tool tip
    for (QLabel *label : labels) {
        const int margin = label->margin(); // a tool tip's, around its text, within its frame
        if (!label->text().isEmpty() && label->isVisibleTo(window))
            captions << Caption{label->text(), label,
                                label->contentsRect() - QMargins(margin, margin, margin, margin),
                                label->palette().color(label->foregroundRole()).rgb()};
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty() && button->isVisibleTo(window))
            captions << Caption{button->text(), button, button->rect(),
                                button->palette().color(QPalette::ButtonText).rgb()};
    }
    // A frame's caption stands in its top edge, where the border leaves a gap for it.
    for (Frame *frame : window->findChildren<Frame *>()) {
        captions << Caption{QStringLiteral("frame at %1,%2").arg(frame->x()).arg(frame->y()), frame,
                            QRect(0, 0, frame->width(), frame->fontMetrics().height()),
                            frame->palette().color(QPalette::WindowText).rgb()};
    }
    return captions;
}

// What is wrong with each caption of the window at this ratio, against the same caption at 1×:
// its ink must be about ratio times as tall and as wide, and fill ratio times as many rows and
// columns (so it stays on its lines, its glyphs neither spread apart nor left small), keep off
// every edge of its control that it keeps well off at 1× (so not cut off), and keep clear of a
// frame's border.
QStringList shapeFaults(QWidget *window)
{
    const qreal r = ratio();
    QStringList faults;
    for (const Caption &caption : captionsOf(window)) {
        const Ink one = inkOf(atOneX(caption.widget), caption.area, caption.colour);
        if (one.box.isEmpty())
            continue; // a frame without a caption
        const QImage shot = atRatio(caption.widget);
        const QRect area = scaled(caption.area, r) & shot.rect();
        const Ink ink = inkOf(shot, area, caption.colour);
        auto fault = [&](const QString &what) {
            faults << QStringLiteral("\"%1\": %2 (ink %3x%4 at 1x, %5x%6 at %7)")
                          .arg(caption.name, what)
                          .arg(one.box.width())
                          .arg(one.box.height())
                          .arg(ink.box.width())
                          .arg(ink.box.height())
                          .arg(r);
        };
        // Within 15%; a strike of the face drawn for a larger size need not widen every
        // digit, so a pixel and a half more of leeway across.
        auto about = [r](int got, int atOne, qreal leeway) {
            return qAbs(got - r * atOne) <= 0.15 * r * atOne + leeway;
        };
        if (!about(ink.box.height(), one.box.height(), 0) || !about(ink.rows, one.rows, 0))
            fault(QStringLiteral("not as tall as the ratio"));
        // A lone letter is as wide as that strike draws it: its capitals are not all scaled
        // alike ("T" is 5 pixels at 1x and 9 in the 16 px strike).
        const qreal across = caption.name.size() == 1 ? 3 : 1.5;
        if (!about(ink.box.width(), one.box.width(), across) ||
            !about(ink.columns, one.columns, across))
            fault(QStringLiteral("not as wide as the ratio"));
        const QRect &oneArea = caption.area;
        if ((ink.box.left() == area.left() && one.box.left() > oneArea.left() + 1) ||
            (ink.box.right() == area.right() && one.box.right() < oneArea.right() - 1) ||
            (ink.box.top() == area.top() && one.box.top() > oneArea.top() + 1) ||
            (ink.box.bottom() == area.bottom() && one.box.bottom() < oneArea.bottom() - 1))
            fault(QStringLiteral("cut off"));
        if (qobject_cast<Frame *>(caption.widget)) {
            // Nothing of the border's grey or white line beside the caption.
            const QRect beside(ink.box.left() - 1, area.top(), ink.box.width() + 2, area.height());
            for (QRgb border : {qRgb(128, 128, 128), qRgb(255, 255, 255)}) {
                if (!inkOf(shot, beside & shot.rect(), border).box.isEmpty())
                    fault(QStringLiteral("touches the border"));
            }
        }
    }
    return faults;
}

const QString NotHighEnough =
    QStringLiteral("Your score was not high enough to rank in the top 10 Pipquin hall of fame"
                   "\r\n\r\nBetter luck next time");

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void diceAreTheArtUnsmoothed();
    void captionsKeepTheirShape_data();
    void captionsKeepTheirShape();
    void dialogsKeepTheirShape_data();
    void dialogsKeepTheirShape();
    void arrowsAreDrawnInTheFace();
    void toolTipsKeepTheirShape_data();
    void toolTipsKeepTheirShape();
    void disabledScorecardKeepsItsLook();
    void graveStandsApart_data();
    void graveStandsApart();
    void nameFieldHasNoMenuItCannotDraw();
    void windowsPrintNothing();

private:
    ThrowAwaySettings m_settings;
};

void TestHiDpi::initTestCase()
{
    Platform::UseGameFont();
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    QVERIFY2(ratio() > 1, "run with QT_SCALE_FACTOR above 1");
}

// Each die shows its 1× face with every pixel repeated, never blended: exactly doubled at 2,
// and at other ratios in no colour that the face does not have.
void TestHiDpi::diceAreTheArtUnsmoothed()
{
    const qreal r = ratio();
    Form1 form;
    for (int i = 0; i < 5; ++i)
        form.picDice[i]->setPicture(form.BaseDice[i]->picture());
    const QImage shot = atRatio(&form);
    for (int i = 0; i < 5; ++i) {
        const QImage art = Art::DieFace(i + 1).convertToFormat(QImage::Format_RGB32);
        // The device pixels wholly inside the die.
        const QRectF logical(form.picDice[i]->mapTo(&form, QPoint(0, 0)), art.size());
        const QRect die(
            QPoint(qCeil(logical.left() * r), qCeil(logical.top() * r)),
            QPoint(qFloor((logical.right()) * r) - 1, qFloor(logical.bottom() * r) - 1));
        QVERIFY(qAbs(die.width() - art.width() * r) <= 1);
        QVERIFY(qAbs(die.height() - art.height() * r) <= 1);
        QSet<QRgb> colours;
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x)
                colours << art.pixel(x, y);
        }
        for (int y = die.top(); y <= die.bottom(); ++y) {
            for (int x = die.left(); x <= die.right(); ++x) {
                const QRgb shown = shot.pixel(x, y);
                const QPoint from(int(x / r - logical.left()), int(y / r - logical.top()));
                if (r == int(r) && shown != art.pixel(from))
                    QFAIL(qPrintable(QStringLiteral("die %1: pixel %2,%3 is not the art's %4,%5")
                                         .arg(i + 1)
                                         .arg(x)
                                         .arg(y)
                                         .arg(from.x())
                                         .arg(from.y())));
                if (!colours.contains(shown))
                    QFAIL(qPrintable(
                        QStringLiteral("die %1: pixel %2,%3 is blended").arg(i + 1).arg(x).arg(y)));
            }
        }
    }
}

void TestHiDpi::captionsKeepTheirShape_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("hall of fame") << "hall of fame";
    QTest::newRow("message") << "message";
    QTest::newRow("about") << "about";
    QTest::newRow("keys") << "keys";
}

void TestHiDpi::captionsKeepTheirShape()
{
    QFETCH(QString, window);
    Form1 main;
    // Scores in plain and bold figures, the bold ones as wide as their labels take.
    main.lblSubScore[0]->setCaption(QStringLiteral("3"));
    main.lblSubScore[6]->setCaption(QStringLiteral("10"));
    main.lblTopTotal[2]->setCaption(QStringLiteral("108"));
    main.lblTopTotal[4]->setCaption(QStringLiteral("1575"));
    std::unique_ptr<QWidget> other;
    if (window == "hall of fame") {
        other = std::make_unique<Form2>(&main);
    } else if (window == "message") {
        auto form = std::make_unique<Form3>(&main);
        form->Label1->setCaption(NotHighEnough);
        other = std::move(form);
    } else if (window == "about") {
        other = std::make_unique<Form4>(&main);
    } else if (window == "keys") {
        other = std::make_unique<KeysWindow>(&main);
    }
    QWidget *shown = other ? other.get() : &main;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList faults = shapeFaults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Qt's own input box and question box, as the platform layer opens them.
void TestHiDpi::dialogsKeepTheirShape_data()
{
    QTest::addColumn<bool>("input");
    QTest::newRow("input box") << true;
    QTest::newRow("question") << false;
}

void TestHiDpi::dialogsKeepTheirShape()
{
    QFETCH(bool, input);
    ModalAnswerer answerer;
    QStringList faults;
    bool typedInOutline = false;
    answerer.onOpen = [&](QWidget *window) {
        faults = shapeFaults(window);
        if (auto *edit = window->findChild<QLineEdit *>())
            typedInOutline = QFontDatabase::isScalable(edit->fontInfo().family());
    };
    if (input) {
        Platform::InputBox(nullptr, QStringLiteral("Enter your name for the hall of fame"),
                           QStringLiteral("Pipquin - New Hi Score!!!"), QString());
        // The line edit draws its own text, which Qt cannot scale in a bitmap face.
        QVERIFY(typedInOutline);
    } else {
        Platform::AskYesNo(
            nullptr,
            QStringLiteral("Are you sure you want to reset the top ten Pipquin hall of fame?"),
            QStringLiteral("Pipquin"));
    }
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The arrows of the keys window, which the game's face lacks, are drawn in the text's own pixels
// at 1× and here: every pixel of their cell is the text's colour or the window's, none blurred
// or greyed as an arrow taken from another face would be.
void TestHiDpi::arrowsAreDrawnInTheFace()
{
    KeysWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRgb window = form.palette().color(QPalette::Window).rgb();
    int withArrows = 0;
    for (Label *label : std::as_const(form.lblKeys)) {
        if (!label->text().contains(QChar(0x2191)))
            continue;
        ++withArrows;
        const QRgb text = label->palette().color(label->foregroundRole()).rgb();
        for (const QImage &image : {atOneX(label), atRatio(label)}) {
            const Ink ink = inkOf(image, image.rect(), text);
            QVERIFY(!ink.box.isEmpty());
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY2(pixel == text || pixel == window,
                             qPrintable(QStringLiteral("\"%1\" at %2x%3: %4 at %5,%6")
                                            .arg(label->text())
                                            .arg(image.width())
                                            .arg(image.height())
                                            .arg(QColor(pixel).name())
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
    QCOMPARE(withArrows, 1);
}

// The roll button's tool tip, and a hall-of-fame row's, which holds the whole name: wrapped,
// and a long word broken, within the screen.
void TestHiDpi::toolTipsKeepTheirShape_data()
{
    QTest::addColumn<QString>("name"); // none: the roll button's tool tip
    QTest::newRow("roll button") << QString();
    QTest::newRow("long name") << "Maximilian Alexander Ferdinand Leopold von Hohenzollern";
    QTest::newRow("long word") << QString(100, QLatin1Char('W'));
    QTest::newRow("markup") << "<b>Maximilian</b> &amp; Alexander";
}

void TestHiDpi::toolTipsKeepTheirShape()
{
    QFETCH(QString, name);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    Form1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    std::unique_ptr<Form2> hallOfFame;
    QWidget *control = main.picDiceRoll;
    if (!name.isEmpty()) {
        hallOfFame = std::make_unique<Form2>(&main);
        Module1::HiScoreTable[0].Name = name;
        hallOfFame->ShowScores();
        hallOfFame->show();
        QVERIFY(QTest::qWaitForWindowExposed(hallOfFame.get()));
        control = hallOfFame->lblName[0];
    }
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    const QStringList faults = shapeFaults(tip);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(tip->screen()->geometry().contains(tip->frameGeometry()));
}

// The scorecard is disabled while the dice roll and once a game is over; its texts stay as
// they are.
void TestHiDpi::disabledScorecardKeepsItsLook()
{
    Form1 form;
    form.lblSubScore[3]->setCaption(QStringLiteral("8"));
    form.lblTopTotal[2]->setCaption(QStringLiteral("108"));
    form.lblTopTotal[4]->setCaption(QStringLiteral("1575"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage enabledLook = atRatio(&form);
    form.fraTopScorecard->setEnabled(false);
    form.fraBottomScorecard->setEnabled(false);
    QCOMPARE(atRatio(&form), enabledLook);
}

// The French "À" at every ratio, 1× too, whatever this run's: the face sets the grave right on
// the apex of the A at its small strikes, where it reads as a taller, bent A. At least a row
// parts them at 1×, and two on a scaled screen.
void TestHiDpi::graveStandsApart_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("%g", scale) << scale;
}

void TestHiDpi::graveStandsApart()
{
    QFETCH(qreal, scale);
    QLabel label;
    QImage image((QSizeF(40, 20) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        label.style()->drawItemText(&painter, QRect(0, 0, 40, 20), Qt::AlignLeft | Qt::AlignTop,
                                    label.palette(), true, QStringLiteral("\u00C0"));
    }
    image.setDevicePixelRatio(1);
    // The rows with ink, top down: the grave, a gap, the A.
    QList<bool> inked;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width(); ++x)
            any = any || qGray(image.pixel(x, y)) < 128;
        inked << any;
    }
    const qsizetype first = inked.indexOf(true), last = inked.lastIndexOf(true);
    QVERIFY(first >= 0);
    int gap = 0, widest = 0;
    for (qsizetype y = first; y <= last; ++y) {
        gap = inked.at(y) ? 0 : gap + 1;
        widest = qMax(widest, gap);
    }
    QVERIFY2(widest >= qCeil(scale),
             qPrintable(QStringLiteral("%1 empty row(s) between the grave and the A").arg(widest)));
}

// The name field has no right-click menu here: Qt draws a menu's text past the style, in the
// face's 1× glyphs at scaled places.
void TestHiDpi::nameFieldHasNoMenuItCannotDraw()
{
    ModalAnswerer answerer;
    bool menuShown = true;
    answerer.onOpen = [&](QWidget *window) {
        auto *edit = window->findChild<QLineEdit *>();
        QVERIFY(edit);
        const QPoint at = edit->rect().center();
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &press);
        QWidget *menu = QApplication::activePopupWidget();
        menuShown = menu != nullptr;
        if (menu)
            menu->close();
    };
    Platform::InputBox(nullptr, QStringLiteral("Enter your name for the hall of fame"),
                       QStringLiteral("Pipquin - New Hi Score!!!"), QStringLiteral("Guest"));
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(!menuShown);
}

namespace {
QStringList printed;
} // namespace

// Every window drawn at this ratio leaves nothing in the player's log; but what the offscreen
// platform says of itself, which a desktop does not.
void TestHiDpi::windowsPrintNothing()
{
    printed.clear();
    const QtMessageHandler testsOwn =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                printed << message;
        });
    {
        Form1 main;
        main.grab();
        Form2(&main).grab();
        Form3(&main).grab();
        Form4(&main).grab();
        KeysWindow(&main).grab();
        ModalAnswerer answerer;
        answerer.onOpen = [](QWidget *window) { window->grab(); };
        Platform::AskYesNo(&main, Form2::ResetQuestion(), Platform::AppTitle());
        Platform::InputBox(&main, Form1::HiScorePrompt(QStringLiteral("1575")),
                           Form1::HiScoreTitle(), Form1::DefaultName());
    }
    qInstallMessageHandler(testsOwn);
    printed.removeDuplicates();
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
