#include "look/gamestyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>

#include "look/look.h"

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

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                              const QWidget *widget) const
{
    switch (icon) {
    case SP_MessageBoxQuestion:
        // Qt's own picture, which a desktop's icon theme would replace with its own.
        return QIcon(QProxyStyle::standardPixmap(icon, option, widget));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

// Runs no handler: it only dresses the widget.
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
