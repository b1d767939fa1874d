// The garment catalogue of the selection sheet: loading (latest wins), search, quick creation
// and the write-back of one garment.
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "garment_fixture.h"

#include "support/refused_port.h"

using namespace garmenttest;
using corvane::GarmentSelectionController;

namespace {

// Saree has no price, so each load of this answer also covers a garment without that field. Tests
// wait for exactly two entries as the sign that the first load is finished.
const QByteArray kTwo =
    R"({"status":1,"garments":[{"id":1,"name":"Coat","price":"50"},{"id":2,"name":"Saree"}]})";

// Set the garment_list answer before calling this: registering the controller starts the first
// load without any call to fetchGarments. Going through the Registry, rather than creating the
// object directly, is what lets a test remove the controller while a load is running.
std::shared_ptr<GarmentSelectionController> makeController() {
    return platform::state::Registry::instance().put<GarmentSelectionController>(
        [] { return std::make_shared<GarmentSelectionController>(); });
}

QStringList names(const QList<GarmentListEntity>& garments) {
    QStringList out;
    for (const auto& g : garments)
        out.append(g.name.value_or(QStringLiteral("<none>")));
    return out;
}

} // namespace

// Each test builds its own Fixture and then its own controller. The order matters, because the
// controller's first request must find the fixture's server and answer ready.
class GarmentSelectionControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initLoadsTheCatalogue() {
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        QVERIFY(hometest::spinUntil([&] { return c->garments.size() == 2; }));
        // There is no further wait after garments is filled, so the filtered list and the loading
        // flag must already be up to date when the catalogue shows two entries.
        QCOMPARE(names(c->filteredGarments.get()), (QStringList{"Coat", "Saree"}));
        QVERIFY(!c->isLoading.get());
        const RecordedRequest sent = f.requestsTo(QStringLiteral("garment_list")).constFirst();
        QVERIFY(sent.isJson());
        // The request is JSON yet carries no fields at all: the whole catalogue is asked for, with
        // no search text or paging.
        QCOMPARE(hometest::bodyOf(sent).size(), 0u);
    }

    // Two of the bodies hold an empty list on purpose. If the status field or the HTTP code were
    // ignored, that list would replace the two garments and the test would notice; the HTTP 500
    // row even says status 1, so the code alone must reject it.
    void answersThatChangeNothing_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("status 0") << 200 << QByteArray(R"({"status":0,"garments":[]})");
        QTest::newRow("HTTP 500") << 500 << QByteArray(R"({"status":1,"garments":[]})");
        QTest::newRow("not JSON") << 200 << QByteArray("oops");
    }
    void answersThatChangeNothing() {
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        QVERIFY(hometest::spinUntil([&] { return c->garments.size() == 2; }));
        // The answer is swapped after the first load has filled the catalogue. A failed reload
        // therefore has something to lose, and Coat and Saree must survive it.
        f.answer(QStringLiteral("garment_list"), answer, http);
        testsupport::runTask(c->fetchGarments());
        QCOMPARE(names(c->garments.get()), (QStringList{"Coat", "Saree"}));
        QVERIFY(!c->isLoading.get());
    }

    // Status 1 without a garments key counts as a successful empty answer, in contrast to status
    // 0, which keeps the old entries. Both the full and the filtered list are cleared.
    void anAbsentListEmptiesTheCatalogue() {
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        QVERIFY(hometest::spinUntil([&] { return c->garments.size() == 2; }));
        f.answer(QStringLiteral("garment_list"), R"({"status":1})");
        testsupport::runTask(c->fetchGarments());
        QVERIFY(c->garments.isEmpty());
        QVERIFY(c->filteredGarments.isEmpty());
    }

    // Two loads overlap and are answered in reverse order. The first request is due to get Old and
    // the second New; New arrives first, and the late Old must not overwrite it.
    void latestLoadWins() {
        Fixture f;
        f.env.server.queueAnswers(
            QStringLiteral("/api/garment_list"),
            {FakeAnswer::json(R"({"status":1,"garments":[{"id":9,"name":"Old"}]})").heldBack(),
             FakeAnswer::json(R"({"status":1,"garments":[{"id":1,"name":"New"}]})").heldBack()});
        const auto c = makeController(); // the first load
        auto second = c->fetchGarments();
        // Both requests have to be waiting at the server before either is released, otherwise the
        // order of the answers would depend on timing.
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/garment_list"), 2));
        QVERIFY(f.env.server.releaseNewestHeld(QStringLiteral("/api/garment_list")));
        testsupport::runTask(std::move(second));
        QCOMPARE(names(c->garments.get()), QStringList{"New"});
        // The loading flag is already down although the first request is still open: it follows
        // the latest load, not the number of open ones.
        QVERIFY(!c->isLoading.get());
        // Now the outdated answer goes out. The waits that follow give it time to be processed,
        // since checking at once would pass even if it were applied a moment later.
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/garment_list")));
        settle();
        // The answer is read, and whatever reading it sent is in.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(names(c->garments.get()), QStringList{"New"});
    }

    // The local pointer keeps the controller object alive after the Registry has dropped it, so
    // its list can still be inspected when the held answer finally comes in.
    void aLoadEndingAfterRemovalTouchesNothing() {
        Fixture f;
        f.queueHeld(QStringLiteral("garment_list"), kTwo);
        auto c = makeController();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/garment_list"), 1));
        // The removal must fall between the request reaching the server and the release of its
        // answer; that is the window in which a finishing load could still write to the removed
        // controller.
        platform::state::Registry::instance().remove<GarmentSelectionController>({}, true);
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/garment_list")));
        // The answer is read, and whatever reading it sent is in.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(c->garments.isEmpty());
    }

    // The query is matched as one piece of text, not word by word: "k s" is found across the space
    // in "Silk Saree". A null query lets everything through, including the garment without a name,
    // which drops out as soon as there is any text to match.
    void filter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString()
                               << QStringList{"Coat", "Silk Saree", "<none>", "coat rack"};
        QTest::newRow("case-free contains") << "COAT" << QStringList{"Coat", "coat rack"};
        QTest::newRow("middle") << "k s" << QStringList{"Silk Saree"};
        QTest::newRow("nameless never matches")
            << "a" << QStringList{"Coat", "Silk Saree", "coat rack"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }
    void filter() {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        Fixture f;
        // Status 0 leaves the catalogue empty, and settling lets that first load end before the
        // list is assigned by hand, so the load cannot interfere with the entries under test.
        f.answer(QStringLiteral("garment_list"), R"({"status":0})");
        const auto c = makeController();
        settle();
        c->garments.assignAll({garment(1, QStringLiteral("Coat")),
                               garment(2, QStringLiteral("Silk Saree")), garment(3, std::nullopt),
                               garment(4, QStringLiteral("coat rack"))});
        c->filterGarments(query);
        QCOMPARE(c->searchQuery.get(), query);
        QCOMPARE(names(c->filteredGarments.get()), expected);
    }

    // The search text belongs to the controller and outlives a reload. With "sar" in force, the
    // new answer gives Saree and Sari Blouse without filterGarments being called again.
    void reloadReappliesTheSearch() {
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        QVERIFY(hometest::spinUntil([&] { return c->garments.size() == 2; }));
        c->filterGarments(QStringLiteral("sar"));
        f.answer(
            QStringLiteral("garment_list"),
            R"({"status":1,"garments":[{"id":2,"name":"Saree"},{"id":5,"name":"Sari Blouse"}]})");
        testsupport::runTask(c->fetchGarments());
        QCOMPARE(names(c->filteredGarments.get()), (QStringList{"Saree", "Sari Blouse"}));
    }

    // The toast shows where each failure is caught: the server's message for status 0, a fixed
    // text for an HTTP error even though its body says status 1, and another fixed text when no
    // connection is made. In the last row the http and answer columns are not used.
    void saveGarment_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << QByteArray(R"({"status":1})") << false << true
                                  << "Garment saved successfully";
        QTest::newRow("refused with message")
            << 200 << QByteArray(R"({"status":0,"message":"Exists"})") << false << false
            << "Exists";
        QTest::newRow("HTTP 500") << 500 << QByteArray(R"({"status":1})") << false << false
                                  << "Server Error";
        QTest::newRow("refused port")
            << 200 << QByteArray() << true << false << "Failed to save garment";
    }
    void saveGarment() {
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        QFETCH(bool, refused);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        QVERIFY(hometest::spinUntil([&] { return c->garments.size() == 2; }));
        // Counted after the first load, so that the reload caused by a save shows up as a
        // difference of one.
        const int loads = f.count(QStringLiteral("garment_list"));
        testsupport::RefusedPort port;
        // Filled in the refused row alone, and after the catalogue has loaded from the working
        // server. Being declared after port, it is destroyed first, so the override ends before
        // the port object goes.
        std::optional<platform::config::AppConfig::ScopedOverride> config;
        if (refused)
            config.emplace(port.baseUrl(), port.baseUrl());
        else
            f.answer(QStringLiteral("garment_create"), answer, http);
        c->nameController.set(QStringLiteral("  Silk Saree "));
        QCOMPARE(testsupport::runTask(c->saveGarment()), saved);
        settle();
        QCOMPARE(f.window->toast(), toast);
        QVERIFY(!c->isSaving.get());
        // With a refused port nothing reaches the server, so there is no recorded request to look
        // at.
        if (!refused) {
            const RecordedRequest sent =
                f.requestsTo(QStringLiteral("garment_create")).constFirst();
            QCOMPARE(fieldNames(sent), QStringList{"name"});
            // The outer spaces are cut off before sending, while the one between the words stays.
            QCOMPARE(field(sent, QStringLiteral("name")), QStringLiteral("Silk Saree"));
            // An accepted save reloads the catalogue once; a rejected one leaves it alone.
            QCOMPARE(f.count(QStringLiteral("garment_list")), loads + (saved ? 1 : 0));
        }
    }

    // Two spaces trim down to nothing, so the name is turned down before a request is made. The
    // toast alone would not prove that, hence the count of garment_create.
    void blankNameIsNotSent() {
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        const auto c = makeController();
        settle();
        c->nameController.set(QStringLiteral("  "));
        QVERIFY(!testsupport::runTask(c->saveGarment()));
        settle();
        QCOMPARE(f.window->toast(), QStringLiteral("Please enter garment name"));
        QCOMPARE(f.count(QStringLiteral("garment_create")), 0);
    }

    // The expected lists are compared in order, so they fix the sequence of the fields as well as
    // their presence. An absent fabric and an empty price are left out of the request rather than
    // sent blank.
    void updateGarmentField_data() {
        QTest::addColumn<bool>("withFabric");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("price and fabric")
            << true << "60" << QStringList{"garment_id", "name", "price", "fabric_type_id"};
        QTest::newRow("price only") << false << "60" << QStringList{"garment_id", "name", "price"};
        QTest::newRow("empty price dropped")
            << false << QString() << QStringList{"garment_id", "name"};
    }
    void updateGarmentField() {
        QFETCH(bool, withFabric);
        QFETCH(QString, price);
        QFETCH(QStringList, fields);
        Fixture f;
        f.answer(QStringLiteral("garment_list"), kTwo);
        // The server refuses with a message, which lets the test show that this text does not end
        // up in a toast, unlike a refusal in saveGarment.
        f.answer(QStringLiteral("garment_update"), R"({"status":0,"message":"No"})");
        const auto c = makeController();
        settle();
        testsupport::runTask(c->updateGarmentField(
            withFabric ? std::optional<QString>(QStringLiteral("5")) : std::nullopt,
            QStringLiteral("2"), QStringLiteral("Saree"), price));
        settle();
        const RecordedRequest sent = f.requestsTo(QStringLiteral("garment_update")).constFirst();
        QCOMPARE(fieldNames(sent), fields);
        QCOMPARE(field(sent, QStringLiteral("garment_id")), QStringLiteral("2"));
        // Only logged: nothing is shown.
        QCOMPARE(f.window->toast(), QString());
    }
};

VELKORA_TEST(GarmentSelectionControllerTest)

#include "tst_garment_selection_controller.moc"
