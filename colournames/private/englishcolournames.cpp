// SPDX-License-Identifier: MIT
#include "englishcolournames.h"

#include "yarncolours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// One colour term as English speakers used it in the online colour naming
// experiment of D. Mylonas and L. MacDonald (colournaming.com; "Online colour
// naming experiment using Munsell samples", CGIV 2010, and "Augmenting basic
// colour terms in English", Color Research & Application 41(1), 2016): the mean
// CIELAB (D65) of the samples named so and their covariance. The numbers are
// the English model of the experiment's own colour namer, as its repository
// publishes it (colournaming/colournaming, docs/dataset_en.csv), to six
// significant digits.
struct EnglishTerm {
    const char* name;
    LabColour mean;
    // Covariance of L*, a*, b*: LL, La, Lb, aa, ab, bb.
    std::array<double, 6> covariance;
};

// clang-format off
constexpr EnglishTerm EnglishTerms[] = {
    {"beige",       {70.101, 3.91835, 25.1976}, {159.635, -64.2152, 76.7, 133.539, -78.8588, 246.343}},
    {"black",       {11.3337, 4.26787, -0.909643}, {23.6621, -8.03546, 4.30852, 160.452, -38.663, 104.73}},
    {"blue",        {47.5509, 12.0715, -41.6536}, {320.348, -331.106, 186.875, 759.615, -527.666, 493.443}},
    {"brown",       {33.9053, 16.0027, 24.798}, {173.046, -40.7757, 70.4401, 129.538, -33.6342, 203.102}},
    {"burgundy",    {21.4453, 35.5592, 4.1433}, {39.5855, 37.0568, 14.7731, 76.9398, 12.7499, 199.741}},
    {"dark blue",   {21.6061, 13.3492, -30.1022}, {91.0842, -65.5333, -3.6666, 253.313, -167.764, 209.93}},
    {"dark brown",  {16.8904, 10.8122, 13.0789}, {47.6431, -11.1797, 53.7463, 75.7524, -33.0219, 158.523}},
    {"dark green",  {28.1634, -15.2589, 8.43433}, {145.081, -86.491, 113.12, 191.65, -108.164, 254.194}},
    {"dark grey",   {27.7463, 1.58337, -4.78423}, {137.414, -11.5671, -2.98431, 58.9473, -18.0206, 77.3858}},
    {"green",       {57.2701, -32.8331, 26.1277}, {336.64, -167.767, 97.5727, 248.143, -94.3721, 369.735}},
    {"grey",        {56.0862, 1.76556, -3.41293}, {235.107, 12.3544, -1.93886, 56.5031, -21.4227, 62.6509}},
    {"light blue",  {69.9695, -9.43889, -25.2013}, {150.856, -178.082, 155.021, 482.477, -331.981, 398.105}},
    {"light green", {77.462, -38.198, 27.3348}, {113.681, -30.9277, -3.61528, 193.463, -35.2007, 287.721}},
    {"light grey",  {73.8809, 1.26528, -2.44364}, {98.7836, -2.77018, -2.24339, 29.2163, -16.2806, 50.7361}},
    {"lilac",       {61.2842, 29.414, -30.4899}, {146.939, -73.3353, 45.2555, 286.318, -210.937, 308.395}},
    {"lime green",  {80.0066, -38.858, 51.7611}, {66.4261, -76.5018, 23.9796, 358.305, -150.61, 372.066}},
    {"magenta",     {45.1355, 59.596, -25.9146}, {114.336, 33.0931, -31.7293, 191.396, -148.487, 623.673}},
    {"maroon",      {23.6979, 30.6267, 6.05514}, {110.337, 4.16407, 22.906, 230.722, -95.91, 186.125}},
    {"olive",       {47.0332, -10.4728, 32.636}, {190.715, -2.88482, 88.497, 56.5444, -48.2375, 313.525}},
    {"orange",      {61.595, 32.4219, 49.3928}, {61.617, -37.0196, 12.5946, 222.121, -37.488, 150.256}},
    {"peach",       {70.7713, 23.119, 24.9198}, {95.6776, -94.2045, 14.6487, 202.402, -43.7319, 208.129}},
    {"pink",        {63.477, 48.5228, -12.7579}, {116.363, -106.723, 11.72, 336.766, -179.621, 401.643}},
    {"purple",      {36.0703, 41.8332, -36.3965}, {180.449, 28.9218, -59.2407, 286.71, -239.229, 397.105}},
    {"red",         {45.0017, 50.5525, 31.415}, {149.493, -84.245, 77.076, 664.568, 112.757, 312.89}},
    {"salmon",      {63.5681, 40.1544, 25.8491}, {96.2052, -78.4061, 16.1739, 244.787, -4.24434, 132.018}},
    {"tan",         {63.3654, 10.386, 37.2711}, {186.065, -82.3365, 16.4004, 119.601, 51.8375, 185.419}},
    {"teal",        {48.502, -22.0903, -5.46799}, {388.387, -119.584, 18.378, 116.629, -49.1983, 79.4665}},
    {"turquoise",   {68.5364, -34.8937, -5.98692}, {230.892, -140.49, 61.5479, 201.848, -133.672, 197.7}},
    {"white",       {83.0002, 2.93833, -1.94551}, {526.488, 7.40305, 17.931, 77.8108, -73.7834, 124.114}},
    {"yellow",      {81.5855, -5.472, 62.8798}, {101.675, -44.0672, 36.73, 120.17, 7.39635, 234.653}},
};
// clang-format on

// The 3×3 covariance as rows.
using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Full(const std::array<double, 6>& c)
{
    return {{{c[0], c[1], c[2]}, {c[1], c[3], c[4]}, {c[2], c[4], c[5]}}};
}

double Determinant(const Matrix& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
           - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// d·M⁻¹·d for a symmetric M, by its adjugate.
double MahalanobisSquared(const Matrix& m, const std::array<double, 3>& d)
{
    const double det = Determinant(m);
    const Matrix adj{{{m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
                       m[0][1] * m[1][2] - m[0][2] * m[1][1]},
                      {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
                       m[0][2] * m[1][0] - m[0][0] * m[1][2]},
                      {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
                       m[0][0] * m[1][1] - m[0][1] * m[1][0]}}};
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sum += d[i] * adj[i][j] * d[j];
    return sum / det;
}

// How typical the colour is of the term's samples: their normal density at it.
// The namer of the experiment also weighs each term by its share of all the
// answers; that share says how much of colour space a term covers, and with it
// the broad terms take the colours of narrower ones ("blue" for navy, "pink"
// for magenta, "red" for maroon), so it is left out: every term counts alike.
double Typicality(const EnglishTerm& term, const LabColour& colour)
{
    const Matrix covariance = Full(term.covariance);
    const std::array<double, 3> d{colour.l - term.mean.l, colour.a - term.mean.a,
                                  colour.b - term.mean.b};
    return std::exp(-MahalanobisSquared(covariance, d) / 2)
           / std::sqrt(std::pow(2 * std::numbers::pi, 3) * Determinant(covariance));
}

}  // namespace

QString EnglishColourName(const QColor& colour)
{
    const LabColour lab = LabOf(colour);
    const auto typical = std::max_element(std::begin(EnglishTerms), std::end(EnglishTerms),
                                          [&](const auto& one, const auto& other) {
                                              return Typicality(one, lab) < Typicality(other, lab);
                                          });
    return QString::fromLatin1(typical->name);
}
