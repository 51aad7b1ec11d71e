// SPDX-License-Identifier: MIT
#include "gallerydesigns.h"

#include <stdexcept>
#include <string>

namespace {

// The yarn box: each design spells its threads with these letters.
struct Yarn {
    char letter;
    TColor color;
};
constexpr Yarn Yarns[] = {
    {'w', clWhite},
    {'r', RgbColor(192, 32, 48)},    // crimson
    {'n', RgbColor(30, 58, 122)},    // navy
    {'g', RgbColor(238, 176, 36)},   // gold
    {'o', RgbColor(244, 140, 36)},   // orange
    {'e', RgbColor(46, 139, 87)},    // green
    {'b', RgbColor(38, 96, 178)},    // blue
    {'t', RgbColor(0, 128, 128)},    // teal
    {'c', RgbColor(246, 234, 204)},  // cream
    {'k', RgbColor(44, 44, 56)},     // charcoal
    {'y', RgbColor(252, 208, 64)},   // yellow
    {'u', RgbColor(128, 24, 64)},    // burgundy
    {'s', RgbColor(208, 80, 120)},   // rose
    {'p', RgbColor(246, 184, 200)},  // pink
    {'v', RgbColor(112, 56, 160)},   // violet
    {'l', RgbColor(232, 222, 246)},  // lilac
};

// A thread is a slot of the disk: 1..16 clockwise from the top, a pair at each
// compass point. The diagram shows the cord as the lattice rule lays the
// threads out (model/cordlattice.h): along a row they follow the round 7, 5, 3,
// 1, 16, 14, 12, 10, 15, 13, 11, 9, 8, 6, 4, 2, one row down and half a cell to
// the left is four places back in it, to the right three. So threads four
// places apart in the round (the opposite pairs N+S, NE+SW, E+W, SE+NW) make a
// spiral; a band of eight neighbours in the round zigzags round the cord; and
// the places p, p-3, p-4, p-7 (a small diamond) or p, p-3, p-4, p-6, p-8, p-10,
// p-11, p-14 around p-7 (a larger one) close into diamonds. Stripes straight
// along the cord or straight round it cannot be made: either would need one
// colour for every thread.
//
// clang-format off
//                                                          N  NE E  SE S  SW W  NW
constexpr GalleryDesign Designs[] = {
    {"spiral.kumi", "Спираль", "Spiral",                   "rr ww ww ww rr ww ww ww"},
    {"double-spiral.kumi", "Двойная спираль", "Double spiral",
                                                            "nn ww gg ww nn ww gg ww"},
    {"four-colour-spiral.kumi", "Спираль в четыре цвета", "Four-colour spiral",
                                                            "rr oo ee bb rr oo ee bb"},
    {"zigzag.kumi", "Зигзаг", "Zigzag",                    "tt tt tt tt cc cc cc cc"},
    {"small-diamonds.kumi", "Ромбики", "Small diamonds",   "vl ll ll vl lv ll ll lv"},
    {"dots.kumi", "Горошек", "Dots",                       "nn nn nn nn wn nn gn nn"},
    {"diamonds.kumi", "Ромбы", "Diamonds",                 "uw wu ww uw ug uu ww uu"},
    {"lattice.kumi", "Сетка", "Lattice",                   "yy yy yk kk yk ky yy kk"},
};
// clang-format on

TColor YarnColor(char letter)
{
    for (const Yarn& yarn : Yarns)
        if (yarn.letter == letter)
            return yarn.color;
    throw std::invalid_argument(std::string("no yarn with the letter ") + letter);
}

}  // namespace

std::span<const GalleryDesign> GalleryDesigns() { return Designs; }

PatternState GalleryPattern(const GalleryDesign& design)
{
    PatternState state;
    int thread = 0;
    for (const char* letter = design.threads; *letter; ++letter)
        if (*letter != ' ')
            state.RecolorThread(++thread, YarnColor(*letter));
    if (thread != ThreadCount)
        throw std::invalid_argument(std::string(design.fileName) + " does not colour 16 threads");
    return state;
}
