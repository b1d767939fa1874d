// How the shop homes read the core business, recognise a laundry, flag each job card row and
// choose the "Status Type" list.
#include "corvane/controllers_home/home_test_support.h"
#include "optional_text_metatype.h"

#include "corvane/screens/shop/shop_business_flow.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/json/json.h"

#include "support/test_registry.h"

#include <QTest>

using corvane::ShopBusinessFlow;
using StatusList = ShopBusinessFlow::StatusList;

// Lets the enum be a test data column. The macro specialises a Qt template and therefore has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(StatusList)

namespace {

// An empty argument leaves its field unset instead of storing an empty text, so a row can describe
// a profile that has only a category.
corvane::GetAllProfileProfileBussinessProfileData businessProfile(const QString& category,
                                                                  const QString& sub) {
    corvane::GetAllProfileProfileBussinessProfileData record;
    if (!category.isEmpty())
        record.categoryName = category;
    if (!sub.isEmpty())
        record.subCategoryName = sub;
    return record;
}

// The list is assigned even for 0, which gives a job with an empty garment list and not one
// without a list. The garments are blank, as the tests vary only their number.
ShopBusinessFlow::Job jobWithGarments(int garments) {
    ShopBusinessFlow::Job job;
    QList<corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment> list;
    for (int i = 0; i < garments; ++i)
        list.append(corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment{});
    job.jobsheetGarment = list;
    return job;
}

} // namespace

// The rules are called directly with records put together by hand; no home is built and no reply
// is awaited. That keeps each row down to the one input that decides it.
class ShopBusinessFlowTest : public QObject {
    Q_OBJECT
private slots:
    // profile: "absent" (no controller), "field" (form field set), "profiles" (field empty,
    // business profiles listed), "nothing" (field empty, no profiles).
    void coreBusinessValue_data() {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<std::optional<QString>>("expected");
        // No value and an empty text are different results here: the first stands for a missing
        // controller, the second for a controller that has nothing to tell.
        const std::optional<QString> none;
        // Both roles go through the same four cases, and only the one with business profiles and
        // an empty field tells them apart.
        for (const bool employee : {false, true}) {
            const char* who = employee ? "employee" : "owner";
            QTest::addRow("%s, no profile controller", who) << employee << "absent" << none;
            // The field is filled with blanks around the text, so this expected value also
            // requires trimming.
            QTest::addRow("%s, field set", who)
                << employee << "field" << std::optional<QString>("TYRE SHOP");
            // The owner falls back to the sub-category of the first profile, "LAUNDRY", and not to
            // its category "Cleaning" or to the second profile. The employee has no such fallback
            // and gets an empty text.
            QTest::addRow("%s, field empty with business profiles", who)
                << employee << "profiles"
                << std::optional<QString>(employee ? QString("") : QString("LAUNDRY"));
            QTest::addRow("%s, nothing", who)
                << employee << "nothing" << std::optional<QString>(QString(""));
        }
    }
    void coreBusinessValue() {
        QFETCH(bool, employee);
        QFETCH(QString, profile);
        QFETCH(std::optional<QString>, expected);
        // The environment is declared before the controller and so is destroyed after it.
        hometest::ApiEnvironment env;
        std::shared_ptr<corvane::ProfileDetailController> controller;
        // For "absent" the pointer stays null and is passed on as null. "nothing" creates the
        // controller but matches neither branch below, so its field and its profiles stay empty.
        if (profile != QLatin1String("absent")) {
            controller = std::make_shared<corvane::ProfileDetailController>();
            if (profile == QLatin1String("field"))
                controller->coreBusinessController.setText(QStringLiteral("  TYRE SHOP "));
            if (profile == QLatin1String("profiles"))
                controller->businessProfileData.assignAll(
                    {businessProfile("Cleaning", "LAUNDRY"), businessProfile("Auto", "TYRE SHOP")});
        }
        // The optionals are compared as they are, which keeps a missing value and an empty text
        // apart.
        QCOMPARE(ShopBusinessFlow::coreBusinessValue(controller.get(), employee), expected);
    }

    // Each rule alone makes the shop a laundry; none of them leaves it a shop.
    void laundryRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("laundry");
        // Each name is matched by an `if` in laundryRules. A name without a branch there would run
        // on the neutral data, so a row expecting true would fail.
        for (const char* rule : {"core", "login type", "login message", "sub-category field",
                                 "dry clean field", "profile category", "profile sub-category",
                                 "sorting count", "received count", "garment listed"})
            QTest::newRow(rule) << rule << true;
        // This row proves that the neutral data is no laundry by itself; without it the rows above
        // could pass for the wrong reason.
        QTest::newRow("none") << "none" << false;
        // Only "laundry" and "garment" are looked for in the business profiles.
        QTest::newRow("dry clean in a profile") << "dry clean profile" << false;
        QTest::newRow("zero laundry counts") << "zero counts" << false;
        // The garment list is there but empty, so it is the garments that count and not the list.
        QTest::newRow("job without garments") << "empty garments" << false;
    }
    void laundryRules() {
        QFETCH(QString, rule);
        QFETCH(bool, laundry);
        hometest::ApiEnvironment env;
        auto home = std::make_shared<corvane::GarageEmpHomeController>();
        auto profile = std::make_shared<corvane::ProfileDetailController>();
        // The starting data is that of a plain shop in every place the rule looks at, and each
        // branch below changes just one of them.
        profile->coreBusinessController.setText(QStringLiteral("MOBILE REPAIR SHOP"));
        std::optional<QString> core = QStringLiteral("MOBILE REPAIR SHOP");
        corvane::LoginTypeEntity login;
        login.loginType = QStringLiteral("shop");
        login.message = QStringLiteral("Welcome");
        corvane::GarageShopDashBoardOverViewEntity overview;
        corvane::GarageShopDashBoardOverViewJobsheetStatusCounts counts;
        // A count above zero of an ordinary status must not make the shop a laundry.
        counts.pending = 4;
        // Only the argument changes; the profile field still says "MOBILE REPAIR SHOP".
        if (rule == QLatin1String("core"))
            core = QStringLiteral("LAUNDRY");
        if (rule == QLatin1String("login type"))
            login.loginType = QStringLiteral("shop_laundry");
        if (rule == QLatin1String("login message"))
            login.message = QStringLiteral("Laundry services");
        // The reverse of "core": the argument stays a repair shop and the form field alone
        // decides, here by the word "garment".
        if (rule == QLatin1String("sub-category field"))
            profile->coreBusinessController.setText(QStringLiteral("Garment Care"));
        // The mixed case and the ending show that "dry clean" is found in any case and inside a
        // longer word.
        if (rule == QLatin1String("dry clean field"))
            profile->coreBusinessController.setText(QStringLiteral("Express DRY CLEANing"));
        // The match is in the second profile, so the search goes past the first one, unlike the
        // owner's fallback in coreBusinessValue.
        if (rule == QLatin1String("profile category"))
            profile->businessProfileData.assignAll(
                {businessProfile("Services", "Repairs"), businessProfile("Laundry Hub", "")});
        if (rule == QLatin1String("profile sub-category"))
            profile->businessProfileData.assignAll({businessProfile("Services", "Garment press")});
        // The same words that decide in the form field are ignored here, so this row expects
        // false.
        if (rule == QLatin1String("dry clean profile"))
            profile->businessProfileData.assignAll({businessProfile("Dry Clean", "Dry cleaners")});
        if (rule == QLatin1String("sorting count"))
            counts.sorting = 1;
        if (rule == QLatin1String("received count"))
            counts.received = 2;
        // Laundry counts that are present but 0 say nothing; "sorting count" shows that 1 is
        // enough.
        if (rule == QLatin1String("zero counts")) {
            counts.washing = 0;
            counts.packing = 0;
        }
        // The counts are copied into the overview here, so they have to be changed before this
        // line to reach the home.
        overview.jobsheetStatusCounts = counts;
        home->loginTypeData.set(login);
        home->dashboardOverview.set(overview);
        // The first job has no garment and the second has one: a single job anywhere in the list
        // is enough.
        if (rule == QLatin1String("garment listed"))
            home->jobList.assignAll({jobWithGarments(0), jobWithGarments(1)});
        if (rule == QLatin1String("empty garments"))
            home->jobList.assignAll({jobWithGarments(0)});
        QCOMPARE(ShopBusinessFlow::isLaundry(core, profile.get(), *home), laundry);
    }

    // Without a profile controller the laundry is still told by the counts.
    void laundryWithoutProfile() {
        hometest::ApiEnvironment env;
        auto home = std::make_shared<corvane::GarageEmpHomeController>();
        // With no core business, no profile and a home that has loaded nothing, the answer is a
        // plain false and the null pointer does no harm.
        QVERIFY(!ShopBusinessFlow::isLaundry(std::nullopt, nullptr, *home));
        corvane::GarageShopDashBoardOverViewEntity overview;
        // The counts are optional in the overview, so they are created before a member is set
        // through the arrow.
        overview.jobsheetStatusCounts = corvane::GarageShopDashBoardOverViewJobsheetStatusCounts{};
        overview.jobsheetStatusCounts->ironing = 3;
        home->dashboardOverview.set(overview);
        QVERIFY(ShopBusinessFlow::isLaundry(std::nullopt, nullptr, *home));
    }

    void itemFlags_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<int>("garments");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("flags"); // product, service-only, garage, item-laundry
        QTest::newRow("product shop") << "MOBILE REPAIR SHOP" << 0 << "shop"
                                      << "1000";
        QTest::newRow("service-only shop") << "DEEP CLEANING SERVICE" << 0 << "shop"
                                           << "0100";
        QTest::newRow("garage-like shop") << "TYRE SHOP" << 0 << "shop"
                                          << "0010";
        QTest::newRow("laundry shop") << "LAUNDRY" << 0 << "shop"
                                      << "0001";
        // The flags do not exclude each other: the core business makes the row a product row and
        // its two garments also make it a laundry item, hence "1001".
        QTest::newRow("garments on a product shop") << "MOBILE REPAIR SHOP" << 2 << "shop"
                                                    << "1001";
        // With an empty core business the login type decides alone, and its capitals do not
        // matter.
        QTest::newRow("laundry login") << "" << 0 << "Shop_Laundry"
                                       << "0001";
        // A core business that fits none of the groups leaves all four flags off; there is no
        // default group.
        QTest::newRow("another shop") << "FLOWER SHOP" << 0 << "shop"
                                      << "0000";
    }
    void itemFlags() {
        QFETCH(QString, core);
        QFETCH(int, garments);
        QFETCH(QString, loginType);
        QFETCH(QString, flags);
        corvane::LoginTypeEntity login;
        login.loginType = loginType;
        const auto got =
            ShopBusinessFlow::itemFlags(core, jobWithGarments(garments), std::optional(login));
        // The four flags are joined in the order of the column's comment, so a failure shows all
        // of them at once: product and item-laundry together read "1001".
        const QString shown =
            QString::number(int(got.product)) + QString::number(int(got.serviceOnly)) +
            QString::number(int(got.garage)) + QString::number(int(got.itemLaundry));
        QCOMPARE(shown, flags);
    }

    void statusList_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<bool>("laundry");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<StatusList>("list");
        // Here the laundry argument is true; every other row passes false and leaves the choice to
        // the core business and the login type.
        QTest::newRow("laundry") << "LAUNDRY" << true << "shop" << StatusList::Laundry;
        // The login is a garage's and the list is still the shop's, so for a product flow the core
        // business outweighs the login.
        QTest::newRow("product flow")
            << "MOBILE REPAIR SHOP" << false << "garage" << StatusList::Shop;
        QTest::newRow("service-only")
            << "DEEP CLEANING SERVICE" << false << "garage" << StatusList::Shop;
        // For the garage flow the login type decides, and "SHOP" in capitals counts as a shop
        // login.
        QTest::newRow("garage flow, shop login")
            << "TYRE SHOP" << false << "SHOP" << StatusList::Shop;
        QTest::newRow("garage flow, shop employee login")
            << "TYRE SHOP" << false << "shop_employee" << StatusList::Shop;
        // The one case that gives the garage list: a garage flow together with a login that is not
        // a shop's.
        QTest::newRow("garage flow, garage login")
            << "TYRE SHOP" << false << "garage" << StatusList::Garage;
    }
    void statusList() {
        QFETCH(QString, core);
        QFETCH(bool, laundry);
        QFETCH(QString, loginType);
        QFETCH(StatusList, list);
        QCOMPARE(ShopBusinessFlow::statusList(core, laundry, loginType), list);
    }
};

VELKORA_TEST(ShopBusinessFlowTest)
#include "tst_shop_business_flow.moc"
