// The colour swatches of a vehicle's body colour, number-plate colour, gear type and fuel
// type, looked up from the names the server sends (compared in upper case).
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

namespace corvane {

class VehicleFieldHelper final {
public:
    VehicleFieldHelper() = delete;

    // A name and its colour, as the lookups test them, in order.
    struct NamedColor {
        QString name;
        QColor color;
    };

    // The exact names first ("SILVER" is light), then the first name contained in it in
    // containedVehicleColors() order ("SILKY SILVER" gets the darker silver), else the
    // app's primary colour.
    [[nodiscard]] static QColor getVehicleColor(const QString& name);
    // The first name of plateColors() contained in it, else transparent (no swatch).
    [[nodiscard]] static QColor getPlateColor(const QString& name);
    // A new map on every call, keyed by the upper-case names.
    [[nodiscard]] static QMap<QString, QColor> getGearColorMap();
    [[nodiscard]] static QMap<QString, QColor> getFuelColorMap();

    [[nodiscard]] static const QList<NamedColor>& exactVehicleColors();
    [[nodiscard]] static const QList<NamedColor>& containedVehicleColors();
    [[nodiscard]] static const QList<NamedColor>& plateColors();
};

} // namespace corvane
