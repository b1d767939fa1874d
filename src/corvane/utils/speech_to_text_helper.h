// Turns dictated words into the garage's usual service names ("oil change" gives
// "Oil Service"), or into words with capital initials when no known phrase is heard.
#pragma once

#include <QString>

namespace corvane {

class SpeechToTextHelper final {
public:
    // Maps heard text to a service name: an exact phrase first, then the first phrase of the
    // table that the text contains, else the text with capital initials.
    [[nodiscard]] static QString applyCustomMappings(const QString& text);

    // First character of each blank-separated word upper case, the rest lower case; empty
    // pieces from double blanks are kept.
    [[nodiscard]] static QString capitalizeWords(const QString& text);
};

} // namespace corvane
