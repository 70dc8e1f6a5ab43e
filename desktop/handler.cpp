#include "desktop/handler.h"

#include <QApplication>
#include <QWidget>

bool Platform::BlockedByModal(const QWidget *context)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // Up through the parents, across windows: a window that the modal one opened is its own.
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return true;
}
