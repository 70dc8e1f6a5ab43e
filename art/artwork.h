#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

// Every picture of the game, drawn by code. Nothing is read from a file.
namespace Art {

QImage DieFace(int face);                 // 29 × 29, face 1..6
QList<QPoint> PipCentres(int face);       // where DieFace(face) centres its pips
QImage RollTile(int rolls, bool pressed); // 29 × 29, the roll button after roll 1..3
QImage Lamp(int state);                   // 14 × 10: 0 grey (off), 1 green, 2 red
QImage Hand();                            // 32 × 32, transparent but for the hand
constexpr QPoint HandHotSpot{15, 10};     // the fingertip
QImage HandIcon(int size);                // size × size, the hand centred: the program's icon
QImage Logo();                            // 60 × 46, two tumbling dice on window grey
QImage EyePhoto();                        // 265 × 224, the about window's photograph

} // namespace Art
