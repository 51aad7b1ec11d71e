// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

// Plain Russian names for colours, so that a braider can buy the yarn: the
// nearest of a fixed table of common yarn colours by CIEDE2000, the colour
// difference that follows how far apart two colours look.

// A colour in CIE L*a*b* (D65 white): L from 0 (black) to 100 (white).
struct LabColour {
    double l;
    double a;
    double b;
};

// An sRGB colour in L*a*b*.
LabColour LabOf(const QColor& colour);

// How different two colours look (CIEDE2000, ΔE₀₀): about 1 is a difference a
// trained eye just sees, 2 to 3 one anybody sees side by side.
double ColourDifference(const LabColour& one, const LabColour& other);

// The nearest yarn colour: its name ("тёмно-красный", "золотистый") and how
// different it looks from the colour.
struct YarnMatch {
    QString name;
    double difference;
};
YarnMatch NearestYarn(const QColor& colour);
