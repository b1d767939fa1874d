// Where a parsed tree keeps its nodes.
//
// The parse functions of json.h give each tree an arena of its own: its nodes take their room
// from a few large blocks instead of one heap allocation each, and the blocks go together once
// the last value of the tree, or copied from it, goes. A copy of a tree's value keeps the
// tree's arena alive and allocates from it, as Boost.JSON gives a copy its source's storage; a
// value kept beyond its answer (a model's raw field, a kept list) is copied with heapCopy
// instead, so that it does not hold the whole answer's memory.
//
// The answers of the API, read once and dropped, are parsed with parseAnswer instead: the tree
// is held by one shared pointer with all its memory, its values take no reference each, and a
// copy of one of its values goes to the heap (see json.cpp).
#pragma once

#include "platform/json/json.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform::json {

// Parses an answer of the API into a tree that the returned pointer owns with all its memory:
// the tree is built in blocks of its own that go at once with the last pointer to it, and a
// value copied from it takes memory of the heap, so that the copy may outlive the tree. A
// value must not be moved out of the tree to outlive it. nullptr when the text is no JSON.
[[nodiscard]] std::shared_ptr<Json> parseAnswer(std::string_view text);
// The heap allocations made through answer trees' memory and not yet freed: copies of their
// values and members added to them (tests: nothing is lost when a changed tree goes).
[[nodiscard]] std::size_t answerHeapBlocks();
// A deep copy of `value` on the default heap.
[[nodiscard]] Json heapCopy(const Json& value);
// The bytes that answer trees' memory keeps between trees for the next ones, all together,
// and the most it keeps (tests: a burst of large answers leaves no more held).
[[nodiscard]] std::size_t answerSpareBytes() noexcept;
[[nodiscard]] std::size_t answerSpareBudget() noexcept;
// The number of parse arenas alive (tests: an answer's arena goes with its last value).
[[nodiscard]] std::size_t liveParseArenas() noexcept;

} // namespace platform::json
