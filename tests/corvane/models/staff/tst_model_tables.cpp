// Every model class of this folder's answers: its field table builds, an empty object reads,
// and what it writes reads back to the same JSON.
#include "corvane/models/entity/cehck_permission_entity.h"
#include "corvane/models/entity/employee_commission_list_entity.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/employee_status_update_entity.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/genaral_commission_list_entity.h"
#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "model_test_support.h"
#include "platform/json/model_builder.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Empty text when the class behaves; otherwise what went wrong.
template <class M>
QString writtenTable() {
    try {
        // The first write, made from an empty object, is the baseline. It already holds whatever
        // the class writes for keys that were not sent, so only the second pass puts those values
        // through the reader.
        const platform::json::JsonObject written = M::fromJson({}).toJson();
        const platform::json::JsonObject again = M::fromJson(written).toJson();
        // The two writes are compared with each other and not with the empty input. A class that
        // writes null for each missing key still passes, as long as it reads those nulls and
        // writes them again unchanged. On a difference both texts are returned, so the report
        // shows which key moved.
        if (written != again)
            return platform::json::compactJson(written) + QStringLiteral(" read back as ") +
                   platform::json::compactJson(again);
        // A null string counts as equal to QString() in the caller's comparison, so this is the
        // passing result.
        return {};
    } catch (const std::exception& error) {
        // A std::exception raised while building the table, reading or writing becomes the result
        // text. The row then fails with that message instead of the exception leaving the test
        // function.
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

// Ties a row name to one instantiation of a check template. The instantiations share one signature
// without parameters, so checks for unrelated model types fit in a single array.
struct ModelClass {
    const char* name;
    // Returns empty text on success; any other text is shown as the reason for the failure.
    QString (*check)();
};

// Nested records have rows of their own beside the answers that hold them. An empty object
// contains no nested record, so the row for EmployeeListEntity alone would not exercise the fields
// of EmployeeListData. A class added to these headers is checked only once it has a row here. The
// name is just a label and has to be kept in step with the template argument by hand.
const ModelClass kClasses[] = {
    {"GarageShopDashBoardOverViewOrderCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewOrderCounts>},
    {"GarageShopDashBoardOverViewBookAppointmentCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewBookAppointmentCounts>},
    {"GarageShopDashBoardOverViewSalesmanAccessCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewSalesmanAccessCounts>},
    {"GarageShopDashBoardOverViewProductStatusCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewProductStatusCounts>},
    {"GarageShopDashBoardOverViewLeadStatusCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewLeadStatusCounts>},
    {"GarageShopDashBoardOverViewRemainingJobsheetStatusCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewRemainingJobsheetStatusCounts>},
    {"GarageShopDashBoardOverViewJobsheetStatusCounts",
     &writtenTable<corvane::GarageShopDashBoardOverViewJobsheetStatusCounts>},
    {"GarageShopDashBoardOverViewEntity",
     &writtenTable<corvane::GarageShopDashBoardOverViewEntity>},
    {"EmployeeListDataPermissionPermissionType",
     &writtenTable<corvane::EmployeeListDataPermissionPermissionType>},
    {"EmployeeListDataPermission", &writtenTable<corvane::EmployeeListDataPermission>},
    {"EmployeeListDataProfileDataUserImages",
     &writtenTable<corvane::EmployeeListDataProfileDataUserImages>},
    {"EmployeeListDataProfileData", &writtenTable<corvane::EmployeeListDataProfileData>},
    {"EmployeeListData", &writtenTable<corvane::EmployeeListData>},
    {"EmployeeListEntity", &writtenTable<corvane::EmployeeListEntity>},
    {"EmployeeStatusUpdateEmployee", &writtenTable<corvane::EmployeeStatusUpdateEmployee>},
    {"EmployeeStatusUpdateEntity", &writtenTable<corvane::EmployeeStatusUpdateEntity>},
    {"CehckPermissionPermissionPermissionType",
     &writtenTable<corvane::CehckPermissionPermissionPermissionType>},
    {"CehckPermissionPermission", &writtenTable<corvane::CehckPermissionPermission>},
    {"CehckPermissionEntity", &writtenTable<corvane::CehckPermissionEntity>},
    {"EmployeeJobTitleListEmployeeJobTitle",
     &writtenTable<corvane::EmployeeJobTitleListEmployeeJobTitle>},
    {"EmployeeJobTitleListEntity", &writtenTable<corvane::EmployeeJobTitleListEntity>},
    {"EmployeeCommissionListDataServiceCommission",
     &writtenTable<corvane::EmployeeCommissionListDataServiceCommission>},
    {"EmployeeCommissionListDataProductCommission",
     &writtenTable<corvane::EmployeeCommissionListDataProductCommission>},
    {"EmployeeCommissionListData", &writtenTable<corvane::EmployeeCommissionListData>},
    {"EmployeeCommissionListEntity", &writtenTable<corvane::EmployeeCommissionListEntity>},
    {"GenaralCommissionListServiceCommission",
     &writtenTable<corvane::GenaralCommissionListServiceCommission>},
    {"GenaralCommissionListProductCommission",
     &writtenTable<corvane::GenaralCommissionListProductCommission>},
    {"GenaralCommissionListEntity", &writtenTable<corvane::GenaralCommissionListEntity>},
    {"AttendenceEmlpoyeeListDataCheckInHistory",
     &writtenTable<corvane::AttendenceEmlpoyeeListDataCheckInHistory>},
    {"AttendenceEmlpoyeeListData", &writtenTable<corvane::AttendenceEmlpoyeeListData>},
    {"AttendenceEmlpoyeeListResponse", &writtenTable<corvane::AttendenceEmlpoyeeListResponse>},
    {"LeaveListDataUserInfoUserImages", &writtenTable<corvane::LeaveListDataUserInfoUserImages>},
    {"LeaveListDataUserInfo", &writtenTable<corvane::LeaveListDataUserInfo>},
    {"LeaveListDataProfileInfoImages", &writtenTable<corvane::LeaveListDataProfileInfoImages>},
    {"LeaveListDataProfileInfoPartners", &writtenTable<corvane::LeaveListDataProfileInfoPartners>},
    {"LeaveListDataProfileInfo", &writtenTable<corvane::LeaveListDataProfileInfo>},
    {"LeaveListData", &writtenTable<corvane::LeaveListData>},
    {"LeaveListResponse", &writtenTable<corvane::LeaveListResponse>},
};

} // namespace

// Runs one check per entry of kClasses, so a broken model shows up under its own name and the
// remaining rows still run. Qt Test calls tables_data first to create the rows and then calls
// tables once for each. Only the index travels through the row; the check itself is looked up in
// the array.
class StaffModelTablesTest : public QObject {
    Q_OBJECT

private slots:
    void tables_data() {
        QTest::addColumn<int>("index");
        // The cast keeps the comparison between signed values, since std::size gives an unsigned
        // count and the column holds int.
        for (int i = 0; i < int(std::size(kClasses)); ++i)
            QTest::newRow(kClasses[i].name) << i;
    }

    void tables() {
        QFETCH(int, index);
        // Comparing with an empty string, rather than testing for emptiness, puts the returned
        // text into the failure output.
        QCOMPARE(kClasses[index].check(), QString());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file. It
// has to stay below the class, as the generated code needs the full definition.
VELKORA_TEST(StaffModelTablesTest)
#include "tst_model_tables.moc"
