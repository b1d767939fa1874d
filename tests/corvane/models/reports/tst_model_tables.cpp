// Every model class of this folder's answers: its field table builds, an empty object reads,
// and what it writes reads back to the same JSON.
#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/employee_report_entity.h"
#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"
#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/models/entity/payable_receivable_report_entity.h"
#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "corvane/models/entity/receive_payement_report_entity.h"
#include "corvane/models/entity/register_report_entity.h"
#include "corvane/models/entity/review_list_entity.h"
#include "corvane/models/entity/stock_report_entity.h"
#include "model_test_support.h"
#include "platform/json/model_builder.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Empty text when the class behaves; otherwise what went wrong.
template <class M>
QString writtenTable() {
    try {
        const platform::json::JsonObject written = M::fromJson({}).toJson();
        const platform::json::JsonObject again = M::fromJson(written).toJson();
        if (written != again)
            return platform::json::compactJson(written) + QStringLiteral(" read back as ") +
                   platform::json::compactJson(again);
        return {};
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

// Classes read only: the table builds and an empty object reads.
template <class M>
QString readOnlyTable() {
    try {
        (void)M::fromJson({});
        return M::modelSpec().options.hasToJson ? QStringLiteral("has toJson") : QString();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

struct ModelClass {
    const char* name;
    QString (*check)();
};

const ModelClass kClasses[] = {
    {"GarageShopEmployeeCommissionReportDataProfileInfoImages",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataProfileInfoImages>},
    {"GarageShopEmployeeCommissionReportDataProfileInfoPartners",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataProfileInfoPartners>},
    {"GarageShopEmployeeCommissionReportDataProfileInfo",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataProfileInfo>},
    {"GarageShopEmployeeCommissionReportDataVehicleInfo",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataVehicleInfo>},
    {"GarageShopEmployeeCommissionReportDataShopcustomer",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataShopcustomer>},
    {"GarageShopEmployeeCommissionReportDataShopproductProductImage",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataShopproductProductImage>},
    {"GarageShopEmployeeCommissionReportDataShopproductProductSpecification",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataShopproductProductSpecification>},
    {"GarageShopEmployeeCommissionReportDataShopproduct",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataShopproduct>},
    {"GarageShopEmployeeCommissionReportDataAssigneemployee",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataAssigneemployee>},
    {"GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission",
     &writtenTable<
         corvane::GarageShopEmployeeCommissionReportDataJobsheetServiceEmployeeCommission>},
    {"GarageShopEmployeeCommissionReportDataJobsheetService",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetService>},
    {"GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission",
     &writtenTable<
         corvane::GarageShopEmployeeCommissionReportDataJobsheetProductEmployeeCommission>},
    {"GarageShopEmployeeCommissionReportDataJobsheetProduct",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetProduct>},
    {"GarageShopEmployeeCommissionReportDataJobsheetComplaints",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetComplaints>},
    {"GarageShopEmployeeCommissionReportDataJobsheetImages",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetImages>},
    {"GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetAdvancePayments>},
    {"GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetReceivedPayments>},
    {"GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportDataJobsheetDiscountPayments>},
    {"GarageShopEmployeeCommissionReportData",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportData>},
    {"GarageShopEmployeeCommissionReportEmployeeWiseCount",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportEmployeeWiseCount>},
    {"GarageShopEmployeeCommissionReportEntity",
     &writtenTable<corvane::GarageShopEmployeeCommissionReportEntity>},
    {"GarageShopEmployeeReportDataProfileInfoImages",
     &writtenTable<corvane::GarageShopEmployeeReportDataProfileInfoImages>},
    {"GarageShopEmployeeReportDataProfileInfoPartners",
     &writtenTable<corvane::GarageShopEmployeeReportDataProfileInfoPartners>},
    {"GarageShopEmployeeReportDataProfileInfo",
     &writtenTable<corvane::GarageShopEmployeeReportDataProfileInfo>},
    {"GarageShopEmployeeReportDataVehicleInfo",
     &writtenTable<corvane::GarageShopEmployeeReportDataVehicleInfo>},
    {"GarageShopEmployeeReportDataShopcustomer",
     &writtenTable<corvane::GarageShopEmployeeReportDataShopcustomer>},
    {"GarageShopEmployeeReportDataShopproductProductImage",
     &writtenTable<corvane::GarageShopEmployeeReportDataShopproductProductImage>},
    {"GarageShopEmployeeReportDataShopproductProductSpecification",
     &writtenTable<corvane::GarageShopEmployeeReportDataShopproductProductSpecification>},
    {"GarageShopEmployeeReportDataShopproduct",
     &writtenTable<corvane::GarageShopEmployeeReportDataShopproduct>},
    {"GarageShopEmployeeReportDataAssigneemployee",
     &writtenTable<corvane::GarageShopEmployeeReportDataAssigneemployee>},
    {"GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetServiceEmployeeCommission>},
    {"GarageShopEmployeeReportDataJobsheetService",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetService>},
    {"GarageShopEmployeeReportDataJobsheetProductEmployeeCommission",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetProductEmployeeCommission>},
    {"GarageShopEmployeeReportDataJobsheetProduct",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetProduct>},
    {"GarageShopEmployeeReportDataJobsheetComplaints",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetComplaints>},
    {"GarageShopEmployeeReportDataJobsheetImages",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetImages>},
    {"GarageShopEmployeeReportDataJobsheetAdvancePayments",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetAdvancePayments>},
    {"GarageShopEmployeeReportDataJobsheetReceivedPayments",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetReceivedPayments>},
    {"GarageShopEmployeeReportDataJobsheetDiscountPayments",
     &writtenTable<corvane::GarageShopEmployeeReportDataJobsheetDiscountPayments>},
    {"GarageShopEmployeeReportData", &writtenTable<corvane::GarageShopEmployeeReportData>},
    {"GarageShopEmployeeReportEntity", &writtenTable<corvane::GarageShopEmployeeReportEntity>},
    {"EmployeeReportSummary", &writtenTable<corvane::EmployeeReportSummary>},
    {"EmployeeReportData", &writtenTable<corvane::EmployeeReportData>},
    {"EmployeeReportEntity", &writtenTable<corvane::EmployeeReportEntity>},
    {"ReceivePayementReportDataPayments",
     &writtenTable<corvane::ReceivePayementReportDataPayments>},
    {"ReceivePayementReportData", &writtenTable<corvane::ReceivePayementReportData>},
    {"ReceivePayementReportEntity", &writtenTable<corvane::ReceivePayementReportEntity>},
    {"ReviewListReviewReplyList", &writtenTable<corvane::ReviewListReviewReplyList>},
    {"ReviewListReview", &writtenTable<corvane::ReviewListReview>},
    {"ReviewListEntity", &writtenTable<corvane::ReviewListEntity>},
    {"CashBankReportAccountDetail", &writtenTable<corvane::CashBankReportAccountDetail>},
    {"CashBankReportData", &writtenTable<corvane::CashBankReportData>},
    {"CashBankReportEntity", &writtenTable<corvane::CashBankReportEntity>},
    {"JournalReportAccountDetail", &writtenTable<corvane::JournalReportAccountDetail>},
    {"JournalReportItem", &writtenTable<corvane::JournalReportItem>},
    {"JournalReportData", &writtenTable<corvane::JournalReportData>},
    {"JournalReportEntity", &writtenTable<corvane::JournalReportEntity>},
    {"AccountLedgerData", &writtenTable<corvane::AccountLedgerData>},
    {"AccountLedgerReportEntity", &writtenTable<corvane::AccountLedgerReportEntity>},
    {"AccountInfo", &writtenTable<corvane::AccountInfo>},
    {"PersonalLedgerData", &writtenTable<corvane::PersonalLedgerData>},
    {"PersonalLedgerReportEntity", &writtenTable<corvane::PersonalLedgerReportEntity>},
    {"GstReportSummary", &writtenTable<corvane::GstReportSummary>},
    {"GstReportData", &writtenTable<corvane::GstReportData>},
    {"GstReportEntity", &writtenTable<corvane::GstReportEntity>},
    {"RegisterReportData", &writtenTable<corvane::RegisterReportData>},
    {"RegisterReportEntity", &writtenTable<corvane::RegisterReportEntity>},
    {"FinalAccountAccount", &readOnlyTable<corvane::FinalAccountAccount>},
    {"FinalAccountGroup", &readOnlyTable<corvane::FinalAccountGroup>},
    {"FinalAccountReportEntity", &readOnlyTable<corvane::FinalAccountReportEntity>},
    {"StockReportData", &writtenTable<corvane::StockReportData>},
    {"StockReportEntity", &writtenTable<corvane::StockReportEntity>},
    {"PayableReceivableReportData", &writtenTable<corvane::PayableReceivableReportData>},
    {"PayableReceivableReportEntity", &writtenTable<corvane::PayableReceivableReportEntity>},
};

} // namespace

class ReportModelTablesTest : public QObject {
    Q_OBJECT

private slots:
    void tables_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kClasses)); ++i)
            QTest::newRow(kClasses[i].name) << i;
    }

    void tables() {
        QFETCH(int, index);
        QCOMPARE(kClasses[index].check(), QString());
    }
};

VELKORA_TEST(ReportModelTablesTest)
#include "tst_model_tables.moc"
