// The one rule for a build's service addresses: https, or plain http only to a loopback host.
#include "platform/config/service_address.h"
#include "support/test_registry.h"

#include <QTest>

using platform::config::ServiceAddress;

// Runs a table of addresses through isAllowed, then asks the same class about the address built
// into this program.
class ServiceAddressTest : public QObject {
    Q_OBJECT
private slots:
    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("https with port and path") << "https://api.example.com:8443/v1" << true;
        // Scheme and host compare without regard to case.
        QTest::newRow("https in capitals") << "HTTPS://API.EXAMPLE.COM" << true;
        QTest::newRow("the stand-in") << "http://127.0.0.1:8787" << true;
        QTest::newRow("another loopback address") << "http://127.9.8.7" << true;
        QTest::newRow("localhost") << "http://localhost:8080/api" << true;
        QTest::newRow("IPv6 loopback") << "http://[::1]:8787" << true;
        // An empty address is accepted, unlike the last row, which has a scheme but no host.
        QTest::newRow("none") << "" << true;
        QTest::newRow("plain http") << "http://api.example.com" << false;
        // The whole host must match: a test on how the text begins would let this remote name
        // through as loopback.
        QTest::newRow("a host named like loopback") << "http://127.0.0.1.example.com" << false;
        QTest::newRow("a host named like localhost") << "http://localhost.example.com" << false;
        // A private address is still another machine, so plain http is refused.
        QTest::newRow("private network") << "http://10.0.0.5:8787" << false;
        QTest::newRow("another scheme") << "ftp://api.example.com" << false;
        // Without a scheme the text parses as a path, leaving neither scheme nor host to judge.
        QTest::newRow("no scheme") << "api.example.com" << false;
        QTest::newRow("no host") << "https://" << false;
    }
    void addresses() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(ServiceAddress::isAllowed(address), allowed);
    }

    // This build's own address is the stand-in's or an https one.
    void thisBuildsAddressIsAllowed() { QVERIFY(!ServiceAddress::builtApiAddressRefused()); }
};

VELKORA_TEST(ServiceAddressTest)
#include "tst_service_address.moc"
