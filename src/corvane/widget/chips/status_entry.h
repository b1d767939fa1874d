// One entry of a status list: the status text as the server stores it, the Material icon that
// the status dialog draws for it, its colour, and whether the dialog refuses to pick it.
#pragma once

#include <QRgb>
#include <QString>

#include <optional>

namespace corvane {

struct StatusEntry final {
    // The status, exactly as stored on the record and shown to the user.
    QString value{};
    // A Material icon name; empty: the dialog draws a filled circle.
    QString icon{};
    // 0xAARRGGBB; none: the chip and dialog fall back to their default colour.
    std::optional<QRgb> color{};
    // Shown in the status dialog but cannot be picked there.
    bool disabled = false;

    bool operator==(const StatusEntry&) const = default;
};

} // namespace corvane
