// What every write posts to the books (Books), read back from what the write stored, so that an
// update reposts, a delete takes the postings away and an older file is posted the same way.
//
// | write                          | debit                                   | credit |
// |--------------------------------|-----------------------------------------|------------------------------------------|
// | sale                           | party ("Debit") or the cash/bank account | Sales (with the
// discount), output GST,   | |                                | named by "payment_type"; Discount
// | transport to Sales, Round Off            | | purchase                       | Purchase (with
// transport), input GST    | party or cash/bank                       | | credit note | Sales
// Returns, output GST               | party or cash/bank                       | | debit note |
// party or cash/bank                      | Purchase Returns, input GST              | | expense,
// GST expense           | the expense account (+ input GST)       | party or cash/bank | | cash,
// bank voucher, quick entry| Receipt: the cash/bank account           | the other account (Payment:
// swapped)     | | journal                        | its debit lines                         | its
// credit lines                         | | job card bill                  | the customer | Service
// Income, Parts Sales, output GST  | | job card payment, due payment  | the payment's account (Cash
// when none)  | the customer                             | | job card discount              |
// Discount                                | the customer                             | | AMC sale
// | the customer (the price of the sale day)| AMC Income; a payment: cash/bank / customer |
//
// The round-off of a bill is what is left between its final total and its parts. Sales, debit
// notes and job card parts move stock out, purchases and credit notes move it in, for the lines
// that name a catalogue product. Estimates and orders post nothing, nor does a "Canceled" job
// card.
#pragma once

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;

class BookKeeping final {
public:
    explicit BookKeeping(StandinServer& server)
        : m_server(server) {}

    // Wraps the write endpoints already in the table so that each posts what it stored.
    void addTo(EndpointTable& table);

    // Posts a stored voucher of any kind but the journal again (or takes its postings away when
    // it is gone).
    void postVoucher(qint64 owner, qint64 id);
    void postJournal(qint64 owner, qint64 id);
    void postQuickEntry(qint64 owner, qint64 id);
    // The bill of a job card and all its payments.
    void postJobCard(qint64 owner, qint64 id);
    void postAmcSale(qint64 owner, qint64 id);
    // Posts every stored document of every business once, when the books have not been kept
    // for them yet (a database an older stand-in wrote). A document whose accounts cannot be
    // found is left out, with a console line.
    void postOnce();
    // Posts every stored document again (after a seed wrote some directly).
    void postEverything();

private:
    StandinServer& m_server;
    // While an older database is posted: a payment into an account that is gone goes to Cash.
    bool m_catchingUp = false;
};

} // namespace standin
