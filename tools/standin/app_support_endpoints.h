// What the app asks of the service beside the business's records: "site_settings" (the most
// job cards an employee may create, "max_employee_job_sheet_create"), "checkversion" (never an
// update: the stand-in serves the build that calls it), "click_to_mail_send" (the mail is printed
// on the console, as the sign-in codes are), the small fixed lists "customer_grade_list" and
// "work_type_list", and "change_branch", refused: the stand-in keeps one business per owner.
#pragma once

namespace standin {

class EndpointTable;
class StandinServer;

class AppSupportEndpoints final {
public:
    static constexpr int kMaxEmployeeJobSheets = 50;

    static void install(StandinServer& server, EndpointTable& table);
};

} // namespace standin
