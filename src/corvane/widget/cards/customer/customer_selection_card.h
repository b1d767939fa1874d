// The customer block of the forms that record something for a customer (job card, customer,
// vehicle, account party, AMC purchase): "Contact Info", "Identity & Tax", "Location Info" and
// "Grade, Dates & Tags" over a CustomerSelectionController. A full mobile number finds the
// customer and fills the card; fields a self-registered customer has stored stay read-only.
//
// The card holds no data: every value and flag is the controller's, and each part follows the
// observables it shows, so the card can be rebuilt or replaced without losing input.
#pragma once

#include "corvane/models/entity/category_data.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "platform/state/subscription.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace corvane {

class BorderMobileTextField;
class BorderTextField;

// The inputs of a CustomerSelectionCard besides its controller.
struct CustomerSelectionCardOptions {
    // The host shows an existing record: the start leaves the controller's data alone.
    bool isEditMode = false;
    // The host's record is locked: fields read-only, pickers and grade chips inactive, tag
    // field hidden.
    bool isDisabled = false;
    // An empty mobile number is allowed: clearing it does not empty the form.
    bool isMobileOptional = false;
    // The host's own view, last in the contact section (the card takes it over).
    QWidget* extraContactContent = nullptr;
    bool showIdentitySection = true;
    // Handed to every search the card starts.
    CustomerVehicleListCallback onFetchVehicleList{};
    // The contact section as a fixed header and card instead of a collapsible section.
    bool isContactSectionFixed = false;
    // The start prepares the controller.
    bool resetOnInit = true;
    // The name field's label; "Customer Name" when none.
    std::optional<QString> nameLabel{};
};

class CustomerSelectionCard final : public QWidget {
    Q_OBJECT
public:
    // The number of characters from which a mobile number is looked up.
    static constexpr int kSearchLength = 10;

    CustomerSelectionCard(CustomerSelectionController& controller,
                          CustomerSelectionCardOptions options = {}, QWidget* parent = nullptr);
    ~CustomerSelectionCard() override;

    // Label and colours of a grade chip.
    struct GradeLook {
        QString label;
        QColor background;
        QColor foreground; // text and border
    };
    [[nodiscard]] static GradeLook gradeLook(const CategoryData& grade);
    // "#RRGGBB" or "AARRGGBB" (any "#" removed) as a colour; the primary colour otherwise.
    [[nodiscard]] static QColor hexToColor(const QString& text);
    [[nodiscard]] static bool isValidEmail(const QString& text);

    // Whether a field whose record value is `record` is read-only now.
    [[nodiscard]] bool isLocked(const platform::state::Rx<QString>& record) const;
    // Applies what the location search gave back (nothing changes for nothing).
    void applyLocationResult(const std::optional<QVariantMap>& result);
    // The location field's tap: opens the location search unless locked or disabled.
    QCoro::Task<> openLocationSearch();
    // A grade chip's click or keyboard activation.
    void toggleGrade(const CategoryData& grade);

    [[nodiscard]] CustomerSelectionController& controller() const { return controller_; }
    [[nodiscard]] const CustomerSelectionCardOptions& options() const { return options_; }

private:
    QWidget* buildContactSection();
    QWidget* buildIdentitySection();
    QWidget* buildLocationSection();
    QWidget* buildGradeDateSection();
    QWidget* buildGradeChips();
    QWidget* buildMobileBlock();
    QWidget* buildExtraPhoneRow(int which);
    BorderTextField* textField(const char* name, const QString& label, const QString& hint,
                               TextEditingController& text, platform::state::Rx<bool>* error,
                               platform::state::Rx<bool>* success,
                               const platform::state::Rx<QString>* record);
    void onMobileChanged(const QString& text);
    void addAnotherPhone();
    // Calls `refresh` now and whenever one of `sources` changes.
    template <typename... Sources>
    void follow(std::function<void()> refresh, Sources&... sources);
    QCoro::Task<> afterFirstFrame();

    CustomerSelectionController& controller_;
    CustomerSelectionCardOptions options_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
