#include "standin/menu_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QRegularExpression>

namespace standin {

namespace {

using platform::json::JsonObject;
using platform::json::toJsonString;

// The roles a session may switch to.
bool isRole(const QString& type) {
    for (const char* role :
         {"customer", "garage", "shop", "salesman", "garage_employee", "shop_employee"})
        if (type == QLatin1String(role))
            return true;
    return false;
}

const char kPrivacyHtml[] =
    "<h1>Privacy Policy</h1>"
    "<p>We collect only what a business needs to run its job cards: the names, phone numbers "
    "and vehicles of its customers, and the payments recorded against them.</p>"
    "<h2>What we keep</h2>"
    "<ul><li>Your business profile and your employees' accounts.</li>"
    "<li>Customers, vehicles, job cards, bills and vouchers you enter.</li>"
    "<li>Messages you send to customers through the app.</li></ul>"
    "<h2>Your rights</h2>"
    "<p>You may export your data at any time, or ask us to delete your account. Write to "
    "<a href=\"mailto:privacy@velkora.example\">privacy@velkora.example</a> or call "
    "<a href=\"tel:+912040001000\">020 4000 1000</a>.</p>"
    "<p>Read more on <a href=\"https://velkora.example/privacy\">our website</a>.</p>";

const char kTermsHtml[] =
    "<h1>Terms &amp; Conditions</h1>"
    "<p>By using the app you agree to these terms.</p>"
    "<h2>Your account</h2>"
    "<ol><li>Keep your sign-in codes to yourself.</li>"
    "<li>Bills and vouchers you save are yours; you are responsible for their GST details.</li>"
    "<li>Plans are billed in advance and renew unless cancelled.</li></ol>"
    "<h2>Contact</h2>"
    "<p>Questions: <a href=\"mailto:support@velkora.example\">support@velkora.example</a>.</p>";

// The referral points of every business: two earned, one pending, in the last weeks.
struct ReferralRow {
    int daysAgo;
    const char* name;
    const char* type;
    int points;
};
constexpr ReferralRow kReferralRows[] = {
    {14, "Shree Auto Works", "Earned", 100},
    {18, "Sai Laundry", "Pending", 50},
    {31, "Kumar Repairs", "Earned", 100},
};

} // namespace

void MenuEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("contact_us"), [this](EndpointCall& c) { return contactUs(c); });
    table.add(QStringLiteral("switch_to_customer"),
              [this](EndpointCall& c) { return switchToCustomer(c); });
    table.add(
        QStringLiteral("privacy-policy"),
        [this](EndpointCall&) {
            return legalPage(QStringLiteral("Privacy Policy"), QString::fromUtf8(kPrivacyHtml));
        },
        EndpointTable::Access::Public);
    table.add(
        QStringLiteral("terms-conditions"),
        [this](EndpointCall&) {
            return legalPage(QStringLiteral("Terms & Conditions"), QString::fromUtf8(kTermsHtml));
        },
        EndpointTable::Access::Public);
    table.add(QStringLiteral("contact_us_store"),
              [this](EndpointCall& c) { return storeContactMessage(c); });
    table.add(QStringLiteral("referral_point_list"),
              [this](EndpointCall& c) { return referralPoints(c); });
}

// No status and no data envelope: the helpline, a relationship manager and the user's own
// contact data.
JsonObject MenuEndpoints::contactUs(EndpointCall& call) {
    const auto user = m_server.store().row(
        QStringLiteral("SELECT username, country_code, phone, email FROM users WHERE id = ?"),
        {call.userId()});
    JsonObject office;
    office["Contact Phone"] = "020 4000 1000, 020 4000 2000";
    office["Whatsapp No"] = "9800012345";
    office["Contact Email"] = "support@velkora.example";
    office["Address"] = "Pune, Maharashtra";
    office["Opening Hours"] = "Mon-Sat 9:00 AM - 7:00 PM";
    JsonObject manager;
    manager["Name"] = "Priya Kulkarni";
    manager["Contact Phone"] = "9800054321";
    JsonObject answer;
    answer["office_helpline"] = office;
    answer["relationship_manager"] = manager;
    if (user) {
        JsonObject self;
        self["name"] = RowJson::value(user->value(QStringLiteral("username")));
        self["countryCode"] = RowJson::value(user->value(QStringLiteral("country_code")));
        self["phoneno"] = RowJson::value(user->value(QStringLiteral("phone")));
        self["email"] = RowJson::value(user->value(QStringLiteral("email")));
        answer["user"] = self;
    }
    return answer;
}

// Moves the signed-in user to the role asked for ("login_type"), answering the new and the
// previous role.
JsonObject MenuEndpoints::switchToCustomer(EndpointCall& call) {
    const QString requested = call.fields.text("login_type").toLower();
    if (!isRole(requested))
        throw RequestRefused(QStringLiteral("Invalid login type"));
    StandinStore& store = m_server.store();
    const auto user =
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {call.userId()});
    const QString previous =
        user ? user->value(QStringLiteral("login_type")).toString() : QString();
    store.exec(QStringLiteral("UPDATE users SET login_type = ? WHERE id = ?"),
               {requested, call.userId()});
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Switched successfully";
    answer["login_type"] = toJsonString(requested);
    answer["previous_type"] = toJsonString(previous);
    answer["switch_to_customer_btn_display"] = "true";
    return answer;
}

// The page's text with its titles and the time of its last update; no sign-in needed.
JsonObject MenuEndpoints::legalPage(const QString& title, const QString& html) {
    JsonObject data;
    data["id"] = 1;
    data["page_title"] = toJsonString(title);
    data["long_description"] = toJsonString(html);
    data["meta_title"] = toJsonString(title);
    data["meta_description"] =
        "This page explains how the Velkora app handles your business's data and what you agree "
        "to when you use it.";
    // Written two years ago, last changed some weeks ago.
    const QDateTime now = m_server.now().toUTC();
    const QString stamp = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'.000000Z'");
    data["created_at"] = toJsonString(now.addDays(-700).toString(stamp));
    data["updated_at"] = toJsonString(now.addDays(-26).toString(stamp));
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Page found";
    answer["data"] = data;
    return answer;
}

// Keeps a message of the "Contact Us" form; one without text or with an address that is no
// e-mail address is refused.
JsonObject MenuEndpoints::storeContactMessage(EndpointCall& call) {
    const QString message = call.fields.text("message").trimmed();
    const QString email = call.fields.text("email").trimmed();
    static const QRegularExpression address(
        QStringLiteral(R"(^[^@\s]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}$)"));
    if (message.isEmpty())
        throw RequestRefused(QStringLiteral("The message field is required."));
    if (!address.match(email).hasMatch())
        throw RequestRefused(QStringLiteral("The email must be a valid email address."));
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS contact_messages (id INTEGER PRIMARY KEY, user_id INTEGER,"
        " feedback_type TEXT, name TEXT, country_code TEXT, phone TEXT, email TEXT, message TEXT,"
        " business_name TEXT, created_at TEXT NOT NULL)"));
    store.insert(QStringLiteral("INSERT INTO contact_messages (user_id, feedback_type, name,"
                                " country_code, phone, email, message, business_name, created_at)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {call.userId(), call.fields.text("feedback_type"), call.fields.text("name"),
                  call.fields.text("countryCode"), call.fields.text("phone"), email, message,
                  call.fields.text("business_name"), m_server.nowText()});
    return StandinServer::envelope(1, QStringLiteral("Message sent successfully"));
}

JsonObject MenuEndpoints::referralPoints(EndpointCall&) {
    platform::json::JsonArray rows;
    int id = 1;
    for (const ReferralRow& row : kReferralRows) {
        JsonObject entry;
        entry["id"] = id++;
        entry["created_date"] = toJsonString(
            m_server.today().addDays(-row.daysAgo).toString(QStringLiteral("dd-MM-yyyy")));
        entry["referral_user_name"] = row.name;
        entry["point_type"] = row.type;
        entry["points"] = row.points;
        rows.push_back(entry);
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Referral points";
    answer["referral_point_list"] = rows;
    return answer;
}

} // namespace standin
