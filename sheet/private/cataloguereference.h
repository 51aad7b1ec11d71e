// SPDX-License-Identifier: MIT
#pragma once

#include "twocolourdesigns.h"

#include <QString>

#include <optional>

class PatternState;

// Where a design whose threads take exactly two colours stands in the
// catalogue of two-colour designs, and how its slots compare with the entry's.
struct CatalogueReference {
    // Whichever of its two colours takes the entry's slots of the second colour.
    enum class SetUp {
        Same,    // the entry's slots
        Turned,  // the entry's set-up moved round the disk by whole pairs
        Other,   // another set-up of the same cord (turned end for end, say)
    };
    int number;
    SetUp setUp;
    int slotsTurned;  // clockwise, from this design's slots to the entry's (Turned)
};

// None for a design with other than two thread colours.
std::optional<CatalogueReference> CatalogueReferenceOf(const PatternState& state);

// "two-colour design no. 692 of 1161", for the sheet's heading.
QString CatalogueNumberText(int number);

// What the sheet's notes say of it: the entry, and how to set it up from it.
QString CatalogueNote(const CatalogueReference& reference);
