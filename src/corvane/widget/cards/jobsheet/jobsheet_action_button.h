// An extra footer button that a list hands to the generic record card (AllCustomCard).
#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace corvane {

struct JobsheetActionButton final {
    QString icon{};
    QColor color{};
    // Runs on a tap; no busy flag.
    std::function<void()> onPressed{};
};

} // namespace corvane
