// The full-window place picker of the address forms. Typed text goes to the places text search
// (after a 500 ms pause), the popular locations are offered while nothing is typed, or the
// device's present position is used. The screen closes with the picked place's map (see
// placeResult), with {"cleared": true} when the user emptied the form's location and went back,
// or with nothing.
//
//     const std::optional<QVariantMap> picked = co_await LocationSearchScreen::show(current);
//
// Only one such screen is open at a time across the app. Only the newest search may set the
// results; clearing the text drops the searches still under way.
#pragma once

#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/widget/location/google_places_service.h"
#include "platform/async/request_generation.h"
#include "platform/services/location.h"
#include "platform/state/rx.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QToolButton;

namespace corvane {

class CustomSearchField;
class EmptyStateWidget;
class PagedListView;
class ScrollToLoadSpinner;

class LocationSearchScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 500;
    static constexpr int kPopularLimit = 10;
    static constexpr int kPositionTimeLimitMs = 15'000;
    static constexpr int kToastDurationMs = 2'000;
    static const QString kRouteName;
    static const QString kPopularQuery;

    explicit LocationSearchScreen(std::optional<QString> initialValue = std::nullopt,
                                  QWidget* parent = nullptr);
    ~LocationSearchScreen() override;

    // Pushes the screen on the current navigator and gives what it closes with. Nothing at once
    // while another location screen is open, or when there is no navigator.
    static QCoro::Task<std::optional<QVariantMap>> show(std::optional<QString> initialValue = {});
    [[nodiscard]] static bool isOpen();

    // The rules of the lists and of a pick.
    // Whether a place of an answer is listed (a bare country is not; cities, areas and
    // establishments are).
    [[nodiscard]] static bool isValidPlace(const SearchLocationPlaces& place);
    // The map a pick closes the screen with: "place" (the record), "city", "state", "country",
    // "lat", "lng" (null when unknown), "pincode", "subpremise", "premise", "neighborhood",
    // "sublocality", "route"; address values are texts, "" when not found. Writes the pick to
    // the debug log.
    [[nodiscard]] static QVariantMap placeResult(const SearchLocationPlaces& place);
    // A place built from the address text, the position and a geocoder's place mark.
    [[nodiscard]] static SearchLocationPlaces
    placeFromPlacemark(const QString& address, double latitude, double longitude,
                       const platform::services::Placemark& placemark);
    // The popular locations offered when the screen opens without a value.
    [[nodiscard]] static QList<SearchLocationPlaces> builtInPopularPlaces();

    // What the screen shows now.
    [[nodiscard]] QString query() const { return query_.get(); }
    [[nodiscard]] const QList<SearchLocationPlaces>& results() const { return results_; }
    [[nodiscard]] const QList<SearchLocationPlaces>& popularPlaces() const { return popular_; }
    [[nodiscard]] bool isSearchMode() const { return searchMode_; }
    [[nodiscard]] bool isLoading() const { return loading_; }
    [[nodiscard]] bool isLocating() const { return locating_; }
    [[nodiscard]] bool isLoadingPopular() const { return loadingPopular_; }
    [[nodiscard]] CustomSearchField* searchField() const { return searchField_; }

    // Runs a search for `text` now: "" clears the results and offers the popular list.
    void search(const QString& text);
    // Closes the screen with the place's map.
    void selectPlace(const SearchLocationPlaces& place);
    // The back arrow: the cleared marker when an initial value was emptied, else nothing.
    void goBack();
    // "Use Current Location".
    QCoro::Task<> getCurrentLocation();

private:
    void onTextChanged(const QString& text);
    QCoro::Task<> runSearch(QString text, platform::async::RequestGeneration::Ticket ticket);
    QCoro::Task<> loadDefaultLocations();
    QCoro::Task<> searchInitialValue();
    QCoro::Task<bool> onBackRequested();
    void close(const QVariant& result);
    void showError(const QString& message);
    void updateView();
    void rebuildList();
    // The row of shown place `index`, under a divider when it is not the first.
    QWidget* buildPlaceRow(QWidget* parent, int index);

    std::optional<QString> initialValue_;
    GooglePlacesService placesService_;
    platform::state::Rx<QString> query_;
    QList<SearchLocationPlaces> results_;
    QList<SearchLocationPlaces> popular_;
    bool searchMode_ = false;
    bool loading_ = false;
    bool locating_ = false;
    bool loadingPopular_ = false;
    bool closed_ = false;
    DebounceHelper debounce_{kDebounceMs};
    platform::async::RequestGeneration searches_;
    // Bumped when the listed places change; the rows are rebuilt only then.
    int listVersion_ = 0;
    int shownVersion_ = -1;
    // The places the list shows, and whether they are search results (else popular cities).
    QList<SearchLocationPlaces> shownPlaces_;
    bool shownAsResults_ = false;

    QToolButton* backButton_ = nullptr;
    CustomSearchField* searchField_ = nullptr;
    QLabel* popularHeader_ = nullptr;
    QWidget* tile_ = nullptr;
    QLabel* tileIcon_ = nullptr;
    ScrollToLoadSpinner* tileSpinner_ = nullptr;
    QLabel* tileTitle_ = nullptr;
    ScrollToLoadSpinner* listSpinner_ = nullptr;
    PagedListView* listArea_ = nullptr;
    QWidget* noResults_ = nullptr;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::SearchLocationPlaces)
