#include "desktop/system.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include "accessibility/accessibletree.h"
#include "desktop/pump.h"
#include "desktop/twips.h"
#include "look/gamestyle.h"
#include "look/look.h"
#include "look/textstyle.h"

namespace Platform {

namespace {

// Where the game's face is missing, and where Qt cannot draw it: a narrow sans, so that every
// caption still fits its label.
const QString StandInFamily = QStringLiteral("Liberation Sans Narrow");

// Not null, so that it stands in place of the parent's icon, yet every picture of it is null,
// which the window system takes as no icon.
class NoIconEngine : public QIconEngine {
public:
    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override {}
    QPixmap pixmap(const QSize &, QIcon::Mode, QIcon::State) override { return QPixmap(); }
    QPixmap scaledPixmap(const QSize &, QIcon::Mode, QIcon::State, qreal) override
    {
        return QPixmap();
    }
    QIconEngine *clone() const override { return new NoIconEngine; }
    bool isNull() override { return false; }
};

// Remembers the last release of a key that the window system sent (synthetic events carry no
// scan code, and their timestamps say nothing of the keyboard; with assistive technology on, Qt
// hands each key to it first and delivers a copy without a timestamp, which says nothing either).
class KeyRepeatWatch : public QObject {
public:
    quint32 scanCode = 0;
    quint64 timestamp = 0;

protected:
    // Runs no handler: it only looks.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            scanCode = key->nativeScanCode();
            timestamp = key->timestamp();
        }
        return false;
    }
};

KeyRepeatWatch *keyRepeatWatch()
{
    static KeyRepeatWatch *watch = [] {
        auto *w = new KeyRepeatWatch;
        w->setParent(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    return watch;
}

bool isTextField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) != nullptr;
}

// While a modal window is shown: drops the repeats of a key held down that would press its
// default button or close it, so that the Enter that scored the last category, held a moment
// too long, does not also confirm the name and close the hall of fame. A text field still takes
// the repeats of its keys, Space among them.
class HeldKeyFilter : public QObject {
public:
    explicit HeldKeyFilter(QDialog *dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }

protected:
    // Runs no handler: it only drops events.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = static_cast<QWidget *>(receiver);
        if (widget != m_dialog && !m_dialog->isAncestorOf(widget))
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return IsKeyRepeat(key);
        case Qt::Key_Space:
        case Qt::Key_Select:
            return !isTextField(widget) && IsKeyRepeat(key);
        default:
            return false;
        }
    }

private:
    QDialog *m_dialog;
};

} // namespace

bool IsKeyRepeat(const QKeyEvent *event)
{
    const KeyRepeatWatch *watch = keyRepeatWatch();
    return event->isAutoRepeat() ||
           (event->type() == QEvent::KeyPress && event->nativeScanCode() != 0 &&
            event->timestamp() != 0 && event->nativeScanCode() == watch->scanCode &&
            event->timestamp() == watch->timestamp);
}

void WatchKeyRepeats()
{
    keyRepeatWatch();
}

QIcon NoIcon()
{
    return QIcon(new NoIconEngine);
}

void SetAppTitle(const QString &title)
{
    QCoreApplication::setApplicationName(title);
}

QString AppTitle()
{
    return QCoreApplication::applicationName();
}

QSize ScreenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(640, 480);
    return QSize(Twips::fromPixels(px.width()), Twips::fromPixels(px.height()));
}

QRect OuterGeometryTwips(const QWidget *window)
{
    const QRect r = window->frameGeometry();
    return QRect(Twips::fromPixels(r.x()), Twips::fromPixels(r.y()), Twips::fromPixels(r.width()),
                 Twips::fromPixels(r.height()));
}

void MoveOuterTwips(QWidget *window, int left, int top)
{
    // QWidget::move() places the outer frame of a top-level window.
    window->move(Twips::toPixels(left), Twips::toPixels(top));
}

int ShowModal(QDialog &dialog)
{
    if (ProgramIsEnding())
        throw ProgramEnding{};
    WatchKeyRepeats();
    const HeldKeyFilter heldKeys(&dialog);
    const int result = dialog.exec();
    if (ProgramIsEnding())
        throw ProgramEnding{};
    return result;
}

QMargins FrameOf(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    if (const QWindow *own = window->windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    QList<const QWidget *> framed;
    if (const QWidget *parent = window->parentWidget())
        framed << parent->window();
    for (const QWidget *other : QApplication::topLevelWidgets())
        framed << other;
    const auto fixed = [](const QWidget *w) { return w->minimumSize() == w->maximumSize(); };
    for (const QWidget *other : framed) {
        const QWindow *handle = other->windowHandle();
        if (other != window && other->isVisible() && handle && !handle->frameMargins().isNull()) {
            QMargins frame = handle->frameMargins();
            // The grip to resize by runs along the bottom of a window that can be resized
            // only: below one that cannot, the border is as thin as at its sides.
            if (fixed(window) && !fixed(other))
                frame.setBottom(frame.left());
            return frame;
        }
    }
    return QMargins();
}

QMargins CentreOnScreen(QWidget *window)
{
    const QMargins frame = FrameOf(window);
    const QSize screen = ScreenSizeTwips();
    const QSize outer(Twips::fromPixels(window->width() + frame.left() + frame.right()),
                      Twips::fromPixels(window->height() + frame.top() + frame.bottom()));
    const float left = float(screen.width()) / 2.0f - float(outer.width()) / 2.0f;
    const float top = float(screen.height()) / 2.0f - float(outer.height()) / 2.0f;
    // The inner area is placed, not the frame: the window system puts it there exactly,
    // whenever the window manager frames it.
    const QPoint inner(Twips::toPixels(qRound(left)) + frame.left(),
                       Twips::toPixels(qRound(top)) + frame.top());
    window->setGeometry(QRect(inner, window->size()));
    return frame;
}

QString InputBox(QWidget *parent, const QString &prompt, const QString &title,
                 const QString &defaultText, const QString &spokenTitle)
{
    // With Qt's own view of the line edit, Orca reads the default name cut and out of order.
    UseAccessibleViews();
    QInputDialog dialog(parent);
    UseGameLook(&dialog);
    dialog.setWindowTitle(title);
    dialog.setAccessibleName(spokenTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // The line edit draws its own text, past the style; Qt can draw the game's bitmap face at
    // 1× only, so a scaled screen types in the stand-in's outline.
    if (auto *edit = dialog.findChild<QLineEdit *>();
        edit && dialog.devicePixelRatio() != 1 &&
        !QFontDatabase::isScalable(edit->fontInfo().family())) {
        QFont font = edit->font();
        font.setFamily(StandInFamily);
        edit->setFont(font);
    }
    if (ShowModal(dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

bool AskYesNo(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    UseGameLook(&box);
    box.setTextFormat(Qt::PlainText);
    // Selectable text is laid out and drawn past the style, which draws the game's face.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setDefaultButton(QMessageBox::Yes);
    return ShowModal(box) == QMessageBox::Yes;
}

void UseGameFont()
{
    // The game's buttons and frames are drawn by one style on every desktop, as its palette is
    // one: a desktop's own style (Breeze, say) would change their look and their sizes.
    QStyle *baseStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    QFile wineFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    QString family = StandInFamily;
    QByteArray face;
    if (wineFont.open(QIODevice::ReadOnly)) {
        face = wineFont.readAll();
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(face));
        if (!families.isEmpty())
            family = families.first();
        else
            face.clear();
    }
    // The font first: the style polishes tool tips with it.
    QFont font(family);
    font.setPixelSize(11);
    QApplication::setFont(font);
    if (!face.isEmpty())
        QApplication::setStyle(new TextStyle(baseStyle, face, family));
    else
        QApplication::setStyle(new GameStyle(baseStyle));
}

} // namespace Platform
