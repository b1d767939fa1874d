// A fixed set of object keys with a slot number each, and one pass over an object that finds
// the value under every key of the set.
//
// Reading a record by looking each key up in the object costs one search per key the table
// knows, present or not; a table with alternative keys and a record of forty members pays for
// many searches that find nothing. `collect` instead walks the object's members once and asks
// this small hash table for each member's slot, so a record costs one probe per member.
#pragma once

#include "platform/json/json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

class KeyIndex final {
public:
    // The slot of `key`, adding the key when it is new. Slots count up from 0.
    int add(std::string_view key);
    // The slot of `key`, or -1 when the set does not hold it.
    [[nodiscard]] int slotOf(std::string_view key) const noexcept;
    [[nodiscard]] std::size_t size() const noexcept { return m_keys.size(); }
    [[nodiscard]] const std::string& key(int slot) const { return m_keys[std::size_t(slot)]; }

    // Sets found[slot] to the value under each key of the set that `object` holds and to
    // nullptr for every other slot; `found` has room for size() entries.
    void collect(const JsonObject& object, const Json** found) const noexcept;

private:
    static std::uint32_t hashOf(std::string_view key) noexcept;
    void rebuild();

    std::vector<std::string> m_keys;
    std::vector<std::uint32_t> m_hashes; // per slot
    std::vector<int> m_table;            // open addressing: slot or -1; size a power of two
};

} // namespace platform::json
