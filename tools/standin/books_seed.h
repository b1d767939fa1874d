// The books of a seeded garage, written through the endpoints as its owner would write them
// (StandinServer::callAs): the capital he brought in as cash, two suppliers with valid GSTINs,
// the spare parts the job cards use bought from them (on credit) the day before the first card,
// part of each supplier's bill paid in cash, and the month's rent by journal. Every day comes
// from the stand-in's clock.
#pragma once

#include <QDate>
#include <QList>

namespace standin {

class StandinServer;

class BooksSeed final {
public:
    explicit BooksSeed(StandinServer& server)
        : m_server(server) {}

    // For the garage `owner` whose job cards are made; `firstDay` is the first day anything
    // else is dated. Gives the suppliers' account ids.
    QList<qint64> run(qint64 owner, const QDate& firstDay);

    // The capital brought in: 2,00,000.00.
    static constexpr qint64 kCapitalPaise = 20000000;
    // The month's rent: 8,000.00.
    static constexpr qint64 kRentPaise = 800000;

private:
    QList<qint64> addSuppliers(qint64 owner);
    void buyParts(qint64 owner, const QList<qint64>& suppliers, const QDate& day);

    StandinServer& m_server;
};

} // namespace standin
