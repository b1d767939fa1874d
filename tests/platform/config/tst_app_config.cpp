/*
 * Checks how AppConfig settles its API, gateway and places base addresses: an override wins over
 * the built value, and clearing it or leaving its scope brings the earlier value back. The
 * overrides are set through static calls and outlast a test function, so they are cleared around
 * every case. One case opens real sockets to check that the address used without an override
 * refuses connections, and the last checks the form of the version string.
 */
#include "build_config.h"
#include "platform/config/app_config.h"
#include "support/test_registry.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

using platform::config::AppConfig;

class AppConfigTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each data row, even when a failed QCOMPARE left
    // the test function early, so no override reaches the next case.
    void init() { AppConfig::clearOverrides(); }
    void cleanup() { AppConfig::clearOverrides(); }

    void baseUrlOverrideIsUsedWithoutTrailingSlash_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://127.0.0.1:4321"
                               << "http://127.0.0.1:4321";
        QTest::newRow("one slash") << "http://127.0.0.1:4321/"
                                   << "http://127.0.0.1:4321";
        // All slashes at the end go, not just one.
        QTest::newRow("many slashes") << "https://h.example//"
                                      << "https://h.example";
        // Only the end is trimmed: the path /v2 stays part of the base address.
        QTest::newRow("with path") << "https://h.example/v2/"
                                   << "https://h.example/v2";
        // An empty override still counts as set: the getters return the empty text and don't fall
        // back to the build's address.
        QTest::newRow("empty") << ""
                               << "";
    }
    void baseUrlOverrideIsUsedWithoutTrailingSlash() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        // All three setters get the same text, so a getter or setter that skipped the trimming
        // would show here.
        AppConfig::setApiBaseUrlOverride(given);
        AppConfig::setGatewayBaseUrlOverride(given);
        AppConfig::setPlacesBaseUrlOverride(given);
        QCOMPARE(AppConfig::apiBaseUrl(), expected);
        QCOMPARE(AppConfig::gatewayBaseUrl(), expected);
        QCOMPARE(AppConfig::placesBaseUrl(), expected);
    }

    void overridesAreIndependentAndClearBackToTheBuild() {
        // Read while no override is set, so these are the build's own values and the case holds
        // for any build configuration.
        const QString builtApi = AppConfig::apiBaseUrl();
        const QString builtGateway = AppConfig::gatewayBaseUrl();
        const QString builtPlaces = AppConfig::placesBaseUrl();

        AppConfig::setApiBaseUrlOverride(QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(AppConfig::gatewayBaseUrl(), builtGateway);
        QCOMPARE(AppConfig::placesBaseUrl(), builtPlaces);

        // The API override is still in place here, so this also shows that setting one address
        // leaves another's override alone.
        AppConfig::setGatewayBaseUrlOverride(QStringLiteral("http://127.0.0.1:2"));
        QCOMPARE(AppConfig::gatewayBaseUrl(), QStringLiteral("http://127.0.0.1:2"));
        QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://127.0.0.1:1"));

        AppConfig::clearOverrides();
        QCOMPARE(AppConfig::apiBaseUrl(), builtApi);
        QCOMPARE(AppConfig::gatewayBaseUrl(), builtGateway);
        QCOMPARE(AppConfig::placesBaseUrl(), builtPlaces);
        QVERIFY(!builtApi.endsWith(QLatin1Char('/')));
    }

    void scopedOverrideRestoresWhatWasBefore() {
        const QString builtGateway = AppConfig::gatewayBaseUrl();
        AppConfig::setApiBaseUrlOverride(QStringLiteral("http://outer"));
        {
            // With one argument only the API address is overridden; the gateway keeps the build's
            // value.
            AppConfig::ScopedOverride first(QStringLiteral("http://inner"));
            QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://inner"));
            QCOMPARE(AppConfig::gatewayBaseUrl(), builtGateway);
            {
                AppConfig::ScopedOverride second(QStringLiteral("http://a"),
                                                 QStringLiteral("http://g"),
                                                 QStringLiteral("http://p"));
                QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://a"));
                QCOMPARE(AppConfig::gatewayBaseUrl(), QStringLiteral("http://g"));
                QCOMPARE(AppConfig::placesBaseUrl(), QStringLiteral("http://p"));
            }
            // Leaving the inner scope returns to the enclosing scope's value, not to the build's,
            // and the gateway is back to having no override.
            QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://inner"));
            QCOMPARE(AppConfig::gatewayBaseUrl(), builtGateway);
        }
        QCOMPARE(AppConfig::apiBaseUrl(), QStringLiteral("http://outer"));
    }

    // The build's service address is where a developer's stand-in runs (scripts/run). A test
    // program's request that no test aimed at a server of its own is refused, not answered there.
    void requestsWithoutAServerOfTheirOwnAreRefused() {
        const QUrl built(QString::fromUtf8(VELKORA_BUILD_API_BASE_URL));
        // Listens at the build's address until the function ends, so a request that went there
        // would connect and fail the case. With nobody listening, a refusal would prove little.
        QTcpServer standin;
        if (built.isValid() && !built.host().isEmpty()) {
            // When the port is taken, something answers there already: the case holds as well.
            (void)standin.listen(QHostAddress(built.host()), static_cast<quint16>(built.port(80)));
        }
        // No override is set here, so this is the address a test program gets when it chooses
        // none.
        const QUrl used(AppConfig::apiBaseUrl());
        QVERIFY2(used.isValid() && !used.host().isEmpty(), qPrintable(used.toString()));
        QTcpSocket socket;
        socket.connectToHost(used.host(), static_cast<quint16>(used.port(80)));
        // connectToHost returns before the outcome is known; this runs the event loop until the
        // socket has either connected or given up.
        QTRY_VERIFY(socket.state() == QAbstractSocket::UnconnectedState ||
                    socket.state() == QAbstractSocket::ConnectedState);
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        // An unknown host or a timeout would also end unconnected, so the error has to be a
        // refusal.
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }

    void appVersionIsADottedNumber() {
        // Exactly three groups of digits: 1.2.3 matches, while 1.2 and 1.2.3-beta don't.
        static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
        QVERIFY2(version.match(AppConfig::appVersion()).hasMatch(),
                 qPrintable(AppConfig::appVersion()));
    }
};

VELKORA_TEST(AppConfigTest)
#include "tst_app_config.moc"
