/*
 * Copies every active colour into the disabled group, so a disabled frame draws as an enabled one.
 */
#include "platform/frame.h"

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    setPalette(pal);
}
