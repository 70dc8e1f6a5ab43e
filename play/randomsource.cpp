#include "play/randomsource.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>

namespace RandomSource {

namespace {
std::mt19937 generator;
std::uniform_real_distribution<double> unit(0.0, 1.0);
std::optional<double> fixedStartUpSeed;
} // namespace

double SeedFromClock(const QTime &time)
{
    // Raised in double precision, where even 86399.99 ^ 59 (about 1.8e291) fits.
    const float sinceMidnight = float(time.msecsSinceStartOfDay()) / 1000.0f;
    return std::pow(double(sinceMidnight), double(time.second()));
}

double StartUpSeed(const QTime &now)
{
    return fixedStartUpSeed.value_or(SeedFromClock(now));
}

void FixStartUpSeed(double seed)
{
    fixedStartUpSeed = seed;
}

void Seed(double seed)
{
    // Every bit of the seed value counts, also those of a very large or fractional one.
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{quint32(bits), quint32(bits >> 32)};
    generator.seed(sequence);
}

double Unit()
{
    return unit(generator);
}

qint16 FaceIndex(double unit)
{
    return qint16(std::clamp(int(unit * 6), 0, 5));
}

} // namespace RandomSource
