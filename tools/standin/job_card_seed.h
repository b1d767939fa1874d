// The seed of `--seed-jobcards N`: the first garage (a demo garage with a complete business
// profile when there is none) gets N job cards with the customers, vehicles, employees,
// payments, reminders, leads and reviews around them.
//
// Every job card is saved through the job card create endpoint with the fields the app's own
// save sends: each item line carries its catalogue row's HSN code and GST rate, "gst_tax" is
// that rate in percent, and the GST breakdown is the app's own bill calculator's for the line
// (tax exclusive, CGST and SGST), no round-off (the invoice settings' default), and the garage's
// account settings bill with GST. So a seeded job card opens in the app with the
// totals its list row shows.
#pragma once

#include <QString>
#include <QStringList>

namespace standin {

class StandinServer;

class JobCardSeed final {
public:
    explicit JobCardSeed(StandinServer& server)
        : m_server(server) {}

    // The status words of a garage's job cards, which the seeded cards are spread over.
    [[nodiscard]] static const QStringList& garageStatuses();

    void run(int count);

private:
    qint64 garage();
    void completeDemoProfile(qint64 owner);
    void ensureEmployees(qint64 owner);
    void seedLeads(qint64 owner);
    void seedReviews(qint64 owner);

    StandinServer& m_server;
};

} // namespace standin
