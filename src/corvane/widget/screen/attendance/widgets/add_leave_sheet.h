// The "Apply for Leave" sheet of the leave screen: in the owner's view the employee to file
// for, in both views the start and end dates and the reason, and "Submit Request". Its values
// live from one opening to its closing (each opening builds a new sheet).
//
// The check marks all four inputs at once (an employee only in the owner's view; a reason of
// blanks counts as none), shakes the button and focuses the first field in error; nothing is
// sent then. A filing is never lost: the sheet closes only when the server accepted it; after a
// refusal or a failure it stays open with everything typed, and the controller's toast says why.
// The button is busy from the press until the filing ends, so one press sends one request.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QDate>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class AttendanceController;
class BorderTextField;
class CustomDateTimePicker;
class GenericBottomSheetWrapper;
class NormalButton;
class ShakeWidget;
class TextEditingController;

class AddLeaveSheet final : public QWidget {
    Q_OBJECT
public:
    // One input's marks: the error look and the valid look.
    struct Marks {
        bool error = false;
        bool valid = false;
        friend bool operator==(const Marks&, const Marks&) = default;
    };

    AddLeaveSheet(std::shared_ptr<AttendanceController> controller, bool isOwnerView,
                  QWidget* parent = nullptr);
    ~AddLeaveSheet() override;

    // ---- What the fields do (their pickers call these; tests too) ----
    // An item of "Select Employee": its value read as a user id (none when not a number).
    void chooseEmployee(const QVariant& value);
    // A start after the chosen end moves the end to the start.
    void chooseStart(std::optional<QDate> date);
    void chooseEnd(std::optional<QDate> date);

    // "Submit Request": check, then file; closes the sheet with true once the server took it.
    void submit();
    // The four checks, all run; true when every one passes.
    bool validate();

    [[nodiscard]] bool isOwnerView() const { return isOwnerView_; }
    [[nodiscard]] std::optional<qint64> userId() const { return userId_.get(); }
    [[nodiscard]] std::optional<QDate> startDate() const { return start_.get(); }
    [[nodiscard]] std::optional<QDate> endDate() const { return end_.get(); }
    [[nodiscard]] QString reason() const;
    [[nodiscard]] Marks employeeMarks() const { return employeeMarks_.get(); }
    [[nodiscard]] Marks startMarks() const { return startMarks_.get(); }
    [[nodiscard]] Marks endMarks() const { return endMarks_.get(); }
    [[nodiscard]] Marks reasonMarks() const { return reasonMarks_.get(); }

    [[nodiscard]] BorderTextField* employeeField() const { return employee_; }
    [[nodiscard]] CustomDateTimePicker* startField() const { return startField_; }
    [[nodiscard]] CustomDateTimePicker* endField() const { return endField_; }
    [[nodiscard]] BorderTextField* reasonField() const { return reasonField_; }
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }
    [[nodiscard]] ShakeWidget* shakeKey() const { return shake_; }
    [[nodiscard]] GenericBottomSheetWrapper* frame() const { return frame_; }

private:
    QWidget* buildContent();
    QWidget* buildEmployeeField();
    QWidget* buildDates();
    QWidget* buildReason();
    QCoro::Task<> runSubmit();
    void showMarks();
    void updateBusy();

    std::shared_ptr<AttendanceController> c_;
    bool isOwnerView_ = false;
    std::unique_ptr<TextEditingController> reasonText_;
    platform::state::Rx<std::optional<QDate>> start_;
    platform::state::Rx<std::optional<QDate>> end_;
    platform::state::Rx<std::optional<qint64>> userId_;
    platform::state::Rx<Marks> employeeMarks_;
    platform::state::Rx<Marks> startMarks_;
    platform::state::Rx<Marks> endMarks_;
    platform::state::Rx<Marks> reasonMarks_;
    platform::state::Rx<bool> pressed_{false};
    platform::state::Rx<bool> busy_{false};

    GenericBottomSheetWrapper* frame_ = nullptr;
    BorderTextField* employee_ = nullptr;
    CustomDateTimePicker* startField_ = nullptr;
    CustomDateTimePicker* endField_ = nullptr;
    BorderTextField* reasonField_ = nullptr;
    NormalButton* submit_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
