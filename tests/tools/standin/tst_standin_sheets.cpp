// Spreadsheet import and sample export of customers and vehicles: the sample downloads as a
// workbook of the sheet's columns, importing it back makes its rows, a sheet with a rejected row
// imports nothing and hands back an error workbook, and what is no workbook is refused. Also the
// files as office programs make and read them: the 1904 date system, phone numbers however
// written, GSTINs that pass their check, and PDFs in every script the names come in.
#include "support/test_paths.h"
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/due_payment_endpoints.h"
#include "standin/gstin.h"
#include "standin/sheet_endpoints.h"
#include "standin/spreadsheet_file.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <optional>

using platform::json::JsonObject;
using standin::SheetEndpoints;
using standin::SpreadsheetFile;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A record's member as text: a text as it is, another value as its text, none as empty.
template <class T>
QString textOf(const std::optional<T>& value) {
    // The branch is chosen at compile time, so anyAsText is not instantiated for a QString. A
    // missing value and an empty text both give "", so a comparison made through this cannot tell
    // them apart.
    if constexpr (std::is_same_v<T, QString>)
        return value.value_or(QString());
    else
        return value ? platform::json::anyAsText(*value) : QString();
}

// Fixture with a garage user already signed in. Each test that uses it builds its own, and the
// tests count whole tables, so they rely on it starting without customers.
struct Sheets : SignedInStandin {
    Sheets() { signInGarage(QStringLiteral("9123456760")); }

    // The workbook behind an export link, as a browser opens it.
    QByteArray download(const QString& endpoint, const QString& format, int* status) {
        // The token is percent-encoded so that characters such as & or + cannot break the query.
        // All three values go into one arg call, which substitutes in a single pass; with chained
        // calls, an encoded "%2F" in the token could be taken for the place marker %2.
        const QString path =
            QStringLiteral("/api/%1?userToken=%2&format=%3")
                .arg(endpoint, QString::fromLatin1(QUrl::toPercentEncoding(client->token)), format);
        return client->get(path, status);
    }
    JsonObject upload(const QString& endpoint, const QByteArray& workbook,
                      const QString& name = QStringLiteral("sheet.xlsx")) {
        // The workbook travels under the form field excel_file. The file name is a parameter
        // because the refusal tests also send a name ending in .xls.
        return client->multipart(endpoint, {}, {{QStringLiteral("excel_file"), name, workbook}});
    }
    // Reads the customers back through the list endpoint rather than the table, as name, phone,
    // email and city. It asks for page 1 alone, so it suits tests with a handful of rows. An
    // answer without data gives an empty list.
    QList<QStringList> customers() {
        QList<QStringList> out;
        JsonObject body;
        body["page"] = 1;
        for (const auto& row : corvane::CustomerListEntity::fromJson(
                                   client->post(QStringLiteral("customer_list"), body))
                                   .data.value_or(QList<corvane::CustomerListData>{})) {
            // Prepending turns the answer's order round: a list answered as second, first comes
            // out as first, second, which is the order of the sheet's rows that the callers
            // compare with.
            out.prepend(QStringList{textOf(row.username), textOf(row.phoneno), textOf(row.email),
                                    textOf(row.city)});
        }
        return out;
    }
    // An SQL table name cannot be a bound parameter, so it is joined into the statement; the
    // callers pass literals.
    qint64 count(const char* table) {
        return server.store().number(QStringLiteral("SELECT count(*) FROM ") +
                                     QLatin1String(table));
    }
};

// Picks cells by title, in the order of the wanted titles. A title that is not there gives index
// -1, for which value returns an empty text, as it does for a row shorter than its titles; neither
// case stops the test here, it shows up in the comparison.
QStringList columnsOf(const QStringList& row, const QStringList& titles,
                      const QStringList& wanted) {
    QStringList out;
    for (const QString& title : wanted)
        out << row.value(titles.indexOf(title));
    return out;
}

// The text of every page of a PDF file as a reader gets it back; none when it does not open.
std::optional<QString> pdfText(const QByteArray& file) {
    // The PDF is loaded by file name, so the bytes go to a temporary file first. That file is
    // removed when saved is destroyed; document is declared later and so is destroyed earlier,
    // which releases the file before its removal.
    QTemporaryFile saved;
    if (!saved.open())
        return std::nullopt;
    saved.write(file);
    // Closing flushes the buffered bytes, without which the load below could see a shortened file.
    // The file itself stays on disk until saved goes out of scope.
    saved.close();
    QPdfDocument document;
    if (document.load(saved.fileName()) != QPdfDocument::Error::None)
        return std::nullopt;
    QString text;
    // Pages are joined with nothing between them, so the last text of one page runs straight into
    // the first of the next.
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text();
    return text;
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, running it once per row. A failed QCOMPARE or QVERIFY returns from the slot, so later
// lines may dereference what an earlier check has proved.
class StandinSheetsTest : public QObject {
    Q_OBJECT
private slots:
    // The customer sample imported back gives its customers; the vehicle sample then gives its
    // vehicles, on the same owners.
    void samplesRoundTrip() {
        Sheets s;
        int status = 0;
        const QByteArray customerSample = s.download(QStringLiteral("customer_sample_file_export"),
                                                     QStringLiteral("excel"), &status);
        QCOMPARE(status, 200);
        QString error;
        const auto customerRows = SpreadsheetFile::read(customerSample, &error);
        QVERIFY2(customerRows, qPrintable(error));
        QCOMPARE(customerRows->first(), SheetEndpoints::customerColumns());
        // One row of titles and two customers, which is why the import below reports 2.
        QCOMPARE(customerRows->size(), 3);

        const JsonObject imported = s.upload(QStringLiteral("customer_import"), customerSample);
        QCOMPARE(textAt(imported, "message"), QStringLiteral("2 customers imported"));
        QCOMPARE(intAt(imported, "status"), 1);
        QList<QStringList> expected;
        const QStringList wanted{QStringLiteral("Name"), QStringLiteral("Mobile Number"),
                                 QStringLiteral("Email"), QStringLiteral("City")};
        // Starts at 1 to skip the titles. The expected rows come from the workbook itself, so
        // other names or numbers in the sample need no change here, though another count of rows
        // does.
        for (qsizetype row = 1; row < customerRows->size(); ++row)
            expected << columnsOf(customerRows->at(row), customerRows->first(), wanted);
        QCOMPARE(s.customers(), expected);

        // The vehicles go in after the customers and in the same session, because their owners are
        // matched with the customers stored above.
        const QByteArray vehicleSample = s.download(QStringLiteral("vehicle_sample_file_export"),
                                                    QStringLiteral("excel"), &status);
        const auto vehicleRows = SpreadsheetFile::read(vehicleSample, &error);
        QVERIFY2(vehicleRows, qPrintable(error));
        QCOMPARE(vehicleRows->first(), SheetEndpoints::vehicleColumns());
        // The sample's insurance and PUC run out months after today.
        const QDate today = s.clock.now().date();
        // Cells 9 and 10 of the first data row are taken by position, so a column added ahead of
        // them in vehicleColumns moves them.
        QCOMPARE(vehicleRows->at(1).mid(9, 2),
                 (QStringList{today.addMonths(10).toString(Qt::ISODate),
                              today.addMonths(4).toString(Qt::ISODate)}));
        QCOMPARE(intAt(s.upload(QStringLiteral("vehicle_import"), vehicleSample), "status"), 1);
        QCOMPARE(s.count("customers"), 2); // the owners were known by their numbers
        const auto vehicles = corvane::GarageVehicleListEntity::fromJson(
                                  s.client->post(QStringLiteral("garage_shop_vehicle_list")))
                                  .data.value_or(QList<corvane::GarageVehicleListData>{});
        // Each entry joins the plate with the owner's phone, so a vehicle attached to the wrong
        // customer fails too. Sorting makes the comparison independent of the order the list
        // answers in.
        QStringList listed;
        for (const auto& vehicle : vehicles)
            listed << textOf(vehicle.vehicleNumber) + QLatin1Char('/') + textOf(vehicle.phoneno);
        listed.sort();
        QCOMPARE(listed, (QStringList{QStringLiteral("GJ01 AB 1234/9876501234"),
                                      QStringLiteral("MH12 CD 5678/9876505678")}));
    }

    // Any rejected row keeps the whole sheet out; the error workbook names each reason.
    void aRejectedRowImportsNothing_data() {
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no name") << QStringList{"", "9811122233"} << "Name is required";
        QTest::newRow("short number")
            << QStringList{"Ravi Iyer", "98111"} << "Mobile Number must be 6 to 15 digits";
        // The blanks pad the row so that the date lands at index 11, the place of Birthday Date in
        // customerColumns. The text has the shape of a date, but February has no day 31.
        QTest::newRow("bad date") << QStringList{"Ravi Iyer", "9811122233", "", "",
                                                 "",          "",           "", "",
                                                 "",          "",           "", "31-02-1990"}
                                  << "Birthday Date must be a date such as 2024-03-05";
        // The number is that of Asha Pillai, the valid row ahead of it in the same sheet. Nothing
        // is stored beforehand, so the clash is found within the sheet.
        QTest::newRow("repeated number")
            << QStringList{"Ravi Iyer", "9811100099"}
            << "A customer with mobile number 9811100099 exists already";
    }
    void aRejectedRowImportsNothing() {
        QFETCH(QStringList, bad);
        QFETCH(QString, reason);
        Sheets s;
        // The valid row stands first, so the count of 0 below also proves that a good row ahead of
        // the rejected one is not kept.
        const QByteArray sheet = SpreadsheetFile::write(
            QStringLiteral("Customers"), SheetEndpoints::customerColumns(),
            {{QStringLiteral("Asha Pillai"), QStringLiteral("9811100099")}, bad});
        const JsonObject answer = s.upload(QStringLiteral("customer_import"), sheet);
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(s.count("customers"), 0);
        // An answer without a link gives an empty URL, which is not valid, and the check then
        // prints the server's message instead of failing later on the download.
        const QUrl errors(textAt(answer, "error_file_url"));
        QVERIFY2(errors.isValid() && !errors.path().isEmpty(),
                 qPrintable(textAt(answer, "message")));
        int status = 0;
        // Only the path of the link is used, since the client takes a path on its own server.
        const QByteArray workbook = s.client->get(errors.path(), &status);
        QCOMPARE(status, 200);
        QString error;
        const auto rows = SpreadsheetFile::read(workbook, &error);
        QVERIFY2(rows, qPrintable(error));
        // The titles and the rejected row: the valid row is not repeated in the error workbook.
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->first().last(), QStringLiteral("Error"));
        QCOMPARE(rows->at(1).last(), reason);
    }

    // Columns in another order, other letter case, and unknown ones, are read by title.
    void columnsAreFoundByTitle() {
        Sheets s;
        // The phone title also has blanks at both ends and two in the middle, so titles are
        // matched with their blanks evened out as well as their case. Notes is a column the import
        // does not know.
        const QByteArray sheet = SpreadsheetFile::write(
            QStringLiteral("Sheet1"),
            {QStringLiteral("Notes"), QStringLiteral(" mobile  NUMBER "), QStringLiteral("NAME")},
            {{QStringLiteral("call after 6"), QStringLiteral("9811100077"),
              QStringLiteral("Irfan Ali")}});
        QCOMPARE(intAt(s.upload(QStringLiteral("customer_import"), sheet), "status"), 1);
        // Email and City have no column in the sheet and read back as empty.
        QCOMPARE(s.customers(),
                 (QList<QStringList>{{QStringLiteral("Irfan Ali"), QStringLiteral("9811100077"),
                                      QString(), QString()}}));
    }

    void whatIsNoSheetIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Comma-separated text under a name ending in .xlsx: the content is judged, not just the
        // name.
        QTest::newRow("not a workbook")
            << QByteArray("Name,Mobile Number\nA,9811100011\n") << "customers.xlsx"
            << "The file is not an Excel workbook (.xlsx)";
        QTest::newRow("old format") << QByteArray("\xD0\xCF\x11\xE0", 4) << "customers.xls"
                                    << "Old Excel files (.xls) are not read: save the sheet as"
                                       " .xlsx";
        // A readable workbook that lacks one required title. Name is present, so the message lists
        // Mobile Number alone.
        QTest::newRow("missing column")
            << SpreadsheetFile::write(QStringLiteral("S"), {QStringLiteral("Name")},
                                      {{QStringLiteral("Asha")}})
            << "customers.xlsx"
            << "The sheet needs the columns: Mobile Number";
        // The titles are complete here, so the refusal comes from the empty list of rows and not
        // from a missing column.
        QTest::newRow("titles only")
            << SpreadsheetFile::write(QStringLiteral("S"), SheetEndpoints::customerColumns(), {})
            << "customers.xlsx"
            << "The sheet has no rows to import";
    }
    void whatIsNoSheetIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, message);
        Sheets s;
        const JsonObject answer = s.upload(QStringLiteral("customer_import"), content, name);
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(textAt(answer, "message"), message);
        QCOMPARE(s.count("customers"), 0);
    }

    // A workbook saved with the 1904 date system gives its dates as shown, not four years and a
    // day early; a number cell an office program made of "+919825011122" is the mobile number.
    void aWorkbookOfThe1904DateSystemKeepsItsDates() {
        Sheets s;
        // This workbook is a stored file, because the other sheets here come from
        // SpreadsheetFile::write, which is given no date system to use.
        QFile file(testsupport::testDataDir() + QStringLiteral("/data/customers_1904.xlsx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const JsonObject answer = s.upload(QStringLiteral("customer_import"), file.readAll());
        QVERIFY2(intAt(answer, "status") == 1, qPrintable(textAt(answer, "message")));
        // Dereferences the row it finds, so it is for names the import has stored; that is why the
        // status is checked before its first use.
        const auto saved = [&s](const char* name) {
            return *s.server.store().row(
                QStringLiteral("SELECT phone, birthday_date, anniversary_date FROM customers WHERE"
                               " name = ?"),
                {QString::fromLatin1(name)});
        };
        // The two date systems lie 1462 days apart. Read as a 1900 serial, this date would come
        // out as 1981-04-11.
        QCOMPARE(saved("Rakesh Sharma").value(QStringLiteral("birthday_date")).toString(),
                 QStringLiteral("1985-04-12"));
        QCOMPARE(saved("Rakesh Sharma").value(QStringLiteral("phone")).toString(),
                 QStringLiteral("9825011122"));
        QCOMPARE(saved("Neha Kulkarni").value(QStringLiteral("anniversary_date")).toString(),
                 QStringLiteral("2012-11-25"));
    }

    // A rejected row's date cell comes back in the error file as the date, not its serial.
    void theErrorFileGivesDatesBack() {
        Sheets s;
        // The number "12" has two digits where at least six are needed, and that gets the row
        // rejected; the date is a good one. The column kinds match the titles by position, and the
        // last makes the birthday a real date cell rather than text.
        const QByteArray sheet = SpreadsheetFile::write(
            QStringLiteral("Customers"),
            {QStringLiteral("Name"), QStringLiteral("Mobile Number"),
             QStringLiteral("Birthday Date")},
            {{QStringLiteral("Rakesh"), QStringLiteral("12"), QStringLiteral("1992-03-05")}},
            {SpreadsheetFile::Column::Text, SpreadsheetFile::Column::Text,
             SpreadsheetFile::Column::Date});
        const JsonObject answer = s.upload(QStringLiteral("customer_import"), sheet);
        QCOMPARE(intAt(answer, "status"), 0);
        int status = 0;
        const QByteArray errors =
            s.client->get(QUrl(textAt(answer, "error_file_url")).path(), &status);
        QString error;
        const auto rows = SpreadsheetFile::read(errors, &error);
        // The row count is tested only once rows is known to hold a value, and the title lookup
        // below needs both rows.
        QVERIFY2(rows && rows->size() == 2, qPrintable(error));
        const QStringList titles = rows->at(0);
        // The cell is found by its title, so the check holds wherever the error workbook puts the
        // column. Without such a title the value is empty and the comparison fails.
        QCOMPARE(rows->at(1).value(titles.indexOf(QStringLiteral("Birthday Date"))),
                 QStringLiteral("1992-03-05"));
    }

    // One number written any way is one number: each class of writing imports as the same
    // ten digits.
    void aMobileNumberWrittenAnyWayIsOneNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asNumberCell");
        QTest::newRow("plain") << "9825067890" << false;
        QTest::newRow("blanks") << "98250 67890" << false;
        QTest::newRow("no-break and thin spaces")
            << QStringLiteral("98250\u00a067\u2009890") << false;
        QTest::newRow("hyphens") << "98250-67890" << false;
        QTest::newRow("dots") << "98250.67890" << false;
        QTest::newRow("brackets") << "(98250) 67890" << false;
        QTest::newRow("country code +91") << "+91 98250 67890" << false;
        QTest::newRow("country code 91") << "91 9825067890" << false;
        QTest::newRow("trunk 0") << "09825067890" << false;
        // Twelve digits without a plus sign, since a numeric cell cannot keep one; the 91 in front
        // has to be recognised as the country code.
        QTest::newRow("a number cell of +919825067890") << "919825067890" << true;
        // Here the dot is a decimal point, unlike in the row of dots above. Were it merely dropped
        // as a separator, the result would be 98250678900, eleven digits and another number.
        QTest::newRow("a number cell read as a decimal") << "9825067890.0" << false;
    }
    void aMobileNumberWrittenAnyWayIsOneNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, asNumberCell);
        Sheets s;
        const QByteArray sheet = SpreadsheetFile::write(
            QStringLiteral("Customers"), {QStringLiteral("Name"), QStringLiteral("Mobile Number")},
            {{QStringLiteral("Rakesh"), typed}},
            {SpreadsheetFile::Column::Text,
             asNumberCell ? SpreadsheetFile::Column::Count : SpreadsheetFile::Column::Text});
        const JsonObject answer = s.upload(QStringLiteral("customer_import"), sheet);
        QVERIFY2(intAt(answer, "status") == 1, qPrintable(textAt(answer, "message")));
        // Looks for the exact ten digits, so a number stored with its separators or country code
        // counts as 0 and fails.
        QCOMPARE(s.server.store().number(QStringLiteral("SELECT count(*) FROM customers WHERE"
                                                        " phone = '9825067890'")),
                 qint64(1));
    }

    // A number that is no mobile number stays refused, whatever its separators.
    void whatIsNoMobileNumberIsRefused() {
        Sheets s;
        // Each breaks another rule: "982 50" leaves 5 digits, under the minimum of 6; the second
        // leaves 17, over the maximum of 15; the third holds a full number, but letters are not
        // separators to be dropped.
        for (const char* typed : {"982 50", "98250-67890-1234567", "call 9825067890"}) {
            const QByteArray sheet =
                SpreadsheetFile::write(QStringLiteral("Customers"),
                                       {QStringLiteral("Name"), QStringLiteral("Mobile Number")},
                                       {{QStringLiteral("Rakesh"), QString::fromLatin1(typed)}});
            const JsonObject answer = s.upload(QStringLiteral("customer_import"), sheet);
            // The typed text is the failure message, which tells the three apart, as they share
            // one test without data rows.
            QVERIFY2(intAt(answer, "status") == 0, typed);
        }
        QCOMPARE(s.count("customers"), 0);
    }

    // Every GSTIN a sample offers passes the check character (mod 36 over the first 14).
    void theSampleGstinsPassTheCheck() {
        QString error;
        // Asks for the sample directly, without a server or a session, and with a fixed date, so
        // the run does not depend on today.
        const auto rows = SpreadsheetFile::read(
            SheetEndpoints::sample(QStringLiteral("customer_sample_file_export"),
                                   QDate(2025, 4, 7)),
            &error);
        QVERIFY2(rows, qPrintable(error));
        const qsizetype column = rows->at(0).indexOf(QStringLiteral("GST Number"));
        // Rows without a GSTIN are skipped, so this count keeps the test from passing when there
        // was none to check.
        int checked = 0;
        for (qsizetype r = 1; r < rows->size(); ++r) {
            const QString gstin = rows->at(r).value(column);
            if (gstin.isEmpty())
                continue;
            QVERIFY2(standin::gstin::isValid(gstin), qPrintable(gstin));
            ++checked;
        }
        QVERIFY(checked > 0);
        // The second and third differ only in the check character, 6 against 5. The fourth has 14
        // characters instead of 15, and the last is the valid one in small letters, which is
        // refused. The first element names std::pair so that the others can be plain braces.
        for (const auto& [gstin, valid] : {std::pair{"27AAPFU0939F1ZV", true},
                                           {"24ABCDE1234F1Z6", true},
                                           {"24ABCDE1234F1Z5", false},
                                           {"24ABCDE1234F1Z", false},
                                           {"24abcde1234f1z6", false}})
            QVERIFY2(standin::gstin::isValid(QString::fromLatin1(gstin)) == valid, gstin);
    }

    // A PDF report prints what was typed: "₹", a Devanagari and a Gujarati name and "Café",
    // read back as text, in fonts embedded in the file.
    void aPdfPrintsEveryScriptInEmbeddedFonts() {
        // Both names hold vowel signs that combine with their consonants, so the page's glyphs are
        // not simply one per character. Finding the typed text again shows that the file also maps
        // its glyphs back to characters.
        const QString hindi = QStringLiteral("रमेश कुमार");
        const QString gujarati = QStringLiteral("પટેલ");
        const QByteArray file = standin::DuePaymentEndpoints::pdf(
            QStringLiteral("Due Payment Report"),
            {QStringLiteral("Customer"), QStringLiteral("Due Amount")},
            {{hindi, QStringLiteral("₹ 1,180.00")},
             {gujarati, QStringLiteral("₹ 250.00")},
             {QStringLiteral("Café Shah"), QStringLiteral("₹ 99.50")}});
        const std::optional<QString> read = pdfText(file);
        QVERIFY(read.has_value());
        const QString& text = *read;
        for (const QString& typed :
             {hindi, gujarati, QStringLiteral("Café Shah"), QStringLiteral("₹ 1,180.00")})
            QVERIFY2(text.contains(typed), qPrintable(typed + QStringLiteral(" not in: ") + text));
        // Every font the file describes has its font program in the file.
        const QString raw = QString::fromLatin1(file);
        const qsizetype fonts =
            raw.count(QRegularExpression(QStringLiteral("/Type\\s*/FontDescriptor")));
        // The lower bound matters: without it, a file in which no descriptor was found would pass
        // the comparison below as 0 equal to 0.
        QVERIFY(fonts >= 2);
        // Matches FontFile, FontFile2 or FontFile3 followed by an object reference, such as
        // "/FontFile2 12 0 R". One reference for each descriptor means that no font is left to the
        // reader's machine.
        QCOMPARE(raw.count(QRegularExpression(QStringLiteral("/FontFile[23]?\\s+\\d+\\s+0\\s+R"))),
                 fonts);
    }

    // The due payment report prints each due in rupees and paise, as the due list answers it:
    // "2248.00", never the answer's bare "2248.0".
    void duePaymentReportPrintsDuesInPaise() {
        // Uses the plain fixture, because the job cards are seeded first and the sign-in then
        // takes the phone of the garage user found in the store. The Sheets constructor would sign
        // in with its own number before that.
        SignedInStandin s;
        QString error;
        QVERIFY2(s.server.seedJobCards(12, &error), qPrintable(error));
        s.signIn(s.server.store()
                     .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                     ->value(QStringLiteral("phone"))
                     .toString());
        JsonObject body;
        body["page"] = 1;
        const JsonObject list =
            s.client->post(QStringLiteral("garage_shop_jobcard_due_payment_list"), body);
        QStringList dues;
        // The amount goes through its text form into Money and out with two decimals, so an answer
        // of 2248.0 is looked for as "2248.00".
        for (const auto& row : list.at("data").as_array())
            dues << platform::number::Money::fromText(
                        platform::json::anyAsText(row.as_object().at("due_amount")))
                        ->toFixed2();
        // With no dues the loop below would check nothing and the test would still pass.
        QVERIFY(!dues.isEmpty());
        int status = 0;
        // The endpoint has excel in its name, but the format parameter decides: pdf gives a PDF
        // here.
        const QByteArray file = s.client->get(
            QStringLiteral("/api/garage_shop_due_payment_excel_export?userToken=%1&format=pdf")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(s.client->token))),
            &status);
        QCOMPARE(status, 200);
        // The text as read back, its glyphs without the breaks the reader puts between them.
        std::optional<QString> read = pdfText(file);
        QVERIFY(read.has_value());
        QString text = *read;
        // An amount read back as "22 48.00" becomes "2248.00" and can be found. The dues hold no
        // whitespace themselves, so they need no such treatment.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& due : dues)
            QVERIFY2(text.contains(due), qPrintable(due + QStringLiteral(" not in: ") + text));
        // No amount with one decimal: what follows an amount is the next row's job card number.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d\\.\\d(?!\\d)"))),
                 qPrintable(text));
    }

    // The sample is the signed-in user's, in the Excel format only.
    void sampleNeedsASessionAndExcel() {
        Sheets s;
        int status = 0;
        const QString token = s.client->token;
        // Replaces the session's token with another one; the real token is kept, as the second
        // half needs it.
        s.client->token = QStringLiteral("0123456789abcdef0123456789abcdef");
        QByteArray body = s.download(QStringLiteral("customer_sample_file_export"),
                                     QStringLiteral("excel"), &status);
        // The refusal is looked for in the body, not in the HTTP status.
        QVERIFY2(body.contains("User Not Authorized"), body.constData());
        // With the session valid again, the refusal that follows can only be owed to the pdf
        // format.
        s.client->token = token;
        body = s.download(QStringLiteral("vehicle_sample_file_export"), QStringLiteral("pdf"),
                          &status);
        // Compares raw JSON text, so it depends on the answer being written without a blank after
        // the colon.
        QVERIFY2(body.contains("\"status\":0"), body.constData());
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the generated moc code
// has to be included after it.
VELKORA_TEST(StandinSheetsTest)
#include "tst_standin_sheets.moc"
