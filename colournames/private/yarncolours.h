// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <span>
#include <vector>

// The colours a braider buys yarn in, each named once in both languages, and
// how like each of them a colour is, by the answers of English and Russian
// speakers in one colour naming study.

// A colour in CIE L*a*b*, as the study computes it from sRGB (D50 white,
// Bradford adaptation): L from 0 (black) to 100 (white).
struct LabColour {
    double l;
    double a;
    double b;
};

// A colour that the speakers of one language named with a yarn colour's name:
// one node of the map the study fits to the colours given that name.
struct ColourPrototype {
    const char* name;  // UTF-8
    LabColour colour;
};

// An sRGB colour in L*a*b*.
LabColour LabOf(const QColor& colour);

// How different two colours look (CIEDE2000, ΔE₀₀): about 1 is a difference a
// trained eye just sees, 2 to 3 one anybody sees side by side.
double ColourDifference(const LabColour& one, const LabColour& other);

// One colour of yarn, by the name each language gives it ("cream", "молочный").
// A name that is one plain word in both languages takes the shop's "light" and
// "dark" ("light pink", "светло-розовый"); one that has such a word already, or
// is no adjective in Russian ("фуксия"), does not.
struct YarnColour {
    const char* english;
    const char* russian;  // UTF-8
    bool takesShades;
};

// Every yarn colour, each once.
std::span<const YarnColour> YarnColours();

// A yarn colour (an index into YarnColours()) and how different from it a
// colour looks: its difference from the nearest prototype of the yarn colour
// in each language whose speakers named it, averaged over those languages.
struct YarnLikeness {
    int yarn;
    double difference;
};

// Every yarn colour by how like it the colour is, the likest first.
std::vector<YarnLikeness> YarnColoursLike(const QColor& colour);
