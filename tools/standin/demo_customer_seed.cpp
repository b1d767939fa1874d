/*
 * Gives one demo sign-in a full history with an existing garage, writing partly by SQL and partly
 * by calling the server's own endpoints as a user. The steps run as a chain, because the ids found
 * or made by the early ones (sign-in, customer row, car) are the keys of the job cards, drafts,
 * inquiry and order that follow. State lives in the store, not in the object: the steps look there
 * for what an earlier run left and add what is lacking, so a repeat run returns the same user id.
 */
#include "standin/demo_customer_seed.h"

#include "standin/business_tab_endpoints.h"
#include "standin/due_payment_endpoints.h"
#include "standin/paise.h"
#include "standin/standin_request.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QString>

namespace standin {

namespace {

using platform::json::JsonObject;
using platform::json::toJsonString;

// Reads the bytes as Latin-1, which suits the plain ASCII constants here; UTF-8 text beyond ASCII
// would come out garbled.
QString text(const char* value) {
    return QString::fromLatin1(value);
}

QString idText(qint64 id) {
    return QString::number(id);
}

} // namespace

// Two ids stand for the same person and must not be swapped: `userId` is the sign-in in `users`
// and owns drafts and orders, while `customer` is the garage's own record in `customers` and owns
// the car, job cards and inquiry. The car needs the customer row first, and the job cards and the
// first draft need the car.
qint64 DemoCustomerSeed::run(qint64 garageOwner) {
    const qint64 userId = user();
    placeGarage(garageOwner);
    const qint64 customer = customerRow(garageOwner);
    const qint64 vehicle = car(garageOwner, customer);
    jobCards(garageOwner, customer, vehicle);
    draftsAndAppointment(garageOwner, userId, vehicle);
    inquiryAndOrder(garageOwner, userId, customer);
    m_server.console(
        QStringLiteral("==> Demo customer sign-in: %1 %2").arg(text(kCountryCode), text(kPhone)));
    return userId;
}

// Country code and phone together identify the user; a lookup result of 0 is taken as "not there
// yet". An existing user is returned as it stands, so a name or e-mail changed since the first run
// is not reset.
qint64 DemoCustomerSeed::user() {
    StandinStore& store = m_server.store();
    const qint64 found =
        store.number(QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
                     {text(kCountryCode), text(kPhone)});
    if (found != 0)
        return found;
    return store.insert(
        QStringLiteral("INSERT INTO users (phone, country_code, username, email, verify_sms,"
                       " verify_email, login_type, created_at) VALUES (?, ?, 'Demo Customer',"
                       " 'customer@example.com', 1, 1, 'customer', ?)"),
        {text(kPhone), text(kCountryCode), m_server.nowText()});
}

// The garage's address and position, kept when it has an address already. It stands in
// Navrangpura, off the city's centre: a customer who picks the city sees how far it is.
void DemoCustomerSeed::placeGarage(qint64 garageOwner) {
    StandinStore& store = m_server.store();
    // The SELECT below would fail on a database where nothing has made this table yet.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_details (user_id INTEGER"
                              " PRIMARY KEY, json TEXT NOT NULL)"));
    // Starts from the stored object, so that the rewrite at the end keeps its other keys; with no
    // row it starts empty.
    JsonObject details;
    if (const auto row = store.row(
            QStringLiteral("SELECT json FROM business_details WHERE user_id = ?"), {garageOwner}))
        details = platform::json::parseJsonObject(row->value(QStringLiteral("json")).toByteArray());
    // A location that is absent, not a string or empty counts as no address. Any other text ends
    // the step, even if the position is missing.
    if (const auto* location = details.if_contains("business_location");
        location && location->is_string() && !location->get_string().empty())
        return;
    details["business_location"] = "Navrangpura";
    details["business_address"] = "14 C G Road, Navrangpura, Ahmedabad";
    details["business_area"] = "Navrangpura";
    details["business_city"] = "Ahmedabad";
    details["business_state"] = "Gujarat";
    details["business_country"] = "India";
    details["business_latitude"] = "23.0365";
    details["business_longitude"] = "72.5611";
    // `user_id` is the primary key, so the replace leaves one row per garage whether or not one
    // was there.
    store.exec(QStringLiteral("INSERT OR REPLACE INTO business_details (user_id, json)"
                              " VALUES (?, ?)"),
               {garageOwner, platform::json::compactJson(details)});
}

// The owner is part of the search because the same phone number may stand in another garage's
// customer list; that row is not this one.
qint64 DemoCustomerSeed::customerRow(qint64 garageOwner) {
    StandinStore& store = m_server.store();
    const qint64 found = store.number(QStringLiteral("SELECT id FROM customers WHERE owner_id = ?"
                                                     " AND country_code = ? AND phone = ?"),
                                      {garageOwner, text(kCountryCode), text(kPhone)});
    if (found != 0)
        return found;
    return store.insert(
        QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, email, city,"
                       " state, country, created_at) VALUES (?, 'Demo Customer', ?, ?,"
                       " 'customer@example.com', 'Ahmedabad', 'Gujarat', 'India', ?)"),
        {garageOwner, text(kCountryCode), text(kPhone), m_server.nowText()});
}

// Matches owner, customer and plate together. The same plate under another customer of the garage
// is not reused, and a new row is added for this customer.
qint64 DemoCustomerSeed::car(qint64 garageOwner, qint64 customer) {
    StandinStore& store = m_server.store();
    const qint64 found =
        store.number(QStringLiteral("SELECT id FROM vehicles WHERE owner_id = ? AND"
                                    " customer_id = ? AND vehicle_number = ?"),
                     {garageOwner, customer, text(kCarNumber)});
    if (found != 0)
        return found;
    // The first make and model of the seed's own car list.
    return store.insert(
        QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                       " vehicle_name, company_brand, vehicle_variant, vehicle_type, fuel_type,"
                       " gear_type, vehicle_color, model_year, created_at) VALUES (?, ?, ?,"
                       " 'Swift', 'Maruti Suzuki', 'VXI', 1, 1, 1, 1, '2021', ?)"),
        {garageOwner, customer, text(kCarNumber), m_server.nowText()});
}

// Three of the garage's oldest job cards become the customer's, for the car: one delivered with
// its bill paid and an invoice, one open with an advance, money still due and a next-service
// reminder, and one estimate. A later run finds each again by what marks it and only adds what
// it lacks (a database seeded before the estimate and the bill details existed gets them).
void DemoCustomerSeed::jobCards(qint64 garageOwner, qint64 customer, qint64 vehicle) {
    StandinStore& store = m_server.store();
    // The customer's card that `condition` marks, else the garage's oldest card of another
    // customer made the customer's with `status`; 0 when the garage has none left.
    const auto cardFor = [&](const QString& condition, const char* status) -> qint64 {
        // The LEFT JOIN keeps cards that have no documents row, which the two status conditions
        // must still find. `condition` goes into the SQL as it is, so it has to be a fixed text
        // using the aliases `j` and `d`, never outside input.
        const qint64 found = store.number(
            QStringLiteral(
                "SELECT j.id FROM job_cards j LEFT JOIN job_card_documents d ON"
                " d.job_card_id = j.id WHERE j.owner_id = ? AND j.customer_id = ? AND ") +
                condition + QStringLiteral(" ORDER BY j.id LIMIT 1"),
            {garageOwner, customer});
        if (found != 0)
            return found;
        // IS NOT also matches cards whose customer is NULL, which `<>` would pass over. Leaving
        // out the customer's own cards keeps a later call from taking a card that an earlier call
        // has just claimed.
        const qint64 id = store.number(
            QStringLiteral("SELECT id FROM job_cards WHERE owner_id = ? AND customer_id IS NOT ?"
                           " ORDER BY id LIMIT 1"),
            {garageOwner, customer});
        // Customer, car and status change in one statement. A card found by its mark returned
        // earlier and keeps its status.
        if (id != 0)
            store.exec(QStringLiteral("UPDATE job_cards SET customer_id = ?, vehicle_id = ?,"
                                      " status = ? WHERE id = ?"),
                       {customer, vehicle, text(status), id});
        return id;
    };
    // In paise. The sum over no payments is NULL, which coalesce turns into 0.
    const auto paid = [&](qint64 id) {
        return store.number(
            QStringLiteral("SELECT coalesce(sum(amount_paise), 0) FROM payments WHERE"
                           " job_card_id = ?"),
            {id});
    };
    // Selecting from the card dates the payment with the card's own creation time, not the time of
    // the run. An id without a card inserts nothing.
    const auto addPayment = [&](qint64 id, const QString& type, qint64 paise) {
        store.insert(QStringLiteral("INSERT INTO payments (job_card_id, payment_type, payment_by,"
                                    " amount_paise, payment_date) SELECT id, ?, 'Cash', ?,"
                                    " created_at FROM job_cards WHERE id = ?"),
                     {type, paise, id});
    };

    // Delivered: the bill paid in full, with its invoice.
    if (const qint64 id = cardFor(QStringLiteral("j.status = 'Delivered'"), "Delivered")) {
        // The id was just read from this table, so the row is taken to exist and is used without a
        // check.
        const auto card = store.row(
            QStringLiteral("SELECT number, final_total_paise FROM job_cards WHERE id = ?"), {id});
        const qint64 bill = card->value(QStringLiteral("final_total_paise")).toLongLong();
        // Adds just the remainder: for a bill of 224800 paise with 100000 paid it is 124800. On
        // the next run the remainder is 0 and no second payment is made.
        if (const qint64 due = bill - paid(id); due > 0)
            addPayment(id, QStringLiteral("Received Payment"), due);
        // Looks for an invoice file rather than for a documents row, so a card whose row has no
        // file still gets one.
        if (!store.row(QStringLiteral("SELECT job_card_id FROM job_card_documents WHERE"
                                      " job_card_id = ? AND invoice_file IS NOT NULL"),
                       {id})) {
            // Pads to four digits: card 7 gives "INV-0007", and 12345 stays "INV-12345".
            const QString number = QStringLiteral("INV-%1").arg(
                card->value(QStringLiteral("number")).toLongLong(), 4, 10, QLatin1Char('0'));
            // The invoice is a one-row table drawn by the report's PDF writer. It is stored first
            // because the documents row below needs the name the upload gets.
            const QString file = m_server.storeUpload(
                {.field = QStringLiteral("invoice"),
                 .fileName = number + QStringLiteral(".pdf"),
                 .content = DuePaymentEndpoints::pdf(
                     QStringLiteral("Invoice ") + number,
                     {QStringLiteral("Vehicle"), QStringLiteral("Customer"),
                      QStringLiteral("Bill")},
                     {{text(kCarNumber), QStringLiteral("Demo Customer"), Paise::toText(bill)}})});
            store.exec(QStringLiteral("INSERT OR REPLACE INTO job_card_documents (job_card_id,"
                                      " invoice_number, invoice_file) VALUES (?, ?, ?)"),
                       {id, number, file});
        }
    }

    // Open: an advance of half the bill (whole rupees), the rest due, and a service reminder in
    // three months or 5,000 km.
    if (const qint64 id = cardFor(QStringLiteral("j.status = 'In Process'"), "In Process")) {
        const qint64 bill = store.number(
            QStringLiteral("SELECT final_total_paise FROM job_cards WHERE id = ?"), {id});
        // Dividing before multiplying drops the odd paise: 224850 / 200 is 1124, times 100 is
        // 112400 paise, or 1124 rupees, leaving 112450 due. Under 200 paise the result would be 0,
        // so no payment is added. Any earlier payment also stops a second advance.
        if (paid(id) == 0 && bill >= 200)
            addPayment(id, QStringLiteral("Advance Payment"), bill / 200 * 100);
        // The condition leaves a reminder distance that is already set, and the month stored with
        // it, untouched.
        store.exec(QStringLiteral("UPDATE job_cards SET reminder_km = 5000, reminder_month_id = 2"
                                  " WHERE id = ? AND coalesce(reminder_km, 0) = 0"),
                   {id});
    }

    // The estimate: no payments yet.
    if (const qint64 id = cardFor(QStringLiteral("d.estimate_number IS NOT NULL"), "Created")) {
        // A card found by its estimate number has a documents row already, so this block is for a
        // card newly taken over.
        if (!store.row(QStringLiteral("SELECT job_card_id FROM job_card_documents WHERE"
                                      " job_card_id = ?"),
                       {id})) {
            // The card may bring payments from its former customer. They are cleared this one
            // time, before the documents row exists; payments added to the estimate later survive
            // further runs.
            store.exec(QStringLiteral("DELETE FROM payments WHERE job_card_id = ?"), {id});
            // The number comes from the card itself, so card 12 becomes "EST-0012".
            store.exec(QStringLiteral("INSERT INTO job_card_documents (job_card_id,"
                                      " estimate_number) SELECT id, printf('EST-%04d', number)"
                                      " FROM job_cards WHERE id = ?"),
                       {id});
        }
    }
}

// One draft of any kind is enough for the whole step to be skipped, appointment included. Drafts
// and booking go through the endpoints as the customer, and SQL then sets what the demo needs on
// the rows they made.
void DemoCustomerSeed::draftsAndAppointment(qint64 garageOwner, qint64 userId, qint64 vehicle) {
    StandinStore& store = m_server.store();
    // The table check has to come first: `&&` stops there when the table is missing, and counting
    // its rows would otherwise be an SQL error.
    const bool hasDrafts =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = 'customer_drafts'")) > 0 &&
        store.number(QStringLiteral("SELECT count(*) FROM customer_drafts WHERE user_id = ?"),
                     {userId}) > 0;
    if (hasDrafts)
        return;
    const auto garage =
        store.row(QStringLiteral("SELECT category_id, sub_category_id FROM users WHERE id = ?"),
                  {garageOwner});
    // Gives 0 when the garage has no row or the column is NULL, and the draft then goes without
    // that key.
    const auto idOf = [&garage](const char* key) {
        return garage ? garage->value(QString::fromLatin1(key)).toLongLong() : 0;
    };

    // The car, with a complaint and a next-service reminder.
    JsonObject carDraft;
    // Ids are sent as JSON strings, like the other values of the draft.
    carDraft["vehicle_id"] = toJsonString(idText(vehicle));
    carDraft["meter_reading"] = "42000";
    carDraft["fuel_level"] = "0";
    carDraft["complaint_id"] = "1";
    carDraft["reminder_km"] = "10000";
    carDraft["reminder_month_id"] = "3";
    if (idOf("category_id") > 0)
        carDraft["category_id"] = toJsonString(idText(idOf("category_id")));
    if (idOf("sub_category_id") > 0)
        carDraft["sub_category_id"] = toJsonString(idText(idOf("sub_category_id")));
    m_server.callAs(userId, QStringLiteral("customer_job_draft_create"), carDraft);
    // Must run before the second draft is made, or the highest id would be the shop draft's. The
    // user had no drafts until now, so this is the car's.
    const qint64 first = store.number(
        QStringLiteral("SELECT max(id) FROM customer_drafts WHERE user_id = ?"), {userId});

    // A shop draft with a product.
    JsonObject shopDraft;
    shopDraft["fuel_level"] = "0";
    shopDraft["category_id"] = "2";
    shopDraft["sub_category_id"] = "5";
    shopDraft["product_name"] = "Engine oil 1 L";
    shopDraft["brand_name"] = "Castrol";
    m_server.callAs(userId, QStringLiteral("customer_job_draft_create"), shopDraft);
    // The condition names the user alone, so both drafts are assigned to the garage; that is why
    // it waits until both exist.
    store.exec(QStringLiteral("UPDATE customer_drafts SET garage_shop_id = ? WHERE user_id = ?"),
               {garageOwner, userId});

    // A "Created" appointment at the garage with the first draft.
    JsonObject booking;
    booking["garage_id"] = toJsonString(idText(garageOwner));
    booking["draft_jobsheet_id"] = toJsonString(idText(first));
    m_server.callAs(userId, QStringLiteral("customer_garage_book_appointment"), booking);
    // Sets the status whatever the booking gave it. The highest id for this garage and draft is
    // the booking just made.
    store.exec(QStringLiteral("UPDATE appointments SET status = 'Created' WHERE id = (SELECT"
                              " max(id) FROM appointments WHERE business_id = ? AND draft_id = ?)"),
               {garageOwner, first});
}

// An inquiry the garage recorded for the customer's row, and an order the customer placed for
// one of the garage's marketplace products.
void DemoCustomerSeed::inquiryAndOrder(qint64 garageOwner, qint64 userId, qint64 customer) {
    StandinStore& store = m_server.store();
    // The lead list makes its table on first use.
    m_server.callAs(garageOwner, QStringLiteral("lead_list"), JsonObject{});
    // Counts by the garage's customer row, unlike the orders below, which go by the sign-in.
    if (store.number(QStringLiteral("SELECT count(*) FROM leads WHERE owner_id = ? AND"
                                    " customer_id = ?"),
                     {garageOwner, customer}) == 0) {
        // Taken once, so that the created and updated times are equal.
        const QString now = m_server.nowText();
        store.insert(QStringLiteral("INSERT INTO leads (owner_id, customer_id, name, country_code,"
                                    " phone, email, location, inquiry, status, created_at,"
                                    " updated_at) VALUES (?, ?, 'Demo Customer', ?, ?,"
                                    " 'customer@example.com', 'Ahmedabad', 'Brake noise on the"
                                    " Swift', 'New Lead', ?, ?)"),
                     {garageOwner, customer, text(kCountryCode), text(kPhone), now, now});
    }
    // The count and the insert below both need the orders table.
    m_server.businessTabs().ensureTables();
    // One order by this buyer at any shop is enough to skip the insert. The price is in paise:
    // 45000 is 450.00 rupees.
    if (store.number(QStringLiteral("SELECT count(*) FROM shop_orders WHERE buyer_id = ?"),
                     {userId}) == 0)
        store.insert(
            QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name, sku, brand,"
                           " price_paise, created_at) VALUES (?, ?, 'Engine Oil 5W-30 1 L',"
                           " 'EO-5W30-1L', 'Castrol', 45000, ?)"),
            {garageOwner, userId, m_server.nowText()});
}

} // namespace standin
