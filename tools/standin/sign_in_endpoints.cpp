/*
 * Answers the calls that take a user from a phone number to a signed-in, registered account, and
 * the calls that list and end sessions. step1 finds or creates the user and sends a code;
 * verifyPhone uses up that code and opens a session row with a new token. The e-mail calls repeat
 * the code exchange for an address, and step3 stores the business type. Pending codes live in two
 * in-memory hashes, everything else in the store, where seed() must first put the categories that
 * step3 checks against. The registration step is worked out from the stored records whenever it is
 * asked for, and a request that fails a check ends in a thrown RequestRefused.
 */
#include "standin/sign_in_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_table.h"
#include "standin/profile_endpoints.h"
#include "standin/request_refused.h"
#include "standin/salesman_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/category_entity.h"
#include "corvane/models/entity/category_save_entity.h"
#include "corvane/models/entity/email_resend_otp_entity.h"
#include "corvane/models/entity/email_send_otp_entity.h"
#include "corvane/models/entity/email_verified_entity.h"
#include "corvane/models/entity/login_entity.h"
#include "corvane/models/entity/logout_entity.h"
#include "corvane/models/entity/resend_mobile_otp_entity.h"
#include "corvane/models/entity/step_counter_entity.h"
#include "corvane/models/entity/sub_category_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/models/entity/verify_phone_otp_entity.h"
#include "corvane/models/login_device_list_response.h"
#include "corvane/models/response/logout_response.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace standin {

namespace {

using platform::json::JsonObject;

// A row of the categories table. The id is fixed here rather than given by the store, because the
// sub-categories below refer to it; step3 copies loginType into users.login_type.
struct SeedCategory {
    qint64 id;
    const char* name;
    const char* loginType;
};
// A row of the sub_categories table together with the services that belong to it; categoryId must
// be the id of an entry in kCategories.
struct SeedSubCategory {
    qint64 id;
    qint64 categoryId;
    const char* name;
    // Separated by commas with no blank after them: seed() splits at each comma and does not trim,
    // so a blank would become part of the name, and a name cannot hold a comma itself.
    const char* services;
};

// Shop and Laundry both save "shop" as the login type, so only the category tells the two apart
// afterwards.
constexpr SeedCategory kCategories[] = {
    {1, "Garage", "garage"}, {2, "Shop", "shop"}, {3, "Laundry", "shop"}};

// The order matters: seed() numbers the services in one run through this table. Car Service gets 1
// to 4, Bike Service 5 to 7, Mobile Repair 8 to 10. A service added in the middle shifts the ids
// of those after it, while users.service_ids holds ids by number; new entries at the end leave the
// others alone.
constexpr SeedSubCategory kSubCategories[] = {
    {1, 1, "Car Service", "General Service,Denting and Painting,Wheel Alignment,AC Repair"},
    {2, 1, "Bike Service", "General Service,Engine Repair,Tyre Change"},
    {3, 2, "Mobile Repair", "Screen Replacement,Battery Replacement,Software Update"},
    {4, 2, "Computer and CCTV Repair", "Laptop Repair,CCTV Installation,Data Recovery"},
    {5, 2, "Appliance Repair", "AC Service,Washing Machine Repair,Refrigerator Repair"},
    {6, 3, "Laundry", "Wash and Fold,Wash and Iron,Steam Iron"},
    {7, 3, "Dry Cleaning", "Dry Clean,Stain Removal"},
    // One core business for each job card flow the app tells apart by name: a vehicle shop,
    // a product (device) repair shop and a service-only shop; laundry is above.
    {8, 1, "Tyre Shop", "Tyre Fitting,Puncture Repair,Wheel Balancing"},
    {9, 2, "Mobile Repair Shop", "Screen Replacement,Battery Replacement,Charging Port Repair"},
    {10, 2, "Electric Shop & Service", "House Wiring,Fan Repair,Inverter Installation"},
};

// Ten digits of which the first is 6 to 9: "9876543210" matches, "5876543210" and a number with
// blanks do not. The pattern is compiled once, on the first call, and shared after that.
const QRegularExpression& indianMobile() {
    static const QRegularExpression pattern(QStringLiteral("^[6-9][0-9]{9}$"));
    return pattern;
}

const QRegularExpression& emailAddress() {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern;
}

// The phone number of a sign-in request, refused unless it is a valid Indian mobile number.
std::pair<QString, QString> phoneOf(const EndpointCall& call) {
    // The pair returned is both the search key in the users table and the base of the key in
    // m_phoneCodes, so every caller has to see one spelling of a number. A missing country code
    // counts as +91.
    QString country = call.fields.text("countryCode");
    if (country.isEmpty())
        country = QStringLiteral("+91");
    // "91" becomes "+91", so both spellings find the same user.
    if (!country.startsWith(QLatin1Char('+')))
        country.prepend(QLatin1Char('+'));
    // Blanks are taken out before the match: "98765 43210" is stored and looked up as
    // "9876543210".
    QString phone = call.fields.requiredText("phoneno");
    phone.remove(QLatin1Char(' '));
    // The country is compared after the plus sign is added, so a number that gets past this line
    // has the country "+91".
    if (country != QLatin1String("+91") || !indianMobile().match(phone).hasMatch())
        throw RequestRefused(QStringLiteral("Please enter a valid Indian mobile number"));
    return {country, phone};
}

// A NULL or missing column reads as 0, which recordedStep relies on: a user whose verify_email was
// never set counts as not verified.
qint64 intOf(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toLongLong();
}

// A NULL or missing column reads as an empty text; nullableText is for columns where that
// difference has to reach the answer.
QString textOf(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toString();
}

// Keeps NULL apart from 0, so an account without a category is not answered as having category 0.
std::optional<qint64> nullableInt(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QString::fromLatin1(key));
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

// The text counterpart of nullableInt, for columns such as username and email that are filled in
// only after the phone number is verified.
std::optional<QString> nullableText(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QString::fromLatin1(key));
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

// The handlers stored in the table capture this object, so it must outlive the table.
// Access::Public marks the three phone calls, which a user makes before having a token; the others
// take the default access of the table, and many of them read call.userId().
void SignInEndpoints::addTo(EndpointTable& table) {
    using Access = EndpointTable::Access;
    // Turns a member function into the callable the table stores, so the endpoints below need no
    // lambda of their own unless they pass an extra argument.
    const auto bind = [this](JsonObject (SignInEndpoints::*method)(EndpointCall&)) {
        return [this, method](EndpointCall& call) { return (this->*method)(call); };
    };
    table.add(QStringLiteral("step1"), bind(&SignInEndpoints::step1), Access::Public);
    table.add(QStringLiteral("step1_resendotp"), bind(&SignInEndpoints::resendPhoneCode),
              Access::Public);
    table.add(QStringLiteral("verifyphone"), bind(&SignInEndpoints::verifyPhone), Access::Public);
    // step2 and step2_resendotp run the same code; the flag only picks the type of the answer.
    table.add(QStringLiteral("step2"),
              [this](EndpointCall& call) { return sendEmailCode(call, false); });
    table.add(QStringLiteral("step2_resendotp"),
              [this](EndpointCall& call) { return sendEmailCode(call, true); });
    table.add(QStringLiteral("verifyemail"), bind(&SignInEndpoints::verifyEmail));
    table.add(QStringLiteral("categorylist"), bind(&SignInEndpoints::categories));
    table.add(QStringLiteral("sub_categorylist"), bind(&SignInEndpoints::subCategories));
    table.add(QStringLiteral("register_servicelist"), bind(&SignInEndpoints::services));
    table.add(QStringLiteral("user_registration_step"), bind(&SignInEndpoints::registrationStep));
    table.add(QStringLiteral("step3"), bind(&SignInEndpoints::step3));
    table.add(QStringLiteral("logout"), bind(&SignInEndpoints::logout));
    table.add(QStringLiteral("login_multiple_device_list"), bind(&SignInEndpoints::devices));
    table.add(QStringLiteral("logout_device"), bind(&SignInEndpoints::logoutDevice));
}

// Inserts rows with fixed ids and does not look for existing ones, so it expects tables that do
// not hold them yet. Each parent is inserted before the rows that refer to it: categories, then
// sub-categories, then their services.
void SignInEndpoints::seed() {
    StandinStore& store = m_server.store();
    // Declared outside the loops so that the numbering runs on across sub-categories and a service
    // id is unique in the whole table.
    qint64 serviceId = 0;
    for (const SeedCategory& category : kCategories)
        store.exec(QStringLiteral("INSERT INTO categories (id, name, login_type) VALUES (?, ?, ?)"),
                   {category.id, QString::fromLatin1(category.name),
                    QString::fromLatin1(category.loginType)});
    for (const SeedSubCategory& sub : kSubCategories) {
        store.exec(
            QStringLiteral("INSERT INTO sub_categories (id, category_id, name) VALUES (?, ?, ?)"),
            {sub.id, sub.categoryId, QString::fromLatin1(sub.name)});
        for (const QString& name : QString::fromLatin1(sub.services).split(QLatin1Char(',')))
            store.exec(QStringLiteral("INSERT INTO register_services (id, sub_category_id, name)"
                                      " VALUES (?, ?, ?)"),
                       {++serviceId, sub.id, name});
    }
}

// Draws 0 to 9999 and pads to four places with zeros, so 42 becomes "0042". The code is a text and
// is compared as one; read as a number it would lose its leading zeros.
QString SignInEndpoints::newCode() const {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                    QLatin1Char('0'));
}

// Writes four 32-bit words as eight hexadecimal digits each, which gives 32 characters. The
// padding keeps the length fixed: a word of 0x1f is written as "0000001f".
QString SignInEndpoints::newToken() const {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString token;
    for (const quint32 word : words)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}

// Only a recorded step of exactly 3 can become 4, so an account at step 1 or 2 stays there
// whatever its profile holds. The profile is looked up only in that case.
qint64 SignInEndpoints::registerStep(qint64 userId) {
    const qint64 step = recordedStep(userId);
    return step == 3 && ProfileEndpoints::hasCompletedPersonalProfile(m_server, userId) ? 4 : step;
}

// A step from the salesmen endpoints wins over everything in the users row. Otherwise an unknown
// user or an unverified e-mail gives 1, a verified one without a category 2, and one with a
// category 3. The customer check has to come before the category check, or a customer, who never
// chooses a category, would stay at 2.
qint64 SignInEndpoints::recordedStep(qint64 userId) {
    if (const auto salesmanStep = m_server.salesmen().registrationStepOf(userId))
        return *salesmanStep;
    const auto user = m_server.store().row(
        QStringLiteral("SELECT verify_email, category_id, login_type FROM users WHERE id = ?"),
        {userId});
    if (!user || intOf(*user, "verify_email") == 0)
        return 1;
    // A customer has no business type to choose.
    if (user->value(QStringLiteral("login_type")).toString() == QLatin1String("customer"))
        return 3;
    return user->value(QStringLiteral("category_id")).isNull() ? 2 : 3;
}

// Signing up and signing in are one call: an unknown number gets a users row, a known one keeps
// its own. The number is not marked as verified until verifyPhone accepts the code.
JsonObject SignInEndpoints::step1(EndpointCall& call) {
    const auto [country, phone] = phoneOf(call);
    StandinStore& store = m_server.store();
    qint64 userId =
        store.number(QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
                     {country, phone});
    // The lookup gives 0 when no row matches, so 0 is taken to mean a new number and must not be
    // the id of a real user.
    if (userId == 0) {
        userId = store.insert(
            QStringLiteral("INSERT INTO users (phone, country_code, created_at) VALUES (?, ?, ?)"),
            {phone, country, m_server.nowText()});
        // A business made here starts empty: it is no demo business.
        store.exec(QStringLiteral("INSERT INTO signed_up_users (user_id) VALUES (?)"), {userId});
    }
    // A new request replaces the code kept for this number, so only the last one sent is accepted.
    const QString code = newCode();
    // The key "+91 9876543210" has to be built in the same way here, in resendPhoneCode and in
    // verifyPhone; a different separator in one of them would make every code invalid.
    const QString recipient = country + QLatin1Char(' ') + phone;
    m_phoneCodes.insert(recipient, code);
    m_server.sendCode(recipient, code);
    return corvane::LoginEntity{
        .status = 1, .message = QStringLiteral("OTP sent successfully"), .userId = userId}
        .toJson();
}

// Works as step1 does, except that it never creates a user.
JsonObject SignInEndpoints::resendPhoneCode(EndpointCall& call) {
    const auto [country, phone] = phoneOf(call);
    const qint64 userId = m_server.store().number(
        QStringLiteral("SELECT id FROM users WHERE country_code = ? AND phone = ?"),
        {country, phone});
    // A number that has not been through step1 has nothing to resend, so it is refused rather than
    // signed up.
    if (userId == 0)
        throw RequestRefused(QStringLiteral("Unknown mobile number"));
    const QString code = newCode();
    const QString recipient = country + QLatin1Char(' ') + phone;
    m_phoneCodes.insert(recipient, code);
    m_server.sendCode(recipient, code);
    return corvane::ResendMobileOtpEntity{
        .status = 1, .message = QStringLiteral("OTP sent successfully"), .userId = userId}
        .toJson();
}

// The checks run before anything changes: the user must exist, a user_id that was sent must fit,
// and the code must match. Only then is the code used up, the number marked as verified and a
// session opened.
JsonObject SignInEndpoints::verifyPhone(EndpointCall& call) {
    const auto [country, phone] = phoneOf(call);
    const QString otp = call.fields.requiredText("otp");
    StandinStore& store = m_server.store();
    // Read before the update below, so this row still holds the old verify_sms; the answer sets
    // that field to 1 itself.
    const auto user =
        store.row(QStringLiteral("SELECT * FROM users WHERE country_code = ? AND phone = ?"),
                  {country, phone});
    if (!user)
        throw RequestRefused(QStringLiteral("Unknown mobile number"));
    const qint64 userId = intOf(*user, "id");
    // user_id is optional, but when sent it must be the owner of the phone number.
    if (const auto given = call.fields.integer("user_id"); given && *given != userId)
        throw RequestRefused(QStringLiteral("Unknown user"));
    const QString recipient = country + QLatin1Char(' ') + phone;
    // value() gives an empty text for a number without a pending code, so contains() settles that
    // case first. A wrong code leaves the pending one in place, and the user can try again.
    if (!m_phoneCodes.contains(recipient) || m_phoneCodes.value(recipient) != otp)
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    // A code works once: a second sign-in with it is refused until step1 or a resend makes a new
    // one.
    m_phoneCodes.remove(recipient);

    const QString token = newToken();
    const QString device = call.request.deviceName.isEmpty() ? QStringLiteral("Unknown device")
                                                             : call.request.deviceName;
    store.exec(QStringLiteral("UPDATE users SET verify_sms = 1 WHERE id = ?"), {userId});
    // Each verified sign-in adds a row and removes none, so a user can be signed in on several
    // devices at once. These rows are what devices() lists and the two logout calls delete.
    store.insert(QStringLiteral("INSERT INTO sessions (user_id, token, device_name, last_active)"
                                " VALUES (?, ?, ?, ?)"),
                 {userId, token, device, m_server.nowText()});
    corvane::VerifyPhoneOtpUserData data;
    data.id = userId;
    data.username = nullableText(*user, "username");
    data.email = nullableText(*user, "email");
    data.phoneno = phone;
    data.countryCode = country;
    data.verifySms = 1;
    data.userToken = token;
    data.verifyEmail = intOf(*user, "verify_email");
    data.categoryId = nullableInt(*user, "category_id");
    data.subCategoryId = nullableInt(*user, "sub_category_id");
    data.deviceName = device;
    data.createdAt = textOf(*user, "created_at");
    // The step, the login type and emailVerifyed tell the app where to go on. A user just created
    // by step1 has no verified e-mail and normally gets step 1; one who finished earlier gets 3 or
    // 4.
    return corvane::VerifyPhoneOtpEntity{.status = 1,
                                         .message = QStringLiteral("OTP verified successfully"),
                                         .emailVerifyed = intOf(*user, "verify_email"),
                                         .registerStep = registerStep(userId),
                                         .loginType = nullableText(*user, "login_type"),
                                         .userData = std::move(data)}
        .toJson();
}

// Here the user is known from the session, so a user_id in the request is only compared with it
// and never used to choose the account.
JsonObject SignInEndpoints::sendEmailCode(EndpointCall& call, bool resend) {
    if (const auto given = call.fields.integer("user_id"); given && *given != call.userId())
        throw RequestRefused(QStringLiteral("Unknown user"));
    // Required but not saved at this point: verifyEmail asks for the name again and writes it
    // together with the address.
    const QString username = call.fields.requiredText("username");
    const QString email = call.fields.requiredText("email");
    if (!emailAddress().match(email).hasMatch())
        throw RequestRefused(QStringLiteral("Please enter a valid email address"));
    const QString code = newCode();
    // Kept by user and not by address, so asking for a code for a second address makes the first
    // address's code useless. The address is stored beside the code for verifyEmail to compare.
    m_emailCodes.insert(call.userId(), EmailCode{email, code});
    m_server.sendCode(email, code);
    const QString message = QStringLiteral("OTP sent to your email");
    if (resend)
        return corvane::EmailResendOtpEntity{.status = 1, .message = message}.toJson();
    return corvane::EmailSendOtpEntity{.status = 1, .message = message}.toJson();
}

// Nothing is written to the users row until the code matches, so a mistyped address never replaces
// the stored one.
JsonObject SignInEndpoints::verifyEmail(EndpointCall& call) {
    if (const auto given = call.fields.integer("user_id"); given && *given != call.userId())
        throw RequestRefused(QStringLiteral("Unknown user"));
    const QString username = call.fields.requiredText("username");
    const QString email = call.fields.requiredText("email");
    const QString otp = call.fields.requiredText("otp");
    const auto pending = m_emailCodes.constFind(call.userId());
    // The end check must come first, since the iterator cannot be read without an entry. The
    // address must equal the one the code went to, letter case included; otherwise a code sent to
    // one address could confirm another.
    if (pending == m_emailCodes.constEnd() || pending->email != email || pending->code != otp)
        throw RequestRefused(QStringLiteral("Invalid OTP"));
    // This invalidates the iterator pending, which must not be read after this line.
    m_emailCodes.remove(call.userId());
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("UPDATE users SET username = ?, email = ?, verify_email = 1"
                              " WHERE id = ?"),
               {username, email, call.userId()});
    // Read after the update; phone, verify_sms, created_at and login_type come from here, the name
    // and address from the request.
    const QVariantMap user =
        *store.row(QStringLiteral("SELECT * FROM users WHERE id = ?"), {call.userId()});
    corvane::EmailVerifiedUser record;
    record.id = call.userId();
    record.username = username;
    record.countryCode = textOf(user, "country_code");
    record.phoneno = textOf(user, "phone");
    record.email = email;
    record.verifySms = intOf(user, "verify_sms");
    record.verifyEmail = 1;
    record.createdAt = textOf(user, "created_at");
    // registerStep runs after the update and so sees the verified e-mail: an ordinary account
    // without a category moves from step 1 to 2 in this answer.
    return corvane::EmailVerifiedEntity{.status = 1,
                                        .message = QStringLiteral("Email verified successfully"),
                                        .registerStep = registerStep(call.userId()),
                                        .loginType = nullableText(user, "login_type"),
                                        .user = std::move(record)}
        .toJson();
}

// The table has no status that is read here, so each category is answered as "Active";
// subCategories does the same.
JsonObject SignInEndpoints::categories(EndpointCall&) {
    QList<corvane::CategoryData> list;
    for (const QVariantMap& row :
         m_server.store().rows(QStringLiteral("SELECT id, name FROM categories ORDER BY id")))
        list.append(corvane::CategoryData{.id = intOf(row, "id"),
                                          .name = textOf(row, "name"),
                                          .status = QStringLiteral("Active")});
    return corvane::CategoryEntity{.status = 1, .message = QString(), .data = std::move(list)}
        .toJson();
}

// The category is looked up first so that an unknown id is refused, while a known category without
// sub-categories gets an empty list.
JsonObject SignInEndpoints::subCategories(EndpointCall& call) {
    const qint64 categoryId = call.fields.requiredInteger("category_id");
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM categories WHERE id = ?"),
                     {categoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown category"));
    QList<corvane::SubCategoryData> list;
    for (const QVariantMap& row :
         store.rows(QStringLiteral(
                        "SELECT id, name FROM sub_categories WHERE category_id = ? ORDER BY id"),
                    {categoryId}))
        list.append(corvane::SubCategoryData{.id = intOf(row, "id"),
                                             .categoryId = categoryId,
                                             .name = textOf(row, "name"),
                                             .status = QStringLiteral("Active")});
    return corvane::SubCategoryEntity{.status = 1, .message = QString(), .data = std::move(list)}
        .toJson();
}

// The ids listed here are the ones step3 expects in service_id, and step3 accepts them only
// together with this same sub-category.
JsonObject SignInEndpoints::services(EndpointCall& call) {
    const qint64 subCategoryId = call.fields.requiredInteger("sub_category_id");
    StandinStore& store = m_server.store();
    if (store.number(QStringLiteral("SELECT count(*) FROM sub_categories WHERE id = ?"),
                     {subCategoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown sub-category"));
    QList<corvane::SubCategoryServiceListData> list;
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT id, name FROM register_services WHERE sub_category_id = ?"
                            " ORDER BY id"),
             {subCategoryId}))
        list.append({.id = intOf(row, "id"), .name = textOf(row, "name")});
    return corvane::SubCategoryServiceListEntity{
        .status = 1, .message = QString(), .data = std::move(list)}
        .toJson();
}

// This answer carries the step as text, so step 2 goes out as "2".
JsonObject SignInEndpoints::registrationStep(EndpointCall& call) {
    return corvane::StepCounterEntity{.status = 1,
                                      .registrationStep =
                                          QString::number(registerStep(call.userId())),
                                      .message = QString()}
        .toJson();
}

// All ids are checked against the seeded tables before the single UPDATE, so a refused request
// leaves the account as it was. A later call replaces the earlier choice of category, sub-category
// and services.
JsonObject SignInEndpoints::step3(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 categoryId = call.fields.requiredInteger("category_id");
    const auto category =
        store.row(QStringLiteral("SELECT * FROM categories WHERE id = ?"), {categoryId});
    if (!category)
        throw RequestRefused(QStringLiteral("Unknown category"));
    // Optional, but when given it must belong to the chosen category: sub-category 3 is refused
    // with category 1, because it is listed under category 2.
    const std::optional<qint64> subCategoryId = call.fields.integer("sub_category_id");
    if (subCategoryId &&
        store.number(QStringLiteral("SELECT count(*) FROM sub_categories WHERE id = ? AND"
                                    " category_id = ?"),
                     {*subCategoryId, categoryId}) == 0)
        throw RequestRefused(QStringLiteral("Unknown sub-category"));
    QStringList serviceIds;
    // Empty pieces are skipped and blanks trimmed, so "5, 6,,7" is stored as "5,6,7". An empty
    // field means no services.
    for (const QString& piece :
         call.fields.text("service_id").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        // The sub-category test stands before the query because the query reads its value;
        // services without a sub-category are refused. With sub-category 2, which owns services 5
        // to 7, the id 8 is refused and the whole request with it.
        if (!ok || !subCategoryId ||
            store.number(QStringLiteral("SELECT count(*) FROM register_services WHERE id = ? AND"
                                        " sub_category_id = ?"),
                         {id, *subCategoryId}) == 0)
            throw RequestRefused(QStringLiteral("Unknown service: ") + piece.trimmed());
        serviceIds.append(QString::number(id));
    }
    const QString loginType = textOf(*category, "login_type");
    // coalesce keeps a business name that is already set; otherwise the category gives one, such
    // as "My Garage". An absent sub-category is written as NULL, not as 0.
    store.exec(QStringLiteral("UPDATE users SET category_id = ?, sub_category_id = ?,"
                              " login_type = ?, service_ids = ?,"
                              " business_name = coalesce(business_name, ?) WHERE id = ?"),
               {categoryId, subCategoryId ? QVariant(*subCategoryId) : QVariant(), loginType,
                serviceIds.join(QLatin1Char(',')),
                QStringLiteral("My ") + textOf(*category, "name"), call.userId()});
    // The catalogue starts with the services chosen here.
    CatalogueEndpoints::addChosenServices(m_server, call.userId());
    const QVariantMap user =
        *store.row(QStringLiteral("SELECT * FROM users WHERE id = ?"), {call.userId()});
    corvane::CategorySaveUser record;
    record.id = call.userId();
    record.username = nullableText(user, "username");
    record.email = nullableText(user, "email");
    record.phoneno = textOf(user, "phone");
    record.countryCode = textOf(user, "country_code");
    record.verifySms = intOf(user, "verify_sms");
    record.verifyEmail = intOf(user, "verify_email");
    record.categoryId = QString::number(categoryId);
    // Left unset when no sub-category was chosen, in line with the NULL in the table.
    if (subCategoryId)
        record.subCategoryId = QString::number(*subCategoryId);
    record.createdAt = textOf(user, "created_at");
    return corvane::CategorySaveEntity{.status = 1,
                                       .message = QStringLiteral("Business type saved"),
                                       .registerStep = 3,
                                       .loginType = loginType,
                                       .user = std::move(record)}
        .toJson();
}

// Deletes only the session that made this call; the user's other devices keep theirs.
JsonObject SignInEndpoints::logout(EndpointCall& call) {
    m_server.store().exec(QStringLiteral("DELETE FROM sessions WHERE id = ?"),
                          {call.session->sessionId});
    return corvane::LogoutEntity{.status = 1, .message = QStringLiteral("Logout successfully")}
        .toJson();
}

// The id answered for each device is the id of its session row, which logoutDevice takes back as
// session_id.
JsonObject SignInEndpoints::devices(EndpointCall& call) {
    QList<corvane::LoginDevice> list;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, user_id, device_name, last_active FROM sessions"
                            " WHERE user_id = ? ORDER BY id"),
             {call.userId()}))
        list.append(corvane::LoginDevice{.id = intOf(row, "id"),
                                         .userId = intOf(row, "user_id"),
                                         .deviceName = textOf(row, "device_name"),
                                         .lastActive = textOf(row, "last_active")});
    return corvane::LoginDeviceListResponse{
        .status = 1, .message = QString(), .data = std::move(list)}
        .toJson();
}

// The calling device may name its own session too, and then this works like logout.
JsonObject SignInEndpoints::logoutDevice(EndpointCall& call) {
    const qint64 sessionId = call.fields.requiredInteger("session_id");
    StandinStore& store = m_server.store();
    // The count also asks for the user, so the session of another account gets the same answer as
    // one that does not exist.
    if (store.number(QStringLiteral("SELECT count(*) FROM sessions WHERE id = ? AND user_id = ?"),
                     {sessionId, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown device"));
    store.exec(QStringLiteral("DELETE FROM sessions WHERE id = ?"), {sessionId});
    return corvane::LogoutResponse{.status = 1,
                                   .message = QStringLiteral("Device logged out successfully")}
        .toJson();
}

} // namespace standin
