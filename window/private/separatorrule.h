// SPDX-License-Identifier: MIT
#pragma once

class QMenu;

// Hides the separators a drop-down does not need: those at the start or the
// end of the visible items, and in a run of separators all but the last; shows
// the others.
void HideRedundantSeparators(QMenu& menu);
