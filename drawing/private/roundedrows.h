// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSizeF>

// A box whose corners are quarter ellipses, on whole pixels.
struct RoundedBox {
    QRect box;
    QSizeF radii;  // of the corner ellipse; (width / 2, height / 2) makes an ellipse
};

// The pixels of one row that a rounded box covers: left <= x < right.
struct RowSpan {
    int left = 0;
    int right = 0;
    bool IsEmpty() const { return left >= right; }
    bool operator==(const RowSpan&) const = default;
};

// The pixels of row y that lie inside the rounded box: those whose centres do. A row's inset is
// worked out from its distance to the nearer horizontal edge and taken off at both ends, so the
// four corners are mirror images of each other. Empty for a row outside the box.
RowSpan RowOf(const RoundedBox& rounded, int y);
