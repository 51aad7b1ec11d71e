// SPDX-License-Identifier: MIT
#include "gallerydesigns.h"

#include <stdexcept>
#include <string>

namespace {

constexpr TColor Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

// The yarn box: each design spells its threads with these letters.
struct Yarn {
    char letter;
    TColor color;
};
constexpr Yarn Yarns[] = {
    {'w', clWhite},
    {'r', Rgb(192, 32, 48)},    // crimson
    {'n', Rgb(30, 58, 122)},    // navy
    {'g', Rgb(238, 176, 36)},   // gold
    {'o', Rgb(244, 140, 36)},   // orange
    {'e', Rgb(46, 139, 87)},    // green
    {'b', Rgb(38, 96, 178)},    // blue
    {'t', Rgb(0, 128, 128)},    // teal
    {'c', Rgb(246, 234, 204)},  // cream
    {'k', Rgb(44, 44, 56)},     // charcoal
    {'y', Rgb(252, 208, 64)},   // yellow
    {'u', Rgb(128, 24, 64)},    // burgundy
    {'s', Rgb(208, 80, 120)},   // rose
    {'p', Rgb(246, 184, 200)},  // pink
    {'v', Rgb(112, 56, 160)},   // violet
    {'l', Rgb(232, 222, 246)},  // lilac
};

// A thread is a slot of the disk: 1..16 clockwise from the top, a pair at each
// compass point. In the diagram the threads of opposite pairs (N+S, NE+SW, E+W,
// SE+NW) follow one another along one spiral, and across the braid lie side by
// side the threads 1, 3, 5, 7, then 2, 4, 6, 8, then 9 .. 15 odd, then 10 .. 16 even.
// There is no zigzag or chevron here: a zigzag ring around this braid (four cells
// down to the right, three up) always takes in a whole spiral and touches the next
// ring, which is the lattice below; a chevron needs a mirror image the twist lacks.
//
// clang-format off
//                                                          N  NE E  SE S  SW W  NW
constexpr GalleryDesign Designs[] = {
    {"spiral.kumi", "Спираль", "Spiral",                   "rr ww ww ww rr ww ww ww"},
    {"double-spiral.kumi", "Двойная спираль", "Double spiral",
                                                            "nn ww gg ww nn ww gg ww"},
    {"four-colour-spiral.kumi", "Спираль в четыре цвета", "Four-colour spiral",
                                                            "rr oo ee bb rr oo ee bb"},
    {"stripes.kumi", "Полоски", "Stripes",                 "tt tt tt tt cc cc cc cc"},
    {"lengthwise-stripes.kumi", "Продольные полоски", "Lengthwise stripes",
                                                            "vl vl vl vl vl vl vl vl"},
    {"dots.kumi", "Горошек", "Dots",                       "nn nn nn nn wn nn gn nn"},
    {"diamonds.kumi", "Ромбы", "Diamonds",                 "sp pp su uu wu us ss uu"},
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
