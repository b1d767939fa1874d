// The process-wide reference to the home that is alive now, read by the card actions (the
// current tab index) and by the shells. A home sets it when it starts and clears it when it
// goes, but only while it still points to that home.
#pragma once

#include <QPointer>

namespace corvane {

class GenericHome;

class GenericHomeState final {
public:
    GenericHomeState() = delete;

    [[nodiscard]] static GenericHome* current();
    static void setCurrent(GenericHome* home);
    // Clears the reference when it points to `home`.
    static void clearIfCurrent(const GenericHome* home);
};

} // namespace corvane
