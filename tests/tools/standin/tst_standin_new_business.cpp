// A business that just signed up holds only what its owner entered: no WhatsApp history,
// templates, campaigns or chats, no week of attendance, no bank account, and a catalogue of
// the services it chose at sign-up; a demo business keeps its demo rows. Either way each
// counter counts the rows its list shows. Also: a vehicle number is registered once per
// business, a service or part is added by its name alone, the voucher numbering's last number
// follows the saves, every job card's print (and a delivered card's invoice) opens as a PDF, and
// sign-up offers a core business for each job card flow.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/gateway_endpoints.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/utils/helper/core_business_flow_helper.h"

#include "platform/json/text_forms.h"

#include <QPdfDocument>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <algorithm>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// The array at a dotted path of `object`; empty when it is missing.
JsonArray newBusinessRows(const JsonObject& object, const QString& path) {
    // Walks the path one key at a time: for "data.data.contacts" it enters two objects and ends at
    // the array. `inside` is the object the next key is looked up in, and `at` is the value found
    // last.
    const Json* at = nullptr;
    const JsonObject* inside = &object;
    for (const QString& key : path.split(QLatin1Char('.'))) {
        at = inside->if_contains(key.toStdString());
        // A missing key ends the walk with an empty array, so callers cannot tell a missing list
        // from an empty one.
        if (at == nullptr)
            return {};
        if (at->is_object())
            inside = &at->get_object();
    }
    // split() gives at least one key, so `at` is set here. A value that is not an array also gives
    // an empty result.
    return at->is_array() ? at->get_array() : JsonArray();
}

// Rows that are not objects are skipped, so the result can be shorter than the list.
QStringList newBusinessNames(const JsonArray& rows, const char* key) {
    QStringList names;
    for (const Json& row : rows)
        if (row.is_object())
            names << textAt(row.get_object(), key);
    return names;
}

// A garage that signs up; a demo one is named so before its first request of the screens.
struct NewBusiness : SignedInStandin {
    // The demo mark needs the user id, which exists only after sign-in. It has to be set before
    // any list is asked for.
    explicit NewBusiness(bool demo, const QString& phone = QStringLiteral("9812300001")) {
        signInGarage(phone);
        if (demo)
            server.markDemoBusiness(me);
    }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }

    // A customer's vehicle as the Add Vehicle form sends it; the answer.
    JsonObject registerVehicle(const char* number, const char* ownerPhone) {
        // Only the number and the owner's phone vary; the rest is fixed, so two calls differ in
        // nothing else.
        JsonObject vehicle;
        vehicle["name"] = "Sunita Rao";
        vehicle["mobile_number"] = ownerPhone;
        vehicle["vehicle_number"] = number;
        vehicle["vehicle_name"] = "Swift";
        vehicle["vehicle_category"] = "1";
        return post("vehicle_registration", vehicle);
    }
};

} // namespace

class StandinNewBusinessTest : public QObject {
    Q_OBJECT
private slots:
    // The flag is also the expected result: most checks below compare "has demo rows" directly
    // with it.
    void firstUseHoldsOnlyWhatWasEntered_data() {
        QTest::addColumn<bool>("demo");
        QTest::newRow("new business") << false;
        QTest::newRow("demo business") << true;
    }

    // Goes through the screens one by one for the same account: WhatsApp, accounts, catalogue,
    // attendance and the chat gateway. Counters are compared with the lists they belong to, so
    // both have to come from the same rows.
    void firstUseHoldsOnlyWhatWasEntered() {
        QFETCH(bool, demo);
        NewBusiness f(demo);

        // WhatsApp: the dashboard counts the templates and campaigns its lists show.
        const JsonObject dashboard = f.post("whatsapp_dashboard_report");
        // Page 1 as text, shared by the paged lists below.
        JsonObject firstPage;
        firstPage["page"] = "1";
        const JsonObject templates = f.post("whatsapp_template_list", firstPage);
        const JsonObject campaigns = f.post("campaign_list", firstPage);
        // With at most one page, the first page is the whole list. Only then may its rows be
        // compared with the dashboard's counters.
        QCOMPARE(intAt(templates, "total_page") <= 1, true);
        QCOMPARE(intAt(campaigns, "total_page") <= 1, true);
        const auto templateRows = qint64(newBusinessRows(templates, QStringLiteral("data")).size());
        const auto campaignRows = qint64(newBusinessRows(campaigns, QStringLiteral("data")).size());
        // The odd spelling of these keys is the one in the answer and has to be kept.
        QCOMPARE(intAt(dashboard, "totoal_templates"), templateRows);
        QCOMPARE(intAt(dashboard, "totoal_campaign"), campaignRows);
        const qint64 contacts =
            qint64(newBusinessRows(f.post("whatsapp_chat_contact_list", firstPage),
                                   QStringLiteral("data.data.contacts"))
                       .size());
        if (demo) {
            QVERIFY(templateRows > 0 && campaignRows > 0 && contacts > 0);
            // The seeded campaigns' messages: 114 sent, 5 failed.
            QCOMPARE(intAt(dashboard, "total"), qint64(119));
        } else {
            QCOMPARE(templateRows, qint64(0));
            QCOMPARE(campaignRows, qint64(0));
            QCOMPARE(contacts, qint64(0));
            QCOMPARE(intAt(dashboard, "total"), qint64(0));
            // The charge is a text with two decimals, even when nothing was sent.
            QCOMPARE(textAt(dashboard, "total_charge"), QStringLiteral("0.00"));
        }

        // The accounts a payment goes through: a bank only when the business added one.
        JsonObject cashBank;
        cashBank["type"] = "cash_bank";
        const QStringList accounts = newBusinessNames(
            newBusinessRows(f.post("customer_list", cashBank), QStringLiteral("data")), "username");
        QCOMPARE(accounts.contains(QStringLiteral("HDFC Bank")), demo);
        JsonObject bankList;
        bankList["type"] = "bank";
        // This list may hold accounts of other groups, so only rows of the group "Bank Accounts"
        // are counted. A new business need not get an empty list, just no bank in it.
        qint64 banks = 0;
        for (const Json& row :
             newBusinessRows(f.post("customer_list", bankList), QStringLiteral("data")))
            if (textAt(row.get_object(), "group_name") == QLatin1String("Bank Accounts"))
                ++banks;
        QCOMPARE(banks > 0, demo);

        // The catalogue: the services chosen at sign-up (price 0); a demo business's demo items.
        const JsonArray services =
            newBusinessRows(f.post("service_list", firstPage), QStringLiteral("vehicle_service"));
        const JsonArray parts =
            newBusinessRows(f.post("product_list", firstPage), QStringLiteral("vehicle_parts"));
        const QStringList serviceNames = newBusinessNames(services, "name");
        // Both services have to be there for a new and for a demo business; on failure the message
        // shows the names found.
        QVERIFY2(serviceNames.contains(QStringLiteral("General Service")) &&
                     serviceNames.contains(QStringLiteral("Denting and Painting")),
                 qPrintable(serviceNames.join(u", ")));
        QCOMPARE(serviceNames.contains(QStringLiteral("Oil Change")), demo);
        QCOMPARE(parts.empty(), !demo);
        if (!demo) {
            // Exactly the two services checked above, so no shared or demo item slips into a new
            // business's list.
            QCOMPARE(serviceNames.size(), 2);
            for (const Json& row : services)
                QCOMPARE(row.get_object().at("price").to_number<double>(), 0.0);
        }
        // The counter is compared with page 1 of the parts, which holds only while all parts fit
        // on that page.
        QCOMPARE(intAt(f.post("garage_shop_dashboard_overview"), "product_count"),
                 qint64(parts.size()));
        const QStringList market =
            newBusinessNames(newBusinessRows(f.post("garage_customer_shop_product_list", firstPage),
                                             QStringLiteral("items")),
                             "name");
        // Only the first page of the marketplace is read, so for a demo business the item has to
        // appear there.
        QCOMPARE(market.contains(QStringLiteral("Oil Filter")), demo);

        // Attendance: the employee who joins has no past days unless the business is a demo.
        auto employee = f.signedInClient(QString::fromLatin1(standin::kSeededGarageEmployeePhone));
        const QDate today = f.clock.now().date();
        JsonObject week;
        week["start_date"] = today.addDays(-7).toString(Qt::ISODate).toStdString();
        week["end_date"] = today.addDays(-1).toString(Qt::ISODate).toStdString();
        const JsonObject report = f.post("attendance_report", week);
        // The report has to succeed in both cases; whether past days exist is read from the store
        // afterwards.
        QCOMPARE(intAt(report, "status"), qint64(1));
        const qint64 sessions = f.server.store().number(
            QStringLiteral("SELECT count(*) FROM attendance_sessions WHERE owner_id = ?"), {f.me});
        QCOMPARE(sessions > 0, demo);

        // The WhatsApp Web gateway: a newly linked account lists its chats.
        const QString uid = QStringLiteral("profile_%1").arg(f.me);
        // Filled by get() with the HTTP status, and used again for the chats request below.
        int status = 0;
        (void)f.client->get(QStringLiteral("/api/whatsapp/qr/%1").arg(uid), &status);
        QCOMPARE(status, 200);
        // The QR code is requested first, then the clock is moved by the time linking takes. The
        // account becomes connected without any real waiting.
        f.clock.advance(standin::GatewayEndpoints::kLinkAfterMs);
        QCOMPARE(f.server.gateway().linkState(uid), QStringLiteral("CONNECTED"));
        const QByteArray chats = f.client->get(
            QStringLiteral("/api/whatsapp/chats/%1?page=1&limit=20").arg(uid), &status);
        QCOMPARE(status, 200);
        // The gateway answers with raw bytes, so they are parsed here, and the result is checked
        // before it is used.
        const auto parsed = platform::json::tryParseJson(chats.toStdString());
        QVERIFY(parsed && parsed->is_object());
        QCOMPARE(newBusinessRows(parsed->get_object(), QStringLiteral("chats")).empty(), !demo);
    }

    // Sign-up offers a core business for each job card flow the app tells apart by its name.
    void theSeedOffersACoreBusinessForEachFlow() {
        // Collects the names of the core businesses of every category, then asks the app's own
        // helper which flow each name leads to.
        SignedInStandin s;
        s.signIn(QStringLiteral("9812300003"));
        QStringList names;
        for (const Json& category : newBusinessRows(s.client->post(QStringLiteral("categorylist")),
                                                    QStringLiteral("data"))) {
            JsonObject body;
            body["category_id"] = intAt(category.get_object(), "id");
            names << newBusinessNames(
                newBusinessRows(s.client->post(QStringLiteral("sub_categorylist"), body),
                                QStringLiteral("data")),
                "name");
        }
        using Flow = bool (*)(const std::optional<QString>&);
        // The text is used only in the failure message, while the function decides. One fitting
        // name is enough for each flow.
        for (const auto& [flow, test] :
             {std::pair<const char*, Flow>{"vehicle",
                                           &corvane::CoreBusinessFlowHelper::isGarageFlow},
              {"product", &corvane::CoreBusinessFlowHelper::isProductFlow},
              {"service", &corvane::CoreBusinessFlowHelper::isServiceOnlyFlow},
              {"laundry", &corvane::CoreBusinessFlowHelper::isLaundryFlow}}) {
            const bool offered = std::any_of(names.begin(), names.end(),
                                             [test](const QString& name) { return test(name); });
            QVERIFY2(offered, qPrintable(QStringLiteral("no %1 flow in: %2")
                                             .arg(QLatin1String(flow), names.join(u", "))));
        }
    }

    // The one business's own number, however it is spaced or cased, under any owner.
    void aRegisteredNumberIsRefused_data() {
        // Three spellings of the number GJ01AB1234, all of which have to count as the same
        // vehicle.
        QTest::addColumn<QString>("again");
        QTest::newRow("same") << QStringLiteral("GJ01AB1234");
        QTest::newRow("lower case") << QStringLiteral("gj01ab1234");
        QTest::newRow("spaced") << QStringLiteral("GJ 01 AB 1234");
    }

    void aRegisteredNumberIsRefused() {
        QFETCH(QString, again);
        NewBusiness f(false);
        const JsonObject first = f.registerVehicle("GJ01AB1234", "9988776655");
        QCOMPARE(intAt(first, "status"), qint64(1));
        // The second try uses another owner's phone, so the refusal cannot come from the owner
        // being known already. The helper copies the text into the JSON body while the temporary
        // behind qPrintable() still lives.
        const JsonObject second = f.registerVehicle(qPrintable(again), "9988770000");
        QCOMPARE(intAt(second, "status"), qint64(0));
        // The message shows the number in its plain form, whatever was typed: "GJ 01 AB 1234" is
        // answered with GJ01AB1234.
        QCOMPARE(textAt(second, "message"),
                 QStringLiteral("Vehicle number GJ01AB1234 is already registered"));
        QCOMPARE(f.server.store().number(
                     QStringLiteral("SELECT count(*) FROM vehicles WHERE owner_id = ?"), {f.me}),
                 qint64(1));

        // Saving the vehicle again under its own number is no second registration.
        JsonObject update;
        // The id comes from the first answer and is sent as text. The number goes out as spelled
        // in the row, so the comparison has to leave out the vehicle being saved, in every
        // spelling.
        update["vehicle_id"] = std::to_string(intAt(first.at("vehicle").as_object(), "id"));
        update["name"] = "Sunita Rao";
        update["mobile_number"] = "9988776655";
        update["vehicle_number"] = again.toStdString();
        QCOMPARE(intAt(f.post("vehicle_reg_update", update), "status"), qint64(1));

        // Another business registers the same number for its customer.
        auto other = f.signedInClient(QStringLiteral("9812300002"));
        // This body leaves out the vehicle's name and category, and the registration is still
        // accepted.
        JsonObject vehicle;
        vehicle["name"] = "Kiran Mehta";
        vehicle["mobile_number"] = "9977665544";
        vehicle["vehicle_number"] = "GJ01AB1234";
        QCOMPARE(intAt(other->post(QStringLiteral("vehicle_registration"), vehicle), "status"),
                 qint64(1));
    }

    // The selection sheet's quick add sends the name only.
    void aNameAloneAddsAnItemAtPriceZero_data() {
        // The third column is the key under which the list's answer holds its rows, which differs
        // between services and parts.
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("rows");
        QTest::newRow("service") << QStringLiteral("service_create")
                                 << QStringLiteral("service_list")
                                 << QStringLiteral("vehicle_service");
        QTest::newRow("part") << QStringLiteral("product_create") << QStringLiteral("product_list")
                              << QStringLiteral("vehicle_parts");
    }

    void aNameAloneAddsAnItemAtPriceZero() {
        QFETCH(QString, create);
        QFETCH(QString, list);
        QFETCH(QString, rows);
        NewBusiness f(false);
        JsonObject name;
        name["name"] = "Brake noise check";
        const JsonObject added = f.client->post(create, name);
        QCOMPARE(textAt(added, "message").contains(QLatin1String("added successfully")), true);
        QCOMPARE(intAt(added, "status"), qint64(1));
        // Part of the name is enough for the search. A new business has no other item like it, so
        // exactly one row is expected.
        JsonObject search;
        search["search"] = "Brake noise";
        const JsonArray found = newBusinessRows(f.client->post(list, search), rows);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.at(0).get_object().at("price").to_number<double>(), 0.0);

        // A price that is no amount, or below 0, is still refused.
        for (const char* price : {"-1", "abc"}) {
            JsonObject priced = name;
            // The price is sent as "selling_price", but the list gives it back as "price".
            priced["selling_price"] = price;
            QCOMPARE(intAt(f.client->post(create, priced), "status"), qint64(0));
        }
    }

    // What was saved under the sales invoice numbering, and the last number it then shows.
    void theLastNumberFollowsTheSaves_data() {
        // The last number is the highest one saved under the "SI" prefix, not the newest: after
        // SI-007 and SI-003 it stays 7. From SI-012-26/27 the 12 counts and not the year, and
        // INV-009 is passed over because of its prefix.
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<qint64>("last");
        QTest::newRow("none") << QStringList{} << qint64(0);
        QTest::newRow("first") << QStringList{QStringLiteral("SI-001")} << qint64(1);
        QTest::newRow("highest, not latest")
            << QStringList{QStringLiteral("SI-007"), QStringLiteral("SI-003")} << qint64(7);
        QTest::newRow("with the year") << QStringList{QStringLiteral("SI-012-26/27")} << qint64(12);
        QTest::newRow("another prefix")
            << QStringList{QStringLiteral("INV-009"), QStringLiteral("SI-002")} << qint64(2);
    }

    void theLastNumberFollowsTheSaves() {
        QFETCH(QStringList, saved);
        QFETCH(qint64, last);
        NewBusiness f(false);
        // A sale names its party by id, so the customer has to be created first.
        const JsonObject customer = f.post("customer_add_update", {{"name", "Sunita Rao"}});
        const qint64 party = intAt(customer.at("customer").as_object(), "id");
        // The sales are alike except for their number, so only the numbering can change the
        // result. They are saved in the order of the list, which the row with the lower number
        // last depends on.
        for (const QString& number : saved) {
            JsonObject sale{{"payment_type", "Debit"},
                            {"party_user_id", std::to_string(party)},
                            {"invoice_type", "GST"},
                            {"inv_date", "2026-12-16"},
                            {"taxable_amount", "100.00"},
                            {"total_amount", "100.00"},
                            {"final_total_amount", "100.00"},
                            {"items", JsonArray{JsonObject{{"item_name", "Tune"},
                                                           {"quantity", 1.0},
                                                           {"rate", 100.0},
                                                           {"total_amount", 100.0},
                                                           {"item_type", "service"}}}}};
            sale["inv_number"] = number.toStdString();
            const JsonObject answer = f.post("sale_add", sale);
            QVERIFY2(intAt(answer, "status") == 1, qPrintable(textAt(answer, "message")));
        }
        // The answer is read through the app's own model, so its shape is tested along with the
        // number.
        const auto list = corvane::VoucherNumberSettingListEntity::fromJson(
            f.post("voucher_number_setting_list"));
        // Stays empty when the list has no record for sales invoices. That differs from a last
        // number of 0, so the row without saves fails too if the record is missing.
        std::optional<qint64> shown;
        for (const auto& record :
             list.voucherNumberSettings.value_or(QList<corvane::VoucherNumberSettingData>{}))
            if (record.voucherType == QLatin1String("sales_invoice"))
                shown = record.lastNumber;
        QCOMPARE(shown, std::optional<qint64>(last));
    }

    // Every stored card has a print; a delivered card an invoice; both open in Qt Pdf.
    void theCardsPrintOpensAsAPdf() {
        NewBusiness f(false);
        // The service's id is looked up by owner and name, because it is created at sign-up and
        // not known beforehand.
        const qint64 chosen = f.server.store().number(
            QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND name = ?"),
            {f.me, QStringLiteral("General Service")});
        // One piece at 150.50 makes a total of 150.50, the amount later searched for in the
        // printed text.
        JsonObject service{{"price", "150.50"}, {"quantity", "1"}, {"total_amount", "150.50"}};
        service["service_id"] = std::to_string(chosen);
        const JsonObject created = f.client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("jobsheet_service"), platform::json::compactJson(JsonArray{service})},
             {QStringLiteral("final_total_amount"), QStringLiteral("150.50")}});
        QVERIFY2(intAt(created, "status") == 1, qPrintable(textAt(created, "message")));
        const QString id =
            textAt(platform::json::find(created, "garage_jobsheet")->as_object(), "id");
        // Fetches the card anew on each call, because its links change once it is delivered.
        const auto card = [&f, &id] {
            JsonObject body;
            body["jobsheet_id"] = id.toStdString();
            const JsonArray rows =
                newBusinessRows(f.post("garage_shop_jobcard_list", body), QStringLiteral("data"));
            return rows.empty() ? JsonObject() : rows.at(0).get_object();
        };
        // Downloads a link and loads it as a PDF. It returns false on any failure and sets the
        // text, that of the first page, only on success.
        const auto open = [&f](const QString& url, QString* text) {
            int status = 0;
            QByteArray bytes = f.client->get(QUrl(url).path(), &status);
            if (status != 200)
                return false;
            // The document is loaded by file name, so the bytes go through a temporary file.
            // Without the flush, some of them could still be in the buffer when the PDF is read.
            QTemporaryFile file;
            if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
                return false;
            QPdfDocument document;
            if (document.load(file.fileName()) != QPdfDocument::Error::None ||
                document.pageCount() < 1)
                return false;
            *text = document.getAllText(0).text();
            return true;
        };

        const QString print = textAt(card(), "jobsheet_print_url");
        QVERIFY2(print.startsWith(f.server.baseUrl()), qPrintable(print));
        QString text;
        QVERIFY(open(print, &text));
        QVERIFY2(text.contains(QLatin1String("JC-")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("150.50")), qPrintable(text));
        // Before delivery the card has a print but no invoice link.
        QCOMPARE(textAt(card(), "invoice_url"), QString());

        // A link with another key, or for another card, is no print.
        int status = 0;
        QString forged = QUrl(print).path();
        // Swaps one character near the end: a "0" becomes "1", and anything else becomes "0". The
        // changed path therefore always differs from the real one.
        forged.replace(forged.size() - 5, 1, forged.at(forged.size() - 5) == u'0' ? u'1' : u'0');
        (void)f.client->get(forged, &status);
        QCOMPARE(status, 404);

        // Delivering the card is what gives it an invoice, so the link is read only after this
        // update.
        JsonObject delivered;
        delivered["jobsheet_id"] = id.toStdString();
        delivered["status"] = "DELIVERED";
        QCOMPARE(intAt(f.post("garage_shop_jobcard_status_update", delivered), "status"),
                 qint64(1));
        const QString invoice = textAt(card(), "invoice_url");
        QVERIFY2(!invoice.isEmpty(), qPrintable(invoice));
        // The text variable is used again: a successful open() replaces the print's text with the
        // invoice's.
        QVERIFY(open(invoice, &text));
        QVERIFY2(text.contains(QLatin1String("Invoice")), qPrintable(text));
    }
};

VELKORA_TEST(StandinNewBusinessTest)
#include "tst_standin_new_business.moc"
