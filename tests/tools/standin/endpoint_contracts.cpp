/*
 * Builds the table of endpoint contracts: an endpoint's name, a call that prepares what the
 * endpoint needs and returns its answer, and the keys to be found once that answer has been read.
 * Small factories fill an EndpointContract, the group functions list them, and endpointContracts()
 * joins the groups once. Building the table runs none of the calls; they run later against an
 * EveryEndpointGarage. That garage signs in and holds row ids by name, and its post() writes them
 * into marks such as {JOB}. A mark therefore needs an id recorded in the seeding constructor
 * before a body text can use it.
 */
#include "endpoint_contracts.h"

#include "standin/amc_endpoints.h"
#include "standin/business_tab_endpoints.h"
#include "standin/sheet_endpoints.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/models/entity/activity_card_list_entity.h"
#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/models/entity/book_appointment_list_entity.h"
#include "corvane/models/entity/business_image_delete_entity.h"
#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/models/entity/category_entity.h"
#include "corvane/models/entity/category_save_entity.h"
#include "corvane/models/entity/cehck_permission_entity.h"
#include "corvane/models/entity/common_dropdown_list_entity.h"
#include "corvane/models/entity/complain_list_entity.h"
#include "corvane/models/entity/contact_us_list_entity.h"
#include "corvane/models/entity/customer_add_entity.h"
#include "corvane/models/entity/customer_draft_job_card_list_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/models/entity/dashboard_count_report_entity.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/models/entity/email_resend_otp_entity.h"
#include "corvane/models/entity/email_send_otp_entity.h"
#include "corvane/models/entity/email_verified_entity.h"
#include "corvane/models/entity/employee_commission_list_entity.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/employee_report_entity.h"
#include "corvane/models/entity/fetch_branch_name_entity.h"
#include "corvane/models/entity/fetch_vehicle_company_entity.h"
#include "corvane/models/entity/fetch_vehicle_name_entity.h"
#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/models/entity/fuel_type_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"
#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "corvane/models/entity/gear_type_entity.h"
#include "corvane/models/entity/genaral_commission_list_entity.h"
#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/models/entity/get_branch_list_entity.h"
#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/models/entity/gst_tax_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/invoice_footer_logo_list_entity.h"
#include "corvane/models/entity/invoice_setting_entity.h"
#include "corvane/models/entity/invoice_terms_and_condition_list_entity.h"
#include "corvane/models/entity/job_card_history_list_entity.h"
#include "corvane/models/entity/job_card_type_list_entity.h"
#include "corvane/models/entity/job_sheet_assign_employee_entity.h"
#include "corvane/models/entity/job_sheet_remider_status_entity.h"
#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/login_entity.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/logout_entity.h"
#include "corvane/models/entity/notification_list_entity.h"
#include "corvane/models/entity/notification_setting_entity.h"
#include "corvane/models/entity/number_plate_color_list_entity.h"
#include "corvane/models/entity/order_accept_reject_list_entity.h"
#include "corvane/models/entity/partner_list_entity.h"
#include "corvane/models/entity/payable_receivable_report_entity.h"
#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "corvane/models/entity/privacy_policy_entity.h"
#include "corvane/models/entity/product_brand_suggestion_entity.h"
#include "corvane/models/entity/product_registration_entity.h"
#include "corvane/models/entity/profile_setting_list_entity.h"
#include "corvane/models/entity/receive_payement_report_entity.h"
#include "corvane/models/entity/reffral_point_list_entity.h"
#include "corvane/models/entity/register_report_entity.h"
#include "corvane/models/entity/remark_garage_customer_list_entity.h"
#include "corvane/models/entity/reminder_km_list_entity.h"
#include "corvane/models/entity/remindermonth_list_entity.h"
#include "corvane/models/entity/resend_mobile_otp_entity.h"
#include "corvane/models/entity/review_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/models/entity/sales_garage_update_list_entity.h"
#include "corvane/models/entity/sales_garge_verify_phone_entity.h"
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/shop_product_category_list_entity.h"
#include "corvane/models/entity/shop_product_type_list_entity.h"
#include "corvane/models/entity/status_update_entity.h"
#include "corvane/models/entity/step_counter_entity.h"
#include "corvane/models/entity/stock_report_entity.h"
#include "corvane/models/entity/sub_category_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/models/entity/telecaller_status_entity.h"
#include "corvane/models/entity/terms_entity.h"
#include "corvane/models/entity/vehicle_category_entity.h"
#include "corvane/models/entity/vehicle_color_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "corvane/models/entity/vehicle_registration_entity.h"
#include "corvane/models/entity/vehicle_type_entity.h"
#include "corvane/models/entity/vehicle_variant_entity.h"
#include "corvane/models/entity/verify_phone_otp_entity.h"
#include "corvane/models/entity/voucher_number_setting_list_entity.h"
#include "corvane/models/entity/whatsapp_setting_entity.h"
#include "corvane/models/entity/work_type_list_entity.h"
#include "corvane/models/login_device_list_response.h"
#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/color_list_response.h"
#include "corvane/models/response/garment_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "corvane/models/response/logout_response.h"
#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"
#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_entity.h"
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "corvane/widget/screen/account/models/delete_account_entity.h"
#include "corvane/widget/screen/account/models/quick_entry_entity.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_entity.h"
#include "corvane/widget/screen/amc/models/amc_list_response.h"
#include "corvane/widget/screen/amc/models/amc_revenue_report_response.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"
#include "corvane/widget/screen/amc/models/amc_type_list_response.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include "standin/spreadsheet_file.h"

namespace standintest {

namespace {

using platform::json::JsonObject;
using platform::json::toJsonString;
using Call = std::function<JsonObject(EveryEndpointGarage&)>;

// What `Model` keeps of an answer, written back: its own toJson where it has one.
template <class Model>
JsonObject readBack(const JsonObject& answer) {
    // The answer passes through the model's own fields before it is written out again. A key that
    // fromJson does not take cannot carry its value into the result, so looking for a key there
    // tells whether the model keeps it, not only whether the server sent it.
    const Model model = Model::fromJson(answer);
    // The branch is picked while compiling, separately for each Model. A model with a toJson() of
    // its own decides what it writes; one without must offer a static modelSpec(), from which
    // writeModel produces the object. The branch not taken is discarded, so a model with toJson()
    // needs no modelSpec() for this template.
    if constexpr (requires { model.toJson(); })
        return model.toJson();
    else
        return platform::json::writeModel(Model::modelSpec(), &model);
}

// Gives the answer back as it came. The factories without a model use it, so that readBack can be
// called on their contracts in the same way as on those that have one.
JsonObject itself(const JsonObject& answer) {
    return answer;
}

// A commission of 150 on the service and of 20.5 on two of the spare part.
const QString kEmployeeCommissionSave = QStringLiteral(
    "{\"employee_id\":\"{EMPLOYEE}\","
    "\"service_id\":\"[{\\\"service_id\\\":\\\"{SERVICE}\\\",\\\"commission\\\":150.0}]\","
    "\"product_id\":\"[{\\\"product_id\\\":\\\"{PRODUCT}\\\",\\\"commission\\\":20.5,"
    "\\\"quantity\\\":2.0}]\"}");
// A commission of 50 on the service, with no product_id key. The service list is itself JSON
// carried inside a string, hence the double escaping. The {SERVICE} mark sits in the inner text
// and is filled as plain text before parsing, so both levels come out right: with id 7 the inner
// text reads [{"service_id":"7","commission":50.0}].
const QString kGeneralCommissionSave = QStringLiteral(
    "{\"service_id\":\"[{\\\"service_id\\\":\\\"{SERVICE}\\\",\\\"commission\\\":50.0}]\"}");

// The body is kept as text with its marks and filled when the call runs. It cannot be filled here,
// because the table is built without a garage and the ids exist only once one has been
// constructed. Endpoint and body are captured by value, since the stored call outlives the
// arguments. Without a body text an empty JSON object is sent.
Call post(const QString& endpoint, const QString& body = {}) {
    return [endpoint, body](EveryEndpointGarage& g) { return g.post(endpoint, body); };
}

// Keeps the value of each entry, in the order of the given list, and drops its other fields. The
// contracts take their words from the app's own status lists, so a status renamed there reaches
// them without an edit in the table.
QStringList words(const QList<corvane::StatusEntry>& list) {
    QStringList out;
    for (const corvane::StatusEntry& entry : list)
        out.append(entry.value);
    return out;
}

// Contract for an endpoint whose answer the app reads into Model. `rows` names the key holding the
// rows or the object to look into; entries that ask for keys at the top of the answer leave it
// empty, as step1 does with "status". `needed` lists the keys asked for there, and `paging` the
// key of the page count, if one is named. For example, customer_list has its rows under "data",
// with id, username and phoneno, and its page count under "total_page".
template <class Model>
EndpointContract model(const QString& endpoint, Call call, const QString& rows,
                       const QStringList& needed, const QString& paging = {}) {
    EndpointContract contract;
    contract.endpoint = endpoint;
    // The call arrives by value and is moved on, so the strings captured in its lambda are not
    // copied once more on the way into the contract.
    contract.call = std::move(call);
    contract.reader = Reader::Model;
    // The model type ends here. The contract stores a function from object to object, which lets
    // contracts of different models stand in one list. An entry that needs another way of reading
    // replaces this member afterwards, as the message template list does.
    contract.readBack = &readBack<Model>;
    contract.rows = rows;
    contract.needed = needed;
    contract.paging = paging;
    return contract;
}

// Contract for an answer of which the two outer keys are asked for, status and message. No rows
// are named and no model reads the answer, so nothing else in it is described. An entry whose
// caller needs further keys uses raw() instead, as verify_phone does for user_id and user.
EndpointContract envelope(const QString& endpoint, Call call) {
    EndpointContract contract;
    contract.endpoint = endpoint;
    contract.call = std::move(call);
    contract.reader = Reader::Envelope;
    contract.readBack = &itself;
    contract.needed = {QStringLiteral("status"), QStringLiteral("message")};
    return contract;
}

// Contract for an answer whose keys are taken straight from the JSON. It names rows and needed
// keys as model() does, but the read-back is the answer itself, so the keys are looked up in what
// the server sent. It takes no page count key; the chat contacts add theirs through pagedBy().
EndpointContract raw(const QString& endpoint, Call call, const QString& rows,
                     const QStringList& needed) {
    EndpointContract contract;
    contract.endpoint = endpoint;
    contract.call = std::move(call);
    contract.reader = Reader::Raw;
    contract.readBack = &itself;
    contract.rows = rows;
    contract.needed = needed;
    return contract;
}

[[maybe_unused]] EndpointContract noReaderYet(const QString& endpoint, Call call) {
    EndpointContract contract;
    contract.endpoint = endpoint;
    contract.call = std::move(call);
    contract.reader = Reader::None;
    contract.readBack = &itself;
    return contract;
}

// Adds the words that the key `wordKey` may hold, and the forms of other keys. The contract comes
// in by value, so the factory's result is changed and handed on, which lets these helpers be
// nested around model().
EndpointContract with(EndpointContract contract, const QString& wordKey, const QStringList& list,
                      const QList<QPair<QString, Form>>& forms = {}) {
    contract.wordKey = wordKey;
    contract.words = list;
    // The forms are assigned even when the argument was left out, so with() around a contract that
    // already has forms empties them. An entry that needs both words and forms passes them
    // together here, as the job card lists and order_list do.
    contract.forms = forms;
    return contract;
}

// Sets the forms alone and leaves the words untouched, for entries without a fixed word list, such
// as the remark lists with their time_ago. The list replaces an earlier one and is not merged with
// it; to extend a shared list, join the two first, as the reminder list does with jobCardForms.
EndpointContract withForms(EndpointContract contract, const QList<QPair<QString, Form>>& forms) {
    contract.forms = forms;
    return contract;
}

// The caller reads `key` from the answer itself: the model has no field for it.
EndpointContract pagedBy(EndpointContract contract, const QString& key) {
    // Overwrites the page count key that the factory may have set. The entries wrapped in this
    // helper therefore name no key in the factory call, and give it here together with the flag.
    contract.paging = key;
    contract.pagingOutsideTheModel = true;
    return contract;
}

// The sign-in steps of a new phone, up to the step `endpoint` (which is then answered).
Call signInStep(const QString& endpoint) {
    // Walks through the registration in order and stops after the named step. The later steps need
    // what the earlier ones gave, a code or the token, so none can be called by itself. A name
    // that matches none of the tests below runs the whole way and gets the answer of step3.
    return [endpoint](EveryEndpointGarage& g) {
        // A client of its own, because the token set further down belongs to the new account.
        // Setting it on g.client would turn the garage's signed-in client into the new user for
        // whatever the same garage is asked next.
        StandinClient fresh(g.server.baseUrl());
        JsonObject phone;
        phone["phoneno"] = "9123455501";
        phone["countryCode"] = "+91";
        JsonObject answer = fresh.post(QStringLiteral("step1"), phone);
        if (endpoint == QLatin1String("step1"))
            return answer;
        // The resend branches off before an otp is added to `phone`, so it sends the same two keys
        // as step1 did. It comes after step1, and so asks for a second code for a number that
        // already has one.
        if (endpoint == QLatin1String("step1_resendotp"))
            return fresh.post(endpoint, phone);
        // lastCode holds the code the server sent last, which replaces reading it from a phone. It
        // has to be taken after the send it belongs to and before the next one: here it is the
        // mobile code from step1.
        phone["otp"] = toJsonString(g.lastCode);
        answer = fresh.post(QStringLiteral("verifyphone"), phone);
        if (endpoint == QLatin1String("verifyphone"))
            return answer;
        // The token comes from the verifyphone answer, and the e-mail steps from here on go out
        // with it. The early return for verifyphone stands above this line, because that contract
        // wants the answer itself and not the token.
        fresh.token = textAt(answer.at("user_data").as_object(), "userToken");
        JsonObject email;
        email["username"] = "Kavya";
        email["email"] = "kavya@example.com";
        answer = fresh.post(QStringLiteral("step2"), email);
        if (endpoint == QLatin1String("step2"))
            return answer;
        if (endpoint == QLatin1String("step2_resendotp"))
            return fresh.post(endpoint, email);
        // step2 has sent a code since the mobile was verified, so lastCode is now the e-mail code.
        // The e-mail body has its own otp key; the mobile code stays behind in `phone`.
        email["otp"] = toJsonString(g.lastCode);
        answer = fresh.post(QStringLiteral("verifyemail"), email);
        if (endpoint == QLatin1String("verifyemail"))
            return answer;
        // The ids are texts, and several services go into one text with commas, here services 1
        // and 2 as "1,2". Just step3 gets this far, since each earlier step returned above.
        JsonObject choice;
        choice["category_id"] = "1";
        choice["sub_category_id"] = "1";
        choice["service_id"] = "1,2";
        return fresh.post(QStringLiteral("step3"), choice);
    };
}

// Imports the sample sheet that the app offers for download for the same kind, so the sheet's
// columns need no second description here. The two endpoint names have to belong together:
// customer_import takes customer_sample_file_export, vehicle_import the vehicle one, and so on.
Call sheetImport(const QString& endpoint, const QString& sampleEndpoint) {
    return [endpoint, sampleEndpoint](EveryEndpointGarage& g) {
        // The sheet is made when the call runs, because it depends on the server's own date, which
        // is known only once there is a server. It travels as the one file part, excel_file, and
        // the empty braces before it stand for no plain form fields.
        return g.client->multipart(
            endpoint, {},
            {{QStringLiteral("excel_file"), QStringLiteral("sheet.xlsx"),
              standin::SheetEndpoints::sample(sampleEndpoint, g.server.today())}});
    };
}

// A code sent to the new mobile number or e-mail, then the code checked.
Call changeThenVerify(const QString& change, const QString& verify, const QString& key,
                      const QString& value) {
    // Captures copies of the four arguments, since the call runs long after this function has
    // returned. `key` is both the name of the changed field and the switch for the country code,
    // so the same steps serve the mobile number and the e-mail.
    return [=](EveryEndpointGarage& g) {
        JsonObject body;
        body[key.toStdString()] = toJsonString(value);
        // A mobile number is sent with its country code; for new_email the body has the one key.
        // Example: for 9123455503 the body is phoneno and countryCode, and after the code arrives
        // the same two go to verify_mobile_otp with otp added.
        if (key == QLatin1String("phoneno"))
            body["countryCode"] = "+91";
        JsonObject answer = g.client->post(change, body);
        // An empty `verify` means the contract is about the change request itself, so its answer
        // is given back and the code that was sent stays unused.
        if (verify.isEmpty())
            return answer;
        // The same body is sent again with the code added, so the check names the new value as
        // well as the code. lastCode is read after the change request, which is the one that sent
        // it.
        body["otp"] = toJsonString(g.lastCode);
        return g.client->post(verify, body);
    };
}

// The steps of adding a partner as the contact verification block takes them: the mobile code
// sent and verified, then the name and e-mail code; each step's answer is what `upTo` names.
Call addPartnerUpTo(const QString& upTo) {
    // Runs the four requests in their order and returns at the step named. The chain is needed
    // because the check of the mobile gives the user id for the e-mail steps, and each check needs
    // the code sent just before. A name other than the three tested ones ends at verify_email.
    return [upTo](EveryEndpointGarage& g) {
        JsonObject mobile;
        mobile["phoneno"] = "9811100011";
        mobile["countryCode"] = "+91";
        // The word names the flow in which the code is sent, since the same endpoints also serve
        // the branch form, which sends "branch". It stays in `mobile` for the check that follows,
        // and the e-mail body has to set it again because it starts as a new object.
        mobile["is_verify"] = "partner";
        JsonObject answer = g.client->post(QStringLiteral("send_resend_otp"), mobile);
        if (upTo == QLatin1String("send_resend_otp"))
            return answer;
        mobile["otp"] = toJsonString(g.lastCode);
        // The id is passed on if the send answer has one; otherwise the check goes out with number
        // and code alone. The value is copied as it stands, number or text, without turning it
        // into another type.
        if (const auto* user = answer.if_contains("user_id"))
            mobile["user_id"] = *user;
        answer = g.client->post(QStringLiteral("verify_phone"), mobile);
        if (upTo == QLatin1String("verify_phone"))
            return answer;
        JsonObject email;
        // From here on the user id is required: at() expects the key to be there, unlike the
        // lookup above. It is taken from the answer of the check, not of the send, so the e-mail
        // steps follow the user that the mobile check named.
        email["user_id"] = answer.at("user_id");
        email["username"] = "Meena Shah";
        email["email"] = "meena@example.com";
        email["is_verify"] = "partner";
        answer = g.client->post(QStringLiteral("send_resend_email_otp"), email);
        if (upTo == QLatin1String("send_resend_email_otp"))
            return answer;
        // The e-mail request has replaced the mobile code in lastCode, so this is the e-mail code.
        // Name, address and user id are still in the body and go out again with it.
        email["otp"] = toJsonString(g.lastCode);
        return g.client->post(QStringLiteral("verify_email"), email);
    };
}

// A branch saved as the branch form sends it: its manager's mobile number verified first,
// then the branch under the manager's id.
Call addBranch() {
    // Takes nothing from outside, so the lambda captures nothing and its data come from the two
    // mobile steps. Leaving those out would leave no user id to save the branch under.
    return [](EveryEndpointGarage& g) {
        JsonObject mobile;
        mobile["phoneno"] = "9811100077";
        mobile["countryCode"] = "+91";
        mobile["is_verify"] = "branch";
        const JsonObject sent = g.client->post(QStringLiteral("send_resend_otp"), mobile);
        mobile["otp"] = toJsonString(g.lastCode);
        // Both ids are required in this flow: the one of the send answer goes into the check, and
        // the one of the check answer into the form below. The partner flow treats the first of
        // them as optional.
        mobile["user_id"] = sent.at("user_id");
        const JsonObject verified = g.client->post(QStringLiteral("verify_phone"), mobile);
        // A multipart form carries text only, so the id is written as text by anyAsText, whichever
        // JSON type the answer used. No file is attached; the three fields are the manager's id
        // and name and the name of the branch.
        return g.client->multipart(
            QStringLiteral("branch_add_update_business_profile"),
            {{QStringLiteral("user_id"), platform::json::anyAsText(verified.at("user_id"))},
             {QStringLiteral("username"), QStringLiteral("Kiran Rao")},
             {QStringLiteral("business_name"), QStringLiteral("Ravi Motors North")}});
    };
}

// A balanced journal of two lines as the journal form sends it; `more` adds or replaces keys.
QString journalBody(const QString& more = {}) {
    // The text is left open before its closing brace so that `more` can be appended, which
    // therefore has to start with a comma when it is not empty. A key repeated in `more` stands
    // after the first one, and replacing it relies on the later one winning in the parser. The two
    // lines carry 500.5 once as debit and once as credit, so the sides are equal.
    return QStringLiteral(
               "{\"voucher_type\":\"Journal Entry\",\"voucher_date\":\"2025-04-07\","
               "\"items\":[{\"party_user_id\":{CUSTOMER},\"entry_type\":\"debit\","
               "\"debit_amount\":500.5,\"credit_amount\":0},{\"party_user_id\":{CUSTOMER},"
               "\"entry_type\":\"credit\",\"debit_amount\":0,\"credit_amount\":500.5}]") +
           more + QStringLiteral("}");
}

// A journal added first; then `endpoint` called with its id.
Call withJournal(const QString& endpoint, const QString& more) {
    // Each call adds a journal of its own, so an update or a list by id has something to find, and
    // no journal of another entry is needed or changed.
    return [endpoint, more](EveryEndpointGarage& g) {
        const JsonObject added = g.post(QStringLiteral("journal_add"), journalBody());
        const qint64 id = intAt(added, "journal_id");
        QString body = more;
        // {JOURNAL} is filled here and not by body(), because its id comes from the journal added
        // a moment ago and is not among the ids of the garage. It is done before g.post(), which
        // fills the remaining marks such as {CUSTOMER}.
        body.replace(QStringLiteral("{JOURNAL}"), QString::number(id));
        // `more` has two meanings. For journal_list it is the whole body, {"journal_id":7} for
        // journal 7. For another endpoint it is a tail for journalBody(), so it starts with a
        // comma: ,"journal_id":7,"remark":"Rent" is put behind the two lines, and the update sends
        // the full journal again.
        return g.post(endpoint,
                      endpoint == QLatin1String("journal_list") ? body : journalBody(body));
    };
}

// A voucher of the kind with the endpoint stem `stem` ("sale", "cash", ...) as its form sends
// it; `more` adds or replaces keys.
QString storedVoucherBody(const QString& stem, const QString& more = {}) {
    // Cash and bank vouchers have a shape of their own, with an account, an opposite account and
    // one amount, so they return before the bill below is put together. Both shapes end open, and
    // `more` has to begin with a comma.
    if (stem == QLatin1String("cash") || stem == QLatin1String("bank"))
        return QStringLiteral("{\"cash_bank_account_id\":\"{CUSTOMER}\",\"payment_receipt_type\":"
                              "\"Receipt\",\"opposite_account_id\":\"{CUSTOMER}\",\"entry_date\":"
                              "\"2025-04-07\",\"amount\":\"250\"") +
               more + QStringLiteral("}");
    // An expense posts to the account it names.
    const QString expense = stem.contains(QLatin1String("expense"))
                                ? QStringLiteral(",\"expense_account_id\":\"{CUSTOMER}\"")
                                : QString();
    // The sums agree with each other: 100.00 taxable at 18 percent gives 9.00 and 9.00, together
    // 18.00, and a total of 118.00, which is also the total of the single item. Two callers swap
    // parts of this text by exact match, the payment type with the party and the item type, so a
    // change in the wording or order of those keys has to be made there too.
    return QStringLiteral("{\"payment_type\":\"Cash\",\"party_user_id\":\"{CUSTOMER}\","
                          "\"invoice_type\":\"GST\",\"inv_date\":\"2025-04-07\","
                          "\"taxable_amount\":\"100.00\",\"sgst_amount\":\"9.00\","
                          "\"cgst_amount\":\"9.00\",\"total_tax\":\"18.00\","
                          "\"total_amount\":\"118.00\",\"final_total_amount\":\"118.00\","
                          "\"items\":[{\"item_name\":\"Wash\",\"gst_tax\":\"18\",\"quantity\":1.0,"
                          "\"rate\":100.0,\"total_amount\":118.0,\"item_type\":\"service\"}]") +
           expense + more + QStringLiteral("}");
}

// The salesman's business lists and counts. The garage's own lists of a salesman are empty;
// "Near me" lists every business.
QList<EndpointContract> salesmanContracts() {
    using namespace corvane;
    // The keys asked of a business row. In this group they apply to the one list that has rows,
    // the nearby one; the others ask for the status at the top, because there is no row to look
    // into.
    const QStringList business{QStringLiteral("id"), QStringLiteral("business_name")};
    // Shared by the lists that take nothing but a page. The nearby list and the history write
    // their own body, since they add a position or a phone number to it.
    const QString firstPage = QStringLiteral("{\"page\":1}");
    return {
        model<SalesGarageAddListEntity>(QStringLiteral("garage_shop_add_list"),
                                        post(QStringLiteral("garage_shop_add_list"), firstPage), {},
                                        {QStringLiteral("status")}),
        model<SalesGarageAddListEntity>(
            QStringLiteral("garage_shop_nearby_list"),
            post(QStringLiteral("garage_shop_nearby_list"),
                 QStringLiteral("{\"latitude\":\"23.0225\",\"longitude\":\"72.5714\","
                                "\"page\":1}")),
            QStringLiteral("garage"), business),
        model<SalesGarageAddListEntity>(
            QStringLiteral("garage_shop_with_out_otp_list"),
            post(QStringLiteral("garage_shop_with_out_otp_list"), firstPage), {},
            {QStringLiteral("status")}),
        model<SalesGarageAddListEntity>(
            QStringLiteral("garage_shop_follow_up_list"),
            post(QStringLiteral("garage_shop_follow_up_list"), firstPage), {},
            {QStringLiteral("status")}),
        model<SalesmenGarageActivitiesEntity>(
            QStringLiteral("salesman_user_history"),
            post(QStringLiteral("salesman_user_history"),
                 QStringLiteral("{\"country_code\":\"+91\",\"phoneno\":\"9811000001\","
                                "\"page\":1}")),
            QStringLiteral("salesman_activities"), {QStringLiteral("id")}),
        model<DashboardCountReportEntity>(QStringLiteral("salesman_register_report"),
                                          post(QStringLiteral("salesman_register_report")), {},
                                          {QStringLiteral("status")}),
    };
}

// The save endpoints of the stored voucher kinds: each added, and each updated after an add.
QList<EndpointContract> storedVoucherContracts() {
    // The stem gives the endpoint names, the second text the key under which an update names its
    // voucher. The key cannot be worked out from the stem: the estimates use the ids of sale and
    // purchase, expense uses expense_voucher_id, and cash and bank share cash_bank_voucher_id.
    const std::pair<const char*, const char*> kinds[] = {{"sale", "sale_id"},
                                                         {"purchase", "purchase_id"},
                                                         {"estimate_sale", "sale_id"},
                                                         {"estimate_purchase", "purchase_id"},
                                                         {"credit_note", "credit_note_id"},
                                                         {"debit_note", "debit_note_id"},
                                                         {"gst_expense", "gst_expense_id"},
                                                         {"expense", "expense_voucher_id"},
                                                         {"cash", "cash_bank_voucher_id"},
                                                         {"bank", "cash_bank_voucher_id"}};
    QList<EndpointContract> contracts;
    // Stands outside the loop because one endpoint deletes vouchers of every kind and is told the
    // kind by "type". A sale is added first and deleted by the id from its answer, so no seeded
    // voucher is lost. With the three entries for each of the ten kinds, the group has 31
    // contracts.
    contracts << envelope(QStringLiteral("account_entry_delete"), [](EveryEndpointGarage& g) {
        const JsonObject added = g.post(QStringLiteral("sale_add"), storedVoucherBody("sale"));
        return g.post(
            QStringLiteral("account_entry_delete"),
            QStringLiteral("{\"entry_id\":%1,\"type\":\"sale\"}").arg(intAt(added, "id")));
    });
    for (const auto& [stemText, idKey] : kinds) {
        // The two texts are turned into QString values so that the lambdas below can hold copies
        // of their own. They run after the loop and after `kinds` has gone out of scope.
        const QString stem = QString::fromLatin1(stemText);
        const QString key = QString::fromLatin1(idKey);
        contracts << model<corvane::AccountingEntryEntity>(
            stem + QStringLiteral("_list"),
            [stem](EveryEndpointGarage& g) {
                // A voucher of the kind is added before the list is asked for, so there is a row
                // to look at. For the stem "sale" this is sale_add and then sale_list.
                g.post(stem + QStringLiteral("_add"), storedVoucherBody(stem));
                return g.post(stem + QStringLiteral("_list"), QStringLiteral("{\"page\":\"1\"}"));
            },
            QStringLiteral("data"), {QStringLiteral("id"), QStringLiteral("total_amount")},
            QStringLiteral("total_page"));
        contracts << envelope(stem + QStringLiteral("_add"),
                              post(stem + QStringLiteral("_add"), storedVoucherBody(stem)));
        contracts << envelope(stem + QStringLiteral("_update"), [stem,
                                                                 key](EveryEndpointGarage& g) {
            // The update needs an existing voucher, so one is added first. Its id is read under
            // "id", whichever kind it is, and is sent back under the key of the kind: for a sale
            // with id 7 the tail is ,"sale_id":"7","remark":"Edited". The rest of the voucher goes
            // out unchanged. arg() is applied to the tail alone, before it is joined to the bill.
            const JsonObject added = g.post(stem + QStringLiteral("_add"), storedVoucherBody(stem));
            return g.post(
                stem + QStringLiteral("_update"),
                storedVoucherBody(stem, QStringLiteral(",\"%1\":\"%2\",\"remark\":\"Edited\"")
                                            .arg(key)
                                            .arg(intAt(added, "id"))));
        });
    }
    return contracts;
}

// A quick entry added first through the business's first cash or bank account; then
// `endpoint` called with its id (the list, an update of its remark, its delete).
Call withQuickEntry(const QString& endpoint) {
    // One chain for the four quick entry endpoints. They share it because the entry has to name an
    // account of the business, and because the update, the delete and the list all need an entry
    // that was saved before.
    return [endpoint](EveryEndpointGarage& g) {
        const JsonObject accounts =
            g.post(QStringLiteral("customer_list"), QStringLiteral("{\"type\":\"cash_bank\"}"));
        // Takes the first account of the answer, so the business must have at least one cash or
        // bank account. It is looked up at run time because no id for it is recorded in the
        // garage's ids.
        const qint64 account = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
        // A fragment without outer braces, so that the add can send it alone and the update can
        // put the entry id behind it. %1 becomes the account here, while {CUSTOMER} stays in the
        // text until g.post() fills it.
        const QString entry =
            QStringLiteral("\"entries\":[{\"cash_bank_account_id\":\"%1\","
                           "\"payment_receipt_type\":\"Receipt\",\"party_user_id\":\"{CUSTOMER}\","
                           "\"voucher_date\":\"2025-04-06\",\"voucher_day\":\"Sunday\","
                           "\"amount\":\"250.50\",\"remark\":\"Advance\"}]")
                .arg(account);
        const JsonObject added =
            g.post(QStringLiteral("quick_entry_add"), QLatin1Char('{') + entry + QLatin1Char('}'));
        // The add has already been done as preparation, so its own contract takes that answer.
        // Posting again would save a second entry.
        if (endpoint == QLatin1String("quick_entry_add"))
            return added;
        const QString id = QString::number(intAt(added, "quick_entry_id"));
        // Sends the same entries once more with the id of the saved one beside them, outside the
        // list: {"entries":[...],"quick_entry_id":"7"}. The id tells the update from a new entry.
        if (endpoint == QLatin1String("quick_entry_update"))
            return g.post(endpoint, QLatin1Char('{') + entry +
                                        QStringLiteral(",\"quick_entry_id\":\"") + id +
                                        QStringLiteral("\"}"));
        if (endpoint == QLatin1String("quick_entry_delete"))
            return g.post(endpoint,
                          QStringLiteral("{\"quick_entry_id\":\"") + id + QStringLiteral("\"}"));
        // What is left is the list. It needs no id, since the entry saved above is enough to give
        // it a row.
        return g.post(endpoint, QStringLiteral("{\"page\":\"1\"}"));
    };
}

// A received payment on the garage's job card, paid `by` ("Cash", "UPI").
void addJobCardPayment(EveryEndpointGarage& g, const QString& by) {
    // Paid into the business's cash account, or by any other way into its bank account.
    const JsonObject accounts =
        g.post(QStringLiteral("customer_list"),
               by == QLatin1String("Cash") ? QStringLiteral("{\"type\":\"cash\",\"page\":1}")
                                           : QStringLiteral("{\"type\":\"bank\",\"page\":1}"));
    // The account is looked up again in each call, and the first one of the wanted type is taken,
    // so the business must have a cash account and a bank account. Any value of `by` other than
    // exactly "Cash" leads to the bank account, "UPI" included.
    const qint64 account = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
    // {JOB} is filled by g.post(), while the way of payment and the account go in through arg().
    // The answer is not looked at, so a payment that was not accepted would first show as a
    // missing row in the report that is read afterwards. The amount of 150.50 differs from the 5
    // paid in the seeding, which tells the two rows apart.
    g.post(QStringLiteral("garage_shop_jobcard_payment_add"),
           QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":\"Received Payment\","
                          "\"payment_amount\":\"150.50\",\"payment_by\":\"%1\","
                          "\"account_id\":\"%2\",\"payment_date\":\"16-12-2026 10:00 AM\"}")
               .arg(by)
               .arg(account));
}

// A supplier the business owes for a purchase on credit; its id.
qint64 addOwedSupplier(EveryEndpointGarage& g) {
    // The party is added through the same endpoint as the app uses, and its id read from the
    // answer. The report contracts need a party other than {CUSTOMER}, whose bills here are
    // written as paid in cash.
    const qint64 supplier =
        intAt(g.post(QStringLiteral("account_party_add_update"),
                     QStringLiteral("{\"name\":\"Shree Auto Parts\",\"company_name\":\"Shree Auto"
                                    " Parts\",\"group_name_id\":\"3\"}")),
              "id");
    // The ready-made purchase is paid in cash by {CUSTOMER}. The replacement changes both at once,
    // to a purchase on credit from the new supplier. QString::replace leaves the text alone when
    // it finds no match, so the searched text must stay letter for letter what storedVoucherBody()
    // writes, or the purchase would go out as a cash one.
    QString body = storedVoucherBody(QStringLiteral("purchase"));
    body.replace(
        QStringLiteral("\"payment_type\":\"Cash\",\"party_user_id\":\"{CUSTOMER}\""),
        QStringLiteral("\"payment_type\":\"Debit\",\"party_user_id\":\"%1\"").arg(supplier));
    g.post(QStringLiteral("purchase_add"), body);
    // The id is for callers that want to ask about this supplier; the payable report needs just
    // the debt and drops it.
    return supplier;
}

// The largest group, written as one braced list. Calls in it are merely stored, and each brings
// its own preparation or draws on rows that the seeding constructor made. Names that many entries
// use are set up first, so that a key changed in the app is changed here in one place.
QList<EndpointContract> build() {
    using namespace corvane;
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    const QStringList idName{id, name};
    // The job card words come from the app's list for the garage. They are used for the three job
    // card lists and for the answer of the status update, whose new status has to be one of them.
    const QStringList garageJobCard = words(StatusListHelper::getJobCardStatusList());
    // The forms that the text of a key must have, whatever its value is. They are shared by the
    // three job card lists; the reminder list joins its own date to them. payment_date has a form
    // but is not among the needed keys below, so a card is not asked to have one.
    const QList<QPair<QString, Form>> jobCardForms{
        {QStringLiteral("time_ago"), Form::WordedAge},
        {QStringLiteral("created_date"), Form::Day},
        {QStringLiteral("payment_date"), Form::PaymentDate}};
    // The keys asked of each row of the three job card lists. The reminder list adds
    // next_reminder_date and reminder_month to this set, which the other two do not ask for.
    const QStringList jobCardNeeded{id,
                                    QStringLiteral("status"),
                                    QStringLiteral("job_card_number"),
                                    QStringLiteral("final_total_amount"),
                                    QStringLiteral("total_paid"),
                                    QStringLiteral("due_amount"),
                                    QStringLiteral("time_ago"),
                                    QStringLiteral("created_date"),
                                    QStringLiteral("shopcustomer")};
    using JobCards = GarageShopCustomerEmployeeReminderJobCardListEntity;

    return {
        // Sign-in.
        model<LoginEntity>(QStringLiteral("step1"), signInStep(QStringLiteral("step1")), {},
                           {QStringLiteral("status")}),
        model<ResendMobileOtpEntity>(QStringLiteral("step1_resendotp"),
                                     signInStep(QStringLiteral("step1_resendotp")), {},
                                     {QStringLiteral("status")}),
        model<VerifyPhoneOtpEntity>(QStringLiteral("verifyphone"),
                                    signInStep(QStringLiteral("verifyphone")),
                                    QStringLiteral("user_data"), {QStringLiteral("userToken")}),
        model<EmailSendOtpEntity>(QStringLiteral("step2"), signInStep(QStringLiteral("step2")), {},
                                  {QStringLiteral("status")}),
        model<EmailResendOtpEntity>(QStringLiteral("step2_resendotp"),
                                    signInStep(QStringLiteral("step2_resendotp")), {},
                                    {QStringLiteral("status")}),
        model<EmailVerifiedEntity>(QStringLiteral("verifyemail"),
                                   signInStep(QStringLiteral("verifyemail")), {},
                                   {QStringLiteral("status")}),
        model<CategorySaveEntity>(QStringLiteral("step3"), signInStep(QStringLiteral("step3")), {},
                                  {QStringLiteral("status")}),
        model<CategoryEntity>(QStringLiteral("categorylist"), post(QStringLiteral("categorylist")),
                              QStringLiteral("data"), idName),
        model<SubCategoryEntity>(
            QStringLiteral("sub_categorylist"),
            post(QStringLiteral("sub_categorylist"), QStringLiteral("{\"category_id\":\"1\"}")),
            QStringLiteral("data"), idName),
        model<SubCategoryServiceListEntity>(QStringLiteral("register_servicelist"),
                                            post(QStringLiteral("register_servicelist"),
                                                 QStringLiteral("{\"sub_category_id\":\"1\"}")),
                                            QStringLiteral("data"), idName),
        model<StepCounterEntity>(QStringLiteral("user_registration_step"),
                                 post(QStringLiteral("user_registration_step")), {},
                                 {QStringLiteral("status")}),
        model<LoginTypeEntity>(QStringLiteral("user_login_type"),
                               post(QStringLiteral("user_login_type")), {},
                               {QStringLiteral("status")}),
        model<LoginDeviceListResponse>(QStringLiteral("login_multiple_device_list"),
                                       post(QStringLiteral("login_multiple_device_list")),
                                       QStringLiteral("data"), {id}),
        model<LogoutResponse>(
            QStringLiteral("logout_device"),
            post(QStringLiteral("logout_device"), QStringLiteral("{\"session_id\":\"{DEVICE}\"}")),
            {}, {QStringLiteral("status")}),
        model<LogoutEntity>(QStringLiteral("logout"), post(QStringLiteral("logout")), {},
                            {QStringLiteral("status")}),

        // Profile and settings.
        model<GetAllProfileEntity>(QStringLiteral("getprofile"), post(QStringLiteral("getprofile")),
                                   QStringLiteral("profile"), {id}),
        envelope(QStringLiteral("update_user_profile"),
                 [](EveryEndpointGarage& g) {
                     // Goes through client->multipart and not through g.post(), because the
                     // profile is sent as a form. The same endpoint takes the picture in
                     // uploadThenDelete(); here a single text field is sent and no file.
                     return g.client->multipart(
                         QStringLiteral("update_user_profile"),
                         {{QStringLiteral("username"), QStringLiteral("Ravi Kumar")}});
                 }),
        model<DeleteAccountEntity>(QStringLiteral("deletemyaccount"),
                                   post(QStringLiteral("deletemyaccount")), {},
                                   {QStringLiteral("success"), QStringLiteral("message")}),
        envelope(QStringLiteral("update_business_profile"),
                 [](EveryEndpointGarage& g) {
                     // As with the user's profile, the business profile is a form. One field is
                     // enough for the contract, which asks for the status and message of the
                     // answer.
                     return g.client->multipart(
                         QStringLiteral("update_business_profile"),
                         {{QStringLiteral("business_name"), QStringLiteral("Ravi Motors")}});
                 }),
        // The contact verification block reads these answers' keys itself.
        envelope(QStringLiteral("send_resend_otp"),
                 addPartnerUpTo(QStringLiteral("send_resend_otp"))),
        raw(QStringLiteral("verify_phone"), addPartnerUpTo(QStringLiteral("verify_phone")), {},
            {QStringLiteral("status"), QStringLiteral("user_id"), QStringLiteral("user")}),
        envelope(QStringLiteral("send_resend_email_otp"),
                 addPartnerUpTo(QStringLiteral("send_resend_email_otp"))),
        raw(QStringLiteral("verify_email"), addPartnerUpTo(QStringLiteral("verify_email")), {},
            {QStringLiteral("status"), QStringLiteral("user_id"), QStringLiteral("user")}),
        envelope(QStringLiteral("change_mobile"),
                 changeThenVerify(QStringLiteral("change_mobile"), {}, QStringLiteral("phoneno"),
                                  QStringLiteral("9123455502"))),
        model<SalesGargeVerifyPhoneEntity>(
            QStringLiteral("verify_mobile_otp"),
            changeThenVerify(QStringLiteral("change_mobile"), QStringLiteral("verify_mobile_otp"),
                             QStringLiteral("phoneno"), QStringLiteral("9123455503")),
            {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("change_email"),
                 changeThenVerify(QStringLiteral("change_email"), {}, QStringLiteral("new_email"),
                                  QStringLiteral("new@example.com"))),
        envelope(QStringLiteral("verify_email_otp"),
                 changeThenVerify(QStringLiteral("change_email"),
                                  QStringLiteral("verify_email_otp"), QStringLiteral("new_email"),
                                  QStringLiteral("other@example.com"))),
        raw(QStringLiteral("account_setting_list"), post(QStringLiteral("account_setting_list")),
            QStringLiteral("account_setting"), {QStringLiteral("is_gst")}),
        envelope(
            QStringLiteral("account_setting_update"),
            post(QStringLiteral("account_setting_update"), QStringLiteral("{\"is_gst\":\"1\"}"))),
        model<InvoiceSettingEntity>(QStringLiteral("invoice_setting_list"),
                                    post(QStringLiteral("invoice_setting_list")), {},
                                    {QStringLiteral("status")}),
        envelope(QStringLiteral("invoice_setting_update"),
                 post(QStringLiteral("invoice_setting_update"),
                      QStringLiteral("{\"invoice_term_id\":\"\",\"is_check_round_off\":1}"))),
        model<InvoiceTermsAndConditionListEntity>(
            QStringLiteral("invoice_terms_and_condition_list"),
            post(QStringLiteral("invoice_terms_and_condition_list")),
            QStringLiteral("terms_and_conditions"), {QStringLiteral("status")}),
        envelope(QStringLiteral("invoice_terms_and_condition_add"),
                 post(QStringLiteral("invoice_terms_and_condition_add"),
                      QStringLiteral("{\"terms_and_conditions\":\"No credit\"}"))),
        model<InvoiceFooterLogoListEntity>(QStringLiteral("invoice_footer_logo_list"),
                                           post(QStringLiteral("invoice_footer_logo_list")),
                                           QStringLiteral("invoice_footer_logos"),
                                           {QStringLiteral("status")}),
        model<ProfileSettingListEntity>(QStringLiteral("profile_setting_list"),
                                        post(QStringLiteral("profile_setting_list")), {},
                                        {QStringLiteral("status")}),
        model<PayableReceivableReportEntity>(
            QStringLiteral("payable_report"),
            [](EveryEndpointGarage& g) {
                // The report lists parties to which money is owed, so a supplier with an unpaid
                // purchase is made first. Without it the contract would depend on the seeded data
                // having such a party. The id that comes back is not needed.
                addOwedSupplier(g);
                return g.post(QStringLiteral("payable_report"), QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("name"), QStringLiteral("opening_balance"),
             QStringLiteral("payable_amount")}),
        model<PayableReceivableReportEntity>(
            QStringLiteral("receivable_report"),
            post(QStringLiteral("receivable_report"),
                 QStringLiteral("{\"page\":1,\"start_date\":\"2024-01-01\"}")),
            {}, {QStringLiteral("status"), QStringLiteral("total_page"),
                 QStringLiteral("total_receivable")}),
        envelope(QStringLiteral("profile_setting_update"),
                 post(QStringLiteral("profile_setting_update"),
                      QStringLiteral("{\"reminder_km\":\"5000\",\"reminder_month_id\":\"2\"}"))),
        model<NotificationSettingEntity>(QStringLiteral("notification_setting_list"),
                                         post(QStringLiteral("notification_setting_list")), {},
                                         {QStringLiteral("status"), QStringLiteral("notification")}),
        envelope(QStringLiteral("notification_setting_update"),
                 post(QStringLiteral("notification_setting_update"),
                      QStringLiteral("{\"job_card\":1,\"customer_review\":0,"
                                     "\"employee_notification\":1,\"business_profile_like\":1,"
                                     "\"is_mute\":\"false\",\"all_mute\":0,\"job_card_mute\":0,"
                                     "\"customer_review_mute\":0,"
                                     "\"employee_notification_mute\":0,"
                                     "\"business_profile_like_mute\":0}"))),
        raw(QStringLiteral("whatsapp_dashboard_report"),
            post(QStringLiteral("whatsapp_dashboard_report"),
                 QStringLiteral("{\"start_date\":\"2020-01-01\",\"end_date\":\"2099-12-31\"}")),
            {},
            {QStringLiteral("status"), QStringLiteral("totoal_templates"),
             QStringLiteral("totoal_campaign"), QStringLiteral("total"),
             QStringLiteral("total_charge"), QStringLiteral("sent"), QStringLiteral("sent_charge"),
             QStringLiteral("delivered"), QStringLiteral("delivered_charge"),
             QStringLiteral("read"), QStringLiteral("read_charge"), QStringLiteral("failed"),
             QStringLiteral("failed_charge"), QStringLiteral("pending"),
             QStringLiteral("pending_charge")}),
        model<WhatsAppSettingEntity>(QStringLiteral("whatsapp_setting_list"),
                                     post(QStringLiteral("whatsapp_setting_list")), {},
                                     {QStringLiteral("status"), QStringLiteral("whatsapp_setting")}),
        envelope(QStringLiteral("whatsapp_setting_update"),
                 post(QStringLiteral("whatsapp_setting_update"),
                      QStringLiteral("{\"whatsapp_status_type\":\"specific\","
                                     "\"whatsapp_selected_statuses\":[{\"Ready\":true}],"
                                     "\"whatsapp_service_reminder\":1,"
                                     "\"whatsapp_service_reminder_days\":[{\"Same Day\":true}],"
                                     "\"service_repeat_reminder_every_day\":0,"
                                     "\"due_payment_reminder\":0,\"due_send_first_reminder\":3,"
                                     "\"due_repeat_reminder_every\":7,\"appointment\":1,"
                                     "\"order\":0,\"order_after_received\":0,"
                                     "\"order_after_dispatch\":0,\"order_after_delivery\":0,"
                                     "\"payment_received\":1,\"inquiry_received\":0,"
                                     "\"inquiry_status_update\":0,\"puc_reminder\":0,"
                                     "\"puc_reminder_days\":[],"
                                     "\"puc_repeat_reminder_every_day\":0,"
                                     "\"insurance_reminder\":0,\"insurance_reminder_days\":[],"
                                     "\"insurance_repeat_reminder_every_day\":0}"))),
        model<CehckPermissionEntity>(QStringLiteral("check_permission"),
                                     post(QStringLiteral("check_permission")), {},
                                     {QStringLiteral("status")}),
        // Vouchers.
        envelope(QStringLiteral("voucher_number_setting_update"),
                 post(QStringLiteral("voucher_number_setting_update"),
                      QStringLiteral("{\"voucher_number_setting_id\":\"1\",\"prefix\":\"SI\","
                                     "\"start_number\":\"1\",\"show_prefix\":\"on\","
                                     "\"show_year\":\"off\",\"show_voucher_number\":\"on\","
                                     "\"show_document_number_date\":\"off\","
                                     "\"cheque_number\":\"off\",\"cheque_date\":\"off\"}"))),
        model<VoucherNumberSettingListEntity>(
            QStringLiteral("voucher_number_setting_list"),
            post(QStringLiteral("voucher_number_setting_list")),
            QStringLiteral("voucher_number_settings"),
            {id, QStringLiteral("voucher_type"), QStringLiteral("prefix"),
             QStringLiteral("start_number"), QStringLiteral("last_number")}),
        envelope(QStringLiteral("journal_add"), post(QStringLiteral("journal_add"), journalBody())),
        envelope(QStringLiteral("journal_update"),
                 withJournal(QStringLiteral("journal_update"),
                             QStringLiteral(",\"journal_id\":{JOURNAL},\"remark\":\"Rent\""))),
        model<AccountingEntryEntity>(QStringLiteral("journal_list"),
                                     withJournal(QStringLiteral("journal_list"),
                                                 QStringLiteral("{\"journal_id\":{JOURNAL}}")),
                                     QStringLiteral("data"), {id}),
        model<QuickEntryEntity>(
            QStringLiteral("quick_entry_list"), withQuickEntry(QStringLiteral("quick_entry_list")),
            QStringLiteral("data"),
            {QStringLiteral("quick_entry_id"), QStringLiteral("cash_bank_account_id"),
             QStringLiteral("payment_receipt_type"), QStringLiteral("party_user_id"),
             QStringLiteral("voucher_date"), QStringLiteral("amount"),
             QStringLiteral("party_user_detail")},
            QStringLiteral("total_page")),
        envelope(QStringLiteral("quick_entry_add"),
                 withQuickEntry(QStringLiteral("quick_entry_add"))),
        envelope(QStringLiteral("quick_entry_update"),
                 withQuickEntry(QStringLiteral("quick_entry_update"))),
        envelope(QStringLiteral("quick_entry_delete"),
                 withQuickEntry(QStringLiteral("quick_entry_delete"))),
        model<AccountMasterEntity>(QStringLiteral("under_group_name_list"),
                                   post(QStringLiteral("under_group_name_list")),
                                   QStringLiteral("data"), {id, name}),
        envelope(QStringLiteral("group_name_add_update"),
                 post(QStringLiteral("group_name_add_update"),
                      QStringLiteral("{\"name\":\"WORKSHOP TOOLS\",\"under_group_id\":\"9\","
                                     "\"sequence\":\"3\"}"))),
        envelope(QStringLiteral("group_name_delete"), [](EveryEndpointGarage& g) {
            // A group of its own is added to be deleted, so that none of the groups behind the
            // other account entries is taken away.
            const JsonObject added =
                g.post(QStringLiteral("group_name_add_update"),
                       QStringLiteral("{\"name\":\"OLD TOOLS\",\"under_group_id\":\"9\"}"));
            // The delete names the group by group_id, the key under which the add answered. arg()
            // works on this text without trouble, as the braces of the JSON are not markers for
            // it.
            return g.post(QStringLiteral("group_name_delete"),
                          QStringLiteral("{\"group_id\":\"%1\"}")
                              .arg(intAt(added, "group_id")));
        }),
        envelope(QStringLiteral("contact_us_store"),
                 post(QStringLiteral("contact_us_store"),
                      QStringLiteral("{\"feedback_type\":\"General\",\"name\":\"Ravi\","
                                     "\"countryCode\":\"+91\",\"phone\":\"9812345678\","
                                     "\"email\":\"ravi@example.com\",\"message\":\"Hello\","
                                     "\"business_name\":\"Ravi Motors\"}"))),
        model<ContactUsListEntity>(QStringLiteral("contact_us"), post(QStringLiteral("contact_us")),
                                   {}, {QStringLiteral("office_helpline"), QStringLiteral("user")}),
        model<PrivacyPolicyEntity>(
            QStringLiteral("privacy-policy"), post(QStringLiteral("privacy-policy")),
            QStringLiteral("data"),
            {QStringLiteral("page_title"), QStringLiteral("long_description"),
             QStringLiteral("meta_description"), QStringLiteral("updated_at")}),
        model<TermsEntity>(QStringLiteral("terms-conditions"),
                           post(QStringLiteral("terms-conditions")), QStringLiteral("data"),
                           {QStringLiteral("page_title"), QStringLiteral("long_description"),
                            QStringLiteral("meta_description"), QStringLiteral("updated_at")}),
        model<ReffralPointListEntity>(
            QStringLiteral("referral_point_list"), post(QStringLiteral("referral_point_list")),
            QStringLiteral("referral_point_list"),
            {QStringLiteral("created_date"), QStringLiteral("referral_user_name"),
             QStringLiteral("point_type"), QStringLiteral("points")}),
        model<LoginTypeEntity>(QStringLiteral("switch_to_customer"),
                               post(QStringLiteral("switch_to_customer"),
                                    QStringLiteral("{\"login_type\":\"customer\"}")),
                               {}, {QStringLiteral("status")}),
        model<PartnerListEntity>(QStringLiteral("partner_list"),
                                 post(QStringLiteral("partner_list")), {},
                                 {QStringLiteral("status")}),
        model<GetBranchListEntity>(QStringLiteral("branch_list"),
                                   post(QStringLiteral("branch_list")), QStringLiteral("branchs"),
                                   {id}),
        envelope(QStringLiteral("branch_add_update_business_profile"), addBranch()),

        // Dashboard and job cards.
        model<GarageShopDashBoardOverViewEntity>(
            QStringLiteral("garage_shop_dashboard_overview"),
            post(QStringLiteral("garage_shop_dashboard_overview")), {},
            {QStringLiteral("total_jobsheet"), QStringLiteral("total_amount"),
             QStringLiteral("total_paid"), QStringLiteral("total_due"),
             QStringLiteral("jobsheet_status_counts"),
             QStringLiteral("remaining_jobsheet_status_counts"),
             QStringLiteral("lead_status_counts"), QStringLiteral("product_status_counts"),
             QStringLiteral("salesman_access_counts"), QStringLiteral("book_appointment_counts"),
             QStringLiteral("order_counts")}),
        with(model<JobCards>(QStringLiteral("garage_shop_jobcard_list"),
                             post(QStringLiteral("garage_shop_jobcard_list")),
                             QStringLiteral("data"), jobCardNeeded, QStringLiteral("total_page")),
             QStringLiteral("status"), garageJobCard, jobCardForms),
        with(model<JobCards>(QStringLiteral("garage_shop_jobcard_due_payment_list"),
                             post(QStringLiteral("garage_shop_jobcard_due_payment_list")),
                             QStringLiteral("data"), jobCardNeeded, QStringLiteral("total_page")),
             QStringLiteral("status"), garageJobCard, jobCardForms),
        with(model<JobCards>(QStringLiteral("garage_shop_jobcard_reminder_list"),
                             post(QStringLiteral("garage_shop_jobcard_reminder_list")),
                             QStringLiteral("data"),
                             jobCardNeeded + QStringList{QStringLiteral("next_reminder_date"),
                                                         QStringLiteral("reminder_month")},
                             QStringLiteral("total_page")),
             QStringLiteral("status"), garageJobCard,
             jobCardForms +
                 QList<QPair<QString, Form>>{{QStringLiteral("next_reminder_date"), Form::Day}}),
        model<AddJobSheetEntity>(
            QStringLiteral("garage_shop_jobcard_create"),
            [](EveryEndpointGarage& g) {
                // A form is built field by field and does not pass through body(), so marks such
                // as {VEHICLE} would go out as they stand. The id is therefore looked up directly
                // and written as text. QHash::value gives 0 for a name that was not recorded.
                return g.client->multipart(
                    QStringLiteral("garage_shop_jobcard_create"),
                    {{QStringLiteral("vehicle_id"), QString::number(g.ids.value("VEHICLE"))},
                     {QStringLiteral("meter_reading"), QStringLiteral("1200")},
                     {QStringLiteral("final_total_amount"), QStringLiteral("0")}});
            },
            QStringLiteral("garage_jobsheet"), {id}),
        model<AddJobSheetEntity>(
            QStringLiteral("garage_shop_jobcard_update"),
            [](EveryEndpointGarage& g) {
                // The update names both the card and its vehicle, and these belong together
                // because the constructor read {VEHICLE} from card {JOB}. The meter reading rises
                // from the 1200 used in the create entry to 1300.
                return g.client->multipart(
                    QStringLiteral("garage_shop_jobcard_update"),
                    {{QStringLiteral("jobsheet_id"), QString::number(g.ids.value("JOB"))},
                     {QStringLiteral("vehicle_id"), QString::number(g.ids.value("VEHICLE"))},
                     {QStringLiteral("meter_reading"), QStringLiteral("1300")},
                     {QStringLiteral("final_total_amount"), QStringLiteral("0")}});
            },
            {}, {QStringLiteral("status")}),
        with(model<StatusUpdateEntity>(QStringLiteral("garage_shop_jobcard_status_update"),
                                       post(QStringLiteral("garage_shop_jobcard_status_update"),
                                            QStringLiteral("{\"jobsheet_id\":\"{JOB}\","
                                                           "\"status\":\"Parts Pending\"}")),
                                       QStringLiteral("garage_jobsheet"),
                                       {id, QStringLiteral("status")}),
             QStringLiteral("status"), garageJobCard),
        envelope(QStringLiteral("garage_shop_jobcard_payment_add"),
                 post(QStringLiteral("garage_shop_jobcard_payment_add"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":\"Received "
                                     "Payment\",\"payment_by\":\"Cash\",\"payment_amount\":"
                                     "\"10.50\",\"payment_date\":\"05-03-2024 02:05 PM\"}"))),
        envelope(QStringLiteral("garage_shop_jobcard_payment_update"),
                 post(QStringLiteral("garage_shop_jobcard_payment_update"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_id\":\"{PAYMENT}\","
                                     "\"payment_type\":\"Received Payment\",\"payment_by\":"
                                     "\"Bank\",\"payment_amount\":\"11.25\"}"))),
        envelope(QStringLiteral("garage_shop_jobcard_payment_delete"),
                 post(QStringLiteral("garage_shop_jobcard_payment_delete"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_id\":\"{PAYMENT}\"}"))),
        envelope(QStringLiteral("garage_shop_jobcard_image_delete"),
                 post(QStringLiteral("garage_shop_jobcard_image_delete"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"image_id\":\"{IMAGE}\"}"))),
        model<JobSheetAssignEmployeeEntity>(
            QStringLiteral("garage_shop_jobcard_assign_employee"),
            post(QStringLiteral("garage_shop_jobcard_assign_employee"),
                 QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"employee_id\":\"{EMPLOYEE}\"}")),
            {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change"),
                 post(QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"service_id\":\"{SERVICE}\","
                                     "\"employee_id\":\"{EMPLOYEE}\"}"))),
        envelope(QStringLiteral("garage_shop_jobsheet_check_work"),
                 post(QStringLiteral("garage_shop_jobsheet_check_work"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"service_id\":\"{SERVICE}\","
                                     "\"employee_id\":\"{EMPLOYEE}\",\"is_check\":\"1\"}"))),
        with(model<JobSheetRemiderStatusEntity>(
                 QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                 post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                      QStringLiteral("{\"jobsheet_id\":\"{REMINDER_JOB}\",\"reminder_status\":"
                                     "\"Callback Scheduled\"}")),
                 QStringLiteral("garage_jobsheet"), {id, QStringLiteral("reminder_status")}),
             QStringLiteral("reminder_status"),
             words(StatusListHelper::getGarageReminderStatusList())),
        withForms(model<JobCardHistoryListEntity>(
                      QStringLiteral("repair_history_list"),
                      post(QStringLiteral("repair_history_list"),
                           QStringLiteral("{\"vehicle_id\":\"{VEHICLE}\"}")),
                      QStringLiteral("repair_history"),
                      {id, QStringLiteral("status"), QStringLiteral("total_amount"),
                       QStringLiteral("due_amount"),
                       QStringLiteral("created_date"), QStringLiteral("time_ago")},
                      QStringLiteral("total_page")),
                  {{QStringLiteral("created_date"), Form::Day},
                   {QStringLiteral("time_ago"), Form::WordedAge}}),
        raw(QStringLiteral("direct_whatsapp_send_message"),
            post(QStringLiteral("direct_whatsapp_send_message"),
                 QStringLiteral("{\"id\":\"{JOB}\",\"type\":\"jobcard\","
                                "\"status\":\"Pending\"}")),
            {}, {QStringLiteral("success"), QStringLiteral("send_wp_messge")}),
        model<ActivityCardListEntity>(QStringLiteral("salesman_user_activity"),
                                      post(QStringLiteral("salesman_user_activity"),
                                           QStringLiteral("{\"profile_id\":\"{ME}\"}")),
                                      QStringLiteral("data"), {QStringLiteral("activities")},
                                      QStringLiteral("total_page")),
        model<ActivityCardListEntity>(QStringLiteral("garage_shop_activity_list"),
                                      post(QStringLiteral("garage_shop_activity_list"),
                                           QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}")),
                                      QStringLiteral("data"), {QStringLiteral("activities")},
                                      QStringLiteral("total_page")),
        withForms(model<RemarkGarageCustomerListEntity>(
                      QStringLiteral("garage_shop_customer_jobsheet_remark_list"),
                      post(QStringLiteral("garage_shop_customer_jobsheet_remark_list"),
                           QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}")),
                      QStringLiteral("data"),
                      {id, QStringLiteral("remark"), QStringLiteral("time_ago")},
                      QStringLiteral("totalPages")),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"),
                 post(QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"remark\":\"Called\"}"))),
        envelope(QStringLiteral("garage_shop_customer_jobsheet_remark_delete"),
                 post(QStringLiteral("garage_shop_customer_jobsheet_remark_delete"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"remark_id\":\"{REMARK}\"}"))),
        withForms(model<RemarkGarageCustomerListEntity>(
                      QStringLiteral("garage_shop_customer_lead_remark_list"),
                      post(QStringLiteral("garage_shop_customer_lead_remark_list"),
                           QStringLiteral("{\"lead_id\":\"{LEAD}\"}")),
                      QStringLiteral("data"),
                      {id, QStringLiteral("remark"), QStringLiteral("time_ago")},
                      QStringLiteral("totalPages")),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("garage_shop_customer_lead_remark_add_update"),
                 post(QStringLiteral("garage_shop_customer_lead_remark_add_update"),
                      QStringLiteral("{\"lead_id\":\"{LEAD}\",\"remark\":\"Quote sent\"}"))),
        envelope(QStringLiteral("garage_shop_customer_lead_remark_delete"),
                 post(QStringLiteral("garage_shop_customer_lead_remark_delete"),
                      QStringLiteral("{\"lead_id\":\"{LEAD}\",\"remark_id\":\"{LEAD_REMARK}\"}"))),
        withForms(model<RemarkGarageCustomerListEntity>(
                      QStringLiteral("salesman_garage_shop_remark_list"),
                      post(QStringLiteral("salesman_garage_shop_remark_list"),
                           QStringLiteral("{\"profile_id\":\"{ME}\"}")),
                      QStringLiteral("data"),
                      {id, QStringLiteral("remark"), QStringLiteral("time_ago")},
                      QStringLiteral("totalPages")),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("salesman_garage_shop_remark_add_update"),
                 post(QStringLiteral("salesman_garage_shop_remark_add_update"),
                      QStringLiteral("{\"profile_id\":\"{ME}\",\"remark\":\"Visited\"}"))),
        envelope(QStringLiteral("salesman_garage_shop_remark_delete"),
                 post(QStringLiteral("salesman_garage_shop_remark_delete"),
                      QStringLiteral("{\"profile_id\":\"{ME}\","
                                     "\"remark_id\":\"{PROFILE_REMARK}\"}"))),

        // Customers, vehicles, leads.
        model<CustomerListEntity>(QStringLiteral("customer_list"),
                                  post(QStringLiteral("customer_list")), QStringLiteral("data"),
                                  {id, QStringLiteral("username"), QStringLiteral("phoneno")},
                                  QStringLiteral("total_page")),
        model<CustomerAddEntity>(QStringLiteral("customer_add_update"),
                                 post(QStringLiteral("customer_add_update"),
                                      QStringLiteral("{\"name\":\"Leela Rao\",\"mobile_number\":"
                                                     "\"9822003344\",\"countryCode\":\"+91\"}")),
                                 {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("customer_delete"),
                 post(QStringLiteral("customer_delete"),
                      QStringLiteral("{\"customer_id\":\"{LONE_CUSTOMER}\"}"))),
        envelope(QStringLiteral("account_party_add_update"),
                 post(QStringLiteral("account_party_add_update"),
                      QStringLiteral("{\"name\":\"Sai Traders\",\"type\":\"supplier\"}"))),
        envelope(QStringLiteral("account_party_delete"),
                 [](EveryEndpointGarage& g) {
                     // The party to delete is added first, so the customer behind {CUSTOMER} and
                     // the seeded parties keep their place. Its id is sent on as party_id although
                     // the add names it "id".
                     const JsonObject added =
                         g.post(QStringLiteral("account_party_add_update"),
                                QStringLiteral("{\"name\":\"Old Supplier\","
                                               "\"group_name_id\":\"3\"}"));
                     return g.post(QStringLiteral("account_party_delete"),
                                   QStringLiteral("{\"party_id\":\"%1\"}")
                                       .arg(intAt(added, "id")));
                 }),
        model<FetchBranchNameEntity>(
            QStringLiteral("bank_suggestion"),
            post(QStringLiteral("bank_suggestion"), QStringLiteral("{\"search\":\"SBIN\"}")), {},
            {QStringLiteral("status")}),
        model<CustomerVehicleListEntity>(QStringLiteral("customer_vehicle_list"),
                                         post(QStringLiteral("customer_vehicle_list"),
                                              QStringLiteral("{\"customer_id\":\"{CUSTOMER}\"}")),
                                         {}, {QStringLiteral("status")}),
        model<GarageVehicleListEntity>(
            QStringLiteral("garage_shop_vehicle_list"),
            post(QStringLiteral("garage_shop_vehicle_list")), QStringLiteral("data"),
            {id, QStringLiteral("vehicle_number")}, QStringLiteral("total_page")),
        model<VehicleRegistrationEntity>(
            QStringLiteral("vehicle_registration"),
            post(QStringLiteral("vehicle_registration"),
                 QStringLiteral("{\"name\":\"Sunita Rao\",\"mobile_number\":\"9988776655\","
                                "\"vehicle_number\":\"GJ05 CD 4321\",\"vehicle_name\":"
                                "\"Swift\",\"company_brand\":\"Maruti Suzuki\",\"vehicle_type\":"
                                "\"1\",\"fuel_type\":\"2\"}")),
            {}, {QStringLiteral("status")}),
        model<VehicleRegistrationEntity>(
            QStringLiteral("vehicle_reg_update"),
            post(QStringLiteral("vehicle_reg_update"),
                 QStringLiteral("{\"vehicle_id\":\"{VEHICLE}\",\"name\":\"Sunita Rao\","
                                "\"mobile_number\":\"9988776655\",\"vehicle_number\":"
                                "\"GJ05 CD 4322\",\"vehicle_type\":\"1\"}")),
            {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("garage_vehicle_delete"),
                 post(QStringLiteral("garage_vehicle_delete"),
                      QStringLiteral("{\"vehicle_id\":\"{LONE_VEHICLE}\"}"))),
        model<FetchVehicleNameEntity>(
            QStringLiteral("vehicle_name_suggestion"),
            post(QStringLiteral("vehicle_name_suggestion"), QStringLiteral("{\"search\":\"\"}")),
            {}, {QStringLiteral("status")}),
        model<FetchVehicleCompanyEntity>(
            QStringLiteral("vehicle_company_suggestion"),
            post(QStringLiteral("vehicle_company_suggestion"), QStringLiteral("{\"search\":\"\"}")),
            {}, {QStringLiteral("status")}),
        model<VehicleVariantEntity>(QStringLiteral("vehicle_variant_suggestion"),
                                    post(QStringLiteral("vehicle_variant_suggestion"),
                                         QStringLiteral("{\"vehicle_type_id\":\"1\"}")),
                                    {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("customer_import"),
                 sheetImport(QStringLiteral("customer_import"),
                             QStringLiteral("customer_sample_file_export"))),
        envelope(QStringLiteral("vehicle_import"),
                 sheetImport(QStringLiteral("vehicle_import"),
                             QStringLiteral("vehicle_sample_file_export"))),
        envelope(QStringLiteral("product_import"),
                 sheetImport(QStringLiteral("product_import"),
                             QStringLiteral("product_sample_file_export"))),
        envelope(QStringLiteral("service_import"),
                 sheetImport(QStringLiteral("service_import"),
                             QStringLiteral("service_sample_file_export"))),
        envelope(QStringLiteral("complaint_import"),
                 sheetImport(QStringLiteral("complaint_import"),
                             QStringLiteral("complaint_sample_file_export"))),
        with(model<LeadListEntity>(QStringLiteral("lead_list"), post(QStringLiteral("lead_list")),
                                   QStringLiteral("leads"), {id, QStringLiteral("status")},
                                   QStringLiteral("total_page")),
             QStringLiteral("status"), words(StatusListHelper::getGarageLeadStatusList())),
        envelope(QStringLiteral("lead_status_update"),
                 post(QStringLiteral("lead_status_update"),
                      QStringLiteral("{\"lead_id\":\"{LEAD}\",\"status\":\"Job Created\"}"))),

        // Masters.
        model<AccountMasterEntity>(QStringLiteral("group_name_list"),
                                   post(QStringLiteral("group_name_list")), QStringLiteral("data"),
                                   idName),
        raw(QStringLiteral("registration_type_list"),
            post(QStringLiteral("registration_type_list")), QStringLiteral("data"), idName),
        model<VehicleCategoryEntity>(QStringLiteral("vehicle_categorylist"),
                                     post(QStringLiteral("vehicle_categorylist")),
                                     QStringLiteral("vehicle_category"), idName),
        model<VehicleTypeEntity>(QStringLiteral("vehicle_typelist"),
                                 post(QStringLiteral("vehicle_typelist")),
                                 QStringLiteral("vehicle_type"), idName),
        model<FuelTypeEntity>(QStringLiteral("fuel_typelist"),
                              post(QStringLiteral("fuel_typelist")), QStringLiteral("fuel_type"),
                              idName),
        model<GearTypeEntity>(QStringLiteral("gear_typelist"),
                              post(QStringLiteral("gear_typelist")), QStringLiteral("gear_type"),
                              idName),
        model<VehicleColorEntity>(QStringLiteral("vehicle_colorlist"),
                                  post(QStringLiteral("vehicle_colorlist")),
                                  QStringLiteral("vehicle_color"), idName),
        model<NumberPlateColorListEntity>(QStringLiteral("number_plate_color_list"),
                                          post(QStringLiteral("number_plate_color_list")),
                                          QStringLiteral("number_plate_color"), idName),
        model<RemindermonthListEntity>(QStringLiteral("reminder_month_list"),
                                       post(QStringLiteral("reminder_month_list")),
                                       QStringLiteral("reminder_month"), idName),
        model<ReminderKmListEntity>(QStringLiteral("reminder_km_list"),
                                    post(QStringLiteral("reminder_km_list")),
                                    QStringLiteral("reminder_km"), idName),
        model<JobCardTypeListEntity>(QStringLiteral("job_card_type_list"),
                                     post(QStringLiteral("job_card_type_list")),
                                     QStringLiteral("data"), idName),
        model<CommonDropdownListEntity>(QStringLiteral("delivery_type_list"),
                                        post(QStringLiteral("delivery_type_list")),
                                        QStringLiteral("data"), idName),
        model<ShopProductTypeListEntity>(QStringLiteral("shop_product_type_list"),
                                         post(QStringLiteral("shop_product_type_list")),
                                         QStringLiteral("product_type"), idName),
        model<ShopProductCategoryListEntity>(QStringLiteral("product_category_list"),
                                             post(QStringLiteral("product_category_list")),
                                             QStringLiteral("product_type"), idName),
        model<ProductBrandSuggestionEntity>(
            QStringLiteral("product_brand_suggestion"),
            post(QStringLiteral("product_brand_suggestion"), QStringLiteral("{\"search\":\"\"}")),
            {}, {QStringLiteral("status")}),
        model<GstTaxEntity>(QStringLiteral("gst_tax_list"), post(QStringLiteral("gst_tax_list")),
                            QStringLiteral("data"), {id}),
        model<HsnCodeEntity>(
            QStringLiteral("hsn_code_search"),
            post(QStringLiteral("hsn_code_search"), QStringLiteral("{\"search\":\"\"}")),
            QStringLiteral("data"), {id, QStringLiteral("hsn_code"), QStringLiteral("gst")},
            QStringLiteral("totalPages")),
        envelope(QStringLiteral("hsn_code_add_update"),
                 post(QStringLiteral("hsn_code_add_update"),
                      QStringLiteral("{\"hsn_code_id\":\"3\",\"hsn_code\":\"8421\",\"gst\":\"18\","
                                     "\"type\":\"Goods\"}"))),
        model<CommonDropdownListEntity>(QStringLiteral("service_type_list"),
                                        post(QStringLiteral("service_type_list")),
                                        QStringLiteral("data"), idName),
        model<CommonDropdownListEntity>(QStringLiteral("fabric_type_list"),
                                        post(QStringLiteral("fabric_type_list")),
                                        QStringLiteral("data"), idName),
        model<ColorListResponse>(QStringLiteral("color_list"), post(QStringLiteral("color_list")),
                                 QStringLiteral("data"), idName),

        // Catalogue.
        model<ServiceListEntity>(QStringLiteral("service_list"),
                                 post(QStringLiteral("service_list")),
                                 QStringLiteral("vehicle_service"),
                                 {id, name, QStringLiteral("price"), QStringLiteral("hsn_code"),
                                  QStringLiteral("gst_tax")},
                                 QStringLiteral("total_page")),
        model<VehicleProductListEntity>(QStringLiteral("product_list"),
                                        post(QStringLiteral("product_list")),
                                        QStringLiteral("vehicle_parts"),
                                        {id, name, QStringLiteral("price"),
                                         QStringLiteral("hsn_code"), QStringLiteral("gst_tax")},
                                        QStringLiteral("total_page")),
        model<ProductRegistrationEntity>(
            QStringLiteral("service_create"),
            post(QStringLiteral("service_create"),
                 QStringLiteral("{\"name\":\"Nitrogen Fill\",\"selling_price\":\"99.50\","
                                "\"is_gst\":\"1\"}")),
            {}, {QStringLiteral("status")}),
        model<ProductRegistrationEntity>(
            QStringLiteral("product_create"),
            post(QStringLiteral("product_create"),
                 QStringLiteral("{\"name\":\"Valve Cap\",\"selling_price\":\"20\","
                                "\"is_gst\":\"1\"}")),
            {}, {QStringLiteral("status")}),
        model<ProductRegistrationEntity>(
            QStringLiteral("service_update"),
            post(QStringLiteral("service_update"),
                 QStringLiteral("{\"service_id\":\"{OWN_SERVICE}\",\"name\":\"Nitrogen\","
                                "\"selling_price\":\"120\",\"is_gst\":\"1\"}")),
            {}, {QStringLiteral("status")}),
        model<ProductRegistrationEntity>(
            QStringLiteral("product_update"),
            post(QStringLiteral("product_update"),
                 QStringLiteral("{\"product_id\":\"{OWN_PRODUCT}\",\"name\":\"Valve Caps\","
                                "\"selling_price\":\"25\",\"is_gst\":\"1\"}")),
            {}, {QStringLiteral("status")}),
        envelope(QStringLiteral("service_delete"),
                 post(QStringLiteral("service_delete"),
                      QStringLiteral("{\"service_id\":\"{OWN_SERVICE}\"}"))),
        envelope(QStringLiteral("product_delete"),
                 post(QStringLiteral("product_delete"),
                      QStringLiteral("{\"product_id\":\"{OWN_PRODUCT}\"}"))),
        envelope(QStringLiteral("service_price_add_update"),
                 post(QStringLiteral("service_price_add_update"),
                      QStringLiteral("{\"service_id\":\"{SERVICE}\",\"price\":\"450\"}"))),
        envelope(QStringLiteral("part_price_add_update"),
                 post(QStringLiteral("part_price_add_update"),
                      QStringLiteral("{\"product_id\":\"{PRODUCT}\",\"price\":\"300\"}"))),
        model<EmployeeJobTitleListEntity>(QStringLiteral("employee_job_title_list"),
                                          post(QStringLiteral("employee_job_title_list")),
                                          QStringLiteral("employee_job_title"), {id, name}),
        // The employee controller reads the groups and their types itself.
        raw(QStringLiteral("employee_permission_list"),
            post(QStringLiteral("employee_permission_list")), QStringLiteral("permission_list"),
            {id, name, QStringLiteral("permission_type")}),
        envelope(QStringLiteral("employee_add_update"),
                 [](EveryEndpointGarage& g) {
                     // A user whose mobile and e-mail were verified becomes the employee.
                     const qint64 user = g.server.store().insert(
                         QStringLiteral("INSERT INTO users (phone, country_code, username, email,"
                                        " verify_sms, verify_email, created_at)"
                                        " VALUES ('9811122233', '+91', 'Asha', 'asha@example.com',"
                                        " 1, 1, '2026-12-01 10:00:00')"));
                     // The employee id sent here is the id of the user just inserted; number and
                     // e-mail repeat that row, and the name is changed from Asha to Asha Patil.
                     // The list of permissions is JSON in a text field, here an empty list. The
                     // marks of body() do not work in a form, so the id is written as text
                     // directly.
                     return g.client->multipart(
                         QStringLiteral("employee_add_update"),
                         {{QStringLiteral("employee_id"), QString::number(user)},
                          {QStringLiteral("username"), QStringLiteral("Asha Patil")},
                          {QStringLiteral("phoneno"), QStringLiteral("9811122233")},
                          {QStringLiteral("countryCode"), QStringLiteral("+91")},
                          {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                          {QStringLiteral("permission_id"), QStringLiteral("[]")}});
                 }),
        with(model<EmployeeListEntity>(QStringLiteral("garage_shop_employee_list"),
                                       post(QStringLiteral("garage_shop_employee_list")),
                                       QStringLiteral("data"), {id, QStringLiteral("status")},
                                       QStringLiteral("total_page")),
             QStringLiteral("status"), words(StatusListHelper::getEmployeeStatusList())),
        envelope(QStringLiteral("employee_status_update"),
                 post(QStringLiteral("employee_status_update"),
                      QStringLiteral("{\"employee_id\":\"{EMPLOYEE}\",\"status\":\"active\"}"))),
        // Commissions: each list is read after a save, so it holds a row.
        model<EmployeeCommissionListEntity>(
            QStringLiteral("garage_shop_employee_commission_list"),
            [](EveryEndpointGarage& g) {
                // Posts the same body as the save entry that follows. {EMPLOYEE} and {SERVICE}
                // come from one service line of the job card, so the commission is given to an
                // employee on a service that goes with them.
                g.post(QStringLiteral("garage_shop_employee_commission_add_update"),
                       kEmployeeCommissionSave);
                return g.post(QStringLiteral("garage_shop_employee_commission_list"),
                              QStringLiteral("{\"page\":\"1\"}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("username"), QStringLiteral("service_commission")},
            QStringLiteral("total_page")),
        envelope(QStringLiteral("garage_shop_employee_commission_add_update"),
                 post(QStringLiteral("garage_shop_employee_commission_add_update"),
                      kEmployeeCommissionSave)),
        model<GenaralCommissionListEntity>(
            QStringLiteral("general_commission_list"),
            [](EveryEndpointGarage& g) {
                // This save names a service and no spare part, which is why the rows are looked
                // for under service_commission and the needed keys are service_id and commission.
                g.post(QStringLiteral("general_commission_add_update"), kGeneralCommissionSave);
                return g.post(QStringLiteral("general_commission_list"),
                              QStringLiteral("{\"page\":\"1\"}"));
            },
            QStringLiteral("service_commission"),
            {QStringLiteral("service_id"), QStringLiteral("commission")}),
        envelope(QStringLiteral("general_commission_add_update"),
                 post(QStringLiteral("general_commission_add_update"), kGeneralCommissionSave)),
        model<GarmentListResponse>(QStringLiteral("garment_list"),
                                   post(QStringLiteral("garment_list")), QStringLiteral("garments"),
                                   {id, name, QStringLiteral("price")},
                                   QStringLiteral("totalPages")),
        envelope(QStringLiteral("garment_create"),
                 post(QStringLiteral("garment_create"),
                      QStringLiteral("{\"name\":\"Kurta\",\"price\":\"60\"}"))),
        envelope(QStringLiteral("garment_update"),
                 post(QStringLiteral("garment_update"),
                      QStringLiteral("{\"garment_id\":\"{GARMENT}\",\"name\":\"Saree\","
                                     "\"price\":\"130.50\"}"))),

        // Marketplace.
        model<DashboardShopProductListEntity>(
            QStringLiteral("garage_customer_shop_product_list"),
            post(QStringLiteral("garage_customer_shop_product_list")), QStringLiteral("items"),
            {id, name, QStringLiteral("selling_price")}, QStringLiteral("totalPages")),
        model<DashboardShopProductListEntity>(
            QStringLiteral("shop_under_product_list"),
            post(QStringLiteral("shop_under_product_list"),
                 QStringLiteral("{\"shop_id\":\"{ME}\",\"search\":\"\",\"page\":1}")),
            QStringLiteral("items"), {id, name, QStringLiteral("selling_price")},
            QStringLiteral("totalPages")),
        model<DashboardShopProductListEntity>(
            QStringLiteral("similar_product_list"),
            post(QStringLiteral("similar_product_list"),
                 QStringLiteral("{\"category_id\":\"1\",\"page\":1}")),
            QStringLiteral("items"), {id, name, QStringLiteral("selling_price")},
            QStringLiteral("totalPages")),
        raw(QStringLiteral("product_sku_suggestion"),
            [](EveryEndpointGarage& g) {
                // The suggestion searches the codes of existing products, so a product with the
                // code SP-4410 is made first and then found by its beginning, "SP-". The contract
                // does not rely on the seeded products having codes.
                g.post(QStringLiteral("product_create"),
                       QStringLiteral("{\"name\":\"Spark Plug\",\"selling_price\":\"180\","
                                      "\"sku_item_code_barcode\":\"SP-4410\"}"));
                return g.post(QStringLiteral("product_sku_suggestion"),
                              QStringLiteral("{\"search\":\"SP-\"}"));
            },
            QStringLiteral("product_sku"), {QStringLiteral("product_sku")}),
        envelope(QStringLiteral("order_create"),
                 post(QStringLiteral("order_create"),
                      QStringLiteral("{\"shop_id\":\"{ME}\",\"total_amount\":\"360\","
                                     "\"order_items\":[{\"product_id\":{PRODUCT},"
                                     "\"quantity\":2,\"price\":180}]}"))),
        model<DashboardShopProductListEntity>(
            QStringLiteral("cart_product_list"), post(QStringLiteral("cart_product_list")),
            QStringLiteral("items"), {id, name, QStringLiteral("selling_price")},
            QStringLiteral("totalPages")),
        model<DashboardShopProductListEntity>(
            QStringLiteral("wishlist_product_list"), post(QStringLiteral("wishlist_product_list")),
            QStringLiteral("items"), {id, name, QStringLiteral("selling_price")},
            QStringLiteral("totalPages")),
        envelope(QStringLiteral("cart_add_remove"),
                 post(QStringLiteral("cart_add_remove"),
                      QStringLiteral("{\"product_id\":\"{PRODUCT}\",\"quantity\":\"1\"}"))),
        envelope(QStringLiteral("wishlist_add_remove"),
                 post(QStringLiteral("wishlist_add_remove"),
                      QStringLiteral("{\"product_id\":\"{PRODUCT}\"}"))),

        // The business home's tabs.
        pagedBy(withForms(model<BookAppointmentListEntity>(
                              QStringLiteral("garage_shop_book_appointment_list"),
                              post(QStringLiteral("garage_shop_book_appointment_list")),
                              QStringLiteral("appointment_lists"),
                              {id, QStringLiteral("status"), QStringLiteral("time_ago")}),
                          {{QStringLiteral("time_ago"), Form::WordedAge}}),
                QStringLiteral("total_pages")),
        envelope(QStringLiteral("garage_shop_book_appointment_status_update"),
                 post(QStringLiteral("garage_shop_book_appointment_status_update"),
                      QStringLiteral("{\"appointment_id\":\"{APPOINTMENT}\","
                                     "\"status\":\"Accept\"}"))),
        withForms(model<SalesmenAccsessListEntity>(
                      QStringLiteral("salesmen_access_list"),
                      post(QStringLiteral("salesmen_access_list")), QStringLiteral("salesmen"),
                      {id, QStringLiteral("status"), QStringLiteral("time_ago")},
                      QStringLiteral("total_pages")),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("garage_request_accepted_rejected"),
                 post(QStringLiteral("garage_request_accepted_rejected"),
                      QStringLiteral("{\"access_id\":\"{ACCESS}\",\"status\":\"Accept\"}"))),
        with(model<OrderAcceptRejectListEntity>(
                 QStringLiteral("order_list"), post(QStringLiteral("order_list")),
                 QStringLiteral("orders"),
                 {id, QStringLiteral("status"), QStringLiteral("time_ago")},
                 QStringLiteral("total_pages")),
             QStringLiteral("status"), words(StatusListHelper::getOrderStatusList()),
             {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("order_status_update"),
                 post(QStringLiteral("order_status_update"),
                      QStringLiteral("{\"order_id\":\"{ORDER}\","
                                     "\"status\":\"Order Confirmed\"}"))),
        withForms(model<ReviewListEntity>(
                      QStringLiteral("garage_shop_review_list"),
                      post(QStringLiteral("garage_shop_review_list")), QStringLiteral("review"),
                      {id, QStringLiteral("rating"), QStringLiteral("time_ago")},
                      QStringLiteral("total_page")),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("garage_review_add"),
                 [](EveryEndpointGarage& g) {
                     // The signed-in garage reviews another business.
                     const qint64 shop = g.server.store().insert(
                         QStringLiteral("INSERT INTO users (phone, country_code, username,"
                                        " login_type, business_name, created_at) VALUES"
                                        " ('9000000777', '+91', 'Nisha', 'shop', 'Nisha Spares',"
                                        " '2026-01-05 10:00:00')"));
                     // The inserted shop is the one being rated: its id goes out as profile_id.
                     // The signed-in garage is the writer, so it cannot be the subject of this
                     // call as it is in the customer's booking entries.
                     return g.post(QStringLiteral("garage_review_add"),
                                   QStringLiteral("{\"profile_id\":\"%1\",\"message\":"
                                                  "\"Good parts\",\"rating\":\"4.0\"}")
                                       .arg(shop));
                 }),
        envelope(QStringLiteral("garage_shop_review_replay_add"),
                 post(QStringLiteral("garage_shop_review_replay_add"),
                      QStringLiteral("{\"review_id\":\"{REVIEW}\",\"message\":\"Thank you\"}"))),
        envelope(QStringLiteral("garage_shop_review_replay_update"),
                 post(QStringLiteral("garage_shop_review_replay_update"),
                      QStringLiteral("{\"replay_id\":\"{REPLY}\",\"message\":\"Thanks!\"}"))),
        envelope(QStringLiteral("garage_shop_review_replay_delete"),
                 post(QStringLiteral("garage_shop_review_replay_delete"),
                      QStringLiteral("{\"replay_id\":\"{REPLY}\"}"))),
        model<NotificationListEntity>(QStringLiteral("user_notification_list"),
                                      post(QStringLiteral("user_notification_list")),
                                      QStringLiteral("notification"), {id}),
        model<NotificationListEntity>(QStringLiteral("admin_notification_list"),
                                      post(QStringLiteral("admin_notification_list")),
                                      QStringLiteral("notification"), {id}),
        envelope(
            QStringLiteral("mark_notification_read"),
            post(QStringLiteral("mark_notification_read"),
                 QStringLiteral("{\"notification_id\":\"{NOTIFICATION}\",\"type\":\"user\"}"))),
        envelope(QStringLiteral("mark_all_notifications_read"),
                 post(QStringLiteral("mark_all_notifications_read"))),

        // AMC.
        model<AmcListResponse>(QStringLiteral("amc_plan_list"),
                               post(QStringLiteral("amc_plan_list")), QStringLiteral("plans"),
                               {id, name}),
        pagedBy(model<AmcSubscriptionListResponse>(
                    QStringLiteral("amc_subscription_list"),
                    post(QStringLiteral("amc_subscription_list"), QStringLiteral("{\"page\":1}")),
                    QStringLiteral("amc_list"),
                    {id, QStringLiteral("amount"), QStringLiteral("paid_amount"),
                     QStringLiteral("days_remaining"), QStringLiteral("customer_name"),
                     QStringLiteral("invoice_number"), QStringLiteral("invoice_url"),
                     QStringLiteral("services")}),
                QStringLiteral("total_page")),
        model<AmcRevenueReportResponse>(
            QStringLiteral("amc_revenue_report"), post(QStringLiteral("amc_revenue_report")),
            QStringLiteral("report"),
            {QStringLiteral("total_revenue"), QStringLiteral("total_subscriptions"),
             QStringLiteral("active_subscriptions"), QStringLiteral("expired_subscriptions"),
             QStringLiteral("plan_wise_revenue")}),
        model<AmcTypeListResponse>(QStringLiteral("amc_type_list"),
                                   post(QStringLiteral("amc_type_list")),
                                   QStringLiteral("package_types"), {id, name}),
        envelope(QStringLiteral("amc_plan_create"),
                 post(QStringLiteral("amc_plan_create"),
                      QStringLiteral("{\"name\":\"Silver\",\"price_inr\":\"1000\","
                                     "\"offer_price_inr\":\"900\",\"offer_start_date\":"
                                     "\"2027-01-01\",\"offer_end_date\":\"2028-01-01\","
                                     "\"services\":\"[{\\\"service_id\\\":\\\"{SERVICE}\\\","
                                     "\\\"price\\\":1000,\\\"quantity\\\":2}]\","
                                     "\"amc_types\":\"Car\"}"))),
        envelope(QStringLiteral("amc_plan_update"),
                 post(QStringLiteral("amc_plan_update"),
                      QStringLiteral("{\"amc_plan_id\":\"{PLAN}\",\"name\":\"Gold\","
                                     "\"price_inr\":\"2999\",\"offer_price_inr\":\"2499\","
                                     "\"services\":\"[{\\\"service_id\\\":\\\"{SERVICE}\\\","
                                     "\\\"price\\\":2999,\\\"quantity\\\":4}]\","
                                     "\"amc_types\":\"MEN\"}"))),
        envelope(QStringLiteral("amc_plan_status_update"),
                 post(QStringLiteral("amc_plan_status_update"),
                      QStringLiteral("{\"amc_plan_id\":\"{PLAN_GONE}\"}"))),
        envelope(QStringLiteral("purchase_amc"),
                 post(QStringLiteral("purchase_amc"),
                      QStringLiteral("{\"amc_plan_id\":\"{PLAN}\",\"customer_id\":\"{CUSTOMER}\","
                                     "\"paid_amount\":\"500\",\"payment_method\":\"Cash\"}"))),

        // Attendance and leave.
        model<AttendenceEmlpoyeeListResponse>(
            QStringLiteral("attendance_employee_list"),
            post(QStringLiteral("attendance_employee_list")), QStringLiteral("data"),
            {QStringLiteral("name"), QStringLiteral("status"), QStringLiteral("date")}),
        raw(QStringLiteral("attendance_report"), post(QStringLiteral("attendance_report")),
            QStringLiteral("data"), {QStringLiteral("name"), QStringLiteral("attendance")}),
        envelope(QStringLiteral("check_in_check_out"),
                 post(QStringLiteral("check_in_check_out"),
                      QStringLiteral("{\"user_id\":\"{STAFF_USER}\"}"))),
        model<LeaveListResponse>(QStringLiteral("leave_list"), post(QStringLiteral("leave_list")),
                                 QStringLiteral("data"),
                                 {id, QStringLiteral("status"), QStringLiteral("start_date")}),
        envelope(QStringLiteral("leave_add"),
                 post(QStringLiteral("leave_add"),
                      QStringLiteral("{\"start_date\":\"2027-01-04\",\"end_date\":"
                                     "\"2027-01-05\",\"reason\":\"Trip\","
                                     "\"user_id\":\"{STAFF_USER}\"}"))),
        envelope(QStringLiteral("leave_status_update"),
                 post(QStringLiteral("leave_status_update"),
                      QStringLiteral("{\"leave_id\":\"{LEAVE}\",\"status\":\"Approved\"}"))),
        envelope(QStringLiteral("leave_delete"),
                 post(QStringLiteral("leave_delete"),
                      QStringLiteral("{\"leave_id\":\"{LEAVE_GONE}\"}"))),
        // The staff reports: delivered job cards, and the money received per job card.
        model<GarageShopEmployeeReportEntity>(
            QStringLiteral("garage_shop_employee_delivery_report"),
            [](EveryEndpointGarage& g) {
                // A delivered job card to report.
                g.post(QStringLiteral("garage_shop_jobcard_status_update"),
                       QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"status\":\"Delivered\"}"));
                // The card that was just marked Delivered is {JOB}, which the constructor picked
                // because its services carry an employee's commission. The report thus has a
                // delivered card with an employee to show. The status change must come first,
                // since the report is about delivered cards.
                return g.post(QStringLiteral("garage_shop_employee_delivery_report"),
                              QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("status"), QStringLiteral("job_card_number"),
             QStringLiteral("bill_amount"), QStringLiteral("total_commission")},
            QStringLiteral("total_page")),
        model<ReceivePayementReportEntity>(
            QStringLiteral("receive_payment_report"),
            post(QStringLiteral("receive_payment_report"), QStringLiteral("{\"page\":1}")),
            QStringLiteral("data"),
            {QStringLiteral("invoice_number"), QStringLiteral("user_name"),
             QStringLiteral("total_receved_amount"), QStringLiteral("payments")},
            QStringLiteral("total_page")),
        // The owner's employee report.
        model<EmployeeReportEntity>(
            QStringLiteral("employee_report"),
            post(QStringLiteral("employee_report"), QStringLiteral("{\"page\":1}")),
            QStringLiteral("data"),
            {QStringLiteral("employee_id"), QStringLiteral("employee_name"),
             QStringLiteral("total_jobs"), QStringLiteral("commission_amount")},
            QStringLiteral("total_page")),
        // The commission report over the job cards and their item commissions.
        model<GarageShopEmployeeCommissionReportEntity>(
            QStringLiteral("garage_shop_employee_commission_report"),
            post(QStringLiteral("garage_shop_employee_commission_report"),
                 QStringLiteral("{\"page\":1}")),
            QStringLiteral("data"),
            {id, QStringLiteral("status"), QStringLiteral("bill_amount"),
             QStringLiteral("total_commission")},
            QStringLiteral("total_page")),
        // The cash and bank books (a job card's payment in cash and by UPI) and a journal.
        model<CashBankReportEntity>(
            QStringLiteral("cash_report"),
            [](EveryEndpointGarage& g) {
                // Paid with exactly "Cash", the word that sends the payment to the cash account.
                // The report is read afterwards in the same call, so the book has a row.
                addJobCardPayment(g, QStringLiteral("Cash"));
                return g.post(QStringLiteral("cash_report"), QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("voucher_number"), QStringLiteral("voucher_date"),
             QStringLiteral("payment_receipt_type"), QStringLiteral("amount"),
             QStringLiteral("opposite_account_detail"), QStringLiteral("cash_bank_account_detail")},
            QStringLiteral("total_page")),
        model<CashBankReportEntity>(
            QStringLiteral("bank_report"),
            [](EveryEndpointGarage& g) {
                // "UPI" is not "Cash", so addJobCardPayment() books this payment into the bank
                // account, and it belongs in the bank book. The body below also carries a nested
                // filter with a search text, which the cash book's call leaves out.
                addJobCardPayment(g, QStringLiteral("UPI"));
                return g.post(QStringLiteral("bank_report"),
                              QStringLiteral("{\"page\":1,\"filter\":{\"search\":\"JC\"}}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("voucher_number"), QStringLiteral("amount"),
             QStringLiteral("cash_bank_account_detail")},
            QStringLiteral("total_page")),
        model<JournalReportEntity>(
            QStringLiteral("journal_report"),
            [](EveryEndpointGarage& g) {
                // A journal is saved first so the report has a row. Its two lines hold 500.5 on
                // the debit side and 500.5 on the credit side, which is what the needed keys
                // total_debit and total_credit are about.
                g.post(QStringLiteral("journal_add"), journalBody());
                return g.post(QStringLiteral("journal_report"), QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("voucher_number"), QStringLiteral("voucher_date"),
             QStringLiteral("total_debit"), QStringLiteral("total_credit"),
             QStringLiteral("items")},
            QStringLiteral("total_page")),
        // The GST report: the seeded purchases (and any job card with tax), every kind.
        model<corvane::GstReportEntity>(
            QStringLiteral("gst_report"),
            post(QStringLiteral("gst_report"), QStringLiteral("{\"page\":1,\"type\":\"all\"}")),
            QStringLiteral("data"),
            {QStringLiteral("entry_type"), QStringLiteral("invoice_number"),
             QStringLiteral("invoice_date"), QStringLiteral("account_name"),
             QStringLiteral("taxable_amount"), QStringLiteral("cgst_amount"),
             QStringLiteral("sgst_amount"), QStringLiteral("igst_amount"),
             QStringLiteral("total_amount")},
            QStringLiteral("total_page")),
        // The final accounts: the groups of one side, each with its accounts.
        model<corvane::FinalAccountReportEntity>(
            QStringLiteral("profit_loss_report"),
            post(QStringLiteral("profit_loss_report"), QStringLiteral("{}")),
            QStringLiteral("debit"),
            {QStringLiteral("group_id"), QStringLiteral("group_name"), QStringLiteral("amount"),
             QStringLiteral("accounts")}),
        model<corvane::FinalAccountReportEntity>(
            QStringLiteral("trading_report"),
            post(QStringLiteral("trading_report"), QStringLiteral("{\"search\":\"stock\"}")),
            QStringLiteral("credit"),
            {QStringLiteral("group_id"), QStringLiteral("group_name"), QStringLiteral("amount")}),
        model<corvane::FinalAccountReportEntity>(
            QStringLiteral("balance_sheet_report"),
            post(QStringLiteral("balance_sheet_report"),
                 QStringLiteral("{\"start_date\":\"2024-04-01\"}")),
            QStringLiteral("assets"),
            {QStringLiteral("group_id"), QStringLiteral("group_name"), QStringLiteral("amount"),
             QStringLiteral("accounts")}),
    };
}

// The signed-in owner as a customer of the own business: a customer row with the owner's
// number, given the business's newest job card. Gives that job card's id.
qint64 ownerAsCustomerJobCard(EveryEndpointGarage& g) {
    // Works on the store directly and not through endpoints. It can be called more than once on
    // one garage: the customer row is found again, and the card is given to the same customer.
    standin::StandinStore& store = g.server.store();
    // A customer counts as the owner when phone and country code both equal those of the owner's
    // user row, within the owner's own customers. number() gives 0 when nothing is found, and that
    // is the value tested below.
    qint64 customer =
        store.number(QStringLiteral("SELECT c.id FROM customers c JOIN users u ON u.id = ? WHERE"
                                    " c.owner_id = u.id AND c.phone = u.phone AND c.country_code ="
                                    " u.country_code"),
                     {g.me});
    if (customer == 0) {
        // The row is copied from the owner's user row inside the database, so phone and country
        // code are the same as there, and the search above finds the row the next time. The name
        // is a fixed text, as the match does not use it.
        customer = store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                           " created_at) SELECT id, 'Owner as customer', country_code, phone,"
                           " created_at FROM users WHERE id = ?"),
            {g.me});
    }
    // The newest card is the one with the highest id. It need not be {JOB}, which is the lowest
    // card with a commission, so callers use the id returned here and not the mark.
    const qint64 job =
        store.number(QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ?"), {g.me});
    // The change stays in the store after the call: the card now belongs to the owner's customer
    // row and not to its former customer. The id behind {CUSTOMER} is not touched by this, so code
    // that runs later on the same garage should not assume that the newest card is still that
    // customer's.
    store.exec(QStringLiteral("UPDATE job_cards SET customer_id = ? WHERE id = ?"),
               {customer, job});
    return job;
}

// The signed-in garage, as a customer, books itself with a new draft; the appointment's id.
qint64 bookOwnGarage(EveryEndpointGarage& g) {
    // A booking refers to a draft, so one is created first; its single field is enough to have
    // something saved. A new draft is made on each call, so that repeated bookings do not share
    // one.
    const JsonObject made = g.post(QStringLiteral("customer_job_draft_create"),
                                   QStringLiteral("{\"insurance\":\"Yes\"}"));
    JsonObject body;
    // The garage books with itself, hence its own id as garage_id. That way the appointment can be
    // read back by the same signed-in user. The body is built as an object because the draft's id
    // is taken over from the answer in the JSON type it has.
    body["garage_id"] = g.me;
    body["draft_jobsheet_id"] = made.at("draft_jobsheet_id");
    const JsonObject booked =
        g.client->post(QStringLiteral("customer_garage_book_appointment"), body);
    // as_int64() expects the id as a JSON integer, not as text. The list entry has no use for it;
    // the cancel entry turns it into text before sending it.
    return booked.at("appointment_id").as_int64();
}

// The customer home: the customer's job cards, those with a reminder, a shop job card's
// complaints sent back, and the appointments the customer booked with their cancel.
QList<EndpointContract> customerHomeContracts() {
    // In these entries the signed-in garage owner plays the customer's part. The store calls in
    // the helpers make that possible, because a customer sees the cards and bookings that belong
    // to the own phone number.
    return {
        model<corvane::GarageShopCustomerEmployeeReminderJobCardListEntity>(
            QStringLiteral("customer_jobsheet_dashboard_list"),
            [](EveryEndpointGarage& g) {
                // Called for its effect: afterwards one job card belongs to the owner as a
                // customer. The id is not needed, since the list is asked for without one.
                ownerAsCustomerJobCard(g);
                return g.post(QStringLiteral("customer_jobsheet_dashboard_list"),
                              QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {QStringLiteral("id"), QStringLiteral("profile_info"),
             QStringLiteral("jobsheet_complaint"), QStringLiteral("bill_amount")},
            QStringLiteral("total_page")),
        envelope(QStringLiteral("customer_shop_jobcard_update"),
                 [](EveryEndpointGarage& g) {
                     JsonObject body;
                     // The id goes out as a JSON number here, while most text bodies in the table
                     // write ids in quotes. The call has to use this id and not {JOB}, because it
                     // is the card that was given to the owner as a customer.
                     body["jobsheet_id"] = ownerAsCustomerJobCard(g);
                     // The complaints are a JSON list carried as text, in the way the commission
                     // and AMC bodies carry theirs. Here complaint 1 is sent as checked.
                     body["jobsheet_complaint"] = "[{\"complaint_id\":\"1\",\"is_check\":\"1\"}]";
                     return g.client->post(QStringLiteral("customer_shop_jobcard_update"), body);
                 }),
        model<corvane::GarageShopCustomerEmployeeReminderJobCardListEntity>(
            QStringLiteral("customer_reminder_jobsheet_list"),
            [](EveryEndpointGarage& g) {
                // The id is kept this time, because the next statement has to set the reminder on
                // the very card that was given to the owner.
                const qint64 job = ownerAsCustomerJobCard(g);
                // The list shows cards with a reminder, and the newest card need not have one. The
                // distance is written straight into the row, so that next_reminder_km has
                // something to be worked out from. Setting it before the card is reassigned would
                // need the id that only the helper gives.
                g.server.store().exec(QStringLiteral("UPDATE job_cards SET reminder_km = 5000"
                                                     " WHERE id = ?"),
                                      {job});
                return g.post(QStringLiteral("customer_reminder_jobsheet_list"),
                              QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {QStringLiteral("id"), QStringLiteral("profile_info"),
             QStringLiteral("next_reminder_km")},
            QStringLiteral("total_page")),
        withForms(model<corvane::BookAppointmentListEntity>(
                      QStringLiteral("customer_garage_book_appointment_list"),
                      [](EveryEndpointGarage& g) {
                          // The appointment is made first so that the list has a row with a garage
                          // and a draft in it. Its id is not needed for the list.
                          bookOwnGarage(g);
                          return g.post(QStringLiteral("customer_garage_book_appointment_list"));
                      },
                      QStringLiteral("appointment_lists"),
                      {QStringLiteral("id"), QStringLiteral("status"), QStringLiteral("time_ago"),
                       QStringLiteral("garage_info"), QStringLiteral("draft_Job_Sheet")}),
                  {{QStringLiteral("time_ago"), Form::WordedAge}}),
        envelope(QStringLiteral("customer_book_appointment_status_update"),
                 [](EveryEndpointGarage& g) {
                     JsonObject body;
                     // Books a new appointment and cancels that one, so {APPOINTMENT}, which the
                     // garage's own entries use, is left as it is. The number is turned into text
                     // because this endpoint's callers send the id in quotes.
                     body["appointment_id"] = toJsonString(QString::number(bookOwnGarage(g)));
                     body["status"] = "Cancel";
                     return g.client->post(
                         QStringLiteral("customer_book_appointment_status_update"), body);
                 }),
    };
}

// The customer's booking form: the businesses it may book with, nearest first.
QList<EndpointContract> customerBookingContracts() {
    // The group covers the way to a booking: choosing a business, keeping a draft, and booking
    // with it. Each draft entry creates its own draft, so deleting or changing one does not affect
    // another. The position in the first entry is sent as two texts, as in the salesman's nearby
    // list.
    return {
        model<corvane::SalesGarageAddListEntity>(
            QStringLiteral("user_garage_list"),
            post(QStringLiteral("user_garage_list"),
                 QStringLiteral("{\"page\":1,\"latitude\":\"23.0225\",\"longitude\":\"72.5714\"}")),
            QStringLiteral("garage"),
            {QStringLiteral("id"), QStringLiteral("business_name"), QStringLiteral("partner"),
             QStringLiteral("business_service"), QStringLiteral("business_image"),
             QStringLiteral("garage_reviews"), QStringLiteral("vehicle_repair_count")},
            QStringLiteral("total_page")),
        model<corvane::CustomerDraftJobCardListEntity>(
            QStringLiteral("customer_job_draft_list"),
            [](EveryEndpointGarage& g) {
                // The draft names a complaint because the contract asks for "complaints" in the
                // row. The list is read afterwards with an empty body.
                g.post(QStringLiteral("customer_job_draft_create"),
                       QStringLiteral("{\"meter_reading\":\"1200\",\"complaint_id\":\"4\"}"));
                return g.post(QStringLiteral("customer_job_draft_list"));
            },
            QStringLiteral("jobsheet_list"), {QStringLiteral("id"), QStringLiteral("complaints")}),
        envelope(QStringLiteral("customer_job_draft_create"),
                 post(QStringLiteral("customer_job_draft_create"),
                      QStringLiteral("{\"meter_reading\":\"1200\"}"))),
        model<corvane::AddJobSheetEntity>(
            QStringLiteral("customer_job_draft_update"),
            [](EveryEndpointGarage& g) {
                // The draft starts with insurance "Yes" so that the update below, which sends
                // "No", is a real change and not the same value again.
                const JsonObject made = g.post(QStringLiteral("customer_job_draft_create"),
                                               QStringLiteral("{\"insurance\":\"Yes\"}"));
                JsonObject body;
                // The two endpoints name the same draft differently: creating answers with
                // draft_jobsheet_id, while changing and deleting expect job_draft_id. The value is
                // carried over unchanged, in the JSON type of the answer.
                body["job_draft_id"] = made.at("draft_jobsheet_id");
                body["insurance"] = "No";
                return g.client->post(QStringLiteral("customer_job_draft_update"), body);
            },
            QString(), {QStringLiteral("status"), QStringLiteral("message")}),
        envelope(QStringLiteral("customer_job_draft_delete"),
                 [](EveryEndpointGarage& g) {
                     const JsonObject made = g.post(QStringLiteral("customer_job_draft_create"),
                                                    QStringLiteral("{\"insurance\":\"Yes\"}"));
                     JsonObject body;
                     // As in the update, the id from the answer is sent under the other key,
                     // job_draft_id. The draft deleted here was made for this call alone.
                     body["job_draft_id"] = made.at("draft_jobsheet_id");
                     return g.client->post(QStringLiteral("customer_job_draft_delete"), body);
                 }),
        envelope(QStringLiteral("customer_garage_book_appointment"),
                 [](EveryEndpointGarage& g) {
                     // The same steps as in bookOwnGarage(), written out because the contract
                     // needs the whole answer with its status and message, while the helper
                     // returns the id alone.
                     const JsonObject made = g.post(QStringLiteral("customer_job_draft_create"),
                                                    QStringLiteral("{\"insurance\":\"Yes\"}"));
                     JsonObject body;
                     body["garage_id"] = g.me;
                     // The booking keeps the key draft_jobsheet_id, as in the answer of the create
                     // call, unlike the update and the delete of a draft.
                     body["draft_jobsheet_id"] = made.at("draft_jobsheet_id");
                     return g.client->post(QStringLiteral("customer_garage_book_appointment"),
                                           body);
                 }),
    };
}

// The customer's favourite businesses: the signed-in garage marks itself.
QList<EndpointContract> customerAccountContracts() {
    // Favourites are marked by the customer, and the garage again plays that part for itself, so
    // the id sent is its own. The mark and its removal share one endpoint, which decides how the
    // first entry has to prepare its list.
    return {
        model<corvane::SalesGarageAddListEntity>(
            QStringLiteral("customer_favourite_garage_list"),
            [](EveryEndpointGarage& g) {
                JsonObject body;
                body["garage_id"] = g.me;
                const JsonObject listed = g.post(QStringLiteral("customer_favourite_garage_list"));
                // The endpoint both sets and removes the mark, so it is posted only while the list
                // is empty. Posting it for a garage that is already a favourite would take the
                // mark away, and the list read below would have no row. With the check the call
                // can be repeated on one garage.
                if (listed.at("garage").as_array().empty())
                    g.client->post(QStringLiteral("customer_favourite_garage_add_remove"), body);
                return g.post(QStringLiteral("customer_favourite_garage_list"));
            },
            QStringLiteral("garage"),
            {QStringLiteral("id"), QStringLiteral("business_name"),
             QStringLiteral("is_favourite")}),
        envelope(QStringLiteral("customer_garage_delivery_report"),
                 post(QStringLiteral("customer_garage_delivery_report"),
                      QStringLiteral("{\"page\":1}"))),
        envelope(QStringLiteral("customer_favourite_garage_add_remove"),
                 [](EveryEndpointGarage& g) {
                     // No check of the present state is needed here: the contract asks for status
                     // and message, and it does not matter whether this call sets the mark or
                     // removes it.
                     JsonObject body;
                     body["garage_id"] = g.me;
                     return g.client->post(QStringLiteral("customer_favourite_garage_add_remove"),
                                           body);
                 }),
    };
}

} // namespace

// ":memory:" is SQLite's name for a database held in memory, so a garage made this way starts
// empty, leaves no file behind and goes through the full seeding of the constructor it hands over
// to.
EveryEndpointGarage::EveryEndpointGarage()
    : EveryEndpointGarage(QStringLiteral(":memory:")) {}

// Opens a database that was seeded before and does not add a row of its own. The ids must
// therefore come from the garage that seeded this database; ids of another run would point to
// other rows. Besides signing in, it just takes over the ids, which spares the work of the long
// constructor below.
EveryEndpointGarage::EveryEndpointGarage(const QString& databasePath,
                                         const QHash<QString, qint64>& seededIds)
    : SignedInStandin(databasePath)
    , ids(seededIds) {
    // Signs in as the same user as the seeding run, with the phone read from the database by the
    // id under ME. A hash without ME gives 0 from value(), for which there is no user row to read,
    // so that entry is required.
    signIn(server.store()
               .row(QStringLiteral("SELECT phone FROM users WHERE id = ?"),
                    {ids.value(QStringLiteral("ME"))})
               ->value(QStringLiteral("phone"))
               .toString());
    // `me` repeats the id under ME as a plain number, for calls that put it into a JSON object or
    // bind it to SQL without going through a mark.
    me = ids.value(QStringLiteral("ME"));
}

// Seeds the database and then adds the rows that the contracts change, delete or list. The order
// matters: the sign-in comes before the first post(), and an id has to be in `ids` before a body
// text below uses its mark. Ids of new rows are mostly read as the highest id right after the
// insert, so nothing may be put between such a pair that adds to the same table.
EveryEndpointGarage::EveryEndpointGarage(const QString& databasePath)
    : SignedInStandin(databasePath) {
    QString error;
    // The contracts take their ids from these job cards, so nothing below can work without them.
    // qFatal ends the program with the reason, instead of letting each contract fail later over
    // ids that are 0.
    if (!server.seedJobCards(12, &error))
        qFatal("seeding failed: %s", qPrintable(error));
    standin::StandinStore& store = server.store();
    // Signs in the seeded garage owner, found by login type because the id is not known yet.
    // post() goes through the client that this signs in, so it has to stand above the first post()
    // of the constructor.
    signIn(store.row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
               ->value(QStringLiteral("phone"))
               .toString());
    // The query is for the same user as the sign-in. ME is recorded at once, since texts further
    // down, such as the remark on the profile, already contain {ME}.
    me = store.number(QStringLiteral("SELECT id FROM users WHERE login_type = 'garage'"));
    ids.insert(QStringLiteral("ME"), me);
    // A short form for the many queries that give one number. It holds the store by reference,
    // which is enough because it is used within this constructor only.
    const auto number = [&store](const char* sql, const QVariantList& values = {}) {
        return store.number(QString::fromLatin1(sql), values);
    };
    // The services of a card are stored as JSON text, so a card with an employee's commission is
    // found by looking for the key's name in that text. Taking the lowest id makes the choice the
    // same each time the same data are seeded. Service, employee, vehicle and customer are all
    // read from this card.
    const qint64 job = number("SELECT id FROM job_cards WHERE services LIKE"
                              " '%employee_commission%' ORDER BY id LIMIT 1");
    ids.insert(QStringLiteral("JOB"), job);
    // The parsed value is used without a further look below, so the column of the chosen card has
    // to hold valid JSON. It is read again by id because the query above returned the number
    // alone.
    const auto services = platform::json::tryParseJson(
        store.row(QStringLiteral("SELECT services FROM job_cards WHERE id = ?"), {job})
            ->value(QStringLiteral("services"))
            .toString()
            .toStdString());
    // `line` refers into `services`, so the parsed value has to live as long as it is used. The
    // search above matched the key anywhere in the text, while the ids are taken from the first
    // service line and its first commission, so the seeded cards have to carry one there.
    const JsonObject& line = services->as_array().at(0).as_object();
    // Service and employee come from the same line of card {JOB}. Bodies that name the three
    // together, such as the one for the checked work, thus speak of a service on that card and an
    // employee who earns on it.
    ids.insert(QStringLiteral("SERVICE"), intAt(line, "service_id"));
    ids.insert(QStringLiteral("EMPLOYEE"),
               intAt(line.at("employee_commission").as_array().at(0).as_object(), "employee_id"));
    // Vehicle and customer are read from the card as well, so that calls sending several of these
    // marks describe one consistent case. The vehicle's history, for instance, has at least this
    // card to show.
    ids.insert(QStringLiteral("VEHICLE"),
               number("SELECT vehicle_id FROM job_cards WHERE id = ?", {job}));
    ids.insert(QStringLiteral("CUSTOMER"),
               number("SELECT customer_id FROM job_cards WHERE id = ?", {job}));
    // A card of its own for the reminder calls, since {JOB} need not have a reminder. The highest
    // id with a reminder month is taken; if no card had one, the id would not name a row.
    ids.insert(QStringLiteral("REMINDER_JOB"),
               number("SELECT max(id) FROM job_cards WHERE reminder_month_id IS NOT NULL"));
    ids.insert(QStringLiteral("LEAD"), number("SELECT max(id) FROM leads"));
    // The first product of the catalogue. It is also the part that the stock registers look up
    // with the same query, so the stock ledger and those bills speak of one product.
    ids.insert(QStringLiteral("PRODUCT"),
               number("SELECT min(id) FROM catalogue WHERE kind = 'product'"));
    // The seeded entries of this business, the newest of each. The reply is searched for by
    // business and not by the rating before it, so the two ids need not belong to one another; the
    // calls use them one at a time.
    ids.insert(QStringLiteral("REVIEW"),
               number("SELECT max(id) FROM reviews WHERE business_id = ?", {me}));
    ids.insert(QStringLiteral("REPLY"),
               number("SELECT max(id) FROM review_replies WHERE business_id = ?", {me}));
    // Only the row is made, with a file name for which nothing is written here. The delete entry
    // needs an image id on card {JOB}, which the upload forms would not give directly.
    ids.insert(QStringLiteral("IMAGE"),
               store.insert(QStringLiteral("INSERT INTO job_card_images (job_card_id, status,"
                                           " file_name, created_at) VALUES (?, 'before',"
                                           " 'none.jpg', '2026-12-01 10:00:00')"),
                            {job}));

    // A payment of its own on the job card, to change and to delete.
    post(QStringLiteral("garage_shop_jobcard_payment_add"),
         QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"payment_type\":\"Received Payment\","
                        "\"payment_by\":\"Cash\",\"payment_amount\":\"5\"}"));
    // Read straight after the payment was added, so the highest id on this card is that payment.
    // The entries that change and delete a payment use it and leave the seeded ones alone.
    ids.insert(QStringLiteral("PAYMENT"),
               number("SELECT max(id) FROM payments WHERE job_card_id = ?", {job}));
    // Remarks of each kind.
    post(QStringLiteral("garage_shop_customer_jobsheet_remark_add_update"),
         QStringLiteral("{\"jobsheet_id\":\"{JOB}\",\"remark\":\"Parts ordered\"}"));
    // Remarks on job cards, leads and profiles share one table, so the highest id names the right
    // remark only until the next one is posted. Each of the three ids is therefore read directly
    // after its own post. Read at the end, all three would name the profile's remark.
    ids.insert(QStringLiteral("REMARK"), number("SELECT max(id) FROM remarks"));
    post(QStringLiteral("garage_shop_customer_lead_remark_add_update"),
         QStringLiteral("{\"lead_id\":\"{LEAD}\",\"remark\":\"Called back\"}"));
    // The highest id has moved on by now to the lead's remark, while REMARK keeps the value read
    // before. Two marks are needed because a remark is deleted together with the lead or card it
    // belongs to.
    ids.insert(QStringLiteral("LEAD_REMARK"), number("SELECT max(id) FROM remarks"));
    post(QStringLiteral("salesman_garage_shop_remark_add_update"),
         QStringLiteral("{\"profile_id\":\"{ME}\",\"remark\":\"Visited\"}"));
    // The last of the three, for the remark on the business itself. Its body used {ME}, which is
    // why ME was recorded at the start.
    ids.insert(QStringLiteral("PROFILE_REMARK"), number("SELECT max(id) FROM remarks"));
    // A customer and a vehicle with no job card, to delete.
    const QString now = server.nowText();
    // The row goes in past the endpoint, with the server's own time as created_at. Its id comes
    // straight back from insert(), so no search for the highest id is needed.
    ids.insert(QStringLiteral("LONE_CUSTOMER"),
               store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, phone,"
                                           " created_at) VALUES (?, 'Lone', '9800011111', ?)"),
                            {me, now}));
    // The vehicle is given to {CUSTOMER} and not to the lone customer. The two rows thus stay
    // independent: deleting the customer does not meet a vehicle, and deleting the vehicle does
    // not need that customer.
    ids.insert(QStringLiteral("LONE_VEHICLE"),
               store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id,"
                                           " vehicle_number, created_at) VALUES (?, ?,"
                                           " 'MH01 ZZ 0001', ?)"),
                            {me, ids.value(QStringLiteral("CUSTOMER")), now}));
    // A service and a part of the business's own.
    post(QStringLiteral("service_create"),
         QStringLiteral("{\"name\":\"Own Wash\",\"selling_price\":\"99\",\"is_gst\":\"1\"}"));
    // The search is limited to services owned by this business, since the entries that change and
    // delete a service use this id. {SERVICE}, which comes from the job card, is kept for calls
    // that merely refer to a service.
    ids.insert(
        QStringLiteral("OWN_SERVICE"),
        number("SELECT max(id) FROM catalogue WHERE kind = 'service' AND owner_id = ?", {me}));
    post(QStringLiteral("product_create"),
         QStringLiteral("{\"name\":\"Own Bulb\",\"selling_price\":\"45\",\"is_gst\":\"1\"}"));
    // The same for a part: {OWN_PRODUCT} is there to be changed and deleted, while {PRODUCT}, the
    // first of the catalogue, is named by the price, cart and order calls and has to stay.
    ids.insert(
        QStringLiteral("OWN_PRODUCT"),
        number("SELECT max(id) FROM catalogue WHERE kind = 'product' AND owner_id = ?", {me}));
    // A garment, an AMC plan sold, a product in the cart and the wishlist.
    post(QStringLiteral("garment_create"),
         QStringLiteral("{\"name\":\"Saree\",\"price\":\"120\"}"));
    // The highest id in the table, read right after the garment was created. The update entry
    // changes this garment to a new price, 130.50 after 120.
    ids.insert(QStringLiteral("GARMENT"), number("SELECT max(id) FROM garments"));
    // The plan is added through the server's own AMC part, which returns its id at once. It has to
    // be in `ids` before the purchase below, whose text contains {PLAN}. The one service in it is
    // included four times.
    ids.insert(
        QStringLiteral("PLAN"),
        server.amc().addPlan(me, QStringLiteral("Gold"), QStringLiteral("2999.00"),
                             {{.serviceId = 1, .name = QStringLiteral("Wash"), .quantity = 4}}));
    // Sells the plan to the customer with 1000 of its 2999.00 paid, so the subscription list and
    // the revenue report have a row to show. {PLAN} and {CUSTOMER} have both been recorded by this
    // point.
    post(QStringLiteral("purchase_amc"),
         QStringLiteral("{\"amc_plan_id\":\"{PLAN}\",\"customer_id\":\"{CUSTOMER}\","
                        "\"paid_amount\":\"1000\",\"payment_method\":\"Cash\"}"));
    // A plan for the status change to retire.
    ids.insert(QStringLiteral("PLAN_GONE"),
               server.amc().addPlan(me, QStringLiteral("Old"), QStringLiteral("500"), {}));
    // Puts two pieces of the product into the cart, and the next line puts it on the wishlist, so
    // that both lists have an item when they are read. The entries for adding and removing use the
    // same product.
    post(QStringLiteral("cart_add_remove"),
         QStringLiteral("{\"product_id\":\"{PRODUCT}\",\"quantity\":\"2\"}"));
    post(QStringLiteral("wishlist_add_remove"), QStringLiteral("{\"product_id\":\"{PRODUCT}\"}"));
    // The seeded employee who signs in, and two leave requests for it: one to decide, one to
    // delete.
    ids.insert(QStringLiteral("STAFF_USER"),
               number("SELECT id FROM users WHERE login_type = 'garage_employee' ORDER BY id"
                      " LIMIT 1"));
    // Both requests have the same dates and reason and differ in their id alone. Two are made
    // because one entry approves a request and another deletes one; with a single request the
    // result would depend on which of the two ran first.
    for (const char* leave : {"LEAVE", "LEAVE_GONE"}) {
        post(QStringLiteral("leave_add"),
             QStringLiteral("{\"start_date\":\"2027-02-01\",\"end_date\":\"2027-02-02\","
                            "\"reason\":\"Visit\",\"user_id\":\"{STAFF_USER}\"}"));
        // Has to be inside the loop: the highest id is that of the request just posted. Read after
        // the loop, both names would get the id of the second one.
        ids.insert(QString::fromLatin1(leave), number("SELECT max(id) FROM leave_requests"));
    }
    // An appointment, a salesman's access request and an order of the business's tabs.
    server.businessTabs().ensureTables();
    // The rows are inserted past the endpoints, so the tables have to be there already; this is
    // what ensureTables() is called for just above. The appointment is for this business and has
    // the customer of the job card.
    ids.insert(QStringLiteral("APPOINTMENT"),
               store.insert(QStringLiteral("INSERT INTO appointments (business_id, customer_id,"
                                           " customer_name, customer_phone, vehicle_number,"
                                           " created_at) VALUES (?, ?, 'Meera', '98200',"
                                           " 'MH12 AB 1', ?)"),
                            {me, ids.value(QStringLiteral("CUSTOMER")), now}));
    // The request is left without an explicit status, so it has the one that the table gives. The
    // entry that accepts a salesman changes this row.
    ids.insert(QStringLiteral("ACCESS"),
               store.insert(QStringLiteral("INSERT INTO salesmen_access (business_id,"
                                           " salesman_name, salesman_phone, created_at) VALUES"
                                           " (?, 'Suresh', '90000', ?)"),
                            {me, now}));
    // The business is shop and buyer at once, which makes the order belong to the signed-in user
    // on either side. The price is stored in paise, so 185000 stands for 1850.00 rupees.
    ids.insert(QStringLiteral("ORDER"),
               store.insert(QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name,"
                                           " price_paise, created_at) VALUES (?, ?, 'Brake Pads',"
                                           " 185000, ?)"),
                            {me, me, now}));
    // A notification of each sender, the user's last.
    for (const int fromAdmin : {1, 0})
        store.insert(QStringLiteral("INSERT INTO notifications (user_id, from_admin, title,"
                                    " message, created_at) VALUES (?, ?, 'Job card ready',"
                                    " 'Your car is ready', ?)"),
                     {me, fromAdmin, now});
    // The loop inserts the admin's message first and the user's second, so the highest id is the
    // user's. The entry that marks one as read sends the type "user" with this id; with the order
    // turned round, id and type would not agree.
    ids.insert(QStringLiteral("NOTIFICATION"), number("SELECT max(id) FROM notifications"));
    // A second session of the same user: a device to log out.
    signedInClient(store.row(QStringLiteral("SELECT phone FROM users WHERE id = ?"), {me})
                       ->value(QStringLiteral("phone"))
                       .toString());
    // The sign-in above opened the newest session of this user, so the highest id is that second
    // one and not the session of `client`. Logging out this device therefore leaves the garage's
    // own client signed in. The returned client is not kept; only its session row matters.
    ids.insert(QStringLiteral("DEVICE"),
               number("SELECT max(id) FROM sessions WHERE user_id = ?", {me}));
}

// Turns a body text into the JSON object to send. Marks are filled before parsing, on the plain
// text, which is why they work inside quotes, as bare numbers and in JSON that is nested in a
// string.
JsonObject EveryEndpointGarage::body(const QString& text) const {
    // An empty text is not JSON and could not be parsed; it stands for a call without fields and
    // becomes an empty object.
    if (text.isEmpty())
        return {};
    // Works on a copy because the given text is kept in the contract's call and may be filled
    // again with the ids of another garage.
    QString filled = text;
    // The braces belong to the search, so {LEAVE} is not found inside {LEAVE_GONE}, and the braces
    // of the JSON itself do not match a recorded name. The values are plain digits, so the order
    // of the replacements makes no difference. With JOB at 3, {"jobsheet_id":"{JOB}"} becomes
    // {"jobsheet_id":"3"}. A mark that is not in `ids` stays in the text, which also lets a
    // template's {{1}} pass unchanged.
    for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
        filled.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), QString::number(it.value()));
    return platform::json::parseJsonObject(filled.toStdString());
}

// The usual way for a contract to call an endpoint with a written body. It uses the garage's
// signed-in client. A call that has JSON values from an earlier answer, or that must come from
// another user, goes to a client directly instead.
JsonObject EveryEndpointGarage::post(const QString& endpoint, const QString& text) {
    return client->post(endpoint, body(text));
}

// The account and personal ledgers of the job card's customer (a cash payment on its bill).
QList<EndpointContract> ledgerReportContracts() {
    // The key is used by the account ledger alone. The rows of the personal ledger are single
    // postings, and they are asked for their voucher_id and not for an id of their own.
    const QString id = QStringLiteral("id");
    return {
        model<corvane::AccountLedgerReportEntity>(
            QStringLiteral("account_ledger_report"),
            [](EveryEndpointGarage& g) {
                // A cash payment touches the customer's account as well as the cash account, so
                // the ledger has movement to show on both sides before it is read.
                addJobCardPayment(g, QStringLiteral("Cash"));
                return g.post(QStringLiteral("account_ledger_report"),
                              QStringLiteral("{\"page\":\"1\"}"));
            },
            QStringLiteral("data"),
            {id, QStringLiteral("account_name"), QStringLiteral("group"), QStringLiteral("opening"),
             QStringLiteral("debit"), QStringLiteral("credit"), QStringLiteral("closing")},
            QStringLiteral("total_pages")),
        model<corvane::PersonalLedgerReportEntity>(
            QStringLiteral("personal_ledger_report"),
            [](EveryEndpointGarage& g) {
                // The same payment is made again because each call prepares its own data. It is on
                // card {JOB}, whose customer is the {CUSTOMER} sent below as account_id, so the
                // ledger asked for has a line from it.
                addJobCardPayment(g, QStringLiteral("Cash"));
                return g.post(QStringLiteral("personal_ledger_report"),
                              QStringLiteral("{\"account_id\":\"{CUSTOMER}\"}"));
            },
            QStringLiteral("data"),
            {QStringLiteral("date"), QStringLiteral("name"), QStringLiteral("voucher_type"),
             QStringLiteral("voucher_no"), QStringLiteral("voucher_id"), QStringLiteral("credit"),
             QStringLiteral("balance")}),
    };
}

// The stock report and a product's stock ledger (the job card's part).
QList<EndpointContract> stockReportContracts() {
    // Neither entry makes a stock movement first. The list takes the products as they are, and the
    // ledger asks for {PRODUCT}, so its rows come from what the seeding recorded for that part.
    // The ledger names no page count, as it is asked for one product and not by page.
    return {
        model<corvane::StockReportEntity>(
            QStringLiteral("stock_product_list"),
            post(QStringLiteral("stock_product_list"), QStringLiteral("{\"page\":\"1\"}")),
            QStringLiteral("data"),
            {QStringLiteral("id"), QStringLiteral("product_id"), QStringLiteral("product_name"),
             QStringLiteral("opening_qty"), QStringLiteral("outward_qty"),
             QStringLiteral("closing_qty"), QStringLiteral("closing_amount")},
            QStringLiteral("total_page")),
        model<corvane::StockProductLedgerEntity>(
            QStringLiteral("stock_product_ledger"),
            post(QStringLiteral("stock_product_ledger"),
                 QStringLiteral("{\"product_id\":\"{PRODUCT}\"}")),
            QStringLiteral("data"),
            {QStringLiteral("type"), QStringLiteral("in_out"), QStringLiteral("party_name"),
             QStringLiteral("qty"), QStringLiteral("rate"), QStringLiteral("amount")}),
    };
}

// The six registers, each read after a bill of its kind was saved.
QList<EndpointContract> registerReportContracts() {
    // The entries are made in a loop because the six registers have the same body and the same
    // needed keys, and differ in name and in the bill that has to be saved first.
    QList<EndpointContract> out;
    // The texts are literals and live as long as the program, so the lambda may keep the bare
    // pointer `kind`. A QString made in the loop has to be copied into it, which is what the
    // capture of `endpoint` does.
    for (const char* kind :
         {"sales", "purchase", "credit_note_with_stock", "credit_note_without_stock",
          "debit_note_with_stock", "debit_note_without_stock"}) {
        // The word plus a fixed ending: "sales" gives sales_register_report, and
        // "credit_note_with_stock" gives credit_note_with_stock_register_report.
        const QString endpoint = QString::fromLatin1(kind) + QStringLiteral("_register_report");
        out << model<corvane::RegisterReportEntity>(
            endpoint,
            [endpoint, kind](EveryEndpointGarage& g) {
                // A bill of the register's kind; a note with stock names a catalogue part.
                const QString name = QString::fromLatin1(kind);
                // Gets the stem for the save endpoint from the register's name. section() keeps
                // the first two parts between underscores, so credit_note_with_stock becomes
                // credit_note, and purchase, which has no underscore, stays whole. "sales" is
                // handled apart because its bills are saved under "sale".
                const QString stem = name == QLatin1String("sales") ? QStringLiteral("sale")
                                                                    : name.section(u'_', 0, 1);
                QString body = storedVoucherBody(stem);
                // The underscore at the front and the word that follows matter: "_with_stock" is
                // not contained in "_without_stock", so the notes without stock keep the service
                // item. Sales and purchase do not contain it either.
                if (name.contains(QLatin1String("_with_stock"))) {
                    const qint64 part = g.server.store().number(
                        QStringLiteral("SELECT min(id) FROM catalogue WHERE kind = 'product'"));
                    // Swaps the service item for goods that name a catalogue part by type_id, so
                    // that the note moves stock. The searched text has to be exactly what
                    // storedVoucherBody() writes; without a match the note would go out with its
                    // service and belong to the other register.
                    body.replace(
                        QStringLiteral("\"item_type\":\"service\""),
                        QStringLiteral("\"item_type\":\"goods\",\"type_id\":%1").arg(part));
                }
                // The bill is saved before the register is read, so each register has a row of its
                // kind. The body still contains {CUSTOMER}, which g.post() fills.
                g.post(stem + QStringLiteral("_add"), body);
                return g.post(endpoint, QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data"),
            {QStringLiteral("id"), QStringLiteral("bill_date"), QStringLiteral("bill_no"),
             QStringLiteral("party_name"), QStringLiteral("gst_assessable_amount"),
             QStringLiteral("bill_amount")});
    }
    return out;
}

// The salesman's commission report, asked by the demo salesman (another account gets "status"
// 0); the tree itself is checked in the stand-in's own salesman report test.
QList<EndpointContract> salesmanReportContracts() {
    // The name is used twice, for the contract and for the call inside the lambda, and is kept in
    // one place so that the two cannot drift apart.
    const QString endpoint = QStringLiteral("salesman_employee_commission_report");
    return {model<corvane::SalesmenCommissionReportEntity>(
        endpoint,
        [endpoint](EveryEndpointGarage& g) {
            // The report is tied to the person who asks, so a second client is signed in for this
            // call. g.client stays the garage's. Since the other client has no marks of its own,
            // the text goes through g.body() first.
            const auto salesman = g.signedInClient(QStringLiteral("9000000003"));
            return salesman->post(endpoint, g.body(QStringLiteral("{\"page\":1}")));
        },
        {}, {QStringLiteral("status"), QStringLiteral("message"), QStringLiteral("manager")})};
}

// The salesman's lead form: the call statuses, and one business asked for by id (the signed-in
// garage, found by the nearby list).
QList<EndpointContract> salesmanLeadContracts() {
    using namespace corvane;
    // garage_shop_nearby_list is in the table a second time here, asked by profile id, while the
    // salesman's lists ask it by position. An endpoint name is thus not a unique key for the
    // contracts, and code that looks one up by name has to allow for two.
    return {
        model<TelecallerStatusEntity>(QStringLiteral("sales_telecaller_call_status"),
                                      post(QStringLiteral("sales_telecaller_call_status")),
                                      QStringLiteral("telecaller_call_status"),
                                      {QStringLiteral("id"), QStringLiteral("name")}),
        model<SalesGarageAddListEntity>(
            QStringLiteral("garage_shop_nearby_list"),
            post(QStringLiteral("garage_shop_nearby_list"),
                 QStringLiteral("{\"profile_id\":\"{ME}\"}")),
            QStringLiteral("garage"),
            {QStringLiteral("id"), QStringLiteral("business_name"), QStringLiteral("partner")}),
        model<SalesGarageUpdateListEntity>(
            QStringLiteral("garage_shop_add_update_business_profile"),
            post(QStringLiteral("garage_shop_add_update_business_profile"),
                 QStringLiteral("{\"user_id\":\"{ME}\",\"business_name\":\"Verified Garage\"}")),
            QStringLiteral("garage"), {QStringLiteral("id"), QStringLiteral("business_name")}),
        model<SalesGarageUpdateListEntity>(
            QStringLiteral("garage_shop_add_update_with_out_otp"),
            post(QStringLiteral("garage_shop_add_update_with_out_otp"),
                 QStringLiteral("{\"business_name\":\"Lead Garage\",\"phoneno\":\"9811100000\"}")),
            QStringLiteral("garage"), {QStringLiteral("id"), QStringLiteral("business_name")}),
        envelope(
            QStringLiteral("acccess_otp_send"),
            post(QStringLiteral("acccess_otp_send"), QStringLiteral("{\"user_id\":\"{ME}\"}"))),
        envelope(QStringLiteral("acccess_otp_verify"),
                 [](EveryEndpointGarage& g) {
                     // The code is asked for first, since the check needs one that was sent to
                     // this garage. The answer is not used; what counts is the new value in
                     // g.lastCode.
                     g.post(QStringLiteral("acccess_otp_send"),
                            QStringLiteral("{\"user_id\":\"{ME}\"}"));
                     // The body is built in two parts: g.body() fills {ME}, and the code is added
                     // as JSON on the next line. The code is not one of the ids and changes with
                     // each send, so it has no mark.
                     JsonObject body = g.body(QStringLiteral("{\"user_id\":\"{ME}\"}"));
                     body["otp"] = toJsonString(g.lastCode);
                     return g.client->post(QStringLiteral("acccess_otp_verify"), body);
                 }),
        envelope(
            QStringLiteral("send_request_garage"),
            post(QStringLiteral("send_request_garage"), QStringLiteral("{\"user_id\":\"{ME}\"}"))),
    };
}

// The message templates: the list as its reader keeps it, the saves, and the template send.
JsonObject templateListKept(const JsonObject& answer) {
    // Written by hand because the list is checked on the fields picked out below. The answer is
    // still read by the app's own fromJson, so a value that the reader does not take is missing
    // here too.
    const auto read = corvane::WhatsAppTemplateListResponse::fromJson(answer);
    JsonObject kept;
    // The fields of the reader may be unset. Each gets a fallback, 0 for numbers and empty text
    // for texts, so the keys are present in the result in any case, and an unset field shows by
    // its value and not by a missing key.
    kept["status"] = read.status.value_or(0);
    kept["total_page"] = read.totalPage.value_or(0);
    platform::json::JsonArray rows;
    // value_or() returns a list by value. The range-for keeps that temporary alive for the whole
    // loop, so the references to its items stay valid. Without data the loop has nothing to go
    // through, and "data" below is an empty list.
    for (const corvane::WhatsAppTemplateListItem& item :
         read.data.value_or(QList<corvane::WhatsAppTemplateListItem>())) {
        JsonObject row;
        row["id"] = item.id.value_or(0);
        row["template_name"] = toJsonString(item.templateName.value_or(QString()));
        row["template_body"] = toJsonString(item.templateBody.value_or(QString()));
        row["template_status"] = toJsonString(item.templateStatus.value_or(QString()));
        // Writes the number of buttons and not the buttons themselves. A template whose buttons
        // were not read gives -1, one with an empty list gives 0, so the two cases can be told
        // apart.
        row["message_buttons"] = qint64(item.messageButtons ? item.messageButtons->size() : -1);
        rows.push_back(std::move(row));
    }
    kept["data"] = std::move(rows);
    return kept;
}

// The same idea for the answer of a save, where the two outer values are enough. Both the create
// and the update contract use it.
JsonObject templateSaveKept(const JsonObject& answer) {
    const auto read = corvane::WhatsAppTemplateEntity::fromJson(answer);
    JsonObject kept;
    kept["status"] = read.status.value_or(0);
    kept["message"] = toJsonString(read.message.value_or(QString()));
    return kept;
}

// The id of the first listed template whose status is `status`.
qint64 templateIdOf(EveryEndpointGarage& g, const char* status) {
    // Asks the server afresh on each call, because other calls may have added, changed or deleted
    // templates in the meantime. The list is requested without a page.
    const JsonObject list = g.post(QStringLiteral("whatsapp_template_list"));
    for (const auto& row : list.at("data").as_array())
        if (row.as_object().at("template_status").as_string() == status)
            return row.as_object().at("id").as_int64();
    // 0 stands for no template with that status. Callers send it on without a test, so it reaches
    // the server as an id. They therefore rely on the seeded data having a template in each status
    // they ask for.
    return 0;
}

QList<EndpointContract> whatsAppTemplateContracts() {
    // The closing brace is missing on purpose of the callers: the create call adds it, and the
    // update call first adds the id. The {{1}} is the template's own place for a value, filled by
    // the one sample and the one parameter that follow. body() leaves it alone, as no id is
    // recorded under "1".
    const QString templateBody = QStringLiteral(
        "{\"template_name\":\"job_ready\",\"category\":\"UTILITY\",\"language_code\":\"en\","
        "\"template_body\":\"Hi {{1}}, your job is ready.\",\"body_samples\":[\"Ravi\"],"
        "\"parameters\":[\"customer_name\"],\"button_parameters\":[],"
        "\"message_buttons\":[{\"type\":\"QUICK_REPLY\",\"text\":\"Thanks\"}]");
    EndpointContract list = model<corvane::WhatsAppTemplateListResponse>(
        QStringLiteral("whatsapp_template_list"),
        post(QStringLiteral("whatsapp_template_list"), QStringLiteral("{\"page\":1}")),
        QStringLiteral("data"),
        {QStringLiteral("id"), QStringLiteral("template_name"), QStringLiteral("template_body"),
         QStringLiteral("template_status")},
        QStringLiteral("total_page"));
    // Replaces the model's own read-back that model() set, so the keys are looked up in what
    // templateListKept() writes. The name of the reader kind stays Model, since the app's reader
    // is still used.
    list.readBack = &templateListKept;
    // Words are set on the contract directly, with the same effect as with(). They are written out
    // here and not taken from a status list of the app. The statuses that templateIdOf() is asked
    // for are among them.
    list.wordKey = QStringLiteral("template_status");
    list.words = {QStringLiteral("APPROVED"), QStringLiteral("PENDING"),
                  QStringLiteral("IN_REVIEW"), QStringLiteral("REJECTED")};
    EndpointContract create = model<corvane::WhatsAppTemplateEntity>(
        QStringLiteral("whatsapp_template_create"),
        post(QStringLiteral("whatsapp_template_create"), templateBody + QLatin1Char('}')), {},
        {QStringLiteral("status"), QStringLiteral("message")});
    // Has to stand above the copy below, so that the update contract gets this read-back as well.
    create.readBack = &templateSaveKept;
    // Starts from the finished create contract, because both saves give the same kind of answer.
    // Name and call are replaced next; reader, read-back and needed keys stay as they are.
    EndpointContract update = create;
    update.endpoint = QStringLiteral("whatsapp_template_update");
    update.call = [templateBody](EveryEndpointGarage& g) {
        // Looks for a rejected template at the time of the call. The delete below takes a pending
        // one and the sends take an approved one, so the three kinds of call do not use up each
        // other's templates.
        const qint64 id = templateIdOf(g, "REJECTED");
        // The id goes behind the shared body together with the brace that closes it. arg() is
        // applied to this tail alone, so the template text is not searched for place markers.
        return g.post(QStringLiteral("whatsapp_template_update"),
                      templateBody + QStringLiteral(",\"id\":%1}").arg(id));
    };
    // The three option lists are raw answers with one key to look for under "data". The keys asked
    // for, "en", "UTILITY" and "customer_name", are the very values that the template body above
    // uses for language, category and parameter.
    const auto options = [](const char* endpoint, const char* key) {
        return raw(QString::fromLatin1(endpoint), post(QString::fromLatin1(endpoint)),
                   QStringLiteral("data"), {QString::fromLatin1(key)});
    };
    return {
        list,
        create,
        update,
        envelope(QStringLiteral("whatsapp_template_delete"),
                 [](EveryEndpointGarage& g) {
                     // Deletes a template that is still pending, so the approved one that the
                     // sends, the report and the campaign need is kept.
                     return g.post(QStringLiteral("whatsapp_template_delete"),
                                   QStringLiteral("{\"id\":%1}").arg(templateIdOf(g, "PENDING")));
                 }),
        envelope(QStringLiteral("whatsapp_template_sync"),
                 post(QStringLiteral("whatsapp_template_sync"))),
        envelope(QStringLiteral("user_whatsapp_template_send_msg"),
                 [](EveryEndpointGarage& g) {
                     // The marker %1 is filled first and {CUSTOMER} afterwards in g.post(); the
                     // two do not get in each other's way. An approved template is used because a
                     // message to a customer goes out with one.
                     return g.post(QStringLiteral("user_whatsapp_template_send_msg"),
                                   QStringLiteral("{\"customer_id\":\"{CUSTOMER}\","
                                                  "\"template_id\":\"%1\"}")
                                       .arg(templateIdOf(g, "APPROVED")));
                 }),
        // The report of an approved template after one send, and its refresh.
        model<corvane::WhatsAppTemplateReportResponse>(
            QStringLiteral("whatsapp_template_campaign_user_report_list"),
            [](EveryEndpointGarage& g) {
                // The id is looked up once and used for both the send and the report. Looking
                // twice could give two templates if the list changed between the calls, and the
                // report would then miss the send.
                const qint64 id = templateIdOf(g, "APPROVED");
                g.post(QStringLiteral("user_whatsapp_template_send_msg"),
                       QStringLiteral("{\"customer_id\":\"{CUSTOMER}\",\"template_id\":\"%1\"}")
                           .arg(id));
                return g.post(QStringLiteral("whatsapp_template_campaign_user_report_list"),
                              QStringLiteral("{\"template_id\":\"%1\"}").arg(id));
            },
            QStringLiteral("data"),
            {QStringLiteral("id"), QStringLiteral("username"), QStringLiteral("phone_number"),
             QStringLiteral("status"), QStringLiteral("last_updated")}),
        envelope(
            QStringLiteral("whatsapp_template_user_sync_status"),
            [](EveryEndpointGarage& g) {
                // Asks for the refresh of the same approved template that the report is about:
                // templateIdOf() returns the first match in the list. No send comes before it, as
                // status and message are all that the contract asks for.
                return g.post(
                    QStringLiteral("whatsapp_template_user_sync_status"),
                    QStringLiteral("{\"template_id\":\"%1\"}").arg(templateIdOf(g, "APPROVED")));
            }),
        options("wp_language_list", "en"),
        options("wp_category_list", "UTILITY"),
        options("wp_dynamic_parameter_list", "customer_name"),
        // The log after one template send.
        model<corvane::WhatsAppMessageLogListEntity>(
            QStringLiteral("whatsapp_message_log_list"),
            [](EveryEndpointGarage& g) {
                // A message is sent first so that the log has a line. The rows lie deeper than in
                // most lists, and the path to them is written with dots: messageLogs inside data
                // inside data.
                g.post(QStringLiteral("user_whatsapp_template_send_msg"),
                       QStringLiteral("{\"customer_id\":\"{CUSTOMER}\",\"template_id\":\"%1\"}")
                           .arg(templateIdOf(g, "APPROVED")));
                return g.post(QStringLiteral("whatsapp_message_log_list"),
                              QStringLiteral("{\"page\":1}"));
            },
            QStringLiteral("data.data.messageLogs"),
            {QStringLiteral("send_number"), QStringLiteral("date_time"), QStringLiteral("type"),
             QStringLiteral("status"), QStringLiteral("template_name"),
             QStringLiteral("template_category"), QStringLiteral("message")}),
    };
}

// The campaigns: the list as its model keeps it, the pause of a running one and a campaign
// sent now with an approved template.
QList<EndpointContract> whatsAppCampaignContracts() {
    EndpointContract list = model<corvane::WhatsAppCampaignListEntity>(
        QStringLiteral("campaign_list"),
        post(QStringLiteral("campaign_list"), QStringLiteral("{\"page\":1}")),
        QStringLiteral("data"),
        {QStringLiteral("id"), QStringLiteral("campaign_title"), QStringLiteral("status"),
         QStringLiteral("total_target")},
        QStringLiteral("total_page"));
    // The page count is read from the answer itself, as pagedBy() arranges for other lists. The
    // key was already given to model(), so setting the flag is enough.
    list.pagingOutsideTheModel = true;
    list.wordKey = QStringLiteral("status");
    // Besides the words for a finished or waiting campaign, the list holds both "start" and
    // "running" and both "pause" and "paused", so either spelling of a state is accepted.
    list.words = {QStringLiteral("completed"), QStringLiteral("pending"), QStringLiteral("start"),
                  QStringLiteral("running"),   QStringLiteral("pause"),   QStringLiteral("paused")};
    return {
        list,
        envelope(QStringLiteral("whatsapp_campaign_status_update"),
                 [](EveryEndpointGarage& g) {
                     // The campaign to pause is found in the list at the time of the call, since
                     // its id is not among those of the garage.
                     const JsonObject campaigns = g.post(QStringLiteral("campaign_list"));
                     qint64 running = 0;
                     // The loop does not stop at the first hit, so with several running campaigns
                     // the last listed one is paused. With none, `running` stays 0 and is sent as
                     // the id, so the seeded data must have one.
                     for (const auto& row : campaigns.at("data").as_array())
                         if (row.as_object().at("status").as_string() == "running")
                             running = row.as_object().at("id").as_int64();
                     return g.post(
                         QStringLiteral("whatsapp_campaign_status_update"),
                         QStringLiteral("{\"campaign_id\":%1,\"status\":\"pause\"}").arg(running));
                 }),
        envelope(QStringLiteral("campaign_create"),
                 [](EveryEndpointGarage& g) {
                     // The campaign goes to customers and starts at once, so no date has to be
                     // sent. It needs an approved template, looked up when the call runs like
                     // those of the message sends.
                     return g.post(QStringLiteral("campaign_create"),
                                   QStringLiteral("{\"campaign_title\":\"Spring\","
                                                  "\"template_id\":\"%1\","
                                                  "\"customer_type\":\"customer\","
                                                  "\"schedule_type\":\"now\"}")
                                       .arg(templateIdOf(g, "APPROVED")));
                 }),
    };
}

// The chat inbox: its contacts (read by the inbox's strict reader, kept as sent), a
// conversation and a reply.
QList<EndpointContract> whatsAppInboxContracts() {
    // A raw contract, because the keys are looked up in the answer as it was sent. The rows lie
    // two levels down, under data and data, and keep names of the message service such as _id and
    // wa_id.
    EndpointContract contacts =
        raw(QStringLiteral("whatsapp_chat_contact_list"),
            post(QStringLiteral("whatsapp_chat_contact_list"), QStringLiteral("{\"page\":\"1\"}")),
            QStringLiteral("data.data.contacts"),
            {QStringLiteral("_id"), QStringLiteral("full_name"), QStringLiteral("wa_id"),
             QStringLiteral("unread_count"), QStringLiteral("latest_message"),
             QStringLiteral("last_message")});
    // Reads the answer with the app's own reader and drops the result: what matters is that the
    // reader accepts it. The answer itself is then given back, so the needed keys are looked up in
    // what was sent. The cast to void tells the compiler that the result is left unused
    // deliberately.
    contacts.readBack = [](const JsonObject& answer) {
        (void)corvane::WhatsAppChatContactListEntity::fromJson(platform::json::Json(answer));
        return answer;
    };
    // raw() has no argument for a page count, so the key is added here. It is a path like the one
    // of the rows, but one level shorter: total_page lies in the outer data.
    contacts = pagedBy(contacts, QStringLiteral("data.total_page"));
    // The conversation and the reply both name the contact "wa-priya", so the inbox has to contain
    // it beforehand; nothing here creates it. The reply is checked by status and message, and the
    // conversation by the keys of its rows.
    return {
        contacts,
        raw(QStringLiteral("whatsapp_chat_contact_messages_list"),
            post(QStringLiteral("whatsapp_chat_contact_messages_list"),
                 QStringLiteral("{\"contact_uid\":\"wa-priya\"}")),
            QStringLiteral("data.data.whatsappMessageLogs"),
            {QStringLiteral("_id"), QStringLiteral("status"), QStringLiteral("messaged_at"),
             QStringLiteral("is_incoming_message")}),
        envelope(QStringLiteral("whatsapp_chat_contact_messages_send"),
                 post(QStringLiteral("whatsapp_chat_contact_messages_send"),
                      QStringLiteral("{\"contact_uid\":\"wa-priya\","
                                     "\"message_body\":\"See you at 5\"}"))),
    };
}

// A tiny picture, as the profile forms upload one.
QByteArray tinyPicture() {
    // The picture is part of the program text and is decoded on each call, so the upload needs no
    // file on disk beside the tests.
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
                                  "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
}

// An image of the profile (`form`, its file field) uploaded, then deleted by its id.
Call uploadThenDelete(const QString& form, const QString& field, const QString& table,
                      const QString& endpoint) {
    // One chain for the user's and the business's pictures, which differ in form, file field,
    // table and delete endpoint. The captured copies are needed because the call runs after this
    // function has returned.
    return [=](EveryEndpointGarage& g) {
        // Uploads through the profile form without plain fields, just with the picture. Its answer
        // is not used; the id of the new image is read from the database next.
        g.client->multipart(form, {}, {{field, QStringLiteral("photo.png"), tinyPicture()}});
        // The table's name is put into the text with arg(), since SQL allows no placeholder for a
        // table, while the user's id is bound as a value. The highest id of this user is the
        // picture uploaded just before, so images of others are left alone.
        const qint64 image = g.server.store().number(
            QStringLiteral("SELECT max(id) FROM %1 WHERE user_id = ?").arg(table), {g.me});
        JsonObject body;
        // The id goes out as text, as the other image delete sends it in quotes.
        body["image_id"] = toJsonString(QString::number(image));
        return g.client->post(endpoint, body);
    };
}

// An envelope contract for an endpoint that is meant to say no. status and message are still asked
// for, and `refusal` holds the message that belongs to the refusal, so that the reason is part of
// the contract and not just the fact. change_branch is such a case.
EndpointContract refused(const QString& endpoint, Call call, const QString& message) {
    EndpointContract contract = envelope(endpoint, std::move(call));
    contract.refusal = message;
    return contract;
}

// The selection sheet's complaints and favourite marks, the deletes of a card, a draft and the
// profile images, and what the app asks beside the business's records.
QList<EndpointContract> selectionAndSupportContracts() {
    using namespace corvane;
    // The group mixes lists, marks and deletes. The job card delete takes away the very card that
    // {JOB} names, so a call run after it on the same store would not find the card. The image
    // deletes upload their own picture first, and the favourite marks leave their service and part
    // in place.
    return {
        model<ComplainListEntity>(
            QStringLiteral("complaint_list"),
            post(QStringLiteral("complaint_list"), QStringLiteral("{\"page\":1,\"search\":\"\"}")),
            QStringLiteral("complaints"),
            {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("is_favourite")},
            QStringLiteral("total_page")),
        envelope(QStringLiteral("complaint_add"),
                 post(QStringLiteral("complaint_add"), QStringLiteral("{\"name\":\"Horn weak\"}"))),
        envelope(QStringLiteral("complaint_add_remove_favourite"),
                 [](EveryEndpointGarage& g) {
                     // Asks for the list to get the id of an existing complaint, since the garage
                     // records none. The list must have at least one row, as the first one is
                     // taken.
                     const JsonObject listed = g.post(QStringLiteral("complaint_list"));
                     JsonObject body;
                     // The id is read as a number, whichever row comes first, and sent as text, in
                     // the same form as the service and part ids of the two entries that follow.
                     body["complaint_id"] = toJsonString(QString::number(
                         intAt(listed.at("complaints").as_array().at(0).as_object(), "id")));
                     return g.client->post(QStringLiteral("complaint_add_remove_favourite"), body);
                 }),
        envelope(QStringLiteral("service_add_remove_favourite"),
                 post(QStringLiteral("service_add_remove_favourite"),
                      QStringLiteral("{\"service_id\":\"{SERVICE}\"}"))),
        envelope(QStringLiteral("part_add_remove_favourite"),
                 post(QStringLiteral("part_add_remove_favourite"),
                      QStringLiteral("{\"product_id\":\"{PRODUCT}\"}"))),
        envelope(QStringLiteral("garage_shop_jobcard_delete"),
                 post(QStringLiteral("garage_shop_jobcard_delete"),
                      QStringLiteral("{\"jobsheet_id\":\"{JOB}\"}"))),
        model<BusinessImageDeleteEntity>(
            QStringLiteral("user_image_delete"),
            uploadThenDelete(QStringLiteral("update_user_profile"), QStringLiteral("user_image[]"),
                             QStringLiteral("profile_images"), QStringLiteral("user_image_delete")),
            {}, {QStringLiteral("success"), QStringLiteral("message")}),
        model<BusinessImageDeleteEntity>(
            QStringLiteral("business_image_delete"),
            uploadThenDelete(QStringLiteral("update_business_profile"),
                             QStringLiteral("bussiness_image[]"), QStringLiteral("business_images"),
                             QStringLiteral("business_image_delete")),
            {}, {QStringLiteral("success"), QStringLiteral("message")}),
        raw(QStringLiteral("site_settings"), post(QStringLiteral("site_settings")),
            QStringLiteral("site_settings"), {QStringLiteral("max_employee_job_sheet_create")}),
        raw(QStringLiteral("checkversion"),
            post(QStringLiteral("checkversion"),
                 QStringLiteral("{\"platform\":\"desktop\",\"version\":\"1.0.0\"}")),
            {}, {QStringLiteral("status"), QStringLiteral("update_required")}),
        envelope(QStringLiteral("click_to_mail_send"),
                 post(QStringLiteral("click_to_mail_send"),
                      QStringLiteral("{\"email\":\"ravi@example.com\"}"))),
        model<CategoryEntity>(QStringLiteral("customer_grade_list"),
                              post(QStringLiteral("customer_grade_list")), QStringLiteral("data"),
                              {QStringLiteral("id"), QStringLiteral("name")}),
        model<WorkTypeListEntity>(QStringLiteral("work_type_list"),
                                  post(QStringLiteral("work_type_list")), QStringLiteral("data"),
                                  {QStringLiteral("id"), QStringLiteral("name")}),
        refused(QStringLiteral("change_branch"),
                post(QStringLiteral("change_branch"), QStringLiteral("{\"branch_id\":\"2\"}")),
                QStringLiteral("The stand-in keeps one business per owner: switching branches is"
                               " not modelled")),
    };
}

// The one way to the whole table for the tests. It returns a reference to a list that stays alive
// until the program ends, so callers can keep references to single contracts.
const QList<EndpointContract>& endpointContracts() {
    // A static inside the function is built on the first call and kept, so later calls cost
    // nothing and see the same list. The order of the groups here is the order of the contracts. A
    // new group function has to be added to this sum; defining it alone leaves its entries out of
    // the table.
    static const QList<EndpointContract> contracts =
        build() + storedVoucherContracts() + customerBookingContracts() + salesmanContracts() +
        customerHomeContracts() + salesmanLeadContracts() + ledgerReportContracts() +
        registerReportContracts() + stockReportContracts() + salesmanReportContracts() +
        whatsAppTemplateContracts() + whatsAppCampaignContracts() + whatsAppInboxContracts() +
        customerAccountContracts() + selectionAndSupportContracts();
    return contracts;
}

} // namespace standintest
