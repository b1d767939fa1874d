// Turns a stored calling code ("+91", "91") or two-letter country code ("us") into a country
// of the picker's catalogue, with India as the default.
#pragma once

#include "corvane/utils/country_list.h"

#include <QString>

#include <optional>

namespace corvane {

class CountryCodeHelper final {
public:
    CountryCodeHelper() = delete;

    // One to three digits: by calling code; two letters: by ISO code; otherwise, or when the
    // lookup finds nothing, India. Nothing only when even India cannot be found.
    [[nodiscard]] static std::optional<CountryInfo> getCountryFromCode(const QString& code);
    // The fixed countries of the shared calling codes first, then the first catalogue match
    // (with or without "+"), else the catalogue's first country.
    [[nodiscard]] static std::optional<CountryInfo> getCountryByCallingCode(const QString& digits);
};

} // namespace corvane
