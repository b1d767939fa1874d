#include "standin/whatsapp_dashboard_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QDateTime>

namespace standin {

namespace {

using platform::json::JsonObject;

const char* const kStates[] = {"sent", "delivered", "read", "failed", "pending"};

// Paise as the service writes a charge: two decimals.
QString rupees(qint64 paise) {
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

bool tableExists(StandinStore& store, const QString& name) {
    return store.number(QStringLiteral(
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                        {name}) > 0;
}

} // namespace

void WhatsAppDashboardEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("whatsapp_dashboard_report"),
              [this](EndpointCall& call) { return report(call); });
}

void WhatsAppDashboardEndpoints::ensureSeeded(qint64 ownerId) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_dashboard_messages (id INTEGER PRIMARY KEY, "
        "owner_id INTEGER NOT NULL, state TEXT NOT NULL, charge_paise INTEGER NOT NULL, "
        "sent_on TEXT NOT NULL)"));
    if (store.number(QStringLiteral("SELECT count(*) FROM whatsapp_dashboard_messages WHERE "
                                    "owner_id = ?"),
                     {ownerId}) > 0)
        return;
    // Only a demo business has a sending history it did not make.
    if (!m_server.isDemoBusiness(ownerId))
        return;
    // A message a day for the last month, in turn read, delivered, sent, failed and pending; a
    // failed message costs nothing.
    const QDate today = m_server.now().date();
    for (int i = 0; i < kSeededMessages; ++i) {
        const char* state = kStates[(i + 2) % 5];
        const qint64 charge = QLatin1String(state) == QLatin1String("failed") ? 0 : kChargePaise;
        store.exec(
            QStringLiteral("INSERT INTO whatsapp_dashboard_messages (owner_id, state, "
                           "charge_paise, sent_on) VALUES (?, ?, ?, ?)"),
            {ownerId, QString::fromLatin1(state), charge, today.addDays(-i).toString(Qt::ISODate)});
    }
}

JsonObject WhatsAppDashboardEndpoints::report(EndpointCall& call) {
    const qint64 owner = call.userId();
    ensureSeeded(owner);
    // The templates and campaigns as their lists show them (a demo business's are made on the
    // first look at either), so that the totals count the rows those lists hold.
    (void)m_server.callAs(owner, QStringLiteral("campaign_list"), {});
    StandinStore& store = m_server.store();
    const QString from = call.fields.text("start_date").trimmed();
    const QString to = call.fields.text("end_date").trimmed();
    const QString first = from.isEmpty() ? QStringLiteral("0000-01-01") : from;
    const QString last = to.isEmpty() ? QStringLiteral("9999-12-31") : to;
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "WhatsApp dashboard report";
    const auto ownRows = [&](const QString& table) -> qint64 {
        if (!tableExists(store, table))
            return 0;
        return store.number(QStringLiteral("SELECT count(*) FROM %1 WHERE owner_id = ?").arg(table),
                            {owner});
    };
    answer["totoal_templates"] = ownRows(QStringLiteral("whatsapp_templates"));
    answer["totoal_campaign"] = ownRows(QStringLiteral("whatsapp_campaigns"));
    qint64 total = 0;
    qint64 totalPaise = 0;
    for (const char* state : kStates) {
        const auto row = store.row(
            QStringLiteral("SELECT count(*) AS n, coalesce(sum(charge_paise), 0) AS paise FROM "
                           "whatsapp_dashboard_messages WHERE owner_id = ? AND state = ? AND "
                           "sent_on BETWEEN ? AND ?"),
            {owner, QString::fromLatin1(state), first, last});
        const qint64 count = row ? row->value(QStringLiteral("n")).toLongLong() : 0;
        const qint64 paise = row ? row->value(QStringLiteral("paise")).toLongLong() : 0;
        total += count;
        totalPaise += paise;
        answer[state] = count;
        answer[std::string(state) + "_charge"] = rupees(paise).toStdString();
    }
    answer["total"] = total;
    answer["total_charge"] = rupees(totalPaise).toStdString();
    return answer;
}

} // namespace standin
