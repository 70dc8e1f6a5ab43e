#include "desktop/system.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "accessibility/accessibletree.h"
#include "desktop/keyrepeat.h"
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

// Judges each key as it reaches the controls: whether it only repeats a key held down. It sees
// every key before the game's handlers do, and each but once, however far it goes up to the
// parents of the control that took it. On X, X's own word decides, read before Qt drops or
// holds back any key. Elsewhere, and for keys X never sent, a press of a key still down within
// X's repeat delay repeats it, and so does a press with the moment of the release just before.
class KeyRepeatWatch : public QObject {
public:
    // The verdict on the key being delivered; an event it never saw is judged by its own word.
    bool repeats(const QKeyEvent *event) const
    {
        if (event == m_current && event->type() == m_currentType)
            return m_currentRepeats;
        return event->isAutoRepeat() || pairedWithRelease(event);
    }

protected:
    // Runs no handler: it only looks.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // Keys let go while another program had the keys never come here.
        if (event->type() == QEvent::ApplicationStateChange &&
            static_cast<QApplicationStateChangeEvent *>(event)->applicationState() !=
                Qt::ApplicationActive)
            m_down.clear();
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!receiver->isWidgetType()) {
            // A window hands the key on to its focused control: a new key, whatever its address.
            m_current = nullptr;
            // A key let go as one window closes and the next opens may reach no control at all.
            if (key->type() == QEvent::KeyRelease && key->nativeScanCode() != 0)
                m_down.remove(key->nativeScanCode());
            return false;
        }
        const auto *control = static_cast<QWidget *>(receiver);
        const bool passedUp = key == m_current && key->type() == m_currentType && m_receiver &&
                              control != m_receiver && control->isAncestorOf(m_receiver);
        m_receiver = control;
        if (!passedUp)
            judge(key);
        return false;
    }

private:
    bool pairedWithRelease(const QKeyEvent *event) const
    {
        return event->type() == QEvent::KeyPress && event->nativeScanCode() != 0 &&
               event->timestamp() != 0 && event->nativeScanCode() == m_releasedCode &&
               event->timestamp() == m_releasedAt;
    }

    void judge(const QKeyEvent *key)
    {
        m_current = key;
        m_currentType = key->type();
        m_currentRepeats = key->isAutoRepeat() || pairedWithRelease(key);
        // Synthetic keys carry no scan code and say nothing of the keyboard.
        const quint32 code = key->nativeScanCode();
        if (code == 0)
            return;
        if (key->type() == QEvent::KeyRelease) {
            m_down.remove(code);
            m_releasedCode = code;
            m_releasedAt = key->timestamp();
            return;
        }
        const qint64 now = m_clock.elapsed();
        switch (JudgeXPress(code, key->timestamp())) {
        case XPress::New:
            m_currentRepeats = false;
            break;
        case XPress::Repeat:
            m_currentRepeats = true;
            break;
        case XPress::Unknown: {
            // A held key presses again within the repeat delay; a key whose release never came
            // here and that comes later is pressed anew.
            const auto last = m_down.constFind(code);
            m_currentRepeats =
                m_currentRepeats || (last != m_down.constEnd() && now - *last < RepeatsWithinMs);
            break;
        }
        }
        m_down.insert(code, now);
    }

    // X's repeat delay is 660 ms unless set, and a held key then presses many times a second; a
    // release can be lost for good (Qt drops the keys of a window under a modal one).
    static constexpr qint64 RepeatsWithinMs = 1000;
    const QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    QHash<quint32, qint64> m_down; // each key down: when it was last pressed
    quint32 m_releasedCode = 0;
    quint64 m_releasedAt = 0;
    const QKeyEvent *m_current = nullptr;
    QEvent::Type m_currentType = QEvent::None;
    QPointer<const QWidget> m_receiver;
    bool m_currentRepeats = false;
};

// Qt sizes a dialog's labels by the face's 1× widths, and the style draws a scaled screen's text
// in the strike nearest its size, which can run wider and be cut at the label's edge: each label
// is made as wide as its longest line drawn.
void fitLabelsToDrawnText(QDialog &dialog)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(dialog.devicePixelRatio());
    QPainter painter(&device);
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        painter.setFont(label->font());
        qreal widest = 0;
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            widest = qMax(widest, DrawnTextWidth(painter, line.trimmed()));
        const QMargins margins = label->contentsMargins();
        label->setMinimumWidth(
            qMax(label->minimumWidth(),
                 qCeil(widest) + margins.left() + margins.right() + 2 * label->margin()));
    }
}

KeyRepeatWatch *keyRepeatWatch()
{
    static KeyRepeatWatch *watch = [] {
        WatchXKeys();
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
    return keyRepeatWatch()->repeats(event);
}

void WatchKeyRepeats()
{
    // Installed again, it looks first, before the filters installed since.
    qApp->installEventFilter(keyRepeatWatch());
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
    const HeldKeyFilter heldKeys(&dialog);
    WatchKeyRepeats(); // judges each key before the filter asks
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
        // Its right-click menu too would be drawn past the style, in the face's 1× glyphs set
        // at scaled places: the field has none there, and keeps its editing keys.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    fitLabelsToDrawnText(dialog);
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
    fitLabelsToDrawnText(box);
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
