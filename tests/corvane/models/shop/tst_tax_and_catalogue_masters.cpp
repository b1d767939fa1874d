// HSN codes, GST slabs and brand suggestions (strict), product categories and types, and the
// catalogue save and image delete acknowledgements.
#include "corvane/models/entity/business_image_delete_entity.h"
#include "corvane/models/entity/gst_tax_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/product_brand_suggestion_entity.h"
#include "corvane/models/entity/product_registration_entity.h"
#include "corvane/models/entity/shop_product_category_list_entity.h"
#include "corvane/models/entity/shop_product_type_list_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class TaxAndCatalogueMastersTest : public QObject {
    Q_OBJECT

private slots:
    void hsnCodes_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no list") << QByteArray(R"({"status":1,"message":"ok","totalPages":2})")
                                 << R"({"status":1,"message":"ok","totalPages":2})";
        QTest::newRow("empty list")
            << QByteArray(R"({"data":[]})")
            << R"({"status":null,"message":null,"data":[],"totalPages":null})";
        QTest::newRow("number code and rate")
            << QByteArray(R"({"data":[{"id":1,"hsn_code":8708,"type":"Goods","gst":18,"x":1}]})")
            << R"({"status":null,"message":null,"data":[{"id":1,"hsn_code":"8708","type":"Goods",)"
               R"("gst":"18","description":null,"created_at":null,"updated_at":null,)"
               R"("deleted_at":null,"is_updated":false}],"totalPages":null})";
        QTest::newRow("real status") << QByteArray(R"({"status":1.0})") << "fail status";
        QTest::newRow("text status") << QByteArray(R"({"status":"1"})") << "fail status";
        QTest::newRow("number description")
            << QByteArray(R"({"data":[{"description":5}]})") << "fail data[0].description";
        QTest::newRow("object list") << QByteArray(R"({"data":{}})") << "fail data";
    }

    void hsnCodes() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<HsnCodeEntity>(input), outcome);
    }

    void hsnUpdatedFlag_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("updated");
        QTest::newRow("true") << QByteArray(R"({"is_updated":true})") << true;
        QTest::newRow("one") << QByteArray(R"({"is_updated":1})") << true;
        QTest::newRow("zero") << QByteArray(R"({"is_updated":0})") << false;
        QTest::newRow("false") << QByteArray(R"({"is_updated":false})") << false;
        QTest::newRow("one as text") << QByteArray(R"({"is_updated":"1"})") << false;
        QTest::newRow("null") << QByteArray(R"({"is_updated":null})") << false;
        QTest::newRow("missing") << QByteArray("{}") << false;
    }

    void hsnUpdatedFlag() {
        QFETCH(QByteArray, input);
        QFETCH(bool, updated);
        QCOMPARE(HsnCodeData::fromJson(object(input)).isUpdated, updated);
    }

    void gstSlabsAndBrands() {
        QCOMPARE(written<GstTaxData>("{}"), QStringLiteral(R"({"id":null,"gst_percentage":null})"));
        QCOMPARE(written<GstTaxEntity>(R"({"data":[{"id":1,"gst_percentage":18}]})"),
                 QStringLiteral("fail data[0].gst_percentage"));
        QCOMPARE(written<GstTaxEntity>(R"({"status":1,"data":[{"id":2,"gst_percentage":"18"}]})"),
                 QStringLiteral(R"({"status":1,"message":null,"data":[{"id":2,)"
                                R"("gst_percentage":"18"}]})"));
        QCOMPARE(written<ProductBrandSuggestionEntity>(R"({"status":1})"),
                 QStringLiteral(R"({"status":1})"));
        QCOMPARE(
            written<ProductBrandSuggestionEntity>(R"({"brand":{"brand_manufacturer":"Bosch"}})"),
            QStringLiteral("fail brand"));
        QCOMPARE(
            written<ProductBrandSuggestionEntity>(
                R"({"status":1,"message":"ignored","brand":[{"brand_manufacturer":"Bosch"}]})"),
            QStringLiteral(R"({"status":1,"brand":[{"brand_manufacturer":"Bosch"}]})"));
        QCOMPARE(HsnCodeData::fromJson({}).toString(), QStringLiteral("Instance of 'HsnCodeData'"));
        QCOMPARE(GstTaxEntity::fromJson({}).toString(),
                 QStringLiteral("Instance of 'GstTaxEntity'"));
    }

    void productCategoriesAndTypes_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("real status")
            << QByteArray(R"({"status":1.0})") << R"({"status":1,"product_type":null})";
        QTest::newRow("row")
            << QByteArray(
                   R"({"status":1,"product_type":[{"id":3,"name":"Oils","sequence":3,"status":1}]})")
            << R"({"status":1,"product_type":[{"id":3,"name":"Oils","sequence":"3","status":"1",)"
               R"("sub_category_id":null}]})";
        QTest::newRow("text id") << QByteArray(R"({"product_type":[{"id":"3"}]})")
                                 << "fail product_type[0].id";
    }

    // Categories and types have the same shape and write the same maps.
    void productCategoriesAndTypes() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<ShopProductCategoryListEntity>(input), outcome);
        QCOMPARE(written<ShopProductTypeListEntity>(input), outcome);
        if (!outcome.startsWith(QLatin1String("fail"))) {
            QCOMPARE(ShopProductCategoryListEntity::fromJson(object(input)).toString(), outcome);
            QCOMPARE(ShopProductTypeListEntity::fromJson(object(input)).toString(), outcome);
        }
    }

    void statusSetByOtherCode() {
        ShopProductTypeListProductType type{.id = 4, .name = QStringLiteral("Filters")};
        type.status = QStringLiteral("1");
        QCOMPARE(type.toString(), QStringLiteral(R"({"id":4,"name":"Filters","sequence":null,)"
                                                 R"("status":"1","sub_category_id":null})"));
    }

    void acknowledgements() {
        const auto saved = ProductRegistrationEntity::fromJson(
            object("{\"status\":1,\"message\":\"Product \\\"Oil\\\" saved\\n₹ 450\"}"));
        QCOMPARE(
            saved.toString(),
            QStringLiteral("{\"status\":1,\"message\":\"Product \\\"Oil\\\" saved\\n₹ 450\"}"));
        const auto deleted = BusinessImageDeleteEntity::fromJson(
            object(R"({"success":1,"message":"Image deleted"})"));
        QCOMPARE(deleted.success, 1);
        QVERIFY(!BusinessImageDeleteEntity::fromJson(object(R"({"status":1})")).success);
        QCOMPARE(written<BusinessImageDeleteEntity>(R"({"success":"1"})"),
                 QStringLiteral("fail success"));
    }
};

VELKORA_TEST(TaxAndCatalogueMastersTest)
#include "tst_tax_and_catalogue_masters.moc"
