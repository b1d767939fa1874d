/*
 * Finds swatch colours by name. Body and plate names are upper-cased and tested against ordered
 * tables where the first hit wins, so the order of the rows is part of the result; body names try
 * an exact table before the one matched by containment. The tables are built once, on first use,
 * and shared by reference, while the gear and fuel maps are built anew for each caller.
 */
#include "corvane/utils/helper/vehicle_field_helper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

namespace corvane {

namespace {

// The shades of the vehicle palette that are not standard ones.
constexpr QColor lightSilver = detail::argb(VehicleSwatches::lightSilver);
// Silver has two shades: the light one for the exact name, this one for longer names that reach
// the SILVER row.
constexpr QColor darkSilver = detail::argb(VehicleSwatches::darkSilver);
constexpr QColor metallicBlue = detail::argb(VehicleSwatches::metallicBlue);
// Shared by body names and the MILITARY plate.
constexpr QColor oliveGreen = detail::argb(VehicleSwatches::oliveGreen);
constexpr QColor steelGrey = detail::argb(VehicleSwatches::steelGrey);
constexpr QColor silverBlue = detail::argb(VehicleSwatches::silverBlue);

// The name must already be in upper case, because the comparison is case-sensitive. An empty name
// contains no row and gets the fallback. A row also matches inside a longer word: REDDISH gives
// red.
QColor firstContained(const QString& upper, const QList<VehicleFieldHelper::NamedColor>& table,
                      const QColor& otherwise) {
    for (const auto& row : table) {
        if (upper.contains(row.name))
            return row.color;
    }
    return otherwise;
}

} // namespace

QColor VehicleFieldHelper::getVehicleColor(const QString& name) {
    const QString upper = name.toUpper();
    // The name is not trimmed: "SILVER" with a space after it misses this table and gets the
    // darker silver by containment.
    for (const auto& row : exactVehicleColors()) {
        if (upper == row.name)
            return row.color;
    }
    // Row order decides between two names in one text: "White with black roof" gives black, as
    // BLACK stands before WHITE in the contained table.
    return firstContained(upper, containedVehicleColors(), ThemeColors::accent());
}

QColor VehicleFieldHelper::getPlateColor(const QString& name) {
    return firstContained(name.toUpper(), plateColors(), QColor(Qt::transparent));
}

QMap<QString, QColor> VehicleFieldHelper::getGearColorMap() {
    // Built per call so that accent() is read each time; a static map would keep its first value.
    // QMap sorts by key, so AUTOMATIC comes first when iterated.
    return {
        {QStringLiteral("MANUAL"), StandardShades::blueGrey},
        {QStringLiteral("AUTOMATIC"), ThemeColors::accent()},
        {QStringLiteral("SEMI-AUTOMATIC/AMT"), StandardShades::deepPurple},
        {QStringLiteral("DCT (DUAL CLUTCH TRANSMISSION)"), StandardShades::redAccent},
    };
}

QMap<QString, QColor> VehicleFieldHelper::getFuelColorMap() {
    return {
        {QStringLiteral("PETROL"), StandardShades::orange},
        {QStringLiteral("DIESEL"), StandardShades::blue},
        {QStringLiteral("CNG"), StandardShades::green},
        {QStringLiteral("HYBRID"), StandardShades::teal},
        {QStringLiteral("ELECTRIC"), StandardShades::cyan},
        {QStringLiteral("LPG"), StandardShades::deepOrange},
        {QStringLiteral("HYDROGEN"), StandardShades::indigo},
    };
}

// Only the looked-up name is upper-cased, so a row has to be written in upper case to be found.
const QList<VehicleFieldHelper::NamedColor>& VehicleFieldHelper::exactVehicleColors() {
    static const QList<NamedColor> table{
        {QStringLiteral("WHITE"), StandardShades::white},
        {QStringLiteral("BLACK"), StandardShades::black},
        {QStringLiteral("SILVER"), lightSilver},
        {QStringLiteral("GREY"), StandardShades::grey},
        {QStringLiteral("BLUE"), StandardShades::blue},
        {QStringLiteral("RED"), StandardShades::red},
        {QStringLiteral("BROWN"), StandardShades::brown},
        {QStringLiteral("GREEN"), StandardShades::green},
        {QStringLiteral("YELLOW"), StandardShades::yellow},
    };
    return table;
}

// SILVER BLUE contains two other rows, BLUE and SILVER, and has to stay above both. GRAY has no
// row in the exact table, so even the plain name is found here.
const QList<VehicleFieldHelper::NamedColor>& VehicleFieldHelper::containedVehicleColors() {
    // The compound names come first, so "METALLIC BLUE" is not taken for plain blue.
    static const QList<NamedColor> table{
        {QStringLiteral("METALLIC BLUE"), metallicBlue},
        {QStringLiteral("OLIVE GREEN"), oliveGreen},
        {QStringLiteral("STEEL GREY"), steelGrey},
        {QStringLiteral("SILVER BLUE"), silverBlue},
        {QStringLiteral("BLACK"), StandardShades::black},
        {QStringLiteral("WHITE"), StandardShades::white},
        {QStringLiteral("BLUE"), StandardShades::blue},
        {QStringLiteral("GREEN"), StandardShades::green},
        {QStringLiteral("GREY"), StandardShades::grey},
        {QStringLiteral("GRAY"), StandardShades::grey},
        {QStringLiteral("SILVER"), darkSilver},
        {QStringLiteral("RED"), StandardShades::red},
        {QStringLiteral("YELLOW"), StandardShades::yellow},
        {QStringLiteral("BROWN"), StandardShades::brown},
        {QStringLiteral("ORANGE"), StandardShades::orange},
    };
    return table;
}

const QList<VehicleFieldHelper::NamedColor>& VehicleFieldHelper::plateColors() {
    static const QList<NamedColor> table{
        {QStringLiteral("WHITE"), StandardShades::white},
        {QStringLiteral("YELLOW"), StandardShades::yellow},
        {QStringLiteral("GREEN"), StandardShades::green},
        {QStringLiteral("BLACK"), StandardShades::black},
        {QStringLiteral("BLUE"), StandardShades::blue},
        {QStringLiteral("RED"), StandardShades::red},
        {QStringLiteral("MILITARY"), oliveGreen},
    };
    return table;
}

} // namespace corvane
