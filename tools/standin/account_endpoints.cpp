/*
 * Answers six endpoint calls for the signed-in business: its profile, the dashboard, and the
 * reading and saving of two kinds of settings. addTo binds the endpoint names to the handlers;
 * each handler takes the caller's id from the call, works on the shared SQLite store through
 * m_server and returns a JSON object. The profile, the dashboard and the invoice settings pass
 * through shapedAs as their last step, while the account settings and the update answers go out as
 * built. Settings are read as defaults from code overlaid with one stored JSON record, and an
 * update starts from that same merged view, so reading and saving agree on the keys.
 */
#include "standin/account_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/model_shape.h"
#include "standin/profile_endpoints.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/models/entity/invoice_setting_entity.h"

#include "platform/json/text_forms.h"

#include <QDate>
#include <QHash>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::json::toJsonString;

// The settings a business starts with, and the only keys an update may change.
JsonObject defaults(const char* kind) {
    // A kind other than "account" gets the invoice set, so a new kind needs its own branch here.
    // The value types matter too: some defaults are numbers and some are texts, and they go out as
    // they stand until an update replaces them.
    JsonObject values;
    if (std::string_view(kind) == "account") {
        values["is_gst"] = "1";
        values["check_dd_number"] = 0;
        values["is_sub_gst"] = 0;
        return values;
    }
    for (const char* key :
         {"invoice_header_image_check", "bank_detail_check", "digital_signature_check",
          "logo_check", "is_invoice_prefix_show", "is_invoice_year_show", "is_employee_name_show",
          "is_check_round_off", "is_check_transportation"})
        values[key] = "0";
    values["invoice_prefix"] = "INV";
    values["invoice_number_start"] = "1";
    values["invoice_term_id"] = "";
    values["invoice_footer_logo_id"] = "";
    return values;
}

// How many of the rows of `table` that `where` picks carry each status (by `column`), under the
// keys of a count record: each key counts the rows of that status (any case; "Accept" and
// "Reject" also count "Accepted" and "Rejected"), "All" every row. Zeros when the table has not
// been made yet.
JsonObject statusCounts(StandinStore& store, const QString& table, const QString& column,
                        const QString& where, const QVariantList& values, const QStringList& keys) {
    // `table`, `column` and `where` are pasted into the SQL as text, so they must come from
    // constants in this code; what a call supplies belongs in `values`, bound in order to the
    // placeholders of `where`.
    QHash<QString, qint64> byStatus;
    qint64 all = 0;
    // Looks in sqlite_master first, because SQLite refuses a SELECT that names a table it does not
    // have.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = ?"),
                     {table}) > 0)
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT lower(trim(%1)) AS status, count(*) AS n FROM %2"
                                       " WHERE %3 GROUP BY 1")
                            .arg(column, table, where),
                        values)) {
            // The SQL groups by the trimmed lower-case text, its first result column. A status
            // with no key of its own, and the empty text that a NULL status turns into, still add
            // to the total.
            QString status = row.value(QStringLiteral("status")).toString();
            // Cuts the "ed" so that both spellings share one entry: 2 rows of "Accepted" and 1 of
            // "accept" make 3 under "accept". The SQL returns the two spellings as separate
            // groups, hence the += below.
            if (status == QLatin1String("accepted") || status == QLatin1String("rejected"))
                status.chop(2);
            byStatus[status] += row.value(QStringLiteral("n")).toLongLong();
            all += row.value(QStringLiteral("n")).toLongLong();
        }
    JsonObject counts;
    // Walks the keys asked for, not the statuses found, so each key is in the result even when no
    // row has it; QHash::value gives 0 for a missing entry.
    for (const QString& key : keys)
        counts[key.toStdString()] =
            key == QLatin1String("All") ? all : byStatus.value(key.toLower());
    return counts;
}

} // namespace

// The handlers hold a plain `this`, so this object must outlive the table. Both update names share
// updateSettings and differ in the kind literal, which also picks the defaults and the stored row.
void AccountEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("getprofile"), [this](EndpointCall& c) { return profile(c); });
    table.add(QStringLiteral("garage_shop_dashboard_overview"),
              [this](EndpointCall& c) { return dashboard(c); });
    table.add(QStringLiteral("account_setting_list"),
              [this](EndpointCall& c) { return accountSettings(c); });
    table.add(QStringLiteral("account_setting_update"),
              [this](EndpointCall& c) { return updateSettings(c, "account"); });
    table.add(QStringLiteral("invoice_setting_list"),
              [this](EndpointCall& c) { return invoiceSettings(c); });
    table.add(QStringLiteral("invoice_setting_update"),
              [this](EndpointCall& c) { return updateSettings(c, "invoice"); });
}

JsonObject AccountEndpoints::profile(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // The left joins keep the user's row when no category or sub-category matches; the two names
    // are then null. The result is dereferenced at once, so a users row for the caller's id is a
    // precondition.
    const QVariantMap user = *store.row(
        QStringLiteral("SELECT u.*, c.name AS category_name, s.name AS sub_category_name"
                       " FROM users u LEFT JOIN categories c ON c.id = u.category_id"
                       " LEFT JOIN sub_categories s ON s.id = u.sub_category_id WHERE u.id = ?"),
        {call.userId()});
    // One users row feeds two objects: phone and email appear under the business's keys here and
    // under the profile's own keys below, and the user's id serves as the id of both.
    JsonObject business;
    business["id"] = call.userId();
    business["category_id"] = RowJson::value(user.value(QStringLiteral("category_id")));
    business["category_name"] = RowJson::value(user.value(QStringLiteral("category_name")));
    business["sub_category_id"] = RowJson::value(user.value(QStringLiteral("sub_category_id")));
    business["sub_category_name"] = RowJson::value(user.value(QStringLiteral("sub_category_name")));
    business["business_name"] = RowJson::value(user.value(QStringLiteral("business_name")));
    business["business_countrycode"] = RowJson::value(user.value(QStringLiteral("country_code")));
    business["business_phone"] = RowJson::value(user.value(QStringLiteral("phone")));
    business["business_email"] = RowJson::value(user.value(QStringLiteral("email")));
    JsonObject profile;
    profile["id"] = call.userId();
    profile["bussiness_profile_id"] = call.userId();
    profile["username"] = RowJson::value(user.value(QStringLiteral("username")));
    profile["countryCode"] = RowJson::value(user.value(QStringLiteral("country_code")));
    profile["phoneno"] = RowJson::value(user.value(QStringLiteral("phone")));
    profile["email"] = RowJson::value(user.value(QStringLiteral("email")));
    profile["verify_sms"] = user.value(QStringLiteral("verify_sms")).toLongLong();
    profile["verify_email"] = user.value(QStringLiteral("verify_email")).toLongLong();
    profile["register_status"] = 1;
    // The user's own referral code, carried in the download link the app shares.
    profile["referral_link"] = toJsonString(
        m_server.baseUrl() + QStringLiteral("/download-app/ref/VK%1").arg(call.userId()));
    profile["bussiness_profile_data"] = std::move(business);
    // Works on the local object, so it has to come before `profile` is moved into the answer.
    ProfileEndpoints::addStoredDetails(m_server, call.userId(), profile);
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["profile"] = std::move(profile);
    return shapedAs<corvane::GetAllProfileEntity>(raw);
}

JsonObject AccountEndpoints::dashboard(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    // Either date may be missing, which leaves that side of the period open; with neither, all job
    // cards of the business count.
    const std::optional<QDate> start = call.fields.date("start_date");
    const std::optional<QDate> end = call.fields.date("end_date");
    // The job cards of the period, their columns under `alias`.
    const auto whereFor = [&](const QString& alias) {
        // Compares only the first 10 characters of created_at, its date part, with an ISO date
        // (year, month, day). Texts of that form sort as the days do, which relies on created_at
        // starting with the same form. Both ends are inclusive: a card made at 18:00 on the end
        // day still counts, because its time is cut off.
        QString where = alias + QStringLiteral("owner_id = ?");
        if (start)
            where += QStringLiteral(" AND substr(%1created_at, 1, 10) >= ?").arg(alias);
        if (end)
            where += QStringLiteral(" AND substr(%1created_at, 1, 10) <= ?").arg(alias);
        return where;
    };
    // Bound by position, so the order owner, start, end must match the order in which whereFor
    // adds its placeholders. One list serves both `where` and `whereJ`, as they ask for the same
    // values and differ only in the alias.
    QVariantList values{owner};
    if (start)
        values.append(start->toString(Qt::ISODate));
    if (end)
        values.append(end->toString(Qt::ISODate));
    const QString where = whereFor(QString());
    const QString whereJ = whereFor(QStringLiteral("j."));
    JsonObject counts;
    counts["All"] =
        store.number(QStringLiteral("SELECT count(*) FROM job_cards WHERE ") + where, values);
    // Under the dashboard's count names: "Created" counts as "Pending", "Parts Pending" as
    // "Products Pending".
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT status, count(*) AS n FROM job_cards WHERE ") + where +
                        QStringLiteral(" GROUP BY status"),
                    values)) {
        // More than one status can map to the same count key, so each group adds to what is
        // already there: groups of 3 and 2 rows under one key give 5.
        const std::string key =
            words::jobCardCountKey(row.value(QStringLiteral("status")).toString()).toStdString();
        // Null for the first group of a key, which then starts from 0. In the assignment below the
        // right side is evaluated before counts[key] can insert, so the pointer is read while it
        // is still valid.
        const Json* earlier = platform::json::find(counts, key);
        counts[key] = (earlier != nullptr && earlier->is_int64() ? earlier->get_int64() : 0) +
                      row.value(QStringLiteral("n")).toLongLong();
    }
    // Amounts are summed in whole paise, 100 to the rupee, so the sums need no rounding. SQL's
    // sum() over no rows is NULL, which coalesce turns into 0 for a business with no cards in the
    // period.
    const qint64 billed = store.number(
        QStringLiteral("SELECT coalesce(sum(final_total_paise), 0) FROM job_cards WHERE ") + where,
        values);
    // Money paid leaves discounts out; the due amount is the bill less both.
    const qint64 paid = store.number(
        QStringLiteral("SELECT coalesce(sum(p.amount_paise), 0) FROM payments p JOIN job_cards j"
                       " ON j.id = p.job_card_id WHERE p.payment_type <> 'Discount' AND ") +
            whereJ,
        values);
    // Discounts are rows of payments with a type of their own. Here and in the query before, the
    // period tests the job card's date and not the payment's, so a payment made later counts with
    // its card.
    const qint64 discounted = store.number(
        QStringLiteral("SELECT coalesce(sum(p.amount_paise), 0) FROM payments p JOIN job_cards j"
                       " ON j.id = p.job_card_id WHERE p.payment_type = 'Discount' AND ") +
            whereJ,
        values);
    // Sets each card against all its payments, discounts included: a bill of 5000 paise with 4500
    // paid and 500 discounted is not due. The subquery adds no placeholder, so `values` still
    // fits.
    const qint64 dueCards = store.number(
        QStringLiteral("SELECT count(*) FROM job_cards j WHERE ") + whereJ +
            QStringLiteral(" AND j.final_total_paise > (SELECT coalesce(sum(amount_paise), 0)"
                           " FROM payments WHERE job_card_id = j.id)"),
        values);
    JsonObject raw;
    raw["status"] = 1;
    raw["product_count"] =
        store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE kind = 'product' AND"
                                    " owner_id IN (?, ?)"),
                     {CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner});
    raw["total_vehicle"] =
        store.number(QStringLiteral("SELECT count(*) FROM vehicles WHERE owner_id = ?"), {owner});
    raw["total_customer"] =
        store.number(QStringLiteral("SELECT count(*) FROM customers WHERE owner_id = ?"), {owner});
    raw["total_employee"] =
        store.number(QStringLiteral("SELECT count(*) FROM employees WHERE owner_id = ?"), {owner});
    // Copied out while `counts` still holds it; the object is moved into the answer a few lines
    // below.
    raw["total_jobsheet"] = counts.at("All");
    // Whole rupees, as the service totals them.
    raw["total_amount"] = billed / 100;
    raw["total_paid"] = paid / 100;
    // Subtracts in paise and cuts the result to rupees once: with 10050 billed and 5060 paid, the
    // totals show as 100 and 50, and the 4990 paise left show as 49.
    raw["total_due"] = (billed - paid - discounted) / 100;
    raw["total_due_payment_jobsheet_count"] = dueCards;
    raw["jobsheet_status_counts"] = std::move(counts);
    // The count records of the home's other tabs, from the records kept; zeros, never null.
    const QStringList leadWords{QStringLiteral("All"),
                                QStringLiteral("New Lead"),
                                QStringLiteral("Not Connected"),
                                QStringLiteral("Not Interested"),
                                QStringLiteral("Callback Scheduled"),
                                QStringLiteral("Appointment Booked"),
                                QStringLiteral("Ready for Pickup"),
                                QStringLiteral("Vehicle Received"),
                                QStringLiteral("Job Created"),
                                QStringLiteral("Service Done"),
                                QStringLiteral("Canceled"),
                                QStringLiteral("Technician Assigned"),
                                QStringLiteral("Service Completed")};
    // A copy of the 13 lead keys with two dropped, which leaves 11; leadWords itself stays whole
    // for the lead counts. A reminder with a dropped status would still add to "All".
    QStringList reminderWords = leadWords;
    reminderWords.removeAll(QStringLiteral("New Lead"));
    reminderWords.removeAll(QStringLiteral("Canceled"));
    const QStringList decisions{QStringLiteral("All"), QStringLiteral("Pending"),
                                QStringLiteral("Accept"), QStringLiteral("Reject")};
    // The counts from here on cover all records of the business; the dates of the call narrow the
    // job card figures alone. Reminders are selected through their job card, which carries the
    // owner.
    raw["remaining_jobsheet_status_counts"] =
        statusCounts(store, QStringLiteral("job_card_reminders"), QStringLiteral("reminder_status"),
                     QStringLiteral("job_card_id IN (SELECT id FROM job_cards WHERE owner_id = ?)"),
                     {owner}, reminderWords);
    raw["lead_status_counts"] =
        statusCounts(store, QStringLiteral("leads"), QStringLiteral("status"),
                     QStringLiteral("owner_id = ?"), {owner}, leadWords);
    // This table and the next two name the business in another column, business_id or shop_id, so
    // the condition changes while the bound value stays the same.
    raw["book_appointment_counts"] =
        statusCounts(store, QStringLiteral("appointments"), QStringLiteral("status"),
                     QStringLiteral("business_id = ?"), {owner}, decisions);
    raw["salesman_access_counts"] =
        statusCounts(store, QStringLiteral("salesmen_access"), QStringLiteral("status"),
                     QStringLiteral("business_id = ?"), {owner}, decisions);
    raw["order_counts"] =
        statusCounts(store, QStringLiteral("shop_orders"), QStringLiteral("status"),
                     QStringLiteral("shop_id = ?"), {owner}, decisions);
    // The business's products by stock: sold out at none left, else available.
    const qint64 shared = CatalogueEndpoints::sharedOwnerFor(m_server, owner);
    const qint64 products = store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE"
                                                        " kind = 'product' AND owner_id IN (?, ?)"),
                                         {shared, owner});
    // The column is looked up first, because a query that names a missing column fails in SQLite;
    // without it nothing counts as sold out. CAST reads text as a number: "0" and text with no
    // leading number become 0 and count as sold out, "0.5" does not. A NULL stock is passed over
    // and so ends up as available.
    const qint64 soldOut =
        store.number(
            QStringLiteral("SELECT count(*) FROM pragma_table_info('catalogue') WHERE name ="
                           " 'stock_qty'")) > 0
            ? store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE"
                                          " kind = 'product' AND owner_id IN (?, ?)"
                                          " AND stock_qty IS NOT NULL AND"
                                          " CAST(stock_qty AS REAL) <= 0"),
                           {shared, owner})
            : 0;
    // The sold out rows are a subset of the products counted just before, with the same kind and
    // owners, so the difference cannot fall below zero. "On Going" is a constant 0.
    raw["product_status_counts"] = JsonObject{{"All", products},
                                              {"Available", products - soldOut},
                                              {"On Going", 0},
                                              {"Sold Out", soldOut}};
    raw["message"] = "";
    return shapedAs<corvane::GarageShopDashBoardOverViewEntity>(raw);
}

JsonObject AccountEndpoints::settings(qint64 owner, const char* kind) {
    // The stored members are laid over the defaults, so a key that the record lacks keeps its
    // default. A record saved before a default was added here still yields the full set.
    JsonObject values = defaults(kind);
    const auto stored = m_server.store().row(
        QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = ?"),
        {owner, QString::fromLatin1(kind)});
    if (stored) {
        // A record that does not parse, or that parses to something other than an object, is
        // passed over, and the defaults stand alone.
        const auto parsed = platform::json::tryParseJson(
            stored->value(QStringLiteral("json")).toString().toStdString());
        if (parsed && parsed->is_object()) {
            for (const auto& member : parsed->get_object())
                values[member.key()] = member.value();
        }
    }
    return values;
}

JsonObject AccountEndpoints::accountSettings(EndpointCall& call) {
    JsonObject setting;
    setting["id"] = call.userId();
    setting["profile_id"] = call.userId();
    // Walks the temporary that settings() returns; the range-for keeps it alive to the end of the
    // loop.
    for (const auto& member : settings(call.userId(), "account"))
        setting[member.key()] = member.value();
    // No model of this answer exists in the app yet: the keys are the service's.
    JsonObject answer;
    answer["status"] = 1;
    answer["account_setting"] = std::move(setting);
    answer["message"] = "";
    return answer;
}

JsonObject AccountEndpoints::invoiceSettings(EndpointCall& call) {
    JsonObject setting;
    setting["id"] = call.userId();
    setting["profile_id"] = call.userId();
    for (const auto& member : settings(call.userId(), "invoice"))
        setting[member.key()] = member.value();
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["invoice_setting"] = std::move(setting);
    return shapedAs<corvane::InvoiceSettingEntity>(raw);
}

JsonObject AccountEndpoints::updateSettings(EndpointCall& call, const char* kind) {
    // Begins with the merged settings and not an empty object, since the whole object is written
    // back: a setting that was not sent keeps its current value.
    JsonObject values = settings(call.userId(), kind);
    bool changed = false;
    const bool account = std::string_view(kind) == "account";
    for (const auto& member : call.request.fields) {
        // The merged settings double as the list of accepted keys. For the invoice kind an unknown
        // key is skipped, so other fields in the same request have no effect.
        if (!values.contains(member.key())) {
            // The accounting switches are a closed set: a key the service does not keep is
            // refused, so the app's refusal path can be seen.
            if (account)
                throw RequestRefused(QStringLiteral("Unknown account setting \"%1\"")
                                         .arg(QString::fromUtf8(member.key().data(),
                                                                qsizetype(member.key().size()))));
            continue;
        }
        const Json& value = member.value();
        // Nulls, fractions, arrays and objects are refused. Nothing has been written at this
        // point, so one refused value leaves the stored record as it was, including the settings
        // the loop had already taken.
        if (!value.is_string() && !value.is_int64() && !value.is_bool())
            throw RequestRefused(
                QStringLiteral("\"%1\" must be a text or a number")
                    .arg(QString::fromUtf8(member.key().data(), qsizetype(member.key().size()))));
        // A boolean is stored as a text, true as "1" and false as "0"; texts and whole numbers
        // keep the type they were sent with.
        values[member.key()] = value.is_bool() ? Json(value.get_bool() ? "1" : "0") : value;
        changed = true;
    }
    // An accepted key counts as a change even when its value equals the old one, so this refuses
    // only a request in which no known key came.
    if (!changed)
        throw RequestRefused(QStringLiteral("Nothing to update"));
    // SQLite replaces a row only where a unique key conflicts, so having one record per owner and
    // kind depends on such a key in the settings table. The merged object is written in full, so
    // defaults in force at this save become stored values.
    m_server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json) VALUES (?, ?, ?)"),
        {call.userId(), QString::fromLatin1(kind), platform::json::compactJson(values)});
    return StandinServer::envelope(
        1, account ? QStringLiteral("Account settings updated successfully")
                   : QStringLiteral("Invoice settings updated successfully"));
}

} // namespace standin
