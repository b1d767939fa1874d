// The demo customer that `--seed-jobcards N` adds once (found again by the phone number on later
// runs): the user +91 9000000005 "Demo Customer" (phone and e-mail verified, login type
// "customer"), a customer row with the same number and the car "GJ01 KL 4455" in the seeded
// garage (which gets an address in Navrangpura and its position, so the customer sees how far
// it is), three of the garage's job cards for that car (one delivered, paid and invoiced; one
// open with an advance, money due and a next-service reminder; one estimate), two drafts for the
// garage (the car with a complaint and a reminder; a shop draft with a product) and one
// "Created" appointment with the first draft; an inquiry the garage recorded for the customer
// and one marketplace order the customer placed with the garage.
#pragma once

#include <QtGlobal>

namespace standin {

class StandinServer;

class DemoCustomerSeed final {
public:
    // 9000000002 is the seeded garage employee's number.
    static constexpr const char* kPhone = "9000000005";
    static constexpr const char* kCountryCode = "+91";
    // "GJ01 AB 1234" is the first row of the vehicle import sample, imported into the same garage.
    static constexpr const char* kCarNumber = "GJ01 KL 4455";

    explicit DemoCustomerSeed(StandinServer& server)
        : m_server(server) {}

    // `garageOwner`: the seeded garage's user id. Returns the demo customer's user id.
    qint64 run(qint64 garageOwner);

private:
    qint64 user();
    void placeGarage(qint64 garageOwner);
    qint64 customerRow(qint64 garageOwner);
    qint64 car(qint64 garageOwner, qint64 customer);
    void jobCards(qint64 garageOwner, qint64 customer, qint64 vehicle);
    void draftsAndAppointment(qint64 garageOwner, qint64 userId, qint64 vehicle);
    void inquiryAndOrder(qint64 garageOwner, qint64 userId, qint64 customer);

    StandinServer& m_server;
};

} // namespace standin
