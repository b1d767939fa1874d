// Sizes (or any small values) worked out once and kept for every caller that asks with the same
// key, such as the measure of a text in a font at a width: the cards of a list repeat most of
// their texts, and shaping a text is the dearest part of building a card. Bounded: once it holds
// `most` values the table starts again, so a long session's texts cannot grow it for ever.
//
//     static platform::ui::BoundedMemo<TextKey, QSize> sizes(4096);
//     const QSize size = sizes.get(key, [&] { return metrics.boundingRect(...).size(); });
#pragma once

#include <QHash>

#include <utility>

namespace platform::ui {

template <typename Key, typename Value>
class BoundedMemo {
public:
    explicit BoundedMemo(qsizetype most)
        : most_(most) {}

    // The value kept under `key`, or `work()`'s, kept from now on.
    template <typename Work>
    Value get(Key key, Work&& work) {
        if (const auto found = values_.constFind(key); found != values_.cend())
            return *found;
        if (values_.size() >= most_)
            values_.clear();
        Value value = std::forward<Work>(work)();
        values_.insert(std::move(key), value);
        return value;
    }

private:
    QHash<Key, Value> values_;
    qsizetype most_;
};

} // namespace platform::ui
