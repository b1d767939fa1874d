/*
 * Runs the garage picker against a server double to check paging, searching and picking, then
 * checks the selected garage card on garages built from JSON. GarageBooking ties the first part
 * together: a search leaves the widget through fetchGarages, runSearch has the home controller
 * fetch the list, and the widget follows the loading and page states. The picker shows the loaded
 * garages five at a time and asks the server for more when "Next" runs past them. A test must set
 * the server's answer before the action that fetches it, then wait for the states to rest.
 */
#include "support/test_registry.h"

#include "pickers_fixture.h"

#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage_selection_widget.h"
#include "corvane/widget/screen/jobsheet/selected_garage_card.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>
#include <QToolButton>

#include <memory>

using corvane::GarageSelectionWidget;
using corvane::GenericUserHomeController;
using corvane::SelectedGarageCard;
using Garage = corvane::SalesGarageAddListGarage;
using pickerstest::click;
using pickerstest::one;
using pickerstest::settle;
using pickerstest::shown;

namespace {

// The endpoint's short name, used to set answers and count requests. The held-answer calls on the
// server take the full path, so those tests put "/api/" in front.
const QString kGarages = QStringLiteral("user_garage_list");

// One server page of businesses `first`.. with ids and names, and its page count.
QByteArray garagesAnswer(int n, int first, int totalPages) {
    // For example, garagesAnswer(3, 6, 2) yields ids 6, 7 and 8, named "Garage 6" to "Garage 8",
    // with total_pages 2. With n = 0 the garage array is empty but the answer still has status 1.
    QByteArray items;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            items += ',';
        const QByteArray id = QByteArray::number(first + i);
        items += "{\"id\":" + id + ",\"business_name\":\"Garage " + id + "\"}";
    }
    return "{\"status\":1,\"garage\":[" + items +
           "],\"total_pages\":" + QByteArray::number(totalPages) + "}";
}

Garage garageWith(const QByteArray& json) {
    return Garage::fromJson(platform::json::parseJsonObject(json));
}

// The booking state the picker reads and writes; searches run at once and reset the page.
struct GarageBooking {
    // Declared first, so the fixture is up before the home controller is made and is destroyed
    // after every other member.
    jobsheettest::Fixture f;
    std::shared_ptr<GenericUserHomeController> home = std::make_shared<GenericUserHomeController>();
    platform::state::Rx<std::optional<Garage>> selectedGarage;
    platform::state::Rx<QString> garageSearchText;
    corvane::TextEditingController garageSearchController;
    corvane::TextEditingController garageNameController;
    platform::state::Rx<bool> isGarageSelected{false};
    platform::state::Rx<bool> isLoadingGarages{false};
    platform::state::Rx<int> garagePageIndex{0};
    // Keeps the query as it was passed, because no query and an empty query are told apart: "Try
    // Again" sends the first, clearing the field sends the second.
    QList<std::optional<QString>> searches;
    QPointer<GarageSelectionWidget> widget;
    std::unique_ptr<pickerstest::Stage> stage;
    // Goes first when the booking goes (the last member), before the states a search sets.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    GarageBooking() {
        GarageSelectionWidget::Source source;
        source.selectedGarage = &selectedGarage;
        source.garageSearchText = &garageSearchText;
        source.garageSearchController = &garageSearchController;
        source.garageNameController = &garageNameController;
        source.isGarageSelected = &isGarageSelected;
        source.isLoadingGarages = &isLoadingGarages;
        source.garagePageIndex = &garagePageIndex;
        source.fetchGarages = [this](std::optional<QString> query) {
            searches << query;
            // Nobody awaits this task, so a test that needs the result has to spin until
            // isLoadingGarages is false again. A missing query is sent on as an empty one; only
            // the searches list keeps the difference.
            platform::async::fireAndForget(runSearch(query.value_or(QString())));
        };
        // Plays the booking's part in a pick: it stores the garage, copies its name to the name
        // field (empty if it has none) and raises the flag. The widget only reports the click.
        source.selectGarage = [this](const Garage& garage) {
            selectedGarage.set(garage);
            garageNameController.setText(garage.businessName.value_or(QString()));
            isGarageSelected.set(true);
        };
        source.home = home;
        widget = new GarageSelectionWidget(source);
        stage = std::make_unique<pickerstest::Stage>(widget);
    }
    // The widget goes first, while the controller and all the states it points at still exist. The
    // members outlive this body, so a search that resumes during it can still write; one that
    // resumes later finds alive expired.
    ~GarageBooking() {
        stage.reset();
        home.reset();
    }
    QCoro::Task<> runSearch(QString query) {
        isLoadingGarages.set(true);
        // Goes back to the first page before the request is sent, so the page index is 0 for the
        // whole time the search is running.
        garagePageIndex.set(0);
        // A weak reference kept in the coroutine's own frame can be tested after the wait without
        // touching the booking, which may be gone by then. Reading a member through this for the
        // same test would not work.
        const std::weak_ptr<bool> booked = alive;
        auto fetching = home->fetchUserGarageList({.query = query, .reset = true, .silent = true});
        co_await std::move(fetching);
        // A search the test did not wait for may be answered while the booking goes.
        if (booked.expired())
            co_return;
        isLoadingGarages.set(false);
    }
    // Loads `n` businesses as page 1 of `totalPages`.
    void load(int n, int totalPages) {
        // The answer has to be in place before the search asks for it. runSearch is called
        // directly, not through fetchGarages, so this load leaves no entry in searches.
        f.answer(kGarages, garagesAnswer(n, 1, totalPages));
        testsupport::runTask(runSearch(QString()));
        settle();
    }
    // Reads the visible cards, so it gives the current page of five, not the whole loaded list,
    // and is empty when no cards are shown.
    [[nodiscard]] QStringList names() const {
        QStringList out;
        for (auto* card : shown<corvane::SalesGarageCard>(widget, QStringLiteral("garageCard")))
            out << card->values().name;
        return out;
    }
    // Null when the button is absent or not unique, so a test that uses the result directly also
    // relies on its being shown.
    [[nodiscard]] QPushButton* button(const char* name) const {
        return one<QPushButton>(widget, QString::fromLatin1(name));
    }
    [[nodiscard]] QString pageLabel() const {
        // An empty string means that no single page label is visible.
        auto* label = one<QLabel>(widget, QStringLiteral("garagePageLabel"));
        return label ? label->text() : QString();
    }
};

// Both ends are included: garageNames(11, 12) gives "Garage 11" and "Garage 12".
QStringList garageNames(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("Garage %1").arg(i);
    return out;
}

} // namespace

class GarageSelectionWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void pagesOfFive() {
        GarageBooking b;
        // Twelve garages from one server page make three picker pages: 1 to 5, 6 to 10 and 11 to
        // 12.
        b.load(12, 1);
        // A full page reads as "more may come"; here the server has said there is no more.
        b.home->garageHasMore.set(false);
        settle();
        QCOMPARE(b.names(), garageNames(1, 5));
        QCOMPARE(b.pageLabel(), QStringLiteral("Page 1"));
        QVERIFY(!b.button("garagePreviousButton")->isEnabled());
        // The accent marks that "Next" has somewhere to go, here to garages already loaded.
        QVERIFY(b.button("garageNextButton")->property("accent").toBool());
        click(b.button("garageNextButton"));
        QCOMPARE(b.names(), garageNames(6, 10));
        QVERIFY(b.button("garagePreviousButton")->isEnabled());
        click(b.button("garageNextButton"));
        QCOMPARE(b.names(), garageNames(11, 12));
        QCOMPARE(b.pageLabel(), QStringLiteral("Page 3"));
        // No more server pages: "Next" does nothing and is not accented.
        QVERIFY(!b.button("garageNextButton")->property("accent").toBool());
        click(b.button("garageNextButton"));
        // Index 2 is the third page, as the index counts from 0 while the label counts from 1. The
        // single request is the one from load(), so paging through loaded garages never went to
        // the server.
        QCOMPARE(b.garagePageIndex.get(), 2);
        QCOMPARE(b.f.count(kGarages), 1);
        click(b.button("garagePreviousButton"));
        QCOMPARE(b.names(), garageNames(6, 10));
    }

    void nextLoadsTheServerPage_data() {
        QTest::addColumn<int>("brought");
        QTest::addColumn<int>("index");
        // Three new garages, 6 to 8, give the picker a second page and the index moves to 1. With
        // none there is nothing to show there, so it must stay at 0.
        QTest::newRow("businesses came") << 3 << 1;
        QTest::newRow("nothing came") << 0 << 0;
    }
    void nextLoadsTheServerPage() {
        QFETCH(int, brought);
        QFETCH(int, index);
        GarageBooking b;
        // Five garages fill the first page exactly, so "Next" has nothing loaded to turn to, and
        // the second of the two server pages has to be fetched.
        b.load(5, 2);
        QVERIFY(b.button("garageNextButton")->property("accent").toBool());
        b.f.answer(kGarages, garagesAnswer(brought, 6, 2));
        click(b.button("garageNextButton"));
        // The click only starts the fetch. The index is settled once the answer is in, so it is
        // checked after the controller stops loading more.
        QVERIFY(hometest::spinUntil([&] { return !b.home->isLoadingMoreGarages.get(); }));
        settle();
        QCOMPARE(b.f.count(kGarages), 2);
        // Server pages count from 1, so the second request asks for "2" while the picker's index
        // is at most 1.
        QCOMPARE(hometest::textOf(b.f.last(kGarages), "page"), QStringLiteral("2"));
        QCOMPARE(b.garagePageIndex.get(), index);
    }

    // Fault fix: a search answered while "Next" waits for the next server page keeps the
    // search's page.
    void searchDuringNextKeepsTheSearchPage() {
        GarageBooking b;
        b.load(5, 3);
        const QString path = QStringLiteral("/api/") + kGarages;
        // Holding this answer keeps "Next" waiting for server page 2 while the search below starts
        // and finishes.
        b.f.queueHeld(kGarages, garagesAnswer(5, 6, 3));
        click(b.button("garageNextButton"));
        // The request from "Next" must have reached the server before the next answer is set;
        // otherwise it could take the answer meant for the search.
        QVERIFY(b.f.env.server.waitForHeld(path, 1));
        b.f.answer(kGarages, garagesAnswer(7, 20, 1));
        auto* box = one<corvane::CustomSearchField>(b.widget, QStringLiteral("garageSearchField"));
        box->editor()->setFocus();
        QTest::keyClicks(box->editor(), QStringLiteral("a"));
        QVERIFY(hometest::spinUntil([&] { return !b.isLoadingGarages.get(); }));
        QCOMPARE(b.garagePageIndex.get(), 0);
        // Only now does the late page arrive, with five garages. Had "Next" still acted on it, the
        // index would go from 0 to 1, which the checks below rule out.
        QVERIFY(b.f.env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&] { return !b.home->isLoadingMoreGarages.get(); }));
        settle();
        QCOMPARE(b.garagePageIndex.get(), 0);
        QCOMPARE(b.pageLabel(), QStringLiteral("Page 1"));
    }

    void searchAndEmptyStates() {
        GarageBooking b;
        b.load(12, 1);
        click(b.button("garageNextButton"));
        // Confirms a start on the second page, so that the 0 seen after typing proves a reset.
        QCOMPARE(b.garagePageIndex.get(), 1);
        // A search starts again from page 1; while it runs with nothing loaded, only the
        // spinner shows.
        const QString path = QStringLiteral("/api/") + kGarages;
        // The held answer keeps the search running long enough to observe the spinner. It carries
        // no garages, so its release leads straight to the empty state.
        b.f.queueHeld(kGarages, garagesAnswer(0, 1, 1));
        auto* box = one<corvane::CustomSearchField>(b.widget, QStringLiteral("garageSearchField"));
        box->editor()->setFocus();
        QTest::keyClicks(box->editor(), QStringLiteral("z"));
        QVERIFY(b.f.env.server.waitForHeld(path, 1));
        settle();
        QCOMPARE(b.searches.last(), std::optional<QString>(QStringLiteral("z")));
        QCOMPARE(b.garagePageIndex.get(), 0);
        QVERIFY(one<QWidget>(b.widget, QStringLiteral("garageLoadingSpinner")));
        QVERIFY(b.f.env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&] { return !b.isLoadingGarages.get(); }));
        settle();
        QVERIFY(!one<QWidget>(b.widget, QStringLiteral("garageLoadingSpinner")));
        // An empty result takes away the cards and the pager together and leaves the message with
        // its "Try Again" button.
        QVERIFY(b.names().isEmpty());
        QVERIFY(!one<QWidget>(b.widget, QStringLiteral("garagePager")));
        QCOMPARE(one<QLabel>(b.widget, QStringLiteral("garageEmptyText"))->text(),
                 QStringLiteral("No garages available nearby"));
        // "Try Again" searches at once without a query.
        b.f.answer(kGarages, garagesAnswer(2, 1, 1));
        click(b.button("garageTryAgainButton"));
        // The default optional means no query at all, although the letter "z" was the last thing
        // searched for.
        QCOMPARE(b.searches.last(), std::optional<QString>());
        QVERIFY(hometest::spinUntil([&] { return !b.isLoadingGarages.get(); }));
        settle();
        QCOMPARE(b.names(), garageNames(1, 2));
    }

    void clearingTheSearchSearchesWithoutQuery() {
        GarageBooking b;
        b.load(2, 1);
        // The text state and the field's controller are separate, so both are filled here and both
        // are checked for being emptied.
        b.garageSearchText.set(QStringLiteral("abc"));
        b.garageSearchController.setText(QStringLiteral("abc"));
        settle();
        auto* box = one<corvane::CustomSearchField>(b.widget, QStringLiteral("garageSearchField"));
        click(box->clearButton());
        // An empty string wrapped in an optional, unlike the missing query of "Try Again". The
        // test does not wait for this search's answer; the alive check in runSearch covers one
        // that arrives late.
        QCOMPARE(b.searches.last(), std::optional<QString>(QString()));
        QVERIFY(b.garageSearchText.get().isEmpty());
        QVERIFY(b.garageSearchController.text().isEmpty());
    }

    void pickAndChange() {
        GarageBooking b;
        b.load(12, 1);
        click(b.button("garageNextButton"));
        auto cards = shown<corvane::SalesGarageCard>(b.widget, QStringLiteral("garageCard"));
        QCOMPARE(cards.size(), 5);
        // The second page holds garages 6 to 10, so the card at position 1 is the one with id 7.
        click(cards.at(1));
        QVERIFY(b.selectedGarage.get());
        QCOMPARE(b.selectedGarage.get()->id, std::optional<qint64>(7));
        QVERIFY(b.isGarageSelected.get());
        QVERIFY(one<SelectedGarageCard>(b.widget, QStringLiteral("selectedGarageCard")));
        // While a garage is selected its own card replaces the list, so no garage cards are
        // visible.
        QVERIFY(b.names().isEmpty());
        click(b.button("garageChangeButton"));
        QVERIFY(!b.selectedGarage.get());
        QVERIFY(!b.isGarageSelected.get());
        QVERIFY(b.garageNameController.text().isEmpty());
        // "Change" clears the garage, the flag and the name but not the page index, so the list
        // comes back on the second page where the pick was made.
        QCOMPARE(b.names(), garageNames(6, 10));
    }

    void selectedCardRating_data() {
        QTest::addColumn<QByteArray>("reviews");
        QTest::addColumn<QString>("average");
        QTest::addColumn<int>("count");
        // An entry without a rating adds 0 but still counts: (4 + 5 + 0) / 3 = 3.0. Ratings are
        // accepted as text or as numbers.
        QTest::newRow("4, 5 and one without")
            << QByteArray(R"([{"rating":"4"},{"rating":5},{}])") << "3.0" << 3;
        // "abc" adds 0, so the average is (0 + 4.5) / 2 = 2.25, shown with one decimal as 2.3.
        QTest::newRow("unparsable counts 0")
            << QByteArray(R"([{"rating":"abc"},{"rating":"4.5"}])") << "2.3" << 2;
        // The bare 3 is not read as a rating. It adds 0 and counts as a review, giving (0 + 3) / 2
        // = 1.5.
        QTest::newRow("entry that is no map") << QByteArray(R"([3,{"rating":"3"}])") << "1.5" << 2;
        // No reviews must give 0.0, so the average cannot be a plain division by the count.
        QTest::newRow("no reviews") << QByteArray("[]") << "0.0" << 0;
    }
    void selectedCardRating() {
        QFETCH(QByteArray, reviews);
        QFETCH(QString, average);
        QFETCH(int, count);
        const Garage garage = garageWith("{\"id\":1,\"garage_reviews\":" + reviews + "}");
        const SelectedGarageCard::Rating rating = SelectedGarageCard::averageRating(garage);
        QCOMPARE(QString::number(rating.average, 'f', 1), average);
        QCOMPARE(rating.count, count);
        SelectedGarageCard card(garage, {});
        // The card is never shown here; findChild reaches its labels all the same, as it does not
        // look at visibility.
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageRating"))->text(), average);
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageReviewCount"))->text(),
                 QStringLiteral("(%1 reviews)").arg(count));
    }

    void selectedCardDots_data() {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("dots");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("two") << 2 << 2;
        // The dots stop at five however many images there are, and a single image gets none
        // because there is nothing to page through.
        QTest::newRow("seven") << 7 << 5;
    }
    void selectedCardDots() {
        QFETCH(int, images);
        QFETCH(int, dots);
        QByteArray list;
        // Each usable image is preceded by an entry with an empty address, which must not count.
        // Two images therefore make four entries and still two dots.
        for (int i = 0; i < images; ++i)
            list += QByteArray(i > 0 ? "," : "") + "{\"image_url\":\"\"},{\"image_url\":\"u" +
                    QByteArray::number(i) + ".png\"}";
        const Garage garage = garageWith("{\"id\":1,\"business_image\":[" + list + "]}");
        QCOMPARE(SelectedGarageCard::dotCount(garage), dots);
        SelectedGarageCard card(garage, {});
        QCOMPARE(card.findChildren<QWidget*>(QStringLiteral("garageImageDot")).size(), dots);
        // The placeholder stands in only when there is no image at all; one image has no dots but
        // no placeholder either.
        QCOMPARE(card.findChild<QWidget*>(QStringLiteral("garageImagePlaceholder")) != nullptr,
                 images == 0);
    }

    void serviceIcons_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("icon");
        // The rows vary the case on purpose: "Car Wash", "tanning" and "HAIRCUT" all have to
        // match.
        QTest::newRow("car wash") << "Car Wash"
                                  << "local_car_wash";
        QTest::newRow("tanning") << "tanning"
                                 << "wb_sunny";
        // The text contains both "engine" and "oil", so the result depends on the order of the
        // tests. Moving the oil test ahead of the engine test would break this row.
        QTest::newRow("engine oil: engine comes first") << "Engine Oil"
                                                        << "engineering";
        QTest::newRow("oil") << "oil top-up"
                             << "oil_barrel";
        QTest::newRow("haircut") << "HAIRCUT"
                                 << "content_cut";
        // A service that matches no keyword gets the general icon.
        QTest::newRow("none") << "Alignment"
                              << "miscellaneous_services";
    }
    void serviceIcons() {
        QFETCH(QString, service);
        QFETCH(QString, icon);
        QCOMPARE(SelectedGarageCard::serviceIcon(service), icon);
    }

    void selectedCardTexts() {
        // A garage with only an id shows which texts have a fallback and which parts are left out.
        const Garage bare = garageWith("{\"id\":1}");
        SelectedGarageCard empty(bare, {});
        QCOMPARE(empty.findChild<QLabel*>(QStringLiteral("garageName"))->text(),
                 QStringLiteral("Garage/Shop Name"));
        QCOMPARE(empty.findChild<QLabel*>(QStringLiteral("garageLocation"))->text(),
                 QStringLiteral("Location details not available"));
        // findChild would also return a hidden widget, so a null result means that the chip was
        // not created at all. The services title below is checked the same way.
        QVERIFY(!empty.findChild<QWidget*>(QStringLiteral("garageDistanceChip")));
        QVERIFY(!empty.findChild<QWidget*>(QStringLiteral("garageServicesTitle")));

        const Garage full = garageWith(
            R"({"id":2,"business_name":"Speed Motors","business_location":"MG Road","distance_km":"2.4 km","category_name":"Garage","sub_category_name":"Two wheeler","business_service":[{"service_name":"Car wash"},{}]})");
        SelectedGarageCard card(full, {});
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageName"))->text(),
                 QStringLiteral("Speed Motors"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageDistance"))->text(),
                 QStringLiteral("2.4 km"));
        // The category and subcategory are shown in capitals, whatever case the JSON uses.
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageCategory"))->text(),
                 QStringLiteral("GARAGE"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("garageSubCategory"))->text(),
                 QStringLiteral("TWO WHEELER"));
        QStringList names;
        for (auto* label : card.findChildren<QLabel*>(QStringLiteral("garageServiceName")))
            names << label->text();
        // Service names are put in capitals too, but the fallback for an entry without a name
        // stays as "Service".
        QCOMPARE(names, (QStringList{"CAR WASH", "Service"}));
    }
};

VELKORA_TEST(GarageSelectionWidgetTest)
#include "tst_garage_selection_widget.moc"
