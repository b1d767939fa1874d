// Renders the location search screen to PNG files under gallery/ beside this test program, for
// people to look at: the popular list, search results, no results, and the current-location
// tile while locating.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget_location/location_fixture.h"
#include "platform/async/fire_and_forget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

using corvane::LocationSearchScreen;
using gallerytest::galleryDir;
using gallerytest::savePicture;

namespace {

// Opens the screen as the app does, as a page pushed on the window's navigator, so that it is
// on screen when it lays out its rows.
LocationSearchScreen* openSearchScreen(locationtest::PlacesEnvironment& env) {
    // The window gets its size before the page is pushed, so the first layout already happens at
    // 420 by 720.
    env.app->window.resize(420, 720);
    // show() is started without waiting for its result, because the test has to go on while the
    // page is open. The settle() that follows lets the push take effect before currentPage() is
    // read.
    platform::async::fireAndForget(LocationSearchScreen::show(), &env.app->window);
    customertest::settle();
    // The cast gives null when the page on top is of another type, and the null goes back to the
    // caller; popularList() turns it into a test failure.
    auto* screen = qobject_cast<LocationSearchScreen*>(env.app->navigator.currentPage());
    if (screen != nullptr)
        screen->resize(420, 720);
    return screen;
}

} // namespace

// The slots share one order: queue the server's answers where the picture needs them, open the
// screen, drive it, wait for the wanted state, then save. An answer has to be queued before the
// action that asks for it.
class LocationSearchGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void popularList() {
        locationtest::PlacesEnvironment env;
        auto* screen = openSearchScreen(env);
        QVERIFY(screen != nullptr);
        savePicture(screen, QStringLiteral("location_search_popular"));
    }

    void results() {
        locationtest::PlacesEnvironment env;
        // The three places give three kinds of row: a place with locality parts, a plain city, and
        // a name too long for its row.
        env.answerPlaces(locationtest::placesJson(
            {locationtest::placeJson("Koregaon Park",
                                     "Koregaon Park, Pune, Maharashtra 411001, India",
                                     {{"Koregaon Park", {"sublocality"}}, {"Pune", {"locality"}}}),
             locationtest::cityJson("Koramangala"),
             locationtest::placeJson(
                 "Kormangala Club, a very long establishment name that is cut",
                 "80 Feet Road, 6th Block, Koramangala, Bengaluru, Karnataka 560095, India",
                 {{"Club", {"establishment", "point_of_interest"}}})}));
        auto* screen = openSearchScreen(env);
        QTest::keyClicks(screen->searchField()->editor(), QStringLiteral("Kor"));
        // The search starts only after a pause in typing. Moving the environment's clock by
        // exactly kDebounceMs after the last key ends that pause without a real wait.
        env.clock->advance(LocationSearchScreen::kDebounceMs);
        // Three results match the three places queued above, so the picture is not taken while the
        // list is still filling.
        QVERIFY(customertest::spinUntil([screen] { return screen->results().size() == 3; }));
        customertest::settle();
        savePicture(screen, QStringLiteral("location_search_results"));
    }

    void noResults() {
        locationtest::PlacesEnvironment env;
        env.answerPlaces(locationtest::placesJson({}));
        auto* screen = openSearchScreen(env);
        QTest::keyClicks(screen->searchField()->editor(), QStringLiteral("Xyzzy"));
        env.clock->advance(LocationSearchScreen::kDebounceMs);
        // The request is awaited first, since isLoading() can also be false before the search has
        // begun; the next wait alone could then end too early.
        QVERIFY(env.server->waitForRequestsTo(locationtest::kPlacesPath, 1));
        QVERIFY(customertest::spinUntil([screen] { return !screen->isLoading(); }));
        customertest::settle();
        savePicture(screen, QStringLiteral("location_search_no_results"));
    }

    void locating() {
        locationtest::PlacesEnvironment env;
        // A silent answer keeps the geocode lookup from completing, so the tile stays in its
        // locating state for as long as the picture takes.
        env.server->setAnswer(locationtest::kGeocodePath, testsupport::FakeAnswer::silent());
        auto* screen = openSearchScreen(env);
        platform::async::fireAndForget(screen->getCurrentLocation(), screen);
        QVERIFY(customertest::spinUntil([screen] { return screen->isLocating(); }));
        // isLocating() can turn true before anything is sent. Waiting for the request as well
        // fixes the moment of the picture: asked, but not answered.
        QVERIFY(env.server->waitForRequestsTo(locationtest::kGeocodePath, 1));
        customertest::settle();
        savePicture(screen, QStringLiteral("location_search_locating"));
    }
};

VELKORA_TEST(LocationSearchGalleryTest)
#include "tst_location_search_gallery.moc"
