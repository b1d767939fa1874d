// The country catalogue of the phone fields and the country picker: every ISO 3166 country
// with its name, two-letter code, calling code ("+91") and flag, read from the app's
// resources in the catalogue's own order.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

class QPixmap;
class QSize;

namespace corvane {

struct CountryInfo {
    QString name;
    QString isoCode;     // "IN"
    QString callingCode; // "+91"
    // How the flag is drawn (see countryFlagPixmap); empty: a tile with the ISO code.
    QString flagSpec;

    friend bool operator==(const CountryInfo&, const CountryInfo&) = default;
};

class CountryList final {
public:
    using Loader = std::function<QList<CountryInfo>()>;

    // Every country, in the catalogue's order. Throws std::runtime_error when the catalogue
    // cannot be read.
    [[nodiscard]] static QList<CountryInfo> all();
    // The country with this two-letter code (any case), or nothing.
    [[nodiscard]] static std::optional<CountryInfo> byIsoCode(const QString& isoCode);

    // Replaces where the catalogue comes from (tests); an empty loader restores the resource.
    static void setLoader(Loader loader);
    // Reads the catalogue resource.
    [[nodiscard]] static QList<CountryInfo> loadResource();
};

// The flag of `country` drawn at `size` (logical pixels) with rounded corners of `radius`.
[[nodiscard]] QPixmap countryFlagPixmap(const CountryInfo& country, const QSize& size,
                                        qreal radius = 2.0, qreal devicePixelRatio = 1.0);

} // namespace corvane

Q_DECLARE_METATYPE(corvane::CountryInfo)
