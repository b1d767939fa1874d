#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/job_card_print.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/api/api_helper.h"
#include "platform/json/text_forms.h"

#include <QDate>
#include <QDir>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::FilePart;
using standintest::intAt;
using standintest::listAt;
using standintest::SignedInStandin;
using standintest::StandinClient;
using standintest::textAt;

namespace {

// Reads an amount whether it arrives as 50 or as 50.0. A missing key or a value of another type,
// such as the text "350.50", gives -1e9, an amount no test here expects, so the comparison fails
// with a readable number.
double numberAt(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (!value)
        return -1e9;
    if (value->is_double())
        return value->get_double();
    return value->is_int64() ? double(value->get_int64()) : -1e9;
}

// The result refers into the given object and is not a copy, so that object must live as long as
// the reference is used. The key must be present and hold an object; unlike numberAt there is no
// fallback value.
const JsonObject& objectAt(const JsonObject& object, const char* key) {
    return object.at(key).as_object();
}

// A stand-in in this process with an in-memory database, the codes it sent and its console.
struct ServerFixture : SignedInStandin {
    // Lines in the order the server emitted them. Tests read last() right after the action they
    // check, before another request can add a line.
    QStringList console;

    ServerFixture() {
        // The server belongs to the base class, so it already exists here. Lines it may emit while
        // the base is being constructed come before this connection and are not collected.
        QObject::connect(&server, &StandinServer::consoleLine,
                         [this](const QString& line) { console.append(line); });
    }

    // First half of a sign-in. It only asks for a code; the code itself is then read from lastCode
    // and handed to verifyPhone with the same number.
    JsonObject phoneStep(const QString& phone) {
        JsonObject body;
        body["phoneno"] = platform::json::toJsonString(phone);
        body["countryCode"] = "+91";
        return client->post(QStringLiteral("step1"), body);
    }

    // Second half of a sign-in. It does not put the token on the client: a test that goes on as
    // this user must copy userToken from the answer into client->token itself.
    JsonObject verifyPhone(const QString& phone, const QString& code) {
        JsonObject body;
        body["phoneno"] = platform::json::toJsonString(phone);
        body["countryCode"] = "+91";
        body["otp"] = platform::json::toJsonString(code);
        return client->post(QStringLiteral("verifyphone"), body);
    }

    // What a refused request must leave as it was.
    QString fingerprint() {
        // Builds one text of nine numbers joined by slashes: seven row counts, a total of text
        // lengths and a file count. Two calls with nothing changed between them give equal texts,
        // and a mismatch shows in its position which number moved.
        standin::StandinStore& store = server.store();
        QStringList counts;
        // A table name cannot be bound as an SQL parameter, so it is joined into the statement;
        // the names come only from this fixed list.
        for (const char* table : {"users", "customers", "vehicles", "job_cards", "payments",
                                  "job_card_images", "settings"})
            counts.append(QString::number(
                store.number(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))));
        // Row counts miss an update in place, so the lengths of the services and status texts are
        // added up as well. Going from "Created" to "In Process" adds 3. The coalesce turns the
        // null sum of an empty table into 0.
        counts.append(
            QString::number(store.number(QStringLiteral("SELECT coalesce(sum(length(services) +"
                                                        " length(status)), 0) FROM job_cards"))));
        // Uploads are kept as files outside the database, so a photo left behind by a refused
        // request shows only in this count.
        counts.append(QString::number(QDir(store.filesFolder()).entryList(QDir::Files).size()));
        return counts.join(QLatin1Char('/'));
    }
};

// A code that is certainly not `code`.
QString otherCode(const QString& code) {
    // Adds one and wraps at 10000, so "0041" gives "0042" and "9999" gives "0000". The padding to
    // four digits keeps the form of a real code, so a refusal is about the value and not the
    // length.
    return QStringLiteral("%1").arg((code.toInt() + 1) % 10000, 4, 10, QLatin1Char('0'));
}

// A multipart field carries text, so a job card's lists of services, parts, complaints and
// commissions travel as JSON text inside one field each.
QString itemsText(const JsonArray& items) {
    return platform::json::compactJson(items);
}

} // namespace

// The fixtures are locals of the slots. A failed QCOMPARE or QVERIFY leaves its slot at once, and
// the server is still torn down before the next test starts.
class StandinServerTest : public QObject {
    Q_OBJECT

private slots:
    // Walks a new user through the whole registration. register_step tells how far the account has
    // come: 1 after the phone, 2 after the email, and 3 at the next sign-in once a role has been
    // chosen.
    void signInRoundTripWithTheGeneratedCode() {
        ServerFixture f;
        const JsonObject sent = f.phoneStep(QStringLiteral("9876543210"));
        QCOMPARE(intAt(sent, "status"), 1);
        // The answer already carries a user id at this point, before any code has been verified.
        QVERIFY(intAt(sent, "user_id") > 0);
        // The code is kept as text because it may start with zeros; as a number, "0042" would lose
        // two of its four digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(f.lastCode).hasMatch());
        QVERIFY(f.console.last().contains(QStringLiteral("+91 9876543210")));
        QVERIFY(f.console.last().contains(f.lastCode));

        // A wrong try must not use up the code: the same lastCode has to verify right after this
        // refusal.
        const JsonObject refused =
            f.verifyPhone(QStringLiteral("9876543210"), otherCode(f.lastCode));
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Invalid OTP"));
        // The refusal has to be real in the store too, with no session row behind it, and not just
        // in the wording of the answer.
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM sessions")), 0);

        const JsonObject verified = f.verifyPhone(QStringLiteral("9876543210"), f.lastCode);
        QCOMPARE(intAt(verified, "status"), 1);
        QCOMPARE(intAt(verified, "register_step"), 1);
        const QString token = textAt(objectAt(verified, "user_data"), "userToken");
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch());
        // A code is good for one verification only.
        QCOMPARE(intAt(f.verifyPhone(QStringLiteral("9876543210"), f.lastCode), "status"), 0);

        // The registration calls from here on belong to the signed-in user, so the token must be
        // set before step2 is posted.
        f.client->token = token;
        JsonObject email;
        email["username"] = "Ravi";
        email["email"] = "ravi@example.com";
        QCOMPARE(intAt(f.client->post(QStringLiteral("step2"), email), "status"), 1);
        // step2 sends a fresh code, so from here lastCode is the one for the email and no longer
        // the one for the phone.
        email["otp"] = platform::json::toJsonString(otherCode(f.lastCode));
        QCOMPARE(intAt(f.client->post(QStringLiteral("verifyemail"), email), "status"), 0);
        // The same body is sent again with only the code replaced, which shows that the wrong code
        // alone caused the refusal before it.
        email["otp"] = platform::json::toJsonString(f.lastCode);
        const JsonObject emailDone = f.client->post(QStringLiteral("verifyemail"), email);
        QCOMPARE(intAt(emailDone, "status"), 1);
        QCOMPARE(intAt(emailDone, "register_step"), 2);

        QCOMPARE(listAt(f.client->post(QStringLiteral("categorylist")), "data").size(), 3u);
        // The ids here are numbers, while step3 below sends them as text; the server has to take
        // both forms.
        JsonObject category;
        category["category_id"] = 1;
        const JsonArray subs =
            listAt(f.client->post(QStringLiteral("sub_categorylist"), category), "data");
        QCOMPARE(subs.size(), 3u); // car and bike service, and a tyre shop
        JsonObject sub;
        sub["sub_category_id"] = 1;
        QVERIFY(listAt(f.client->post(QStringLiteral("register_servicelist"), sub), "data").size() >
                0);
        JsonObject choice;
        choice["category_id"] = "1";
        choice["sub_category_id"] = "1";
        // Several services go in one text field, separated by commas: "1,2" picks services 1 and
        // 2.
        choice["service_id"] = "1,2";
        const JsonObject saved = f.client->post(QStringLiteral("step3"), choice);
        QCOMPARE(textAt(saved, "login_type"), QStringLiteral("garage"));

        // A second sign-in lands on the role's first screen with a token of its own.
        f.client->token.clear();
        f.phoneStep(QStringLiteral("9876543210"));
        const JsonObject again = f.verifyPhone(QStringLiteral("9876543210"), f.lastCode);
        // The account resumes after its last finished step, so the answer gives 3 and the role,
        // and nothing is asked twice.
        QCOMPARE(intAt(again, "register_step"), 3);
        QCOMPARE(textAt(again, "login_type"), QStringLiteral("garage"));
        QVERIFY(textAt(objectAt(again, "user_data"), "userToken") != token);
        // Going back to the first token proves that the second sign-in did not end the first
        // session. The device list must then count both, hence 2.
        f.client->token = token;
        QCOMPARE(
            listAt(f.client->post(QStringLiteral("login_multiple_device_list")), "data").size(),
            2u);
    }

    // Each row breaks a different rule: five digits are too few, the second number has ten digits
    // but starts with 2, and the third has ten characters of which five are letters.
    void phoneNumbersThatAreNotIndianMobilesAreRefused_data() {
        QTest::addColumn<QString>("phone");
        QTest::newRow("too short") << QStringLiteral("98765");
        QTest::newRow("landline start") << QStringLiteral("2212345678");
        QTest::newRow("letters") << QStringLiteral("98765abcde");
    }
    void phoneNumbersThatAreNotIndianMobilesAreRefused() {
        QFETCH(QString, phone);
        ServerFixture f;
        const JsonObject answer = f.phoneStep(phone);
        QCOMPARE(intAt(answer, "status"), 0);
        // lastCode starts out empty in a new fixture, so it being empty still means that no code
        // was sent for the refused number.
        QVERIFY(f.lastCode.isEmpty());
        // No account is made for the number.
        QCOMPARE(f.server.store().number(
                     QStringLiteral("SELECT count(*) FROM users WHERE phone = ?"), {phone}),
                 0);
    }

    // The token column holds what the client will send. "logged-out" is no token but a marker that
    // tells the test to end its session through the API.
    void callsWithoutAValidTokenGetTheExpiryAnswer_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("no token") << QString() << QStringLiteral("garage_shop_jobcard_list");
        QTest::newRow("unknown token")
            << QStringLiteral("0123456789abcdef0123456789abcdef") << QStringLiteral("getprofile");
        QTest::newRow("unmodelled endpoint") << QString() << QStringLiteral("referral_point_list");
        QTest::newRow("after logout")
            << QStringLiteral("logged-out") << QStringLiteral("customer_list");
    }
    void callsWithoutAValidTokenGetTheExpiryAnswer() {
        QFETCH(QString, token);
        QFETCH(QString, endpoint);
        ServerFixture f;
        // A session is opened for every row, so the server does hold a valid one. The refusal must
        // then come from the token that is sent and not from a lack of sessions.
        f.signInDemoGarage(QStringLiteral("9123456780"));
        if (token == QLatin1String("logged-out"))
            QCOMPARE(intAt(f.client->post(QStringLiteral("logout")), "status"), 1);
        else
            f.client->token = token;
        const JsonObject answer = f.client->post(endpoint);
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(textAt(answer, "message"), QStringLiteral("User Not Authorized"));
        // The client ends its session on exactly this answer.
        QVERIFY(corvane::ApiHelper::isSessionExpiredAnswer(platform::json::compactJson(answer)));
    }

    // An endpoint the stand-in does not know is refused, naming it, never answered as done.
    void anUnmodelledEndpointIsRefusedAndNamed() {
        ServerFixture f;
        // Signing in matters here: without a valid token the answer would be the expiry one, and
        // the name of the endpoint would never be reached.
        f.signInDemoGarage(QStringLiteral("9123456781"));
        const JsonObject answer = f.client->post(QStringLiteral("made_up_endpoint"));
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(textAt(answer, "message"),
                 QStringLiteral("The stand-in does not model made_up_endpoint"));
        // The filter must find exactly one line, so the endpoint is reported on the console and
        // reported once per request.
        QCOMPARE(f.console.filter(QStringLiteral("Not modelled: made_up_endpoint")).size(), 1);
    }

    // A link opened while another program holds the database file locked (a print, an export,
    // a sample: answered outside the API's own request path) fails that request in the API's
    // failure form; the stand-in serves on, and the same link gives its file once the lock is
    // let go.
    void aLockedDatabaseFailsTheLinkNotTheStandin_data() {
        // "print" is a marker, because a job card's link can be built only after a card exists.
        // The other rows are paths that still lack the user's token. fileStart holds the first
        // bytes of the expected format: a PDF starts with %PDF, and an Excel workbook is a zip
        // archive, which starts with PK.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QByteArray>("fileStart");
        QTest::newRow("a job card's print") << "print" << QByteArray("%PDF");
        QTest::newRow("a list export") << "/api/sale_export?format=excel" << QByteArray("PK");
        QTest::newRow("a sample sheet")
            << "/api/customer_sample_file_export?format=excel" << QByteArray("PK");
    }
    void aLockedDatabaseFailsTheLinkNotTheStandin() {
        QFETCH(QString, link);
        QFETCH(QByteArray, fileStart);
        // The database must be a file, since a second connection could not lock one held in
        // memory. The folder is declared before the server so that it is removed after the server
        // has been destroyed.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("standin.sqlite"));
        SignedInStandin s(path);
        QString error;
        QVERIFY2(s.server.seedJobCards(1, &error), qPrintable(error));
        s.signInGarage(QStringLiteral("9123456790"));
        if (link == QLatin1String("print")) {
            // The id is looked up instead of assumed; min(id) gives the only card that was seeded.
            const qint64 card =
                s.server.store().number(QStringLiteral("SELECT min(id) FROM job_cards"));
            // The built link is absolute, while the client's get takes the part after the base
            // URL. Cutting off as many characters as baseUrl has leaves the path and query.
            link = s.server.jobCardPrints()
                       .url(card, standin::JobCardPrint::Document::JobSheet)
                       .mid(s.server.baseUrl().size());
        } else {
            // Both export links already carry a query, so the token can be added with an
            // ampersand.
            link += QStringLiteral("&userToken=") + s.client->token;
        }
        const QString locker = QStringLiteral("another-program");
        {
            // The second connection needs a name of its own so as not to replace another one. It
            // lives in an inner block because removeDatabase expects every QSqlDatabase and
            // QSqlQuery that uses the name to be gone by then.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // Takes the lock at once, without waiting for a first write, and holds it until the
            // ROLLBACK below. The request in between has to run into it.
            QVERIFY2(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")),
                     qPrintable(lock.lastError().text()));
            int status = 0;
            const QByteArray refused = s.client->get(link, &status);
            // The HTTP status stays 200 even for a failure; the client learns of it from status 0
            // in the JSON body.
            QCOMPARE(status, 200);
            const auto answer = platform::json::tryParseJson(
                std::string_view(refused.constData(), size_t(refused.size())));
            // If the body is no JSON object, its first 300 bytes are printed, which shows whether
            // a file or an error page came back instead.
            QVERIFY2(answer && answer->is_object(), refused.left(300).constData());
            QCOMPARE(intAt(answer->get_object(), "status"), 0);
            QCOMPARE(textAt(answer->get_object(), "message"),
                     QStringLiteral("The request could not be carried out"));
            // The order counts: the rollback lets go of the lock, finish releases the statement,
            // and only then is the connection closed.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(locker);
        int status = 0;
        // The very same link is asked for again with the same server and token, so nothing but the
        // lock differs between the failure and this success.
        const QByteArray file = s.client->get(link, &status);
        QCOMPARE(status, 200);
        QVERIFY2(file.startsWith(fileStart), file.left(300).constData());
    }

    // Other machines cannot reach the stand-in: it listens on the loopback address only.
    void listensOnTheLoopbackAddressOnly() {
        ServerFixture f;
        QVERIFY(f.server.baseUrl().startsWith(QStringLiteral("http://127.0.0.1:")));
        QHostAddress outside;
        // Looks for an IPv4 address of this machine other than 127.x.x.x. If there are several,
        // the last one found is used; any of them would do.
        for (const QHostAddress& address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                outside = address;
        // Without such an address nothing would be tested, so the test reports a skip and not a
        // pass.
        if (outside.isNull())
            QSKIP("This machine has no address besides the loopback one");
        QTcpSocket socket;
        socket.connectToHost(outside, f.server.port());
        // A refused connection ends the wait early. Where a firewall drops the packets silently,
        // the test takes the full 10 seconds and still passes.
        QVERIFY(!socket.waitForConnected(10000));
    }

    // Sends a job card with every kind of content, reads it back field by field, then moves its
    // status and pays the rest. The amounts belong together, so changing one means working out the
    // totals below again.
    void aJobCardComesBackAsSentToThePaisa() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456782"));
        // The registration creates both the vehicle and its customer. The job card later sends
        // only vehicle_id, and both must be found through it.
        JsonObject vehicle;
        vehicle["name"] = "Sunita Rao";
        vehicle["mobile_number"] = "9988776655";
        vehicle["vehicle_number"] = "GJ01 AB 1234";
        vehicle["vehicle_name"] = "Swift";
        vehicle["company_brand"] = "Maruti Suzuki";
        vehicle["vehicle_type"] = "1";
        vehicle["fuel_type"] = "2";
        const JsonObject registered =
            f.client->post(QStringLiteral("vehicle_registration"), vehicle);
        QCOMPARE(intAt(registered, "status"), 1);
        const qint64 vehicleId = intAt(objectAt(registered, "vehicle"), "id");

        // The figures follow from the price: 18 percent of 250.5 is 45.09, which makes 295.59 in
        // total. Half of the tax is 22.545, an amount finer than a paisa, and it is sent that way
        // on purpose to test the rounding.
        JsonObject service;
        service["service_id"] = "1";
        service["price"] = 250.5;
        service["hsn_code"] = "998714";
        service["gst"] = "18";
        service["is_gst"] = true;
        service["is_amc_used_service"] = false;
        service["quantity"] = "1";
        service["taxable_amount"] = 250.5;
        service["gst_tax"] = 45.09;
        service["sgst_percentage"] = 9;
        service["cgst_percentage"] = 9;
        service["igst_percentage"] = 0;
        service["sgst_amount"] = 22.545;
        service["cgst_amount"] = 22.54;
        service["igst_amount"] = 0;
        service["total_amount"] = 295.59;
        // Two pieces at 350.5 make 701, and 28 percent tax on top gives 897.28. The quantity is
        // text with two decimals and has to come back in that form.
        JsonObject part;
        part["product_id"] = "8";
        part["name"] = "Oil Filter";
        part["price"] = 350.5;
        part["quantity"] = "2.00";
        part["hsn_code"] = "8421";
        part["gst"] = "28";
        part["is_gst"] = true;
        part["taxable_amount"] = 701;
        part["total_amount"] = 897.28;
        JsonObject complaint;
        complaint["complaint_id"] = "0";
        complaint["complaint_name"] = "Noise from brakes";
        complaint["is_check"] = "1";
        // These bytes are not valid UTF-8, so the photo would come back changed if it were ever
        // handled as text on its way through the upload, the file and the download.
        const QByteArray photo("\xff\xd8\xff\xe0 not really a jpeg");
        // The advance goes into the business's cash account.
        const JsonObject accounts = f.client->post(QStringLiteral("customer_list"),
                                                   JsonObject{{"type", "cash_bank"}, {"page", 1}});
        // The id is taken from the first row of the cash and bank list, so the test does not
        // depend on a fixed account number.
        const qint64 cash = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
        // The total sent is the service 295.59 plus the part 897.28 plus transport 50 minus the
        // round-off 0.40, which is 1242.47. The advance of 500.25 is not taken off it here; it
        // shows later in due_amount.
        const JsonObject created = f.client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("vehicle_id"), QString::number(vehicleId)},
             {QStringLiteral("meter_reading"), QStringLiteral("45210")},
             {QStringLiteral("jobsheet_service"), itemsText(JsonArray{service})},
             {QStringLiteral("jobsheet_product"), itemsText(JsonArray{part})},
             {QStringLiteral("jobsheet_complaint"), itemsText(JsonArray{complaint})},
             {QStringLiteral("expected_delivery_date"), QStringLiteral("2024-03-05")},
             {QStringLiteral("reminder_km"), QStringLiteral("10000")},
             {QStringLiteral("reminder_month_id"), QStringLiteral("2")},
             {QStringLiteral("jobsheet_image_status"), QStringLiteral("Front")},
             {QStringLiteral("account_id"), QString::number(cash)},
             {QStringLiteral("payment_by"), QStringLiteral("Cash")},
             {QStringLiteral("payment_date"), QStringLiteral("05-03-2024 02:05 PM")},
             {QStringLiteral("payment_amount"), QStringLiteral("500.25")},
             {QStringLiteral("payment_type"), QStringLiteral("Advance Payment")},
             {QStringLiteral("insurance"), QStringLiteral("Yes")},
             {QStringLiteral("fuel_level"), QStringLiteral("3")},
             {QStringLiteral("fuel_km"), QStringLiteral("120")},
             {QStringLiteral("internal_notes"), QStringLiteral("Customer waits")},
             {QStringLiteral("remark"), QStringLiteral("Check the horn too")},
             {QStringLiteral("round_off_amount"), QStringLiteral("-0.40")},
             {QStringLiteral("transportation_amount"), QStringLiteral("50")},
             {QStringLiteral("final_total_amount"), QStringLiteral("1242.47")}},
            {FilePart{QStringLiteral("jobsheet_image[]"), QStringLiteral("front.jpg"), photo}});
        QCOMPARE(intAt(created, "status"), 1);
        QCOMPARE(textAt(created, "message"), QStringLiteral("Jobsheet Created"));
        const qint64 id = intAt(objectAt(created, "garage_jobsheet"), "id");

        // Without an id the endpoint lists the business's cards, and the new one must be the only
        // entry. With jobsheet_id, as below, the same endpoint gives the card in detail.
        const JsonObject page = f.client->post(QStringLiteral("garage_shop_jobcard_list"));
        QCOMPARE(listAt(page, "data").size(), 1u);
        QCOMPARE(intAt(listAt(page, "data")[0].as_object(), "id"), id);

        JsonObject byId;
        byId["jobsheet_id"] = platform::json::toJsonString(QString::number(id));
        // The card is copied out, because the answer it comes from is a temporary that ends with
        // this statement, while detail is read until the end of the test.
        const JsonObject detail =
            listAt(f.client->post(QStringLiteral("garage_shop_jobcard_list"), byId), "data")[0]
                .as_object();
        QCOMPARE(intAt(detail, "vehicle_id"), vehicleId);
        QCOMPARE(textAt(detail, "status"), QStringLiteral("Created"));
        QCOMPARE(textAt(detail, "meter_reading"), QStringLiteral("45210"));
        // The date was sent as expected_delivery_date and comes back under the shorter key, with
        // its text unchanged.
        QCOMPARE(textAt(detail, "delivery_date"), QStringLiteral("2024-03-05"));
        QCOMPARE(intAt(detail, "reminder_km"), 10000);
        QCOMPARE(intAt(detail, "reminder_month_id"), 2);
        QCOMPARE(textAt(detail, "insurance"), QStringLiteral("Yes"));
        QCOMPARE(intAt(detail, "fuel_level"), 3);
        QCOMPARE(intAt(detail, "fuel_km"), 120);
        QCOMPARE(textAt(detail, "internal_notes"), QStringLiteral("Customer waits"));
        QCOMPARE(textAt(detail, "remark"), QStringLiteral("Check the horn too"));
        // The vehicle's number and the customer's name were never sent with the card. They come
        // from the registration above, by way of vehicle_id.
        QCOMPARE(textAt(objectAt(detail, "vehicle_info"), "vehicle_number"),
                 QStringLiteral("GJ01 AB 1234"));
        QCOMPARE(textAt(objectAt(detail, "shopcustomer"), "username"),
                 QStringLiteral("Sunita Rao"));

        const JsonObject& serviceBack = listAt(detail, "jobsheet_service")[0].as_object();
        QCOMPARE(intAt(serviceBack, "service_id"), 1);
        // Only service_id was sent for this line, so the name must have been looked up in the
        // catalogue.
        QCOMPARE(textAt(serviceBack, "service_name"), QStringLiteral("General Service"));
        QCOMPARE(numberAt(serviceBack, "price"), 250.5);
        QCOMPARE(numberAt(serviceBack, "gst_tax"), 45.09);
        // 22.545 is kept to the paisa, rounded half away from zero.
        QCOMPARE(numberAt(serviceBack, "sgst_amount"), 22.55);
        QCOMPARE(numberAt(serviceBack, "total_amount"), 295.59);
        QCOMPARE(intAt(serviceBack, "is_gst"), 1);
        const JsonObject& partBack = listAt(detail, "jobsheet_product")[0].as_object();
        QCOMPARE(textAt(partBack, "name"), QStringLiteral("Oil Filter"));
        QCOMPARE(numberAt(partBack, "price"), 350.5);
        QCOMPARE(textAt(partBack, "quantity"), QStringLiteral("2.00"));
        QCOMPARE(numberAt(partBack, "total_amount"), 897.28);
        const JsonObject& complaintBack = listAt(detail, "jobsheet_complaint")[0].as_object();
        QCOMPARE(textAt(complaintBack, "complaint_name"), QStringLiteral("Noise from brakes"));
        QCOMPARE(intAt(complaintBack, "is_check"), 1);

        QCOMPARE(numberAt(detail, "final_total_amount"), 1242.47);
        QCOMPARE(numberAt(detail, "round_off_amount"), -0.4);
        QCOMPARE(numberAt(detail, "transportation_amount"), 50.0);
        QCOMPARE(numberAt(detail, "advance_amount"), 500.25);
        // What is still due is the total less the advance: 1242.47 - 500.25 = 742.22. The payment
        // further down uses exactly this amount.
        QCOMPARE(numberAt(detail, "due_amount"), 742.22);
        const JsonObject& advance = listAt(detail, "jobsheet_advance_payments")[0].as_object();
        QCOMPARE(numberAt(advance, "payment_amount"), 500.25);
        QCOMPARE(textAt(advance, "payment_by"), QStringLiteral("Cash"));
        // Ties the advance to the account chosen above; with a wrong id the money would be booked
        // in another account.
        QCOMPARE(intAt(advance, "account_id"), cash);

        const JsonObject& image = listAt(detail, "jobsheet_image")[0].as_object();
        QCOMPARE(textAt(image, "status"), QStringLiteral("Front"));
        const QString url = textAt(image, "image_url");
        QVERIFY(url.startsWith(f.server.baseUrl() + QStringLiteral("/uploads/")));
        int httpStatus = 0;
        // The link must work as it was given. The base URL is cut off for the client's get, and
        // the bytes that come back are compared with the whole upload.
        QCOMPARE(f.client->get(url.mid(f.server.baseUrl().size()), &httpStatus), photo);
        QCOMPARE(httpStatus, 200);

        JsonObject status;
        status["jobsheet_id"] = platform::json::toJsonString(QString::number(id));
        // Sent in lower case on purpose: the status is matched regardless of case and comes back
        // below as "In Process".
        status["status"] = "in process";
        QCOMPARE(intAt(f.client->post(QStringLiteral("garage_shop_jobcard_status_update"), status),
                       "status"),
                 1);
        // Pays the remaining 742.22 with no account_id, so a payment without an account must be
        // accepted.
        JsonObject payment;
        payment["jobsheet_id"] = platform::json::toJsonString(QString::number(id));
        payment["payment_amount"] = "742.22";
        payment["payment_by"] = "Bank";
        payment["payment_type"] = "Received Payment";
        QCOMPARE(intAt(f.client->post(QStringLiteral("garage_shop_jobcard_payment_add"), payment),
                       "status"),
                 1);
        const JsonObject after =
            listAt(f.client->post(QStringLiteral("garage_shop_jobcard_list"), byId), "data")[0]
                .as_object();
        QCOMPARE(textAt(after, "status"), QStringLiteral("In Process"));
        // QCOMPARE compares doubles by relative difference, so against 0.0 only an exact zero
        // passes. The server must not leave a tiny binary remainder after taking 500.25 and 742.22
        // from 1242.47.
        QCOMPARE(numberAt(after, "due_amount"), 0.0);
        QCOMPARE(numberAt(after, "total_paid"), 1242.47);
    }

    // The commissions and work ticks sent with a job card come back on their items.
    void employeeCommissionsComeBackOnTheirItems() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456783"));
        const qint64 garageId =
            f.server.store().number(QStringLiteral("SELECT id FROM users WHERE login_type ="
                                                   " 'garage' LIMIT 1"),
                                    {});
        // The employee is written straight into the store, with the signed-in garage as owner, so
        // that the job card may refer to it.
        const qint64 employeeId = f.server.store().insert(
            QStringLiteral("INSERT INTO employees (owner_id, name) VALUES (?, ?)"),
            {garageId, QStringLiteral("Ravi")});
        const QString employee = QString::number(employeeId);
        JsonObject service;
        service["service_id"] = "1";
        service["price"] = 100;
        JsonObject part;
        part["product_id"] = "8";
        part["price"] = 40;
        part["quantity"] = "1.00";
        JsonObject serviceCommission;
        serviceCommission["employee_id"] = platform::json::toJsonString(employee);
        serviceCommission["service_id"] = "1";
        serviceCommission["commission"] = "250.5";
        serviceCommission["is_check"] = "1";
        // A zero commission with no tick is sent on purpose. It must come back as an entry with 0
        // and not be dropped as if it were empty.
        JsonObject partCommission;
        partCommission["employee_id"] = platform::json::toJsonString(employee);
        partCommission["product_id"] = "8";
        partCommission["commission"] = "0";
        partCommission["is_check"] = "0";
        const JsonObject created = f.client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("jobsheet_service"), itemsText(JsonArray{service})},
             {QStringLiteral("jobsheet_product"), itemsText(JsonArray{part})},
             {QStringLiteral("employee_id"), employee},
             {QStringLiteral("employee_service_commisson"),
              itemsText(JsonArray{serviceCommission})},
             {QStringLiteral("employee_product_commission"), itemsText(JsonArray{partCommission})}},
            {});
        QCOMPARE(intAt(created, "status"), 1);
        JsonObject byId;
        byId["jobsheet_id"] = platform::json::toJsonString(
            QString::number(intAt(objectAt(created, "garage_jobsheet"), "id")));
        const JsonObject detail =
            listAt(f.client->post(QStringLiteral("garage_shop_jobcard_list"), byId), "data")[0]
                .as_object();
        // The commission sits two lists deep: the first service line, then the first entry of its
        // employee_commission.
        const JsonObject& onService =
            listAt(listAt(detail, "jobsheet_service")[0].as_object(), "employee_commission")[0]
                .as_object();
        QCOMPARE(intAt(onService, "employee_id"), employeeId);
        QCOMPARE(textAt(onService, "employee_name"), QStringLiteral("Ravi"));
        QCOMPARE(numberAt(onService, "commission"), 250.5);
        QCOMPARE(intAt(onService, "is_check"), 1);
        const JsonObject& onPart =
            listAt(listAt(detail, "jobsheet_product")[0].as_object(), "employee_commission")[0]
                .as_object();
        QCOMPARE(numberAt(onPart, "commission"), 0.0);
        QCOMPARE(intAt(onPart, "is_check"), 0);
        // This comes from the separate employee_id field of the card and not from the commission
        // lists.
        QCOMPARE(intAt(listAt(detail, "assigneemployee")[0].as_object(), "employee_id"),
                 employeeId);

        // An employee of another business is refused.
        serviceCommission["employee_id"] = "999";
        // The employee_id field is left out this time, so the refusal can come only from the id
        // inside the commission list.
        const JsonObject refused = f.client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("jobsheet_service"), itemsText(JsonArray{service})},
             {QStringLiteral("employee_service_commisson"),
              itemsText(JsonArray{serviceCommission})}},
            {});
        QCOMPARE(intAt(refused, "status"), 0);
    }

    // Seeding a new database makes a demo garage; the console names the number that signs in
    // to it, and that number reaches its home with the job cards.
    void seedingANewDatabaseMakesAGarageToSignInTo() {
        ServerFixture f;
        QString error;
        // Nobody has signed in yet, so there is no garage that the cards could go to and the
        // seeding has to make one.
        QVERIFY2(f.server.seedJobCards(5, &error), qPrintable(error));
        // Captures the ten digits after +91. The number is taken from the console line, as a
        // person starting the program would do, so the wording of that line is part of what is
        // tested.
        const QRegularExpression seeded(QStringLiteral("^Seeded 5 job cards .*\\+91 ([0-9]{10})"));
        const QRegularExpressionMatch line = seeded.match(f.console.last());
        QVERIFY2(line.hasMatch(), qPrintable(f.console.last()));
        const QString phone = line.captured(1);

        f.phoneStep(phone);
        const JsonObject verified = f.verifyPhone(phone, f.lastCode);
        // Step 3 means that the seeded garage is fully registered and the user is not sent through
        // the email and role steps.
        QCOMPARE(intAt(verified, "register_step"), 3);
        QCOMPARE(textAt(verified, "login_type"), QStringLiteral("garage"));
        f.client->token = textAt(objectAt(verified, "user_data"), "userToken");
        // Five cards fit on one page of ten, so a single call without a page number sees them all.
        QCOMPARE(listAt(f.client->post(QStringLiteral("garage_shop_jobcard_list")), "data").size(),
                 5u);
    }

    void theJobCardListPagesAndFilters() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456783"));
        QString error;
        // Seeding comes after the sign-in here, and the cards go to the signed-in garage: its list
        // and its overview both count 25.
        QVERIFY2(f.server.seedJobCards(25, &error), qPrintable(error));
        // Collects the ids over all the pages. Reaching 25 different ones proves that no card is
        // repeated on two pages or missed between them.
        QSet<qint64> seen;
        for (int page = 1; page <= 3; ++page) {
            JsonObject body;
            body["page"] = page;
            const JsonObject answer =
                f.client->post(QStringLiteral("garage_shop_jobcard_list"), body);
            // With ten cards to a page, 25 cards need three pages: 10, 10 and 5. total_page must
            // be the same on every page.
            QCOMPARE(intAt(answer, "total_page"), 3);
            QCOMPARE(listAt(answer, "data").size(), page < 3 ? 10u : 5u);
            for (const Json& card : listAt(answer, "data"))
                seen.insert(intAt(card.as_object(), "id"));
        }
        QCOMPARE(seen.size(), 25);

        JsonObject delivered;
        delivered["status"] = "Delivered";
        // The expected number is read from the store, because how many seeded cards are delivered
        // is not fixed here. It is capped at 10, since the answer holds only the first page.
        const qint64 deliveredCount = f.server.store().number(
            QStringLiteral("SELECT count(*) FROM job_cards WHERE status = 'Delivered'"));
        const JsonObject filtered =
            f.client->post(QStringLiteral("garage_shop_jobcard_list"), delivered);
        QCOMPARE(qint64(listAt(filtered, "data").size()), std::min<qint64>(deliveredCount, 10));
        for (const Json& card : listAt(filtered, "data"))
            QCOMPARE(textAt(card.as_object(), "status"), QStringLiteral("Delivered"));

        JsonObject future;
        // Tomorrow is reckoned from the fixture's clock and not from the system's, so the filter
        // lies after every seeded card.
        future["start_date"] =
            platform::json::toJsonString(f.clock.now().date().addDays(1).toString(Qt::ISODate));
        const JsonObject none = f.client->post(QStringLiteral("garage_shop_jobcard_list"), future);
        QCOMPARE(listAt(none, "data").size(), 0u);
        // An empty result still counts as one page, not zero.
        QCOMPARE(intAt(none, "total_page"), 1);

        const JsonObject overview =
            f.client->post(QStringLiteral("garage_shop_dashboard_overview"));
        QCOMPARE(intAt(overview, "total_jobsheet"), 25);
        // The overview counts over all the cards and not over one page, so both figures are 25
        // where the list gave at most 10.
        QCOMPARE(intAt(objectAt(overview, "jobsheet_status_counts"), "All"), 25);
    }

    // The user's and the administrators' notifications come in two lists; one or all are
    // marked read, and another user's notification is not found.
    void notificationsAreListedAndMarkedRead() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456785"));
        standin::StandinStore& store = f.server.store();
        const qint64 user =
            store.number(QStringLiteral("SELECT id FROM users WHERE phone = '9123456785'"));
        const QString insert = QStringLiteral(
            "INSERT INTO notifications (user_id, from_admin, title, message, created_at)"
            " VALUES (?, ?, ?, ?, '2026-12-16')");
        // Three rows are set up: one of the user's own, one from the administrators to the same
        // user, and one that belongs to a different user id. Each list below must show exactly one
        // of them.
        const qint64 own =
            store.insert(insert, {user, 0, QStringLiteral("Job ready"), QStringLiteral("JC-1")});
        store.insert(insert, {user, 1, QStringLiteral("Offer"), QStringLiteral("New plans")});
        const qint64 others =
            store.insert(insert, {user + 50, 0, QStringLiteral("Not yours"), QString()});

        const JsonObject mine = f.client->post(QStringLiteral("user_notification_list"), {});
        QCOMPARE(listAt(mine, "notification").size(), 1u);
        QCOMPARE(intAt(listAt(mine, "notification").at(0).as_object(), "is_read"), 0);
        const JsonObject admin = f.client->post(QStringLiteral("admin_notification_list"), {});
        QCOMPARE(listAt(admin, "notification").size(), 1u);

        JsonObject mark;
        mark["notification_id"] = platform::json::toJsonString(QString::number(own));
        mark["type"] = "user";
        QCOMPARE(intAt(f.client->post(QStringLiteral("mark_notification_read"), mark), "status"),
                 1);
        // Asks for the third row with the first user's token. The refusal must also leave the row
        // unread, which is read from the store since this user cannot list it.
        mark["notification_id"] = platform::json::toJsonString(QString::number(others));
        QCOMPARE(intAt(f.client->post(QStringLiteral("mark_notification_read"), mark), "status"),
                 0);
        QCOMPARE(store.number(QStringLiteral("SELECT is_read FROM notifications WHERE id = ?"),
                              {others}),
                 0);

        // Takes in both lists at once: the administrators' notification was still unread, and no
        // unread row of this user may remain. The other user's row has to stay at 0.
        QCOMPARE(intAt(f.client->post(QStringLiteral("mark_all_notifications_read"), {}), "status"),
                 1);
        QCOMPARE(store.number(
                     QStringLiteral(
                         "SELECT count(*) FROM notifications WHERE user_id = ? AND is_read = 0"),
                     {user}),
                 0);
        QCOMPARE(store.number(QStringLiteral("SELECT is_read FROM notifications WHERE id = ?"),
                              {others}),
                 0);
    }

    // The selection writes a changed price, GST switch, GST rate or HSN code back to the
    // catalogue; the lists then carry it.
    void catalogueWriteBacksAreListedAfterwards() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456784"));
        // The numbers and the switch are sent as text. In the list the price and the switch come
        // back as numbers, while the rate and the HSN code stay text.
        JsonObject service;
        service["service_id"] = "2";
        service["selling_price"] = "1250.5";
        service["is_gst"] = "0";
        service["hsn_code"] = "9987";
        service["gst_tax"] = "12";
        QCOMPARE(
            intAt(f.client->post(QStringLiteral("service_price_add_update"), service), "status"),
            1);
        // With service_id the list is narrowed to that one service, so the row can be read without
        // a search.
        JsonObject one;
        one["service_id"] = "2";
        const JsonObject services = f.client->post(QStringLiteral("service_list"), one);
        QCOMPARE(listAt(services, "vehicle_service").size(), 1u);
        const JsonObject& row = listAt(services, "vehicle_service").at(0).as_object();
        QCOMPARE(numberAt(row, "price"), 1250.5);
        QCOMPARE(intAt(row, "is_gst"), 0);
        QCOMPARE(textAt(row, "hsn_code"), QStringLiteral("9987"));
        QCOMPARE(textAt(row, "gst_tax"), QStringLiteral("12"));

        // A part: the price only; its quantity is accepted, its HSN code stays.
        JsonObject part;
        part["product_id"] = "8";
        part["selling_price"] = "400";
        part["quantity"] = "2.00";
        QCOMPARE(intAt(f.client->post(QStringLiteral("part_price_add_update"), part), "status"), 1);
        JsonObject onePart;
        onePart["product_id"] = "8";
        const JsonObject parts = f.client->post(QStringLiteral("product_list"), onePart);
        QCOMPARE(listAt(parts, "vehicle_parts").size(), 1u);
        const JsonObject& partRow = listAt(parts, "vehicle_parts").at(0).as_object();
        QCOMPARE(numberAt(partRow, "price"), 400.0);
        QCOMPARE(textAt(partRow, "hsn_code"), QStringLiteral("8421"));

        // An unknown item or an amount that is no number is refused and changes nothing.
        JsonObject unknown;
        unknown["service_id"] = "999";
        unknown["selling_price"] = "10";
        const JsonObject refused =
            f.client->post(QStringLiteral("service_price_add_update"), unknown);
        QCOMPARE(intAt(refused, "status"), 0);
        QCOMPARE(textAt(refused, "message"), QStringLiteral("Unknown service: 999"));
        JsonObject wrong;
        // Uses the part changed above, so that a refused write can be told from one that resets
        // the price: 400 must still be there, not the former price.
        wrong["product_id"] = "8";
        wrong["selling_price"] = "ten";
        QCOMPARE(intAt(f.client->post(QStringLiteral("part_price_add_update"), wrong), "status"),
                 0);
        QCOMPARE(numberAt(listAt(f.client->post(QStringLiteral("product_list"), onePart),
                                 "vehicle_parts")
                              .at(0)
                              .as_object(),
                          "price"),
                 400.0);
    }

    void catalogueListsCarryTheCatalogueRowsAndDeleteHidesAnItem() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456785"));
        // The answer carries the catalogue under two keys, service_list and vehicle_service. In
        // the first, selling_price is text with two decimals, such as "799.50"; in the second,
        // price is a number.
        JsonObject oneService;
        oneService["service_id"] = "6";
        const JsonObject services = f.client->post(QStringLiteral("service_list"), oneService);
        const JsonObject& service = listAt(services, "service_list").at(0).as_object();
        QCOMPARE(textAt(service, "name"), QStringLiteral("Brake Service"));
        QCOMPARE(textAt(service, "selling_price"), QStringLiteral("799.50"));
        QCOMPARE(listAt(services, "vehicle_service").size(), 1u);
        JsonObject onePart;
        onePart["product_id"] = "8";
        const JsonObject parts = f.client->post(QStringLiteral("product_list"), onePart);
        const JsonObject& part = listAt(parts, "items").at(0).as_object();
        QCOMPARE(textAt(part, "selling_price"), QStringLiteral("350.50"));
        QCOMPARE(textAt(part, "purchase_price"), QStringLiteral("245.35"));
        QCOMPARE(textAt(part, "stock_quantity"), QStringLiteral("100"));

        // Counts the entries with whatever token the client holds at the moment of the call. After
        // the second sign-in at the end, the same lambda therefore counts for the other business.
        const auto countOf = [&f](const char* endpoint, const char* key) {
            return listAt(f.client->post(QString::fromLatin1(endpoint)), key).size();
        };
        const std::size_t servicesBefore = countOf("service_list", "service_list");
        QCOMPARE(intAt(f.client->post(QStringLiteral("service_delete"), oneService), "status"), 1);
        // The deleted service must be gone under both keys, and only that one, hence exactly one
        // less in each.
        QCOMPARE(countOf("service_list", "service_list"), servicesBefore - 1);
        QCOMPARE(countOf("service_list", "vehicle_service"), servicesBefore - 1);
        // For this business a deleted service is the same as one that never existed, so the second
        // delete gets the answer for an unknown id.
        const JsonObject again = f.client->post(QStringLiteral("service_delete"), oneService);
        QCOMPARE(intAt(again, "status"), 0);
        QCOMPARE(textAt(again, "message"), QStringLiteral("Unknown service: 6"));
        const JsonObject partDeleted = f.client->post(QStringLiteral("product_delete"), onePart);
        QCOMPARE(intAt(partDeleted, "status"), 1);
        QCOMPARE(textAt(partDeleted, "message"), QStringLiteral("Product deleted successfully"));
        QCOMPARE(listAt(f.client->post(QStringLiteral("product_list"), onePart), "items").size(),
                 0u);
        // A service id is no part.
        JsonObject serviceAsPart;
        serviceAsPart["product_id"] = "1";
        QCOMPARE(intAt(f.client->post(QStringLiteral("product_delete"), serviceAsPart), "status"),
                 0);

        // The shared catalogue is only hidden from the business that deleted.
        f.signInDemoGarage(QStringLiteral("9123456786"));
        // The sign-in just above put another business's token on the client. Its count must equal
        // the one taken before the delete.
        QCOMPARE(countOf("service_list", "service_list"), servicesBefore);
    }

    void catalogueFormLookups() {
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456787"));
        JsonObject search;
        search["search"] = "87";
        search["type"] = "Goods";
        // The list is kept by value, because code refers into it and its id is still needed for
        // the update further down.
        const JsonArray codes =
            listAt(f.client->post(QStringLiteral("hsn_code_search"), search), "data");
        QCOMPARE(codes.size(), 1u);
        const JsonObject& code = codes.at(0).as_object();
        QCOMPARE(textAt(code, "hsn_code"), QStringLiteral("8708"));
        QCOMPARE(textAt(code, "gst"), QStringLiteral("28"));
        JsonObject services;
        // With no search text, all the codes of the type are listed.
        services["type"] = "Service";
        QCOMPARE(listAt(f.client->post(QStringLiteral("hsn_code_search"), services), "data").size(),
                 2u);

        // The GST picked with a code is written back and found by the next search.
        JsonObject update;
        // The row to change is found by its id. The other fields are its new contents, so they are
        // sent in full even where only the rate differs.
        update["hsn_code_id"] = platform::json::toJsonString(textAt(code, "id"));
        update["hsn_code"] = "8708";
        update["type"] = "Goods";
        update["description"] = "Parts of motor vehicles";
        update["gst"] = "18";
        QCOMPARE(intAt(f.client->post(QStringLiteral("hsn_code_add_update"), update), "status"), 1);
        const JsonObject again = f.client->post(QStringLiteral("hsn_code_search"), search);
        const JsonObject& updated = listAt(again, "data").at(0).as_object();
        QCOMPARE(textAt(updated, "gst"), QStringLiteral("18"));
        QCOMPARE(textAt(updated, "description"), QStringLiteral("Parts of motor vehicles"));
        update["gst"] = "eighteen";
        QCOMPARE(intAt(f.client->post(QStringLiteral("hsn_code_add_update"), update), "status"), 0);
        // The rate is set back to a valid number along with the unknown id, so that this refusal
        // can be caused only by the id.
        update["hsn_code_id"] = "999";
        update["gst"] = "5";
        QCOMPARE(intAt(f.client->post(QStringLiteral("hsn_code_add_update"), update), "status"), 0);

        JsonObject brand;
        // The lower-case "ex" must find "Exide", so the search does not depend on case.
        brand["search"] = "ex";
        const JsonArray brands =
            listAt(f.client->post(QStringLiteral("product_brand_suggestion"), brand), "brand");
        QCOMPARE(brands.size(), 1u);
        QCOMPARE(textAt(brands.at(0).as_object(), "brand_manufacturer"), QStringLiteral("Exide"));
        JsonObject type;
        type["search"] = "Tyre";
        QCOMPARE(
            listAt(f.client->post(QStringLiteral("shop_product_type_list"), type), "product_type")
                .size(),
            1u);
        // Asked without a search text, and the categories come back under product_type, the same
        // key that the type search uses.
        QCOMPARE(
            listAt(f.client->post(QStringLiteral("product_category_list")), "product_type").size(),
            3u);
    }

    // Each row is a complete raw request: endpoint, content type and body, with a part of the
    // message the refusal must contain. The rest of each request is kept valid where it can be, so
    // that the intended mistake is the one reported.
    void badInputIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        // Both variables are reused from row to row. multipartBody returns the body and writes the
        // matching content type, with its boundary, into multipart, so it must be called before
        // the row that streams the two.
        QByteArray multipart;
        QByteArray body;
        QTest::newRow("malformed JSON")
            << QStringLiteral("customer_add_update") << QByteArray("application/json")
            << QByteArray("{'name': 1") << QStringLiteral("Malformed JSON");
        QTest::newRow("not an object")
            << QStringLiteral("customer_add_update") << QByteArray("application/json")
            << QByteArray("[1, 2]") << QStringLiteral("must be an object");
        QTest::newRow("missing field")
            << QStringLiteral("customer_add_update") << QByteArray("application/json")
            << QByteArray("{\"mobile_number\":\"9988776655\"}")
            << QStringLiteral("\"name\" is required");
        QTest::newRow("wrong type")
            << QStringLiteral("garage_shop_jobcard_list") << QByteArray("application/json")
            << QByteArray("{\"page\":\"two\"}")
            << QStringLiteral("\"page\" must be a whole number");
        QTest::newRow("unknown job card")
            << QStringLiteral("garage_shop_jobcard_status_update") << QByteArray("application/json")
            << QByteArray("{\"jobsheet_id\":\"999\",\"status\":\"Ready\"}")
            << QStringLiteral("Unknown job card: 999");
        // Job card 1 is the one the test creates before sending the row, so only the status can be
        // the reason for the refusal.
        QTest::newRow("unknown status")
            << QStringLiteral("garage_shop_jobcard_status_update") << QByteArray("application/json")
            << QByteArray("{\"jobsheet_id\":\"1\",\"status\":\"Lost\"}")
            << QStringLiteral("Unknown job card status");
        body = StandinClient::multipartBody(
            {{QStringLiteral("jobsheet_service"), QStringLiteral("{not json")}}, {}, &multipart);
        QTest::newRow("item list not JSON")
            << QStringLiteral("garage_shop_jobcard_create") << multipart << body
            << QStringLiteral("must be a JSON list");
        body = StandinClient::multipartBody(
            {{QStringLiteral("jobsheet_service"),
              QStringLiteral("[{\"service_id\":\"777\",\"price\":10}]")}},
            {}, &multipart);
        QTest::newRow("unknown service")
            << QStringLiteral("garage_shop_jobcard_create") << multipart << body
            << QStringLiteral("Unknown service: 777");
        body = StandinClient::multipartBody(
            {{QStringLiteral("jobsheet_service"),
              QStringLiteral("[{\"service_id\":\"1\",\"price\":\"ten\"}]")}},
            {}, &multipart);
        // The expected text names the list, the position counted from 0 and the field, so a user
        // of the API can find the wrong amount in a long list.
        QTest::newRow("amount not a number")
            << QStringLiteral("garage_shop_jobcard_create") << multipart << body
            << QStringLiteral("jobsheet_service[0].price");
        // The file is one byte over the limit: 10 * 1024 * 1024 + 1 is 10485761 bytes. This pins
        // the edge, where a much larger file would not.
        body = StandinClient::multipartBody(
            {{QStringLiteral("meter_reading"), QStringLiteral("100")}},
            {FilePart{QStringLiteral("jobsheet_image[]"), QStringLiteral("big.jpg"),
                      QByteArray(10 * 1024 * 1024 + 1, 'x')}},
            &multipart);
        QTest::newRow("file over 10 MB") << QStringLiteral("garage_shop_jobcard_create")
                                         << multipart << body << QStringLiteral("File too large");
        // A name with path parts is refused outright, and not cut down to its last part and
        // stored.
        body = StandinClient::multipartBody(
            {{QStringLiteral("meter_reading"), QStringLiteral("100")}},
            {FilePart{QStringLiteral("jobsheet_image[]"), QStringLiteral("../../escape.jpg"),
                      QByteArray("x")}},
            &multipart);
        QTest::newRow("path-like file name")
            << QStringLiteral("garage_shop_jobcard_create") << multipart << body
            << QStringLiteral("Invalid file name");
        // The photo in this request is fine and only the vehicle is unknown. The fingerprint's
        // file count then shows that the refused update kept no photo either.
        body =
            StandinClient::multipartBody({{QStringLiteral("jobsheet_id"), QStringLiteral("1")},
                                          {QStringLiteral("vehicle_id"), QStringLiteral("4040")}},
                                         {FilePart{QStringLiteral("jobsheet_image[]"),
                                                   QStringLiteral("ok.jpg"), QByteArray("fine")}},
                                         &multipart);
        QTest::newRow("update with an unknown vehicle")
            << QStringLiteral("garage_shop_jobcard_update") << multipart << body
            << QStringLiteral("Unknown vehicle: 4040");
        // The body opens the boundary named in its content type but never ends the part, so the
        // refusal has to come from reading the multipart form itself.
        QTest::newRow("malformed multipart")
            << QStringLiteral("garage_shop_jobcard_create")
            << QByteArray("multipart/form-data; boundary=zz") << QByteArray("--zz\r\nno end")
            << QStringLiteral("Malformed multipart body");
    }
    void badInputIsRefusedAndChangesNothing() {
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        ServerFixture f;
        f.signInDemoGarage(QStringLiteral("9123456784"));
        // One job card to change, with a photo.
        const JsonObject created = f.client->multipart(
            QStringLiteral("garage_shop_jobcard_create"),
            {{QStringLiteral("meter_reading"), QStringLiteral("10")}},
            {FilePart{QStringLiteral("jobsheet_image[]"), QStringLiteral("a.jpg"), "abc"}});
        // Rows that name job card 1 rely on this id. Without the check, a changed numbering would
        // have them refused for an unknown card instead.
        QCOMPARE(intAt(objectAt(created, "garage_jobsheet"), "id"), 1);
        // Taken only now, so the card and its photo are part of the state that must not change.
        const QString before = f.fingerprint();

        // raw sends the body and content type as they are, which is needed for malformed input
        // that the client's other calls would not produce.
        const JsonObject answer = f.client->raw(endpoint, body, contentType);
        QCOMPARE(intAt(answer, "status"), 0);
        QVERIFY2(textAt(answer, "message").contains(message),
                 qPrintable(textAt(answer, "message")));
        // Status and message could be right while half the work was already stored; equal
        // fingerprints show that the counts, text lengths and files are as before.
        QCOMPARE(f.fingerprint(), before);
        // The stand-in still answers.
        QCOMPARE(intAt(f.client->post(QStringLiteral("garage_shop_jobcard_list")), "status"), 1);
    }
};

// The generated moc file is included at the end because the Q_OBJECT class is defined in this
// source file and not in a header.
VELKORA_TEST(StandinServerTest)

#include "tst_standin_server.moc"
