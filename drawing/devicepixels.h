// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

// Draws on whole device pixels while it lives. A widget at a fractional scale (Qt's high-DPI
// scaling at 1.25 or 1.5) is clipped to the device pixels between its edges rounded to the
// nearest pixel; a one-pixel line that Qt scales and places on a logical edge falls half
// outside that clip and vanishes, or covers two pixels. So the figures of this window are
// mapped to those same rounded device pixels and drawn there, unscaled.
// The painter must scale both axes alike and not rotate.
class DevicePixels {
public:
    // Saves the painter's state and switches it to device coordinates, without antialiasing.
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixels a box given in the painter's former coordinates covers.
    QRect Map(const QRect& box) const;
    QPoint Map(QPoint point) const;

    // The part of a box of device pixels that this paint may change: all of it, unless the
    // painter is limited to a region (a widget repainting part of itself); none of it when the
    // painter is not active (it could not begin on its device).
    QRect Exposed(const QRect& deviceBox) const;

    // Device pixels per logical pixel.
    qreal Scale() const { return toDevice_.m11(); }

    // How thick a one-pixel line is drawn: the scale rounded down, at least one pixel. Two
    // boxes that share a logical line overlap by at least this much on the device, so their
    // outlines drawn this thick inside their own boxes meet in one line of the same width.
    int LineWidth() const;

    // A rectangle's outline, LineWidth() thick, inside a box of device pixels.
    void Frame(const QRect& deviceBox, const QColor& color) const;

private:
    QPainter& painter_;
    QTransform toDevice_;
};
