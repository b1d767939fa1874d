// The built-in rows of the suggestion list: a vehicle name with its fuel and gear chips, an
// account group with its main-group chip, and a dot before the display text for any other
// item. Each builder returns the row's content; the list wraps it (spacing, highlight, line).
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace corvane {

struct AccountMasterData;
struct FetchVehicleNameVName;

class SuggestionRows final {
public:
    SuggestionRows() = delete;

    // The colours of one tag chip (the border is transparent on the vehicle chips).
    struct ChipLook {
        QColor background;
        QColor text;
        QColor border = Qt::transparent;
        friend bool operator==(const ChipLook&, const ChipLook&) = default;
    };

    // Name, make and variant in capitals joined by " · "; "VEHICLE" when none is there.
    [[nodiscard]] static QString vehicleTitle(const FetchVehicleNameVName& vehicle);
    // The fuel type's chip (orange).
    [[nodiscard]] static ChipLook fuelChipLook();
    // The gear type's chip: green for "automatic" in any letter case, else grey.
    [[nodiscard]] static ChipLook gearChipLook(const QString& gear);
    // "name – super group", or the name alone when there is no super group.
    [[nodiscard]] static QString accountTitle(const AccountMasterData& account);
    // The main group's chip, by the first of trading / profit-loss-income-expense /
    // balance-asset-liability that its lower-cased name contains; grey otherwise.
    [[nodiscard]] static ChipLook accountChipLook(const QString& mainGroup);

    [[nodiscard]] static QWidget* vehicleRow(const FetchVehicleNameVName& vehicle,
                                             QWidget* parent = nullptr);
    [[nodiscard]] static QWidget* accountRow(const AccountMasterData& account,
                                             QWidget* parent = nullptr);
    // A 6 px dot (grey in the borderless look, else the primary colour) and the text.
    [[nodiscard]] static QWidget* dotRow(const QString& text, bool borderlessLook,
                                         QWidget* parent = nullptr);

    // A small rounded chip. Its look is kept in the "chipLook" property (for tests) as
    // background, text and border colours.
    [[nodiscard]] static QLabel* tagChip(const QString& text, const ChipLook& look, qreal fontSize,
                                         int padX, int padY, QWidget* parent = nullptr);
};

} // namespace corvane
