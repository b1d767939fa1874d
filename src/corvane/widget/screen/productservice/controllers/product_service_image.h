// One picture of a catalogue item: a file picked on this device (to upload with the next save)
// or a stored picture shown from its address.
#pragma once

#include <QString>

namespace corvane {

struct ProductServiceImage final {
    QString localPath{};
    QString url{};

    [[nodiscard]] bool isLocal() const { return !localPath.isEmpty(); }
    bool operator==(const ProductServiceImage&) const = default;
};

} // namespace corvane
