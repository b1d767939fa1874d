/*
 * Shows a page for picking a location and hands the choice to the caller of show() as a map. Typed
 * text passes through the debounce to search(), which starts runSearch(); its filtered answer
 * fills results_, while an empty text brings back the popular places. These methods change flags
 * and lists and then call updateView(), which works out from them what is visible and rebuilds the
 * rows when listVersion_ has moved on. A picked row, the back arrow and the current-location tile
 * all finish through close(), which acts once. Coroutines hold a Guard and test it after each
 * wait, because the page may be gone by then.
 */
#include "corvane/widget/location/location_search_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/services/services.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <exception>
#include <functional>
#include <stdexcept>

namespace corvane {

namespace {

using platform::services::Placemark;

// One flag for the whole process, not one per widget: show() sets it and returns nothing while it
// is set.
bool& openFlag() {
    static bool open = false;
    return open;
}

// A component without types counts as having an empty list, so callers can use contains() without
// testing the optional.
QStringList typesOf(const SearchLocationPlacesAddressComponents& component) {
    return component.types ? QStringList(*component.types) : QStringList();
}

QList<SearchLocationPlacesAddressComponents> componentsOf(const SearchLocationPlaces& place) {
    return place.addressComponents ? *place.addressComponents
                                   : QList<SearchLocationPlacesAddressComponents>();
}

// Makes a component with exactly one type, the form used for places that do not come from the text
// search.
SearchLocationPlacesAddressComponents component(const QString& longText, const QString& shortText,
                                                const QString& type) {
    SearchLocationPlacesAddressComponents part;
    part.longText = longText;
    part.shortText = shortText;
    part.types = QList<QString>{type};
    return part;
}

// The state and country are fixed, so this suits only cities in Gujarat. The components let
// placeResult() read such a place like a found one: for Surat it gives city "Surat", state
// "Gujarat" and country "India".
SearchLocationPlaces mockPlace(const QString& name, const QString& address, double latitude,
                               double longitude) {
    SearchLocationPlaces place;
    // The optional must hold an object before its fields can be written through the arrow; the
    // location below needs the same.
    place.displayName = SearchLocationPlacesDisplayName{};
    place.displayName->text = name;
    place.formattedAddress = address;
    place.location = SearchLocationPlacesLocation{};
    place.location->latitude = latitude;
    place.location->longitude = longitude;
    place.addressComponents = QList<SearchLocationPlacesAddressComponents>{
        component(name, name, QStringLiteral("locality")),
        component(QStringLiteral("Gujarat"), QStringLiteral("GJ"),
                  QStringLiteral("administrative_area_level_1")),
        component(QStringLiteral("India"), QStringLiteral("IN"), QStringLiteral("country")),
    };
    return place;
}

// A one-line label that cuts its text with an ellipsis where the row is too narrow.
class ElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting, so the label's alignment setting has no effect here. The
    // text is cut anew at each paint and follows the current width, while text() still returns it
    // in full.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

QLabel* elidedLabel(const QString& text, int pixelSize, int weight, const QColor& color,
                    QWidget* parent) {
    auto* label = new ElidedLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setText(text);
    label->setToolTip(text);
    // With no minimum width and the Ignored policy the layout may make the label narrower than its
    // text. Otherwise a long address would ask for its full width and never be cut.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// One clickable row of a list: a pick by mouse click, Enter or Space.
class ClickableFrame final : public QFrame {
public:
    explicit ClickableFrame(std::function<void()> onClick, QWidget* parent = nullptr)
        : QFrame(parent)
        , onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets the row be reached by Tab as well as by click; without focus it would
        // get no key events.
        setFocusPolicy(Qt::StrongFocus);
    }
    // Only the pick is switched off. The widget stays enabled, so it keeps its focus and look and
    // still receives events, which activate() then ignores.
    void setEnabledForClicks(bool enabled) {
        clickable_ = enabled;
        setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The row also receives the release of a press that began on it when the pointer has since
        // left it. The bounds test lets the user drag away to call off the pick.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            activate();
        QFrame::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space) {
            activate();
            // Returning without the base call leaves the event accepted, so the key does not go on
            // to the parent widgets as well.
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    void activate() {
        // Calling an empty std::function would throw, so a row without a callback simply does
        // nothing.
        if (clickable_ && onClick_)
            onClick_();
    }
    std::function<void()> onClick_;
    bool clickable_ = true;
};

// Builds one row with an icon, a name and an address below it. isResult changes only the icon and
// its object name: a pin for a search result, a city for a popular place. A missing name or
// address leaves its label empty.
QWidget* placeRow(const SearchLocationPlaces& place, bool isResult, std::function<void()> onClick,
                  QWidget* parent) {
    auto* row = new ClickableFrame(std::move(onClick), parent);
    row->setObjectName(QStringLiteral("placeRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);

    auto* badge = new QFrame(row);
    badge->setFixedSize(40, 40);
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                             .arg(AppColors::blue50.name(QColor::HexArgb)));
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = platform::ui::makeMaterialIcon(isResult ? QStringLiteral("location_on")
                                                         : QStringLiteral("location_city"),
                                                20, ThemeColors::accent(), badge);
    icon->setObjectName(isResult ? QStringLiteral("pinIcon") : QStringLiteral("cityIcon"));
    badgeLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(badge);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    const QString name =
        place.displayName && place.displayName->text ? *place.displayName->text : QString();
    auto* title = elidedLabel(name, 15, 600, AppColors::grey900, row);
    title->setObjectName(QStringLiteral("placeName"));
    auto* subtitle =
        elidedLabel(place.formattedAddress.value_or(QString()), 13, 400, AppColors::grey600, row);
    subtitle->setObjectName(QStringLiteral("placeAddress"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    // The stretch gives the texts all the width left by the badge. The labels need it, since their
    // Ignored policy disregards their own preferred width.
    layout->addLayout(texts, 1);
    return row;
}

// A missing text and an empty one look the same to callers; the city rule in placeResult() skips
// both.
QString componentText(const SearchLocationPlacesAddressComponents& part) {
    return part.longText.value_or(QString());
}

} // namespace

const QString LocationSearchScreen::kRouteName = QStringLiteral("/location-search");
const QString LocationSearchScreen::kPopularQuery = QStringLiteral("Major cities in India");

// Sets the starting state, builds all the widgets once and leaves it to updateView() to show the
// right ones. Later changes go through the flags and lists rather than through new widgets, except
// for the rows of the list.
LocationSearchScreen::LocationSearchScreen(std::optional<QString> initialValue, QWidget* parent)
    : QWidget(parent)
    , initialValue_(std::move(initialValue)) {
    setObjectName(QStringLiteral("locationSearchScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    // An initial value, even one of spaces only, leaves popular_ empty, so clearing the box later
    // loads the popular places from the service. Without one the built-in places are there from
    // the start and that request is not needed.
    const bool hasInitial = initialValue_ && !initialValue_->isEmpty();
    if (hasInitial)
        query_.set(*initialValue_);
    else
        popular_ = builtInPopularPlaces();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: back arrow and the search box.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 12, 16, 12);
    headerLayout->setSpacing(8);
    backButton_ = new QToolButton(header);
    backButton_->setObjectName(QStringLiteral("backButton"));
    backButton_->setAutoRaise(true);
    backButton_->setCursor(Qt::PointingHandCursor);
    backButton_->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_back"), 22, Qt::black)));
    backButton_->setIconSize(QSize(22, 22));
    connect(backButton_, &QToolButton::clicked, this, [this] { goBack(); });
    headerLayout->addWidget(backButton_);
    searchField_ = new CustomSearchField(
        query_, QStringLiteral("Search location"),
        [this](const QString& text) { onTextChanged(text); }, header);
    searchField_->setObjectName(QStringLiteral("locationSearchField"));
    searchField_->setOnClear([this] {
        // A pending typed search must not fire after the box was cleared.
        debounce_.cancel();
        // Clearing skips the debounce, so the popular places return at once.
        search(QString());
    });
    headerLayout->addWidget(searchField_, 1);
    root->addWidget(header);

    popularHeader_ = new QLabel(QStringLiteral("POPULAR LOCATIONS"), this);
    popularHeader_->setObjectName(QStringLiteral("popularHeader"));
    {
        QFont font = popularHeader_->font();
        font.setPixelSize(12);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        popularHeader_->setFont(font);
        popularHeader_->setStyleSheet(themed(QStringLiteral("color: @grey500;")));
        popularHeader_->setContentsMargins(16, 8, 16, 4);
    }
    root->addWidget(popularHeader_);

    // The current-location tile.
    auto* tile = new ClickableFrame(
        [this] { platform::async::fireAndForget(getCurrentLocation(), this); }, this);
    // updateView() casts tile_ back with an unchecked static_cast, so whatever is stored here must
    // be a ClickableFrame.
    tile_ = tile;
    tile_->setObjectName(QStringLiteral("currentLocationTile"));
    auto* tileLayout = new QHBoxLayout(tile_);
    tileLayout->setContentsMargins(16, 12, 16, 12);
    tileLayout->setSpacing(12);
    auto* circle = new QFrame(tile_);
    circle->setObjectName(QStringLiteral("currentLocationButton"));
    circle->setFixedSize(40, 40);
    circle->setStyleSheet(QStringLiteral("background: %1; border-radius: 20px;")
                              .arg(StandardShades::blue.name(QColor::HexArgb)));
    auto* circleLayout = new QHBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    tileIcon_ =
        platform::ui::makeMaterialIcon(QStringLiteral("my_location"), 20, Qt::white, circle);
    tileIcon_->setObjectName(QStringLiteral("currentLocationIcon"));
    tileSpinner_ = new ScrollToLoadSpinner(false, 0, 18, Qt::white, 2.0, circle);
    tileSpinner_->setObjectName(QStringLiteral("currentLocationSpinner"));
    // The icon and the spinner share the circle; updateView() shows one and hides the other
    // according to locating_.
    circleLayout->addWidget(tileIcon_, 0, Qt::AlignCenter);
    circleLayout->addWidget(tileSpinner_, 0, Qt::AlignCenter);
    tileLayout->addWidget(circle);
    auto* tileTexts = new QVBoxLayout();
    tileTexts->setSpacing(2);
    tileTitle_ =
        elidedLabel(QStringLiteral("Use Current Location"), 15, 600, StandardShades::blue, tile_);
    tileTitle_->setObjectName(QStringLiteral("currentLocationTitle"));
    auto* tileSubtitle = elidedLabel(QStringLiteral("Detect my location automatically"), 13, 400,
                                     AppColors::grey600, tile_);
    tileSubtitle->setObjectName(QStringLiteral("currentLocationSubtitle"));
    tileTexts->addWidget(tileTitle_);
    tileTexts->addWidget(tileSubtitle);
    tileLayout->addLayout(tileTexts, 1);
    root->addWidget(tile_);

    // The list area: a spinner, the rows, or the empty search.
    listSpinner_ = new ScrollToLoadSpinner(false, 24, 24, ThemeColors::accent(), 2.5, this);
    listSpinner_->setObjectName(QStringLiteral("listSpinner"));
    root->addWidget(listSpinner_, 0, Qt::AlignHCenter | Qt::AlignTop);

    listArea_ = new PagedListView(this);
    listArea_->setObjectName(QStringLiteral("placeList"));
    listArea_->setAccessibleName(QStringLiteral("Places"));
    listArea_->setRowInsets(0, 0);
    listArea_->viewport()->setAutoFillBackground(true);
    listArea_->viewport()->setPalette(palette);
    // Both callbacks read shownPlaces_, the copy taken by rebuildList(), and not results_ or
    // popular_. Those may change while the view still holds rows of the earlier list, and the
    // count and the rows must agree.
    listArea_->setRows([this] { return static_cast<int>(shownPlaces_.size()); },
                       [this](QWidget* parent, int index) { return buildPlaceRow(parent, index); });
    root->addWidget(listArea_, 1);

    EmptyStateWidget::Options empty;
    empty.icon = QStringLiteral("search_off");
    empty.message = QStringLiteral("No results found");
    empty.textSize = 16;
    noResults_ = new EmptyStateWidget(empty, this);
    noResults_->setObjectName(QStringLiteral("noResults"));
    // The list and this widget both stretch, but updateView() shows at most one of them, and a
    // hidden widget takes no room in the layout.
    root->addWidget(noResults_, 1);

    // This leads Esc and the window's back to goBack(), so they give the same result as the arrow.
    // With no current navigator there is no handler to set.
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->setBackHandler(this, [this] { return onBackRequested(); });

    // This uses the header label, the tile, the spinners, the list and the empty state without
    // null tests, so it must come after all of them are created.
    updateView();
    if (hasInitial)
        platform::async::fireAndForget(searchInitialValue(), this);
}

LocationSearchScreen::~LocationSearchScreen() {
    openFlag() = false;
    // The waiting callback captures this, so it must not run once the screen is destroyed.
    debounce_.cancel();
}

// Opens the page and waits for its result. The caller gets nothing when a screen is already open,
// there is no navigator, the push fails or the user goes back without a choice. Otherwise it gets
// the map from placeResult(), perhaps with "current" added, or a map holding only "cleared" when
// the user emptied the initial text and went back.
QCoro::Task<std::optional<QVariantMap>>
LocationSearchScreen::show(std::optional<QString> initialValue) {
    if (openFlag())
        co_return std::nullopt;
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        co_return std::nullopt;
    // Set before the push, so a second call made while this one is still waiting is refused.
    openFlag() = true;
    auto pending = navigator->push(
        [initialValue](const platform::nav::RouteSettings&) -> QWidget* {
            return new LocationSearchScreen(initialValue);
        },
        kRouteName);
    if (!pending) {
        // The push gave nothing to wait for, so the flag is taken back here; otherwise later calls
        // would be refused.
        openFlag() = false;
        co_return std::nullopt;
    }
    auto waiting = platform::async::PendingResult::wait(pending);
    const QVariant value = co_await std::move(waiting);
    // A plain back passes an invalid QVariant, which is not a map and so becomes no result.
    if (value.typeId() != QMetaType::QVariantMap)
        co_return std::nullopt;
    std::optional<QVariantMap> result = value.toMap();
    co_return result;
}

bool LocationSearchScreen::isOpen() {
    return openFlag();
}

// Decides whether a place is exact enough to offer, from the types of all its components taken
// together. A city with "locality", "administrative_area_level_1" and "country" passes through the
// accepted list. A state with only the last two fails, unless its name contains a union territory.
bool LocationSearchScreen::isValidPlace(const SearchLocationPlaces& place) {
    QStringList types;
    for (const auto& part : componentsOf(place))
        types += typesOf(part);
    // The count covers all components, so this matches only a place whose single type is
    // "country". A country that also carries "political" gets past this test but finds nothing in
    // the accepted list and is refused at the end.
    if (types.size() == 1 && types.first() == QLatin1String("country"))
        return false;
    if (types.contains(QStringLiteral("administrative_area_level_1"))) {
        static const QStringList unionTerritories{
            QStringLiteral("Delhi"),
            QStringLiteral("Puducherry"),
            QStringLiteral("Chandigarh"),
            QStringLiteral("Lakshadweep"),
            QStringLiteral("Dadra and Nagar Haveli and Daman and Diu"),
            QStringLiteral("Ladakh"),
            QStringLiteral("Jammu and Kashmir"),
        };
        const QString name =
            place.displayName && place.displayName->text ? *place.displayName->text : QString();
        // The name only has to contain the territory, so "New Delhi" matches "Delhi". The
        // comparison is case-sensitive.
        for (const QString& territory : unionTerritories)
            if (name.contains(territory))
                return true;
    }
    static const QStringList accepted{
        QStringLiteral("locality"),
        QStringLiteral("postal_town"),
        QStringLiteral("sublocality"),
        QStringLiteral("administrative_area_level_2"),
        QStringLiteral("administrative_area_level_3"),
        QStringLiteral("point_of_interest"),
        QStringLiteral("establishment"),
    };
    for (const QString& type : types)
        if (accepted.contains(type))
            return true;
    return false;
}

// Flattens a place into the map the caller receives, for searched, built-in and device places
// alike. The simple fields take the last component of their type, whereas the city follows an
// order of preference and takes the first component of a kind.
QVariantMap LocationSearchScreen::placeResult(const SearchLocationPlaces& place) {
    const QList<SearchLocationPlacesAddressComponents> parts = componentsOf(place);
    QString state, country, pincode, subpremise, premise, neighborhood, sublocality, route;
    // The tests are independent, so one component can fill several fields. A later match
    // overwrites an earlier one, even with an empty text: of two "sublocality" components "A" and
    // "B", in that order, "B" is kept.
    for (const auto& part : parts) {
        const QStringList types = typesOf(part);
        const QString text = componentText(part);
        if (types.contains(QStringLiteral("administrative_area_level_1")))
            state = text;
        if (types.contains(QStringLiteral("country")))
            country = text;
        if (types.contains(QStringLiteral("postal_code")))
            pincode = text;
        if (types.contains(QStringLiteral("subpremise")))
            subpremise = text;
        if (types.contains(QStringLiteral("premise")))
            premise = text;
        if (types.contains(QStringLiteral("neighborhood")))
            neighborhood = text;
        if (types.contains(QStringLiteral("sublocality")) ||
            types.contains(QStringLiteral("sublocality_level_1")))
            sublocality = text;
        if (types.contains(QStringLiteral("route")))
            route = text;
    }

    // The city: the first kind in this order whose first component has a text.
    QString city;
    // The order of the kinds matters, not the order of the components. With a route, an
    // "administrative_area_level_2" of "Ahmedabad" and a level 1 of "Gujarat", there is no
    // locality, so the second kind gives the city "Ahmedabad".
    static const QStringList cityOrder{
        QStringLiteral("locality"),
        QStringLiteral("administrative_area_level_2"),
        QStringLiteral("administrative_area_level_3"),
        QStringLiteral("postal_town"),
        QStringLiteral("sublocality"),
        QStringLiteral("administrative_area_level_4"),
        QStringLiteral("administrative_area_level_5"),
    };
    bool found = false;
    for (const QString& type : cityOrder) {
        for (const auto& part : parts) {
            if (!typesOf(part).contains(type))
                continue;
            if (!componentText(part).isEmpty()) {
                city = componentText(part);
                found = true;
            }
            // Only the first component of a kind is looked at. If its text is empty, the search
            // moves on to the next kind and not to another component of the same one.
            break;
        }
        if (found)
            break;
    }
    // The last resort takes the first component that is political, a sublocality or an
    // administrative area of any level, so the city may repeat a wider area. With just "Gujarat"
    // at level 1 and "India", both city and state become "Gujarat".
    if (!found) {
        for (const auto& part : parts) {
            const QStringList types = typesOf(part);
            bool political = types.contains(QStringLiteral("political")) ||
                             types.contains(QStringLiteral("sublocality"));
            for (const QString& type : types)
                political = political || type.contains(QStringLiteral("administrative_area_level"));
            if (political) {
                city = componentText(part);
                break;
            }
        }
    }

    // A coordinate as a value, null when unknown.
    const auto coordinate = [&place](std::optional<double> SearchLocationPlacesLocation::*member) {
        // The member pointer lets one lambda read either coordinate. A missing location and a
        // missing number both give a null QVariant, so an unknown coordinate is not mistaken for
        // 0.
        if (!place.location || !((*place.location).*member).has_value())
            return QVariant();
        return QVariant(((*place.location).*member).value());
    };
    const QVariant latitude = coordinate(&SearchLocationPlacesLocation::latitude);
    const QVariant longitude = coordinate(&SearchLocationPlacesLocation::longitude);
    const auto number = [](const QVariant& value) {
        // Ten significant digits, for the log only: 72.5714 prints as "72.5714". The map below
        // carries the double itself.
        return value.isNull() ? QStringLiteral("null") : QString::number(value.toDouble(), 'g', 10);
    };
    const QString name =
        place.displayName && place.displayName->text ? *place.displayName->text : QString();
    QStringList componentTexts;
    for (const auto& part : parts)
        componentTexts.append(part.toString());
    AppLogger::d(QStringLiteral("--- Selected Place ---"));
    AppLogger::d(QStringLiteral("Display Name: ") + name);
    AppLogger::d(QStringLiteral("City: ") + city);
    AppLogger::d(QStringLiteral("State: ") + state);
    AppLogger::d(QStringLiteral("Country: ") + country);
    AppLogger::d(QStringLiteral("Pincode: ") + pincode);
    AppLogger::d(QStringLiteral("Subpremise: ") + subpremise);
    AppLogger::d(QStringLiteral("Premise: ") + premise);
    AppLogger::d(QStringLiteral("Neighborhood: ") + neighborhood);
    AppLogger::d(QStringLiteral("Sublocality: ") + sublocality);
    AppLogger::d(QStringLiteral("Route: ") + route);
    AppLogger::d(QStringLiteral("Latitude: ") + number(latitude));
    AppLogger::d(QStringLiteral("Longitude: ") + number(longitude));
    AppLogger::d(QStringLiteral("Full Address Components: [") +
                 componentTexts.join(QStringLiteral(", ")) + QLatin1Char(']'));

    // All these keys are present in the result. An unknown text is an empty string and an unknown
    // coordinate a null value, so readers must test the value and not just the key.
    QVariantMap map;
    map.insert(QStringLiteral("place"), QVariant::fromValue(place));
    map.insert(QStringLiteral("city"), city);
    map.insert(QStringLiteral("state"), state);
    map.insert(QStringLiteral("country"), country);
    map.insert(QStringLiteral("lat"), latitude);
    map.insert(QStringLiteral("lng"), longitude);
    map.insert(QStringLiteral("pincode"), pincode);
    map.insert(QStringLiteral("subpremise"), subpremise);
    map.insert(QStringLiteral("premise"), premise);
    map.insert(QStringLiteral("neighborhood"), neighborhood);
    map.insert(QStringLiteral("sublocality"), sublocality);
    map.insert(QStringLiteral("route"), route);
    return map;
}

// Turns a reverse-geocoded position into the same shape as a search result. The name is the
// locality, or the whole address when there is none. A place mark with locality "Surat" and
// administrative area "Gujarat" then gives that city and state in placeResult().
SearchLocationPlaces LocationSearchScreen::placeFromPlacemark(const QString& address,
                                                              double latitude, double longitude,
                                                              const Placemark& placemark) {
    SearchLocationPlaces place;
    place.formattedAddress = address;
    place.location = SearchLocationPlacesLocation{};
    place.location->latitude = latitude;
    place.location->longitude = longitude;
    place.displayName = SearchLocationPlacesDisplayName{};
    place.displayName->text = !placemark.locality.isEmpty() ? placemark.locality : address;
    // The place mark's parts as the components a text search would give, so that one rule
    // (placeResult) reads both.
    QList<SearchLocationPlacesAddressComponents> parts;
    const auto add = [&parts](const QString& text, const char* type) {
        // Empty parts are left out because the last resort in placeResult() takes the first
        // administrative part without looking at its text. An empty level 2 kept before "Gujarat"
        // would give an empty city instead of "Gujarat".
        if (!text.isEmpty())
            parts.append(component(text, text, QString::fromLatin1(type)));
    };
    add(placemark.street, "route");
    add(placemark.subLocality, "sublocality");
    add(placemark.locality, "locality");
    add(placemark.subAdministrativeArea, "administrative_area_level_2");
    add(placemark.administrativeArea, "administrative_area_level_1");
    add(placemark.country, "country");
    add(placemark.postalCode, "postal_code");
    place.addressComponents = parts;
    return place;
}

// These places need no request, so a screen opened without an initial value has rows at once. They
// do not pass through isValidPlace().
QList<SearchLocationPlaces> LocationSearchScreen::builtInPopularPlaces() {
    return {
        mockPlace(QStringLiteral("Ahmedabad"), QStringLiteral("Ahmedabad, Gujarat, India"), 23.0225,
                  72.5714),
        mockPlace(QStringLiteral("Surat"), QStringLiteral("Surat, Gujarat, India"), 21.1702,
                  72.8311),
        mockPlace(QStringLiteral("Gandhinagar"), QStringLiteral("Gandhinagar, Gujarat, India"),
                  23.2156, 72.6369),
        mockPlace(QStringLiteral("Rajkot"), QStringLiteral("Rajkot, Gujarat, India"), 22.3039,
                  70.8022),
        mockPlace(QStringLiteral("Vadodara"), QStringLiteral("Vadodara, Gujarat, India"), 22.3072,
                  73.1812),
    };
}

// The text is captured by value because the callback runs later. closed_ is tested when it runs,
// since the widget can still exist after close().
void LocationSearchScreen::onTextChanged(const QString& text) {
    debounce_.run([this, text] {
        if (!closed_)
            search(text);
    });
}

// Switches between the two modes of the list. An empty text shows the popular places, and any
// other text, spaces included, starts a search and shows the spinner until its answer comes.
void LocationSearchScreen::search(const QString& text) {
    if (text.isEmpty()) {
        // Answers still on their way belong to a text that is gone.
        searches_.invalidate();
        results_.clear();
        searchMode_ = false;
        loading_ = false;
        // The list now comes from popular_ instead of results_, so the rows on screen are out of
        // date even though popular_ itself has not changed.
        ++listVersion_;
        // popular_ is empty here when the screen opened with an initial value or an earlier load
        // brought no usable place. The second test prevents two loads at the same time.
        if (popular_.isEmpty() && !loadingPopular_)
            platform::async::fireAndForget(loadDefaultLocations(), this);
        updateView();
        return;
    }
    // results_ keeps the previous answer while the new one is awaited. The spinner hides those
    // rows, and the tile stays hidden as well instead of appearing for a moment between two
    // searches.
    searchMode_ = true;
    loading_ = true;
    ++listVersion_;
    updateView();
    // Drawing a new ticket makes the earlier ones stale, so a slow answer to "Sur" cannot replace
    // the results for "Surat".
    platform::async::fireAndForget(runSearch(text, searches_.next()), this);
}

QCoro::Task<> LocationSearchScreen::runSearch(QString text,
                                              platform::async::RequestGeneration::Ticket ticket) {
    // Created before the first wait, while the screen certainly exists; it is what tells later
    // whether this may still be used.
    const platform::async::Guard alive(this);
    auto searching = placesService_.textSearch(text);
    const std::optional<SearchLocationEntity> answer = co_await std::move(searching);
    // The order matters: searches_ is a member and may be read only once the screen is known to be
    // alive. A stale answer also leaves loading_ alone, because that flag now belongs to the newer
    // search or was reset by the clear.
    if (!alive || !searches_.isCurrent(ticket))
        co_return; // gone, or a newer search (or a clear) took over
    QList<SearchLocationPlaces> places;
    if (answer && answer->places)
        for (const SearchLocationPlaces& place : *answer->places)
            if (isValidPlace(place))
                places.append(place);
    // A failed request, an empty answer and one whose places were all filtered out end alike, with
    // an empty list and the "No results found" message.
    results_ = places;
    loading_ = false;
    ++listVersion_;
    updateView();
}

// Fills popular_ from the service by a fixed query, for a screen that did not start with the
// built-in places. It takes no ticket: its answer goes to popular_, which typed searches do not
// touch.
QCoro::Task<> LocationSearchScreen::loadDefaultLocations() {
    if (!popular_.isEmpty() || loadingPopular_)
        co_return;
    const platform::async::Guard alive(this);
    loadingPopular_ = true;
    updateView();
    try {
        auto searching = placesService_.textSearch(kPopularQuery);
        const std::optional<SearchLocationEntity> answer = co_await std::move(searching);
        if (!alive)
            co_return;
        // A failed or empty answer leaves popular_ empty, so the next time the box is cleared the
        // load is tried again.
        if (answer && answer->places && !answer->places->isEmpty()) {
            QList<SearchLocationPlaces> places;
            // Keeps the first kPopularLimit valid places in the order of the answer; refused
            // places do not count towards the limit.
            for (const SearchLocationPlaces& place : *answer->places)
                if (isValidPlace(place) && places.size() < kPopularLimit)
                    places.append(place);
            popular_ = places;
            ++listVersion_;
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading default locations: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (!alive)
            co_return;
    }
    // Reached after success and failure alike. If the flag stayed set, the spinner would never go
    // and search() would not start another load.
    loadingPopular_ = false;
    updateView();
}

// Waits for the next frame, so the page can appear before the search begins. The user may leave in
// that time, hence the tests after the wait. The search then starts directly, without the
// debounce.
QCoro::Task<> LocationSearchScreen::searchInitialValue() {
    const platform::async::Guard alive(this);
    auto frame = platform::async::afterNextFrame();
    co_await std::move(frame);
    if (!alive || closed_ || !initialValue_)
        co_return;
    search(*initialValue_);
}

void LocationSearchScreen::selectPlace(const SearchLocationPlaces& place) {
    close(placeResult(place));
}

// Tells "emptied on purpose" from "left without a choice". Opened with "Surat" and then emptied,
// the screen answers with "cleared" set to true; opened empty, or left with text in the box, it
// answers with nothing. Spaces alone count as empty.
void LocationSearchScreen::goBack() {
    if (query_.get().trimmed().isEmpty() && initialValue_ && !initialValue_->isEmpty())
        close(QVariantMap{{QStringLiteral("cleared"), true}});
    else
        close(QVariant());
}

QCoro::Task<bool> LocationSearchScreen::onBackRequested() {
    // Esc and the window's back act as the back arrow, which closes the screen itself.
    goBack();
    // The answer is false because goBack() has already dealt with leaving the page.
    co_return false;
}

// Ends the screen with a result. The first call wins: if the user goes back while the position is
// still being found, the later result stops at the closed_ test.
void LocationSearchScreen::close(const QVariant& result) {
    if (closed_)
        return;
    closed_ = true;
    // The widget can live on for a while after this call, so the waiting search is dropped and the
    // tickets of running ones are made stale before the page is left.
    debounce_.cancel();
    searches_.invalidate();
    openFlag() = false;
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    // back() acts on the navigator's current page, so it is called only while that page is this
    // one; otherwise it would close another page.
    if (navigator != nullptr && navigator->currentPage() == this)
        navigator->back(result);
}

void LocationSearchScreen::showError(const QString& message) {
    ToastOptions options;
    options.durationMs = kToastDurationMs;
    ModernToast::showError(message, this, options);
}

// Finds the device's position, then its address, then its place marks, and closes the screen with
// the result. Each step needs the one before. A missing position or address shows a toast, and an
// exception is logged and shown; in these cases the screen stays open and the tile can be used
// again.
QCoro::Task<> LocationSearchScreen::getCurrentLocation() {
    // Enter, Space or a click can arrive again while a lookup is running; this keeps a second one
    // from starting.
    if (locating_ || closed_)
        co_return;
    const platform::async::Guard alive(this);
    locating_ = true;
    updateView();
    try {
        auto locating = LocationHelper::getCurrentPosition(
            platform::services::LocationAccuracy::High,
            std::chrono::milliseconds(kPositionTimeLimitMs), this);
        const std::optional<platform::services::GeoPosition> position =
            co_await std::move(locating);
        if (!alive)
            co_return;
        if (!position) {
            showError(QStringLiteral("Unable to get current location. Please check permissions."));
        } else {
            auto resolving =
                LocationHelper::getAddressFromCoordinates(position->latitude, position->longitude);
            const std::optional<QString> address = co_await std::move(resolving);
            if (!alive)
                co_return;
            if (!address) {
                showError(QStringLiteral("Unable to get address for current location."));
            } else {
                auto geocoding = platform::services::Services::instance().location().reverseGeocode(
                    position->latitude, position->longitude);
                const QList<Placemark> placemarks = co_await std::move(geocoding);
                if (!alive)
                    co_return;
                // Thrown to reach the catch below, so an empty answer is logged, shown and cleaned
                // up like any other error of the lookup.
                if (placemarks.isEmpty())
                    throw std::runtime_error("No address details found for this position");
                locating_ = false;
                // The device's own position: the home calls it the current location.
                QVariantMap result = placeResult(placeFromPlacemark(
                    *address, position->latitude, position->longitude, placemarks.first()));
                // Added after placeResult(), so only this path sets the key; a place picked from
                // the list has no "current" entry.
                result.insert(QStringLiteral("current"), true);
                close(result);
                co_return;
            }
        }
    } catch (...) {
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Error getting current location: ") + error);
        // The exception may come out of a wait during which the screen was destroyed. The log line
        // above uses no member, but the toast needs the living widget.
        if (!alive)
            co_return;
        showError(QStringLiteral("Error getting location: ") + error);
    }
    if (!alive)
        co_return;
    // The failure paths meet here, and the tile becomes clickable again. The success path has
    // returned earlier, after resetting the flag itself.
    locating_ = false;
    updateView();
}

// Sets the visible parts from the current flags and lists alone, so it can be called at any time
// after the widgets exist and as often as needed. Code that changes one of those flags or lists
// must call it for the change to show.
void LocationSearchScreen::updateView() {
    const bool queryEmpty = query_.get().isEmpty();
    popularHeader_->setVisible(!searchMode_ && queryEmpty && !popular_.isEmpty());
    // The tile is hidden only while there are results in search mode. It therefore stays during a
    // first search and beside "No results found", where the current location is still a useful way
    // on.
    tile_->setVisible(!searchMode_ || results_.isEmpty());
    static_cast<ClickableFrame*>(tile_)->setEnabledForClicks(!locating_);
    tileIcon_->setVisible(!locating_);
    tileSpinner_->setVisible(locating_);
    tileTitle_->setText(locating_ ? QStringLiteral("Getting current location...")
                                  : QStringLiteral("Use Current Location"));

    // At most one of spinner, list and empty state shows. After a search without results, spinning
    // and listing are both false and the message appears. Outside search mode the list counts as
    // showing even when it has no rows, so the message belongs to searches alone.
    const bool spinning = loading_ || loadingPopular_;
    const bool listing = !spinning && (!searchMode_ || !results_.isEmpty());
    listSpinner_->setVisible(spinning);
    listArea_->setVisible(listing);
    noResults_->setVisible(!spinning && !listing);
    // Rows are rebuilt only when the list is visible and its version has changed. A search raises
    // the version at its start and again at its answer, yet causes one rebuild, since the spinner
    // covers the first. Other calls, such as those for the tile, leave the rows and the scroll
    // position alone.
    if (listing && shownVersion_ != listVersion_)
        rebuildList();
}

// Takes a copy of the list to show, together with the mode it came from. Both must be in place
// before resetRows(), because the view's callbacks read them for the row count and the row
// widgets.
void LocationSearchScreen::rebuildList() {
    shownVersion_ = listVersion_;
    shownPlaces_ = searchMode_ ? results_ : popular_;
    shownAsResults_ = searchMode_;
    listArea_->resetRows();
    listArea_->layoutNow();
}

QWidget* LocationSearchScreen::buildPlaceRow(QWidget* parent, int index) {
    // An index outside the copied list gives no widget, instead of reading past the end of it.
    if (index < 0 || index >= shownPlaces_.size())
        return nullptr;
    // A row after the first has the divider above it.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (index > 0) {
        auto* divider = new QFrame(box);
        divider->setObjectName(QStringLiteral("placeDivider"));
        divider->setFixedHeight(1);
        divider->setStyleSheet(
            AppTheme::dividerSheet(AppColors::grey200, AppTheme::Divider::Fill, 16));
        column->addWidget(divider);
    }
    // The click callback keeps its own copy of the place, not an index or a reference, so a pick
    // returns the place shown in that row even if shownPlaces_ is replaced while the row exists.
    const SearchLocationPlaces place = shownPlaces_.at(index);
    column->addWidget(placeRow(
        place, shownAsResults_, [this, place] { selectPlace(place); }, box));
    return box;
}

} // namespace corvane
