#pragma once

#include <QtGlobal>

class QTime;

// Where every die value of a run comes from: one generator, seeded once at start-up from the
// clock, giving uniform numbers in [0, 1).
namespace RandomSource {

// The seed for a run started at the given local time: the seconds since midnight (single
// precision, with their fraction) raised to the second of the minute.
double SeedFromClock(const QTime &time);

// The seed a start-up uses: the clock's (SeedFromClock of `now`), unless a test fixed one.
double StartUpSeed(const QTime &now);

// For tests only: every start-up from now on seeds with `seed` instead of the clock, so that a
// run can be played again die for die. The game never calls it.
void FixStartUpSeed(double seed);

void Seed(double seed);
double Unit();

// The face index 0..5 for a uniform number in [0, 1): the whole part of 6 × unit. Some
// standard libraries' uniform_real_distribution can return 1.0, which must not index past
// the six faces.
qint16 FaceIndex(double unit);

} // namespace RandomSource
