#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include "coachgame.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebox.h"
#include "desktop/language.h"
#include "desktop/system.h"
#include "halloffame/form2.h"
#include "look/textstyle.h"
#include "play/coach.h"
#include "play/form1.h"
#include "rules/scoreslots.h"
#include "testsupport.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/keyswindow.h"
#include "windows/reviewwindow.h"

// Every language fits the windows, which are laid out to the pixel. CTest runs this program at
// each of the scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR): every window, in each
// language, has each text inside its place as drawn at that ratio, and no text over another
// text or a picture.

namespace {

// A text and where it may be drawn, in its window's pixels.
struct Place {
    QString name; // the text, or what it is
    QWidget *widget;
    QRect area;
    QString text;
    int flags;
};

QList<Place> placesOf(QWidget *window)
{
    QList<Place> places;
    const auto inWindow = [window](QWidget *widget, const QRect &r) {
        return QRect(widget->mapTo(window, r.topLeft()), r.size());
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const auto *game = qobject_cast<Label *>(label);
            // A hall-of-fame name is cut with "…" where it is too long: a name, not a text.
            if (label->text().isEmpty() || (game && game->elided()))
                continue;
            const int margin = label->margin();
            places << Place{
                label->text(), label,
                inWindow(label, label->contentsRect() - QMargins(margin, margin, margin, margin)),
                label->text(),
                int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QString text = button->text();
            text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            places << Place{button->text(), button, inWindow(button, contents), text,
                            Qt::AlignCenter};
        } else if (auto *frame = qobject_cast<Frame *>(widget)) {
            if (frame->caption().isEmpty())
                continue;
            // Set into the top edge from 8 pixels in, with a pixel's gap each side; the right
            // edge's corner stays clear.
            places << Place{frame->caption(), frame,
                            inWindow(frame, QRect(9, 0, frame->width() - 9 - 10,
                                                  frame->fontMetrics().height())),
                            frame->caption(), Qt::AlignLeft};
        }
    }
    return places;
}

// The lines of a text as the style breaks them (at 1×, kept at every ratio).
QStringList linesOf(const QString &text, const QFont &font, int width, int flags)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = shown.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && (piece.back() == QChar::LineSeparator || piece.back().isSpace()))
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines;
}

// What is wrong with the texts of a window at this ratio: wider or taller than its place, or
// over another text or a picture. The main window's hint is a tip over the window: it may stand
// over anything, but not past the window's edge.
QStringList fitFaults(QWidget *window)
{
    const auto *form = qobject_cast<Form1 *>(window);
    const QWidget *tip = form ? form->lblHint : nullptr;
    const qreal ratio = qApp->devicePixelRatio();
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    QStringList faults;
    QList<QPair<Place, QRect>> drawn;
    for (const Place &place : placesOf(window)) {
        const QFont font = place.widget->font();
        painter.setFont(font);
        // Bold in a face without bold is struck twice, a pixel apart.
        const int bold = font.bold() && !QFontInfo(font).bold() ? 1 : 0;
        const QStringList lines = linesOf(place.text, font, place.area.width(), place.flags);
        const int lineHeight = QFontMetrics(font).height();
        int width = 0;
        for (const QString &line : lines)
            width = qMax(width, qCeil(Platform::DrawnTextWidth(painter, line)) + bold);
        const int height = lineHeight * int(lines.size());
        const QString where = QStringLiteral("\"%1\" (%2 line(s), %3x%4 in %5x%6)")
                                  .arg(place.name)
                                  .arg(lines.size())
                                  .arg(width)
                                  .arg(height)
                                  .arg(place.area.width())
                                  .arg(place.area.height());
        if (width > place.area.width())
            faults << where + QLatin1String(": wider than its place");
        if (height > place.area.height())
            faults << where + QLatin1String(": taller than its place");
        // Where the text is drawn.
        QRect ink(place.area.topLeft(), QSize(width, height));
        if (place.flags & Qt::AlignRight)
            ink.moveRight(place.area.right());
        else if (place.flags & Qt::AlignHCenter)
            ink.moveLeft(place.area.left() + (place.area.width() - width) / 2);
        if (place.flags & Qt::AlignVCenter)
            ink.moveTop(place.area.top() + (place.area.height() - height) / 2);
        // What a scrolled list shows of it.
        for (const QWidget *up = place.widget->parentWidget(); up && up != window;
             up = up->parentWidget())
            ink &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        if (ink.isEmpty())
            continue;
        if (place.widget == tip && !window->rect().contains(place.widget->geometry()))
            faults << where + QLatin1String(": past the window's edge");
        for (const auto &[other, otherInk] : drawn) {
            if (place.widget == tip || other.widget == tip)
                continue;
            // A text and its shadow, a pixel down and right.
            const QRect a = place.widget->geometry(), b = other.widget->geometry();
            if (a.size() == b.size() && qAbs(a.x() - b.x()) == 1 && qAbs(a.y() - b.y()) == 1)
                continue;
            if (ink.intersects(otherInk))
                faults << where + QLatin1String(": over \"") + other.name + QLatin1Char('"');
        }
        for (PictureBox *picture : window->findChildren<PictureBox *>()) {
            const QRect box(picture->mapTo(window, QPoint(0, 0)), picture->size());
            if (place.widget != tip && picture->isVisibleTo(window) && ink.intersects(box))
                faults << where + QLatin1String(": over a picture");
        }
        drawn.append({place, ink});
    }
    return faults;
}

// The title of a window, at 1×, as openbox draws it by default: in "sans" bold at 8 points,
// centred in what its default theme leaves beside the window's icon and its three buttons, and
// cut in the middle where it is wider (115 pixels of the frame, found with its screenshots).
QString titleFault(QWidget *window)
{
    if (window->windowTitle().isEmpty() || window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    QImage screen(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(96 / 0.0254);
    screen.setDotsPerMeterX(dotsPerMetre);
    screen.setDotsPerMeterY(dotsPerMetre);
    QFont font(QStringLiteral("sans"));
    font.setPointSizeF(8);
    font.setBold(true);
    const qreal width = QFontMetricsF(font, &screen).horizontalAdvance(window->windowTitle());
    const int room = window->width() - 115;
    if (width <= room)
        return {};
    return QStringLiteral("the title \"%1\" is %2 pixels wide in openbox's font, in %3")
        .arg(window->windowTitle())
        .arg(qCeil(width))
        .arg(room);
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyWindowFits_data();
    void everyWindowFits();
    void cleanupTestCase() { Platform::UseLanguage({QStringLiteral("en")}); }

private:
    ThrowAwaySettings m_settings;
};

void TestFit::initTestCase()
{
    Platform::UseGameFont();
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
}

void TestFit::everyWindowFits_data()
{
    // Every language the game has.
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({"pipquin_*.qm"});
    QVERIFY(files.size() >= 4);
    for (QString file : files) {
        const QString language =
            file.remove(QLatin1String("pipquin_")).remove(QLatin1String(".qm"));
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each window as the game opens it, with the widest numbers a game shows.
void TestFit::everyWindowFits()
{
    QFETCH(QString, language);
    QCOMPARE(Platform::UseLanguage({language}), language);
    QStringList faults;
    const auto look = [&](const QString &what, QWidget *window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const QString &fault : fitFaults(window))
            faults << what + QLatin1String(": ") + fault;
        if (const QString fault = titleFault(window);
            !fault.isEmpty() && qApp->devicePixelRatio() == 1)
            faults << what + QLatin1String(": ") + fault;
    };
    Form1 main;
    for (Label *score : main.lblSubScore)
        score->setCaption(QStringLiteral("50"));
    main.lblSubScore[Category::Pipquin]->setCaption(QStringLiteral("1250"));
    for (Label *total : main.lblTopTotal)
        total->setCaption(QStringLiteral("1575"));
    main.picDiceRoll->show();
    look(QStringLiteral("main window"), &main);
    // The hint at its widest: beside the dice, and beside each category, with the next best.
    for (int k = -1; k < Category::Count; ++k) {
        PerfectPlay::Choice best;
        best.expected = 1575.3;
        if (k < 0) {
            best.kind = PerfectPlay::Choice::Hold;
            best.held = {1, 2, 3, 4, 0};
            best.heldCount = 4;
        } else {
            best.category = k;
        }
        PerfectPlay::Choice next;
        next.category = k == Category::FourOfAKind ? Category::ThreeOfAKind : Category::FourOfAKind;
        next.expected = 1574.9;
        main.PlaceHint(Coach::Hint({best, next}, 2, main.CategoryNames()), k);
        look(QStringLiteral("main window, hint beside %1").arg(k), &main);
    }
    main.lblHint->hide();
    {
        Form2 hallOfFame(&main);
        hallOfFame.MarkEntry(0);
        look(QStringLiteral("hall of fame"), &hallOfFame);
        ModalAnswerer answerer;
        answerer.onOpen = [&](QWidget *window) { look(QStringLiteral("question box"), window); };
        Platform::AskYesNo(&hallOfFame, Form2::ResetQuestion(), Platform::AppTitle());
        QCOMPARE(answerer.seen.size(), 1);
    }
    {
        Form3 message(&main);
        message.Label1->setCaption(Form1::NotHighEnough());
        look(QStringLiteral("message window"), &message);
    }
    {
        Form4 about(&main);
        look(QStringLiteral("about window"), &about);
    }
    {
        KeysWindow keys(&main);
        look(QStringLiteral("keys window"), &keys);
    }
    {
        // A game of many turns, each with choices that cost something.
        const auto engine = PerfectPlay::Engine::OnDemand();
        const std::vector<TurnRecord> turns(16, ChanceTurn());
        const Coach::Review review =
            Coach::MakeReview(turns, *engine, 1575, true, main.CategoryNames());
        ReviewWindow window({review.total, review.perfect, review.cost}, review.rows, &main);
        look(QStringLiteral("review window"), &window);
    }
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *window) { look(QStringLiteral("name prompt"), window); };
    Platform::InputBox(&main, Form1::HiScorePrompt(QStringLiteral("1575")), Form1::HiScoreTitle(),
                       Form1::DefaultName());
    QCOMPARE(answerer.seen.size(), 1);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("at %1x:\n").arg(qApp->devicePixelRatio()) +
                        faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
