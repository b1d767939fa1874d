// What the lead's business does and this visit's call statuses: the toggles of the three
// levels (each clearing and reloading the levels below), the texts shown, the call-status ticks
// following their statuses, and restoring a stored business's choices with the waits of the
// shared lists on the fake clock.
#include "lead_fixture.h"

#include "corvane/models/entity/telecaller_status_entity.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace leadtest;
using customertest::settle;
using customertest::spinUntil;
using customertest::valueOf;

namespace {

QList<bool> ticks(const platform::state::RxList<bool>& list) {
    return list.get();
}

// A controller with the categories loaded, category 1 and sub-category 11 chosen and the
// services of 11 loaded.
std::unique_ptr<Home> withServices(Environment& env) {
    answerSharedLists(env);
    auto home = salesmentest::placedController();
    testsupport::runTask(home->fetchBusinessCategories());
    home->toggleCategorySelected(0);
    spinUntil([&] { return lists(*home).businessSubCategoryList.size() == 2; });
    home->toggleSubCategorySelected(0);
    spinUntil(
        [&] { return lists(*home).businessServiceList.size() == 3 && !home->isLoading.get(); });
    return home;
}

} // namespace

class LeadChoicesTest : public QObject {
    Q_OBJECT

private slots:
    // A second category unticks the first, empties the levels below and asks for its own
    // sub-categories.
    void secondCategory() {
        Environment env;
        auto home = withServices(env);
        home->toggleServiceSelected(12);
        home->showValidation.set(true);
        home->toggleCategorySelected(1);
        QCOMPARE(ticks(home->categorySelections), (QList<bool>{false, true}));
        QCOMPARE(home->natureOfBusinessController->text(), QStringLiteral("Shop"));
        QCOMPARE(home->selectedBusinessCategoryId, std::optional<qint64>(2));
        QVERIFY(home->coreBusinessController->text().isEmpty());
        QVERIFY(home->subCategorySelections.isEmpty() && home->serviceSelections.isEmpty());
        QVERIFY(home->selectedServiceIds.isEmpty());
        QVERIFY(home->serviceNameController->text().isEmpty());
        QVERIFY(lists(*home).businessServiceList.isEmpty());
        QVERIFY(!home->showValidation.get());
        QVERIFY(env.waitFor(kSubCategories, 2));
        QCOMPARE(valueOf(env.requestsTo(kSubCategories).last(), "category_id"),
                 QStringLiteral("2"));
        QVERIFY(spinUntil([&] { return home->subCategorySelections.size() == 2; }));
        QCOMPARE(lists(*home).businessSubCategoryList.at(0).id, std::optional<qint64>(12));
    }

    // Services are picked by id: the same one twice leaves it unticked; the last one removed
    // while its name is shown marks the field.
    void serviceToggles() {
        Environment env;
        auto home = withServices(env);
        home->toggleServiceSelected(13);
        home->toggleServiceSelected(11);
        QCOMPARE(home->serviceNameController->text(), QStringLiteral("Oil, Tyres"));
        QCOMPARE(home->getSelectedServiceIds(), QStringLiteral("13,11"));
        QCOMPARE(ticks(home->serviceSelections), (QList<bool>{true, false, true}));
        home->toggleServiceSelected(13);
        QCOMPARE(home->serviceNameController->text(), QStringLiteral("Oil"));
        QVERIFY(!home->serviceNameError.get());
        home->toggleServiceSelected(11);
        QVERIFY(home->serviceNameController->text().isEmpty());
        QVERIFY(home->serviceNameError.get());
        QVERIFY(!home->serviceNameSuccess.get());
        QCOMPARE(ticks(home->serviceSelections), (QList<bool>{false, false, false}));
        // An id the list lacks changes nothing.
        home->toggleServiceSelected(99);
        QVERIFY(home->selectedServiceIds.isEmpty());
    }

    // A new sub-category whose service list is as long as the old one shows none ticked.
    void subCategoryChangeUnticksServices() {
        Environment env;
        auto home = withServices(env);
        home->toggleServiceSelected(12);
        env.answer(kServices, kOtherServiceList);
        home->toggleSubCategorySelected(1);
        QVERIFY(spinUntil([&] {
            return lists(*home).businessServiceList.size() == 3 &&
                   lists(*home).businessServiceList.at(0).id == 31 && !home->isLoading.get();
        }));
        QCOMPARE(ticks(home->serviceSelections), (QList<bool>{false, false, false}));
        QVERIFY(home->selectedServiceIds.isEmpty());
        QCOMPARE(ticks(home->subCategorySelections), (QList<bool>{false, true}));
        QCOMPARE(home->coreBusinessController->text(), QStringLiteral("Bike 1"));
    }

    // A tick list shorter than its list (emptied by a clear) never fails: the toggle grows it.
    void shortTickListGrows() {
        Environment env;
        auto home = withServices(env);
        home->serviceSelections.clear();
        home->toggleServiceSelected(13);
        QCOMPARE(ticks(home->serviceSelections), (QList<bool>{false, false, true}));
        testsupport::runTask(home->fetchTelecallerStatus());
        home->callStatusSelections.clear();
        home->toggleTelecallerStatusSelected(2);
        QCOMPARE(ticks(home->callStatusSelections), (QList<bool>{false, false, true}));
    }

    // Call statuses by index: ticking adds, ticking again removes; an index out of range does
    // nothing.
    void callStatusToggles() {
        Environment env;
        answerSharedLists(env);
        auto home = salesmentest::placedController();
        testsupport::runTask(home->fetchTelecallerStatus());
        home->callStatusError.set(true);
        home->toggleTelecallerStatusSelected(2);
        home->toggleTelecallerStatusSelected(0);
        QCOMPARE(chosenIds(*home), (QList<qint64>{7, 3}));
        QCOMPARE(home->getSelectedCallStatusIds(), QStringLiteral("7,3"));
        QCOMPARE(home->getSelectedCallStatusNames(), QStringLiteral("Demo Given, Interested"));
        QVERIFY(!home->callStatusError.get());
        QVERIFY(home->callStatusSuccess.get());
        home->toggleTelecallerStatusSelected(3); // = length
        home->toggleTelecallerStatusSelected(-1);
        QCOMPARE(chosenIds(*home), (QList<qint64>{7, 3}));
        home->toggleTelecallerStatusSelected(2);
        home->toggleTelecallerStatusSelected(0);
        QVERIFY(home->selectedCallStatuses.isEmpty());
        QVERIFY(!home->callStatusSuccess.get());
    }

    // The call-status list answered with another length: ticked statuses stay ticked by id;
    // the same length keeps the ticks as they are.
    void callStatusTicksFollowIds() {
        Environment env;
        answerSharedLists(env);
        auto home = salesmentest::placedController();
        testsupport::runTask(home->fetchTelecallerStatus());
        home->toggleTelecallerStatusSelected(1); // id 5
        env.answer(kCallStatuses, kLongerCallStatusList);
        testsupport::runTask(home->fetchTelecallerStatus());
        QCOMPARE(ticks(home->callStatusSelections), (QList<bool>{false, false, true, false}));
        QCOMPARE(chosenIds(*home), (QList<qint64>{5}));
    }

    // Category A, then B while A's sub-categories load: B's are the ones shown.
    void fastCategorySwitch() {
        Environment env;
        answerSharedLists(env);
        auto home = salesmentest::placedController();
        testsupport::runTask(home->fetchBusinessCategories());
        env.queueHeld(kSubCategories, subCategoriesOf(1));
        env.queue(kSubCategories, subCategoriesOf(2));
        home->toggleCategorySelected(0);
        QVERIFY(env.waitForHeld(kSubCategories));
        home->toggleCategorySelected(1);
        QVERIFY(env.waitFor(kSubCategories, 2));
        QVERIFY(spinUntil([&] { return !lists(*home).businessSubCategoryList.isEmpty(); }));
        QVERIFY(env.release(kSubCategories));
        QVERIFY(env.waitUntilAnswered());
        settle();
        QCOMPARE(lists(*home).businessSubCategoryList.at(0).id, std::optional<qint64>(12));
        QCOMPARE(home->subCategorySelections.size(), 2);
        QVERIFY(!home->isLoading.get());
    }

    // A level's fetch that fails still lets the busy flag down.
    void failedFetchClearsLoading_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::newRow("HTTP 500") << 500;
        QTest::newRow("unreadable") << 200;
    }
    void failedFetchClearsLoading() {
        QFETCH(int, httpStatus);
        Environment env;
        env.answer(kSubCategories, httpStatus == 200 ? QByteArray("no json") : QByteArray("{}"),
                   httpStatus);
        env.answer(kServices, QByteArray("{}"), 500);
        auto home = salesmentest::placedController();
        testsupport::runTask(home->fetchBusinessSubCategories(1));
        QVERIFY(!home->isLoading.get());
        testsupport::runTask(home->fetchBusinessServices(11));
        QVERIFY(!home->isLoading.get());
    }

    // Restoring the call statuses of a stored business from its "call_status" text, with the
    // shared list's waits on the clock.
    void restoreCallStatuses_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer"); // 0 at once, 1 late, 2 never
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("3,7,x") << "7, 3,x" << 0 << QList<qint64>{3, 7} << "Interested, Demo Given";
        QTest::newRow("null") << "null" << 0 << QList<qint64>{} << "";
        QTest::newRow("list answered late") << "5" << 1 << QList<qint64>{5} << "Follow Up";
        QTest::newRow("list never answered") << "5" << 2 << QList<qint64>{} << "";
    }
    void restoreCallStatuses() {
        QFETCH(QString, stored);
        QFETCH(int, answer);
        QFETCH(QList<qint64>, expected);
        QFETCH(QString, text);
        Environment env;
        if (answer == 0)
            env.answer(kCallStatuses, kCallStatusList);
        else
            env.answer(kCallStatuses, QByteArray("{}"), 500);
        auto home = salesmentest::placedController();
        Started restoring = start(home->_restoreCallStatuses(stored));
        if (answer == 1) {
            // Another screen fills the shared list while the restore waits.
            QVERIFY(env.waitFor(kCallStatuses, 1));
            QVERIFY(env.waitUntilAnswered());
            settle();
            env.clock->advance(200);
            lists(*home).telecallerStatusList.assignAll(
                corvane::TelecallerStatusEntity::fromJson(
                    platform::json::parseJsonObject(
                        std::string_view(kCallStatusList.constData(), kCallStatusList.size())))
                    .telecallerCallStatus.value());
        }
        if (answer == 2) {
            // Gives up after 5 x 200 ms and 300 ms more, counted from the first wait: the failed
            // list's answer is read before it. The clock goes from timer to timer, so a slow run
            // (the answer read late, a wait's end seen late) moves it no further than the waits.
            QVERIFY(env.waitFor(kCallStatuses, 1));
            QTRY_COMPARE(env.clock->msToNextTimer(), std::optional<qint64>(200));
            const QDateTime waitStarted = env.clock->now();
            for (int step = 0; step < 50 && !*restoring.done; ++step) {
                QTRY_VERIFY(*restoring.done || env.clock->msToNextTimer().has_value());
                if (const std::optional<qint64> next = env.clock->msToNextTimer();
                    next && !*restoring.done)
                    env.clock->advance(*next);
            }
            QVERIFY(*restoring.done);
            QCOMPARE(waitStarted.msecsTo(env.clock->now()), qint64(1300));
        } else {
            QVERIFY(finishWithClock(env, restoring, 100));
        }
        QCOMPARE(chosenIds(*home), expected);
        QCOMPARE(home->selectedCallStatusText.get(), text);
        QCOMPARE(home->callStatusSuccess.get(), !expected.isEmpty());
        if (answer == 0 && !expected.isEmpty())
            QCOMPARE(ticks(home->callStatusSelections), (QList<bool>{true, false, true}));
    }

    // A stored business's category, sub-category and services: a stored service the answer
    // lacks is ignored; a category name "null" leaves the text alone.
    void loadCategoryData_data() {
        QTest::addColumn<QString>("categoryName");
        QTest::addColumn<QString>("nature");
        QTest::newRow("names given") << "Garage"
                                     << "Garage";
        QTest::newRow("category name null") << "null"
                                            << "";
    }
    void loadCategoryData() {
        QFETCH(QString, categoryName);
        QFETCH(QString, nature);
        // A stored business loaded into the form.
        Environment env;
        answerSharedLists(env);
        env.answer(kServices, kServicesWithout13);
        env.answer(kAdd, "{\"status\":1,\"garage\":[{\"id\":41,\"category_id\":1,"
                         "\"category_name\":\"" +
                             categoryName.toUtf8() +
                             "\",\"sub_category_id\":11,\"sub_category_name\":\"Car 1\","
                             "\"business_service\":[{\"id\":1,\"service_id\":\"12\"},"
                             "{\"id\":2,\"service_id\":\"13\"}]}]}");
        auto home = salesmentest::placedController();
        Started loading = start(home->fetcheditBusinessProfile(QStringLiteral("41"), false));
        QVERIFY(finishWithClock(env, loading));
        QCOMPARE(home->natureOfBusinessController->text(), nature);
        QCOMPARE(home->coreBusinessController->text(), QStringLiteral("Car 1"));
        QCOMPARE(home->selectedServiceIds.get(), (QList<qint64>{12}));
        QCOMPARE(ticks(home->serviceSelections), (QList<bool>{false, true}));
        QCOMPARE(home->serviceNameController->text(), QStringLiteral("Wash"));
        QCOMPARE(home->selectedBusinessSubCategoryId, std::optional<qint64>(11));
        // Without a category name the category is not chosen, so its sub-categories are not
        // loaded to tick from.
        if (categoryName == QLatin1String("Garage")) {
            QCOMPARE(ticks(home->categorySelections), (QList<bool>{true, false}));
            QCOMPARE(ticks(home->subCategorySelections), (QList<bool>{true, false}));
        }
        QVERIFY(!home->serviceNameSuccess.get());
    }
};

VELKORA_TEST(LeadChoicesTest)
#include "tst_lead_choices.moc"
