/*
 * Deletes one payment of a job card once two lookups have tied the card to the signed-in user and
 * the payment to that card. A failed lookup throws before anything is written.
 */
#include "standin/job_card_payment_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/field_reader.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

namespace standin {

using platform::json::JsonObject;

void JobCardPaymentEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_jobcard_payment_delete"),
              [this](EndpointCall& call) { return deletePayment(call); });
}

JsonObject JobCardPaymentEndpoints::deletePayment(EndpointCall& call) {
    const FieldReader& f = call.fields;
    const qint64 jobCardId = f.requiredInteger("jobsheet_id");
    const qint64 paymentId = f.requiredInteger("payment_id");
    StandinStore& store = m_server.store();
    // The owner is part of the lookup, so another business's card gets the same refusal as a card
    // that does not exist.
    if (!store.row(QStringLiteral("SELECT id FROM job_cards WHERE id = ? AND owner_id = ?"),
                   {jobCardId, call.userId()}))
        throw RequestRefused(QStringLiteral("Unknown job card: %1").arg(jobCardId));
    // A payment of a different card is refused here, which is why the delete below can go by the
    // payment's id alone.
    if (!store.row(QStringLiteral("SELECT id FROM payments WHERE id = ? AND job_card_id = ?"),
                   {paymentId, jobCardId}))
        throw RequestRefused(QStringLiteral("Unknown payment: %1").arg(paymentId));
    store.exec(QStringLiteral("DELETE FROM payments WHERE id = ?"), {paymentId});
    return StandinServer::envelope(1, QStringLiteral("Payment deleted successfully"));
}

} // namespace standin
