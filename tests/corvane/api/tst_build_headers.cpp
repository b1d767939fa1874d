/*
 * Checks the common request headers, the cached device details behind some of them and the saved
 * registration step against fake platform services. Qt Test runs init before each test and data
 * row, so every one starts with newly installed fakes, a fake clock and an empty details cache. A
 * test then changes a fake, calls the real function and compares what comes out, and the cache
 * test alone moves the clock. buildHeaders is a coroutine task, so runTask drives it to its
 * result.
 */
#include "corvane/api/build_headers.h"
#include "corvane/api/device_info_helper.h"
#include "corvane/core/constants.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/services/fakes/fake_services.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>

using corvane::Constants;
using corvane::DeviceInfoHelper;
using corvane::HeaderMap;
using platform::services::FakeServices;
using platform::services::Services;

class BuildHeadersTest : public QObject {
    Q_OBJECT
private:
    FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Declared after the clock it refers to, so that implicit destruction also drops the scope
    // first.
    std::unique_ptr<platform::async::ScopedClock> clockScope;

private slots:
    void init() {
        fakes = Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        // The details are cached for hours and outlive a test object's fakes, so without this a
        // test could read the device of the test before it.
        DeviceInfoHelper::clearCache();
        // The order is model, device, system version, system identifier, serial number.
        // deviceValues relies on the first two being different to notice a swap.
        fakes.deviceInfo->setDetails({QStringLiteral("ThinkPad X1"), QStringLiteral("desk-7"),
                                      QStringLiteral("Debian 12"), QStringLiteral("machine-id"),
                                      QStringLiteral("SN123")});
        fakes.appInfo->setVersion(QStringLiteral("1.4.2"));
    }
    // The scope goes before the clock, because it was built on a reference to it.
    void cleanup() {
        clockScope.reset();
        clock.reset();
    }

    void headerOrder_data() {
        QTest::addColumn<bool>("isMultipart");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("names");
        // QStringList equality covers order as well as content, so this list fixes the sequence of
        // the headers. JSON rows expect these seven names plus Content-Type, and multipart rows
        // the seven alone.
        const QStringList device{"Accept",           "x-device",    "x-devicename",   "x-version",
                                 "x-androidversion", "x-device-id", "x-serial-number"};
        // Signed in or not, never "Authorization": the REST client adds the token itself.
        QTest::newRow("signed in") << false << "tok" << device + QStringList{"Content-Type"};
        QTest::newRow("signed out") << false << QString() << device + QStringList{"Content-Type"};
        // The literal becomes an empty QString that is not null, so this row stores an empty
        // token, while QString() in the rows around it stores none.
        QTest::newRow("empty token") << false << "" << device + QStringList{"Content-Type"};
        QTest::newRow("multipart signed in") << true << "tok" << device;
        QTest::newRow("multipart signed out") << true << QString() << device;
    }
    void headerOrder() {
        QFETCH(bool, isMultipart);
        QFETCH(QString, token);
        QFETCH(QStringList, names);
        if (!token.isNull())
            fakes.secureStore->setEntry(Constants::kAccessToken, token);
        const HeaderMap headers = testsupport::runTask(corvane::buildHeaders(isMultipart));
        QCOMPARE(headers.names(), names);
        if (!isMultipart)
            QCOMPARE(headers.value(QStringLiteral("Content-Type")),
                     QStringLiteral("application/json"));
    }

    void deviceValues() {
        fakes.preferences->setString(Constants::kDeviceId, QStringLiteral("stored-id"));
        const HeaderMap headers = testsupport::runTask(corvane::buildHeaders());
        QCOMPARE(headers.value(QStringLiteral("Accept")), QStringLiteral("application/json"));
        QCOMPARE(headers.value(QStringLiteral("x-device")), QStringLiteral("desk-7"));
        QCOMPARE(headers.value(QStringLiteral("x-devicename")), QStringLiteral("ThinkPad X1"));
        QCOMPARE(headers.value(QStringLiteral("x-version")), QStringLiteral("1.4.2"));
        // Neither the system version, the system's identifier nor a serial number is sent.
        QCOMPARE(headers.value(QStringLiteral("x-androidversion")), QString());
        // The identifier comes from the preferences and not from the "machine-id" given to the
        // device fake in init.
        QCOMPARE(headers.value(QStringLiteral("x-device-id")), QStringLiteral("stored-id"));
        // QString compares null and empty as equal, so this shows an empty value only. That the
        // name is still listed is checked by headerOrder.
        QCOMPARE(headers.value(QStringLiteral("x-serial-number")), QString());
    }

    // The common headers do not touch the credential store at all (an unreachable one too).
    void tokenIsNotRead() {
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok"));
        fakes.secureStore->setFailing(true);
        const HeaderMap headers = testsupport::runTask(corvane::buildHeaders());
        QVERIFY(!headers.contains(QStringLiteral("Authorization")));
        // Seven device headers and Content-Type, since calling without an argument means a request
        // that is not multipart.
        QCOMPARE(headers.size(), 8);
        QCOMPARE(fakes.secureStore->readCount(), 0);
    }

    // Header names compare without letter case, as HTTP compares them.
    void headerNamesIgnoreCase() {
        HeaderMap headers{{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
        // Merging a name that is already there replaces its value but keeps its place and first
        // spelling; a new name is appended as written.
        headers.merge(HeaderMap{{QStringLiteral("content-type"), QStringLiteral("text/plain")},
                                {QStringLiteral("authorization"), QStringLiteral("Bearer x")}});
        QCOMPARE(headers.names(), (QStringList{"Content-Type", "authorization"}));
        QCOMPARE(headers.value(QStringLiteral("CONTENT-TYPE")), QStringLiteral("text/plain"));
        QVERIFY(headers.contains(QStringLiteral("Authorization")));
        headers.remove(QStringLiteral("Authorization"));
        QVERIFY(!headers.contains(QStringLiteral("authorization")));
        QCOMPARE(headers.size(), 1);
    }

    void detailsAreKeptForTwelveHours() {
        fakes.preferences->setString(Constants::kDeviceId, QStringLiteral("first"));
        const auto first = DeviceInfoHelper::getDeviceDetails();
        QCOMPARE(first.deviceId, QStringLiteral("first"));

        fakes.preferences->setString(Constants::kDeviceId, QStringLiteral("second"));
        fakes.deviceInfo->setDetails(
            {QStringLiteral("Other"), QStringLiteral("other-host"), {}, {}, {}});
        // Eleven hours after the first read the cached details still win, although both the stored
        // id and the device have changed.
        clock->advance(11LL * 60 * 60 * 1000);
        QCOMPARE(DeviceInfoHelper::getDeviceDetails(), first);

        // This brings the total to exactly twelve hours, at which the entry has already expired.
        // The read at eleven hours did not extend its life.
        clock->advance(60LL * 60 * 1000);
        const auto renewed = DeviceInfoHelper::getDeviceDetails();
        QCOMPARE(renewed.deviceId, QStringLiteral("second"));
        QCOMPARE(renewed.model, QStringLiteral("Other"));
        QCOMPARE(renewed.device, QStringLiteral("other-host"));
    }

    // An id stored as a number is neither converted to "77" nor overwritten by a new one.
    void deviceIdOfAnotherKindIsEmptyAndLeftAlone() {
        fakes.preferences->setInt(Constants::kDeviceId, 77);
        const HeaderMap headers = testsupport::runTask(corvane::buildHeaders());
        QCOMPARE(headers.value(QStringLiteral("x-device-id")), QString());
        QCOMPARE(fakes.preferences->getInt(Constants::kDeviceId), 77);
    }

    // Reading the details with no stored id must not create one as a side effect.
    void noDeviceIdStoresNothing() {
        QCOMPARE(DeviceInfoHelper::getDeviceDetails().deviceId, QString());
        QVERIFY(!fakes.preferences->containsKey(Constants::kDeviceId));
    }

    void missingServicesGiveEmptyTexts() {
        // The services are taken away after init emptied the cache, so the lookup really runs
        // without them and has to fall back to default details.
        Services::instance().reset();
        const auto details = DeviceInfoHelper::getDeviceDetails();
        QCOMPARE(details, DeviceInfoHelper::Details{});
    }

    void savedStep_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("step");
        QTest::newRow("absent") << QVariant() << qint64(0);
        QTest::newRow("stored") << QVariant(qint64(3)) << qint64(3);
        // The text "3" is not parsed: a step of the wrong kind counts as absent and gives 0.
        QTest::newRow("text") << QVariant(QStringLiteral("3")) << qint64(0);
    }
    void savedStep() {
        QFETCH(QVariant, stored);
        QFETCH(qint64, step);
        // The kind of the variant picks the setter, so the value is stored with the type its row
        // is about. The invalid variant of "absent" matches neither branch and stores nothing.
        if (stored.typeId() == QMetaType::LongLong)
            fakes.preferences->setInt(Constants::kRegistrationStep, stored.toLongLong());
        else if (stored.isValid())
            fakes.preferences->setString(Constants::kRegistrationStep, stored.toString());
        QCOMPARE(corvane::getSavedStep(), step);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
VELKORA_TEST(BuildHeadersTest)
#include "tst_build_headers.moc"
