#pragma once

#include <QPalette>

class QWidget;

namespace Platform {

// The game's own colours: black text, the grey window RGB(192, 192, 192), the classic light
// button face. Fixed, so that a dark or coloured desktop theme changes nothing.
QPalette GamePalette();

// Gives a window of the game (and so every control in it) the game's palette, its background
// painted in the window grey.
void UseGameLook(QWidget *window);

} // namespace Platform
