// The terms and footer logo answers of the invoice layout: integer keys take any number
// (truncated) and fail on a text, text keys take any value's text form, missing keys stay
// null, and what is written back reads the same.
#include "corvane/models/entity/invoice_footer_logo_list_entity.h"
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::InvoiceFooterLogoListEntity;
using corvane::InvoiceTermsAndConditionListEntity;
using modelchecks::written;

class InvoiceListsTest : public QObject {
    Q_OBJECT

private slots:
    void terms_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("decimal id truncated, number as text")
            << QByteArray(R"({"status":1,"terms_and_conditions":[{"id":4.0,)"
                          R"("terms_and_conditions":12,"is_approved":1.9}]})")
            << R"({"status":1,"message":null,"terms_and_conditions":[{"id":4,)"
               R"("terms_and_conditions":"12","status":null,"is_approved":1,"profile_id":null}],)"
               R"("total_page":null})";
        QTest::newRow("id as text: unreadable")
            << QByteArray(R"({"status":1,"terms_and_conditions":[{"id":"4"}]})")
            << "fail terms_and_conditions[0].id";
        QTest::newRow("status as text: unreadable")
            << QByteArray(R"({"status":"1"})") << "fail status";
        QTest::newRow("element that is no object: unreadable")
            << QByteArray(R"({"terms_and_conditions":[3]})") << "fail terms_and_conditions[0]";
        QTest::newRow("missing keys")
            << QByteArray("{}")
            << R"({"status":null,"message":null,"terms_and_conditions":null,"total_page":null})";
    }
    void terms() {
        QFETCH(QByteArray, input);
        QFETCH(QString, output);
        QCOMPARE(written<InvoiceTermsAndConditionListEntity>(input), output);
    }

    void logos_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("decimal id truncated")
            << QByteArray(R"({"status":1,"invoice_footer_logos":[{"id":4.0,"sequence":2,)"
                          R"("brand_name":"Bosch","image_url":"a.png"}],"total_page":1})")
            << R"({"status":1,"message":null,"invoice_footer_logos":[{"id":4,"sequence":2,)"
               R"("status":null,"brand_name":"Bosch","image":null,"image_url":"a.png"}],)"
               R"("total_page":1})";
        QTest::newRow("id as text: unreadable")
            << QByteArray(R"({"invoice_footer_logos":[{"id":"4"}]})")
            << "fail invoice_footer_logos[0].id";
        QTest::newRow("missing keys")
            << QByteArray("{}")
            << R"({"status":null,"message":null,"invoice_footer_logos":null,"total_page":null})";
    }
    void logos() {
        QFETCH(QByteArray, input);
        QFETCH(QString, output);
        QCOMPARE(written<InvoiceFooterLogoListEntity>(input), output);
    }

    // What is written reads back to the same text.
    void roundTrip() {
        const QByteArray terms =
            R"({"status":1,"message":"ok","terms_and_conditions":[{"id":1,"terms_and_conditions":"A",)"
            R"("status":"Active","is_approved":1,"profile_id":9}],"total_page":2})";
        const QString once = written<InvoiceTermsAndConditionListEntity>(terms);
        QCOMPARE(written<InvoiceTermsAndConditionListEntity>(once.toUtf8()), once);
        const QByteArray logos = R"({"status":1,"invoice_footer_logos":[{"id":1,"image":"b"}]})";
        const QString logosOnce = written<InvoiceFooterLogoListEntity>(logos);
        QCOMPARE(written<InvoiceFooterLogoListEntity>(logosOnce.toUtf8()), logosOnce);
    }
};

VELKORA_TEST(InvoiceListsTest)
#include "tst_invoice_lists.moc"
