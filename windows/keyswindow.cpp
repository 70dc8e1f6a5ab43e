#include "windows/keyswindow.h"

#include <QKeyEvent>
#include <QPushButton>

#include "accessibility/accessibletree.h"
#include "desktop/handler.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/look.h"
#include "windows/keytable.h"

namespace {

// Places and widths, in twips; the heights follow the text.
constexpr int Margin = 180;
constexpr int Gap = 240;
constexpr int RowGap = 60;
constexpr int DoesWidth = 4200;
constexpr int ButtonWidth = 1035;
constexpr int ButtonHeight = 375;

} // namespace

KeysWindow::KeysWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    Platform::SetAccessibleContainer(this, QAccessible::Dialog);
    Platform::UseGameLook(this);
    //: The window's title; %1 is the game's name.
    setWindowTitle(tr("%1 - Keys").arg(Platform::AppTitle()));
    //: The window's name as a screen reader says it: no dash, a voice would say it.
    setAccessibleName(tr("%1, Keys").arg(Platform::AppTitle()));

    // OK first, so that it holds the focus and Enter presses it.
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setFocus();
    // A button takes the arrows to move the focus on: here they move between the rows.
    Command1->installEventFilter(this);
    Platform::ConnectHandler(Command1, &QPushButton::clicked, this, [this] { accept(); });

    int keysWidth = 0;
    for (const Keys::Row &row : Keys::Table) {
        auto *keys = new Label(this);
        keys->setCaption(Keys::KeysOf(row));
        keys->setWordWrap(false);
        keysWidth = qMax(keysWidth, keys->sizeHint().width());
        Platform::LeaveOutOfAccessibility(keys);
        auto *does = new Label(this, ClickRole::Item);
        does->setCaption(Keys::DoesOf(row));
        does->setAccessibleName(Keys::SpokenOf(row));
        lblKeys << keys;
        lblDoes << does;
    }

    const int left = Twips::toPixels(Margin);
    const int doesLeft = left + keysWidth + Twips::toPixels(Gap);
    const int doesWidth = Twips::toPixels(DoesWidth);
    int top = Twips::toPixels(Margin);
    for (qsizetype i = 0; i < lblKeys.size(); ++i) {
        const int height = lblDoes[i]->heightForWidth(doesWidth);
        lblKeys[i]->setGeometry(left, top, keysWidth, height);
        lblDoes[i]->setGeometry(doesLeft, top, doesWidth, height);
        top += height + Twips::toPixels(RowGap);
    }
    const int width = doesLeft + doesWidth + left;
    top += Twips::toPixels(Margin - RowGap);
    const QSize button(Twips::toPixels(ButtonWidth), Twips::toPixels(ButtonHeight));
    Command1->setGeometry(QRect(QPoint((width - button.width()) / 2, top), button));
    setFixedSize(width, top + button.height() + Twips::toPixels(Margin));
}

// Runs no handler.
void KeysWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Platform::CentreOnScreen(this);
}

// Runs no handler: it hands the arrows that reach OK to keyPressEvent, nothing else.
bool KeysWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
            key->key() == Qt::Key_Right) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs no handler: it moves the dotted frame and tells a screen reader, nothing else.
void KeysWindow::keyPressEvent(QKeyEvent *event)
{
    const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    if (!up && !down) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A held arrow stands on one row more, not on every row in turn.
    if (!Platform::IsKeyRepeat(event)) {
        const int count = int(lblDoes.size());
        standOn(m_row < 0 ? (down ? 0 : count - 1) : (m_row + (down ? 1 : count - 1)) % count);
    }
    event->accept();
}

void KeysWindow::standOn(int row)
{
    if (m_row >= 0)
        lblDoes[m_row]->setFocusCue(false);
    m_row = row;
    lblDoes[row]->setFocusCue(true);
    QAccessibleEvent focus(lblDoes[row], QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
