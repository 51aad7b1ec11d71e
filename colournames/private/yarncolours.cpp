// SPDX-License-Identifier: MIT
#include "yarncolours.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Common yarn colours as shops name them, each with a typical sRGB shade.
struct YarnColour {
    const char* name;  // UTF-8
    QRgb rgb;
};

// clang-format off
constexpr YarnColour YarnColours[] = {
    {"белый",              0xFFFFFF},
    {"молочный",           0xF6EEDA},
    {"бежевый",            0xD8C3A0},
    {"светло-серый",       0xC4C4C4},
    {"серый",              0x8C8C8C},
    {"тёмно-серый",        0x4E4E52},
    {"чёрный",             0x141414},
    {"лимонный",           0xF3EC6A},
    {"жёлтый",             0xFCD040},
    {"золотистый",         0xE2A92E},
    {"горчичный",          0xB8901E},
    {"оранжевый",          0xF28A24},
    {"персиковый",         0xF7BE9A},
    {"коралловый",         0xF07060},
    {"красный",            0xC8202E},
    {"тёмно-красный",      0x7E1010},
    {"бордовый",           0x801E40},
    {"малиновый",          0xB4245E},
    {"ярко-розовый",       0xE4368A},
    {"розовый",            0xF2A0BC},
    {"светло-розовый",     0xF8D4DE},
    {"сиреневый",          0xC4A2D8},
    {"светло-сиреневый",   0xE6DCF4},
    {"фиолетовый",         0x6E3AA0},
    {"тёмно-фиолетовый",   0x3E1E5E},
    {"голубой",            0x8ECAEE},
    {"синий",              0x2A5EB4},
    {"тёмно-синий",        0x1C2E68},
    {"бирюзовый",          0x2CB6B0},
    {"цвет морской волны", 0x00807E},
    {"мятный",             0xA8E0C4},
    {"салатовый",          0x9ACE4A},
    {"зелёный",            0x2E8C4C},
    {"тёмно-зелёный",      0x1C4C2C},
    {"оливковый",          0x7A7832},
    {"светло-коричневый",  0xB07A44},
    {"коричневый",         0x7A4824},
    {"тёмно-коричневый",   0x44281A},
};
// clang-format on

constexpr double Pi = std::numbers::pi;

double Radians(double degrees) { return degrees * Pi / 180; }
double Degrees(double radians) { return radians * 180 / Pi; }

// An sRGB channel (0..1) as linear light.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double LabCurve(double t)
{
    constexpr double Delta = 6.0 / 29;
    return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double HueAngle(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

// 2·sqrt(C^7 / (C^7 + 25^7)): how much the formula's blue-region rotation and
// its a* stretch apply at chroma C.
double ChromaWeight(double chroma)
{
    const double c7 = std::pow(chroma, 7);
    return 2 * std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

}  // namespace

LabColour LabOf(const QColor& colour)
{
    const double r = Linear(colour.redF());
    const double g = Linear(colour.greenF());
    const double b = Linear(colour.blueF());
    // sRGB to XYZ, each divided by the D65 white's.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000, as the CIE publishes it (CIE 142-2001), with kL = kC = kH = 1.
double ColourDifference(const LabColour& one, const LabColour& other)
{
    const double meanChroma = (std::hypot(one.a, one.b) + std::hypot(other.a, other.b)) / 2;
    const double aStretch = 1 + (1 - ChromaWeight(meanChroma) / 2) / 2;
    const double a1 = one.a * aStretch, a2 = other.a * aStretch;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, other.b);
    const double h1 = HueAngle(one.b, a1), h2 = HueAngle(other.b, a2);

    const bool grey = c1 * c2 == 0;
    double dh = h2 - h1;
    if (grey)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = other.l - one.l;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

    const double meanL = (one.l + other.l) / 2;
    const double meanC = (c1 + c2) / 2;
    double meanH = h1 + h2;
    if (!grey)
        meanH = std::abs(h1 - h2) <= 180 ? meanH / 2
                : meanH < 360            ? (meanH + 360) / 2
                                         : (meanH - 360) / 2;

    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH))
                     + 0.32 * std::cos(Radians(3 * meanH + 6))
                     - 0.20 * std::cos(Radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rotation = -std::sin(Radians(2 * dTheta)) * ChromaWeight(meanC);
    const double lightFromMid = (meanL - 50) * (meanL - 50);
    const double sL = 1 + 0.015 * lightFromMid / std::sqrt(20 + lightFromMid);
    const double sC = 1 + 0.045 * meanC;
    const double sH = 1 + 0.015 * meanC * t;

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rotation * c * h);
}

YarnMatch NearestYarn(const QColor& colour)
{
    const LabColour lab = LabOf(colour);
    YarnMatch nearest{QString(), std::numeric_limits<double>::infinity()};
    for (const YarnColour& yarn : YarnColours) {
        const double difference = ColourDifference(lab, LabOf(QColor(yarn.rgb)));
        if (difference < nearest.difference)
            nearest = {QString::fromUtf8(yarn.name), difference};
    }
    return nearest;
}
