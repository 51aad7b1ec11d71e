// SPDX-License-Identifier: MIT
#include "yarncolours.h"

#include "englishcolournames.h"
#include "russiancolournames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <numbers>

namespace {

// The yarn colours, each with its English and its Russian name. Where the
// Russian speakers of the study used a term often enough, it names the colour
// in Russian, paired with an English term that a shop uses among those the
// study measures as its closest translations ("голубой" and "light blue",
// "бордовый" and "burgundy"). The English speakers named many more colours than the
// Russian ones: those that a yarn shop sells ("cream", "gold", "peach") take
// the Russian word a shop writes for them ("молочный", "золотистый",
// "персиковый").
// clang-format off
constexpr YarnColour Yarns[] = {
    // English        Russian               light/dark
    {"white",         "белый",              false},
    {"cream",         "молочный",           false},
    {"beige",         "бежевый",            true},
    {"light grey",    "светло-серый",       false},
    {"grey",          "серый",              true},
    {"dark grey",     "тёмно-серый",        false},
    {"black",         "чёрный",             false},
    {"yellow",        "жёлтый",             true},
    {"gold",          "золотистый",         true},
    {"mustard",       "горчичный",          true},
    {"orange",        "оранжевый",          true},
    {"peach",         "персиковый",         true},
    {"coral",         "коралловый",         true},
    {"red",           "красный",            true},
    {"burgundy",      "бордовый",           true},
    {"raspberry",     "малиновый",          true},
    {"fuchsia",       "фуксия",             false},
    {"magenta",       "пурпурный",          true},
    {"pink",          "розовый",            true},
    {"light pink",    "светло-розовый",     false},
    {"light purple",  "лиловый",            false},
    {"lilac",         "сиреневый",          true},
    {"purple",        "фиолетовый",         true},
    {"dark purple",   "тёмно-фиолетовый",   false},
    {"light blue",    "голубой",            false},
    {"royal blue",    "ярко-синий",         false},
    {"blue",          "синий",              true},
    {"navy",          "тёмно-синий",        false},
    {"turquoise",     "бирюзовый",          true},
    {"teal",          "цвет морской волны", false},
    {"mint",          "мятный",             true},
    {"lime green",    "салатовый",          false},
    {"light green",   "светло-зелёный",     false},
    {"green",         "зелёный",            true},
    {"dark green",    "тёмно-зелёный",      false},
    {"grey green",    "серо-зелёный",       false},
    {"olive",         "оливковый",          true},
    {"light brown",   "светло-коричневый",  false},
    {"brown",         "коричневый",         true},
    {"dark brown",    "тёмно-коричневый",   false},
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

// A yarn colour by one of its names, in the language the member picks.
int YarnNamed(const char* name, const char* YarnColour::*language)
{
    for (int yarn = 0; yarn < int(std::size(Yarns)); ++yarn)
        if (std::strcmp(Yarns[yarn].*language, name) == 0)
            return yarn;
    return -1;
}

// A colour that speakers of one language named as a yarn colour, and which.
struct YarnPrototype {
    int yarn;
    bool russian;
    LabColour colour;
};

// The prototypes of both languages, each with its yarn colour found once.
const std::vector<YarnPrototype>& YarnPrototypes()
{
    static const std::vector<YarnPrototype> prototypes = [] {
        std::vector<YarnPrototype> all;
        for (const ColourPrototype& prototype : EnglishPrototypes())
            all.push_back(
                {YarnNamed(prototype.name, &YarnColour::english), false, prototype.colour});
        for (const ColourPrototype& prototype : RussianPrototypes())
            all.push_back(
                {YarnNamed(prototype.name, &YarnColour::russian), true, prototype.colour});
        return all;
    }();
    return prototypes;
}

// How unlike one yarn colour a colour is by the answers of each language: its
// difference from the language's nearest prototype, infinite where the
// language's speakers did not use the name often enough to give any.
struct Unlikeness {
    double english = std::numeric_limits<double>::infinity();
    double russian = std::numeric_limits<double>::infinity();

    // The mean over the languages that have prototypes of the yarn colour: a
    // colour must be like what the speakers of both named so, where both did.
    double Mean() const
    {
        if (std::isinf(russian))
            return english;
        if (std::isinf(english))
            return russian;
        return (english + russian) / 2;
    }
};

}  // namespace

LabColour LabOf(const QColor& colour)
{
    const double r = Linear(colour.redF());
    const double g = Linear(colour.greenF());
    const double b = Linear(colour.blueF());
    // sRGB to XYZ under a D50 white (Bradford), each divided by that white's.
    const double y = LabCurve(0.2225045 * r + 0.7168786 * g + 0.0606169 * b);
    const bool grey = r == g && g == b;
    const double x = grey ? y : LabCurve((0.4360747 * r + 0.3850649 * g + 0.1430804 * b) / 0.96422);
    const double z = grey ? y : LabCurve((0.0139322 * r + 0.0971045 * g + 0.7141733 * b) / 0.82521);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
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

std::span<const YarnColour> YarnColours() { return Yarns; }

std::vector<YarnLikeness> YarnColoursLike(const QColor& colour)
{
    const LabColour lab = LabOf(colour);
    std::vector<Unlikeness> unlikeness(std::size(Yarns));
    for (const YarnPrototype& prototype : YarnPrototypes()) {
        double& nearest = prototype.russian ? unlikeness[prototype.yarn].russian
                                            : unlikeness[prototype.yarn].english;
        nearest = std::min(nearest, ColourDifference(lab, prototype.colour));
    }
    std::vector<YarnLikeness> likeness;
    for (int yarn = 0; yarn < int(std::size(Yarns)); ++yarn)
        likeness.push_back({yarn, unlikeness[yarn].Mean()});
    std::stable_sort(likeness.begin(), likeness.end(), [](const auto& one, const auto& other) {
        return one.difference < other.difference;
    });
    return likeness;
}
