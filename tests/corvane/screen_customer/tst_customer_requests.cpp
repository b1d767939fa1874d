/*
 * Runs the customer controller against a fake server and checks both sides of each exchange: the
 * request body it sends, and what it does to the form, the shared lists, the page and the toast
 * with the answer. Saving, loading one customer, searching, paging and deleting are covered. Most
 * tests set the answers, start a controller task, run it to its end and then count the recorded
 * requests. Where order matters, an answer is held at the server, a second call is made, and the
 * first answer is released afterwards. Delays and cache age follow the fixture's fake clock, which
 * moves only when a test advances it.
 */
#include "support/test_registry.h"

#include "customer_book_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"

#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/pending_result.h"
#include "platform/ui/overlay_host.h"
#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using custbooktest::entry;
using custbooktest::Fixture;
using custbooktest::kList;
using custbooktest::kSave;
using hometest::jsonText;
using testsupport::FakeAnswer;

namespace {

// A stored customer as "customer_list" sends it; `patch` replaces or adds keys.
boost::json::object record(qint64 id, const boost::json::object& patch = {}) {
    // The patch is applied last, so it wins over the defaults: record(40, {{"username", "Anil"}})
    // keeps the phone and city but changes the name. A patch value may have any JSON type, which
    // lets tests send an id as text or as a number.
    boost::json::object out;
    out["id"] = id;
    out["username"] = "Ravi Kumar";
    out["phoneno"] = "9876543210";
    out["email"] = "ravi@example.com";
    out["city"] = "Pune";
    out["state"] = "Maharashtra";
    out["country"] = "India";
    out["add_by"] = "business";
    for (const auto& change : patch)
        out[change.key()] = change.value();
    return out;
}

// An empty list gives a successful answer with an empty "data" array, not one without the key.
QByteArray listOf(const QList<boost::json::object>& rows) {
    boost::json::array data;
    for (const auto& row : rows)
        data.push_back(row);
    boost::json::object answer;
    answer["status"] = 1;
    answer["data"] = data;
    return jsonText(answer);
}

// The request must carry a JSON object. The result refers into the request, so the list that holds
// the request has to stay alive while the body is used; that is why tests keep requestsTo() in a
// local variable when they read the body more than once.
const boost::json::object& bodyOf(const testsupport::RecordedRequest& request) {
    return request.jsonBody->as_object();
}

// A missing key and a value that is not a string both give an empty QString. Comparing customer_id
// with "41" therefore also proves that the id was sent as text, since the number 41 would read as
// empty.
QString text(const boost::json::object& body, const char* key) {
    const auto* value = body.if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                                       : QString();
}

} // namespace

// Each test builds its own Fixture, so request counts start at zero. The dialog lock lies outside
// the fixture, which is why the delete tests reset it themselves.
class CustomerRequestsTest : public QObject {
    Q_OBJECT
private slots:
    // The setup word picks the one change that saveBody() makes to an otherwise valid customer.
    // "present" and "absent" look at keys only, while "values" also compares the text sent under a
    // key.
    void saveBody_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("values"); // key=value pairs

        // The plain customer is the base case: parts that were not filled in are left out of the
        // body altogether, not sent empty.
        QTest::newRow("add") << "" << QStringList{"countryCode", "mobile_number", "name"}
                             << QStringList{"customer_id",      "follow_up",    "customer_status",
                                            "group_name_id",    "use_for_bank", "customer_grade_id",
                                            "flat_house_number"}
                             << QStringList{"countryCode=+91", "business_countrycode=+91",
                                            "business_phoneno=9876543210", "name=Ravi Kumar"};
        QTest::newRow("edit") << "edit" << QStringList{"customer_id"} << QStringList{}
                              << QStringList{"customer_id=41"};
        // No country is chosen for the second phone here, yet its number must not go out without a
        // code, so +91 is sent with it.
        QTest::newRow("phone 2 without its own country")
            << "phone2" << QStringList{"business_countrycode2"} << QStringList{}
            << QStringList{"business_countrycode2=+91", "business_phoneno2=9123456780"};
        // The inquiries are joined with a comma and a space, and the follow-up time is written
        // with milliseconds and without a zone.
        QTest::newRow("whole inquiry block")
            << "inquiry" << QStringList{"follow_up", "customer_status", "inquiry"} << QStringList{}
            << QStringList{"follow_up=2024-03-02T11:30:00.000", "customer_status=Hot",
                           "inquiry=Oil change, Brakes"};
        QTest::newRow("bank accounts group")
            << "bankGroup" << QStringList{"group_name_id", "use_for_bank"} << QStringList{}
            << QStringList{"group_name_id=4"};
        // Ids and names are treated differently. The ids 3, 5, 3 keep their repeat, while the
        // names Regular, empty, Wholesale, Regular lose both the empty entry and the repeat. The
        // two texts can thus differ in length and do not pair up by position.
        QTest::newRow("tags with a repeat and an empty name")
            << "tags" << QStringList{"tag_id", "tags_name"} << QStringList{}
            << QStringList{"tag_id=3,5,3", "tags_name=Regular,Wholesale"};
        QTest::newRow("grade") << "grade" << QStringList{"customer_grade_id"} << QStringList{}
                               << QStringList{"customer_grade_id=7"};
        QTest::newRow("laundry flow") << "laundry" << QStringList{"flat_house_number", "wing"}
                                      << QStringList{} << QStringList{"flat_house_number=4B"};
        // One choice fills two keys, and both must carry the same value.
        QTest::newRow("tax type") << "taxType" << QStringList{"TDS", "tax_type"} << QStringList{}
                                  << QStringList{"TDS=GST", "tax_type=GST"};
    }
    void saveBody() {
        QFETCH(QString, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, values);
        Fixture f;
        // The groups are loaded but none is chosen, so only the bankGroup row may send
        // group_name_id; the add row checks that it stays out.
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        f.c->onGroupNameChanged(QString()); // no group chosen
        f.env.clock.advance(500);
        f.fillValidCustomer();
        f.answer(kSave, R"({"status":1,"message":"Saved"})");
        f.answer(QStringLiteral("group_name_list"), R"({"status":1,"data":[]})");
        f.answer(kList, R"({"status":1,"data":[]})");
        if (setup == QLatin1String("phone2"))
            f.s().mobilephone2.setText(QStringLiteral("9123456780"));
        if (setup == QLatin1String("inquiry")) {
            f.c->inquiryList.assignAll({QStringLiteral("Oil change"), QStringLiteral("Brakes")});
            f.c->customerStatus.set(QStringLiteral("Hot"));
            f.c->followUpDate.set(QDateTime(QDate(2024, 3, 2), QTime(11, 30)));
        }
        if (setup == QLatin1String("bankGroup"))
            f.c->onGroupNameSuggestionTap(entry(4, QStringLiteral("Bank Accounts")));
        if (setup == QLatin1String("tags")) {
            f.s().selectedTagIds.assignAll({3, 5, 3});
            f.s().selectedTagNames.assignAll({QStringLiteral("Regular"), QString(),
                                              QStringLiteral("Wholesale"),
                                              QStringLiteral("Regular")});
        }
        if (setup == QLatin1String("grade"))
            f.s().customerGradeId.set(7);
        if (setup == QLatin1String("laundry")) {
            f.s().isLaundryFlow.set(true);
            f.s().flatHouseNumberController.setText(QStringLiteral("4B"));
            f.s().wingController.setText(QStringLiteral("C"));
        }
        if (setup == QLatin1String("taxType"))
            f.c->taxType.set(QStringLiteral("GST"));
        // An id makes the save an update of that customer; no id makes it an add.
        const std::optional<QString> id = setup == QLatin1String("edit")
                                              ? std::optional<QString>(QStringLiteral("41"))
                                              : std::nullopt;

        QVERIFY(testsupport::runTask(f.c->customerAddUpdate(id)));
        const auto requests = f.env.requestsTo(kSave);
        QCOMPARE(requests.size(), 1);
        const auto& body = bodyOf(requests.first());
        for (const QString& key : present)
            QVERIFY2(body.contains(key.toStdString()), qPrintable(key));
        for (const QString& key : absent)
            QVERIFY2(!body.contains(key.toStdString()), qPrintable(key));
        for (const QString& pair : values) {
            // Only the first '=' splits the pair. The second section() call has no end, so it
            // returns everything after that sign and a value could itself contain one.
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(text(body, key.toUtf8().constData()), pair.section(QLatin1Char('='), 1));
        }
        // The flag is a JSON boolean, which text() would read as empty, so it cannot go into the
        // key=value list.
        if (setup == QLatin1String("bankGroup"))
            QVERIFY(body.at("use_for_bank").as_bool());
    }

    // Comparing with an empty QString passes when the key is missing and also when it is sent as
    // empty text; what may not appear is a code without a number.
    void emptyMobileSendsNoCountryCode() {
        Fixture f;
        f.c->partyType.set(QStringLiteral("account_customer"));
        f.s().ownerName.setText(QStringLiteral("Ravi Kumar"));
        f.answer(kSave, R"({"status":1})");
        // The check asks for a mobile; the body rule itself leaves the codes out.
        const auto body = f.c->customerBody(std::nullopt);
        QCOMPARE(text(body, "countryCode"), QString());
        QCOMPARE(text(body, "business_countrycode"), QString());
    }

    // A message from the server is shown as it is. Without one, the text depends on the edit flag,
    // for example "Customer added" against "Customer updated".
    void saveOutcomes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("added with message") << QByteArray(R"({"status":1,"message":"Welcome"})")
                                            << 200 << false << true << "Welcome";
        QTest::newRow("added without message")
            << QByteArray(R"({"status":1})") << 200 << false << true << "Customer added";
        QTest::newRow("updated without message")
            << QByteArray(R"({"status":1})") << 200 << true << true << "Customer updated";
        QTest::newRow("refused with message")
            << QByteArray(R"({"status":0,"message":"Mobile already used"})") << 200 << false
            << false << "Mobile already used";
        QTest::newRow("refused without message")
            << QByteArray(R"({"status":0})") << 200 << true << false << "Customer update failed";
        // Here the HTTP status decides, not the body: the toast names the operation and adds the
        // reason phrase of status 500, instead of the wording for a refused save.
        QTest::newRow("HTTP 500") << QByteArray(R"({"status":0})") << 500 << false << false
                                  << "Customer add failed: Internal Server Error";
    }
    void saveOutcomes() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, edit);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        Fixture f;
        f.fillValidCustomer();
        f.answer(kSave, answer, httpStatus);
        f.answer(kList, R"({"status":1,"data":[]})");
        // A page holding just a label is pushed so that the save has something to close. The
        // pending result that push() returns shows whether that page was closed and with which
        // value.
        const auto page = f.window->navigator.push(
            [](const platform::nav::RouteSettings&) { return new QLabel("form"); }, "CustomerForm");
        QCOMPARE(testsupport::runTask(f.c->customerAddUpdate(
                     edit ? std::optional<QString>(QStringLiteral("41")) : std::nullopt)),
                 saved);
        QCOMPARE(f.toast(), toast);
        QVERIFY(!f.c->isLoading.get());
        // The page closes only after a successful save. After a failure it must stay open, or the
        // user would lose what was typed.
        QCOMPARE(page->isDone(), saved);
        // Success closes the page with true, clears the form and reloads the customers once.
        // Failure leaves the typed mobile in place and asks for no list, since nothing has changed
        // on the server.
        if (saved) {
            QCOMPARE(page->value(), QVariant(true));
            QVERIFY(f.s().mobile.text().isEmpty()); // the form was reset
            const auto reloads = f.env.requestsTo(kList);
            QCOMPARE(reloads.size(), 1);
            QCOMPARE(text(bodyOf(reloads.first()), "type"), QStringLiteral("customer"));
        } else {
            QCOMPARE(f.s().mobile.text(), QStringLiteral("9876543210"));
            QCOMPARE(f.count(kList), 0);
        }
    }

    void refusedConnection() {
        Fixture f;
        f.fillValidCustomer();
        // Nothing answers on this port, so the save fails without any HTTP status. The override is
        // declared after the port and so is undone first, before the port object goes away.
        testsupport::RefusedPort refused;
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        QVERIFY(!testsupport::runTask(f.c->customerAddUpdate(std::nullopt)));
        // Only the start of the toast is compared, because the rest is the network error's own
        // text.
        QVERIFY(f.toast().startsWith(QStringLiteral("An error occurred: ")));
        QVERIFY(!f.c->isLoading.get());
    }

    void aFailingCheckSendsNothing() {
        Fixture f;
        f.s().mobile.setText(QStringLiteral("9876543210"));
        // "Ra" has two characters, one short of the three required, and the mobile is valid, so
        // the name is the field that stops the save.
        f.s().ownerName.setText(QStringLiteral("Ra"));
        QVERIFY(!testsupport::runTask(f.c->customerAddUpdate(std::nullopt)));
        QCOMPARE(f.count(kSave), 0);
        QCOMPARE(f.toast(), QStringLiteral("Please enter owner name (at least 3 characters)"));
    }

    void aDoubleCallSendsOneRequest() {
        Fixture f;
        f.fillValidCustomer();
        // Holding the first save at the server keeps it unfinished while the second call is made.
        f.env.server.queueAnswer(QStringLiteral("/api/") + kSave,
                                 FakeAnswer::json(R"({"status":1})").heldBack());
        f.answer(kList, R"({"status":1,"data":[]})");
        auto first = f.c->customerAddUpdate(std::nullopt);
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/") + kSave, 1));
        QVERIFY(f.c->isLoading.get());
        // The second call returns false at once instead of waiting for the first or sending again.
        // isLoading, checked just before, shows that a save is still under way.
        QVERIFY(!testsupport::runTask(f.c->customerAddUpdate(std::nullopt)));
        f.env.server.releaseHeld(QStringLiteral("/api/") + kSave);
        // The refused second call must not disturb the first, which still ends with success.
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(f.count(kSave), 1);
    }

    void theHomeRefreshesWhenRegistered() {
        Fixture f;
        f.fillValidCustomer();
        f.answer(kSave, R"({"status":1})");
        f.answer(kList, R"({"status":1,"data":[]})");
        f.answer(QStringLiteral("garage_shop_dashboard_overview"), R"({"status":1})");
        // The controller has to be in the registry before the save. The dashboard request is the
        // visible sign that the save found it and had it refresh.
        platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
            [] { return std::make_shared<corvane::GarageEmpHomeController>(); });
        QVERIFY(testsupport::runTask(f.c->customerAddUpdate(std::nullopt)));
        QCOMPARE(f.count(kList), 1);
        QVERIFY(f.env.endpointsCalled().contains(QStringLiteral("garage_shop_dashboard_overview")));
    }

    // Follows one record from the answer into the form, with values that need converting on the
    // way, and then checks when a repeated load is served without a request.
    void loadCopiesTheRecord() {
        Fixture f;
        // The record carries only the group's id, so its name can come only from this list, which
        // has to be filled before the load.
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        // Record 40 comes first in the answer, so the load has to pick its customer by id and not
        // by position.
        f.answer(kList, listOf({record(40), record(41, {{"group_name_id", "3"},
                                                        {"birthday_date", "17-05-1990"},
                                                        {"business_phoneno2", "9123456780"},
                                                        {"business_countrycode2", "+91"},
                                                        {"add_update_check", "true"},
                                                        {"opening_balance", "1500.00"},
                                                        {"tag_id", "3, 0,5"},
                                                        {"tags_name", "Regular, ,Wholesale"}})}));
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        const auto requests = f.env.requestsTo(kList);
        QCOMPARE(requests.size(), 1);
        const auto& body = bodyOf(requests.first());
        QCOMPARE(text(body, "customer_id"), QStringLiteral("41"));
        QCOMPARE(body.at("page").as_int64(), 1);
        // A detail load names one customer and sends no type, unlike the list reload after a save,
        // which asks for type "customer".
        QVERIFY(!body.contains("type"));

        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Ravi Kumar"));
        QCOMPARE(f.s().mobile.text(), QStringLiteral("9876543210"));
        // The middle of the part before the @ is masked: "ravi" becomes "rxxi", and the domain
        // stays readable.
        QCOMPARE(f.s().maskedEmailController.text(), QStringLiteral("rxxi@example.com"));
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(3));
        QCOMPARE(f.c->groupNameController.text(), QStringLiteral("Sundry Creditors"));
        QCOMPARE(f.s().birthDate.get(), std::optional<QDate>(QDate(1990, 5, 17)));
        QVERIFY(f.s().birthDateSuccess.get());
        QCOMPARE(f.s().mobilephone2.text(), QStringLiteral("9123456780"));
        QVERIFY(f.s().mobilephone2Visible.get());
        // An unset country falls back to an empty CountryInfo, so the comparison fails cleanly
        // instead of reading an empty optional.
        QCOMPARE(f.s().mobilephone2Country.get().value_or(corvane::CountryInfo{}).callingCode,
                 QStringLiteral("+91"));
        QVERIFY(f.c->addUpdateCheck.get());
        // The stored "1500.00" is shown without its empty decimals.
        QCOMPARE(f.c->openingBalanceController.text(), QStringLiteral("1500"));
        // The stored "3, 0,5" is split at the commas and trimmed, and the 0 is dropped as no tag
        // id. The blank name between Regular and Wholesale is dropped in the same way.
        QCOMPARE(f.s().selectedTagIds.get(), (QList<qint64>{3, 5}));
        QCOMPARE(f.s().selectedTagNames.get(),
                 (QStringList{QStringLiteral("Regular"), QStringLiteral("Wholesale")}));
        QCOMPARE(f.s().cityController.text(), QStringLiteral("Pune"));
        // All three flags must be down again after the load; one left set would make the form look
        // busy or still being filled.
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(!f.c->isFetchingDetail.get());
        QVERIFY(!f.s().isAutoFilling.get());

        // Served from the cache until forced or stale.
        f.c->selectedCustomer.set(std::nullopt);
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        QCOMPARE(f.count(kList), 1);
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QVERIFY(testsupport::runTask(
            f.c->fetchcustomerListDetail(QStringLiteral("41"), {.force = true})));
        QCOMPARE(f.count(kList), 2);
        // The age reaches the lifetime exactly, and that already counts as stale, so the next load
        // sends the third request.
        f.env.clock.advance(corvane::GenericCustomerController::detailCacheLifetimeMs);
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        QCOMPARE(f.count(kList), 3);
    }

    void birthdayFormats_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("date");
        QTest::newRow("ISO") << "1990-05-17" << QDate(1990, 5, 17);
        // The date must stay 17 May as written. Converting the UTC midnight to local time would
        // give 16 May in zones west of Greenwich.
        QTest::newRow("ISO with time") << "1990-05-17T00:00:00.000Z" << QDate(1990, 5, 17);
        QTest::newRow("day-month-year") << "17-05-1990" << QDate(1990, 5, 17);
        QTest::newRow("with slashes") << "17/05/1990" << QDate(1990, 5, 17);
        // An empty QDate in the table means that no birthday is expected.
        QTest::newRow("unreadable") << "someday" << QDate();
    }
    void birthdayFormats() {
        QFETCH(QString, stored);
        QFETCH(QDate, date);
        Fixture f;
        f.answer(kList, listOf({record(41, {{"birthday_date", stored.toStdString()}})}));
        // The load succeeds in the last row too: a birthday that cannot be read leaves the date
        // unset but does not reject the record.
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        QCOMPARE(f.s().birthDate.get().value_or(QDate()), date);
        QCOMPARE(f.s().birthDateSuccess.get(), date.isValid());
    }

    // One id comes as a number and the other as text, and both must end up as the same kind of
    // integer.
    void groupIdAsTextEqualsANumber() {
        Fixture f;
        f.lists->groupNameList.assignAll(custbooktest::fixtureGroups());
        f.answer(kList,
                 listOf({record(41, {{"group_name_id", 2}, {"registration_type_id", "3"}})}));
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(2));
        QCOMPARE(f.c->selectedRegistrationTypeId.get(), std::optional<qint64>(3));
    }

    void missingRecordOrFailureGivesFalse() {
        Fixture f;
        // The server answers with success but for another customer, so the load must return false,
        // select nobody and show no toast.
        f.answer(kList, listOf({record(40)}));
        QVERIFY(!testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        QVERIFY(!f.c->selectedCustomer.get());
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(f.toast().isEmpty());
    }

    void onlyTheLatestLoadStays() {
        Fixture f;
        const QString path = QStringLiteral("/api/") + kList;
        // Answers are handed out in the order they are queued: the load of 40 takes the held one,
        // the load of 41 the immediate one. Waiting for the held request before starting the
        // second load keeps that pairing certain.
        f.env.server.queueAnswer(
            path, FakeAnswer::json(listOf({record(40, {{"username", "Anil"}})})).heldBack());
        f.env.server.queueAnswer(path, FakeAnswer::json(listOf({record(41)})));
        auto first = f.c->fetchcustomerListDetail(QStringLiteral("40"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        f.env.server.releaseHeld(path);
        // The overtaken load ends with false, and its late answer must not write "Anil" over the
        // customer loaded after it.
        QVERIFY(!testsupport::runTask(std::move(first)));
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Ravi Kumar"));
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(!f.c->isFetchingDetail.get());
    }

    // Unlike in the test above, the newer load sends no request because 41 is already cached. It
    // must still overtake the load of 40 that is on its way.
    void aCachedRecordIsNotReplacedByAnOlderLoad() {
        Fixture f;
        const QString path = QStringLiteral("/api/") + kList;
        f.env.server.queueAnswer(path, FakeAnswer::json(listOf({record(41)})));
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        f.env.server.queueAnswer(
            path, FakeAnswer::json(listOf({record(40, {{"username", "Anil"}})})).heldBack());
        auto older = f.c->fetchcustomerListDetail(QStringLiteral("40"));
        QVERIFY(f.env.server.waitForHeld(path, 1));
        // The older load is what keeps this flag up. The cached load and the dropped answer
        // together must bring it down again.
        QVERIFY(f.c->isLoading.get());
        QVERIFY(testsupport::runTask(f.c->fetchcustomerListDetail(QStringLiteral("41"))));
        f.env.server.releaseHeld(path);
        QVERIFY(!testsupport::runTask(std::move(older)));
        QCOMPARE(f.c->selectedCustomer.get()->id, std::optional<qint64>(41));
        QCOMPARE(f.s().ownerName.text(), QStringLiteral("Ravi Kumar"));
        QVERIFY(!f.c->isLoading.get());
        QVERIFY(!f.c->isFetchingDetail.get());
    }

    // The same search asked again while it loads sends nothing more, unless the customers
    // changed meanwhile (a save, a delete, an import): the search on its way was asked for
    // before the change, so it is asked again and the list shows the changed rows.
    void searchAskedAgainWhileLoading_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed twice") << false << 1 << QStringLiteral("Ravi Kumar");
        QTest::newRow("a save between") << true << 2 << QStringLiteral("Ravi Kumar Sharma");
    }
    void searchAskedAgainWhileLoading() {
        QFETCH(bool, changed);
        QFETCH(int, sent);
        QFETCH(QString, shown);
        Fixture f;
        const QString path = QStringLiteral("/api/") + kList;
        // The first answer is held and has the old name; the second goes out at once with the new
        // one. When nothing changed, the second answer is never asked for.
        f.env.server.queueAnswers(
            path, {FakeAnswer::json(listOf({record(41)})).heldBack(),
                   FakeAnswer::json(listOf({record(41, {{"username", "Ravi Kumar Sharma"}})}))});
        f.c->updateSearchCustomer(QStringLiteral("ravi"));
        // The search waits after typing, and moving the fake clock by 500 ms lets it go out.
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForHeld(path, 1));
        if (changed)
            f.lists->customersChanged();
        f.c->updateSearchCustomer(QStringLiteral("ravi"));
        f.env.clock.advance(500);
        // The count is reached while the first answer is still held, so a second request cannot
        // have been set off by that answer.
        QTRY_COMPARE(f.count(kList), sent);
        // After a change, the older answer may arrive last. It must not put the old name back over
        // the newer rows.
        f.env.server.releaseHeld(path);
        QTRY_COMPARE(f.lists->customerList.size(), qsizetype(1));
        QTRY_COMPARE(f.lists->customerList.at(0).username.value_or(QString()), shown);
        QVERIFY(QTest::qWaitFor([&f] { return !f.lists->isCustomerLoading.get(); }, 5000));
        // Count and name are checked again once loading has ended, which would reveal a late extra
        // request or an older answer that replaced the rows.
        QCOMPARE(f.count(kList), sent);
        for (const auto& request : f.env.requestsTo(kList))
            QCOMPARE(text(bodyOf(request), "search"), QStringLiteral("ravi"));
        QCOMPARE(f.lists->customerList.at(0).username.value_or(QString()), shown);
    }

    void loadMoreMirrorsTheSharedPage() {
        Fixture f;
        boost::json::object answer;
        answer["status"] = 1;
        answer["total_page"] = 3;
        answer["data"] = boost::json::array{record(41)};
        f.answer(kList, jsonText(answer));
        testsupport::runTask(f.c->loadMoreCustomers());
        // Page 1 counts as already shown, so the first call asks for page 2. With total_page 3
        // there is still a page after it.
        QCOMPARE(bodyOf(f.env.requestsTo(kList).first()).at("page").as_int64(), 2);
        QCOMPARE(f.c->currentPage.get(), f.lists->customerPage.get());
        QCOMPARE(f.c->hasMore.get(), f.lists->hasMoreCustomers.get());
        QVERIFY(!f.c->isLoadingMore.get());
    }

    // An empty answer means that no delete request is expected, and the toast column is then empty
    // too.
    void deletes_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no") << false << "customer" << QByteArray() << false << "";
        QTest::newRow("customer") << true << "customer"
                                  << QByteArray(R"({"status":1,"message":"Gone"})") << true
                                  << "Gone";
        // A status sent as the text "true" counts as success just like the number 1, and without a
        // message the default text is shown.
        QTest::newRow("account party, status text true")
            << true << "account_customer" << QByteArray(R"({"status":"true"})") << true
            << "Deleted successfully";
        QTest::newRow("refused") << true << "customer" << QByteArray(R"({"status":0})") << false
                                 << "Failed to delete";
        QTest::newRow("not JSON") << true << "customer" << QByteArray("<html>oops</html>") << false
                                  << "Something went wrong. Please try again.";
    }
    void deletes() {
        QFETCH(bool, confirm);
        QFETCH(QString, kind);
        QFETCH(QByteArray, answer);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        corvane::AppDialogHelper::resetLock(); // a dialog of an earlier row may hold it
        Fixture f;
        f.c->partyType.set(kind);
        // The party type selects both the endpoint and the name of the id key:
        // account_party_delete takes party_id, customer_delete takes customer_id.
        const QString endpoint = kind == QLatin1String("account_customer")
                                     ? QStringLiteral("account_party_delete")
                                     : QStringLiteral("customer_delete");
        if (!answer.isEmpty())
            f.env.server.setAnswer(QStringLiteral("/api/") + endpoint,
                                   answer.startsWith('{') ? FakeAnswer::json(answer)
                                                          : FakeAnswer::raw(answer, "text/html"));
        f.answer(kList, R"({"status":1,"data":[]})");
        corvane::CustomerListData row;
        row.id = 41;
        row.username = QStringLiteral("Ravi");
        // The task cannot finish before the dialog is answered, so it is started here, the button
        // is clicked, and only then is it run to its end.
        auto deleting = f.c->deleteCustomer(row);
        QVERIFY(QTest::qWaitFor([&f] { return f.window->overlays->topModalContent() != nullptr; },
                                5000));
        auto* dialog = qobject_cast<corvane::YesNoDialog*>(f.window->overlays->topModalContent());
        QVERIFY(dialog);
        (confirm ? dialog->dialog()->confirmButton() : dialog->dialog()->cancelButton())->click();
        QCOMPARE(testsupport::runTask(std::move(deleting)), deleted);
        QCOMPARE(f.toast(), toast);
        if (!confirm) {
            // Declining must send nothing at all, neither a delete nor a reload, so every recorded
            // request is counted.
            QCOMPARE(f.env.server.requests().size(), 0);
            return;
        }
        const auto requests = f.env.requestsTo(endpoint);
        QCOMPARE(requests.size(), 1);
        if (requests.first().isJson()) {
            const auto& body = bodyOf(requests.first());
            QCOMPARE(
                text(body, kind == QLatin1String("account_customer") ? "party_id" : "customer_id"),
                QStringLiteral("41"));
        }
        // The list is reloaded once after a delete that worked and left alone after one that
        // failed.
        QCOMPARE(f.count(kList), deleted ? 1 : 0);
    }

    // A delete a moment after the list came in: its reload is no repeat of that list's first
    // page, so the deleted row goes from the list.
    void aDeleteJustAfterTheListLoadedReloadsIt() {
        corvane::AppDialogHelper::resetLock();
        Fixture f;
        f.c->partyType.set(QStringLiteral("customer"));
        // The first answer has both customers, the second only Asha. The row can therefore leave
        // the list only if a second request is really sent.
        f.env.server.queueAnswers(
            QStringLiteral("/api/") + kList,
            {FakeAnswer::json(
                 R"({"status":1,"data":[{"id":41,"username":"Ravi"},{"id":42,"username":"Asha"}]})"),
             FakeAnswer::json(R"({"status":1,"data":[{"id":42,"username":"Asha"}]})")});
        f.answer(QStringLiteral("customer_delete"), R"({"status":1,"message":"Gone"})");
        // The clock is not moved between this load and the delete, so the reload asks for the same
        // page at the same moment, which is when it could be taken for a repeat.
        QVERIFY(testsupport::runTask(f.lists->fetchCustomers(1, true, QStringLiteral("customer"))));
        QCOMPARE(f.lists->customerList.size(), qsizetype(2));
        auto deleting = f.c->deleteCustomer(f.lists->customerList.at(0));
        QVERIFY(QTest::qWaitFor([&f] { return f.window->overlays->topModalContent() != nullptr; },
                                5000));
        auto* dialog = qobject_cast<corvane::YesNoDialog*>(f.window->overlays->topModalContent());
        QVERIFY(dialog);
        dialog->dialog()->confirmButton()->click();
        QVERIFY(testsupport::runTask(std::move(deleting)));
        // One request is the load above and the other is the reload after the delete.
        QCOMPARE(f.count(kList), 2);
        QCOMPARE(f.lists->customerList.size(), qsizetype(1));
        QCOMPARE(f.lists->customerList.at(0).username,
                 std::optional<QString>(QStringLiteral("Asha")));
    }
};

VELKORA_TEST(CustomerRequestsTest)
#include "tst_customer_requests.moc"
