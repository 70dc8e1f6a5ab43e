#include "art/artwork.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

// The about window's photograph: a still from a video of an eye, seen very close. Everything
// comes from a fixed seed, so the picture is the same on every run.
namespace Art {

namespace {

constexpr int Width = 265;
constexpr int Height = 224;
constexpr float Pi = 3.14159265f;

// The pupil stands a little right of the centre; the iris is centred on it.
constexpr float PupilX = 150.0f;
constexpr float PupilY = 106.0f;
constexpr float PupilRadius = 33.0f;
constexpr float IrisRadius = 132.0f;
constexpr float GlintX = PupilX - 17.0f;
constexpr float GlintY = PupilY - 11.0f;
constexpr float GlintRadius = 4.5f;

constexpr int Angles = 1024;

struct Rgbf {
    float r, g, b;
};

Rgbf mix(Rgbf a, Rgbf b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A uniform value in [0, 1) from the raw generator: the standard distributions may differ
// between libraries, the generator itself does not.
float unit(std::mt19937 &gen)
{
    return float(gen() >> 8) / float(1u << 24);
}

// A cheap per-pixel grain source, seeded from the generator above.
struct Grain {
    quint32 state;
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state >> 8) / float(1u << 24) - 0.5f;
    }
};

// The iris: radial fibres (a brightness per angle) and the crypts between them.
struct Fibres {
    std::array<float, Angles> strength{};
    std::array<float, Angles> phase{};
};

Fibres makeFibres(std::mt19937 &gen)
{
    Fibres f;
    for (int i = 0; i < Angles; ++i)
        f.strength[i] = unit(gen);
    // Soften into strands a few samples wide.
    for (int pass = 0; pass < 2; ++pass) {
        std::array<float, Angles> soft{};
        for (int i = 0; i < Angles; ++i)
            soft[i] = (f.strength[(i + Angles - 1) % Angles] + 2.0f * f.strength[i] +
                       f.strength[(i + 1) % Angles]) /
                      4.0f;
        f.strength = soft;
    }
    float phase = 0.0f;
    for (int i = 0; i < Angles; ++i) {
        phase += (unit(gen) - 0.5f) * 0.6f;
        f.phase[i] = phase;
    }
    return f;
}

Rgbf irisAt(const Fibres &f, float dx, float dy, float r)
{
    const float angle = std::atan2(dy, dx);
    const int i = int((angle + Pi) / (2.0f * Pi) * Angles) % Angles;
    const float strand = (f.strength[i] - 0.5f) * 2.6f;
    const float crypt = std::sin(r * 0.21f + f.phase[i]) * 0.5f + 0.5f;

    const Rgbf collarette{112.0f, 60.0f, 18.0f};
    const Rgbf amber{188.0f, 132.0f, 44.0f};
    const Rgbf orange{172.0f, 106.0f, 28.0f};
    const Rgbf limbus{70.0f, 40.0f, 16.0f};

    const float t = (r - PupilRadius) / (IrisRadius - PupilRadius);
    Rgbf c = mix(collarette, amber, smooth(0.0f, 0.28f, t));
    c = mix(c, orange, smooth(0.45f, 0.8f, t) * 0.8f);
    c = mix(c, limbus, smooth(0.82f, 1.0f, t));
    const float light = 1.0f + strand * 0.22f - crypt * 0.12f;
    return {c.r * light, c.g * light, c.b * light};
}

} // namespace

QImage EyePhoto()
{
    std::mt19937 gen(0x5eed1e5u);
    const Fibres fibres = makeFibres(gen);

    // The video grain: every other line a little darker, and a small brightness of its own
    // for each line.
    std::array<float, Height> rowGain{};
    for (int y = 0; y < Height; ++y)
        rowGain[y] = (y % 2 ? 0.93f : 1.03f) + (unit(gen) - 0.5f) * 0.08f;

    const Rgbf skin{196.0f, 128.0f, 116.0f};
    const Rgbf sclera{150.0f, 112.0f, 92.0f};
    const Rgbf pupil{14.0f, 9.0f, 7.0f};
    Grain grain{quint32(gen()) | 1u};

    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The lid's edge bows a little, so the skin is widest at mid-height.
        const float dyMid = (float(y) - Height / 2.0f) / (Height / 2.0f);
        const float lidEdge = 17.0f + 6.0f * (1.0f - dyMid * dyMid);
        for (int x = 0; x < Width; ++x) {
            const float dx = float(x) - PupilX;
            const float dy = float(y) - PupilY;
            const float r = std::sqrt(dx * dx + dy * dy);

            Rgbf c = irisAt(fibres, dx, dy, std::max(r, PupilRadius));
            c = mix(c, pupil, 1.0f - smooth(PupilRadius - 1.5f, PupilRadius + 1.5f, r));
            c = mix(sclera, c, 1.0f - smooth(IrisRadius - 2.0f, IrisRadius + 4.0f, r));
            c = mix(skin, c, smooth(lidEdge - 3.0f, lidEdge + 3.0f, float(x)));
            const float gx = float(x) - GlintX;
            const float gy = float(y) - GlintY;
            if (std::abs(gx) < 8.0f && std::abs(gy) < 8.0f) {
                const float glint = 1.0f - smooth(GlintRadius - 1.5f, GlintRadius + 1.0f,
                                                  std::sqrt(gx * gx + gy * gy));
                c = mix(c, Rgbf{255.0f, 252.0f, 244.0f}, glint);
            }

            // Dark narrow margins, as a camera's edges.
            const float edge = float(std::min({x, y, Width - 1 - x, Height - 1 - y}));
            const float gain = rowGain[y] * (0.2f + 0.8f * smooth(0.0f, 7.0f, edge));
            const float noise = grain.next() * 14.0f;
            line[x] = qRgb(std::clamp(int(c.r * gain + noise), 0, 255),
                           std::clamp(int(c.g * gain + noise * 0.8f), 0, 255),
                           std::clamp(int(c.b * gain + noise * 0.5f), 0, 255));
        }
    }
    return image;
}

} // namespace Art
