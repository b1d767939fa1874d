// The customer home's "Near Me" tab: the businesses near the chosen location as business cards,
// the search row (350 ms after the last key) and the filter sheet (search, location, category,
// sub-category and services).
#include "corvane/screens/user/user_home/near_me_tab.h"

#include "corvane/screens/user/user_home/user_home.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

const QString NearMeTab::kEmptyText = QStringLiteral("No garages found near your location");
const QString NearMeTab::kSearchEmptyText = QStringLiteral("No garages match your search");
const QString NearMeTab::kSearchHint = QStringLiteral("Search by garage or shop name...");
const QString NearMeTab::kChooseLocationText = QStringLiteral("Tap to choose location");

namespace {

using Garage = SalesGarageAddListGarage;
using platform::state::Rx;
using platform::state::RxList;

// The result points into the given garage and is valid only as long as that object lives and is
// unchanged. A missing partner list and an empty one both give null.
const SalesGarageAddListGaragePartner* firstPartner(const Garage& garage) {
    if (!garage.partner || garage.partner->isEmpty())
        return nullptr;
    return &garage.partner->constFirst();
}

// Takes any JSON value, since the service may hold a number where text is expected; a missing
// value and a JSON null both read as empty text.
QString rawText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// Turns empty text into no value, so the contact record distinguishes a missing number or country
// code from a given one.
std::optional<QString> given(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A rating read as a decimal number: a number, or a text that reads as one; else 0.
double ratingOf(const platform::json::Json& review) {
    if (!review.is_object())
        return 0.0;
    const auto* value = review.as_object().if_contains("rating");
    if (value == nullptr)
        return 0.0;
    // Whole numbers count too: to_number converts any numeric kind, whereas reading the value
    // strictly as a double would reject a rating stored as 4.
    if (value->is_number())
        return value->to_number<double>();
    if (value->is_string()) {
        bool ok = false;
        // Trimmed before reading, so " 4.5 " gives 4.5, while "good" fails the conversion and
        // gives 0.
        const double read = platform::json::toQString(value->as_string()).trimmed().toDouble(&ok);
        return ok ? read : 0.0;
    }
    return 0.0;
}

// Each getter holds its own copy of the garage, so the record stays usable after the card or the
// list row it came from is gone.
CardRecord contactOf(const Garage& garage) {
    CardRecord record;
    record.getPhoneNumber = [garage] { return given(NearMeTab::phone(garage)); };
    record.getCountryCode = [garage] { return given(NearMeTab::countryCode(garage)); };
    record.getId = [garage] { return std::optional<QString>(NearMeTab::id(garage)); };
    return record;
}

// A row that reports clicks (the filter sheet's location row).
class ClickRow final : public QWidget {
public:
    ClickRow(std::function<void()> onClick, QWidget* parent)
        : QWidget(parent)
        , onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // A plain QWidget subclass does not paint a style sheet background by itself; without this
        // attribute the row's fill and border would not appear.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The click counts only when the left button is released inside the row, so pressing and
        // then dragging off cancels it as on an ordinary button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        QWidget::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Gives keyboard users the same action as a click. The handled key is not passed on, so a
        // parent such as the sheet does not react to it as well.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) {
            onClick_();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> onClick_;
};

} // namespace

// --- Card values ---------------------------------------------------------------------------

QString NearMeTab::id(const Garage& garage) {
    // A garage without an id is shown with "0", so the card always has an id text.
    return garage.id ? QString::number(*garage.id) : QStringLiteral("0");
}

QString NearMeTab::phone(const Garage& garage) {
    // The first partner's number takes precedence, and the business number is used only when there
    // is no partner or that partner has none. The country code follows the same order but is
    // decided separately.
    if (const auto* partner = firstPartner(garage); partner && partner->phoneno)
        return *partner->phoneno;
    return rawText(garage.businessPhoneno);
}

QString NearMeTab::countryCode(const Garage& garage) {
    if (const auto* partner = firstPartner(garage); partner && partner->countryCode)
        return *partner->countryCode;
    return garage.businessCountrycode.value_or(QString());
}

qint64 NearMeTab::repairCount(const Garage& garage) {
    bool ok = false;
    // The count arrives as text and must be a whole number once trimmed: " 12 " gives 12, while
    // "12 cars", "1.5" and a missing value all give 0.
    const qint64 count = garage.vehicleRepairCount.value_or(QString()).trimmed().toLongLong(&ok);
    return ok ? count : 0;
}

QString NearMeTab::services(const Garage& garage) {
    QStringList names;
    // The list from value_or is a temporary that the loop keeps alive until it ends, so a garage
    // without services simply gives empty text.
    for (const auto& service :
         garage.businessService.value_or(QList<SalesGarageAddListGarageBusinessService>{}))
        names.append(service.serviceName.value_or(QString()));
    return names.join(QStringLiteral(", "));
}

QString NearMeTab::address(const Garage& garage) {
    // The address is a JSON value of any kind. Only a missing or null one falls back to the plain
    // location text.
    if (garage.businessAddress && !garage.businessAddress->is_null())
        return rawText(garage.businessAddress);
    return garage.businessLocation.value_or(QString());
}

double NearMeTab::rating(const Garage& garage) {
    const QList<platform::json::Json> reviews =
        garage.garageReviews.value_or(QList<platform::json::Json>{});
    // Returns before the division below, which would otherwise be 0 by 0 for a garage without
    // reviews.
    if (reviews.isEmpty())
        return 0.0;
    double sum = 0.0;
    // A review whose rating cannot be read adds 0 but still counts in the divisor. Ratings of 5
    // and "4" plus one review without a rating give 9 / 3 = 3.0.
    for (const platform::json::Json& review : reviews)
        sum += ratingOf(review);
    return sum / double(reviews.size());
}

// Flattens the record into plain values with every optional resolved, so the card needs no
// knowledge of missing fields.
SalesGarageCard::Values NearMeTab::cardValues(const Garage& garage) {
    SalesGarageCard::Values values;
    values.id = id(garage);
    values.name = garage.businessName.value_or(QString());
    values.phone = phone(garage);
    values.distance = garage.distanceKm.value_or(QString());
    values.repairCount = repairCount(garage);
    values.category = garage.categoryName.value_or(QString());
    values.subCategory = garage.subCategoryName.value_or(QString());
    values.services = services(garage);
    values.address = address(garage);
    values.rating = rating(garage);
    // Counts every review, including those without a readable rating, which matches the divisor
    // used for the average.
    values.reviewCount = garage.garageReviews ? garage.garageReviews->size() : 0;
    for (const auto& image :
         garage.businessImage.value_or(QList<SalesGarageAddListGarageBusinessImage>{}))
        values.images.append(image.imageUrl.value_or(QString()));
    return values;
}

QWidget* NearMeTab::buildCard(QWidget* parent, const Garage& garage) {
    SalesGarageCard::Params params;
    params.layout = SalesGarageCard::Layout::Business;
    params.values = cardValues(garage);
    // The callbacks capture the garage by value because the card outlives the reference passed to
    // this method.
    params.onTap = [garage]() -> QCoro::Task<> {
        // The whole record travels in the route arguments under "garage". The navigation runs
        // detached, so the tap's own task finishes immediately.
        platform::async::fireAndForget(AppNavigation::toNamed(
            QStringLiteral("/garageShopProfile"),
            QVariantMap{{QStringLiteral("garage"), QVariant::fromValue(garage)}}));
        co_return;
    };
    params.onCall = [garage]() -> QCoro::Task<> {
        // The contact record is built before the coroutine first suspends, and nothing captured is
        // read after the wait, so the task does not depend on the callback object staying alive.
        QCoro::Task<> calling = CardActionHelper::handleCall(contactOf(garage));
        co_await std::move(calling);
    };
    params.onWhatsApp = [garage]() -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(contactOf(garage), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    // The card sits 8 above the next one.
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("nearMeCardBox"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    auto* card = new SalesGarageCard(std::move(params), box);
    card->setObjectName(QStringLiteral("nearMeCard"));
    column->addWidget(card);
    return box;
}

// --- The tab ---------------------------------------------------------------------------------

HomeTab UserHome::buildNearMeTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<Garage> tab;
    tab.title = QStringLiteral("Near Me");
    tab.icon = QStringLiteral("location_on");
    // This shared_ptr form points at a member of the controller but shares ownership of the whole
    // controller. The tab can therefore hold the value without copying it, and the controller
    // lives as long as the tab refers to it.
    tab.searchQuery = std::shared_ptr<Rx<QString>>(c, &c->garageSearchQuery);
    tab.onSearchChanged = [c](const QString& text) { c->updateSearchGarages(text); };
    // No date filter on this tab: new empty values each build.
    tab.selectedPresetLabel = std::make_shared<Rx<QString>>();
    tab.filterStartDate = std::make_shared<Rx<std::optional<QDate>>>();
    tab.filterEndDate = std::make_shared<Rx<std::optional<QDate>>>();
    // The date callbacks are filled with empty functions so that calling them has no effect; the
    // date picker itself is switched off below.
    tab.onPresetSelected = [](const QString&) {};
    tab.onCustomRangeSelected = [](const QDate&, const QDate&) {};
    tab.onClearDateFilter = [] {};
    tab.showDatePicker = false;
    tab.items = std::shared_ptr<RxList<Garage>>(c, &c->userGarageList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isGarageLoading);
    tab.isLoadingMore = std::shared_ptr<Rx<bool>>(c, &c->isLoadingMoreGarages);
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = NearMeTab::kEmptyText;
    tab.searchEmptyMessage = NearMeTab::kSearchEmptyText;
    tab.skeletonLoader = {.showHeader = false, .itemCount = 3};
    tab.scrollPosition = scrollPosition(NearMe);
    // The callback captures the controller rather than the page, because loading the next page of
    // results needs nothing from the widget.
    tab.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreUserGarages(), c.get()); };
    tab.cardBuilder = [](QWidget* parent, int, const Garage& garage) {
        return NearMeTab::buildCard(parent, garage);
    };
    // The filter callbacks need the page itself, so they hold a guarded pointer and return neutral
    // values once it is gone: no tabs, and a filter that is not active.
    const QPointer<UserHome> self(this);
    tab.getFilterTabs = [self] {
        return self ? self->nearMeFilterTabs() : QList<GenericFilterTab>{};
    };
    tab.isFilterActiveCustom = [self] {
        return self ? self->isNearMeFilterActive() : std::make_shared<Rx<bool>>(false);
    };
    tab.onFilterApply = [self] {
        if (self)
            self->applyNearMeFilter();
    };
    tab.onFilterReset = [self] {
        if (self)
            self->resetNearMeFilter();
    };
    tab.controllerTabNumber = NearMe;
    return tab;
}

// --- Filter sheet ----------------------------------------------------------------------------

QList<GenericFilterTab> UserHome::nearMeFilterTabs() {
    // Prepares the sheet's state and describes its five tabs. The three option tabs share the
    // page's own selection lists, so ticks are written straight into them and applyNearMeFilter
    // later reads the same lists.
    CustomListController& lists = *lists_;
    // The categories are requested only while none are held, and the sheet does not wait for them:
    // the options are observable and can fill in after it is open.
    if (lists.filterCategoryList.isEmpty())
        platform::async::fireAndForget(lists_->fetchFilterCategories(), this);
    // The sheet reopens with the filter last applied.
    if (selectedCategoryNames->isEmpty()) {
        if (const auto& applied = lists.selectedFilterCategory.get();
            applied && applied->name && !applied->name->isEmpty())
            selectedCategoryNames->add(*applied->name);
    }
    // Each selection is filled only when it is empty, so ticks that were made but not yet applied
    // are kept and not overwritten by the applied filter.
    if (selectedSubCategoryNames->isEmpty()) {
        if (const auto& applied = lists.selectedFilterSubCategory.get();
            applied && applied->name && !applied->name->isEmpty())
            selectedSubCategoryNames->add(*applied->name);
    }
    if (selectedServiceNames->isEmpty()) {
        // Names are collected first and added together, so the selection list changes once and not
        // once per service.
        QStringList names;
        for (const SubCategoryServiceListData& service : lists.selectedFilterServices.get())
            if (service.name && !service.name->isEmpty())
                names.append(*service.name);
        if (!names.isEmpty())
            selectedServiceNames->addAll(names);
    }

    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GenericFilterTab search;
    search.title = QStringLiteral("Search");
    search.hint = NearMeTab::kSearchHint;
    // The field writes into the controller's garageSearchController, a working copy. The list's
    // actual query changes only when the filter is applied.
    search.customWidget = [c]() -> QWidget* {
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("nearMeFilterSearch"));
        field->setAccessibleName(QStringLiteral("Search"));
        field->setPlaceholderText(NearMeTab::kSearchHint);
        field->setText(c->garageSearchController.get());
        field->setStyleSheet(
            themed(QStringLiteral("QLineEdit { background: @grey100; border: 1px solid @grey300;"
                                  " border-radius: 8px; padding: 8px 12px; }")));
        // textEdited fires for the user's typing but not for setText, so filling the field above
        // does not write back to the controller. Using the field as context ends the connection
        // along with it.
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [c](const QString& text) { c->garageSearchController.set(text); });
        return field;
    };

    GenericFilterTab location;
    location.title = QStringLiteral("Location");
    const QPointer<UserHome> self(this);
    location.customWidget = [self]() -> QWidget* {
        return self ? self->buildFilterLocationRow() : new QWidget;
    };

    GenericFilterTab category;
    category.title = QStringLiteral("Category");
    category.observableOptions = categoryNames;
    category.selectedOptions = selectedCategoryNames;
    // Single choice, which is why applying the filter looks only at the first selected name.
    // Services below allow several.
    category.isMultiSelect = false;

    GenericFilterTab subCategory;
    subCategory.title = QStringLiteral("Sub Category");
    subCategory.observableOptions = subCategoryNames;
    subCategory.selectedOptions = selectedSubCategoryNames;
    subCategory.isMultiSelect = false;

    GenericFilterTab service;
    service.title = QStringLiteral("Service");
    service.observableOptions = serviceNames;
    service.selectedOptions = selectedServiceNames;
    service.isMultiSelect = true;
    return {search, location, category, subCategory, service};
}

// Returns a widget that rebuilds its row whenever the location text changes, so a pick or a clear
// shows up while the sheet stays open.
QWidget* UserHome::buildFilterLocationRow() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    const QPointer<UserHome> self(this);
    auto* rebuilder = new platform::ui::RxRebuilder([self, c]() -> QWidget* {
        // Read on every rebuild, since the text, its colour and the presence of the clear button
        // all depend on whether a location is set.
        const QString name = c->userLocation.get();
        auto* row = new ClickRow(
            [self] {
                if (self)
                    platform::async::fireAndForget(self->pickFilterLocation(), self.data());
            },
            nullptr);
        row->setObjectName(QStringLiteral("nearMeFilterLocation"));
        row->setAccessibleName(QStringLiteral("Location"));
        row->setStyleSheet(
            themed(QStringLiteral("#nearMeFilterLocation { background: @grey100; border: 1px "
                                  "solid @grey300; border-radius: 8px; }")));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 8, 8, 8);
        line->setSpacing(8);
        line->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("location_on"), 18,
                                                       AppColors::grey600, row));
        auto* text = new QLabel(name.isEmpty() ? NearMeTab::kChooseLocationText : name, row);
        text->setObjectName(QStringLiteral("nearMeFilterLocationText"));
        text->setWordWrap(true);
        getAppTextStyle(name.isEmpty() ? AppColors::grey500 : QColor(Shades::gray800), 500, 14)
            .applyTo(text);
        line->addWidget(text, 1);
        // The clear button exists only while there is something to clear. As a child button it
        // handles its own click, so clearing does not also open the location picker.
        if (!name.isEmpty()) {
            auto* clear = new QToolButton(row);
            clear->setObjectName(QStringLiteral("nearMeFilterLocationClear"));
            clear->setAccessibleName(QStringLiteral("Clear location"));
            clear->setAutoRaise(true);
            clear->setIcon(QIcon(
                platform::ui::materialIconPixmap(QStringLiteral("close"), 16, AppColors::grey600)));
            QObject::connect(clear, &QToolButton::clicked, clear, [self] {
                if (self)
                    self->clearFilterLocation();
            });
            line->addWidget(clear);
        }
        return row;
    });
    // Without this the row would be built from the location at opening time and never follow a
    // later change.
    rebuilder->watch(c->userLocation);
    return rebuilder;
}

void UserHome::clearFilterLocation() {
    // Stores a default-constructed location through the same function as a pick, so both paths
    // update the location in one place.
    storeLocation(PickedLocation{});
}

// Asks for a location, starting from the one shown, and stores the answer. The wait lasts as long
// as the picker does, so the page is checked again before it is used.
QCoro::Task<> UserHome::pickFilterLocation() {
    const QPointer<UserHome> self(this);
    const QString shown = controller_->userLocation.get();
    std::optional<QString> initial = shown.isEmpty() ? std::nullopt : std::optional<QString>(shown);
    auto asking = pickLocation(std::move(initial));
    const std::optional<QVariantMap> picked = co_await std::move(asking);
    if (!self)
        co_return;
    // A cancelled or unusable pick yields no location, and the current one is then left untouched.
    if (const std::optional<PickedLocation> location = locationFromPick(picked))
        storeLocation(*location);
}

// Judges the filter by what was last applied, not by the ticks in the sheet. Search text and
// location do not count. The result is a new value holding the state at the time of the call, so
// it must be asked for again after a change.
std::shared_ptr<Rx<bool>> UserHome::isNearMeFilterActive() const {
    const CustomListController& lists = *lists_;
    return std::make_shared<Rx<bool>>(lists.selectedFilterCategory.get().has_value() ||
                                      lists.selectedFilterSubCategory.get().has_value() ||
                                      !lists.selectedFilterServices.isEmpty());
}

void UserHome::applyNearMeFilter() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    CustomListController& lists = *lists_;
    // Applying is the moment the working text becomes the query; surrounding spaces are dropped,
    // so text of spaces only means no query.
    c->garageSearchQuery.set(c->garageSearchController.get().trimmed());

    // The sheet works with names while the request needs ids, so the chosen name is looked up in
    // the loaded list. The first entry with that name wins, and a name no longer in the list
    // leaves the filter unset.
    std::optional<CategoryData> category;
    if (!selectedCategoryNames->isEmpty()) {
        const QString first = selectedCategoryNames->at(0);
        for (const CategoryData& entry : lists.filterCategoryList.get())
            if (entry.name.value_or(QString()) == first) {
                category = entry;
                break;
            }
    }
    std::optional<SubCategoryData> subCategory;
    if (!selectedSubCategoryNames->isEmpty()) {
        const QString first = selectedSubCategoryNames->at(0);
        for (const SubCategoryData& entry : lists.filterSubCategoryList.get())
            if (entry.name.value_or(QString()) == first) {
                subCategory = entry;
                break;
            }
    }
    QList<SubCategoryServiceListData> services;
    const QList<QString> chosen = selectedServiceNames->get();
    // Walks the loaded services rather than the ticks, so the result follows the loaded order and
    // ticks without a matching entry drop out.
    for (const SubCategoryServiceListData& entry : lists.filterServiceList.get())
        if (entry.name && chosen.contains(*entry.name))
            services.append(entry);

    // The full entries are kept for refilling the sheet and for the active mark, and the ids for
    // the request. Both sets are written together so that the sheet and the results describe the
    // same filter.
    lists.selectedFilterCategory.set(category);
    lists.selectedFilterSubCategory.set(subCategory);
    lists.selectedFilterServices.assignAll(services);
    c->filterCategoryId.set(category ? category->id : std::nullopt);
    c->filterSubCategoryId.set(subCategory ? subCategory->id : std::nullopt);
    QList<qint64> serviceIds;
    // A service without an id stays among the applied entries but cannot be sent: of three chosen
    // services with ids 4, none and 9, the request carries 4 and 9.
    for (const SubCategoryServiceListData& entry : services)
        if (entry.id)
            serviceIds.append(*entry.id);
    c->filterServiceIds.assignAll(serviceIds);

    // Queued, so the request is put together in a later turn of the event loop from the
    // controller's values at that time. With the page as context, the call is dropped if the page
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [c] {
            UserGarageListRequest request;
            // Starts again from the first page, because pages loaded under the previous filter do
            // not belong to the new result.
            request.page = 1;
            request.reset = true;
            request.silent = true;
            // Empty coordinates and an empty query are left out of the request entirely instead of
            // being sent as empty text.
            if (!c->userLatitude.get().isEmpty())
                request.latitude = c->userLatitude.get();
            if (!c->userLongitude.get().isEmpty())
                request.longitude = c->userLongitude.get();
            if (!c->garageSearchQuery.get().isEmpty())
                request.query = c->garageSearchQuery.get();
            request.categoryId = c->filterCategoryId.get();
            request.subCategoryId = c->filterSubCategoryId.get();
            request.serviceIds = c->filterServiceIds.get();
            platform::async::fireAndForget(c->fetchUserGarageList(request), c.get());
        },
        Qt::QueuedConnection);
}

void UserHome::resetNearMeFilter() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    // Ticks and applied filter must be cleared together: nearMeFilterTabs refills empty ticks from
    // the applied selection, so clearing only the ticks would bring the old filter back when the
    // sheet reopens.
    selectedCategoryNames->clear();
    selectedSubCategoryNames->clear();
    selectedServiceNames->clear();
    lists_->resetFilterSelections();
    c->garageSearchController.set(QString());
    c->garageSearchQuery.set(QString());
    // Only the position in memory: a new start restores the stored one.
    c->userLocation.set(QString());
    // The coordinates are cleared along with the location name, so the row does not read as empty
    // while a position is still used for the search.
    c->userLatitude.set(QString());
    c->userLongitude.set(QString());
    c->filterCategoryId.set(std::nullopt);
    c->filterSubCategoryId.set(std::nullopt);
    c->filterServiceIds.clear();
    // Queued for the same reason as when applying, so the reload starts only after every value
    // above has been cleared.
    QMetaObject::invokeMethod(
        this,
        [c] {
            UserGarageListRequest request;
            request.page = 1;
            request.reset = true;
            request.silent = true;
            // Coordinates are set explicitly to empty text here, whereas applyNearMeFilter leaves
            // the fields unset when it has none. The query and filter ids are not set at all.
            request.latitude = QString();
            request.longitude = QString();
            platform::async::fireAndForget(c->fetchUserGarageList(request), c.get());
        },
        Qt::QueuedConnection);
}

} // namespace corvane
