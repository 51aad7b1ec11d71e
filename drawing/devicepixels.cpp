// SPDX-License-Identifier: MIT
#include "devicepixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Rounds half up, as Qt rounds a widget's scaled edges into its clip.
int Nearest(qreal value) { return int(std::floor(value + 0.5)); }

// Leaves room for a scale such as 2 that arrives as 1.9999999.
constexpr qreal ScaleTolerance = 1e-6;

}  // namespace

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter), toDevice_(painter.deviceTransform())
{
    painter_.save();
    // What the painter then applies after its world transform (view, redirection to the
    // backing store, high-DPI scale) is undone, so drawing lands on device pixels as given.
    painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels() { painter_.restore(); }

QPoint DevicePixels::Map(QPoint point) const
{
    const QPointF device = toDevice_.map(QPointF(point));
    return {Nearest(device.x()), Nearest(device.y())};
}

QRect DevicePixels::Map(const QRect& box) const
{
    const QPoint topLeft = Map(box.topLeft());
    const QPoint bottomRight = Map(box.topLeft() + QPoint(box.width(), box.height()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QRect DevicePixels::Exposed(const QRect& deviceBox) const
{
    const QPaintEngine* engine = painter_.paintEngine();
    if (!engine)
        return {};  // an inactive painter changes nothing
    const QRegion limit = engine->systemClip();
    return limit.isEmpty() ? deviceBox : deviceBox & limit.boundingRect();
}

int DevicePixels::LineWidth() const
{
    return std::max(1, int(std::floor(Scale() + ScaleTolerance)));
}

void DevicePixels::Frame(const QRect& deviceBox, const QColor& color) const
{
    const int line = std::min({LineWidth(), deviceBox.width(), deviceBox.height()});
    const int inner = deviceBox.height() - 2 * line;
    painter_.fillRect(deviceBox.left(), deviceBox.top(), deviceBox.width(), line, color);
    painter_.fillRect(deviceBox.left(), deviceBox.bottom() + 1 - line, deviceBox.width(), line,
                      color);
    if (inner <= 0)
        return;
    painter_.fillRect(deviceBox.left(), deviceBox.top() + line, line, inner, color);
    painter_.fillRect(deviceBox.right() + 1 - line, deviceBox.top() + line, line, inner, color);
}
