// Where a parsed tree keeps its nodes.
//
// The parse functions of json.h give each tree an arena of its own: its nodes take their room
// from a few large blocks instead of one heap allocation each, and the blocks go together once
// the last value of the tree, or copied from it, goes. A copy of a tree's value keeps the
// tree's arena alive and allocates from it, as Boost.JSON gives a copy its source's storage; a
// value kept beyond its answer (a model's raw field, a kept list) is copied with heapCopy
// instead, so that it does not hold the whole answer's memory.
#pragma once

#include "platform/json/json.h"

#include <cstddef>

namespace platform::json {

// A deep copy of `value` on the default heap.
[[nodiscard]] Json heapCopy(const Json& value);
// The number of parse arenas alive (tests: an answer's arena goes with its last value).
[[nodiscard]] std::size_t liveParseArenas() noexcept;

} // namespace platform::json
