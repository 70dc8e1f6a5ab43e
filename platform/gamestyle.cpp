#include "platform/gamestyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>

#include "platform/look.h"

GameStyle::GameStyle(QStyle *base) : QProxyStyle(base) {}

int GameStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_DialogButtonLayout:
        // "OK | Cancel" and "Yes | No", as the game was made.
        return QDialogButtonBox::WinLayout;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void GameStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Qt's tool tip is a label of its own class, made before its text is set.
    if (auto *tip = qobject_cast<QLabel *>(widget); tip && tip->inherits("QTipLabel")) {
        tip->setTextFormat(Qt::PlainText);
        tip->setPalette(Platform::GamePalette());
        tip->setFont(QApplication::font());
    }
}
