#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QIcon;
class QKeyEvent;
class QWidget;

namespace Platform {

// The application title: it names the settings store and heads the window captions.
void SetAppTitle(const QString &title);
QString AppTitle();

// The whole screen, task bar included, in twips.
QSize ScreenSizeTwips();

// A window's outer place and size (frame and title bar included), in twips.
QRect OuterGeometryTwips(const QWidget *window);
void MoveOuterTwips(QWidget *window, int left, int top);

// The frame (title bar and borders) that the window manager gives a window: its own once it is
// framed; before that, the frame of a window of the program already framed, its parent's first,
// which the same window manager frames alike (but for the grip along the bottom of a window
// that can be resized); none for a window without a frame, or while no window is framed.
QMargins FrameOf(const QWidget *window);

// Places a window at the centre of the whole screen: half the screen less half the outer
// window, each half taken first, in twips. The outer window is the inner one in the frame that
// FrameOf expects, which is returned. Called before the window is mapped, it opens there.
QMargins CentreOnScreen(QWidget *window);

// An icon without a picture, for a window that has no icon of its own: the window system is
// given none (no _NET_WM_ICON on X11), where a null icon would leave the window its parent's.
QIcon NoIcon();

// Shows a window modally and returns its result once it is closed. If the program starts to
// end meanwhile, throws ProgramEnding instead, so the handler that opened it goes no further;
// once the program is ending, no window opens at all.
int ShowModal(QDialog &dialog);

// Whether a key press only repeats a key held down: X sends the repeats as presses of a key
// still down (the game asks it to), or, where it cannot, each as a release and a press at the
// same moment; Qt flags only some of them as auto-repeat, and with a screen reader listening it
// delivers each key later, without its moment. Keys are watched from the first call, or from
// WatchKeyRepeats(), whichever comes first; WatchKeyRepeats() also makes the watch judge each key
// before the event filters installed until then see it.
bool IsKeyRepeat(const QKeyEvent *event);
void WatchKeyRepeats();

// A modal input box: the text typed on OK, the empty text on Cancel. A screen reader names it
// `spokenTitle` when one is given, else `title`.
QString InputBox(QWidget *parent, const QString &prompt, const QString &title,
                 const QString &defaultText, const QString &spokenTitle = QString());

// A modal question with Yes (the default) and No; true for Yes.
bool AskYesNo(QWidget *parent, const QString &text, const QString &title);

// Makes the game's face the default font: "MS Sans Serif" 8.25 pt (11 px) where the system
// has it (Debian's fonts-wine), else a narrow sans at the same size; and the game's style over
// Fusion (gamestyle.h), drawing that face at every pixel ratio, the style of every window.
void UseGameFont();

} // namespace Platform
