// The "Sales Activities" sheet of a business: the contact it is looked up by, the card's text
// and date rules, and the sheet against the API double (first page, empty answer, F5, the
// dialog lock, and the one controller reused for another business).
#include "support/test_registry.h"

#include "corvane/widget_history/panels_fixture.h"

#include "corvane/widget/cards/sales/sales_garage_activity_card.h"
#include "corvane/widget/screen/sales/controllers/sales_garage_activities_controller.h"
#include "corvane/widget/screen/sales/garage_profile_dialog_helper.h"
#include "corvane/widget/screen/sales/generic_sales_garage_activities_widget.h"
#include "support/fake_answer.h"

#include <boost/json/parse.hpp>

#include <algorithm>

#include <QLabel>
#include <QTest>
#include <QToolButton>

using corvane::GarageProfileDialogHelper;
using corvane::GenericSalesGarageActivitiesWidget;
using corvane::SalesGarageActivitiesController;
using corvane::SalesGarageActivityCard;
using corvane::SalesGarageAddListGarage;
using panelstest::Environment;
using panelstest::waitFor;
using testsupport::FakeAnswer;

namespace {

using Opt = std::optional<QString>;
using Contact = GarageProfileDialogHelper::Contact;

const QString kPath = QStringLiteral("/api/salesman_user_history");

// Throws if the text is not valid JSON or its top level is not an object.
SalesGarageAddListGarage business(const char* json) {
    return SalesGarageAddListGarage::fromJson(boost::json::parse(json).as_object());
}

// One page of activities; each salesman name names its row.
QByteArray activities(const QStringList& salesmen) {
    // The names are pasted in without escaping, so they must not contain quotes or backslashes.
    // The comma goes before each row but the first, and an empty list of names gives an empty
    // array.
    QByteArray rows;
    for (const QString& name : salesmen) {
        if (!rows.isEmpty())
            rows += ',';
        // The rows differ only in the salesman's name; even the id is the same, so tests tell rows
        // apart by name.
        rows += QByteArrayLiteral(R"({"id":1,"sales_man_name":")") + name.toUtf8() +
                QByteArrayLiteral(R"(","callstatus":"Interested","time_ago":"2 hours ago",)"
                                  R"("visited_date":"2024-05-01 10:00:00",)"
                                  R"("next_follow_up_date":"2024-05-20","remark":"Call again"})");
    }
    // The page count stays 2 in each answer, even an empty one, so a test that pages further shows
    // that the rows decide and not this number.
    return QByteArrayLiteral(R"({"status":1,"total_page":2,"salesman_activities":[)") + rows +
           QByteArrayLiteral("]}");
}

// Returns the names in the order the labels are found in the widget tree, which the callers
// compare with the order of the rows. The sheet must not be null.
QStringList salesmenShown(GenericSalesGarageActivitiesWidget* sheet) {
    QStringList names;
    for (QLabel* label : sheet->findChildren<QLabel*>(QStringLiteral("salesman")))
        names.append(label->text());
    return names;
}

// The sheet appears some time after the call that opens it, so this polls until one is there and
// visible. The result is null if no sheet exists when the wait ends, which is why callers check it
// before use.
GenericSalesGarageActivitiesWidget* openedSheet(logouttest::AppWindow& app) {
    GenericSalesGarageActivitiesWidget* sheet = nullptr;
    waitFor([&] {
        sheet = app.window.findChild<GenericSalesGarageActivitiesWidget*>();
        return sheet != nullptr && sheet->isVisible();
    });
    return sheet;
}

} // namespace

// Lets the test data columns hold these optional types. The macro specializes a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<Contact>)
Q_DECLARE_METATYPE(Opt)

class SalesActivitiesTest : public QObject {
    Q_OBJECT
private slots:
    // A partner's phone is preferred and brings the partner's own code; without one, both phone
    // and code come from the business, so the two sources are not mixed. A missing code becomes
    // "+91", and a missing or empty phone means no contact.
    void contact_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<Contact>>("contact");
        QTest::newRow("partner with phone and code")
            << QByteArray(R"({"business_phoneno":"111","business_countrycode":"+44",)"
                          R"("partner":[{"phoneno":"98450","countryCode":"+971"}]})")
            << std::optional<Contact>(Contact{"+971", "98450"});
        QTest::newRow("partner without phone: the business's")
            << QByteArray(R"({"business_phoneno":"111","business_countrycode":"+44",)"
                          R"("partner":[{"username":"Asha"}]})")
            << std::optional<Contact>(Contact{"+44", "111"});
        // A phone stored as a JSON number is turned into its digits as text, without an exponent
        // or a decimal point.
        QTest::newRow("phone stored as a number")
            << QByteArray(R"({"business_phoneno":9845011111,"partner":[]})")
            << std::optional<Contact>(Contact{"+91", "9845011111"});
        QTest::newRow("neither: nothing")
            << QByteArray(R"({"business_name":"Ravi Motors","partner":[{"username":"Asha"}]})")
            << std::optional<Contact>();
        QTest::newRow("empty phone: nothing")
            << QByteArray(R"({"business_phoneno":""})") << std::optional<Contact>();
        // The blank marks where the code ends: "+44 2071234567" becomes "+44" and "2071234567",
        // and the code in the number wins over the stored "+91".
        QTest::newRow("plus number with a blank is split")
            << QByteArray(R"({"business_phoneno":"+44 2071234567","business_countrycode":"+91"})")
            << std::optional<Contact>(Contact{"+44", "2071234567"});
        // Without a blank the end of the code can't be told, so the number keeps its plus and all
        // its digits, and the code comes from the stored field or, in the next row, from the
        // default.
        QTest::newRow("plus number without a blank: whole, stored code")
            << QByteArray(R"({"business_phoneno":"+442071234567","business_countrycode":"+44"})")
            << std::optional<Contact>(Contact{"+44", "+442071234567"});
        QTest::newRow("plus number without a blank: whole, default code")
            << QByteArray(R"({"business_phoneno":"+442071234567"})")
            << std::optional<Contact>(Contact{"+91", "+442071234567"});
        QTest::newRow("missing code") << QByteArray(R"({"partner":[{"phoneno":"98450"}]})")
                                      << std::optional<Contact>(Contact{"+91", "98450"});
    }
    void contact() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<Contact>, contact);
        QCOMPARE(GarageProfileDialogHelper::contactOf(business(json.constData())), contact);
    }

    // Text is trimmed before it is judged, and the word null is matched in any case: " NULL "
    // becomes "NULL" and is shown as "N/A".
    void displayText_data() {
        QTest::addColumn<Opt>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << Opt() << "N/A";
        QTest::newRow("blank") << Opt("   ") << "N/A";
        QTest::newRow("null word") << Opt(" NULL ") << "N/A";
        QTest::newRow("trimmed") << Opt("  Ravi ") << "Ravi";
    }
    void displayText() {
        QFETCH(Opt, text);
        QFETCH(QString, shown);
        QCOMPARE(SalesGarageActivityCard::displayText(text), shown);
    }

    // Each row moves the current day forward from 15 January 2025 by daysLater, so the results
    // don't depend on the clock. The wording changes at 7 and at 30 days: 29 days are 29 / 7 = 4
    // whole weeks, and 30 days give the plain date.
    void displayDate_data() {
        QTest::addColumn<Opt>("date");
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << Opt() << 0 << "N/A";
        QTest::newRow("empty") << Opt("") << 0 << "N/A";
        QTest::newRow("today") << Opt("2025-01-15") << 0 << "Today";
        QTest::newRow("today, with a time") << Opt("2025-01-15 18:30:00") << 0 << "Today";
        QTest::newRow("yesterday") << Opt("2025-01-15") << 1 << "Yesterday";
        QTest::newRow("5 days") << Opt("2025-01-15") << 5 << "5 days ago";
        QTest::newRow("a week") << Opt("2025-01-15") << 7 << "1 week ago";
        QTest::newRow("29 days") << Opt("2025-01-15") << 29 << "4 weeks ago";
        QTest::newRow("30 days") << Opt("2025-01-15 09:00") << 30 << "15/01/2025";
        // A date that doesn't start with the year is not reformatted; only its time part is cut
        // off.
        QTest::newRow("day first: unchanged") << Opt("15-01-2025 10:00") << 0 << "15-01-2025";
        // Five days ahead of the current day, so there is no "ago" wording to use and the plain
        // date is shown.
        QTest::newRow("later date") << Opt("2025-01-20") << 0 << "20/01/2025";
    }
    void displayDate() {
        QFETCH(Opt, date);
        QFETCH(int, daysLater);
        QFETCH(QString, shown);
        QCOMPARE(SalesGarageActivityCard::displayDate(date, QDate(2025, 1, 15).addDays(daysLater)),
                 shown);
    }

    void sheetShowsTheFirstPage() {
        Environment env;
        logouttest::AppWindow app;
        // The answer has to be in place before the dialog is opened, because opening it sends the
        // request. The third name is the word null, which the card must show as "N/A".
        env.server->setAnswer(kPath, FakeAnswer::json(activities({"Ravi", "Asha", "null"})));
        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_name":"Ravi Motors",)"
                                  R"("partner":[{"phoneno":"98450","countryCode":"+91"}]})"));
        QVERIFY(env.server->waitForRequestsTo(kPath, 1));
        // Compares the raw bytes, so the order of the keys counts as well as their values.
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"country_code":"+91","phoneno":"98450","page":1})"));
        auto* sheet = openedSheet(app);
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->title(), QStringLiteral("Sales Activities"));
        QCOMPARE(sheet->subtitle(), QStringLiteral("Ravi Motors"));
        // The sheet takes 80 percent of the window's height and the cast drops the fraction: a
        // height of 601 gives 480.8 and so 480.
        QCOMPARE(sheet->height(), static_cast<int>(app.window.height() * 0.8));
        // The sheet can be visible before its rows have arrived, so the cards are read only after
        // this wait.
        QVERIFY(waitFor([&] { return salesmenShown(sheet).size() == 3; }));
        QCOMPARE(salesmenShown(sheet), (QStringList{"Ravi", "Asha", "N/A"}));
        auto* card = sheet->findChild<SalesGarageActivityCard*>();
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("status"))->text(),
                 QStringLiteral("Interested"));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("time"))->text(),
                 QStringLiteral("2 hours ago"));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("remark"))->text(),
                 QStringLiteral("Call again"));
        // The expected text is computed with the card's own rule and current day, since a fixed
        // text for a relative date would depend on when the test runs.
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("nextFollowUp"))->text(),
                 SalesGarageActivityCard::displayDate(QStringLiteral("2024-05-20"),
                                                      SalesGarageActivityCard::today()));

        // F5 loads page 1 again.
        sheet->setFocus();
        QTest::keyClick(sheet, Qt::Key_F5);
        // The count includes the request made on opening, so 2 means that F5 sent exactly the next
        // one.
        QVERIFY(env.server->waitForRequestsTo(kPath, 2));
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"country_code":"+91","phoneno":"98450","page":1})"));

        // A second call while the sheet is open opens nothing more.
        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_phoneno":"111"})"));
        // There is no event to wait for when nothing should happen, so a round trip to the server
        // comes before the checks. The second business has a phone, so a missing contact is not
        // what stops it.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(app.overlays->modalCount(), 1);
        QCOMPARE(app.window.findChildren<GenericSalesGarageActivitiesWidget*>().size(), 1);
    }

    void emptyAnswerShowsTheEmptyState() {
        Environment env;
        logouttest::AppWindow app;
        env.server->setAnswer(kPath, FakeAnswer::json(activities({})));
        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_phoneno":"111"})"));
        auto* sheet = openedSheet(app);
        QVERIFY(sheet != nullptr);
        // The business has no name, so the subtitle falls back to "Garage".
        QCOMPARE(sheet->subtitle(), QStringLiteral("Garage"));
        // The sheet opens before the answer is in, so the empty state has to be waited for.
        QVERIFY(waitFor([&] { return sheet->showsEmptyState(); }));
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(),
                 QStringLiteral("No Activities"));
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("emptyText"))->text(),
                 QStringLiteral("No activities found for this garage"));
    }

    void noPhoneOpensNothing() {
        Environment env;
        logouttest::AppWindow app;
        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_name":"Ravi Motors"})"));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(app.overlays->modalCount(), 0);
        QCOMPARE(env.server->requests().size(), 0);
        // The contact is checked before anything is set up: without a phone there is no sheet, no
        // request and no registered controller.
        QVERIFY(
            !platform::state::Registry::instance().isRegistered<SalesGarageActivitiesController>());
    }

    // Closing keeps the controller; the next business's sheet reuses it and shows its rows only.
    void anotherBusinessReusesTheController() {
        Environment env;
        logouttest::AppWindow app;
        // Answers are handed out in order: the first request gets Ravi's row and the second the
        // other two.
        env.server->queueAnswers(kPath, {FakeAnswer::json(activities({"Ravi"})),
                                         FakeAnswer::json(activities({"Meera", "Kiran"}))});
        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_phoneno":"111"})"));
        auto* first = openedSheet(app);
        QVERIFY(first != nullptr);
        QVERIFY(waitFor([&] { return salesmenShown(first) == QStringList{"Ravi"}; }));
        // Kept to compare with the one found after the second opening, which must be the same
        // object.
        const auto controller =
            platform::state::Registry::instance().find<SalesGarageActivitiesController>();
        QTest::mouseClick(first->closeButton(), Qt::LeftButton);
        QVERIFY(waitFor([&] { return app.overlays->modalCount() == 0; }));
        QVERIFY(
            platform::state::Registry::instance().isRegistered<SalesGarageActivitiesController>());
        // The second sheet is opened only once the dialog lock is free; a modal count of 0 alone
        // doesn't say that.
        QVERIFY(waitFor([] { return !corvane::AppDialogHelper::isLocked(); }));

        GarageProfileDialogHelper::showGarageActivitiesDialog(
            &app.window, business(R"({"business_phoneno":"+44 222"})"));
        QVERIFY(env.server->waitForRequestsTo(kPath, 2));
        // The reused controller must take over the new contact, split from "+44 222", and start
        // again at page 1.
        QCOMPARE(env.server->lastRequest().body,
                 QByteArray(R"({"country_code":"+44","phoneno":"222","page":1})"));
        QCOMPARE(platform::state::Registry::instance().find<SalesGarageActivitiesController>(),
                 controller);
        // The closed sheet may still be on its way out, and the new one may even take its
        // address, so look for the sheet that shows the second business's rows.
        QVERIFY(waitFor([&] {
            const auto sheets = app.window.findChildren<GenericSalesGarageActivitiesWidget*>();
            return std::any_of(sheets.begin(), sheets.end(), [](auto* sheet) {
                return sheet->isVisible() &&
                       salesmenShown(sheet) == QStringList({"Meera", "Kiran"});
            });
        }));
    }

    // Scrolled near the end, the next page is asked for; an empty page ends the paging.
    void loadMoreUntilAnEmptyPage() {
        Environment env;
        // The controller is driven directly, without a sheet or the registry. It is declared after
        // the environment and so is destroyed before it.
        SalesGarageActivitiesController controller;
        env.server->queueAnswers(kPath, {FakeAnswer::json(activities({"A", "B"})),
                                         FakeAnswer::json(activities({"C"})),
                                         FakeAnswer::json(activities({}))});
        // The call returns without a result, so each load is followed by a wait for its effect
        // before the next one starts.
        platform::async::fireAndForget(
            controller.setGarageDetailsAndFetch(QStringLiteral("+91"), QStringLiteral("5")));
        QVERIFY(waitFor([&] { return controller.activities.size() == 2; }));
        platform::async::fireAndForget(controller.loadMoreData());
        QVERIFY(waitFor([&] { return controller.activities.size() == 3; }));
        QCOMPARE(controller.currentPage.get(), 2);
        platform::async::fireAndForget(controller.loadMoreData());
        QVERIFY(waitFor([&] { return !controller.hasMore.get(); }));
        // The empty page still counts as page 3 but adds no rows, so the list stays at 2 + 1 = 3.
        QCOMPARE(controller.currentPage.get(), 3);
        QCOMPARE(controller.activities.size(), 3);
        // With hasMore false this call must send nothing. The round trip gives a stray request
        // time to arrive before the total is checked to be still 3.
        platform::async::fireAndForget(controller.loadMoreData());
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.server->requestsTo(kPath).size(), 3);
    }
};

VELKORA_TEST(SalesActivitiesTest)
#include "tst_sales_activities.moc"
