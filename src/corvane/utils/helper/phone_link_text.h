// The phone number as it goes into an address: a "tel:" link or a click-to-chat link. Stored
// phone texts hold spaces, dashes, brackets and whatever a user or an import typed; only the
// number reaches the address, so no part of the text can add a path, a query or a second
// number to it.
#pragma once

#include <QString>

namespace corvane {

class PhoneLinkText final {
public:
    PhoneLinkText() = delete;

    // For a "tel:" link: a leading "+" kept, then the digits 0-9 alone ("+91 98765-43210"
    // gives "+919876543210").
    [[nodiscard]] static QString dialNumber(const QString& number);
    // For a click-to-chat address: the digits 0-9 alone.
    [[nodiscard]] static QString chatNumber(const QString& number);
};

} // namespace corvane
