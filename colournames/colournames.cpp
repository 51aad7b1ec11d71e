// SPDX-License-Identifier: MIT
#include "colournames.h"

#include "language.h"
#include "yarncolours.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A name the sheet may give, and what it costs to give it to each colour: how
// unlike the colour is to the name's yarn colour (ΔE₀₀), plus what the name's
// kind adds; Unfit where the name does not fit the colour at all.
struct Candidate {
    YarnName name;
    std::vector<double> costs;
};

constexpr double Unfit = 1e9;

// A colour takes another yarn colour's name only where that is nearly as like
// it as its own: a difference anybody sees side by side, not one that makes it
// another colour.
constexpr double NearlyAsLike = 3;

// "light" and "dark" only where one colour is clearly lighter than the other.
constexpr double ShadeStep = 5;  // L*

// A shade word is a weaker name than a yarn colour of its own: a yarn colour
// this much less like the colour still comes first. A number is a name of
// last resort.
constexpr double ShadeCost = 2;
constexpr double NumberCost = 1000;

// One colour as the naming sees it.
struct Swatch {
    double lightness;
    std::vector<double> difference;  // from each yarn colour, by YarnColours() index
    int likest;                      // that index
};

Swatch SwatchOf(const QColor& colour)
{
    const std::vector<YarnLikeness> likeness = YarnColoursLike(colour);
    Swatch swatch{LabOf(colour).l, std::vector<double>(YarnColours().size()),
                  likeness.front().yarn};
    for (const YarnLikeness& yarn : likeness)
        swatch.difference[yarn.yarn] = yarn.difference;
    return swatch;
}

bool IsYarnName(const YarnName& name)
{
    return std::any_of(YarnColours().begin(), YarnColours().end(), [&](const YarnColour& yarn) {
        return name.english == QString::fromUtf8(yarn.english)
               || name.russian == QString::fromUtf8(yarn.russian);
    });
}

YarnName PlainName(int yarn)
{
    return {QString::fromUtf8(YarnColours()[yarn].english),
            QString::fromUtf8(YarnColours()[yarn].russian)};
}

// The candidate of that name, added with every colour unfit where it is new.
Candidate& CandidateNamed(std::vector<Candidate>& candidates, const YarnName& name,
                          std::size_t colours)
{
    const auto same = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return c.name.english == name.english && c.name.russian == name.russian;
    });
    if (same != candidates.end())
        return *same;
    candidates.push_back({name, std::vector<double>(colours, Unfit)});
    return candidates.back();
}

// The swatch likest the yarn colour: it keeps the plain name, and the others
// are lighter or darker than it.
std::size_t Likest(const std::vector<Swatch>& swatches, int yarn)
{
    std::size_t likest = 0;
    for (std::size_t i = 1; i < swatches.size(); ++i)
        if (swatches[i].difference[yarn] < swatches[likest].difference[yarn])
            likest = i;
    return likest;
}

// "light pink" ("светло-розовый") or "dark pink" for a swatch clearly lighter
// or darker than the one likest its yarn colour; nothing otherwise, nor where
// that would be another yarn colour's name ("light blue" is "голубой").
std::optional<YarnName> ShadeName(const std::vector<Swatch>& swatches, std::size_t swatch)
{
    const int yarn = swatches[swatch].likest;
    const double lighter = swatches[swatch].lightness - swatches[Likest(swatches, yarn)].lightness;
    if (!YarnColours()[yarn].takesShades || std::abs(lighter) < ShadeStep)
        return std::nullopt;
    const YarnName plain = PlainName(yarn);
    const YarnName shade = lighter > 0
                               ? YarnName{"light " + plain.english, "светло-" + plain.russian}
                               : YarnName{"dark " + plain.english, "тёмно-" + plain.russian};
    if (IsYarnName(shade))
        return std::nullopt;
    return shade;
}

std::vector<Candidate> CandidatesFor(const std::vector<Swatch>& swatches)
{
    const std::size_t count = swatches.size();
    std::vector<Candidate> candidates;
    for (int yarn = 0; yarn < int(YarnColours().size()); ++yarn) {
        Candidate& plain = CandidateNamed(candidates, PlainName(yarn), count);
        for (std::size_t i = 0; i < count; ++i) {
            const double difference = swatches[i].difference[yarn];
            if (difference <= swatches[i].difference[swatches[i].likest] + NearlyAsLike)
                plain.costs[i] = difference;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Swatch& swatch = swatches[i];
        const double own = swatch.difference[swatch.likest];
        if (const std::optional<YarnName> shade = ShadeName(swatches, i))
            CandidateNamed(candidates, *shade, count).costs[i] = own + ShadeCost;
        const YarnName plain = PlainName(swatch.likest);
        for (std::size_t number = 2; number <= count; ++number) {
            const YarnName numbered{plain.english + ' ' + QString::number(number),
                                    plain.russian + ' ' + QString::number(number)};
            CandidateNamed(candidates, numbered, count).costs[i] = own + NumberCost + number;
        }
    }
    return candidates;
}

// The least costly way to give each row its own column (rows ≤ columns): for
// each row, its column. The Hungarian method with potentials, O(rows² columns).
std::vector<std::size_t> CheapestAssignment(const std::vector<std::vector<double>>& cost)
{
    const std::size_t rows = cost.size(), columns = cost.front().size();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // 1-based; column 0 and row 0 are the method's own.
    std::vector<double> rowPotential(rows + 1), columnPotential(columns + 1);
    std::vector<std::size_t> rowOfColumn(columns + 1), way(columns + 1);
    for (std::size_t row = 1; row <= rows; ++row) {
        rowOfColumn[0] = row;
        std::size_t column = 0;
        std::vector<double> least(columns + 1, Infinity);
        std::vector<bool> used(columns + 1, false);
        do {
            used[column] = true;
            const std::size_t current = rowOfColumn[column];
            double delta = Infinity;
            std::size_t next = 0;
            for (std::size_t j = 1; j <= columns; ++j) {
                if (used[j])
                    continue;
                const double reduced = cost[current - 1][j - 1] - rowPotential[current]
                                       - columnPotential[j];
                if (reduced < least[j]) {
                    least[j] = reduced;
                    way[j] = column;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    next = j;
                }
            }
            for (std::size_t j = 0; j <= columns; ++j) {
                if (used[j]) {
                    rowPotential[rowOfColumn[j]] += delta;
                    columnPotential[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        do {
            const std::size_t previous = way[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<std::size_t> columnOfRow(rows);
    for (std::size_t j = 1; j <= columns; ++j)
        if (rowOfColumn[j] != 0)
            columnOfRow[rowOfColumn[j] - 1] = j - 1;
    return columnOfRow;
}

// The names of distinct colours.
std::vector<YarnName> NamesOfDistinct(const std::vector<QColor>& colours)
{
    std::vector<Swatch> swatches;
    for (const QColor& colour : colours)
        swatches.push_back(SwatchOf(colour));
    const std::vector<Candidate> candidates = CandidatesFor(swatches);
    std::vector<std::vector<double>> cost(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (const Candidate& candidate : candidates)
            cost[i].push_back(candidate.costs[i]);
    std::vector<YarnName> names;
    for (const std::size_t column : CheapestAssignment(cost))
        names.push_back(candidates[column].name);
    return names;
}

}  // namespace

std::vector<YarnName> YarnNames(const std::vector<QColor>& colours)
{
    std::vector<QColor> distinct;
    for (const QColor& colour : colours)
        if (std::find(distinct.begin(), distinct.end(), colour) == distinct.end())
            distinct.push_back(colour);
    if (distinct.empty())
        return {};
    const std::vector<YarnName> distinctNames = NamesOfDistinct(distinct);
    std::vector<YarnName> names;
    for (const QColor& colour : colours)
        names.push_back(
            distinctNames[std::find(distinct.begin(), distinct.end(), colour) - distinct.begin()]);
    return names;
}

QStringList SheetColourNames(const std::vector<QColor>& colours)
{
    QStringList names;
    for (const YarnName& name : YarnNames(colours))
        names << (LanguageInUse() == Language::English ? name.english : name.russian);
    return names;
}

QString SheetColourName(const QColor& colour) { return SheetColourNames({colour}).front(); }

QString ColourCode(const QColor& colour) { return colour.name(QColor::HexRgb).toUpper(); }
