// SPDX-License-Identifier: MIT
#pragma once

// Told about every stored colour that actually changed, in the order of the
// changes, so that a view can repaint just those items.
class PatternListener {
public:
    virtual ~PatternListener() = default;
    virtual void CellColorChanged(int cell) = 0;
    virtual void ThreadColorChanged(int thread) = 0;
    virtual void CurrentColorChanged() = 0;
};
