// Installs the history and activity panels as the sheets that CardActionHelper opens for a
// card (the helper sits below the panels and only checks and defaults the values).
#pragma once

namespace corvane {

class CardActionSheets final {
public:
    CardActionSheets() = delete;

    // Hands the panel openers to CardActionHelper; done once when the library loads, and
    // again by tests that installed other openers.
    static void install();
};

} // namespace corvane
