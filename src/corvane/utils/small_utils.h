// Small helpers the screens share: fixed gaps, first-match search, title case and the screen
// titles of the voucher kinds.
#pragma once

#include <QString>

#include <iterator>
#include <optional>
#include <stdexcept>

class QWidget;

namespace corvane {

// An empty widget of that height (sbh) or width (sbw) in logical pixels: the screens'
// vertical and horizontal gaps.
[[nodiscard]] QWidget* sbh(int height, QWidget* parent = nullptr);
[[nodiscard]] QWidget* sbw(int width, QWidget* parent = nullptr);

// Thrown when a collection changes its length while it is searched.
class ConcurrentModificationError final : public std::logic_error {
public:
    ConcurrentModificationError()
        : std::logic_error("collection modified during iteration") {}
};

// The first element, in order, for which `predicate` gives true; nothing when none does or
// the collection is empty. Throws ConcurrentModificationError when the predicate changes the
// collection's length.
template <typename Container, typename Predicate>
[[nodiscard]] auto firstWhereOrNull(const Container& items, Predicate&& predicate)
    -> std::optional<std::decay_t<decltype(*std::begin(items))>> {
    const auto length = std::size(items);
    for (auto it = std::begin(items); it != std::end(items); ++it) {
        const auto& item = *it;
        const bool match = predicate(item);
        if (std::size(items) != length) {
            throw ConcurrentModificationError();
        }
        if (match) {
            return item;
        }
    }
    return std::nullopt;
}

// "hello  wORLD" -> "Hello  World": each piece between single blanks becomes its first
// character upper-cased and the rest lower-cased; empty pieces stay empty.
[[nodiscard]] QString toTitleCase(const QString& text);

struct AccountStrings final {
    // The screen title of a voucher kind ("Sales" -> "Sales Invoice"); an unknown kind is
    // returned unchanged (exact comparison).
    [[nodiscard]] static QString getTitle(const QString& kind);
};

} // namespace corvane
