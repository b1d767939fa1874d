#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/fault_mode.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using standin::FaultKind;
using standin::FaultMode;
using standin::FaultPlan;
using standintest::SignedInStandin;

// The data tables below carry a FaultKind from addColumn to QFETCH through Qt's metatype system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(standin::FaultKind)

namespace {

// The late answers wait on the stand-in's clock (`clock`), which only the test moves.
struct FaultsFixture : SignedInStandin {
    QNetworkAccessManager network;
    QStringList console;

    // The console is connected after the sign-in, so the list holds just the lines sent from then
    // on.
    FaultsFixture() {
        signInGarage(QStringLiteral("9123456784"));
        QObject::connect(&server, &standin::StandinServer::consoleLine, &server,
                         [this](const QString& line) { console << line; });
    }

    // Callers hold the reply in a unique_ptr declared after the fixture, so it is deleted before
    // the network manager it came from.
    QNetworkReply* post(const QString& endpoint, const QByteArray& body) {
        QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/api/") + endpoint));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Authorization", "Bearer " + client->token.toLatin1());
        return network.post(request, body);
    }
    // Asks the table itself, so a save is judged by its row and not by what the answer claims.
    qint64 customersWithPhone(const QString& phone) {
        return server.store().number(
            QStringLiteral("SELECT count(*) FROM customers WHERE phone = ?"), {phone});
    }
};

} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus "_data". The fixture is
// built inside the test body, so no row sees another row's customers, faults or clock.
class StandinFaultsTest : public QObject {
    Q_OBJECT
private slots:
    // Each kind forced on one request: what reaches the client, and whether the request was
    // carried out (a customer saved).
    void eachKindOnDemand_data() {
        QTest::addColumn<FaultKind>("kind");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("late");
        // True when the exchange itself breaks. A complete HTTP 500 does not count as that.
        QTest::addColumn<bool>("transportError");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("answerStatus"); // "status" of a JSON answer; "-": none
        QTest::addColumn<int>("saved");
        // Both late kinds expect one saved row: the delay holds back the answer, not the work.
        QTest::newRow("late beyond the limit")
            << FaultKind::LateBeyondLimit << true << true << false << 200 << "1" << 1;
        QTest::newRow("late just under")
            << FaultKind::LateJustUnder << true << true << false << 200 << "1" << 1;
        QTest::newRow("HTML 500") << FaultKind::ServerErrorHtml << true << false << false << 500
                                  << "-" << 0;
        // The status 200 has already arrived when the body breaks off, so the client sees an error
        // although the customer was saved.
        QTest::newRow("cut body") << FaultKind::CutBody << true << false << true << 200 << "-" << 1;
        QTest::newRow("status 0") << FaultKind::StatusZero << true << false << false << 200 << "0"
                                  << 0;
        QTest::newRow("answered twice")
            << FaultKind::DoubleAnswer << true << false << false << 200 << "1" << 1;
        // With save false the request is a plain list, so the forced kind must leave no trace: a
        // normal answer, no count and no console line.
        QTest::newRow("answered twice is for saves only")
            << FaultKind::DoubleAnswer << false << false << false << 200 << "1" << 0;
    }
    void eachKindOnDemand() {
        QFETCH(FaultKind, kind);
        QFETCH(bool, save);
        QFETCH(bool, late);
        QFETCH(bool, transportError);
        QFETCH(int, httpStatus);
        QFETCH(QString, answerStatus);
        QFETCH(int, saved);

        FaultsFixture f;
        const QString phone = QStringLiteral("9822003344");
        // Set right before the post, because the next request to arrive takes the fault.
        f.server.faults().forceNext(kind);
        QNetworkReply* reply =
            save
                ? f.post(
                      QStringLiteral("customer_add_update"),
                      R"json({"name":"Leela Rao","mobile_number":"9822003344","countryCode":"+91"})json")
                : f.post(QStringLiteral("customer_list"), "{}");
        // A failing QCOMPARE or QVERIFY returns from the function at once; the owner frees the
        // reply on that path too.
        std::unique_ptr<QNetworkReply> owner(reply);

        if (late) {
            // A pending timer shows that the request has arrived and its delay has begun. If the
            // clock moved sooner, that time would not count towards the delay.
            QTRY_VERIFY(f.clock.pendingTimers() > 0);
            const qint64 delay = f.server.faults().delayMs(kind);
            // Checks both kinds in one comparison: beyond the limit must be strictly longer than
            // the client's limit, just under must not be.
            QCOMPARE(kind == FaultKind::LateBeyondLimit,
                     delay > f.server.faults().plan().clientLimitMs);
            // Stops one millisecond short and adds the last one after the probe. A delay of 1000
            // would be tested at 999, where no answer may show, and then at 1000.
            f.clock.advance(delay - 1);
            // A round trip on a connection of its own: an answer written before its answer
            // would have been read before it.
            std::unique_ptr<QNetworkReply> probe(f.post(QStringLiteral("customer_list"), "{}"));
            QTRY_VERIFY(probe->isFinished());
            // The forced fault went to the first request, so the probe is answered without the
            // clock moving.
            QCOMPARE(probe->error(), QNetworkReply::NoError);
            QVERIFY2(!reply->isFinished(), "answered before its delay");
            f.clock.advance(1);
        }
        QTRY_VERIFY(reply->isFinished());

        // Qt reports a complete HTTP 500 as InternalServerError, so that is set apart here from an
        // exchange that broke.
        QCOMPARE(reply->error() != QNetworkReply::NoError &&
                     reply->error() != QNetworkReply::InternalServerError,
                 transportError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), httpStatus);
        const QByteArray body = reply->readAll();
        const auto parsed =
            platform::json::tryParseJson(std::string_view(body.constData(), size_t(body.size())));
        if (answerStatus == QLatin1String("-")) {
            QVERIFY2(!parsed || !parsed->is_object(), body.constData());
        } else {
            QVERIFY2(parsed && parsed->is_object(), body.constData());
            QCOMPARE(standintest::textAt(parsed->get_object(), "status"), answerStatus);
        }
        QCOMPARE(f.customersWithPhone(phone), qint64(saved));

        // False just for a list request with DoubleAnswer: save is false and the kind matches, so
        // 0 injections and no console line are expected.
        const bool counted = save || kind != FaultKind::DoubleAnswer;
        QCOMPARE(f.server.faults().injected().value(kind), counted ? 1 : 0);
        const QString endpoint =
            save ? QStringLiteral("customer_add_update") : QStringLiteral("customer_list");
        QCOMPARE(f.console.contains(
                     QStringLiteral("fault: %1 on %2").arg(standin::faultName(kind), endpoint)),
                 counted);

        // The next request is answered well on a fresh connection.
        std::unique_ptr<QNetworkReply> after(f.post(QStringLiteral("customer_list"), "{}"));
        QTRY_VERIFY(after->isFinished());
        QCOMPARE(after->error(), QNetworkReply::NoError);
    }

    // A dropped connection: not a byte comes back, and nothing is carried out. (The network
    // access of the app sends a request again once when its connection closes before any
    // answer, so this is seen on the socket itself.)
    void dropAnswersNothing() {
        FaultsFixture f;
        f.server.faults().forceNext(FaultKind::DropConnection);
        const QByteArray body =
            R"json({"name":"Leela Rao","mobile_number":"9822003344","countryCode":"+91"})json";
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, f.server.port());
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        socket.write("POST /api/customer_add_update HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/json\r\nAuthorization: Bearer " +
                     f.client->token.toLatin1() +
                     "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The test never closes the socket, so reaching this state means the other side did. Bytes
        // received before the close would still be readable, which makes the empty read below
        // proof that none came.
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(socket.readAll(), QByteArray());
        QCOMPARE(f.customersWithPhone(QStringLiteral("9822003344")), 0);
        QCOMPARE(f.server.faults().injected().value(FaultKind::DropConnection), 1);
        QVERIFY(
            f.console.contains(QStringLiteral("fault: drop-connection on customer_add_update")));
    }

    // A seed gives the same faults for the same requests, at about the asked rate, and a
    // double answer only ever for a save.
    void seededRunsRepeat() {
        const FaultPlan plan{.seed = 42, .rate = 0.3};
        FaultMode first(plan);
        FaultMode second(plan);
        int faults = 0;
        for (int i = 0; i < 1000; ++i) {
            const bool save = i % 3 == 0;
            // Both objects must get the same calls in the same order, since a draw depends on
            // those before it.
            const auto a = first.next(QStringLiteral("x"), save);
            QCOMPARE(a, second.next(QStringLiteral("x"), save));
            if (a == FaultKind::DoubleAnswer)
                QVERIFY(save);
            faults += a.has_value();
        }
        // A rate of 0.3 over 1000 calls gives about 300 faults. The fixed seed repeats the same
        // count on each run, so these bounds cannot fail by chance.
        QVERIFY2(faults > 200 && faults < 320, qPrintable(QString::number(faults)));
        // A kind added to the list must also turn up within these 1000 draws.
        for (const FaultKind kind : standin::kAllFaultKinds)
            QVERIFY2(first.injected().value(kind) > 0, qPrintable(standin::faultName(kind)));

        FaultMode off;
        for (int i = 0; i < 100; ++i)
            QVERIFY(!off.next(QStringLiteral("x"), true));
        QVERIFY(!off.enabled());
    }

    void planText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<double>("rate");
        QTest::newRow("seed and rate") << "42:0.2" << true << 42u << 0.2;
        QTest::newRow("all fail") << "7:1" << true << 7u << 1.0;
        // Both ends of the range, 0 and 1, are valid; a rate of 0 parses well and is not an error.
        QTest::newRow("rate 0 is off") << "7:0" << true << 7u << 0.0;
        QTest::newRow("rate over 1") << "7:1.5" << false << 0u << 0.0;
        QTest::newRow("negative rate") << "7:-0.1" << false << 0u << 0.0;
        QTest::newRow("no rate") << "42" << false << 0u << 0.0;
        QTest::newRow("words") << "seed:rate" << false << 0u << 0.0;
        QTest::newRow("three parts") << "1:0.1:2" << false << 0u << 0.0;
    }
    void planText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QString error;
        const auto plan = FaultPlan::parse(text, &error);
        QCOMPARE(plan.has_value(), valid);
        // The error text must be filled exactly when no plan comes back.
        QCOMPARE(error.isEmpty(), valid);
        if (plan) {
            QFETCH(uint, seed);
            QFETCH(double, rate);
            QCOMPARE(plan->seed, seed);
            // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 matches
            // nothing except zero.
            QCOMPARE(plan->rate, rate);
        }
    }

    void savesAreRecognised_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("save");
        for (const char* name : {"customer_add_update", "add_jobsheet", "jobsheet_status_update",
                                 "customer_delete", "purchase_amc", "update_profile"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // "address" begins with the letters "add" yet is no save, so matching on those letters
        // alone would fail here.
        for (const char* name : {"customer_list", "getprofile", "jobsheet_detail", "address"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void savesAreRecognised() {
        QFETCH(QString, endpoint);
        QFETCH(bool, save);
        QCOMPARE(FaultMode::isSaveEndpoint(endpoint), save);
    }
};

VELKORA_TEST(StandinFaultsTest)
#include "tst_standin_faults.moc"
