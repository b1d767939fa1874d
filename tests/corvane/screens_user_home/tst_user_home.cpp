// The customer home: which tabs a login type gets and which list each position loads, the
// location picked from the top bar, the hooks of the shell, the back rule, and the Near Me tab
// (its cards, search, filter cascade, apply and reset).
#include "user_home_fixture.h"

#include "corvane/screens/user/user_home/near_me_tab.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/widget/dropdowns/location_appbar_dropdown.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/helper/location_dropdown_helper.h"
#include "corvane/widget/location/location_search_screen.h"
#include "platform/json/json.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using corvane::NearMeTab;
using corvane::UserHome;
using userhometest::HomeWindow;

namespace {

corvane::SalesGarageAddListGarage garageOf(const char* json) {
    // The parse result is used without a check, so the text given must be a valid JSON object.
    // Keys may be missing; the cardValues rows rely on that.
    const auto parsed = platform::json::tryParseJson(json);
    return corvane::SalesGarageAddListGarage::fromJson(parsed->as_object());
}

// Builds the map the location picker returns. An invalid QVariant leaves the key out, while
// QVariant::fromValue(nullptr) is valid and puts a null under it; the "no lng" and "null lat" rows
// need that difference. Numbers keep their type, so a whole 18 stays an int.
QVariantMap place(const QVariant& lat, const QVariant& lng) {
    QVariantMap map;
    corvane::SearchLocationPlaces picked;
    picked.formattedAddress = QStringLiteral("Pune, Maharashtra, India");
    map.insert(QStringLiteral("place"), QVariant::fromValue(picked));
    if (lat.isValid())
        map.insert(QStringLiteral("lat"), lat);
    if (lng.isValid())
        map.insert(QStringLiteral("lng"), lng);
    return map;
}

// Looks for the object name, the text and visibility together and gives the first match, or null.
// A chip must therefore be on show before a test can press it; the sub-category chips appear only
// after their list has arrived.
QAbstractButton* chip(QWidget* sheet, const QString& text) {
    for (auto* button : sheet->findChildren<QAbstractButton*>(QStringLiteral("filterChip")))
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Works on the page at position 0, so it needs a login type whose first tab is Near Me. Null means
// that there is no filter button or that something other than the sheet is on top, so callers
// check the result before using it.
corvane::GenericFilterSheet* openSheet(HomeWindow& w) {
    QAbstractButton* filter = w.page(0)->searchRow()->filterButton();
    if (!filter)
        return nullptr;
    QTest::mouseClick(filter, Qt::LeftButton);
    w.settle();
    return qobject_cast<corvane::GenericFilterSheet*>(w.top());
}

// The order matters: the first settle lets the closing be handled, the clock then moves by the
// release delay, and the second settle runs what came due. A delay that started after the clock
// had moved would not have run out.
void releaseSheet(HomeWindow& w) {
    w.settle();
    w.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
    w.settle();
}

// Makes a list entry with just an id and a name, the two values the filter tests use. T needs to
// be default constructible and to have both as assignable members.
template <class T>
T entry(qint64 id, const char* name) {
    T out;
    out.id = id;
    out.name = QString::fromLatin1(name);
    return out;
}

} // namespace

class UserHomeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row. A failed check leaves a test before its releaseSheet
    // call, and the static dialog lock would then still be held when the next sheet is to open.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // --- Tabs and the lists they load ---------------------------------------------------------

    void tabsFollowTheLoginType_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QStringList>("titles");
        // The five work tabs are common to all four login types. The rows differ in whether "Near
        // Me" stands before them, and the capitals row shows that the case of the login type does
        // not count.
        const QStringList work{"Job Card", "Appointments", "Reminder Card", "Inquiry", "Order"};
        QTest::newRow("customer") << "customer" << (QStringList{"Near Me"} + work);
        QTest::newRow("shop") << "shop" << work;
        QTest::newRow("shop employee, capitals") << "SHOP_EMPLOYEE" << work;
        QTest::newRow("garage owner") << "garage" << (QStringList{"Near Me"} + work);
    }
    void tabsFollowTheLoginType() {
        QFETCH(QString, loginType);
        QFETCH(QStringList, titles);
        HomeWindow w(loginType);
        QVERIFY(w.loaded());
        // The login type becomes known some time after loading, so the test waits for its value as
        // well as for the titles. Titles seen before that need not be the final ones.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.controller().loginType.get().has_value() && w.titles() == titles;
        }));
        QCOMPARE(w.titles(), titles);
        // Each tab keeps the controller's number of its list.
        const int offset = titles.first() == QLatin1String("Near Me") ? 0 : 1;
        // Without Near Me the positions move down by one but the list numbers do not. For a shop
        // "Job Card" is at position 0 and keeps number 1, and "Order" at position 4 keeps number
        // 5; for a customer position and number are equal.
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(w.generic()->controllerTabNumber(i), i + offset);
    }

    void shopPositionZeroLoadsTheJobCards() {
        HomeWindow w(QStringLiteral("shop"));
        QVERIFY(w.loaded());
        // A shop has five tabs. Waiting for that count makes sure position 0 is "Job Card" before
        // its requests are looked at.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.titles().size() == 5;
        }));
        // The first show of position 0 ("Job Card") loads the job cards.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") >= 1;
        }));
        // Both counts are taken before the refreshes. List number 0 is the garages, so a refresh
        // that used the position in place of the list's number would raise "garages" and leave
        // "jobs" as it was.
        const int garages = w.requests("user_garage_list");
        const int jobs = w.requests("customer_jobsheet_dashboard_list");
        QTest::mouseClick(w.page(0)->refreshButton(), Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("customer_jobsheet_dashboard_list") == jobs + 1;
        }));
        // The static hook must reach the same list as the button: one request for the press and
        // one for the hook make jobs + 2.
        testsupport::runTask(UserHome::refresh());
        w.settle();
        QCOMPARE(w.requests("customer_jobsheet_dashboard_list"), jobs + 2);
        QCOMPARE(w.requests("user_garage_list"), garages);
    }

    // --- Location ------------------------------------------------------------------------------

    void locationFromPick_data() {
        QTest::addColumn<QVariant>("picked"); // invalid: the picker was closed
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        const QString pune = QStringLiteral("Pune, Maharashtra, India");
        QTest::newRow("closed") << QVariant() << false << ""
                                << ""
                                << "";
        // Clearing is a change too: it gives a location with empty texts. Closing the picker gives
        // no location at all, and the old one stays.
        QTest::newRow("cleared") << QVariant(QVariantMap{{"cleared", true}}) << true << ""
                                 << ""
                                 << "";
        // A latitude outside the range is cut to its limit: 95 becomes "90.0" and, in the next
        // row, -100 becomes "-90.0".
        QTest::newRow("latitude 95") << QVariant(place(95.0, 10.0)) << true << pune << "90.0"
                                     << "10.0";
        QTest::newRow("latitude -100") << QVariant(place(-100.0, 10.0)) << true << pune << "-90.0"
                                       << "10.0";
        // A longitude is not cut but carried round the globe by 360 degrees: -190 + 360 = 170, and
        // in the next row 190 - 360 = -170.
        QTest::newRow("longitude -190") << QVariant(place(18.5, -190.0)) << true << pune << "18.5"
                                        << "170.0";
        QTest::newRow("longitude 190") << QVariant(place(18.5, 190.0)) << true << pune << "18.5"
                                       << "-170.0";
        // The range includes -180 but not 180, so 180 itself becomes "-180.0".
        QTest::newRow("longitude 180") << QVariant(place(18.5, 180.0)) << true << pune << "18.5"
                                       << "-180.0";
        QTest::newRow("longitude 359") << QVariant(place(18.5, 359.0)) << true << pune << "18.5"
                                       << "-1.0";
        QTest::newRow("longitude 12.5") << QVariant(place(18.5, 12.5)) << true << pune << "18.5"
                                        << "12.5";
        // A whole number also gets a decimal place, so the text has the same form whether the
        // picker gives an int or a double.
        QTest::newRow("whole latitude 18") << QVariant(place(18, 73.8567)) << true << pune << "18.0"
                                           << "73.8567";
        // A pick without both coordinates changes nothing, even though it has a place. A null
        // latitude in the next row is treated like a missing one.
        QTest::newRow("no lng") << QVariant(place(18.5, QVariant())) << false << ""
                                << ""
                                << "";
        QTest::newRow("null lat") << QVariant(place(QVariant::fromValue(nullptr), 73.0)) << false
                                  << ""
                                  << ""
                                  << "";
        // The reverse case: coordinates without a place do count, and only the name stays empty.
        QVariantMap noPlace = place(18.5, 73.5);
        noPlace.remove(QStringLiteral("place"));
        QTest::newRow("no place") << QVariant(noPlace) << true << ""
                                  << "18.5"
                                  << "73.5";
    }
    void locationFromPick() {
        QFETCH(QVariant, picked);
        QFETCH(bool, changes);
        QFETCH(QString, name);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        // The invalid variant has to become an empty optional. toMap() would turn it into an empty
        // map, and a closed picker could no longer be told from an empty pick.
        const std::optional<QVariantMap> given =
            picked.isValid() ? std::optional<QVariantMap>(picked.toMap()) : std::nullopt;
        const auto location = UserHome::locationFromPick(given);
        QCOMPARE(location.has_value(), changes);
        if (!location)
            return;
        QCOMPARE(location->name, name);
        QCOMPARE(location->latitude, latitude);
        QCOMPARE(location->longitude, longitude);
    }

    // A picked place names its city under the location, and keeps it for the next start; the
    // device's own position ("Use Current Location") and a cleared location name none.
    void pickedCityShowsUnderTheLocation_data() {
        QTest::addColumn<QVariant>("picked");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("subtitle");
        QVariantMap city = place(18.52, 73.85);
        city.insert(QStringLiteral("city"), QStringLiteral("Pune"));
        // The device's map is a copy that still contains the city. Only the "current" flag
        // differs, so the row proves that the flag is what drops the city name.
        QVariantMap device = city;
        device.insert(QStringLiteral("current"), true);
        QTest::newRow("a picked city") << QVariant(city) << "Pune"
                                       << "Pune";
        QTest::newRow("the device's position") << QVariant(device) << ""
                                               << "Current location";
        QTest::newRow("cleared") << QVariant(QVariantMap{{"cleared", true}}) << ""
                                 << "Select location";
    }
    void pickedCityShowsUnderTheLocation() {
        QFETCH(QVariant, picked);
        QFETCH(QString, city);
        QFETCH(QString, subtitle);
        HomeWindow w;
        QVERIFY(w.loaded());
        // The answer of the picker has to be in place before the press that opens it.
        w.pick = picked.toMap();
        auto* dropdown = w.home()->findChild<corvane::LocationAppbarDropdown*>();
        QVERIFY(dropdown);
        const int before = w.requests("user_garage_list");
        QTest::mouseClick(dropdown, Qt::LeftButton);
        // The reload is the sign that the pick has been taken over. The controller and the stored
        // city are read only after it.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("user_garage_list") == before + 1;
        }));
        QCOMPARE(w.controller().userCity.get(), city);
        QCOMPARE(w.env.fakes.preferences->getString(corvane::Constants::kUserLocationCity)
                     .value_or(QString()),
                 city);
        // The row drawn again for the new location.
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            // The dropdown is looked up again in each round. The row is drawn anew after the pick,
            // so the pointer used for the press may belong to a widget that no longer exists.
            auto* shown = w.home()->findChild<corvane::LocationAppbarDropdown*>();
            return shown != nullptr && shown->subtitleText() == subtitle;
        }));
    }

    void topBarPickStoresAndReloads_data() {
        QTest::addColumn<QVariant>("picked");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("latitude"); // the stored latitude afterwards
        // 23.0225 is the latitude the home starts with. The two rows without a reload expect it to
        // stay in the controller and in the preferences.
        QTest::newRow("closed") << QVariant() << false << "23.0225";
        QTest::newRow("missing lng") << QVariant(place(18.5, QVariant())) << false << "23.0225";
        QTest::newRow("cleared") << QVariant(QVariantMap{{"cleared", true}}) << true << "";
        // Both coordinates lie outside their range, so this row follows the correction all the way
        // into the store and the request: 95 is cut to "90.0" and 190 is carried round to
        // "-170.0".
        QTest::newRow("picked") << QVariant(place(95.0, 190.0)) << true << "90.0";
    }
    void topBarPickStoresAndReloads() {
        QFETCH(QVariant, picked);
        QFETCH(bool, reloads);
        QFETCH(QString, latitude);
        HomeWindow w;
        QVERIFY(w.loaded());
        w.pick = picked.isValid() ? std::optional<QVariantMap>(picked.toMap()) : std::nullopt;
        const int before = w.requests("user_garage_list");
        auto* dropdown = w.home()->findChild<corvane::LocationAppbarDropdown*>();
        QVERIFY(dropdown);
        QTest::mouseClick(dropdown, Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return !w.pickerOpenedWith.isEmpty();
        }));
        // The picker opens with the name of the location in use, so this is read from the first
        // opening, before the pick has any say in it.
        QCOMPARE(w.pickerOpenedWith.first(), std::optional<QString>(QStringLiteral("Ahmedabad")));
        w.settle();
        // One request more for a change, none otherwise. The settle before this gives an unwanted
        // reload the chance to go out and be counted.
        const int expected = before + (reloads ? 1 : 0);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("user_garage_list") == expected;
        }));
        QCOMPARE(w.controller().userLatitude.get(), latitude);
        QCOMPARE(w.env.fakes.preferences->getString(corvane::Constants::kUserLatitude)
                     .value_or(QString()),
                 latitude);
        // Without a reload there is no new request to look at; the last one is still that of the
        // first load.
        if (!reloads)
            return;
        const auto request = w.last("user_garage_list");
        QCOMPARE(hometest::textOf(request, "latitude"), latitude);
        QCOMPARE(hometest::textOf(request, "page"), QStringLiteral("1"));
        if (latitude.isEmpty()) {
            // A cleared location leaves the key out of the request instead of sending it empty.
            // The dropdown also carries its own marker for having no location.
            QVERIFY(!hometest::keysOf(request).contains(QStringLiteral("longitude")));
            auto* shown = w.home()->findChild<QWidget*>(QStringLiteral("locationDropdown"));
            QCOMPARE(shown->property(corvane::LocationDropdownHelper::keyProperty).toString(),
                     QStringLiteral("no-location"));
        } else {
            QCOMPARE(hometest::textOf(request, "longitude"), QStringLiteral("-170.0"));
            QCOMPARE(w.controller().userLocation.get(), QStringLiteral("Pune, Maharashtra, India"));
        }
    }

    // --- Hooks and back ------------------------------------------------------------------------

    void hooksWithoutAHomeDoNothing() {
        // No HomeWindow is made here, and this check makes sure that no earlier test has left a
        // home registered. The hooks below have little to return, so getting to the end without a
        // crash is most of the test.
        QVERIFY(UserHome::current() == nullptr);
        QVERIFY(!testsupport::runTask(UserHome::handleBackButton()));
        UserHome::changeSubTab(1);
        UserHome::scrollToTop();
        testsupport::runTask(UserHome::refresh());
    }

    void changeSubTabStaysInRange() {
        HomeWindow w;
        QVERIFY(w.loaded());
        // The customer home has six tabs, 0 to 5, so 7 and -1 are both outside. They are ignored
        // and not cut to the nearest tab, which would have given 5 for the first.
        UserHome::changeSubTab(7, true);
        QCOMPARE(w.generic()->activeTabIndex(), 0);
        UserHome::changeSubTab(-1);
        QCOMPARE(w.generic()->activeTabIndex(), 0);
        UserHome::changeSubTab(5);
        QCOMPARE(w.generic()->activeTabIndex(), 5);
        // The index is kept in two places, in the generic home and in the observable of this one,
        // and a change has to reach both.
        QCOMPARE(w.home()->currentTabIndex()->get(), 5);
        // A request from elsewhere (the shell's start arguments) moves the home and is cleared;
        // one out of range stays unanswered.
        w.controller().pendingSubTab.set(2);
        w.settle();
        QCOMPARE(w.generic()->activeTabIndex(), 2);
        // The request is emptied once it is answered. Left in place, it could move the home again
        // after the user has chosen another tab.
        QCOMPARE(w.controller().pendingSubTab.get(), std::nullopt);
        w.controller().pendingSubTab.set(9);
        w.settle();
        QCOMPARE(w.generic()->activeTabIndex(), 2);
    }

    void backReturnsToTheFirstTabThenAsksTwice() {
        HomeWindow w;
        QVERIFY(w.loaded());
        UserHome::changeSubTab(3);
        QCOMPARE(w.page(3)->tab().title, QStringLiteral("Reminder Card"));
        // The task is started but not yet run to its end, because it waits on the test clock. The
        // clock has to move between the start and runTask; otherwise the delay would still be open
        // when the result is asked for.
        auto back = UserHome::handleBackButton();
        w.settle();
        w.env.clock.advance(corvane::BackButtonHandler::tabRequestSettleMs);
        // False means that the app is not to be left: this press was used up by going back to the
        // first tab.
        QVERIFY(!testsupport::runTask(std::move(back)));
        w.settle();
        QCOMPARE(w.generic()->activeTabIndex(), 0);
        // Going back to the first tab gives no warning, so it does not count as the first of the
        // two presses either.
        QVERIFY(w.toast().isEmpty());
        // On the first tab: one press warns, a second within 2 s leaves.
        QVERIFY(!testsupport::runTask(UserHome::handleBackButton()));
        QCOMPARE(w.toast(), QStringLiteral("Press back again to exit"));
        // 1500 ms after the warning is within the 2 s, so this press returns true.
        w.env.clock.advance(1500);
        QVERIFY(testsupport::runTask(UserHome::handleBackButton()));
        // A press after the window only warns again.
        w.env.clock.advance(2500);
        // 2500 ms have passed since the last press and 4000 ms since the warning, both more than 2
        // s, so the count starts over.
        QVERIFY(!testsupport::runTask(UserHome::handleBackButton()));
    }

    // --- Near Me cards ---------------------------------------------------------------------------

    void cardValues_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<qint64>("repairs");
        QTest::addColumn<QString>("services");
        QTest::addColumn<QString>("address");
        QTest::addColumn<double>("rating");
        QTest::addColumn<qint64>("reviews");
        // The partner's phone and country code win over those of the business. The repair count
        // comes as the text "7" and is read as a number.
        QTest::newRow("partner with phone")
            << QByteArray(
                   R"json({"id":1,"partner":[{"phoneno":"9000000001","countryCode":"+91"}],)json"
                   R"json("business_phoneno":"9111111111","business_countrycode":"+1",)json"
                   R"json("vehicle_repair_count":"7"})json")
            << "9000000001"
            << "+91" << qint64(7) << ""
            << "" << 0.0 << qint64(0);
        // A partner without a phone is passed over, and phone and country code then both come from
        // the business, so the two always belong together. The phone is a JSON number here, and a
        // repair count that is no number becomes 0.
        QTest::newRow("partner without phone")
            << QByteArray(
                   R"json({"partner":[{"username":"Ravi"}],"business_phoneno":9111111111,)json"
                   R"json("business_countrycode":"+1","vehicle_repair_count":"x"})json")
            << "9111111111"
            << "+1" << qint64(0) << ""
            << "" << 0.0 << qint64(0);
        // A review without a rating counts as 0 and is still part of the divisor: (4 + 5 + 0) / 3
        // = 3.0, with 3 reviews.
        QTest::newRow("reviews with a missing rating")
            << QByteArray(
                   R"json({"garage_reviews":[{"rating":4},{"rating":"5"},{"message":"ok"}]})json")
            << ""
            << "" << qint64(0) << ""
            << "" << 3.0 << qint64(3);
        // The address wins over the location even when it is a number, which becomes the text
        // "42". In the next row it is null, and the location takes its place.
        QTest::newRow("address as a number")
            << QByteArray(R"json({"business_address":42,"business_location":"Navrangpura"})json")
            << ""
            << "" << qint64(0) << ""
            << "42" << 0.0 << qint64(0);
        QTest::newRow("location when no address")
            << QByteArray(R"json({"business_address":null,"business_location":"Navrangpura"})json")
            << ""
            << "" << qint64(0) << ""
            << "Navrangpura" << 0.0 << qint64(0);
        // A service without a name keeps its place in the joined text, which is why two commas
        // follow each other.
        QTest::newRow("a service without a name")
            << QByteArray(R"json({"business_service":[{"service_name":"Oil Change"},{"id":4},)json"
                          R"json({"service_name":"Wash"}]})json")
            << ""
            << "" << qint64(0) << "Oil Change, , Wash"
            << "" << 0.0 << qint64(0);
    }
    void cardValues() {
        QFETCH(QByteArray, json);
        QFETCH(QString, phone);
        QFETCH(QString, countryCode);
        QFETCH(qint64, repairs);
        QFETCH(QString, services);
        QFETCH(QString, address);
        QFETCH(double, rating);
        QFETCH(qint64, reviews);
        const auto garage = garageOf(json.constData());
        const auto values = NearMeTab::cardValues(garage);
        QCOMPARE(values.phone, phone);
        QCOMPARE(NearMeTab::countryCode(garage), countryCode);
        // The optional is filled even when the count is 0, so a missing or unreadable count is
        // shown as 0 and not left out. The same holds for the rating and the number of reviews.
        QCOMPARE(values.repairCount, std::optional<qint64>(repairs));
        QCOMPARE(values.services, services);
        QCOMPARE(values.address, address);
        QCOMPARE(values.rating, std::optional<double>(rating));
        QCOMPARE(values.reviewCount, std::optional<qint64>(reviews));
        // A garage without an id gets the text "0". Only the first row has an id, so the others
        // take this branch.
        QCOMPARE(values.id, garage.id ? QString::number(*garage.id) : QStringLiteral("0"));
    }

    void nearMeListsTheBusinesses() {
        HomeWindow w;
        QVERIFY(w.loaded());
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->findChildren<corvane::SalesGarageCard*>().size() == 3;
        }));
        // It is the first request that is checked: the stored position must be read before the
        // list is asked for, not added by a later reload.
        const auto request = w.env.requestsTo(QStringLiteral("user_garage_list")).first();
        QCOMPARE(hometest::textOf(request, "latitude"), QStringLiteral("23.0225"));
        QCOMPARE(w.page(0)->listState(), QStringLiteral("rows"));
    }

    // --- Search and filter -----------------------------------------------------------------------

    void searchWaitsForTheLastKey() {
        HomeWindow w;
        QVERIFY(w.loaded());
        const int before = w.requests("user_garage_list");
        // The answer is changed after the first load and before the typing, so the rows are there
        // at first and the search finds nothing.
        w.env.answer("user_garage_list", R"json({"status":1,"total_page":1,"garage":[]})json");
        auto* field = qobject_cast<QLineEdit*>(w.page(0)->searchFocusTarget());
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("zzq"));
        w.settle();
        // The search waits 350 ms after the last key. At 349 ms nothing may have been asked, and
        // the 1 ms below brings the request.
        w.env.clock.advance(349);
        w.settle();
        QCOMPARE(w.requests("user_garage_list"), before);
        w.env.clock.advance(1);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("user_garage_list") == before + 1;
        }));
        // The search field starts the text with a capital.
        QCOMPARE(hometest::textOf(w.last("user_garage_list"), "search"), QStringLiteral("zzq"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.page(0)->emptyText() == NearMeTab::kSearchEmptyText;
        }));
        // Three keys make one request. A wait of its own for each key would show up as further
        // requests in this extra second.
        w.env.clock.advance(1000);
        w.settle();
        QCOMPARE(w.requests("user_garage_list"), before + 1);
    }

    void choosingACategoryCascades() {
        HomeWindow w;
        QVERIFY(w.loaded());
        // The category cache is filled directly. The sheet shows the names, and the ids 3 and 4
        // are needed later to turn a chosen name into the id that is sent.
        w.lists().filterCategoryList.assignAll(
            {entry<corvane::CategoryData>(3, "Garage"), entry<corvane::CategoryData>(4, "Shop")});
        w.env.answer(
            "sub_categorylist",
            R"json({"status":1,"data":[{"id":7,"name":"Car"},{"id":8,"name":"Bike"}]})json");
        w.env.answer("register_servicelist",
                     R"json({"status":1,"data":[{"id":3,"name":"Oil Change"}]})json");
        auto* sheet = openSheet(w);
        QVERIFY(sheet);
        QCOMPARE(w.home()->categoryNames->get(), (QList<QString>{"Garage", "Shop"}));
        // Plants a choice that no longer fits, so that the emptying can be seen. With an empty
        // list the check below would pass even if nothing had been emptied.
        w.home()->selectedServiceNames->assignAll({QStringLiteral("Stale")});
        QTest::mouseClick(chip(sheet, QStringLiteral("Garage")), Qt::LeftButton);
        w.settle();
        // The other choices are emptied before the sub-categories arrive.
        QVERIFY(w.home()->selectedSubCategoryNames->isEmpty());
        QVERIFY(w.home()->selectedServiceNames->isEmpty());
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->subCategoryNames->size() == 2;
        }));
        QCOMPARE(w.requests("sub_categorylist"), 1);
        // The chip knows only its text; the id sent is that of "Garage" in the cache. The next
        // step works the same way: "Car" has id 7 in the answer, and the services are asked for
        // with 7.
        QCOMPARE(hometest::textOf(w.last("sub_categorylist"), "category_id"), QStringLiteral("3"));
        QTest::mouseClick(chip(sheet, QStringLiteral("Car")), Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("register_servicelist") == 1;
        }));
        QCOMPARE(hometest::textOf(w.last("register_servicelist"), "sub_category_id"),
                 QStringLiteral("7"));
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.home()->serviceNames->get() == QList<QString>{"Oil Change"};
        }));
        sheet->closeSheet();
        releaseSheet(w);
    }

    void applySendsTheChosenFilter_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("categoryId"); // empty: not sent
        QTest::newRow("known category") << "Garage"
                                        << "3";
        // The name has no entry in the cache and so no id. The request then goes out without a
        // category and not with an empty one.
        QTest::newRow("a name the cache no longer holds") << "Gone"
                                                          << "";
    }
    void applySendsTheChosenFilter() {
        QFETCH(QString, category);
        QFETCH(QString, categoryId);
        HomeWindow w;
        QVERIFY(w.loaded());
        auto& lists = w.lists();
        lists.filterCategoryList.assignAll({entry<corvane::CategoryData>(3, "Garage")});
        w.home()->selectedCategoryNames->assignAll({category});
        // The category has to settle before the services are chosen. Choosing a category empties
        // the other choices, and services set earlier could be lost to that.
        w.settle();
        // Three services are known and two are chosen, so "3,9" proves that only the chosen ones
        // are sent, and by id.
        lists.filterServiceList.assignAll(
            {entry<corvane::SubCategoryServiceListData>(3, "Oil Change"),
             entry<corvane::SubCategoryServiceListData>(9, "Wheel Alignment"),
             entry<corvane::SubCategoryServiceListData>(12, "Wash")});
        w.home()->selectedServiceNames->assignAll(
            {QStringLiteral("Oil Change"), QStringLiteral("Wheel Alignment")});
        auto* sheet = openSheet(w);
        QVERIFY(sheet);
        const int before = w.requests("user_garage_list");
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("user_garage_list") == before + 1;
        }));
        releaseSheet(w);
        const auto request = w.last("user_garage_list");
        QCOMPARE(hometest::textOf(request, "category_id"), categoryId);
        // An empty text is also what a missing key reads as, so the list of keys decides whether
        // "category_id" was sent.
        QCOMPARE(hometest::keysOf(request).contains(QStringLiteral("category_id")),
                 !categoryId.isEmpty());
        QCOMPARE(hometest::textOf(request, "service_id"), QStringLiteral("3,9"));
        QCOMPARE(hometest::textOf(request, "latitude"), QStringLiteral("23.0225"));
        // The filter marker follows the applied services (and category).
        QVERIFY(w.home()->isNearMeFilterActive()->get());
    }

    void reopeningShowsTheAppliedChips() {
        HomeWindow w;
        QVERIFY(w.loaded());
        auto& lists = w.lists();
        lists.filterCategoryList.assignAll({entry<corvane::CategoryData>(3, "Garage")});
        // The applied filter lives in the shared lists, while the chips follow the name lists of
        // the home. Only the first side is set here, so the names checked below must have been
        // filled when the sheet opened.
        lists.selectedFilterCategory.set(entry<corvane::CategoryData>(3, "Garage"));
        lists.selectedFilterSubCategory.set(entry<corvane::SubCategoryData>(7, "Car"));
        lists.selectedFilterServices.assignAll(
            {entry<corvane::SubCategoryServiceListData>(9, "Wheel Alignment")});
        auto* sheet = openSheet(w);
        QVERIFY(sheet);
        QCOMPARE(w.home()->selectedCategoryNames->get(), QList<QString>{"Garage"});
        QCOMPARE(w.home()->selectedSubCategoryNames->get(), QList<QString>{"Car"});
        QCOMPARE(w.home()->selectedServiceNames->get(), QList<QString>{"Wheel Alignment"});
        // The name lists alone do not show that the chips follow them, so the state of one chip is
        // read from the widget itself.
        QVERIFY(chip(sheet, QStringLiteral("Garage"))->property("selected").toBool());
        sheet->closeSheet();
        releaseSheet(w);
    }

    void filterMarkerCountsOnlyChoices() {
        HomeWindow w;
        QVERIFY(w.loaded());
        auto& lists = w.lists();
        // A search text narrows the list as well but is not a filter choice, so the marker has to
        // stay off.
        w.controller().garageSearchQuery.set(QStringLiteral("auto"));
        QVERIFY(!w.home()->isNearMeFilterActive()->get());
        lists.selectedFilterSubCategory.set(entry<corvane::SubCategoryData>(7, "Car"));
        QVERIFY(w.home()->isNearMeFilterActive()->get());
        // The sub-category is taken back before the services are set, so each of them has to turn
        // the marker on by itself.
        lists.selectedFilterSubCategory.set(std::nullopt);
        lists.selectedFilterServices.assignAll(
            {entry<corvane::SubCategoryServiceListData>(9, "Wheel Alignment")});
        QVERIFY(w.home()->isNearMeFilterActive()->get());
    }

    void resetForgetsFilterAndPosition() {
        HomeWindow w;
        QVERIFY(w.loaded());
        auto& lists = w.lists();
        // The category is set in the lists and its id in the controller, and a search text is
        // added. Without these the request after the reset would lack the keys anyway and the
        // check would prove nothing.
        lists.selectedFilterCategory.set(entry<corvane::CategoryData>(3, "Garage"));
        w.controller().filterCategoryId.set(3);
        w.controller().garageSearchQuery.set(QStringLiteral("auto"));
        auto* sheet = openSheet(w);
        QVERIFY(sheet);
        const int before = w.requests("user_garage_list");
        QTest::mouseClick(sheet->resetButton(), Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.requests("user_garage_list") == before + 1;
        }));
        releaseSheet(w);
        const QStringList keys = hometest::keysOf(w.last("user_garage_list"));
        // The reset has to leave out the keys altogether. The loop variable doubles as the failure
        // message and so names the key that was still sent.
        for (const char* key : {"latitude", "longitude", "category_id", "search", "service_id"})
            QVERIFY2(!keys.contains(QString::fromLatin1(key)), key);
        QVERIFY(!lists.selectedFilterCategory.get());
        QVERIFY(w.controller().userLocation.get().isEmpty());
        auto* shown = w.home()->findChild<QWidget*>(QStringLiteral("locationDropdown"));
        QCOMPARE(shown->property(corvane::LocationDropdownHelper::keyProperty).toString(),
                 QStringLiteral("no-location"));
        // The stored location stays for the next start.
        QCOMPARE(w.env.fakes.preferences->getString(corvane::Constants::kUserLocation),
                 std::optional<QString>(QStringLiteral("Ahmedabad")));
    }

    void filterLocationRowStoresWithoutReloading() {
        HomeWindow w;
        QVERIFY(w.loaded());
        auto* sheet = openSheet(w);
        QVERIFY(sheet);
        const int before = w.requests("user_garage_list");
        auto* clear =
            sheet->findChild<QAbstractButton*>(QStringLiteral("nearMeFilterLocationClear"));
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        w.settle();
        QVERIFY(w.controller().userLocation.get().isEmpty());
        // The "?" makes a missing entry fail: clearing in the sheet must store an empty location.
        // The reset button, in contrast, leaves the stored one as it was.
        QCOMPARE(w.env.fakes.preferences->getString(corvane::Constants::kUserLocation)
                     .value_or(QStringLiteral("?")),
                 QString());
        auto* text = sheet->findChild<QLabel*>(QStringLiteral("nearMeFilterLocationText"));
        QVERIFY(text);
        QCOMPARE(text->text(), NearMeTab::kChooseLocationText);
        // The picker is given its answer only after the clearing has been checked, so that the
        // same sheet shows both steps one after the other.
        w.pick = place(18.5204, 73.8567);
        auto* row = sheet->findChild<QWidget*>(QStringLiteral("nearMeFilterLocation"));
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(userhometest::spinUntil([&] {
            w.settle();
            return w.controller().userLatitude.get() == QStringLiteral("18.5204");
        }));
        // The location was cleared just before, so the picker opens without a name to start from.
        QCOMPARE(w.pickerOpenedWith.last(), std::nullopt);
        // Neither clearing nor picking in the sheet reloads the list, unlike a pick from the top
        // bar, which loads at once.
        QCOMPARE(w.requests("user_garage_list"), before);
        sheet->closeSheet();
        releaseSheet(w);
    }
};

VELKORA_TEST(UserHomeTest)
#include "tst_user_home.moc"
