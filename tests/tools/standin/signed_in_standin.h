// A stand-in in this process on an in-memory database, with a client and the sign-in steps the
// stand-in tests share; each test's fixture derives from it and adds its own records.
#pragma once

#include "standin_client.h"

#include "standin/standin_server.h"

#include "platform/async/fake_clock.h"
#include "platform/json/json.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace standintest {

// The text of `key` in `object` (numbers as their text); empty when missing or null.
QString textAt(const platform::json::JsonObject& object, const char* key);
// The whole number at `key`; -1 when missing or not a whole number.
qint64 intAt(const platform::json::JsonObject& object, const char* key);

// Where the stand-in tests' clock starts: a fixed local moment, so that no answer depends on the
// day or hour the test runs.
QDateTime standinStart();

struct SignedInStandin {
    // Starts the stand-in; `client` talks to it, not signed in yet.
    SignedInStandin();
    // The same, on `standinClock` (not owned) instead of `clock`.
    explicit SignedInStandin(platform::async::Clock& standinClock);
    // The same, on the database file `databasePath` (made when missing, else opened as it is).
    explicit SignedInStandin(const QString& databasePath);

    // The stand-in's clock: it moves only when the test moves it. Its today is the tests' today.
    platform::async::FakeClock clock{standinStart()};
    standin::StandinServer server{{.databasePath = QStringLiteral(":memory:"),
                                   .filesFolder = {},
                                   .printConsole = false,
                                   .clock = &clock}};
    // The last code the stand-in sent to a phone or e-mail.
    QString lastCode;
    std::unique_ptr<StandinClient> client;
    // The user `signIn` signed in.
    qint64 me = 0;

    // Signs `client` in as `phone` through the phone steps and sets `me`.
    void signIn(const QString& phone);
    // signIn, then the e-mail and business steps of a garage.
    void signInGarage(const QString& phone);
    // signInGarage, and the garage is a demo business: it has the demo rows (the shared
    // catalogue, WhatsApp history, a bank account, a week of attendance) on first use.
    void signInDemoGarage(const QString& phone);
    // A second client signed in as `phone` through the phone steps.
    std::unique_ptr<StandinClient> signedInClient(const QString& phone);

private:
    void start();
    void phoneSteps(StandinClient& who, const QString& phone);
};

} // namespace standintest
