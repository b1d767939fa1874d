/*
 * Tests the location search screen, from its static rules for places up to a full pick made from a
 * form. The rules are fed parsed places directly; the other tests open the screen through
 * openFromForm, then type, click and move a fake clock by hand. Lists are read back from the
 * visible row widgets, and what the screen hands over is read from the form's done and result.
 * Server answers are set up before the screen opens, because an initial value starts a search at
 * once.
 */
#include "address_form_fixture.h"
#include "location_fixture.h"

#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/services/fakes/fake_location.h"
#include "platform/services/services.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using corvane::LocationSearchScreen;
using corvane::SearchLocationPlaces;
using customertest::settle;
using customertest::spinUntil;
using namespace locationtest;

namespace {

// A position source without a geocoder of its own, as on this desktop.
class NoGeocoderLocation final : public platform::services::Location {
public:
    // Service and permission both report success, so locating gets as far as reverse geocoding,
    // which this class does not override and so leaves to the base class.
    QCoro::Task<bool> isServiceEnabled() override { co_return true; }
    QCoro::Task<platform::services::LocationPermission> checkPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    QCoro::Task<platform::services::LocationPermission> requestPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    QCoro::Task<platform::services::GeoPosition>
    currentPosition(platform::services::LocationAccuracy,
                    std::optional<std::chrono::milliseconds>) override {
        co_return platform::services::GeoPosition{18.52, 73.85, 5, {}};
    }
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }
};

// The form pushed on the window's navigator, and the location screen opened from it.
struct Opened {
    // Both are plain pointers that own nothing. The screen can be destroyed once it is left, so
    // screen must not be used after that; form can still be read for the result.
    AddressFormFixture* form = nullptr;
    LocationSearchScreen* screen = nullptr;
};

// The initial text has to be in the form before the click, since the screen takes its starting
// value from there when it opens.
Opened openFromForm(PlacesEnvironment& env, const QString& initial = {}) {
    Opened opened;
    opened.form = AddressFormFixture::push(env.app->navigator);
    opened.form->location->setText(initial);
    QTest::mouseClick(opened.form->pick, Qt::LeftButton);
    // The cast gives null when the page on top is not a search screen, so the pointer also shows
    // whether the click opened one.
    opened.screen = qobject_cast<LocationSearchScreen*>(env.app->navigator.currentPage());
    settle();
    return opened;
}

void typeInto(LocationSearchScreen* screen, const QString& text) {
    // Keys go to the editor one by one, as real typing does, and add to the text already there:
    // "A" followed by a later "b" searches for "Ab".
    QTest::keyClicks(screen->searchField()->editor(), text);
}

// Names of the rows listed now, in order.
QStringList listedNames(const LocationSearchScreen* screen) {
    QStringList names;
    // Hidden rows are passed over, including rows whose parent is hidden, so a list that exists
    // behind the current one does not count.
    for (QWidget* row : screen->findChildren<QWidget*>(QStringLiteral("placeRow")))
        if (row->isVisible())
            names.append(row->findChild<QLabel*>(QStringLiteral("placeName"))->text());
    return names;
}

// A widget that was never built and one that is merely hidden both give false, so the tests do not
// depend on which way the screen takes a part away.
bool shown(const LocationSearchScreen* screen, const char* name) {
    auto* widget = screen->findChild<QWidget*>(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisible();
}

// With two visible rows of the same name the first one is returned; with none the result is null,
// which a caller must not click.
QWidget* rowNamed(const LocationSearchScreen* screen, const QString& name) {
    for (QWidget* row : screen->findChildren<QWidget*>(QStringLiteral("placeRow")))
        if (row->isVisible() &&
            row->findChild<QLabel*>(QStringLiteral("placeName"))->text() == name)
            return row;
    return nullptr;
}

} // namespace

class LocationSearchScreenTest : public QObject {
    Q_OBJECT

private slots:
    // --- the rules of the lists and of a pick ------------------------------------------------

    void isValidPlace_data() {
        // The column holds raw JSON and the test parses it with placeOf, so a row can also
        // describe a place that lacks whole members.
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<bool>("valid");
        QTest::newRow("only country")
            << placeJson("India", "India", {{"India", {"country"}}}) << false;
        // The extra "political" type must not rescue a country: it says nothing about how precise
        // the place is.
        QTest::newRow("country and political")
            << placeJson("India", "India", {{"India", {"country", "political"}}}) << false;
        // This row and the next have the same component types, and neither has a locality. Delhi
        // passes and Kerala does not, so the rule has to look at the component's text as well as
        // its type.
        QTest::newRow("union territory at state level")
            << placeJson("New Delhi", "New Delhi, Delhi, India",
                         {{"Delhi", {"administrative_area_level_1", "political"}},
                          {"India", {"country", "political"}}})
            << true;
        QTest::newRow("another state at state level")
            << placeJson("Kerala", "Kerala, India",
                         {{"Kerala", {"administrative_area_level_1", "political"}},
                          {"India", {"country", "political"}}})
            << false;
        // An establishment is enough without a city or a state, whereas the street in the next row
        // is not.
        QTest::newRow("establishment")
            << placeJson("City Mall", "MG Road", {{"City Mall", {"establishment"}}}) << true;
        QTest::newRow("route only")
            << placeJson("MG Road", "MG Road", {{"MG Road", {"route"}}}) << false;
        // The addressComponents member is absent here, not empty, so the rule must cope with a
        // place that has no component list at all.
        QTest::newRow("no components") << QByteArray("{\"displayName\":{\"text\":\"X\"}}") << false;
        QTest::newRow("city") << cityJson("Mysuru") << true;
    }
    void isValidPlace() {
        QFETCH(QByteArray, place);
        QFETCH(bool, valid);
        QCOMPARE(LocationSearchScreen::isValidPlace(placeOf(place)), valid);
    }

    void placeResult_data() {
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("sublocality");
        QTest::addColumn<QString>("pincode");
        // There is no locality, so the city comes from administrative_area_level_2: the result is
        // "Pune", not the display name "Baramati".
        QTest::newRow("city from the district")
            << placeJson("Baramati", "Baramati",
                         {{"Pune", {"administrative_area_level_2", "political"}},
                          {"Maharashtra", {"administrative_area_level_1", "political"}},
                          {"413102", {"postal_code"}}})
            << "Pune"
            << "Maharashtra"
            << ""
            << "413102";
        // One component fills two fields here: with no locality or district to use, the
        // sublocality also serves as the city.
        QTest::newRow("level 1 sublocality only")
            << placeJson("Kothrud", "Kothrud", {{"Kothrud", {"sublocality_level_1", "political"}}})
            << "Kothrud"
            << ""
            << "Kothrud"
            << "";
        QTest::newRow("no components")
            << QByteArray("{\"displayName\":{\"text\":\"X\"},\"location\":{\"latitude\":1,"
                          "\"longitude\":2}}")
            << ""
            << ""
            << ""
            << "";
        // Both of the first two components carry the type "sublocality", and the second replaces
        // the first, giving "Baner". The city is still "Pune", because a locality goes before a
        // sublocality.
        QTest::newRow("the later sublocality wins")
            << placeJson("Baner", "Baner",
                         {{"Baner Gaon", {"sublocality", "sublocality_level_2"}},
                          {"Baner", {"sublocality", "sublocality_level_1"}},
                          {"Pune", {"locality"}}})
            << "Pune"
            << ""
            << "Baner"
            << "";
        // The locality comes first in the list but has no text, so it must not block the search
        // for a city, which goes on to administrative_area_level_3 and finds "Haveli".
        QTest::newRow("a locality without text gives way")
            << placeJson("Hadapsar", "Hadapsar",
                         {{"", {"locality"}, false}, {"Haveli", {"administrative_area_level_3"}}})
            << "Haveli"
            << ""
            << ""
            << "";
    }
    void placeResult() {
        QFETCH(QByteArray, place);
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, sublocality);
        QFETCH(QString, pincode);
        const QVariantMap map = LocationSearchScreen::placeResult(placeOf(place));
        QCOMPARE(map.value("city").toString(), city);
        QCOMPARE(map.value("state").toString(), state);
        QCOMPARE(map.value("sublocality").toString(), sublocality);
        QCOMPARE(map.value("pincode").toString(), pincode);
        // toString() gives an empty string for a missing key too, so the type is checked instead:
        // a missing key would give an invalid QVariant, while these keys must be present as
        // strings even when nothing was found.
        for (const char* key : {"country", "subpremise", "premise", "neighborhood", "route"})
            QCOMPARE(map.value(key).typeId(), QMetaType::QString);
        // The whole place travels in the map beside the separate fields, so a receiver can still
        // get at it.
        QVERIFY(map.value("place").canConvert<SearchLocationPlaces>());
    }

    void popularSuratPick() {
        // The capture has to exist before placeResult runs, because the selected place is logged
        // during that call.
        testsupport::LogCapture log;
        const QList<SearchLocationPlaces> popular = LocationSearchScreen::builtInPopularPlaces();
        QCOMPARE(popular.size(), 5);
        // Index 1 is the second city of the built-in list, the same order that the screen tests
        // expect in the visible rows.
        const QVariantMap map = LocationSearchScreen::placeResult(popular.at(1));
        QCOMPARE(map.value("city").toString(), QStringLiteral("Surat"));
        QCOMPARE(map.value("state").toString(), QStringLiteral("Gujarat"));
        QCOMPARE(map.value("country").toString(), QStringLiteral("India"));
        QCOMPARE(map.value("pincode").toString(), QString());
        QCOMPARE(map.value("lat").toDouble(), 21.1702);
        QCOMPARE(map.value("lng").toDouble(), 72.8311);
        QCOMPARE(map.value("place").value<SearchLocationPlaces>().formattedAddress,
                 std::optional<QString>(QStringLiteral("Surat, Gujarat, India")));
        // Exactly one line, so building the result once must not log the pick twice.
        QCOMPARE(log.withStart(QStringLiteral("--- Selected Place ---")).size(), 1);
        QCOMPARE(log.withStart(QStringLiteral("City: Surat")).size(), 1);
    }

    // --- typing -------------------------------------------------------------------------------

    void typingIsDebounced() {
        PlacesEnvironment env;
        env.answerPlaces(placesJson({cityJson("Pune")}));
        const Opened opened = openFromForm(env);
        // Each key is followed by 200 ms. The 600 ms of the loop exceed the 500 ms delay, yet no
        // single pause reaches it, so each key must start the wait anew.
        for (const QChar c : QStringLiteral("Pun")) {
            typeInto(opened.screen, QString(c));
            env.clock->advance(200);
            settle();
        }
        // Without the round trip the empty list could just mean that a request had not arrived
        // yet.
        QVERIFY(env.server->roundTrip());
        QVERIFY(env.placesRequests().isEmpty());
        // 200 ms have passed since the last key, so 300 more complete the 500 ms pause.
        env.clock->advance(300);
        QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 1));
        // A second round trip gives a surplus request time to arrive, so that the exact comparison
        // of the queries would show it.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.queries(), QStringList{"Pun"});
        QVERIFY(spinUntil([&] { return listedNames(opened.screen) == QStringList{"Pune"}; }));
        QVERIFY(!shown(opened.screen, "currentLocationTile")); // results hide the tile
    }

    void oneCharacterAndAPauseSearches() {
        PlacesEnvironment env;
        env.answerPlaces(placesJson({cityJson("Goa")}));
        const Opened opened = openFromForm(env);
        typeInto(opened.screen, QStringLiteral("G"));
        // 499 ms must send nothing and the next one must send the request, which pins the delay to
        // 500 ms and shows that a single character is enough to search.
        env.clock->advance(499);
        QVERIFY(env.server->roundTrip());
        QVERIFY(env.placesRequests().isEmpty());
        env.clock->advance(1);
        QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 1));
        QCOMPARE(env.queries(), QStringList{"G"});
    }

    void theLatestSearchWins() {
        PlacesEnvironment env;
        // Queued answers go out in order, so the first search gets "Slow" and the second gets
        // "Fast". Both are held back to let the test choose which one arrives first.
        env.server->queueAnswer(
            kPlacesPath, testsupport::FakeAnswer::json(placesJson({cityJson("Slow")})).heldBack());
        env.server->queueAnswer(
            kPlacesPath, testsupport::FakeAnswer::json(placesJson({cityJson("Fast")})).heldBack());
        const Opened opened = openFromForm(env);
        typeInto(opened.screen, QStringLiteral("A"));
        env.clock->advance(500);
        QVERIFY(env.server->waitForHeld(kPlacesPath, 1));
        // The first search is still waiting for its answer when this key starts the second one.
        typeInto(opened.screen, QStringLiteral("b"));
        env.clock->advance(500);
        QVERIFY(env.server->waitForHeld(kPlacesPath, 2));
        QCOMPARE(env.queries(), (QStringList{"A", "Ab"}));

        // The newer answer is let go first, so the older one arrives last and would overwrite the
        // list if the screen simply took whatever came in.
        QVERIFY(env.server->releaseNewestHeld(kPlacesPath));
        QVERIFY(spinUntil([&] { return listedNames(opened.screen) == QStringList{"Fast"}; }));
        // Loading ends with the newest search, although the older request is still unanswered at
        // this point.
        QVERIFY(!opened.screen->isLoading());
        QVERIFY(env.server->releaseHeld(kPlacesPath));
        QVERIFY(env.waitUntilAnswered());
        // The late answer must have had its chance to change the rows before they are compared
        // again; checking sooner would prove nothing.
        settle();
        QCOMPARE(listedNames(opened.screen), QStringList{"Fast"});
    }

    void clearingDropsTheSearchInFlight() {
        PlacesEnvironment env;
        env.server->queueAnswer(
            kPlacesPath, testsupport::FakeAnswer::json(placesJson({cityJson("Late")})).heldBack());
        const Opened opened = openFromForm(env);
        typeInto(opened.screen, QStringLiteral("La"));
        env.clock->advance(500);
        QVERIFY(env.server->waitForHeld(kPlacesPath, 1));
        // The search is really under way before the clear click, so the test covers a request in
        // flight and not one still waiting for the typing pause.
        QVERIFY(opened.screen->isLoading());
        QTest::mouseClick(opened.screen->searchField()->clearButton(), Qt::LeftButton);
        // Checked without waiting: the click itself ends the loading state, not the answer that
        // arrives later.
        QVERIFY(!opened.screen->isLoading());
        QVERIFY(env.server->releaseHeld(kPlacesPath));
        QVERIFY(env.waitUntilAnswered());
        settle();
        QVERIFY(!opened.screen->isSearchMode());
        // The screen opened without an initial value, so clearing brings back the five built-in
        // cities, and "Late" must not be among them.
        QCOMPARE(listedNames(opened.screen),
                 (QStringList{"Ahmedabad", "Surat", "Gandhinagar", "Rajkot", "Vadodara"}));
        QVERIFY(shown(opened.screen, "popularHeader"));
    }

    void aSilentServerEndsInNoResults() {
        PlacesEnvironment env;
        env.server->setAnswer(kPlacesPath, testsupport::FakeAnswer::silent());
        const Opened opened = openFromForm(env);
        typeInto(opened.screen, QStringLiteral("Nowhere"));
        env.clock->advance(500);
        QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 1));
        QVERIFY(shown(opened.screen, "listSpinner"));
        // The clock moves only after the request has arrived. The typing delay is over by then, so
        // this step uses up the service's own time limit.
        env.clock->advance(corvane::GooglePlacesService::kTimeLimitMs);
        QVERIFY(spinUntil([&] { return !opened.screen->isLoading(); }));
        // A timed-out search looks like one that found nothing: the text is still in the box, so
        // the popular cities stay hidden, but the current location is offered again.
        QVERIFY(shown(opened.screen, "noResults"));
        QVERIFY(shown(opened.screen, "currentLocationTile"));
        QVERIFY(!shown(opened.screen, "listSpinner"));
        QVERIFY(!shown(opened.screen, "popularHeader"));
    }

    // --- opening and leaving ------------------------------------------------------------------

    void showWhileOpenGivesNothingAndANewScreenLater() {
        PlacesEnvironment env;
        const Opened opened = openFromForm(env);
        QVERIFY(opened.screen != nullptr);
        // A QPointer turns null when its object is destroyed, so it can be examined after the
        // screen has closed, which a plain pointer would not allow.
        const QPointer<LocationSearchScreen> first(opened.screen);
        QVERIFY(LocationSearchScreen::isOpen());
        const int depth = env.app->navigator.depth();
        // The outer optional is set when show() has ended, the inner one when it brought a result.
        // The second call must end with the outer set and the inner empty.
        std::optional<std::optional<QVariantMap>> second;
        auto run = [&]() -> QCoro::Task<> {
            auto showing = LocationSearchScreen::show(QStringLiteral("x"));
            second = co_await std::move(showing);
        };
        auto task = run();
        QVERIFY(spinUntil([&] { return second.has_value(); }));
        QVERIFY(!second->has_value());
        // An unchanged depth proves that the refused call did not push a page of its own.
        QCOMPARE(env.app->navigator.depth(), depth);

        QTest::mouseClick(opened.screen->findChild<QToolButton*>(QStringLiteral("backButton")),
                          Qt::LeftButton);
        QVERIFY(spinUntil([&] { return opened.form->done; }));
        // Leaving has to reset the open state, otherwise the next click on the form would be
        // refused like the second call above.
        QVERIFY(!LocationSearchScreen::isOpen());
        QTest::mouseClick(opened.form->pick, Qt::LeftButton);
        auto* again = qobject_cast<LocationSearchScreen*>(env.app->navigator.currentPage());
        QVERIFY(again != nullptr);
        // A new screen: the first one is gone (its memory may serve the new one) or another.
        QVERIFY(first.isNull() || again != first.data());
    }

    void back_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("cleared");
        // The result tells the form whether to drop its old value. Only an initial value that was
        // emptied gives {"cleared": true}; an unchanged one and one that was never there both give
        // no result.
        QTest::newRow("emptied initial value") << "Pune" << true << true;
        QTest::newRow("kept initial value") << "Pune" << false << false;
        QTest::newRow("no initial value") << "" << false << false;
    }
    void back() {
        QFETCH(QString, initial);
        QFETCH(bool, empty);
        QFETCH(bool, cleared);
        PlacesEnvironment env;
        env.answerPlaces(placesJson({cityJson("Pune")}));
        const Opened opened = openFromForm(env, initial);
        if (!initial.isEmpty()) {
            // The clock is not advanced here, so the search for an initial value must start
            // without the typing delay.
            QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 1)); // the initial value searches
            QCOMPARE(env.queries().first(), initial);
        }
        if (empty)
            QTest::mouseClick(opened.screen->searchField()->clearButton(), Qt::LeftButton);
        QTest::mouseClick(opened.screen->findChild<QToolButton*>(QStringLiteral("backButton")),
                          Qt::LeftButton);
        QVERIFY(spinUntil([&] { return opened.form->done; }));
        if (cleared)
            QCOMPARE(opened.form->result, (QVariantMap{{"cleared", true}}));
        else
            QVERIFY(!opened.form->result.has_value());
    }

    void emptiedInitialValueLoadsTenPopularPlaces() {
        PlacesEnvironment env;
        // The country comes first and fails isValidPlace, and twelve cities follow. Of these 13
        // places 12 are valid, and the list stops at 10, beginning with "City1".
        QList<QByteArray> many{placeJson("India", "India", {{"India", {"country"}}})};
        for (int i = 1; i <= 12; ++i)
            many.append(cityJson("City" + QByteArray::number(i)));
        // The order of the two answers matters: the first serves the search for the initial value,
        // the second the request for popular places made after clearing.
        env.server->queueAnswer(kPlacesPath,
                                testsupport::FakeAnswer::json(placesJson({cityJson("Pune")})));
        env.server->queueAnswer(kPlacesPath, testsupport::FakeAnswer::json(placesJson(many)));
        const Opened opened = openFromForm(env, QStringLiteral("Pune"));
        QVERIFY(spinUntil([&] { return listedNames(opened.screen) == QStringList{"Pune"}; }));
        // While the initial value is being searched, no popular places are loaded, neither
        // built-in nor from the server; the clear click below is what asks for them.
        QVERIFY(opened.screen->popularPlaces().isEmpty());
        QTest::mouseClick(opened.screen->searchField()->clearButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 2));
        QVERIFY(spinUntil([&] { return !opened.screen->isLoadingPopular(); }));
        settle();
        QCOMPARE(env.queries().last(), QStringLiteral("Major cities in India"));
        QCOMPARE(listedNames(opened.screen).size(), 10);
        QCOMPARE(listedNames(opened.screen).first(), QStringLiteral("City1"));
        QVERIFY(shown(opened.screen, "popularHeader"));
    }

    // --- the current location -----------------------------------------------------------------

    void currentLocationFailures_data() {
        // The number picks the one step that is broken; the test sets up a working run first and
        // then spoils just that step.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no position")
            << 0 << "Unable to get current location. Please check permissions.";
        QTest::newRow("no address") << 1 << "Unable to get address for current location.";
        QTest::newRow("geocoder throws") << 2 << "Error getting location: geocoder down";
        QTest::newRow("desktop has no geocoder")
            << 3 << "Error getting location: Reverse geocoding is not available on this system";
    }
    void currentLocationFailures() {
        QFETCH(int, failure);
        QFETCH(QString, toast);
        PlacesEnvironment env;
        env.fakes.location->setPosition({18.52, 73.85, 5, {}});
        // Two geocoders take part: this server answer supplies the formatted address, while the
        // location service supplies the separate address parts. Row 1 spoils the former, rows 2
        // and 3 the latter.
        env.server->setAnswer(kGeocodePath,
                              testsupport::FakeAnswer::json(
                                  "{\"results\":[{\"formatted_address\":\"FC Road, Pune\"}]}"));
        if (failure == 0)
            env.fakes.location->setPermission(
                platform::services::LocationPermission::DeniedForever);
        if (failure == 1)
            env.server->setAnswer(kGeocodePath, testsupport::FakeAnswer::json("{\"results\":[]}"));
        if (failure == 2)
            env.fakes.location->setReverseGeocodeError(QStringLiteral("geocoder down"));
        // The service is swapped before the screen opens, so locating uses this class and not the
        // fake set up above.
        if (failure == 3)
            platform::services::Services::instance().setLocation(
                std::make_shared<NoGeocoderLocation>());
        const Opened opened = openFromForm(env);
        QTest::mouseClick(opened.screen->findChild<QWidget*>(QStringLiteral("currentLocationTile")),
                          Qt::LeftButton);
        QVERIFY(spinUntil([&] { return !opened.screen->isLocating(); }));
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(env.app->toastKind(), QStringLiteral("error"));
        QVERIFY(!opened.form->done); // the screen stays open
        // After a failure the tile must be back in its idle state, ready for another try, and not
        // stuck on the locating title.
        QCOMPARE(opened.screen->findChild<QLabel*>(QStringLiteral("currentLocationTitle"))->text(),
                 QStringLiteral("Use Current Location"));
    }

    void currentLocationPopsThePlaceMark() {
        PlacesEnvironment env;
        env.fakes.location->setPosition({18.52, 73.85, 5, {}});
        // Holding this answer back stops the run halfway, so the locating state can be examined
        // for as long as the test needs.
        env.server->setAnswer(kGeocodePath,
                              testsupport::FakeAnswer::json(
                                  "{\"results\":[{\"formatted_address\":\"FC Road, Pune\"}]}")
                                  .heldBack());
        platform::services::Placemark mark;
        mark.street = QStringLiteral("FC Road");
        mark.subLocality = QStringLiteral("Shivajinagar");
        mark.locality = QStringLiteral("Pune");
        // It differs from the locality on purpose: a city taken from this field would read "Pune
        // District" and fail the check below.
        mark.subAdministrativeArea = QStringLiteral("Pune District");
        mark.administrativeArea = QStringLiteral("Maharashtra");
        mark.country = QStringLiteral("India");
        mark.postalCode = QStringLiteral("411004");
        env.fakes.location->setPlacemarks({mark});
        const Opened opened = openFromForm(env);
        auto* tile = opened.screen->findChild<QWidget*>(QStringLiteral("currentLocationTile"));
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(env.server->waitForHeld(kGeocodePath, 1));
        // While locating: spinner, the other title, and no further click counts.
        QVERIFY(opened.screen->isLocating());
        QVERIFY(shown(opened.screen, "currentLocationSpinner"));
        QCOMPARE(opened.screen->findChild<QLabel*>(QStringLiteral("currentLocationTitle"))->text(),
                 QStringLiteral("Getting current location..."));
        QTest::mouseClick(tile, Qt::LeftButton);
        // Still one request after two clicks, so the second click was ignored and did not start a
        // parallel run.
        QCOMPARE(env.fakes.location->positionRequestCount(), 1);
        QCOMPARE(env.fakes.location->lastAccuracy(),
                 std::optional(platform::services::LocationAccuracy::High));
        QCOMPARE(env.fakes.location->lastTimeLimit(),
                 std::optional(std::chrono::milliseconds(15'000)));
        QVERIFY(env.server->releaseHeld(kGeocodePath));

        QVERIFY(spinUntil([&] { return opened.form->done; }));
        QVERIFY(opened.form->result.has_value());
        const QVariantMap& map = *opened.form->result;
        QCOMPARE(map.value("city").toString(), QStringLiteral("Pune"));
        QCOMPARE(map.value("state").toString(), QStringLiteral("Maharashtra"));
        QCOMPARE(map.value("country").toString(), QStringLiteral("India"));
        QCOMPARE(map.value("pincode").toString(), QStringLiteral("411004"));
        QCOMPARE(map.value("sublocality").toString(), QStringLiteral("Shivajinagar"));
        // The names differ between the two sides: the street of the placemark becomes "route", and
        // its postal code becomes "pincode".
        QCOMPARE(map.value("route").toString(), QStringLiteral("FC Road"));
        QCOMPARE(map.value("lat").toDouble(), 18.52);
        QCOMPARE(map.value("lng").toDouble(), 73.85);
        // The formatted address is the one from the held server answer, so the result joins both
        // geocoders' data.
        QCOMPARE(map.value("place").value<SearchLocationPlaces>().formattedAddress,
                 std::optional<QString>(QStringLiteral("FC Road, Pune")));
    }

    // --- the whole road from a form -----------------------------------------------------------

    void searchAndPickFromAForm() {
        PlacesEnvironment env;
        testsupport::LogCapture log;
        // India is sent as the first place and must be filtered out, which leaves two rows from
        // three places. Koregaon Park has a sublocality, a city and a postal code, so the pick can
        // be checked field by field.
        env.answerPlaces(placesJson(
            {placeJson("India", "India", {{"India", {"country", "political"}}}),
             placeJson("Koregaon Park", "Koregaon Park, Pune, Maharashtra 411001, India",
                       {{"Koregaon Park", {"sublocality_level_1", "sublocality", "political"}},
                        {"Pune", {"locality", "political"}},
                        {"Maharashtra", {"administrative_area_level_1", "political"}},
                        {"India", {"country", "political"}},
                        {"411001", {"postal_code"}}},
                       18.5362, 73.8940),
             cityJson("Koramangala")}));
        const Opened opened = openFromForm(env);
        QCOMPARE(listedNames(opened.screen),
                 (QStringList{"Ahmedabad", "Surat", "Gandhinagar", "Rajkot", "Vadodara"}));
        QVERIFY(shown(opened.screen, "popularHeader"));
        QVERIFY(shown(opened.screen, "currentLocationTile"));

        typeInto(opened.screen, QStringLiteral("koregaon"));
        // The query stays as typed even though the box shows it capitalised, and the request below
        // carries the same lower-case text.
        QCOMPARE(opened.screen->query(), QStringLiteral("koregaon")); // the box capitalises
        env.clock->advance(500);
        QVERIFY(spinUntil([&] { return listedNames(opened.screen).size() == 2; }));
        QCOMPARE(listedNames(opened.screen), (QStringList{"Koregaon Park", "Koramangala"}));
        QCOMPARE(env.queries(), QStringList{"koregaon"});
        QVERIFY(!shown(opened.screen, "popularHeader"));

        // The row is found by its name and not by its position, so the click does not depend on
        // the order of the list.
        QTest::mouseClick(rowNamed(opened.screen, QStringLiteral("Koregaon Park")), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return opened.form->done; }));
        // The reference points into the form's own result, which stays valid because the form is
        // still on the navigator.
        const QVariantMap& map = *opened.form->result;
        QCOMPARE(map.value("city").toString(), QStringLiteral("Pune"));
        QCOMPARE(map.value("sublocality").toString(), QStringLiteral("Koregaon Park"));
        QCOMPARE(map.value("pincode").toString(), QStringLiteral("411001"));
        QCOMPARE(map.value("lat").toDouble(), 18.5362);
        // The pick has closed the search screen and left the form as the page on top.
        QCOMPARE(env.app->navigator.currentPage(), opened.form);
        // Checked at the very end, so the log covers the search, the answer and the pick.
        QVERIFY(!log.joined().contains(kKey));
    }
};

VELKORA_TEST(LocationSearchScreenTest)
#include "tst_location_search_screen.moc"
