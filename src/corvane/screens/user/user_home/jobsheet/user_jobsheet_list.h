// The customer's draft job cards ("Draft Job Card List", route "/customerjoblist"): a search
// box, the drafts as job sheet cards, and "Add Vehicle" and "Add Job Card" at the bottom. A
// click on a draft loads it into the booking controller and opens the booking form to edit it.
// The drafts are the business profile page controller's list; the first time the page becomes
// the current one the search is cleared, which loads every draft 500 ms later. Coming back to
// the page from the booking form keeps the search and the list.
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace platform::nav {
class PageReturnWatcher;
}

namespace corvane {

class CustomSearchField;
class GenericUserHomeController;
class GenericVehicleController;
class PagedListView;
class UserJobSheetController;

class UserJobsheetList final : public platform::ui::ControllerPage<GarageShopProfileController> {
    Q_OBJECT

public:
    using Draft = CustomerDraftJobCardListJobsheetList;

    static inline const QString kTitle = QStringLiteral("Draft Job Card List");
    static inline const QString kEmpty = QStringLiteral("No Draft Job Cards found");
    static inline const QString kNoMatch = QStringLiteral("No Data found");
    static constexpr int kSearchDelayMs = 500;

    explicit UserJobsheetList(QWidget* parent = nullptr);
    ~UserJobsheetList() override;

    platform::state::Rx<QString> draftSearchText;
    // The list's filter: never changed from "All".
    platform::state::Rx<QString> draftStatusFilter{QStringLiteral("All")};

    // --- What a draft card shows
    // ------------------------------------------------------------------ A draft of a vehicle: a
    // vehicle id of 1 or more, a garage-flow core business, or "GARAGE" in the category name or the
    // core business (any case).
    [[nodiscard]] static bool isVehicleDraft(const Draft& draft);
    // The number or name line: product name, service name, the flow's own empty text, else
    // the vehicle number ("No Vehicle" for a vehicle draft without one, "No Vehicle Number").
    [[nodiscard]] static QString numberLine(const Draft& draft);
    // The name or brand line: the product's maker, none for a product business, else the
    // vehicle name.
    [[nodiscard]] static std::optional<QString> nameLine(const Draft& draft);
    // Variant and company lines: shown only for a draft that is not a product business and
    // whose product names no maker.
    [[nodiscard]] static std::optional<QString> variantLine(const Draft& draft);
    [[nodiscard]] static std::optional<QString> companyLine(const Draft& draft);
    // The vehicle an opened draft hands to the booking form: a vehicle draft with a vehicle id
    // gives its id and its trimmed number, name, brand and variant.
    [[nodiscard]] static std::optional<GarageVehicleListData> vehicleOf(const Draft& draft);

    // --- Actions (the page's widgets call them; tests too) ------------------------------------
    void _onSearchChanged(const QString& text);
    void _clearSearch();
    // Opens a draft in the booking form; a click while a draft is being opened is ignored.
    QCoro::Task<> openDraft(Draft draft);
    QCoro::Task<> refresh();
    void addVehicle();
    void addJobCard();

    [[nodiscard]] bool isOpeningDraft() const { return openingDraft_; }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] const std::shared_ptr<UserJobSheetController>& booking() const {
        return booking_;
    }
    [[nodiscard]] const std::shared_ptr<GenericVehicleController>& vehicleController() const {
        return vehicleController_;
    }
    // The text the list shows with no drafts.
    [[nodiscard]] QString emptyText() const;

    // How the booking form and the vehicle form open (the navigator by default; tests
    // replace it). Completes when the page closes.
    using PageOpener = std::function<QCoro::Task<QVariant>(QWidget* page, QString name)>;
    static void setPageOpener(PageOpener opener);

private:
    // The three controllers, registered in this order (existing instances returned).
    struct Controllers {
        std::shared_ptr<UserJobSheetController> booking;
        std::shared_ptr<GenericUserHomeController> home;
        std::shared_ptr<GarageShopProfileController> drafts;
    };
    static Controllers registerControllers();
    UserJobsheetList(Controllers controllers, QWidget* parent);

    QWidget* buildCard(QWidget* parent, int index);
    void onRouteCurrent(bool current);
    void followBookingLoad();

    std::shared_ptr<UserJobSheetController> booking_;
    std::shared_ptr<GenericUserHomeController> home_;
    std::shared_ptr<GenericVehicleController> vehicleController_;
    CountryInitializer countryInitializer_;
    std::function<bool()> formKey_;
    CustomSearchField* search_ = nullptr;
    PagedListView* list_ = nullptr;
    QAbstractButton* addVehicle_ = nullptr;
    QAbstractButton* addJobCard_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool dependenciesHandled_ = false;
    bool wasRouteCurrent_ = false;
    bool openingDraft_ = false;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
