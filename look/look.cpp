/*
 * Builds the game's own light palette and applies it to a window, with its background filled from
 * it. The palette is independent of the desktop's theme.
 */
#include "look/look.h"

#include <QWidget>

namespace Platform {

QPalette GamePalette()
{
    // The light palette the game was drawn with, on the window grey.
    struct Role {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    };
    static constexpr Role roles[] = {
        {QPalette::WindowText, 0x000000, 0xbebebe},
        {QPalette::Button, 0xefefef, 0xefefef},
        {QPalette::Light, 0xffffff, 0xffffff},
        {QPalette::Midlight, 0xcacaca, 0xcacaca},
        {QPalette::Dark, 0x9f9f9f, 0xbebebe},
        {QPalette::Mid, 0xb8b8b8, 0xb8b8b8},
        {QPalette::Text, 0x000000, 0xbebebe},
        {QPalette::BrightText, 0xffffff, 0xffffff},
        {QPalette::ButtonText, 0x000000, 0xbebebe},
        {QPalette::Base, 0xffffff, 0xefefef},
        {QPalette::Window, 0xc0c0c0, 0xc0c0c0},
        {QPalette::Shadow, 0x767676, 0xb1b1b1},
        {QPalette::Highlight, 0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xffffff, 0xffffff},
        {QPalette::Link, 0x0000ff, 0x0000ff},
        {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
        {QPalette::AlternateBase, 0xf7f7f7, 0xf7f7f7},
        {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
        {QPalette::ToolTipText, 0x000000, 0x000000},
        {QPalette::PlaceholderText, 0x808080, 0x808080},
    };
    QPalette palette;
    // The active colour also serves the inactive group, so a window looks the same whether or not
    // it has the focus. Only disabled controls change colour.
    for (const Role &r : roles) {
        palette.setColor(QPalette::Active, r.role, QColor(r.active));
        palette.setColor(QPalette::Inactive, r.role, QColor(r.active));
        palette.setColor(QPalette::Disabled, r.role, QColor(r.disabled));
    }
    return palette;
}

void UseGameLook(QWidget *window)
{
    window->setPalette(GamePalette());
    // Without this, the palette's Window grey would not be painted behind the window's children,
    // and the desktop's background could show through.
    window->setAutoFillBackground(true);
}

} // namespace Platform
