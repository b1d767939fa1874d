/*
 * Words the text of a WhatsApp message from stored records and hands it back; nothing is sent from
 * here. addTo() registers compose(), which picks the wording by the request's type and reads the
 * customer or job card under the caller's own user id. Refusals come back as ordinary answers with
 * success 0 and a message, not as exceptions.
 */
#include "standin/card_message_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QVariantMap>

#include <optional>

namespace standin {

using platform::json::JsonObject;

namespace {

JsonObject refused(const QString& message) {
    JsonObject answer;
    answer["success"] = 0;
    answer["message"] = platform::json::toJsonString(message);
    return answer;
}

// Whole rupees go without decimals and other amounts with two digits: 150000 gives "1500", and
// 150005 gives "1500.05", its zero coming from the padding.
QString rupees(qint64 paise) {
    const qint64 whole = paise / 100;
    const qint64 rest = std::abs(paise % 100);
    return rest == 0 ? QString::number(whole)
                     : QStringLiteral("%1.%2").arg(whole).arg(rest, 2, 10, QLatin1Char('0'));
}

} // namespace

void CardMessageEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("direct_whatsapp_send_message"),
              [this](EndpointCall& c) { return compose(c); });
}

JsonObject CardMessageEndpoints::compose(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const QString id = call.fields.text("id").trimmed();
    const QString type = call.fields.text("type").trimmed();
    if (id.isEmpty() || type.isEmpty())
        return refused(QStringLiteral("\"id\" and \"type\" are required"));
    // The username stands in only when the business name is NULL; an empty business name is taken
    // as it is.
    const std::optional<QVariantMap> owner =
        store.row(QStringLiteral("SELECT coalesce(business_name, username, '') AS name FROM users"
                                 " WHERE id = ?"),
                  {call.userId()});
    const QString business = owner ? owner->value(QStringLiteral("name")).toString() : QString();
    QString text;
    if (type == QLatin1String("inquiry")) {
        // A customer of this business, by the customer's id.
        const std::optional<QVariantMap> customer =
            store.row(QStringLiteral("SELECT name FROM customers WHERE id = ? AND owner_id = ?"),
                      {id, call.userId()});
        const QString name =
            customer ? customer->value(QStringLiteral("name")).toString() : QString();
        // An unknown customer, or one of another business, is greeted as "there" rather than
        // refused. The single arg() call fills both places at once, so a "%2" inside a name is not
        // filled in.
        text = QStringLiteral("Hello %1, thank you for contacting %2. How can we help you?")
                   .arg(name.isEmpty() ? QStringLiteral("there") : name, business);
    } else if (type == QLatin1String("jobcard") || type == QLatin1String("due_payment_jobcard")) {
        // The left join still finds a card without a customer, whose name then reads as empty.
        const std::optional<QVariantMap> card = store.row(
            QStringLiteral("SELECT j.number, j.status, j.final_total_paise, c.name FROM job_cards j"
                           " LEFT JOIN customers c ON c.id = j.customer_id"
                           " WHERE j.id = ? AND j.owner_id = ?"),
            {id, call.userId()});
        if (!card)
            return refused(QStringLiteral("Job card not found"));
        // Padded to four digits: 7 becomes JC-0007, while 12345 stays whole.
        const QString number = QStringLiteral("JC-%1").arg(
            card->value(QStringLiteral("number")).toLongLong(), 4, 10, QLatin1Char('0'));
        const QString name = card->value(QStringLiteral("name")).toString();
        if (type == QLatin1String("jobcard")) {
            // A status sent with the request wins over the stored one.
            const QString status = call.fields.text("status").trimmed();
            text = QStringLiteral("Dear %1, your job card %2 at %3 is now %4.")
                       .arg(name, number, business,
                            status.isEmpty() ? card->value(QStringLiteral("status")).toString()
                                             : status);
        } else {
            // Payments are read by card id alone, since the lookup above has already tied the card
            // to the caller. With none, the sum is 0 and the full total is due.
            const qint64 paid =
                store.number(QStringLiteral("SELECT coalesce(sum(amount_paise), 0) FROM payments"
                                            " WHERE job_card_id = ?"),
                             {id});
            const qint64 due = card->value(QStringLiteral("final_total_paise")).toLongLong() - paid;
            text = QStringLiteral("Dear %1, Rs. %2 is due on your job card %3 at %4.")
                       .arg(name, rupees(due), number, business);
        }
    } else {
        return refused(QStringLiteral("Unknown message type"));
    }
    JsonObject answer;
    answer["success"] = 1;
    answer["message"] = "Message generated";
    answer["send_wp_messge"] = platform::json::toJsonString(text);
    return answer;
}

} // namespace standin
