// The condition sections of the job card form: "Job details" (the business's job type and a
// job description, for shops in the garage flow) and "Vehicle condition" (meter reading with
// its "KM" badge, fuel range, fuel level, the assigned employees, the job card type and the
// insurance choice). They keep no state: each rebuilds from the job sheet controller and the
// list controller, and reads the form lock (`shouldDisableFields`) when it is built.
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx_list.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace corvane {

class GenericJobsheetController;

class JobsheetConditionSections final {
public:
    struct KmBadgeLook {
        QColor background;
        QColor border;
        QColor text;
    };

    // What the vehicle condition section needs from the form.
    struct ConditionOptions {
        bool isCustomerView = false;
        platform::state::RxList<EmployeeListData>* employeeList = nullptr;
        // The form's job sheet id, read when the employee chip is built.
        std::function<std::optional<QString>()> jobSheetId{};
    };

    static constexpr int kMeterDigits = 7;
    static constexpr int kFuelRangeDigits = 10;
    static constexpr QLatin1String kFuelLevelLocked{"Cannot change Fuel Level once added"};
    static constexpr QLatin1String kFuelRangeLocked{"Cannot change Fuel Range once added"};

    // A garage login; a shop login in the garage flow; or the customer view of a user who is
    // not a shop user when the controller's garage-flow test holds.
    [[nodiscard]] static bool isConditionShown(bool garageLogin, bool shopLogin, bool garageFlow,
                                               bool customerView);
    [[nodiscard]] static bool isJobDetailsShown(bool shopLogin, bool garageFlow);
    [[nodiscard]] static KmBadgeLook kmBadgeLook(bool disabled, bool error, bool valid);

    [[nodiscard]] static QWidget* buildJobDetailsSection(GenericJobsheetController* c);
    [[nodiscard]] static QWidget* buildVehicleConditionSection(GenericJobsheetController* c,
                                                               ConditionOptions options);

private:
    static QWidget* buildConditionCard(GenericJobsheetController* c,
                                       const ConditionOptions& options);
    // The meter reading, and the fuel range beside it when `withFuelRange`.
    static QWidget* buildReadingRow(GenericJobsheetController* c, bool disabled,
                                    bool withFuelRange);
    static QWidget* buildFuelLevel(GenericJobsheetController* c, bool disabled);
    static QWidget* buildEmployeeRow(GenericJobsheetController* c, const ConditionOptions& options,
                                     bool disabled);
    static QWidget* buildInsurance(GenericJobsheetController* c, bool disabled);
};

} // namespace corvane
