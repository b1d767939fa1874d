/*
 * Answers spreadsheet imports and builds the matching sample sheets, each driven by a Kind: a
 * record of endpoint names, columns, sample rows, a row check and a mapping to form fields. An
 * import reads the uploaded sheet, finds its columns by title and checks the rows in order against
 * the store and a set shared by the rows of that sheet. One bad row stops the whole import and
 * yields an error sheet. When the rows all pass, they go one by one through the endpoint that the
 * Kind names for saving. Sample exports are looked up by endpoint name.
 */
#include "standin/sheet_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/spreadsheet_file.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace standin {

using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

using Row = QHash<QString, QString>;

// A column title as it is matched: trimmed, lower case, inner blanks single.
QString keyOf(const QString& title) {
    // Row keys and column lookups must both have this form to meet: "  Mobile   NUMBER " and
    // "Mobile Number" both become "mobile number".
    return title.simplified().toLower();
}

// "1985-04-12", "12-04-1985", "12/04/1985" or a date number of the sheet (days from
// 30 December 1899): the date as "yyyy-MM-dd"; an invalid date for anything else.
QDate dateOf(const QString& text) {
    // Day comes before month in the last two forms, so "05/03/2024" is 5 March. The text forms are
    // tried first; only what none of them reads is taken as a date number.
    for (const char* format : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    bool ok = false;
    const double serial = text.toDouble(&ok);
    // The cast drops the fraction, which is a time of day in a sheet: 45356.75 gives 2024-03-05,
    // the same as 45356. The upper limit itself is already out of range.
    if (ok && serial >= 1 && serial < 2958466)
        return QDate(1899, 12, 30).addDays(qint64(serial));
    return {};
}

// A phone number however it was typed: blanks of any kind, hyphens, dots and brackets dropped,
// a "+91", "91" or "0" before ten digits taken off (an office program makes the cell
// 919825011122 of "+919825011122", and "9876501234.0" of a number cell). Anything else is
// left as it came, for the check to refuse.
QString digitsOf(QString text) {
    text = text.trimmed();
    // This has to come before the loop, which drops dots but keeps digits: "9876501234.0" would
    // otherwise turn into the eleven digits 98765012340.
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Compared with '0' to '9' and not with isDigit(), so digits of other scripts do not get
        // in. They end in the return of the text below, which phonePattern then refuses.
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c == u'+' && digits.isEmpty() && i == 0)
            continue;
        else if (!(c.isSpace() || c == u'-' || c == u'.' || c == u'(' || c == u')' ||
                   c.category() == QChar::Separator_Space))
            return text;
    }
    // The length is part of the test: "919825011122" becomes "9825011122", while a ten-digit
    // number that happens to begin with 91 stays whole.
    if (digits.size() == 12 && digits.startsWith(QLatin1String("91")))
        return digits.mid(2);
    // "09825011122" has eleven digits and loses its 0. A shorter number with a leading 0 keeps it.
    if (digits.size() == 11 && digits.startsWith(QLatin1Char('0')))
        return digits.mid(1);
    // Empty input ends here as an empty string, which phonePattern refuses because it wants at
    // least six digits.
    return digits;
}

// Meant for the result of digitsOf, not for the cell's own text: "+91 98765-01234" would fail here
// although its reduced form passes. Compiled once and shared by the calls.
const QRegularExpression& phonePattern() {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{6,15}$"));
    return pattern;
}

const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern;
}

// Only a count of 1 takes the singular, so 0 gives "0 rows" and 1 gives "1 row".
QString plural(qsizetype count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

// One kind of sheet: its columns, its sample rows, the check of a row and its saving.
struct SheetEndpoints::Kind {
    // The kinds below are built with designated initialisers, which must follow the order of these
    // members; moving one here means moving it in each kind too.
    const char* importEndpoint;
    const char* exportEndpoint;
    const char* sheetName;
    const char* one;
    const char* many;
    // A plain function pointer, so only a static member function or a lambda without captures
    // fits. The list it returns sets the order of the sample sheet, decides which titles an import
    // reads and heads the error sheet.
    const QStringList& (*columns)();
    // The columns a sheet must have.
    QStringList required;
    // The sample sheet's rows on `today` (its expiry dates lie ahead of it).
    std::function<QList<QStringList>(const QDate& today)> sample;
    // The reason a row cannot be imported; empty when it can. `seen` holds what earlier rows
    // of the same sheet claimed.
    std::function<QString(StandinStore&, qint64, const Row&, QSet<QString>&)> check;
    // The endpoint that saves a row and its fields.
    const char* saveEndpoint;
    // Called only for rows that `check` has passed, so it converts without testing again.
    std::function<JsonObject(const Row&)> fields;
};

namespace {

// The date columns of a row, written as the forms send them.
void putDate(JsonObject& fields, const char* key, const Row& row, const char* column) {
    // A blank cell leaves the key out of the request. checkDates must have passed this column
    // before, as an unreadable date would be written as an empty string. "12/04/1985" goes out as
    // "1985-04-12".
    const QString text = row.value(keyOf(QLatin1String(column)));
    if (!text.isEmpty())
        fields[key] = toJsonString(dateOf(text).toString(Qt::ISODate));
}

// `column` is the title as shown in the sheet and `key` the name the saving endpoint reads. A
// blank cell adds no key at all, rather than an empty value.
void putText(JsonObject& fields, const char* key, const Row& row, const char* column) {
    const QString text = row.value(keyOf(QLatin1String(column)));
    if (!text.isEmpty())
        fields[key] = toJsonString(text);
}

// Stops at the first bad column and names it in the message. Blank cells pass, so the dates stay
// optional; an empty result means that nothing is wrong.
QString checkDates(const Row& row, std::initializer_list<const char*> columns) {
    for (const char* column : columns) {
        const QString text = row.value(keyOf(QLatin1String(column)));
        if (!text.isEmpty() && !dateOf(text).isValid())
            return QStringLiteral("%1 must be a date such as 2024-03-05")
                .arg(QLatin1String(column));
    }
    return {};
}

const SheetEndpoints::Kind& customers();
const SheetEndpoints::Kind& vehicles();

} // namespace

// The sample rows of customers() are written by position and must keep this order and length, now
// thirteen cells. An import goes by title, so users may reorder their columns.
const QStringList& SheetEndpoints::customerColumns() {
    static const QStringList columns{QStringLiteral("Name"),
                                     QStringLiteral("Mobile Number"),
                                     QStringLiteral("Country Code"),
                                     QStringLiteral("Email"),
                                     QStringLiteral("Company Name"),
                                     QStringLiteral("GST Number"),
                                     QStringLiteral("Address"),
                                     QStringLiteral("City"),
                                     QStringLiteral("State"),
                                     QStringLiteral("Country"),
                                     QStringLiteral("Pin Code"),
                                     QStringLiteral("Birthday Date"),
                                     QStringLiteral("Anniversary Date")};
    return columns;
}

// The order ties in with the eleven cells of each sample row in vehicles(). A renamed title must
// also be changed in the check and the field mapping there, which look cells up by the lower-case
// title.
const QStringList& SheetEndpoints::vehicleColumns() {
    static const QStringList columns{
        QStringLiteral("Vehicle Number"),      QStringLiteral("Owner Name"),
        QStringLiteral("Owner Mobile Number"), QStringLiteral("Company Brand"),
        QStringLiteral("Vehicle Name"),        QStringLiteral("Vehicle Variant"),
        QStringLiteral("Chassis No"),          QStringLiteral("Engine No"),
        QStringLiteral("Policy No"),           QStringLiteral("Insurance Expiry Date"),
        QStringLiteral("PUC Expiry Date")};
    return columns;
}

namespace {

const SheetEndpoints::Kind& customers() {
    static const SheetEndpoints::Kind kind{
        .importEndpoint = "customer_import",
        .exportEndpoint = "customer_sample_file_export",
        .sheetName = "Customers",
        .one = "customer",
        .many = "customers",
        .columns = &SheetEndpoints::customerColumns,
        .required = {QStringLiteral("Name"), QStringLiteral("Mobile Number")},
        .sample =
            [](const QDate&) {
                return QList<QStringList>{
                    {"Rakesh Sharma", "9876501234", "+91", "rakesh@example.com", "Sharma Traders",
                     "24ABCDE1234F1Z6", "12 MG Road", "Ahmedabad", "Gujarat", "India", "380001",
                     "1985-04-12", ""},
                    {"Neha Kulkarni", "9876505678", "+91", "", "", "", "Flat 4, Shanti Sadan",
                     "Pune", "Maharashtra", "India", "411001", "", "2012-11-25"}};
            },
        .check = [](StandinStore& store, qint64 owner, const Row& row,
                    QSet<QString>& seen) -> QString {
            // The literal keys here are the titles as keyOf leaves them. A key with capitals would
            // find nothing, and the cell would count as empty.
            if (row.value(QStringLiteral("name")).isEmpty())
                return QStringLiteral("Name is required");
            // The reduced number is what gets validated, compared and later sent, so "+91 98765
            // 01234" and "9876501234" count as the same customer.
            const QString phone = digitsOf(row.value(QStringLiteral("mobile number")));
            if (!phonePattern().match(phone).hasMatch())
                return QStringLiteral("Mobile Number must be 6 to 15 digits");
            const QString email = row.value(QStringLiteral("email"));
            if (!email.isEmpty() && !emailPattern().match(email).hasMatch())
                return QStringLiteral("Email is not an e-mail address");
            if (const QString wrong = checkDates(row, {"Birthday Date", "Anniversary Date"});
                !wrong.isEmpty())
                return wrong;
            // The set catches a repeat within the sheet, which the store cannot know about because
            // no row is saved until the whole sheet has been checked.
            if (seen.contains(phone) ||
                store.number(QStringLiteral("SELECT count(*) FROM customers WHERE owner_id = ? AND"
                                            " phone = ?"),
                             {owner, phone}) > 0)
                return QStringLiteral("A customer with mobile number %1 exists already").arg(phone);
            // Claimed only after the other checks, so a refused row does not make a later good row
            // with the same number look like a duplicate.
            seen.insert(phone);
            return {};
        },
        .saveEndpoint = "customer_add_update",
        .fields =
            [](const Row& row) {
                JsonObject fields;
                putText(fields, "name", row, "Name");
                fields["mobile_number"] =
                    toJsonString(digitsOf(row.value(QStringLiteral("mobile number"))));
                // A number cell loses its plus sign, so "91" is sent as "+91". An empty cell also
                // means "+91".
                QString country = row.value(QStringLiteral("country code"));
                if (country.isEmpty())
                    country = QStringLiteral("+91");
                if (!country.startsWith(QLatin1Char('+')))
                    country.prepend(QLatin1Char('+'));
                fields["countryCode"] = toJsonString(country);
                putText(fields, "email", row, "Email");
                putText(fields, "company_name", row, "Company Name");
                putText(fields, "gst_number", row, "GST Number");
                putText(fields, "address", row, "Address");
                putText(fields, "city", row, "City");
                putText(fields, "state", row, "State");
                putText(fields, "country", row, "Country");
                putText(fields, "pin_code", row, "Pin Code");
                putDate(fields, "birthday_date", row, "Birthday Date");
                putDate(fields, "anniversary_date", row, "Anniversary Date");
                return fields;
            },
    };
    return kind;
}

const SheetEndpoints::Kind& vehicles() {
    static const SheetEndpoints::Kind kind{
        .importEndpoint = "vehicle_import",
        .exportEndpoint = "vehicle_sample_file_export",
        .sheetName = "Vehicles",
        .one = "vehicle",
        .many = "vehicles",
        .columns = &SheetEndpoints::vehicleColumns,
        .required = {QStringLiteral("Vehicle Number"), QStringLiteral("Owner Mobile Number")},
        .sample =
            [](const QDate& today) {
                // The two expiry dates follow `today`: on 2024-03-05 the sample shows 2025-01-05
                // for the insurance and 2024-07-05 for the PUC.
                return QList<QStringList>{{"GJ01 AB 1234", "Rakesh Sharma", "9876501234",
                                           "Maruti Suzuki", "Swift", "VXI", "MA3EWDE1S00123456",
                                           "K12MN1234567", "POL-778812",
                                           today.addMonths(10).toString(Qt::ISODate),
                                           today.addMonths(4).toString(Qt::ISODate)},
                                          {"MH12 CD 5678", "Neha Kulkarni", "9876505678", "Honda",
                                           "City", "V CVT", "", "", "", "", ""}};
            },
        .check = [](StandinStore& store, qint64 owner, const Row& row,
                    QSet<QString>& seen) -> QString {
            // Upper case here matches upper() in the query below, so "gj01 ab 1234" is found when
            // "GJ01 AB 1234" is stored. The field mapping sends the same upper-case form.
            const QString number = row.value(QStringLiteral("vehicle number")).toUpper();
            if (number.isEmpty())
                return QStringLiteral("Vehicle Number is required");
            const QString phone = digitsOf(row.value(QStringLiteral("owner mobile number")));
            if (!phonePattern().match(phone).hasMatch())
                return QStringLiteral("Owner Mobile Number must be 6 to 15 digits");
            // An owner counts as known when he is a customer already or when an earlier accepted
            // row brings him in. Of two vehicles for one new owner, the first row needs his name
            // and the second may leave it blank.
            const bool known =
                seen.contains(QStringLiteral("owner:") + phone) ||
                store.number(QStringLiteral("SELECT count(*) FROM customers WHERE owner_id = ? AND"
                                            " phone = ?"),
                             {owner, phone}) > 0;
            if (!known && row.value(QStringLiteral("owner name")).isEmpty())
                return QStringLiteral("Owner Name is required for a new owner");
            if (const QString wrong = checkDates(row, {"Insurance Expiry Date", "PUC Expiry Date"});
                !wrong.isEmpty())
                return wrong;
            if (seen.contains(number) ||
                store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE owner_id = ? AND"
                                            " upper(vehicle_number) = ?"),
                             {owner, number}) > 0)
                return QStringLiteral("Vehicle number %1 exists already").arg(number);
            seen.insert(number);
            // The prefix keeps owners apart from vehicle numbers in the one set. The numbers are
            // upper case, so none can equal an entry that begins with "owner:". Without it, a
            // number made of digits could be taken for an owner's phone.
            seen.insert(QStringLiteral("owner:") + phone);
            return {};
        },
        .saveEndpoint = "vehicle_registration",
        .fields =
            [](const Row& row) {
                JsonObject fields;
                fields["vehicle_number"] =
                    toJsonString(row.value(QStringLiteral("vehicle number")).toUpper());
                putText(fields, "name", row, "Owner Name");
                fields["mobile_number"] =
                    toJsonString(digitsOf(row.value(QStringLiteral("owner mobile number"))));
                putText(fields, "company_brand", row, "Company Brand");
                putText(fields, "vehicle_name", row, "Vehicle Name");
                putText(fields, "vehicle_variant", row, "Vehicle Variant");
                putText(fields, "chassis_no", row, "Chassis No");
                putText(fields, "engine_no", row, "Engine No");
                putText(fields, "policy_no", row, "Policy No");
                putDate(fields, "insurance_expiry_date", row, "Insurance Expiry Date");
                putDate(fields, "puc_expiry_date", row, "PUC Expiry Date");
                return fields;
            },
    };
    return kind;
}

// An amount column: empty, or a number that is not negative.
QString checkAmounts(const Row& row, std::initializer_list<const char*> columns) {
    for (const char* column : columns) {
        const QString text = row.value(keyOf(QLatin1String(column)));
        bool ok = text.isEmpty();
        if (!ok)
            ok = text.toDouble(&ok) >= 0 && ok;
        if (!ok)
            return QStringLiteral("%1 must be an amount of 0 or more").arg(QLatin1String(column));
    }
    return {};
}

// A name the business's catalogue of `kind` (or the complaints it sees) does not have yet.
QString checkNewName(StandinStore& store, qint64 owner, const Row& row, QSet<QString>& seen,
                     const char* kind, const char* noun) {
    // Runs of blanks shrink to one before the comparison, and case is ignored: "Oil   filter" in
    // one row clashes with "oil filter" in an earlier one.
    const QString name = row.value(QStringLiteral("name")).simplified();
    if (name.isEmpty())
        return QStringLiteral("Name is required");
    const bool complaint = QLatin1String(kind) == QLatin1String("complaint");
    // For complaints the table's existence is asked first, since a query on a table that is not
    // there would fail; without the table no name is taken. Complaints with no owner count for
    // every business, those with one only for that business.
    const bool known =
        complaint
            ? store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                          " 'complaints'")) > 0 &&
                  store.number(QStringLiteral("SELECT count(*) FROM complaints WHERE (owner_id IS"
                                              " NULL OR owner_id = ?) AND lower(name) = lower(?)"),
                               {owner, name}) > 0
            : store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE owner_id = ? AND"
                                          " kind = ? AND lower(name) = lower(?)"),
                           {owner, QLatin1String(kind), name}) > 0;
    // Both values go into one arg() call, which replaces in a single pass. With chained calls, a
    // "%1" or "%2" inside the other text could be filled in by mistake.
    if (seen.contains(name.toLower()) || known)
        return QStringLiteral("A %1 named %2 exists already").arg(QLatin1String(noun), name);
    // The name is claimed at the very end, so callers should run their other checks before this
    // function; otherwise a row refused later would still block its name.
    seen.insert(name.toLower());
    return {};
}

// The catalogue's columns: a part's and a service's.
const SheetEndpoints::Kind& catalogueKind(bool services) {
    // Static, because the lambdas for `columns` have no captures and return a reference that must
    // outlive this call.
    static const QStringList productColumns{QStringLiteral("Name"),
                                            QStringLiteral("Selling Price"),
                                            QStringLiteral("Purchase Price"),
                                            QStringLiteral("HSN Code"),
                                            QStringLiteral("GST"),
                                            QStringLiteral("Stock Quantity")};
    static const QStringList serviceColumns{QStringLiteral("Name"), QStringLiteral("Selling Price"),
                                            QStringLiteral("HSN Code"), QStringLiteral("GST")};
    const auto fields = [services](const Row& row) {
        JsonObject fields;
        putText(fields, "name", row, "Name");
        putText(fields, "selling_price", row, "Selling Price");
        putText(fields, "hsn_code", row, "HSN Code");
        const QString gst = row.value(QStringLiteral("gst")).remove(QLatin1Char('%')).trimmed();
        if (!gst.isEmpty())
            fields["gst_tax"] = toJsonString(gst);
        // Sent for every row, unlike the rate: "18" gives "1", while an empty cell or "0" gives
        // "0".
        fields["is_gst"] = gst.isEmpty() || gst == QLatin1String("0") ? "0" : "1";
        if (!services) {
            putText(fields, "purchase_price", row, "Purchase Price");
            putText(fields, "stock_quantity", row, "Stock Quantity");
        }
        return fields;
    };
    static const SheetEndpoints::Kind products{
        .importEndpoint = "product_import",
        .exportEndpoint = "product_sample_file_export",
        .sheetName = "Products",
        .one = "product",
        .many = "products",
        .columns = []() -> const QStringList& { return productColumns; },
        .required = {QStringLiteral("Name")},
        .sample =
            [](const QDate&) {
                // The cells follow productColumns: the first row is a part sold at 350 and bought
                // at 250, with HSN code 8421, GST 18 and 12 in stock.
                return QList<QStringList>{{"Oil Filter", "350", "250", "8421", "18", "12"},
                                          {"Brake Pad Set", "1450", "1000", "8708", "28", "4"}};
            },
        .check = [](StandinStore& store, qint64 owner, const Row& row,
                    QSet<QString>& seen) -> QString {
            // Amounts come before the name, because checkNewName claims the name in `seen` once it
            // accepts it.
            if (QString wrong =
                    checkAmounts(row, {"Selling Price", "Purchase Price", "GST", "Stock Quantity"});
                !wrong.isEmpty())
                return wrong;
            return checkNewName(store, owner, row, seen, "product", "product");
        },
        .saveEndpoint = "product_create",
        .fields = fields,
    };
    static const SheetEndpoints::Kind servicesKind{
        .importEndpoint = "service_import",
        .exportEndpoint = "service_sample_file_export",
        .sheetName = "Services",
        .one = "service",
        .many = "services",
        .columns = []() -> const QStringList& { return serviceColumns; },
        .required = {QStringLiteral("Name")},
        .sample =
            [](const QDate&) {
                // Four cells to match serviceColumns: name, selling price, HSN code and GST.
                return QList<QStringList>{{"General Service", "1200", "9987", "18"},
                                          {"Wheel Alignment", "600", "9987", "18"}};
            },
        .check = [](StandinStore& store, qint64 owner, const Row& row,
                    QSet<QString>& seen) -> QString {
            if (QString wrong = checkAmounts(row, {"Selling Price", "GST"}); !wrong.isEmpty())
                return wrong;
            return checkNewName(store, owner, row, seen, "service", "service");
        },
        .saveEndpoint = "service_create",
        .fields = fields,
    };
    return services ? servicesKind : products;
}

// The single column is also the required one, so a row with an empty name is skipped as blank by
// the import and does not reach the check.
const SheetEndpoints::Kind& complaintsKind() {
    static const QStringList columns{QStringLiteral("Name")};
    static const SheetEndpoints::Kind kind{
        .importEndpoint = "complaint_import",
        .exportEndpoint = "complaint_sample_file_export",
        .sheetName = "Complaints",
        .one = "complaint",
        .many = "complaints",
        .columns = []() -> const QStringList& { return columns; },
        .required = {QStringLiteral("Name")},
        .sample =
            [](const QDate&) {
                return QList<QStringList>{{"Horn not working"}, {"Wiper noise"}};
            },
        .check = [](StandinStore& store, qint64 owner, const Row& row, QSet<QString>& seen)
            -> QString { return checkNewName(store, owner, row, seen, "complaint", "complaint"); },
        .saveEndpoint = "complaint_add",
        .fields =
            [](const Row& row) {
                JsonObject fields;
                putText(fields, "name", row, "Name");
                return fields;
            },
    };
    return kind;
}

// A new kind has to be listed here to get its import endpoint and its sample. The pointers stay
// valid because each kind is a function-local static, which is why the handlers can keep them.
const QList<const SheetEndpoints::Kind*>& allKinds() {
    static const QList<const SheetEndpoints::Kind*> kinds{
        &customers(), &vehicles(), &catalogueKind(false), &catalogueKind(true), &complaintsKind()};
    return kinds;
}

// The comparison is exact, case included. Null means that the endpoint exports no sample, and each
// caller decides what that leads to.
const SheetEndpoints::Kind* kindOfExport(const QString& endpoint) {
    for (const SheetEndpoints::Kind* kind : allKinds()) {
        if (endpoint == QLatin1String(kind->exportEndpoint))
            return kind;
    }
    return nullptr;
}

} // namespace

// Only the imports are registered here; samples are reached through isSampleExport and sample. The
// handlers hold `this`, so this object must outlive the table's use of them.
void SheetEndpoints::addTo(EndpointTable& table) {
    for (const Kind* kind : allKinds())
        table.add(QString::fromLatin1(kind->importEndpoint),
                  [this, kind](EndpointCall& c) { return import(c, *kind); });
}

// Ask this before calling sample, which throws for an endpoint that is not listed.
bool SheetEndpoints::isSampleExport(const QString& endpoint) {
    return kindOfExport(endpoint) != nullptr;
}

// The titles and the rows come from the same kind, so the cells line up by position. Only the
// vehicle sample depends on `today`.
QByteArray SheetEndpoints::sample(const QString& endpoint, const QDate& today) {
    const Kind* kind = kindOfExport(endpoint);
    if (kind == nullptr)
        throw RequestRefused(QStringLiteral("No sample for ") + endpoint);
    return SpreadsheetFile::write(QString::fromLatin1(kind->sheetName), kind->columns(),
                                  kind->sample(today));
}

// Named after the plural: "customer_sample_file_export" gives "customers_sample.xlsx". An unknown
// endpoint gets a general name here, not a refusal.
QString SheetEndpoints::sampleFileName(const QString& endpoint) {
    const Kind* kind = kindOfExport(endpoint);
    return kind ? QStringLiteral("%1_sample.xlsx").arg(QLatin1String(kind->many))
                : QStringLiteral("sample.xlsx");
}

JsonObject SheetEndpoints::import(EndpointCall& call, const Kind& kind) {
    // Points into the request's own list, so no content is copied. The loop runs to the end, and
    // if several files came under "excel_file" the last one is used.
    const UploadedFile* file = nullptr;
    for (const UploadedFile& one : call.request.files) {
        if (one.field == QLatin1String("excel_file"))
            file = &one;
    }
    if (file == nullptr)
        throw RequestRefused(QStringLiteral("\"excel_file\" is required"));
    // Judged by the file name alone, before any reading. "book.xlsx" does not end in ".xls" and
    // passes.
    if (file->fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        throw RequestRefused(
            QStringLiteral("Old Excel files (.xls) are not read: save the sheet as .xlsx"));
    QString unreadable;
    // No result means that the file could not be read, and `unreadable` then holds the reason for
    // the answer. A result without lines is a readable but empty sheet, refused separately.
    const auto cells = SpreadsheetFile::read(file->content, &unreadable);
    if (!cells)
        throw RequestRefused(unreadable);
    if (cells->isEmpty())
        throw RequestRefused(QStringLiteral("The sheet is empty"));

    // The columns by title.
    const QStringList& titles = kind.columns();
    // Titles map to positions, so column order is free. Of two columns with the same title the
    // first counts; columns with an empty title are left out, and unknown titles are never looked
    // up.
    QHash<QString, int> columnAt;
    for (int index = 0; index < cells->first().size(); ++index) {
        const QString key = keyOf(cells->first().at(index));
        if (!key.isEmpty() && !columnAt.contains(key))
            columnAt.insert(key, index);
    }
    // Collected in full before refusing, so the user learns of all missing columns at once.
    QStringList missing;
    for (const QString& title : kind.required) {
        if (!columnAt.contains(keyOf(title)))
            missing << title;
    }
    if (!missing.isEmpty())
        throw RequestRefused(QStringLiteral("The sheet needs the columns: ") +
                             missing.join(QStringLiteral(", ")));

    StandinStore& store = m_server.store();
    // Lives for one import only. It has to be handed to the checks in sheet order, since a row may
    // rely on what an earlier one claimed.
    QSet<QString> seen;
    QList<Row> accepted;
    QList<QStringList> rejected;
    qsizetype rows = 0;
    for (qsizetype line = 1; line < cells->size(); ++line) {
        const QStringList& cellsOfLine = cells->at(line);
        Row row;
        for (const QString& title : titles) {
            // A line can be shorter than the title line, and an optional column can be absent.
            // Either way the key stays out of the row, and value() later reads it as empty.
            const int index = columnAt.value(keyOf(title), -1);
            if (index >= 0 && index < cellsOfLine.size())
                row.insert(keyOf(title), cellsOfLine.at(index).trimmed());
        }
        // Only the known columns count: a line with text solely under an unknown title is skipped
        // as well.
        bool blank = true;
        for (const QString& value : row)
            blank = blank && value.isEmpty();
        if (blank)
            continue;
        // Counts accepted and rejected rows but not blank lines; this is the total named in the
        // error message.
        ++rows;
        const QString reason = kind.check(store, call.userId(), row, seen);
        if (reason.isEmpty()) {
            accepted.append(row);
            continue;
        }
        // The cells are put in the order of `titles`, whatever order the upload had, with the
        // reason last under "Error". An import ignores a column of that title, so it need not be
        // removed before the corrected sheet is uploaded.
        QStringList out;
        for (const QString& title : titles)
            out << row.value(keyOf(title));
        out << reason;
        rejected.append(out);
    }
    // Reached with a title line alone or with nothing but blank lines below it.
    if (rows == 0)
        throw RequestRefused(QStringLiteral("The sheet has no rows to import"));
    if (!rejected.isEmpty()) {
        const QByteArray errors =
            SpreadsheetFile::write(QString::fromLatin1(kind.sheetName),
                                   titles + QStringList{QStringLiteral("Error")}, rejected);
        const QString stored =
            m_server.storeUpload(UploadedFile{QString(), QStringLiteral("errors.xlsx"), errors});
        // Returned and not thrown, because the answer must also carry the address of the error
        // file. With one bad row in five the message starts "1 row of 5 rows".
        JsonObject answer = StandinServer::envelope(
            0, QStringLiteral("%1 of %2 could not be imported, so none was. Please download and"
                              " check the error file.")
                   .arg(plural(rejected.size(), "row", "rows"))
                   .arg(plural(rows, "row", "rows")));
        answer["error_file_url"] = toJsonString(m_server.uploadUrl(stored));
        return answer;
    }
    // Saving goes through the ordinary endpoint under the caller's own id. The rows keep their
    // sheet order, which matters for vehicles: the row that names a new owner is saved before
    // those that leave his name out.
    for (const Row& row : accepted) {
        const JsonObject saved = m_server.callAs(
            call.userId(), QString::fromLatin1(kind.saveEndpoint), kind.fields(row));
        // Only the integer 1 counts as success. A missing status, or one sent as text, is treated
        // as a failure.
        const auto* status = platform::json::find(saved, "status");
        if (status == nullptr || !status->is_int64() || status->as_int64() != 1) {
            // The endpoint's own message is passed on when it is text; otherwise a general
            // sentence takes its place.
            const auto* message = platform::json::find(saved, "message");
            throw RequestRefused(message && message->is_string()
                                     ? platform::json::toQString(message->get_string())
                                     : QStringLiteral("A row could not be saved"));
        }
    }
    // One accepted row gives "1 customer imported", twelve give "12 customers imported".
    return StandinServer::envelope(
        1, QStringLiteral("%1 imported").arg(plural(accepted.size(), kind.one, kind.many)));
}

} // namespace standin
