#include "platform/json/key_index.h"

#include <algorithm>
#include <cstring>

namespace platform::json {

namespace {

// A key's first and last eight bytes (overlapping in a short key) and its length. For a key of
// up to 16 bytes they cover it whole: two keys of that length are equal where these are.
struct KeyWords {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};

KeyWords wordsOf(std::string_view key) noexcept {
    KeyWords words;
    const std::size_t size = key.size();
    const char* bytes = key.data();
    if (size >= 8) {
        std::memcpy(&words.head, bytes, 8);
        std::memcpy(&words.tail, bytes + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        words.head = first;
        words.tail = last;
    } else {
        for (std::size_t i = 0; i < size; ++i)
            words.head = (words.head << 8) | std::uint8_t(bytes[i]);
    }
    return words;
}

std::uint32_t hashOfWords(const KeyWords& words, std::size_t size) noexcept {
    std::uint64_t mixed =
        (words.head ^ (words.tail * 0x9E3779B97F4A7C15ull) ^ size) * 0xFF51AFD7ED558CCDull;
    mixed ^= mixed >> 29;
    return std::uint32_t(mixed ^ (mixed >> 32));
}

} // namespace

std::uint32_t KeyIndex::hashOf(std::string_view key) noexcept {
    // Keys are short names, and the table is kept at most a quarter full: the first and the
    // last eight bytes (overlapping in a short key) with the length, mixed by one multiply,
    // tell the keys of a table apart well enough, without a loop over every byte.
    return hashOfWords(wordsOf(key), key.size());
}

int KeyIndex::add(std::string_view key) {
    if (const int slot = slotOf(key); slot >= 0)
        return slot;
    m_keys.emplace_back(key);
    m_hashes.push_back(hashOf(key));
    if (m_table.size() < m_keys.size() * 4)
        rebuild();
    else {
        const std::size_t mask = m_table.size() - 1;
        std::size_t at = m_hashes.back() & mask;
        while (m_table[at] >= 0)
            at = (at + 1) & mask;
        m_table[at] = int(m_keys.size() - 1);
    }
    return int(m_keys.size() - 1);
}

void KeyIndex::rebuild() {
    std::size_t capacity = 16;
    while (capacity < m_keys.size() * 4)
        capacity *= 2;
    m_table.assign(capacity, -1);
    const std::size_t mask = capacity - 1;
    for (std::size_t slot = 0; slot < m_keys.size(); ++slot) {
        std::size_t at = m_hashes[slot] & mask;
        while (m_table[at] >= 0)
            at = (at + 1) & mask;
        m_table[at] = int(slot);
    }
}

int KeyIndex::slotOf(std::string_view key) const noexcept {
    if (m_table.empty())
        return -1;
    const std::size_t mask = m_table.size() - 1;
    const KeyWords words = wordsOf(key);
    const std::uint32_t hash = hashOfWords(words, key.size());
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const int slot = m_table[at];
        if (slot < 0)
            return -1;
        const std::string& candidate = m_keys[std::size_t(slot)];
        if (m_hashes[std::size_t(slot)] != hash || candidate.size() != key.size())
            continue;
        // Most keys are short: compared by their words, without a call of memcmp.
        if (key.size() <= 16) {
            const KeyWords own = wordsOf(candidate);
            if (own.head == words.head && own.tail == words.tail)
                return slot;
        } else if (std::memcmp(candidate.data(), key.data(), key.size()) == 0) {
            return slot;
        }
    }
}

void KeyIndex::collect(const JsonObject& object, const Json** found) const noexcept {
    std::fill_n(found, m_keys.size(), nullptr);
    for (const auto& member : object) {
        const auto key = member.key();
        const int slot = slotOf(std::string_view(key.data(), key.size()));
        if (slot >= 0)
            found[slot] = &member.value();
    }
}

} // namespace platform::json
