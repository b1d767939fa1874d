/*
 * Proves mobile numbers and e-mail addresses with four-digit codes and links the proved people to
 * the owner who asked. A send step keeps the code in a hash under the owner and the person; the
 * matching verify step compares it, writes the contact to the users table and drops the code.
 * Apart from a first mobile send, the send and verify steps accept only a person that
 * managedPerson allows, so sendMobileCode has to run first for someone who is not a partner yet.
 * Pending codes and the set of contacted people live in memory, as long as this object does; the
 * partner links live in the store.
 */
#include "standin/contact_verification_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QRandomGenerator>
#include <QVariantMap>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// Draws from 0 to 9999 and pads to four digits, so 42 becomes "0042". The code is kept and
// compared as text, because as a number its leading zeros would be lost.
QString newCode() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                    QLatin1Char('0'));
}

// A missing or blank country code counts as "+91", so the lookup by country and number has a value
// to compare in either case.
QString countryOf(const EndpointCall& call) {
    const QString given = call.fields.text("countryCode").trimmed();
    return given.isEmpty() ? QStringLiteral("+91") : given;
}

bool isEmailAddress(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    return at > 0 && text.indexOf(QLatin1Char('.'), at) > at + 1 &&
           !text.endsWith(QLatin1Char('.'));
}

} // namespace

// The separator keeps pairs apart that would otherwise run together: owner 1 with person 23 gives
// "1:23", owner 12 with person 3 gives "12:3".
QString ContactVerificationEndpoints::keyOf(qint64 owner, qint64 person) {
    return QString::number(owner) + QLatin1Char(':') + QString::number(person);
}

void ContactVerificationEndpoints::ensureTables() {
    if (m_tablesReady)
        return;
    // The unique pair is what the INSERT OR IGNORE of both verify steps relies on: proving the
    // same person again leaves the one link, with its first creation time, as it was.
    m_server.store().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS partners (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " user_id INTEGER NOT NULL, created_at TEXT NOT NULL, UNIQUE(owner_id, user_id))"));
    m_tablesReady = true;
}

void ContactVerificationEndpoints::addTo(EndpointTable& table) {
    // These four names are for adding a person, so they pass false for "change": a number not
    // known yet may create a user, and a verify step may create the partner link.
    table.add(QStringLiteral("send_resend_otp"),
              [this](EndpointCall& c) { return sendMobileCode(c, false); });
    table.add(QStringLiteral("verify_phone"),
              [this](EndpointCall& c) { return verifyMobile(c, false); });
    table.add(QStringLiteral("send_resend_email_otp"),
              [this](EndpointCall& c) { return sendEmailCode(c, false); });
    table.add(QStringLiteral("verify_email"),
              [this](EndpointCall& c) { return verifyEmail(c, false); });

    // The profile's own changes stay as they are unless the call names one of the owner's
    // people.
    const auto extend =
        [this, &table](const QString& name,
                       JsonObject (ContactVerificationEndpoints::*own)(EndpointCall&, bool)) {
            // The handler is copied out before the name is added again, so the new handler can
            // still call the earlier one without going through the table, where the name now leads
            // to itself.
            const EndpointTable::Endpoint* existing = table.find(name);
            const EndpointTable::Handler profile =
                existing != nullptr ? existing->handler : EndpointTable::Handler();
            table.add(name, [this, profile, own](EndpointCall& call) {
                const qint64 person = call.fields.integer("user_id").value_or(0);
                // For user 7, a "user_id" of 12 goes to this class, while 7, 0 or no "user_id"
                // goes to the profile's handler. With no earlier handler to fall back on, the call
                // comes here in either case, and managedPerson then refuses it when nobody else is
                // named.
                if ((person != 0 && person != call.userId()) || !profile)
                    return (this->*own)(call, true);
                return profile(call);
            });
        };
    extend(QStringLiteral("change_mobile"), &ContactVerificationEndpoints::sendMobileCode);
    extend(QStringLiteral("verify_mobile_otp"), &ContactVerificationEndpoints::verifyMobile);
    extend(QStringLiteral("change_email"), &ContactVerificationEndpoints::sendEmailCode);
    extend(QStringLiteral("verify_email_otp"), &ContactVerificationEndpoints::verifyEmail);
}

// Answers 0 for a missing, zero or negative id and for the caller's own, so callers need to test
// only for 0 before they write to a user row. The contacts in memory are asked first, and the
// partners table only when the pair is not among them.
qint64 ContactVerificationEndpoints::managedPerson(EndpointCall& call) {
    ensureTables();
    const qint64 person = call.fields.integer("user_id").value_or(0);
    if (person <= 0 || person == call.userId())
        return 0;
    if (m_contacts.contains(keyOf(call.userId(), person)))
        return person;
    const qint64 linked = m_server.store().number(
        QStringLiteral("SELECT count(*) FROM partners WHERE owner_id = ? AND user_id = ?"),
        {call.userId(), person});
    return linked > 0 ? person : 0;
}

// Reads the user row again, so after an update the answer shows what is stored and not what the
// call sent. When there is no such row, the flag is 0 and the texts are empty.
JsonObject ContactVerificationEndpoints::personAnswer(qint64 personId, const QString& message) {
    const std::optional<QVariantMap> user = m_server.store().row(
        QStringLiteral("SELECT username, email, verify_email FROM users WHERE id = ?"), {personId});
    JsonObject answer = StandinServer::envelope(1, message);
    answer["user_id"] = personId;
    answer["verify_email"] = user ? user->value(QStringLiteral("verify_email")).toLongLong() : 0;
    JsonObject person;
    person["id"] = personId;
    person["username"] =
        toJsonString(user ? user->value(QStringLiteral("username")).toString() : QString());
    person["email"] =
        toJsonString(user ? user->value(QStringLiteral("email")).toString() : QString());
    answer["user"] = std::move(person);
    return answer;
}

JsonObject ContactVerificationEndpoints::sendMobileCode(EndpointCall& call, bool change) {
    ensureTables();
    StandinStore& store = m_server.store();
    const QString phone = call.fields.requiredText("phoneno").trimmed();
    const QString country = countryOf(call);
    qint64 person = 0;
    if (change) {
        person = managedPerson(call);
        if (person == 0)
            throw RequestRefused(QStringLiteral("User not found"));
        // The person's own row is left out of the count, so sending a code to the number they
        // already have is allowed; a row of anyone else with that country and number refuses the
        // change.
        if (store.number(QStringLiteral("SELECT count(*) FROM users WHERE country_code = ? AND"
                                        " phone = ? AND id <> ?"),
                         {country, phone, person}) > 0)
            throw RequestRefused(QStringLiteral("This mobile number is already registered"));
    } else {
        // Only the number is compared here, without the country code. A caller with no stored row
        // compares against an empty text.
        if (phone ==
            store.row(QStringLiteral("SELECT phone FROM users WHERE id = ?"), {call.userId()})
                .value_or(QVariantMap())
                .value(QStringLiteral("phone"))
                .toString())
            throw RequestRefused(QStringLiteral("You cannot add your own mobile number"));
        // An existing user with this country and number is taken over as the person, and only when
        // there is none is a row created. The row exists before the code is proved because the
        // answer must carry an id for the verify call to name.
        person = store.number(
            QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
            {country, phone});
        if (person == 0)
            person = store.insert(QStringLiteral("INSERT INTO users (phone, country_code,"
                                                 " created_at) VALUES (?, ?, ?)"),
                                  {phone, country, m_server.nowText()});
    }
    const QString code = newCode();
    // Recorded before anything is proved: verifyMobile asks managedPerson, which would otherwise
    // answer 0 for a person who is not a partner yet.
    m_contacts.insert(keyOf(call.userId(), person));
    // One pending entry per owner and person: a resend replaces the earlier code, which then no
    // longer verifies. The number is kept with the code, so the code proves just the number it was
    // sent to.
    m_mobileCodes.insert(keyOf(call.userId(), person), {country, phone, code});
    m_server.sendCode(country + QLatin1Char(' ') + phone, code);
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("OTP sent successfully"));
    answer["user_id"] = person;
    return answer;
}

JsonObject ContactVerificationEndpoints::verifyMobile(EndpointCall& call, bool change) {
    ensureTables();
    const qint64 person = managedPerson(call);
    const QString key = keyOf(call.userId(), person);
    const auto pending = m_mobileCodes.constFind(key);
    // The order matters: the entry's fields may be read only after the test against constEnd. The
    // number is compared as well as the code, so a number edited after the send is refused.
    if (person == 0 || pending == m_mobileCodes.constEnd() ||
        pending->code != call.fields.requiredText("otp").trimmed() ||
        pending->phone != call.fields.text("phoneno").trimmed())
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    StandinStore& store = m_server.store();
    // Writes the number and country kept at the send, not the ones in this call; the country in
    // the call is not looked at.
    store.exec(QStringLiteral("UPDATE users SET phone = ?, country_code = ?, verify_sms = 1"
                              " WHERE id = ?"),
               {pending->phone, pending->countryCode, person});
    if (!change && call.fields.text("is_verify") == QLatin1String("partner"))
        store.exec(QStringLiteral("INSERT OR IGNORE INTO partners (owner_id, user_id, created_at)"
                                  " VALUES (?, ?, ?)"),
                   {call.userId(), person, m_server.nowText()});
    // Makes the code usable once. It comes after the last use of "pending", which points into this
    // hash and is no longer valid once its entry is removed.
    m_mobileCodes.remove(key);
    return personAnswer(person, QStringLiteral("Mobile number verified successfully"));
}

// The flag has no name because adding and changing run the same way here; it is kept so that this
// method fits the member pointer that addTo's "extend" takes.
JsonObject ContactVerificationEndpoints::sendEmailCode(EndpointCall& call, bool) {
    ensureTables();
    const qint64 person = managedPerson(call);
    if (person == 0)
        throw RequestRefused(QStringLiteral("Please verify mobile number first"));
    const QString email = call.fields.requiredText("email").trimmed();
    if (!isEmailAddress(email))
        throw RequestRefused(QStringLiteral("Please enter a valid email"));
    const QString username = call.fields.text("username").trimmed();
    const QString code = newCode();
    // The name travels with the code and is stored only when the address is proved; until then the
    // user row is unchanged.
    m_emailCodes.insert(keyOf(call.userId(), person), {username, email, code});
    m_server.sendCode(email, code);
    return StandinServer::envelope(1, QStringLiteral("OTP sent to your email"));
}

JsonObject ContactVerificationEndpoints::verifyEmail(EndpointCall& call, bool change) {
    ensureTables();
    const qint64 person = managedPerson(call);
    const QString key = keyOf(call.userId(), person);
    const auto pending = m_emailCodes.constFind(key);
    if (person == 0 || pending == m_emailCodes.constEnd() ||
        pending->code != call.fields.requiredText("otp").trimmed() ||
        pending->email != call.fields.text("email").trimmed())
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    StandinStore& store = m_server.store();
    // The name given at the send wins, and the one in this call is used only when that was empty.
    // When both are empty, NULLIF turns the text into NULL and COALESCE keeps the stored name, so
    // a call without a name does not blank it.
    const QString username =
        pending->username.isEmpty() ? call.fields.text("username").trimmed() : pending->username;
    store.exec(QStringLiteral("UPDATE users SET email = ?, verify_email = 1,"
                              " username = COALESCE(NULLIF(?, ''), username) WHERE id = ?"),
               {pending->email, username, person});
    if (!change && call.fields.text("is_verify") == QLatin1String("partner"))
        store.exec(QStringLiteral("INSERT OR IGNORE INTO partners (owner_id, user_id, created_at)"
                                  " VALUES (?, ?, ?)"),
                   {call.userId(), person, m_server.nowText()});
    m_emailCodes.remove(key);
    return personAnswer(person, QStringLiteral("Email verified successfully"));
}

// Callers reach this as a public method; addTo registers no name for it. A page below 1 is read as
// page 1, and a page past the end answers an empty list.
JsonObject ContactVerificationEndpoints::partners(EndpointCall& call) {
    ensureTables();
    const qint64 page = qMax<qint64>(1, call.fields.integer("page").value_or(1));
    const QString search = call.fields.text("search").trimmed();
    const QString like = QLatin1Char('%') + search + QLatin1Char('%');
    // Newest link first. Page 3 skips (3 - 1) * 10 = 20 rows and reads up to ten. An empty search
    // turns the pattern into "%%", which matches any stored text.
    const QList<QVariantMap> rows = m_server.store().rows(
        QStringLiteral("SELECT u.id, u.username, u.country_code, u.phone, u.email, u.verify_sms,"
                       " u.verify_email FROM partners p JOIN users u ON u.id = p.user_id"
                       " WHERE p.owner_id = ? AND (? = '' OR u.username LIKE ? OR u.phone LIKE ?"
                       " OR u.email LIKE ?) ORDER BY p.id DESC LIMIT ? OFFSET ?"),
        {call.userId(), search, like, like, like, kPartnersPerPage, (page - 1) * kPartnersPerPage});
    JsonArray list;
    for (const QVariantMap& row : rows) {
        const auto text = [&row](const char* key) {
            return toJsonString(row.value(QString::fromLatin1(key)).toString());
        };
        const qint64 sms = row.value(QStringLiteral("verify_sms")).toLongLong();
        const qint64 mail = row.value(QStringLiteral("verify_email")).toLongLong();
        JsonObject partner;
        partner["id"] = row.value(QStringLiteral("id")).toLongLong();
        partner["bussiness_profile_id"] = call.userId();
        partner["username"] = text("username");
        partner["countryCode"] = text("country_code");
        partner["phoneno"] = text("phone");
        partner["verify_sms"] = sms;
        partner["verify_email"] = mail;
        partner["email"] = text("email");
        // 1 only when both the number and the address are proved; a person with just one of them
        // proved stays at 0.
        partner["register_status"] = sms == 1 && mail == 1 ? 1 : 0;
        partner["user_images"] = JsonArray{};
        list.push_back(std::move(partner));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Partner list"));
    answer["partners"] = std::move(list);
    return answer;
}

} // namespace standin
