// The seed of `--seed-jobcards`: every seeded job card opens in the app's job sheet controller
// with the totals its list row shows, to the paisa; its lines carry their catalogue rows' HSN
// codes and GST rates, its status is a garage's, and the catalogue agrees with the HSN master.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/job_card_seed.h"
#include "standin/standin_store.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QTest>

#include <cmath>

using corvane::GenericJobsheetController;
using JobCard = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using JobCardList = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;
using ServiceLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using ProductLine = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

constexpr int kCards = 24;

qint64 paise(double rupees) {
    return std::llround(rupees * 100.0);
}

void processPendingEvents() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

// The seeded garage signed in, its job cards read back page by page with the app's reader.
struct SeededGarage : SignedInStandin {
    QList<JobCard> cards;

    SeededGarage() {
        QString error;
        if (!server.seedJobCards(kCards, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        const QString owner = server.store()
                                  .row(QStringLiteral("SELECT phone FROM users WHERE login_type ="
                                                      " 'garage' ORDER BY id LIMIT 1"))
                                  ->value(QStringLiteral("phone"))
                                  .toString();
        signIn(owner);
        for (qint64 page = 1;; ++page) {
            JsonObject body;
            body["page"] = page;
            const JobCardList list = JobCardList::fromJson(
                client->post(QStringLiteral("garage_shop_jobcard_list"), body));
            cards.append(list.data.value_or(QList<JobCard>{}));
            if (page >= list.totalPage.value_or(1))
                break;
        }
    }
};

// The app's job sheet controller of a signed-in garage, talking to the stand-in, on its clock.
struct App {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    platform::async::ScopedClock clockScope;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::shared_ptr<GenericJobsheetController> controller;

    App(platform::async::Clock& clock, const QString& baseUrl, const QString& token)
        : clockScope(clock) {
        corvane::Session::reset();
        corvane::ApiHelper::resetSessionExpiryState();
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(baseUrl, baseUrl);
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, token);
        fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                     QStringLiteral("garage"));
        controller = platform::state::Registry::instance().put<GenericJobsheetController>(
            [] { return std::make_shared<GenericJobsheetController>(); });
        // The garage's GST setting, as the item selection screen loads it.
        const auto settings =
            platform::state::Registry::instance().put<corvane::AccountSettingController>(
                [] { return std::make_shared<corvane::AccountSettingController>(); });
        testsupport::runTask(settings->fetchAccountSettingList());
        processPendingEvents();
    }
    ~App() {
        controller.reset();
        platform::state::Registry::instance().removeAll();
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        platform::services::Services::instance().reset();
    }
};

} // namespace

class StandinSeedTest : public QObject {
    Q_OBJECT
private slots:
    // The app recomputes each seeded bill from its lines exactly as the list row states it.
    void seededJobCardsOpenWithTheirListTotals() {
        SeededGarage garage;
        QCOMPARE(garage.cards.size(), qsizetype(kCards));
        App app(garage.clock, garage.server.baseUrl(), garage.client->token);
        GenericJobsheetController& c = *app.controller;
        for (const JobCard& row : garage.cards) {
            const QString id = QString::number(*row.id);
            testsupport::runTask(c.fetchJobListDetail(id));
            processPendingEvents();
            c.recalculateTotalsPublic();
            processPendingEvents();
            const QString card = QStringLiteral("job card ") + row.jobCardNumber.value_or(id);
            QVERIFY2(c.selectedJobsheetId.get() == id, qPrintable(card + " did not load"));
            const auto same = [&](const char* what, platform::number::Money shown,
                                  std::optional<double> listed) {
                const QString note = QStringLiteral("%1 %2: opened %3, listed %4")
                                         .arg(card, QLatin1String(what), shown.toFixed2())
                                         .arg(listed.value_or(0.0), 0, 'f', 2);
                return std::pair{shown.paise() == paise(listed.value_or(0.0)), note};
            };
            for (const auto& [ok, note] :
                 {same("taxable", c.totalTaxableAmount.get(), row.totalTaxableAmount),
                  same("SGST", c.totalSgstAmount.get(), row.totalSgstAmount),
                  same("CGST", c.totalCgstAmount.get(), row.totalCgstAmount),
                  same("IGST", c.totalIgstAmount.get(), row.totalIgstAmount),
                  same("with tax", c.totalAmountWithTax.get(), row.totalAmount),
                  same("final total", c.finalTotalAmount.get(), row.finalTotalAmount)})
                QVERIFY2(ok, qPrintable(note));
        }
    }

    // The app reads a job card's fuel level as a percentage of the tank: every seeded card has a
    // quarter step from 0 to 100, and the seed uses more than one of them.
    void seededFuelLevelsArePercentages() {
        SeededGarage garage;
        const QList<QVariantMap> rows = garage.server.store().rows(
            QStringLiteral("SELECT fuel_level FROM job_cards ORDER BY id"));
        QCOMPARE(rows.size(), qsizetype(kCards));
        QSet<int> levels;
        for (const QVariantMap& row : rows) {
            const int level = row.value(QStringLiteral("fuel_level")).toInt();
            QVERIFY2(level >= 0 && level <= 100 && level % 25 == 0,
                     qPrintable(QStringLiteral("fuel level %1").arg(level)));
            levels.insert(level);
        }
        QVERIFY(levels.size() > 1);
    }

    // A line's HSN code and GST rate ("gst_tax", in percent) are its catalogue row's; every
    // card's status is one of a garage's.
    void seededLinesFollowTheCatalogue() {
        SeededGarage garage;
        standin::StandinStore& store = garage.server.store();
        // "HSN@rate" of a catalogue row, and of a seeded line.
        const auto catalogued = [&store](qint64 id, const QString& kind) {
            const auto row = store.row(
                QStringLiteral("SELECT hsn_code, gst FROM catalogue WHERE id = ? AND kind = ?"),
                {id, kind});
            return row ? row->value(QStringLiteral("hsn_code")).toString() + QLatin1Char('@') +
                             row->value(QStringLiteral("gst")).toString()
                       : QStringLiteral("missing");
        };
        const auto stored = [&store](qint64 jobCard, const char* column, const char* idKey,
                                     qint64 id) {
            const auto parsed = platform::json::tryParseJson(
                store
                    .row(QStringLiteral("SELECT %1 FROM job_cards WHERE id = ?")
                             .arg(QLatin1String(column)),
                         {jobCard})
                    ->value(QString::fromLatin1(column))
                    .toString()
                    .toStdString());
            for (const auto& line : parsed->as_array()) {
                if (standintest::intAt(line.as_object(), idKey) == id)
                    return textAt(line.as_object(), "hsn_code");
            }
            return QStringLiteral("no line");
        };
        int lines = 0;
        for (const JobCard& row : garage.cards) {
            QVERIFY2(
                standin::JobCardSeed::garageStatuses().contains(row.status.value_or(QString())),
                qPrintable(row.status.value_or(QStringLiteral("no status"))));
            for (const ServiceLine& line : row.jobsheetService.value_or(QList<ServiceLine>{})) {
                const qint64 id = line.serviceId.value_or(0);
                QCOMPARE(stored(*row.id, "services", "service_id", id) + QLatin1Char('@') +
                             QString::number(line.gstTax.value_or(-1)),
                         catalogued(id, QStringLiteral("service")));
                ++lines;
            }
            for (const ProductLine& line : row.jobsheetProduct.value_or(QList<ProductLine>{})) {
                const qint64 id = line.productId.value_or(0);
                QCOMPARE(stored(*row.id, "products", "product_id", id) + QLatin1Char('@') +
                             QString::number(line.gstTax.value_or(-1)),
                         catalogued(id, QStringLiteral("product")));
                ++lines;
            }
        }
        QVERIFY(lines > kCards);
    }

    // The demo garage the seed makes is a business at work: its profile is complete (step 4),
    // its board photo is served, and its row in the customers' business list carries its
    // address and a distance from the city's centre that is not nothing. A garage that signed
    // up before the seed filled it keeps the profile its owner has still to complete.
    void demoGarageIsACompleteBusiness_data() {
        QTest::addColumn<QString>("signedUpFirst");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("boardPhoto");
        QTest::newRow("demo garage") << QString() << QStringLiteral("4") << true;
        QTest::newRow("signed-up garage")
            << QStringLiteral("9123456772") << QStringLiteral("3") << false;
    }

    void demoGarageIsACompleteBusiness() {
        QFETCH(QString, signedUpFirst);
        QFETCH(QString, step);
        QFETCH(bool, boardPhoto);
        SignedInStandin s;
        if (!signedUpFirst.isEmpty())
            s.signInGarage(signedUpFirst);
        QString error;
        QVERIFY2(s.server.seedJobCards(4, &error), qPrintable(error));
        const QString owner =
            signedUpFirst.isEmpty() ? QStringLiteral("9000000001") : signedUpFirst;
        s.signIn(owner);
        const qint64 garage = s.server.store().number(
            QStringLiteral("SELECT id FROM users WHERE country_code = '+91' AND phone = ?"),
            {owner});
        QCOMPARE(
            textAt(s.client->post(QStringLiteral("user_registration_step")), "registration_step"),
            step);
        const auto board = s.server.store().row(
            QStringLiteral("SELECT file_name FROM business_images WHERE user_id = ? AND status ="
                           " 'Card/Board'"),
            {garage});
        QCOMPARE(board.has_value(), boardPhoto);
        if (board) {
            int status = 0;
            const QByteArray photo = s.client->get(
                QStringLiteral("/uploads/") + board->value(QStringLiteral("file_name")).toString(),
                &status);
            QCOMPARE(status, 200);
            QVERIFY(QImage::fromData(photo).width() > 0);
        }
        // The customers' list from the city's centre, as a customer who picked the city asks.
        JsonObject near;
        near["latitude"] = "23.0225";
        near["longitude"] = "72.5714";
        const JsonObject list = s.client->post(QStringLiteral("user_garage_list"), near);
        std::optional<JsonObject> row;
        for (const auto& each : list.at("garage").as_array())
            if (standintest::intAt(each.as_object(), "id") == garage)
                row = each.as_object();
        QVERIFY(row.has_value());
        QCOMPARE(textAt(*row, "business_location"), QStringLiteral("Navrangpura"));
        QCOMPARE(textAt(*row, "business_city"), QStringLiteral("Ahmedabad"));
        const double km = textAt(*row, "distance_km").toDouble();
        QVERIFY2(km > 1 && km < 3, qPrintable(textAt(*row, "distance_km")));
    }

    // Every catalogue row's HSN code is in the HSN master with the same rate, and the HSN
    // search answers that rate.
    void catalogueAgreesWithTheHsnMaster() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456771"));
        for (const QVariantMap& item : s.server.store().rows(
                 QStringLiteral("SELECT name, hsn_code, gst FROM catalogue WHERE owner_id = 0"))) {
            const QString code = item.value(QStringLiteral("hsn_code")).toString();
            JsonObject search;
            search["search"] = platform::json::toJsonString(code);
            const JsonObject answer = s.client->post(QStringLiteral("hsn_code_search"), search);
            QString rate = QStringLiteral("not found");
            for (const auto& found : answer.at("data").as_array()) {
                if (textAt(found.as_object(), "hsn_code") == code)
                    rate = textAt(found.as_object(), "gst");
            }
            QVERIFY2(rate == item.value(QStringLiteral("gst")).toString(),
                     qPrintable(item.value(QStringLiteral("name")).toString() +
                                QStringLiteral(": ") + code + QStringLiteral(" catalogue ") +
                                item.value(QStringLiteral("gst")).toString() +
                                QStringLiteral(", HSN master ") + rate));
        }
    }
};

VELKORA_TEST(StandinSeedTest)
#include "tst_standin_seed.moc"
