// One change of an RxList told as a range of rows, for views that follow the list row by row
// (platform::ui::RxListModel) instead of rebuilding everything on each change.
#pragma once

#include <QtGlobal>

namespace platform::state {

struct RxListChange final {
    enum class Kind {
        Insert, // rows first..last are new (indices after the insertion)
        Remove, // rows first..last go (indices before the removal)
        Change, // rows first..last hold new values; the length stays
        Reset,  // anything may have changed (first = 0, last = -1)
    };
    // Every change is announced twice: Before (the list still reads as it was) and After.
    enum class Phase { Before, After };

    Kind kind = Kind::Reset;
    qsizetype first = 0;
    qsizetype last = -1; // inclusive
    Phase phase = Phase::After;

    [[nodiscard]] qsizetype count() const { return last - first + 1; }
    [[nodiscard]] bool isBefore() const { return phase == Phase::Before; }
};

} // namespace platform::state
