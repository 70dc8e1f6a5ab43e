#pragma once

class QTime;

// The seed of the dice's random source for a run started at the given local time.
double SeedFromClock(const QTime &time);
