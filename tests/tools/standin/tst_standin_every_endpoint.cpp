// Every endpoint the stand-in answers, read by the app's own reader for it: the model class a
// screen reads the answer with (or the request path's envelope, or the controller's own reading
// of the answer's keys; an endpoint nothing in the app calls yet is listed as such). The test
// fails when an endpoint is answered but not listed, when a row a screen needs is missing, when
// a needed field is missing or of a kind the reader drops (it then reads as none), when what
// the reader kept differs from what was sent (money to the paisa), when a status is outside the
// role's list, a date or age is not in the app's form, or the list's paging key is missing.
#include "support/test_registry.h"

#include "endpoint_contracts.h"
#include "job_card_contract.h"

#include "standin/attendance_endpoints.h"
#include "standin/due_payment_endpoints.h"
#include "standin/export_endpoints.h"
#include "standin/paise.h"
#include "standin/sheet_endpoints.h"
#include "standin/spreadsheet_file.h"

#include "platform/json/text_forms.h"
#include "support/test_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::EndpointContract;
using standintest::Form;

namespace {

// The value at `path` ("a.b") of `object`; nothing when a step is missing.
const Json* at(const JsonObject& object, const QString& path) {
    // `current` is the object the next step searches and `value` the last thing found. For
    // "summary.total" the first pass finds the summary object and makes it `current`, and the
    // second finds the total inside it.
    const JsonObject* current = &object;
    const Json* value = nullptr;
    for (const QString& step : path.split(QLatin1Char('.'))) {
        // Reached when the step before ended on something other than an object while the path
        // still has steps to go. A text, number or list in the middle of a path therefore gives
        // nothing, while one at its end is returned.
        if (current == nullptr)
            return nullptr;
        // The temporary std::string lives until the end of this statement, so the pointer from
        // c_str() is good for this call and must not be kept.
        value = platform::json::find(*current, step.toStdString().c_str());
        if (value == nullptr)
            return nullptr;
        // Lists are not stepped into, so a path cannot lead through one. firstRow() takes a list's
        // first element, and it does so at the end of a path.
        current = value->is_object() ? &value->get_object() : nullptr;
    }
    // The pointer leads into `object`, so it is good for as long as the caller keeps that object
    // alive and unchanged.
    return value;
}

// The first row at `path`: the object itself, or a list's first element.
const JsonObject* firstRow(const JsonObject& object, const QString& path) {
    // This has to come before at(). Splitting an empty text gives one empty step, and at() would
    // then search for a key with no name instead of taking the whole answer as the row.
    if (path.isEmpty())
        return &object;
    const Json* value = at(object, path);
    if (value == nullptr)
        return nullptr;
    if (value->is_object())
        return &value->get_object();
    // The order of these conditions matters, because front() may not be asked of an empty list. An
    // empty list, or one whose first element is not an object, ends in nullptr, which
    // readByTheApp() reports as a missing row.
    if (value->is_array() && !value->get_array().empty() && value->get_array().front().is_object())
        return &value->get_array().front().get_object();
    return nullptr;
}

// Whether the value the reader kept stands for what was sent: amounts to the paisa, every
// other value by its text.
bool sameValue(const Json& sent, const Json& kept) {
    const bool sentNumber = sent.is_number();
    const bool keptNumber = kept.is_number();
    // One number is enough to compare as amounts, because a reader may turn a text into a number
    // or the other way round: "250.00" sent and 250 kept are the same money. When either side does
    // not parse as an amount, the comparison falls through to the ones below.
    if (sentNumber || keptNumber) {
        const auto a = standin::Paise::fromJson(sent);
        const auto b = standin::Paise::fromJson(kept);
        if (a && b)
            return *a == *b;
    }
    // For lists and objects the kind alone is compared: two lists pass whatever they hold, and a
    // list against an object does not. The fields inside are checked for the one row that
    // readByTheApp() picks out.
    if (sent.is_structured() || kept.is_structured())
        return sent.kind() == kept.kind();
    return platform::json::anyAsText(sent) == platform::json::anyAsText(kept);
}

bool keepsForm(const QString& text, Form form) {
    // Static, so the pattern is built once for all rows. It asks for two digits in day and month:
    // "05-03-2024" holds, "5-3-2024" and "2024-03-05" do not. It checks ranges and not the
    // calendar, so "31-02-2024" also matches.
    static const QRegularExpression day(
        QStringLiteral("^(0[1-9]|[12]\\d|3[01])-(0[1-9]|1[0-2])-\\d{4}$"));
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when Form gains one. Until it is handled, a new form would end at the `return false` below
    // and fail each text it is asked about.
    switch (form) {
    case Form::Day:
        return day.match(text).hasMatch();
    case Form::PaymentDate:
        return standintest::isPaymentDate(text);
    case Form::WordedAge:
        return standintest::isWordedAge(text);
    }
    return false;
}

QString readerName(standintest::Reader reader) {
    // The text ends up in the row names of readByTheApp_data(), as in "sale_add (model)", so a
    // failing row says which kind of reader was used.
    switch (reader) {
    case standintest::Reader::Model:
        return QStringLiteral("model");
    case standintest::Reader::Envelope:
        return QStringLiteral("envelope");
    case standintest::Reader::Raw:
        return QStringLiteral("controller");
    case standintest::Reader::None:
        return QStringLiteral("no app reader yet");
    }
    return {};
}

// The ids of the rows at `key` of an answer.
QList<qint64> idsAt(const JsonObject& answer, const char* key) {
    // A missing key, a value that is not a list and an empty list all give the same empty result.
    // Elements that are not objects are skipped, so the size is the number of object rows.
    QList<qint64> ids;
    if (const Json* rows = platform::json::find(answer, key); rows && rows->is_array())
        for (const Json& row : rows->get_array())
            if (row.is_object())
                ids.append(standintest::intAt(row.get_object(), "id"));
    return ids;
}

// The "is_favourite" of the row `id` at `key`; empty when there is no such row.
QString markOf(const JsonObject& answer, const char* key, qint64 id) {
    // The first row with the id decides. A row that is absent gives an empty text rather than "0",
    // so a check for "0" also proves that the row is still listed.
    if (const Json* rows = platform::json::find(answer, key); rows && rows->is_array())
        for (const Json& row : rows->get_array())
            if (row.is_object() && standintest::intAt(row.get_object(), "id") == id)
                return standintest::textAt(row.get_object(), "is_favourite");
    return {};
}

// The endpoint names the client's sources hand to the request path: a request call's first
// argument (either side of a choice), a value kept in something named an endpoint, a name of
// the service's endpoint forms ("..._list", "..._add", "..._export", ...) outside the answers'
// readers, and each stem the voucher kinds extend by the five endpoint endings. Comments are
// left out. With each name, the first file that names it.
QMap<QString, QString> endpointNamesInSources() {
    // A name is lower case words and digits joined by single "_" or "-", and it is the capturing
    // group of this pattern: "sale_add" matches, "Sale" and "sale__add" do not. Each use of `name`
    // in a larger pattern adds one group, and `take` below relies on that when it walks the
    // groups.
    const QString name = QStringLiteral("\"([a-z][a-z0-9]*(?:[_-][a-z0-9]+)*)\"");
    // The wrappers are groups that do not capture, so the name stays the single captured part.
    // Both the bare "sale_add" and QStringLiteral("sale_add") are accepted.
    const QString literal = QStringLiteral("(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|"
                                           "QString::fromLatin1|QString)\\(\\s*)?"
                                           "%1\\s*\\)?")
                                .arg(name);
    // arg() puts the literal in both places of %1, which gives two capturing groups. For `x ?
    // "sale_add" : "purchase_add"` both names are captured; for a plain literal the second group
    // stays empty.
    const QString choice =
        QStringLiteral("(?:[\\w.!()>-]+\\s*\\?\\s*)?%1(?:\\s*:\\s*%1)?").arg(literal);
    // The optional part skips a first argument that is `this`, `nullptr` or a braced value, so the
    // name is found whether it comes first or second in the call.
    static const QRegularExpression requestCall(
        QStringLiteral("\\b(?:ControllerRequest::post|ApiCall::post)\\(\\s*"
                       "(?:(?:this|nullptr|\\{[^{}]*\\})\\s*,\\s*)?") +
        choice);
    // The first letter is left off so that "endpoint" and "Endpoint" inside a longer name both
    // match. The value may follow "=", "{", "(" or ":", and may also be what a small lambda
    // returns.
    static const QRegularExpression holder(
        QStringLiteral(
            "ndpoint\\w*\\s*(?:=|\\{|\\(|:)\\s*(?:\\[[^\\]]*\\]\\s*\\{\\s*return\\s*)?") +
        choice);
    // The closing quote follows the ending directly, so the whole literal must have the form:
    // "lead_list" matches, "lead_list_title" does not. The surrounding code is not looked at,
    // which is why this rule also catches keys and icons that notRequestNames() has to explain.
    static const QRegularExpression form(QStringLiteral(
        "\"([a-z][a-z0-9_]*(?:_list|_add|_update|_delete|_export|_import|_report|_create|"
        "_add_remove|_search|_suggestion|_send|_verify|_history|_activity|typelist|"
        "categorylist))\""));
    // The lazy run over anything but ";" leads from the word to the first literal of the same
    // statement. Without the ban on ";" a stem with no literal of its own would pick up a name
    // from a later statement.
    static const QRegularExpression stem(
        QStringLiteral("\\b(?:stem|\\w+Stem\\(\\)\\s*const\\s*\\{)[^;]*?") + choice);
    static const QRegularExpression reader(
        QStringLiteral("/(models|entity|response)/|_entity\\.|_response\\.|_data\\."));
    static const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));

    QMap<QString, QString> names;
    // The names come from the source text on disk, so the test needs the source tree at run time
    // and not just the built program.
    const QString root = testsupport::sourceRoot() + QStringLiteral("/src");
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The order matters. The comment pattern runs to the end of a line, so it has to work
        // while the line breaks are there; with the blanks joined first, one comment would take
        // the rest of the file with it. Joining them afterwards lets the rules match calls that
        // are split over several lines.
        const QString text =
            QString::fromUtf8(file.readAll()).remove(comment).replace(blanks, QStringLiteral(" "));
        // The extra 1 drops the slash after the root, so a file is named relative to src, as in
        // "sale/sale_controller.cpp". The reader pattern is matched against this short form.
        const QString where = path.mid(root.size() + 1);
        // Adds each captured name with each ending. An empty ending adds the name as it stands,
        // while a stem gets one entry per ending. A name already in the map keeps the file it was
        // first found in, and the order of files is whatever the directory walk gives.
        const auto take = [&](const QRegularExpression& rule, const QStringList& endings) {
            for (auto match = rule.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                // Group 0 is the whole match, so the walk starts at 1. Groups that took no part,
                // such as the second side of a choice that has none, are empty and are passed
                // over.
                for (int group = 1; group <= found.lastCapturedIndex(); ++group)
                    if (!found.captured(group).isEmpty())
                        for (const QString& ending : endings)
                            if (!names.contains(found.captured(group) + ending))
                                names.insert(found.captured(group) + ending, where);
            }
        };
        take(requestCall, {QString()});
        take(holder, {QString()});
        // In files that read answers, a literal such as "reply_list" is far more likely a key than
        // a request, so this loosest rule is left out there. The other three rules still run on
        // those files, because they look for a call, a holder or a stem around the literal.
        if (!reader.match(where).hasMatch())
            take(form, {QString()});
        // The stem "credit_note" becomes "credit_note_add", "credit_note_update",
        // "credit_note_list", "credit_note_export" and "credit_note_single_export". The full names
        // need not stand in the sources for this.
        take(stem, {QStringLiteral("_add"), QStringLiteral("_update"), QStringLiteral("_list"),
                    QStringLiteral("_export"), QStringLiteral("_single_export")});
    }
    return names;
}

// Names of those forms in the sources that no request sends, with what they are.
const QHash<QString, QString>& notRequestNames() {
    // An entry here exempts its name from the check in everyEndpointTheAppCallsIsAnswered(), so it
    // belongs here only when no request sends it. The same test fails when an entry is no longer
    // among the gathered names, so the table has to shrink along with the sources.
    static const QHash<QString, QString> names{
        {QStringLiteral("check_in_history"), QStringLiteral("a key of the attendance answer")},
        {QStringLiteral("default_activity"), QStringLiteral("the activity sheet's own key")},
        {QStringLiteral("draft_create"), QStringLiteral("a registry tag")},
        {QStringLiteral("force_update"), QStringLiteral("a key of the version answer")},
        {QStringLiteral("inquiry_status_update"), QStringLiteral("a WhatsApp setting's key")},
        {QStringLiteral("vehicle_service_status_update"),
         QStringLiteral("a WhatsApp setting's key")},
        {QStringLiteral("is_verify"), QStringLiteral("a key of the code check's answer")},
        {QStringLiteral("jobcard_list"), QStringLiteral("the employee list's \"list_type\"")},
        {QStringLiteral("max_employee_job_sheet_create"),
         QStringLiteral("a key of the site settings")},
        {QStringLiteral("note_add"), QStringLiteral("an icon")},
        {QStringLiteral("person_add"), QStringLiteral("an icon")},
        {QStringLiteral("work_history"), QStringLiteral("an icon")},
        {QStringLiteral("remark_delete"), QStringLiteral("an activity log key")},
        {QStringLiteral("reply_list"), QStringLiteral("a key of the review answer")},
        {QStringLiteral("show_back_to_list"), QStringLiteral("a navigation argument")},
        // The lost-answer table classifies these creates; no screen sends them.
        {QStringLiteral("remark_add_update"), QStringLiteral("a row of the create table only")},
        {QStringLiteral("user_image_add"), QStringLiteral("a row of the create table only")},
    };
    return names;
}

// The texts at `key` of the rows at `list` of an answer.
QStringList textsAt(const JsonObject& answer, const char* list, const char* key) {
    // Keeps the answer's order and its repeats, one text per object row. The agreements rely on
    // both: differ() tells a row listed twice from one listed once, and the cash book check reads
    // the order of the days.
    QStringList texts;
    if (const Json* rows = platform::json::find(answer, list); rows && rows->is_array())
        for (const Json& row : rows->get_array())
            if (row.is_object())
                texts << standintest::textAt(row.get_object(), key);
    return texts;
}

// A write, and the later read that must show what it did: an empty text when it does, else
// what the read showed.
struct WriteThenRead {
    // Used as the name of the test's data row, so it says what must hold and should differ from
    // the other rows' names.
    const char* name;
    // An empty text is success, and anything else is printed as the failure. The garage is the
    // row's own, made new by writesShowInTheLaterRead().
    std::function<QString(standintest::EveryEndpointGarage&)> run;
};

QString expect(bool holds, const JsonObject& shown) {
    // The answer is cut to 600 characters so that a long list does not flood the failure message.
    // The caller picks which answer is shown, and that is not in each case the one that broke the
    // condition.
    return holds ? QString() : platform::json::compactJson(shown).left(600);
}

// A customer signed in as `phone` who reviews the garage with `rating`: the customer's client.
std::unique_ptr<standintest::StandinClient> reviewAs(standintest::EveryEndpointGarage& g,
                                                     const QString& phone, const char* rating) {
    // This client has a session of its own, apart from `g.client`, so the review comes from the
    // customer and not from the garage. It is handed back so that a row can go on reading as that
    // customer.
    auto customer = g.signedInClient(phone);
    JsonObject review;
    // The review is addressed to the garage itself, so the later reads can be made through `g`.
    review["profile_id"] = g.me;
    review["rating"] = rating;
    review["message"] = "Good work";
    customer->post(QStringLiteral("garage_review_add"), review);
    return customer;
}

const QList<WriteThenRead>& writesThenReads() {
    using G = standintest::EveryEndpointGarage;
    // Each row runs on a new garage, so it makes whatever it needs and cannot build on what
    // another row wrote. Words in braces in a body, such as {SERVICE}, name records the garage
    // knows; the same ids are read in code through `g.ids`.
    static const QList<WriteThenRead> rows{
        {"a deleted job card is no longer listed",
         [](G& g) {
             g.post(QStringLiteral("garage_shop_jobcard_delete"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}"));
             // The list is asked for this one card by its id, so an empty answer means that the
             // card is gone and not that it stands on another page.
             const JsonObject listed = g.post(QStringLiteral("garage_shop_jobcard_list"),
                                              QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}"));
             return expect(idsAt(listed, "data").isEmpty(), listed);
         }},
        {"a deleted draft is no longer listed",
         [](G& g) {
             const JsonObject made = g.post(QStringLiteral("customer_job_draft_create"),
                                            QStringLiteral("{\"insurance\":\"Yes\"}"));
             // The id comes from the create's answer, under "draft_jobsheet_id", while the delete
             // takes it as "job_draft_id". The check below asks for the absence of this id alone,
             // so other drafts may stay in the list.
             const qint64 id = standintest::intAt(made, "draft_jobsheet_id");
             g.post(QStringLiteral("customer_job_draft_delete"),
                    QStringLiteral("{\"job_draft_id\":%1}").arg(id));
             const JsonObject listed = g.post(QStringLiteral("customer_job_draft_list"));
             return expect(!idsAt(listed, "jobsheet_list").contains(id), listed);
         }},
        {"a favourite service is marked, and unmarked again",
         [](G& g) {
             // One body serves both calls, because the endpoint flips the mark: the first call
             // sets it and the second clears it. The list is read after each, since a read after
             // the second call alone would look the same if neither had done anything.
             const QString toggle = QStringLiteral("{\"service_id\":\"{SERVICE}\"}");
             g.post(QStringLiteral("service_add_remove_favourite"), toggle);
             const JsonObject marked =
                 g.post(QStringLiteral("service_list"), QStringLiteral("{\"page\":1}"));
             g.post(QStringLiteral("service_add_remove_favourite"), toggle);
             const JsonObject unmarked =
                 g.post(QStringLiteral("service_list"), QStringLiteral("{\"page\":1}"));
             const qint64 id = g.ids.value(QStringLiteral("SERVICE"));
             return expect(markOf(marked, "vehicle_service", id) == QLatin1String("1") &&
                               markOf(unmarked, "vehicle_service", id) == QLatin1String("0"),
                           marked);
         }},
        {"a favourite part is marked",
         [](G& g) {
             g.post(QStringLiteral("part_add_remove_favourite"),
                    QStringLiteral("{\"product_id\":\"{PRODUCT}\"}"));
             const JsonObject listed =
                 g.post(QStringLiteral("product_list"), QStringLiteral("{\"page\":1}"));
             return expect(markOf(listed, "vehicle_parts",
                                  g.ids.value(QStringLiteral("PRODUCT"))) == QLatin1String("1"),
                           listed);
         }},
        {"an added complaint is listed and can be marked",
         [](G& g) {
             const JsonObject added = g.post(QStringLiteral("complaint_add"),
                                             QStringLiteral("{\"name\":\"Horn weak\"}"));
             const qint64 id = standintest::intAt(added, "complaint_id");
             g.post(QStringLiteral("complaint_add_remove_favourite"),
                    QStringLiteral("{\"complaint_id\":\"%1\"}").arg(id));
             // The name was added as "Horn weak" and is searched as "horn", so the row also needs
             // a search that ignores case. The mark is read by the id that the add answered.
             const JsonObject listed =
                 g.post(QStringLiteral("complaint_list"), QStringLiteral("{\"search\":\"horn\"}"));
             return expect(markOf(listed, "complaints", id) == QLatin1String("1"), listed);
         }},
        {"a complaint added twice is refused",
         [](G& g) {
             g.post(QStringLiteral("complaint_add"), QStringLiteral("{\"name\":\"Horn weak\"}"));
             // The second name differs from the first in case alone, so the refusal has to compare
             // names without regard to it.
             const JsonObject again = g.post(QStringLiteral("complaint_add"),
                                             QStringLiteral("{\"name\":\"horn weak\"}"));
             return expect(standintest::intAt(again, "status") == 0, again);
         }},
        {"an imported product sheet is in the catalogue",
         [](G& g) {
             const JsonObject imported = g.client->multipart(
                 QStringLiteral("product_import"), {},
                 {{QStringLiteral("excel_file"), QStringLiteral("sheet.xlsx"),
                   standin::SheetEndpoints::sample(QStringLiteral("product_sample_file_export"),
                                                   g.server.today())}});
             const JsonObject listed = g.post(QStringLiteral("product_list"),
                                              QStringLiteral("{\"search\":\"Brake Pad Set\"}"));
             return expect(standintest::intAt(imported, "status") == 1 &&
                               !idsAt(listed, "vehicle_parts").isEmpty(),
                           imported);
         }},
        {"imported services and complaints are listed",
         [](G& g) {
             // One loop covers both kinds, because the names are built from the word: "service"
             // gives "service_import" and "service_sample_file_export". The imports' own answers
             // are not looked at; the two lists below show whether the rows arrived.
             for (const char* kind : {"service", "complaint"})
                 g.client->multipart(
                     QLatin1String(kind) + QLatin1String("_import"), {},
                     {{QStringLiteral("excel_file"), QStringLiteral("sheet.xlsx"),
                       standin::SheetEndpoints::sample(QLatin1String(kind) +
                                                           QLatin1String("_sample_file_export"),
                                                       g.server.today())}});
             const JsonObject services = g.post(QStringLiteral("service_list"),
                                                QStringLiteral("{\"search\":\"Wheel Alignment\"}"));
             const JsonObject complaints = g.post(QStringLiteral("complaint_list"),
                                                  QStringLiteral("{\"search\":\"Wiper noise\"}"));
             return expect(!idsAt(services, "vehicle_service").isEmpty() &&
                               !idsAt(complaints, "complaints").isEmpty(),
                           services);
         }},
        {"a mail sent is printed on the console",
         [](G& g) {
             QStringList lines;
             const auto connection =
                 QObject::connect(&g.server, &standin::StandinServer::consoleLine,
                                  [&lines](const QString& line) { lines << line; });
             g.post(QStringLiteral("click_to_mail_send"),
                    QStringLiteral("{\"email\":\"ravi@example.com\"}"));
             // The lambda holds a reference to the local `lines`. The garage outlives this row's
             // function, so a connection left in place could write to a list that no longer
             // exists.
             QObject::disconnect(connection);
             return lines.join(u'\n').contains(QLatin1String("ravi@example.com"))
                        ? QString()
                        : lines.join(u'\n');
         }},
        {"a repeated invoice number is refused; a purchase's only for the same supplier",
         [](G& g) {
             // %1 is the voucher number, which changes from call to call, while the invoice number
             // stays "INV-77". A refusal is therefore about the invoice number and not about a
             // repeated voucher number.
             const QString sale = QStringLiteral(
                 "{\"payment_type\":\"Debit\",\"party_user_id\":\"{CUSTOMER}\","
                 "\"voucher_number\":\"%1\",\"inv_number\":\"INV-77\",\"inv_date\":"
                 "\"2025-04-07\",\"taxable_amount\":\"100.00\",\"total_amount\":\"100.00\"}");
             const JsonObject first =
                 g.post(QStringLiteral("sale_add"), sale.arg(QStringLiteral("S-1")));
             const JsonObject again =
                 g.post(QStringLiteral("sale_add"), sale.arg(QStringLiteral("S-2")));
             const qint64 other = standintest::intAt(
                 g.post(QStringLiteral("account_party_add_update"),
                        QStringLiteral("{\"name\":\"Other Supplier\",\"group_name_id\":\"3\"}")),
                 "id");
             QString purchase = sale;
             purchase.replace(QStringLiteral("sale"), QStringLiteral("purchase"));
             const JsonObject bought =
                 g.post(QStringLiteral("purchase_add"), purchase.arg(QStringLiteral("P-1")));
             const JsonObject sameSupplier =
                 g.post(QStringLiteral("purchase_add"), purchase.arg(QStringLiteral("P-2")));
             // The customer's place is filled with the other supplier's id before the body is
             // posted. Of the five vouchers, S-1 is taken and S-2 refused; P-1 is taken although a
             // sale already has INV-77, P-2 is refused for the same supplier, and P-3 is taken for
             // another.
             QString fromOther = purchase.arg(QStringLiteral("P-3"));
             fromOther.replace(QStringLiteral("{CUSTOMER}"), QString::number(other));
             const JsonObject otherSupplier = g.post(QStringLiteral("purchase_add"), fromOther);
             return expect(standintest::intAt(first, "status") == 1 &&
                               standintest::textAt(again, "message") ==
                                   QLatin1String("Invoice number already taken") &&
                               standintest::intAt(bought, "status") == 1 &&
                               standintest::textAt(sameSupplier, "message") ==
                                   QLatin1String("Invoice number already taken") &&
                               standintest::intAt(otherSupplier, "status") == 1,
                           otherSupplier);
         }},
        {"an account the books name is not deleted; one they do not name is",
         [](G& g) {
             // Adds a party and gives its id. The two parties share the word "Supplier", so the
             // one search further down can show both.
             const auto party = [&g](const char* name) {
                 return standintest::intAt(
                     g.post(QStringLiteral("account_party_add_update"),
                            QStringLiteral("{\"name\":\"%1\",\"group_name_id\":\"3\"}")
                                .arg(QLatin1String(name))),
                     "id");
             };
             const qint64 used = party("Used Supplier");
             const qint64 unused = party("Unused Supplier");
             const JsonObject bought =
                 g.post(QStringLiteral("purchase_add"),
                        QStringLiteral("{\"payment_type\":\"Debit\",\"party_user_id\":\"%1\","
                                       "\"voucher_number\":\"P-9\",\"inv_number\":\"B-9\","
                                       "\"inv_date\":\"2025-04-07\",\"taxable_amount\":\"100.00\","
                                       "\"total_amount\":\"100.00\"}")
                            .arg(used));
             // Both accounts go through the same call, so the purchase that names the first is the
             // one difference between the refusal and the removal.
             const auto remove = [&g](qint64 id) {
                 return g.post(QStringLiteral("account_party_delete"),
                               QStringLiteral("{\"party_id\":\"%1\"}").arg(id));
             };
             const JsonObject refused = remove(used);
             const JsonObject removed = remove(unused);
             // The refusal's message alone would not show that the account was kept, so the list
             // is read as well. The ids are compared as texts, since textsAt() gives texts.
             const QStringList parties =
                 textsAt(g.post(QStringLiteral("customer_list"),
                                QStringLiteral("{\"type\":\"party\",\"search\":\"Supplier\"}")),
                         "data", "id");
             return expect(standintest::intAt(bought, "status") == 1 &&
                               standintest::textAt(refused, "message") ==
                                   QLatin1String("Account is in use and cannot be deleted") &&
                               standintest::intAt(removed, "status") == 1 &&
                               parties.contains(QString::number(used)) &&
                               !parties.contains(QString::number(unused)),
                           refused);
         }},
        {"a reminder word outside the lists is refused, naming them",
         [](G& g) {
             // "xx" is in none of the lists. The message has to contain one of the real words, and
             // the second call then sends that word and must be accepted, so the message names
             // something that works.
             const JsonObject refused =
                 g.post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                        QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"reminder_status\":\"xx\"}"));
             const JsonObject kept =
                 g.post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                        QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"reminder_status\":"
                                       "\"Callback Scheduled\"}"));
             return expect(standintest::intAt(refused, "status") == 0 &&
                               standintest::textAt(refused, "message")
                                   .contains(QLatin1String("Callback Scheduled")) &&
                               standintest::intAt(kept, "status") == 1,
                           refused);
         }},
        {"a review's rating is kept as sent",
         [](G& g) {
             reviewAs(g, QStringLiteral("9811122233"), "4.5");
             const JsonObject listed = g.post(QStringLiteral("garage_shop_review_list"));
             // The rating was sent as the text "4.5" and is looked for as a bare number in the
             // compact JSON. A rating rounded to 4, or answered as a quoted text, would not match.
             return expect(
                 platform::json::compactJson(listed).contains(QLatin1String("\"rating\":4.5")),
                 listed);
         }},
        {"a service added by its name alone is listed under the id answered",
         [](G& g) {
             const JsonObject added = g.post(QStringLiteral("service_create"),
                                             QStringLiteral("{\"name\":\"Nitrogen Fill\"}"));
             const JsonObject listed = g.post(QStringLiteral("service_list"),
                                              QStringLiteral("{\"search\":\"Nitrogen Fill\"}"));
             // The create answers its id as "service_id", and the list carries it as "id". Asking
             // for an id above 0 rules out a match on an id that was not given.
             const qint64 id = standintest::intAt(added, "service_id");
             return expect(id > 0 && idsAt(listed, "vehicle_service").contains(id), added);
         }},
        {"the registration types are one page",
         [](G& g) {
             const JsonObject listed = g.post(QStringLiteral("registration_type_list"));
             return expect(standintest::intAt(listed, "total_page") == 1, listed);
         }},
        {"an order placed from the cart is in the shop's orders and leaves the cart",
         [](G& g) {
             // The product goes into the cart first so that the emptiness checked at the end is
             // something the order brought about. An empty cart would prove nothing if nothing had
             // been put in it.
             g.post(QStringLiteral("cart_add_remove"),
                    QStringLiteral("{\"product_id\":{PRODUCT},\"quantity\":2}"));
             const JsonObject placed = g.post(
                 QStringLiteral("order_create"),
                 QStringLiteral("{\"shop_id\":\"{ME}\",\"total_amount\":\"360\","
                                "\"order_items\":[{\"product_id\":{PRODUCT},\"quantity\":2}]}"));
             const JsonObject orders = g.post(QStringLiteral("order_list"),
                                              QStringLiteral("{\"order_type\":\"my_order\"}"));
             const JsonObject cart = g.post(QStringLiteral("cart_product_list"));
             return expect(
                 standintest::intAt(placed, "status") == 1 &&
                     idsAt(orders, "orders").contains(standintest::intAt(placed, "order_id")) &&
                     idsAt(cart, "items").isEmpty(),
                 orders);
         }},
        {"the dashboard counts the leads and orders its tabs list",
         [](G& g) {
             // The order is placed so that there is at least one to count. The check below asks
             // for more than zero leads and orders, because two zeros would agree without showing
             // anything.
             g.post(QStringLiteral("cart_add_remove"),
                    QStringLiteral("{\"product_id\":{PRODUCT}}"));
             g.post(QStringLiteral("order_create"),
                    QStringLiteral("{\"shop_id\":\"{ME}\",\"order_items\":[{\"product_id\":"
                                   "{PRODUCT},\"quantity\":1}]}"));
             const JsonObject overview = g.post(QStringLiteral("garage_shop_dashboard_overview"));
             // A missing group gives -1, which no real count is. The checks for `>= 0` below thus
             // ask whether the group is there, and a count of 0 passes them.
             const auto countOf = [&overview](const char* group, const char* key) {
                 const Json* counts = platform::json::find(overview, group);
                 return counts && counts->is_object()
                            ? standintest::intAt(counts->get_object(), key)
                            : qint64(-1);
             };
             qint64 leads = 0;
             // The leads are spread over pages while the dashboard gives one figure, so the rows
             // of each page are added up until the list's own "total_page" is reached.
             for (qint64 page = 1;; ++page) {
                 const JsonObject listed =
                     g.post(QStringLiteral("lead_list"), QStringLiteral("{\"page\":%1}").arg(page));
                 leads += idsAt(listed, "leads").size();
                 if (page >= standintest::intAt(listed, "total_page"))
                     break;
             }
             const qint64 orders = idsAt(g.post(QStringLiteral("order_list")), "orders").size();
             return expect(leads > 0 && countOf("lead_status_counts", "All") == leads &&
                               orders > 0 && countOf("order_counts", "All") == orders &&
                               countOf("book_appointment_counts", "All") >= 0 &&
                               countOf("salesman_access_counts", "All") >= 0 &&
                               countOf("remaining_jobsheet_status_counts", "All") >= 0,
                           overview);
         }},
        {"a review and a job card leave notifications for whom they concern",
         [](G& g) {
             const auto customer = reviewAs(g, QStringLiteral("9811122234"), "5");
             const JsonObject mine = g.post(QStringLiteral("user_notification_list"));
             // The garage's customer row is made with the same mobile number the reviewer signed
             // in with. That number is what ties the job card made below to the signed-in customer
             // who must be told of it.
             const qint64 row = standintest::intAt(
                 g.post(QStringLiteral("customer_add_update"),
                        QStringLiteral("{\"name\":\"Kiran\",\"mobile_number\":\"9811122234\"}"))
                     .at("customer")
                     .as_object(),
                 "id");
             g.client->multipart(QStringLiteral("garage_shop_jobcard_create"),
                                 {{QStringLiteral("customer_id"), QString::number(row)}});
             // Read through the customer's own client, since `g.post` would give the garage's
             // notifications again. This is why reviewAs() returns the client.
             const JsonObject theirs = customer->post(QStringLiteral("user_notification_list"));
             const QString text =
                 platform::json::compactJson(mine) + platform::json::compactJson(theirs);
             return expect(text.contains(QLatin1String("New review")) &&
                               text.contains(QLatin1String("New job card")),
                           theirs);
         }},
        {"each card action is in the activity log under the sheet's key",
         [](G& g) {
             // Each call from here to the image's deletion is meant to leave one action in the
             // log. Two of them go to the same payment endpoint: "Received Payment" must be logged
             // as "payment_added" and "Discount" as "payment_discount".
             g.post(QStringLiteral("garage_shop_jobcard_status_update"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"status\":\"Ready\"}"));
             g.post(QStringLiteral("garage_shop_jobcard_payment_add"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":"
                                   "\"Received Payment\",\"payment_amount\":\"10\"}"));
             g.post(QStringLiteral("garage_shop_jobcard_payment_add"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":\"Discount\","
                                   "\"discount_amount\":\"5\"}"));
             g.post(QStringLiteral("garage_shop_jobcard_assign_employee"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"employee_id\":\"{EMPLOYEE}\"}"));
             g.post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"reminder_status\":"
                                   "\"Not Connected\"}"));
             g.post(QStringLiteral("garage_shop_jobcard_image_delete"),
                    QStringLiteral("{\"image_id\":\"{IMAGE}\"}"));
             // A row an older stand-in logged answers under the sheet's key.
             g.server.store().exec(QStringLiteral("INSERT INTO activity_log (owner_id,"
                                                  " action_modal, record_id, action, created_at)"
                                                  " VALUES (?, 'job_sheet', ?, 'remark_added',"
                                                  " '2024-01-01 10:00:00')"),
                                   {g.me, QString::number(g.ids.value(QStringLiteral("JOB")))});
             QStringList actions;
             // The log is grouped, with days under "data" and the entries of a day under
             // "activities". Four pages are read without asking how many there are, and a page
             // without days adds nothing.
             for (qint64 page = 1; page < 5; ++page) {
                 const JsonObject listed = g.post(
                     QStringLiteral("garage_shop_activity_list"),
                     QStringLiteral("{\"action_modal\":\"job_sheet\",\"jobsheet_id\":\"{JOB}\","
                                    "\"page\":%1}")
                         .arg(page));
                 for (const Json& day : listed.at("data").as_array())
                     for (const Json& entry : day.as_object().at("activities").as_array())
                         actions << standintest::textAt(entry.as_object(), "action");
             }
             // The first six keys come from the calls above. The last is the inserted row: it is
             // stored as "remark_added" and must be answered as "remark_created". The first key
             // that is missing ends the row, and the actions that were found are printed beside
             // it.
             for (const char* key :
                  {"status_changed", "payment_added", "payment_discount", "employee_assigned",
                   "reminder_updated", "image_deleted", "remark_created"})
                 if (!actions.contains(QLatin1String(key)))
                     return QLatin1String(key) + QStringLiteral(" missing: ") +
                            actions.join(QStringLiteral(", "));
             return QString();
         }},
        {"a favourite business carries the figures of the business list",
         [](G& g) {
             const auto customer = g.signedInClient(QStringLiteral("9811122235"));
             JsonObject favourite;
             favourite["garage_id"] = g.me;
             // Sent by the customer's client, because the favourite belongs to the customer and
             // names the garage. This customer has marked nothing else, so the first row of the
             // list is this garage.
             customer->post(QStringLiteral("customer_favourite_garage_add_remove"), favourite);
             const JsonObject favourites =
                 customer->post(QStringLiteral("customer_favourite_garage_list"));
             const JsonObject& row = favourites.at("garage").as_array().at(0).as_object();
             // The expected figures are counted in the database itself, so the answer is not
             // measured against another endpoint that might make the same mistake. The check asks
             // for at least one review, because an empty list would match a count of 0.
             const qint64 cards = g.server.store().number(
                 QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"), {g.me});
             const qint64 reviews = g.server.store().number(
                 QStringLiteral("SELECT count(*) FROM reviews WHERE business_id = ?"), {g.me});
             return expect(
                 standintest::textAt(row, "vehicle_repair_count") == QString::number(cards) &&
                     qint64(row.at("garage_reviews").as_array().size()) == reviews && reviews > 0,
                 favourites);
         }},
        {"an unknown name is refused, naming it",
         [](G& g) {
             // The full sentence is compared, so the fallback must repeat the name it was asked
             // for. A general refusal with status 0 would not pass.
             const JsonObject answer = g.post(QStringLiteral("no_such_endpoint"));
             return expect(standintest::intAt(answer, "status") == 0 &&
                               standintest::textAt(answer, "message") ==
                                   QLatin1String("The stand-in does not model no_such_endpoint"),
                           answer);
         }},
    };
    return rows;
}

// The id of the garage's first approved WhatsApp template.
qint64 approvedTemplate(standintest::EveryEndpointGarage& g) {
    // The first answer is used as it comes, with no paging. When no template is approved the
    // result is 0, which the caller sends on as the template's id.
    const JsonObject list = g.post(QStringLiteral("whatsapp_template_list"));
    for (const Json& row : list.at("data").as_array())
        if (standintest::textAt(row.as_object(), "template_status") == QLatin1String("APPROVED"))
            return standintest::intAt(row.as_object(), "id");
    return 0;
}

// Two answers about one thing, and whether they agree: an empty text when they do, else what
// differs.
struct Agreement {
    const char* name;
    // The same convention as in WriteThenRead: an empty text means agreement, and other text is
    // what the test prints.
    std::function<QString(standintest::EveryEndpointGarage&)> check;
};

QString differ(const QStringList& a, const QStringList& b) {
    // Copies are sorted because the answers may list the same things in different orders. Repeats
    // still count: "1,2,2" differs from "1,2", and the text then reads "1,2,2 against 1,2".
    QStringList left = a;
    QStringList right = b;
    left.sort();
    right.sort();
    return left == right ? QString()
                         : left.join(u',') + QStringLiteral(" against ") + right.join(u',');
}

const QList<Agreement>& agreements() {
    using G = standintest::EveryEndpointGarage;
    static const QList<Agreement> rows{
        {"an employee has one id in the employee list, attendance, the report and job cards",
         [](G& g) {
             // The three answers give the id under three keys: "id", "user_id" and "employee_id".
             // Comparing them as sets of texts shows whether they speak of the same people.
             const QStringList listed = textsAt(g.post(QStringLiteral("garage_shop_employee_list"),
                                                       QStringLiteral("{\"page\":1}")),
                                                "data", "id");
             const QStringList attending =
                 textsAt(g.post(QStringLiteral("attendance_employee_list")), "data", "user_id");
             const QStringList reported =
                 textsAt(g.post(QStringLiteral("employee_report"), QStringLiteral("{\"page\":1}")),
                         "data", "employee_id");
             // Without this, three empty lists or lists of blank ids would agree with each other.
             // At least three employees with an id each are asked for before the comparison
             // counts.
             if (listed.size() < 3 || listed.contains(QString()))
                 return QStringLiteral("employees: ") + listed.join(u',');
             // The employee list is the measure for the other two. When both equal it they also
             // equal each other, so the third pair needs no comparison.
             QString shown = differ(listed, attending);
             if (shown.isEmpty())
                 shown = differ(listed, reported);
             if (!shown.isEmpty())
                 return shown;
             const JsonObject cards =
                 g.post(QStringLiteral("garage_shop_jobcard_list"), QStringLiteral("{\"page\":1}"));
             // Any number of employees may be on a card, so each id is looked up in the list on
             // its own. An employee without a card is no disagreement.
             for (const Json& card : cards.at("data").as_array())
                 for (const QString& id :
                      textsAt(card.as_object(), "assigneemployee", "employee_id"))
                     if (!listed.contains(id))
                         return QStringLiteral("a card's employee %1 is not listed").arg(id);
             // Each can be marked by the id the attendance list gives.
             for (const QString& id : attending) {
                 const JsonObject marked = g.post(QStringLiteral("check_in_check_out"),
                                                  QStringLiteral("{\"user_id\":%1}").arg(id));
                 if (standintest::intAt(marked, "status") != 1)
                     return platform::json::compactJson(marked);
             }
             return QString();
         }},
        {"the repair history gives a card's invoice number as the job card list does",
         [](G& g) {
             // The number is written straight into the table so that one card has a known number.
             // Otherwise the two answers might agree merely by both leaving it blank.
             g.server.store().exec(QStringLiteral("INSERT OR REPLACE INTO job_card_documents"
                                                  " (job_card_id, invoice_number) VALUES (?,"
                                                  " 'INV-0051')"),
                                   {g.ids.value(QStringLiteral("JOB"))});
             const JsonObject history = g.post(QStringLiteral("repair_history_list"),
                                               QStringLiteral("{\"vehicle_id\":\"{VEHICLE}\"}"));
             QStringList shown;
             for (const Json& row : history.at("repair_history").as_array()) {
                 const JsonObject& card = row.as_object();
                 // Each card of the history is asked for by its id, so the comparison does not
                 // depend on which page of the job card list it stands on.
                 const JsonObject listed = g.post(QStringLiteral("garage_shop_jobcard_list"),
                                                  QStringLiteral("{\"jobsheet_id\":\"%1\"}")
                                                      .arg(standintest::intAt(card, "id")));
                 const QString kept = standintest::textAt(
                     listed.at("data").as_array().at(0).as_object(), "invoice_number");
                 if (standintest::textAt(card, "invoice_number") != kept)
                     return standintest::textAt(card, "invoice_number") +
                            QStringLiteral(" against ") + kept;
                 shown << kept;
             }
             return shown.contains(QStringLiteral("INV-0051")) ? QString() : shown.join(u',');
         }},
        {"the cash book and a ledger give one date form, a form's payment on its day and the"
         " card's number as the card shows it",
         [](G& g) {
             // This is the date as the form sends it, day first and with a time. The cash book
             // must show it as "2024-03-05": the fifth of March, in ISO form and without the time.
             g.post(QStringLiteral("garage_shop_jobcard_payment_add"),
                    QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":\"Received"
                                   " Payment\",\"payment_by\":\"Cash\",\"payment_amount\":"
                                   "\"7\",\"payment_date\":\"05-03-2024 02:05 PM\"}"));
             // A second entry on a later day, 2025-04-07, gives the check of the order two
             // different days to work with.
             g.post(QStringLiteral("cash_add"),
                    QStringLiteral("{\"payment_receipt_type\":\"Receipt\","
                                   "\"opposite_account_id\":\"{CUSTOMER}\",\"entry_date\":"
                                   "\"2025-04-07\",\"amount\":\"250\"}"));
             static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
             const QString card =
                 standintest::textAt(g.post(QStringLiteral("garage_shop_jobcard_list"),
                                            QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}"))
                                         .at("data")
                                         .as_array()
                                         .at(0)
                                         .as_object(),
                                     "job_card_number");
             QStringList days;
             for (qint64 page = 1; page < 20; ++page) {
                 const JsonObject book = g.post(QStringLiteral("cash_report"),
                                                QStringLiteral("{\"page\":%1}").arg(page));
                 const QStringList shown = textsAt(book, "data", "voucher_date");
                 days += shown;
                 if (page >= standintest::intAt(book, "total_page"))
                     break;
             }
             for (const QString& day : days)
                 if (!isoDay.match(day).hasMatch())
                     return QStringLiteral("cash book day \"%1\"").arg(day);
             if (!days.contains(QStringLiteral("2024-03-05")))
                 return QStringLiteral("the form's payment is not on its day: ") + days.join(u',');
             QStringList sorted = days;
             // ISO days sort as texts just as they do as dates, so a descending text sort is
             // newest first. The days of all pages are compared in one run, which also catches a
             // wrong order across a page break. Equal days are equal texts, so their order does
             // not matter.
             std::sort(sorted.begin(), sorted.end(), std::greater<>());
             if (sorted != days)
                 return QStringLiteral("not newest first: ") + days.join(u',');
             const JsonObject ledger = g.post(QStringLiteral("personal_ledger_report"),
                                              QStringLiteral("{\"account_id\":\"{CUSTOMER}\"}"));
             const Json* rows = platform::json::find(ledger, "data");
             bool numbered = false;
             // When "data" is missing or no list, the loop runs over an empty array and the row
             // fails below for want of the card's number, with the ledger printed.
             for (const Json& row : rows && rows->is_array() ? rows->get_array() : JsonArray{}) {
                 // The ledger answers its days as the app's ledger reads them, "05-03-2024".
                 const QString day = standintest::textAt(row.as_object(), "date");
                 if (!keepsForm(day, Form::Day))
                     return QStringLiteral("ledger day \"%1\"").arg(day);
                 // One row with the card's number is enough, so the matches are gathered over the
                 // loop. The day's form is different: there the first wrong one ends the row.
                 numbered |= standintest::textAt(row.as_object(), "voucher_no") == card;
             }
             return numbered ? QString()
                             : card + QStringLiteral(" not in the ledger: ") +
                                   platform::json::compactJson(ledger).left(600);
         }},
        {"the WhatsApp dashboard, the message log, the template summary and the campaign rows"
         " count the same messages",
         [](G& g) {
             // One message sent outside any campaign. The last check needs it, because it asks for
             // more messages in the log than the campaigns account for.
             g.post(QStringLiteral("user_whatsapp_template_send_msg"),
                    QStringLiteral("{\"customer_id\":\"{CUSTOMER}\",\"template_id\":\"%1\"}")
                        .arg(approvedTemplate(g)));
             const JsonObject dashboard = g.post(QStringLiteral("whatsapp_dashboard_report"));
             const JsonObject templates = g.post(QStringLiteral("whatsapp_template_list"));
             const JsonObject& summary = templates.at("summary").as_object();
             // The message log, page by page, by state.
             QMap<QString, qint64> logged;
             // The end is found by a page without messages and not by a page count. The limit of
             // 100 stops the loop should the list answer rows for each page it is asked for.
             for (qint64 page = 1;; ++page) {
                 const JsonObject logs = g.post(QStringLiteral("whatsapp_message_log_list"),
                                                QStringLiteral("{\"page\":%1}").arg(page));
                 const QStringList states = textsAt(
                     logs.at("data").as_object().at("data").as_object(), "messageLogs", "status");
                 for (const QString& state : states)
                     logged[state.toLower()] += 1;
                 if (states.isEmpty() || page > 100)
                     break;
             }
             QStringList shown;
             qint64 all = 0;
             // For each state the number in the log is the measure, and the dashboard and the
             // template summary must both equal it. The charges are compared between those two, as
             // texts, since they are not gathered from the log. A state the log does not hold
             // counts as 0.
             for (const char* state : {"sent", "delivered", "read", "failed", "pending"}) {
                 const QString name = QString::fromLatin1(state);
                 all += logged.value(name);
                 if (standintest::intAt(dashboard, state) != logged.value(name) ||
                     standintest::intAt(summary, state) != logged.value(name) ||
                     standintest::textAt(dashboard, (name + QStringLiteral("_charge")).toUtf8()) !=
                         standintest::textAt(summary, (name + QStringLiteral("_charge")).toUtf8()))
                     shown << name;
             }
             // The same total is called "total" in the dashboard and "Total" in the summary. `all`
             // adds up the five states above, so a message in some other state would show here as
             // a difference.
             if (standintest::intAt(dashboard, "total") != all ||
                 standintest::intAt(summary, "Total") != all ||
                 standintest::textAt(dashboard, "total_charge") !=
                     standintest::textAt(summary, "total_charge"))
                 shown << QStringLiteral("total");
             // The campaign rows total the campaign list's summary.
             const JsonObject campaigns = g.post(QStringLiteral("campaign_list"));
             const JsonObject& campaignSummary = campaigns.at("summary").as_object();
             qint64 sent = 0;
             qint64 failed = 0;
             for (const Json& row : campaigns.at("data").as_array()) {
                 sent += standintest::intAt(row.as_object(), "total_sent");
                 failed += standintest::intAt(row.as_object(), "total_failed");
             }
             // The summary's total must be the sent and failed messages together: with 8 sent and
             // 2 failed it has to be 10. No sent message at all also fails, as the sums would then
             // prove little.
             if (failed != standintest::intAt(campaignSummary, "failed") ||
                 sent + failed != standintest::intAt(campaignSummary, "Total") || sent == 0)
                 shown << QStringLiteral("campaigns %1 sent, %2 failed").arg(sent).arg(failed);
             // Strictly more, because the message sent at the start belongs to no campaign. If the
             // counts were equal, that message would be missing from the log or counted under a
             // campaign.
             return all > sent + failed && shown.isEmpty()
                        ? QString()
                        : shown.join(u',') + QStringLiteral(": ") +
                              platform::json::compactJson(dashboard) + u' ' +
                              platform::json::compactJson(summary);
         }},
        {"each count of the dashboard is the number of rows its tab lists",
         [](G& g) {
             // These three writes move a reminder, an appointment and an access request to another
             // state before the overview is read. The counts are then checked after changes and
             // not just on the records as first made.
             g.post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                    QStringLiteral("{\"jobsheet_id\":\"{REMINDER_JOB}\",\"reminder_status\":"
                                   "\"Callback Scheduled\"}"));
             g.post(QStringLiteral("garage_shop_book_appointment_status_update"),
                    QStringLiteral("{\"appointment_id\":\"{APPOINTMENT}\",\"status\":"
                                   "\"Accept\"}"));
             g.post(QStringLiteral("garage_request_accepted_rejected"),
                    QStringLiteral("{\"access_id\":\"{ACCESS}\",\"status\":\"Reject\"}"));
             const JsonObject overview = g.post(QStringLiteral("garage_shop_dashboard_overview"));
             struct Tab {
                 // The group of counts in the overview. `list`, `rows` and `pages` say where the
                 // matching rows are: the endpoint, the key of its rows and the key of its page
                 // count, which is "total_page" in some lists and "total_pages" in others.
                 const char* counts;
                 const char* list;
                 const char* rows;
                 const char* pages;
                 // The key that narrows the list to one state. It is nullptr where no such key is
                 // used here, and then the single states of the group are not compared.
                 const char* filter;
                 // Whether the group's "All" is compared with the list asked without a filter. For
                 // the reminders it is not, so that group is checked state by state.
                 bool countsAll;
             };
             const Tab tabs[] = {
                 {"jobsheet_status_counts", "garage_shop_jobcard_list", "data", "total_page",
                  nullptr, true},
                 {"remaining_jobsheet_status_counts", "garage_shop_jobcard_reminder_list", "data",
                  "total_page", "reminder_status", false},
                 {"lead_status_counts", "lead_list", "leads", "total_page", "status", true},
                 {"book_appointment_counts", "garage_shop_book_appointment_list",
                  "appointment_lists", "total_pages", "status", true},
                 {"salesman_access_counts", "salesmen_access_list", "salesmen", "total_pages",
                  "status", true},
                 {"order_counts", "order_list", "orders", "total_pages", "status", true},
             };
             QStringList shown;
             qint64 counted = 0;
             for (const Tab& tab : tabs) {
                 const Json* counts = platform::json::find(overview, tab.counts);
                 if (counts == nullptr || !counts->is_object()) {
                     shown << QString::fromLatin1(tab.counts) + QStringLiteral(" missing");
                     continue;
                 }
                 for (const auto& entry : counts->get_object()) {
                     const QString word = QString::fromUtf8(entry.key());
                     const bool all = word == QLatin1String("All");
                     // Reads as two cases. "All" is passed over when the tab does not count it,
                     // and a single state when there is no filter to ask for it. So the job sheets
                     // are compared on "All" alone and the reminders on their single states alone.
                     if (all ? !tab.countsAll : tab.filter == nullptr)
                         continue;
                     // A piece of the body that follows the page: for the state Accept it gives
                     // {"page":1,"status":"Accept"}. For "All" it is empty, and the body is just
                     // the page.
                     const QString filter = all ? QString()
                                                : QStringLiteral(",\"%1\":\"%2\"")
                                                      .arg(QLatin1String(tab.filter), word);
                     qint64 rows = 0;
                     for (qint64 page = 1; page < 50; ++page) {
                         const JsonObject listed =
                             g.post(QLatin1String(tab.list),
                                    QStringLiteral("{\"page\":%1%2}").arg(page).arg(filter));
                         rows += idsAt(listed, tab.rows).size();
                         if (page >= standintest::intAt(listed, tab.pages))
                             break;
                     }
                     // A count that is not a whole number becomes -1. No number of rows equals
                     // that, so it is reported as a difference.
                     const qint64 count = entry.value().is_int64() ? entry.value().get_int64() : -1;
                     counted += count;
                     if (count != rows)
                         shown << QStringLiteral("%1 %2: %3 counted, %4 listed")
                                      .arg(QLatin1String(tab.counts), word)
                                      .arg(count)
                                      .arg(rows);
                 }
             }
             return shown.isEmpty() && counted > 0 ? QString() : shown.join(u'\n');
         }},
        {"a bank account's balance is one in the bank list's ledger, the ledger report and the"
         " balance sheet",
         [](G& g) {
             // The bank list may hold accounts of other groups, so the account is picked by its
             // group's name. When there are several, the last one is used in all three reports.
             const JsonObject banks =
                 g.post(QStringLiteral("customer_list"), QStringLiteral("{\"type\":\"bank\"}"));
             qint64 bank = 0;
             for (const Json& row : banks.at("data").as_array())
                 if (standintest::textAt(row.as_object(), "group_name") ==
                     QLatin1String("Bank Accounts"))
                     bank = standintest::intAt(row.as_object(), "id");
             if (bank == 0)
                 return QStringLiteral("no bank account: ") +
                        platform::json::compactJson(banks).left(600);
             const JsonObject paidIn =
                 g.post(QStringLiteral("bank_add"),
                        QStringLiteral("{\"cash_bank_account_id\":\"%1\",\"payment_receipt_type\":"
                                       "\"Receipt\",\"opposite_account_id\":\"{CUSTOMER}\","
                                       "\"entry_date\":\"%2\",\"amount\":\"250\"}")
                            .arg(bank)
                            .arg(g.server.today().toString(Qt::ISODate)));
             if (standintest::intAt(paidIn, "status") != 1)
                 return platform::json::compactJson(paidIn);
             // The first of three readings of one balance: "closing_balance" here, "closing" in
             // the ledger report and "amount" in the balance sheet.
             const QString ledger =
                 standintest::textAt(g.post(QStringLiteral("personal_ledger_report"),
                                            QStringLiteral("{\"account_id\":\"%1\"}").arg(bank)),
                                     "closing_balance");
             QString reported;
             // The report is paged, and the account may be on any page. The search ends when a
             // closing balance is found, at the last page, or after 49 pages.
             for (qint64 page = 1; page < 50 && reported.isEmpty(); ++page) {
                 const JsonObject accounts = g.post(QStringLiteral("account_ledger_report"),
                                                    QStringLiteral("{\"page\":%1}").arg(page));
                 for (const Json& row : accounts.at("data").as_array())
                     if (standintest::intAt(row.as_object(), "id") == bank)
                         reported = standintest::textAt(row.as_object(), "closing");
                 if (page >= standintest::intAt(accounts, "total_pages"))
                     break;
             }
             QString sheet;
             const JsonObject balanceSheet = g.post(QStringLiteral("balance_sheet_report"));
             // Only the assets are searched. An account shown elsewhere in the sheet leaves
             // `sheet` empty, and the comparison below then fails.
             for (const Json& group : balanceSheet.at("assets").as_array())
                 for (const Json& account : group.as_object().at("accounts").as_array())
                     if (standintest::intAt(account.as_object(), "account_id") == bank)
                         sheet = standintest::textAt(account.as_object(), "amount");
             // Compares the three as amounts, so "250" and "250.00" are equal. A text that is no
             // amount gives an empty result.
             const auto paise = [](const QString& text) {
                 return standin::Paise::fromJson(Json(text.toStdString()));
             };
             // The ledger's amount must exist first, since two empty results would compare as
             // equal. The receipt of 250 is 250 x 100 = 25000 paise, and the balance has to be at
             // least that, as the account may have held money before.
             return paise(ledger) && paise(ledger) == paise(reported) &&
                            paise(ledger) == paise(sheet) && *paise(ledger) >= 25000
                        ? QString()
                        : QStringLiteral("ledger %1, ledger report %2, balance sheet %3")
                              .arg(ledger, reported, sheet);
         }},
        {"the attendance report and the employee report count the same days; none to come",
         [](G& g) {
             const QDate today = g.server.today();
             const QString period = QStringLiteral("\"start_date\":\"%1\",\"end_date\":\"%2\"")
                                        .arg(today.addDays(-20).toString(Qt::ISODate),
                                             today.addDays(5).toString(Qt::ISODate));
             const JsonObject attendance =
                 g.post(QStringLiteral("attendance_report"), u'{' + period + u'}');
             const JsonObject report = g.post(QStringLiteral("employee_report"),
                                              QStringLiteral("{\"page\":1,") + period + u'}');
             QStringList counted;
             QStringList reported;
             for (const Json& person : attendance.at("data").as_array()) {
                 // Adding a comparison adds 1 when it holds and 0 when not. A day with any status
                 // other than these three goes into none of the counts.
                 int present = 0, half = 0, absent = 0;
                 for (const auto& day : person.as_object().at("attendance").as_object()) {
                     if (QDate::fromString(QString::fromUtf8(day.key()), u"dd-MM-yyyy") > today)
                         return QStringLiteral("a day to come is answered: ") +
                                QString::fromUtf8(day.key());
                     const QString status = standintest::textAt(day.value().as_object(), "status");
                     present += status == QLatin1String("Present");
                     half += status == QLatin1String("Half Day");
                     absent += status == QLatin1String("Absent");
                 }
                 // Person and counts become one text: "7:12/1/3" is user 7 with 12 days present, 1
                 // half and 3 absent. The employee report's rows are written the same way below,
                 // so differ() compares people and figures in one step.
                 counted << QStringLiteral("%1:%2/%3/%4")
                                .arg(standintest::textAt(person.as_object(), "user_id"))
                                .arg(present)
                                .arg(half)
                                .arg(absent);
             }
             for (const Json& row : report.at("data").as_array()) {
                 const JsonObject& one = row.as_object();
                 reported << QStringLiteral("%1:%2/%3/%4")
                                 .arg(standintest::textAt(one, "employee_id"),
                                      standintest::textAt(one, "present_days"),
                                      standintest::textAt(one, "half_days"),
                                      standintest::textAt(one, "absent_days"));
             }
             if (counted.size() < 3)
                 return counted.join(u',');
             return differ(counted, reported);
         }},
    };
    return rows;
}

// Runs every contract's call on `g` in the order given: the endpoints whose call failed inside
// the stand-in, with its console lines.
QStringList failuresOf(standintest::EveryEndpointGarage& g,
                       const QList<EndpointContract>& contracts) {
    QStringList lines;
    const auto connection = QObject::connect(&g.server, &standin::StandinServer::consoleLine,
                                             [&lines](const QString& line) { lines << line; });
    QStringList failed;
    for (const EndpointContract& contract : contracts) {
        // Emptied for each contract, so a failure is shown with its own lines and not charged to
        // the calls after it.
        lines.clear();
        JsonObject answer;
        try {
            answer = contract.call(g);
        } catch (const std::exception&) {
            // The call's own lead-in read a record an earlier row took away (a deleted card, an
            // emptied list): what the stand-in answered is in the console lines.
        }
        if (standintest::textAt(answer, "message") ==
                QLatin1String("The request could not be carried out") ||
            lines.join(u' ').contains(QLatin1String(" failed")))
            failed << contract.endpoint + QStringLiteral(": ") + lines.join(u' ');
    }
    QObject::disconnect(connection);
    return failed;
}

} // namespace

// Qt Test carries the values of a data column as a metatype, so readByTheApp() needs this to have
// the contract as a column. The macro specialises a Qt template and has to stand outside any
// namespace, ahead of the first use.
Q_DECLARE_METATYPE(EndpointContract)

class StandinEveryEndpointTest : public QObject {
    Q_OBJECT
private slots:
    // The table lists every endpoint the stand-in answers, and nothing it does not.
    void everyAnsweredEndpointIsListed() {
        standintest::EveryEndpointGarage g;
        // The names are gathered in a set, so an endpoint with several rows in the table counts
        // once. The two loops below then compare in both directions.
        QSet<QString> listed;
        for (const EndpointContract& contract : standintest::endpointContracts())
            listed.insert(contract.endpoint);
        QStringList unlisted;
        const QStringList answered = g.server.endpoints();
        for (const QString& endpoint : answered) {
            if (!listed.contains(endpoint))
                unlisted.append(endpoint);
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("answered, not listed: ") +
                                                unlisted.join(QStringLiteral(", "))));
        QStringList unknown;
        for (const QString& endpoint : listed) {
            if (!answered.contains(endpoint))
                unknown.append(endpoint);
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("listed, not answered: ") +
                                               unknown.join(QStringLiteral(", "))));
    }

    // Every endpoint name the app's sources send reaches a handler of the stand-in (a refused
    // one through a row whose refusal is checked), never its fallback.
    void everyEndpointTheAppCallsIsAnswered() {
        standintest::EveryEndpointGarage g;
        const QMap<QString, QString> names = endpointNamesInSources();
        // If the gathering found little or nothing, the loop below would have nothing to object to
        // and the test would pass. Three names that must be there guard against that; a name such
        // as "credit_note_update" can come from a stem and its ending.
        QVERIFY2(names.contains(QStringLiteral("garage_shop_jobcard_delete")) &&
                     names.contains(QStringLiteral("sale_single_export")) &&
                     names.contains(QStringLiteral("credit_note_update")),
                 "the gathering misses names it is known to hold");
        const QStringList answered = g.server.endpoints();
        QStringList fallback;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            const QString& endpoint = it.key();
            // The exports are recognised by their own modules' tests for a name and not by the
            // list of endpoints. What remains after these conditions is answered by the fallback
            // alone.
            if (notRequestNames().contains(endpoint) || answered.contains(endpoint) ||
                standin::ExportEndpoints::isExport(endpoint) ||
                standin::SheetEndpoints::isSampleExport(endpoint) ||
                standin::DuePaymentEndpoints::isExport(endpoint) ||
                standin::AttendanceEndpoints::isExport(endpoint))
                continue;
            // The request is made for its message, to be printed. The name already counts as
            // unanswered, whatever comes back.
            const JsonObject answer = g.post(endpoint);
            fallback << QStringLiteral("%1 (%2): %3")
                            .arg(endpoint, it.value(), standintest::textAt(answer, "message"));
        }
        QVERIFY2(fallback.isEmpty(), qPrintable(fallback.join(u'\n')));
        // A listed name the sources no longer hold is dropped from the list.
        QStringList stale;
        for (auto it = notRequestNames().cbegin(); it != notRequestNames().cend(); ++it)
            if (!names.contains(it.key()))
                stale << it.key();
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral(", "))));
    }

    // Every row's call on one database, in the table's order, and on another in the reverse
    // order: no call fails inside the stand-in, whichever module made a table first.
    void everyCallOnOneDatabase_data() {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("in the table's order") << false;
        QTest::newRow("in reverse") << true;
    }
    // Each data row makes its own garage, so the reverse order starts from a new database and not
    // from the one the first order filled.
    void everyCallOnOneDatabase() {
        QFETCH(bool, reversed);
        standintest::EveryEndpointGarage g;
        QList<EndpointContract> contracts = standintest::endpointContracts();
        if (reversed)
            std::reverse(contracts.begin(), contracts.end());
        const QStringList failed = failuresOf(g, contracts);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    }

    // Every row's call on one database file in the table's order; then the file, its message
    // log made as an older stand-in made it, opened again by a second stand-in, which brings the
    // log up to date and answers every row's call in the reverse order: no call fails inside
    // either.
    void everyCallOnOneFileOpenedAgain() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("standin.sqlite"));
        QList<EndpointContract> contracts = standintest::endpointContracts();
        QHash<QString, qint64> ids;
        QStringList failed;
        {
            standintest::EveryEndpointGarage first(path);
            failed = failuresOf(first, contracts);
            // The records are already in the file, so the second garage is given the ids the first
            // one had instead of starting without knowledge of them.
            ids = first.ids;
        }
        {
            // The log without the campaign column, as an older stand-in wrote it.
            QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                           QStringLiteral("older-standin"));
            older.setDatabaseName(path);
            QVERIFY(older.open());
            QSqlQuery drop(older);
            QVERIFY2(drop.exec(QStringLiteral(
                         "ALTER TABLE whatsapp_message_logs DROP COLUMN campaign_id")),
                     qPrintable(drop.lastError().text()));
            // Releases the statement before the connection closes.
            drop.finish();
            older.close();
        }
        // Has to come after the block above. Qt asks that no QSqlDatabase or QSqlQuery of a
        // connection is left when it is removed, and both objects end with that block.
        QSqlDatabase::removeDatabase(QStringLiteral("older-standin"));
        std::reverse(contracts.begin(), contracts.end());
        standintest::EveryEndpointGarage second(path, ids);
        // Opening the file is expected to have added the column again. This is checked before any
        // call runs, so a call that might add it on its way cannot hide a failure to do so.
        QCOMPARE(second.server.store().number(QStringLiteral(
                     "SELECT count(*) FROM pragma_table_info('whatsapp_message_logs')"
                     " WHERE name = 'campaign_id'")),
                 qint64(1));
        failed += failuresOf(second, contracts);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    }

    void readByTheApp_data() {
        QTest::addColumn<EndpointContract>("contract");
        for (const EndpointContract& contract : standintest::endpointContracts())
            QTest::newRow(qPrintable(contract.endpoint + QStringLiteral(" (") +
                                     readerName(contract.reader) + QLatin1Char(')')))
                << contract;
    }
    void readByTheApp() {
        QFETCH(EndpointContract, contract);
        standintest::EveryEndpointGarage g;
        const JsonObject answer = contract.call(g);
        // A contract with a refusal is finished here: status 0 and the exact message are all it
        // asks for, and there are no rows to read.
        if (!contract.refusal.isEmpty()) {
            QCOMPARE(standintest::intAt(answer, "status"), qint64(0));
            QCOMPARE(standintest::textAt(answer, "message"), contract.refusal);
            return;
        }
        // A refusal answers "status" 0; some readers keep no "status" at all.
        QVERIFY2(!answer.empty() &&
                     (!answer.contains("status") || standintest::intAt(answer, "status") == 1),
                 qPrintable(platform::json::compactJson(answer).left(600)));
        // With no reader in the app there is nothing to read back, so for these the check above is
        // the whole test.
        if (contract.reader == standintest::Reader::None)
            return;

        JsonObject kept;
        try {
            // What the app's own reader retained of the answer, given back as JSON. Comparing
            // `kept` with `answer` shows which fields the reader dropped or changed.
            kept = contract.readBack(answer);
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("the app's reader refused the answer: ") +
                             QString::fromUtf8(error.what())));
        }
        if (!contract.paging.isEmpty()) {
            // The page count is normally looked for in what the reader kept. Where the app reads
            // it apart from the model, it is looked for in the answer itself, because the model
            // would rightly lack it. It must be a whole number of at least 1.
            const Json* pages = at(contract.pagingOutsideTheModel ? answer : kept, contract.paging);
            QVERIFY2(pages != nullptr && pages->is_int64() && pages->get_int64() >= 1,
                     qPrintable(contract.paging + QStringLiteral(" missing")));
        }
        // One row is checked and not the whole list: the object at the path, or the first element
        // of a list. An empty list fails, so the garage must hold at least one record for each
        // such contract.
        const JsonObject* row = firstRow(kept, contract.rows);
        QVERIFY2(row != nullptr,
                 qPrintable(QStringLiteral("no row at \"%1\": %2")
                                .arg(contract.rows, platform::json::compactJson(kept).left(600))));
        const JsonObject* sentRow = firstRow(answer, contract.rows);
        for (const QString& key : contract.needed) {
            // A field the reader could not take shows up as missing or as null, and both fail. An
            // empty text is not null and passes here.
            const Json* value = platform::json::find(*row, key.toStdString().c_str());
            QVERIFY2(value != nullptr && !value->is_null(),
                     qPrintable(key + QStringLiteral(" missing or of a kind the reader drops: ") +
                                platform::json::compactJson(*row).left(600)));
            // The same key is looked up in the row as it was sent. If it is not there, for
            // instance because the reader gives the field another name, there is nothing to
            // compare and its presence alone is checked.
            const Json* sent =
                sentRow ? platform::json::find(*sentRow, key.toStdString().c_str()) : nullptr;
            if (sent != nullptr)
                QVERIFY2(sameValue(*sent, *value),
                         qPrintable(key + QStringLiteral(": sent ") +
                                    platform::json::compactJson(*sent) + QStringLiteral(", read ") +
                                    platform::json::compactJson(*value)));
        }
        // Applies to contracts that list their words. An empty or missing status is also refused,
        // unless the list itself holds an empty text.
        if (!contract.words.isEmpty()) {
            const QString word = standintest::textAt(*row, contract.wordKey.toStdString().c_str());
            QVERIFY2(contract.words.contains(word),
                     qPrintable(contract.wordKey + QStringLiteral(" \"") + word +
                                QStringLiteral("\" is not in the role's list")));
        }
        // A form is checked where there is a value; `needed` says where one must be.
        for (const auto& [key, form] : contract.forms) {
            const QString text = standintest::textAt(*row, key.toStdString().c_str());
            QVERIFY2(text.isEmpty() || keepsForm(text, form),
                     qPrintable(key + QStringLiteral(" \"") + text + QStringLiteral("\"")));
        }
    }

    // What a write did shows in the later read.
    void writesShowInTheLaterRead_data() {
        // The column holds the row's index and not the struct, so WriteThenRead with its
        // std::function need not be made a metatype.
        QTest::addColumn<int>("row");
        for (int i = 0; i < writesThenReads().size(); ++i)
            QTest::newRow(writesThenReads().at(i).name) << i;
    }
    void writesShowInTheLaterRead() {
        QFETCH(int, row);
        standintest::EveryEndpointGarage g;
        // Each row starts with a new garage, so the rows can run alone or in any order.
        const QString shown = writesThenReads().at(row).run(g);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

    // Answers about one thing agree.
    void answersAboutOneThingAgree_data() {
        QTest::addColumn<int>("row");
        // The indexes follow the order of agreements(), which is a static list, so the index names
        // the same entry when the test function runs.
        for (int i = 0; i < agreements().size(); ++i)
            QTest::newRow(agreements().at(i).name) << i;
    }
    void answersAboutOneThingAgree() {
        QFETCH(int, row);
        standintest::EveryEndpointGarage g;
        const QString shown = agreements().at(row).check(g);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

    // Every export link, signed in, gives a file of the format asked for; without a session it
    // answers "User Not Authorized".
    void exportLinksGiveFiles_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("format");
        // Each export is asked for in both formats, which gives row names such as "sale_export
        // pdf". The sample sheets below are asked for as workbooks only.
        for (const QString& endpoint : standin::ExportEndpoints::names())
            for (const char* format : {"excel", "pdf"})
                QTest::newRow(qPrintable(endpoint + u' ' + QLatin1String(format)))
                    << endpoint << QString::fromLatin1(format);
        for (const char* sample : {"customer_sample_file_export", "vehicle_sample_file_export",
                                   "product_sample_file_export", "service_sample_file_export",
                                   "complaint_sample_file_export"})
            QTest::newRow(sample) << QString::fromLatin1(sample) << QStringLiteral("excel");
    }
    void exportLinksGiveFiles() {
        QFETCH(QString, endpoint);
        QFETCH(QString, format);
        standintest::EveryEndpointGarage g;
        // One voucher of each kind for the single exports to name.
        QString id;
        // A single export needs the id of a voucher. The others leave `id` empty, and their link
        // then ends after the format.
        if (endpoint.endsWith(QLatin1String("_single_export"))) {
            // "credit_note_single_export" becomes "credit_note", which then gives the name of the
            // add endpoint and, for most kinds, the name of the id in the link.
            const QString stem = endpoint.chopped(int(qstrlen("_single_export")));
            if (stem == QLatin1String("journal")) {
                // The journal is apart from the rest: its body holds two entries, a debit of 50
                // and a credit of 50, so that it balances, and its answer gives the id as
                // "journal_id" instead of "id".
                const JsonObject added =
                    g.post(QStringLiteral("journal_add"),
                           QStringLiteral("{\"voucher_type\":\"Journal Entry\",\"voucher_date\":"
                                          "\"2025-04-07\",\"items\":[{\"party_user_id\":{CUSTOMER},"
                                          "\"entry_type\":\"debit\",\"debit_amount\":50,"
                                          "\"credit_amount\":0},{\"party_user_id\":{CUSTOMER},"
                                          "\"entry_type\":\"credit\",\"debit_amount\":0,"
                                          "\"credit_amount\":50}]}"));
                id = QStringLiteral("&journal_id=%1").arg(standintest::intAt(added, "journal_id"));
            } else {
                // Cash and bank share the receipt's body, and the remaining kinds share an
                // invoice's body with one item.
                const bool cashBank =
                    stem == QLatin1String("cash") || stem == QLatin1String("bank");
                const JsonObject added = g.post(
                    stem + QStringLiteral("_add"),
                    cashBank
                        ? QStringLiteral("{\"cash_bank_account_id\":\"{CUSTOMER}\","
                                         "\"payment_receipt_type\":\"Receipt\","
                                         "\"opposite_account_id\":\"{CUSTOMER}\","
                                         "\"entry_date\":\"2025-04-07\",\"amount\":\"250\"}")
                        : QStringLiteral("{\"payment_type\":\"Debit\",\"party_user_id\":"
                                         "\"{CUSTOMER}\",\"expense_account_id\":\"{CUSTOMER}\","
                                         "\"inv_date\":\"2025-04-07\",\"taxable_amount\":"
                                         "\"100.00\",\"total_amount\":\"100.00\",\"items\":"
                                         "[{\"item_name\":\"Wash\",\"quantity\":1.0,"
                                         "\"rate\":100.0,\"taxable_amount\":100.0}]}"));
                QVERIFY2(standintest::intAt(added, "status") == 1,
                         qPrintable(standintest::textAt(added, "message")));
                // Kinds whose stem contains "sale" or "purchase" share one id name each, and cash
                // and bank share another. For the rest it is the stem itself, so "credit_note" is
                // named by "credit_note_id".
                const char* key = stem.contains(QLatin1String("sale"))       ? "sale_id"
                                  : stem.contains(QLatin1String("purchase")) ? "purchase_id"
                                  : cashBank ? "cash_bank_voucher_id"
                                             : nullptr;
                const QString name = key ? QString::fromLatin1(key) : stem + QStringLiteral("_id");
                id = QStringLiteral("&%1=%2").arg(name).arg(standintest::intAt(added, "id"));
            }
        }
        int status = 0;
        // The token goes in the link, as a file link carries no request body. The last place takes
        // the voucher's part, for instance "&sale_id=12", or nothing.
        const QByteArray file = g.client->get(QStringLiteral("/api/%1?userToken=%2&format=%3%4")
                                                  .arg(endpoint, g.client->token, format, id),
                                              &status);
        QCOMPARE(status, 200);
        // The format is told from the first bytes: a PDF begins with "%PDF", and an xlsx workbook
        // is a zip archive, which begins with "PK". An answer in JSON fails both, and its start is
        // printed.
        QVERIFY2(file.startsWith(format == QLatin1String("pdf") ? "%PDF" : "PK"),
                 file.left(300).constData());
        // A workbook's amounts are number cells, which a sum over them adds up.
        if (format == QLatin1String("excel")) {
            QString error;
            QSet<QString> numbers;
            // Besides the texts of the cells, read() fills `numbers` with the places of the number
            // cells, written "row,column" and counted from 0.
            const auto rows = standin::SpreadsheetFile::read(file, &error, &numbers);
            QVERIFY2(rows, qPrintable(error));
            // The first row holds the titles, so a sheet with that row alone has nothing to check.
            // The condition on the size also keeps at(0) from being asked of an empty sheet.
            for (qsizetype column = 0; rows->size() > 1 && column < rows->at(0).size(); ++column) {
                const QString title = rows->at(0).at(column);
                if (!title.contains(QLatin1String("Amount")) && title != QLatin1String("Debit") &&
                    title != QLatin1String("Credit"))
                    continue;
                // For r = 1 and column = 3 the place looked up is "1,3": the first row under the
                // titles, fourth column. Empty cells pass, because a sum skips them. Each row has
                // to be as wide as the title row for at(column) to hold.
                for (qsizetype r = 1; r < rows->size(); ++r)
                    QVERIFY2(rows->at(r).at(column).isEmpty() ||
                                 numbers.contains(QStringLiteral("%1,%2").arg(r).arg(column)),
                             qPrintable(title + QStringLiteral(": ") + rows->at(r).at(column)));
            }
        }
        // The same link without the token, and without a voucher's id, so the refusal has to come
        // ahead of any complaint about the missing voucher.
        const QByteArray refused =
            g.client->get(QStringLiteral("/api/%1?format=%2").arg(endpoint, format));
        QVERIFY2(refused.contains("User Not Authorized"), refused.left(300).constData());
    }
};

// The include that follows brings in the code moc makes for the class above. A Q_OBJECT class
// defined in a .cpp needs it at the end of the same file, after the class is complete.
VELKORA_TEST(StandinEveryEndpointTest)
#include "tst_standin_every_endpoint.moc"
