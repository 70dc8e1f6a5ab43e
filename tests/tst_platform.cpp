#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "controls/accessiblebutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebox.h"
#include "desktop/handler.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/gamestyle.h"
#include "look/look.h"
#include "testsupport.h"

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Platform::UseGameFont(); }
    void cleanup() { Platform::ResetProgramEnding(); }

    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
    void labelColour();
    void labelShowsPlainTextAndBreaksLines();
    void disabledFrameKeepsClicksAndLook();
    void defaultTextIsBlackUnderADarkPalette();
    void oneStyleWhateverTheDesktopPicks();
    void dialogButtonsWhateverTheDesktopPicks_data();
    void dialogButtonsWhateverTheDesktopPicks();
    void elidedLabelKeepsItsCaptionWhole_data();
    void elidedLabelKeepsItsCaptionWhole();
    void toolTipsShowTextAsItIs_data();
    void toolTipsShowTextAsItIs();
    void noWindowOpensOnceTheProgramIsEnding();
    void connectedHandlersStopTheProgramEnding();
    void onlyTheModalWindowIsLetIn();
    void heldKeysDoNotAnswerAModalWindow_data();
    void heldKeysDoNotAnswerAModalWindow();
    void clickedControlsAreButtons_data();
    void clickedControlsAreButtons();
    void otherControlsStayAsQtShowsThem();
    void focusCueIsAFocusToAssistiveTechnology();
};

// A window dragged past the screen's left or top edge has negative places: they round as
// positive ones do, so a place and its mirror image stay mirror images.
void TestPlatform::twipsRoundToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7") << 7 << 0;
    QTest::newRow("8") << 8 << 1;
    QTest::newRow("22") << 22 << 1;
    QTest::newRow("23") << 23 << 2;
    QTest::newRow("1000") << 1000 << 67;
    QTest::newRow("-7") << -7 << 0;
    QTest::newRow("-8") << -8 << -1;
    QTest::newRow("-15") << -15 << -1;
    QTest::newRow("-22") << -22 << -1;
    QTest::newRow("-23") << -23 << -2;
    QTest::newRow("-500") << -500 << -33;
    QTest::newRow("-1000") << -1000 << -67;
}

void TestPlatform::twipsRoundToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
    QCOMPARE(Twips::toPixels(-twips), -pixels);
    QCOMPARE(Twips::toPixels(Twips::fromPixels(pixels)), pixels);
    QCOMPARE(Twips::rect(twips, twips, 15, 15).topLeft(), QPoint(pixels, pixels));
}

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
    label.setCaption(QStringLiteral("Fours"));
    // Bold text is struck twice by the game's own drawing, not Qt's.
    Label bold(&frame);
    bold.setGeometry(100, 20, 60, 13);
    QFont font = bold.font();
    font.setBold(true);
    bold.setFont(font);
    bold.setCaption(QStringLiteral("Total 108"));
    window.show();
    const QImage enabledLook = frame.grab().toImage();
    int clicks = 0;
    connect(&label, &Label::clicked, this, [&] { ++clicks; });

    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    frame.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCOMPARE(frame.grab().toImage(), enabledLook);
    frame.setEnabled(true);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

// The desktop's palette may be dark; a label left in the default text colour is still drawn
// black on the game's grey.
void TestPlatform::defaultTextIsBlackUnderADarkPalette()
{
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    QApplication::setPalette(dark);
    QWidget window;
    Platform::UseGameLook(&window);
    Label label(&window);
    label.setCaption(QStringLiteral("Sub total"));
    label.resize(60, 13);
    const QImage shot = window.grab().toImage();
    QApplication::setPalette(desktop);
    QCOMPARE(label.colour(), SystemTextColour);
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(QColor(shot.pixel(59, 12)), QColor(192, 192, 192));
    int darkest = 255;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 60; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    }
    QCOMPARE(darkest, 0);
}

// A desktop may ask for its own style (QT_STYLE_OVERRIDE, a platform theme's choice).
void TestPlatform::oneStyleWhateverTheDesktopPicks()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    Platform::UseGameFont();
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

namespace {

// What a GNOME desktop's theme tells Qt's styles: "Cancel | OK", with stock icons, and its own
// question icon (here all red).
class GnomeLikeStyle : public QProxyStyle {
public:
    GnomeLikeStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_MessageBoxQuestion)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap red(32, 32);
        red.fill(Qt::red);
        return QIcon(red);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return true;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The name prompt and the question keep one order of buttons, without icons, and the question
// Qt's own question icon, whatever the desktop's theme asks of the style beneath the game's.
void TestPlatform::dialogButtonsWhateverTheDesktopPicks_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QStringList>("buttons"); // left to right
    QTest::newRow("name prompt") << true << QStringList{"OK", "Cancel"};
    QTest::newRow("question") << false << QStringList{"Yes", "No"};
}

void TestPlatform::dialogButtonsWhateverTheDesktopPicks()
{
    QFETCH(bool, input);
    QFETCH(QStringList, buttons);
    QApplication::setStyle(new GameStyle(new GnomeLikeStyle));
    QStringList shown;
    bool icons = false;
    bool themedIcon = false;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *window) {
        QList<QPushButton *> found = window->findChildren<QPushButton *>();
        std::sort(found.begin(), found.end(), [window](QPushButton *a, QPushButton *b) {
            return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
        });
        for (QPushButton *button : found) {
            shown << button->text().remove(QLatin1Char('&'));
            icons = icons || !button->icon().isNull();
        }
        if (const auto *box = qobject_cast<QMessageBox *>(window)) {
            const QImage icon = box->iconPixmap().toImage();
            themedIcon = icon.isNull() || icon.pixelColor(icon.rect().center()) == Qt::red;
        }
    };
    if (input)
        Platform::InputBox(nullptr, QStringLiteral("Name?"), QStringLiteral("Prompt"), QString());
    else
        Platform::AskYesNo(nullptr, QStringLiteral("Sure?"), QStringLiteral("Question"));
    Platform::UseGameFont();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(shown, buttons);
    QVERIFY(!icons);
    QVERIFY(!themedIcon);
}

void TestPlatform::elidedLabelKeepsItsCaptionWhole_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown"); // "…" at its end: cut, starting with what stands before
    QTest::newRow("fits") << "Ann"
                          << "Ann";
    QTest::newRow("too wide") << QString(60, QLatin1Char('W')) << "WWW…";
    QTest::newRow("two lines become one") << "Ann\nBob"
                                          << "Ann Bob";
    QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('x')) << "xxx…";
}

void TestPlatform::elidedLabelKeepsItsCaptionWhole()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    Label label;
    label.setElided(true);
    label.resize(165, 13);
    label.setCaption(caption);
    QCOMPARE(label.caption(), caption);
    const QString text = label.shownText();
    if (shown.endsWith(QChar(0x2026))) {
        QVERIFY(text.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(shown.chopped(1)));
        QVERIFY(label.fontMetrics().horizontalAdvance(text) <= label.width());
        // As much of the caption as fits: one letter more would not.
        const QString longer = caption.left(text.size()) + QChar(0x2026);
        QVERIFY(label.fontMetrics().horizontalAdvance(longer) > label.width());
    } else {
        QCOMPARE(text, shown);
    }
}

// A tool tip shows a name as typed, never as markup, in lines no wider than a hall-of-fame row,
// a word too long for one broken too, within the screen, in the game's colours and face
// whatever the desktop's; a name of blanks shows none.
void TestPlatform::toolTipsShowTextAsItIs_data()
{
    QTest::addColumn<QString>("text");
    // What stands where a line is broken: "one line" when none is; "no tip" when none shows.
    QTest::addColumn<QString>("breaks");
    QTest::newRow("plain") << "Ann"
                           << "one line";
    QTest::newRow("markup") << "<b>Bo</b> <img src=\"/etc/passwd\">"
                            << "one line";
    QTest::newRow("spaces kept") << "  Zoë  été "
                                 << "one line";
    QTest::newRow("ampersand and quotes") << "A & B \"C\" 'D' &lt;"
                                          << "one line";
    QTest::newRow("long name")
        << "Maximilian Alexander Ferdinand Leopold von Hohenzollern und Wurttemberg zu Sigmaringen"
        << " ";
    QTest::newRow("long word") << QString(200, QLatin1Char('W')) << "";
    QTest::newRow("markup in a long name")
        << "<i>Maximilian</i> Alexander Ferdinand Leopold von Hohenzollern und Wurttemberg"
        << " ";
    QTest::newRow("empty") << ""
                           << "no tip";
    QTest::newRow("blanks") << "   "
                            << "no tip";
}

void TestPlatform::toolTipsShowTextAsItIs()
{
    QFETCH(QString, text);
    QFETCH(QString, breaks);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // A desktop's theme has tooltips of its own colours and font.
    const QPalette desktopPalette = QToolTip::palette();
    const QFont desktopFont = QToolTip::font();
    const auto restore = qScopeGuard([&] {
        QToolTip::setPalette(desktopPalette);
        QToolTip::setFont(desktopFont);
    });
    QPalette dark = desktopPalette;
    dark.setColor(QPalette::ToolTipBase, QColor(40, 40, 40));
    dark.setColor(QPalette::ToolTipText, QColor(Qt::white));
    QToolTip::setPalette(dark);
    QToolTip::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    QWidget window;
    Platform::UseGameLook(&window);
    Label label(&window);
    label.setGeometry(0, 0, 165, 13);
    label.setToolTip(PlainToolTip(text));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &help);
    if (breaks == QLatin1String("no tip")) {
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QLabel *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = qobject_cast<QLabel *>(widget);
    }
    QVERIFY(tip);
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QCOMPARE(tip->palette().color(QPalette::ToolTipText), QColor(Qt::black));
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(0xff, 0xff, 0xdc));
    QCOMPARE(tip->font(), QApplication::font());
    const QStringList lines = tip->text().split(QLatin1Char('\n'));
    if (breaks == QLatin1String("one line")) {
        QCOMPARE(tip->text(), text);
    } else {
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(breaks), text);
    }
    for (const QString &line : lines)
        QVERIFY2(tip->fontMetrics().horizontalAdvance(line) <= 300, qPrintable(line));
    QVERIFY(tip->frameGeometry().width() <= tip->screen()->geometry().width() / 2);
}

void TestPlatform::noWindowOpensOnceTheProgramIsEnding()
{
    Platform::EndProgram();
    QDialog dialog;
    bool shown = false, afterTheWindow = false;
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.isVisible();
        dialog.accept();
    });
    Platform::RunHandler(&dialog, [&] {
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

// While a modal window is open, the door lets in its handlers and those of a window it opened,
// no others; a handler that opened the window goes on once it closes.
void TestPlatform::onlyTheModalWindowIsLetIn()
{
    QWidget main;
    QDialog modal(&main);
    QWidget fromModal(&modal, Qt::Window);
    QStringList reached;
    const auto button = [&](QWidget *window, const QString &name) {
        auto *button = new QPushButton(name, window);
        Platform::ConnectHandler(button, &QPushButton::clicked, window,
                                 [&reached, name] { reached << name; });
        return button;
    };
    QPushButton *inMain = button(&main, QStringLiteral("main"));
    QPushButton *inModal = button(&modal, QStringLiteral("modal"));
    QPushButton *inOther = button(&fromModal, QStringLiteral("opened by the modal"));
    main.show();
    fromModal.show();

    QTimer::singleShot(0, &modal, [&] {
        inMain->click();
        inOther->click();
        inModal->click();
        modal.accept();
    });
    const bool opened = Platform::RunHandler(&main, [&] {
        Platform::ShowModal(modal);
        reached << QStringLiteral("after the modal window");
    });
    QVERIFY(opened);
    inMain->click();
    QCOMPARE(reached,
             (QStringList{"opened by the modal", "modal", "after the modal window", "main"}));
}

void TestPlatform::heldKeysDoNotAnswerAModalWindow_data()
{
    QTest::addColumn<Qt::Key>("key");
    // A new press, a repeat Qt flags, one as X sends it (a release and a press at one moment),
    // or one of a key down since before the window opened, as a screen reader is handed it first
    // (no release between, no moment)
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("onOk"); // sent to the focused OK, or to the text box
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Return") << Qt::Key_Return << "new" << false << true << "";
    QTest::newRow("Escape") << Qt::Key_Escape << "new" << false << true << "";
    QTest::newRow("Return on OK") << Qt::Key_Return << "new" << true << true << "";
    QTest::newRow("Space on OK") << Qt::Key_Space << "new" << true << true << "";
    QTest::newRow("Return held") << Qt::Key_Return << "flagged" << false << false << "";
    QTest::newRow("keypad Enter held") << Qt::Key_Enter << "flagged" << false << false << "";
    QTest::newRow("Escape held") << Qt::Key_Escape << "flagged" << false << false << "";
    QTest::newRow("Return held on OK") << Qt::Key_Return << "flagged" << true << false << "";
    QTest::newRow("Return held as X sends it") << Qt::Key_Return << "X" << false << false << "";
    QTest::newRow("Return held as X sends it, on OK")
        << Qt::Key_Return << "X" << true << false << "";
    QTest::newRow("Space held as X sends it, on OK") << Qt::Key_Space << "X" << true << false << "";
    QTest::newRow("a letter held") << Qt::Key_A << "flagged" << false << false << "a";
    QTest::newRow("a letter held as X sends it") << Qt::Key_A << "X" << false << false << "a";
    QTest::newRow("Space held in the text box") << Qt::Key_Space << "X" << false << false << " ";
    QTest::newRow("Return held, told late") << Qt::Key_Return << "held" << false << false << "";
    QTest::newRow("Return held, told late, on OK")
        << Qt::Key_Return << "held" << true << false << "";
    QTest::newRow("Space held, told late, on OK") << Qt::Key_Space << "held" << true << false << "";
    QTest::newRow("a letter held, told late") << Qt::Key_A << "held" << false << false << "a";
}

// The repeats of a key held down before a modal window opened neither press its default button
// nor close it, whichever of its controls has the focus; a text box still takes them.
void TestPlatform::heldKeysDoNotAnswerAModalWindow()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, press);
    QFETCH(bool, onOk);
    QFETCH(bool, closes);
    QFETCH(QString, typed);
    Platform::WatchKeyRepeats();
    QWidget outside;
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    bool closed = false;
    QTimer::singleShot(0, &dialog, [&] {
        QWidget *to = onOk ? static_cast<QWidget *>(ok) : edit;
        const QString text = key == Qt::Key_A       ? QStringLiteral("a")
                             : key == Qt::Key_Space ? QStringLiteral(" ")
                                                    : QString();
        const bool flagged = press == QLatin1String("flagged");
        // X sends each repeat as a release and a press at the same moment, with no flag.
        const auto sendTo = [&](QWidget *receiver, QEvent::Type type, quint64 moment) {
            QKeyEvent event(type, key, Qt::NoModifier, 36, 0, 0, text, flagged);
            event.setTimestamp(moment);
            QCoreApplication::sendEvent(receiver, &event);
        };
        const auto send = [&](QEvent::Type type, quint64 moment) { sendTo(to, type, moment); };
        const bool held = press == QLatin1String("held");
        if (held)
            sendTo(&outside, QEvent::KeyPress, 0);
        if (press == QLatin1String("X"))
            send(QEvent::KeyRelease, 500);
        send(QEvent::KeyPress, press == QLatin1String("new") ? 700 : held ? 0 : 500);
        if (key == Qt::Key_Space) // a button clicks when Space is let go
            send(QEvent::KeyRelease, held ? 0 : 900);
        closed = !dialog.isVisible();
        if (key != Qt::Key_Space)
            send(QEvent::KeyRelease, 900);
        dialog.done(QDialog::Rejected);
    });
    Platform::ShowModal(dialog);
    QCOMPARE(closed, closes);
    QCOMPARE(edit->text(), typed);
}

void TestPlatform::clickedControlsAreButtons_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("label") << true << false;
    QTest::newRow("picture") << false << false;
    QTest::newRow("toggle picture") << false << true;
}

// Assistive technology sees a button, and its action clicks as the mouse does: later, from the
// event queue, and not at all while the control is hidden or its frame disabled.
void TestPlatform::clickedControlsAreButtons()
{
    QFETCH(bool, label);
    QFETCH(bool, toggle);
    QWidget window;
    Frame frame(QString(), &window);
    frame.resize(100, 50);
    int clicks = 0;
    QWidget *control = nullptr;
    if (label) {
        auto *caption = new Label(&frame, ClickRole::Button);
        caption->setCaption(QStringLiteral("Full House"));
        connect(caption, &Label::clicked, this, [&] { ++clicks; });
        control = caption;
    } else {
        auto *box = new PictureBox(&frame, toggle ? ClickRole::Toggle : ClickRole::Button);
        box->setPicture(MakePicture(QImage(29, 29, QImage::Format_RGB32)));
        connect(box, &PictureBox::clicked, this, [&] { ++clicks; });
        control = box;
    }
    window.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->state().checkable, toggle);
    QCOMPARE(accessible->text(QAccessible::Name), label ? "Full House" : "");
    control->setAccessibleName(QStringLiteral("Full House: open"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Full House: open"));

    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    const QString action = toggle ? QAccessibleActionInterface::toggleAction()
                                  : QAccessibleActionInterface::pressAction();
    QCOMPARE(actions->actionNames(), QStringList{action});
    const auto act = [&] {
        actions->doAction(action);
        QCoreApplication::processEvents();
    };
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(action);
    QCOMPARE(clicks, 0);
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 1);

    frame.setEnabled(false);
    QVERIFY(accessible->state().disabled);
    act();
    QCOMPARE(clicks, 1);
    frame.setEnabled(true);
    control->hide();
    QVERIFY(accessible->state().invisible);
    act();
    QCOMPARE(clicks, 1);
    control->show();
    QVERIFY(!accessible->state().disabled && !accessible->state().invisible);
    act();
    QCOMPARE(clicks, 2);

    if (toggle) {
        auto *box = static_cast<PictureBox *>(control);
        box->setChecked(true);
        QVERIFY(accessible->state().checked);
        box->setChecked(false);
        QVERIFY(!accessible->state().checked);
    }
}

// What takes no clicks is no button: Qt's own view of a label or a picture.
void TestPlatform::otherControlsStayAsQtShowsThem()
{
    QWidget window;
    Label label(&window);
    label.setCaption(QStringLiteral("Sub total"));
    PictureBox picture(&window);
    window.show();
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(&label);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Sub total"));
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(&picture);
    QVERIFY(image->role() != QAccessible::Button);
    QVERIFY(!image->state().checkable);
    QVERIFY(!image->actionInterface() || image->actionInterface()->actionNames().isEmpty());
}

// The keyboard stands on a caption without it holding Qt's focus; assistive technology reads it
// as a focus all the same.
void TestPlatform::focusCueIsAFocusToAssistiveTechnology()
{
    QWidget window;
    Label caption(&window, ClickRole::Button);
    window.show();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&caption);
    QVERIFY(!accessible->state().focused);
    caption.setFocusCue(true);
    QVERIFY(accessible->state().focused);
    caption.setFocusCue(false);
    QVERIFY(!accessible->state().focused);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
