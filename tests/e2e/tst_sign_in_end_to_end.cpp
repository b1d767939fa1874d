// The app end to end: the real main window, built and started as the program does, against a
// stand-in of the service that this test runs on a free port of 127.0.0.1. Only the secure
// store is a fake (CI has no system keyring); every request goes over real HTTP.
//
// A user signs in with a new mobile number and the code the stand-in "sent", gives a name and
// an e-mail address with its code, chooses the garage business type, reaches the garage's
// first screen (the owner's shell), completes its business profile from the profile dialog
// (photo, name, place), finds a vehicle for a job card by its number, reads and marks
// its notifications, saves a job card for it from the job sheet form and opens it again, moves
// a job card through "In Process", "Parts Pending" and "Ready" by its status chip, adds a
// customer through the customer form, finds it in the customer list by a search and opens it,
// switches the shell's tabs by its bar and rail, adds a partner through its mobile number and
// e-mail with the codes the stand-in printed, and logs out again from the Dashboard through the
// dialog; the garage's seeded employee then signs in with its fixed number, reaches the
// employee's shell and logs out the same way. A shop signs up the same way, lands on its shell,
// opens its listed job card again with its garments and switches the shell's tabs by its bar and
// rail. A new garage, a new mobile repair shop and a new laundry, none of them a demo business
// of the stand-in, each save their first job card through the screen alone, from the sign-up
// and the business profile on; the garage's day goes on with GST items, an advance, the card's
// PDF, a receipt and a restart of the app. Screens open as a user opens them: the shell's bar or
// rail, the Dashboard's menu, the home's bell and the lists' add buttons; only the garment form,
// which nothing in the garage's screens leads to, opens by its route.
#include "support/test_registry.h"

#include "application_setup.h"
#include "main_app_window.h"

#include "corvane/api/controller_request.h"
#include "corvane/app_startup.h"
#include "corvane/bill_import/bill_texts.h"
#include "corvane/core/constants.h"
#include "corvane/my_app.h"
#include "corvane/pages/placeholder_page.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/screens/home/business_home.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/register/email.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/register/selection.h"
#include "corvane/screens/register/selection_choice_block.h"
#include "corvane/screens/register/selection_role_card.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/generic/garage_shop_add_update.h"
#include "corvane/screens/salesmen/generic_follow_up_list.h"
#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"
#include "corvane/screens/salesmen/salesmen_home/first_screen_salesmen.h"
#include "corvane/screens/salesmen/salesmen_home/salesmen_home.h"
#include "corvane/screens/salesmen/salesmen_more/salesmen_more.h"
#include "corvane/screens/salesmen/widgets/follow_up_garage_card.h"
#include "corvane/screens/salesmen/widgets/reg_card.h"
#include "corvane/screens/shells/first_screen_employee.h"
#include "corvane/screens/shells/first_screen_garage.h"
#include "corvane/screens/shells/first_screen_shop.h"
#include "corvane/screens/shells/first_screen_shop_employee.h"
#include "corvane/screens/shop/shop_home.h"
#include "corvane/screens/user/account/user_more.h"
#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/favourites/user_garage_faviourite_card.h"
#include "corvane/screens/user/first_screen_user/first_screen_user.h"
#include "corvane/screens/user/user_home/appointment_card.h"
#include "corvane/screens/user/user_home/customer_job_card_values.h"
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/jobsheet/user_jobsheet_list.h"
#include "corvane/screens/user/user_home/order_report/controller/order_report_controller.h"
#include "corvane/screens/user/user_home/order_report/order.h"
#include "corvane/screens/user/user_home/order_report/order_report_card.h"
#include "corvane/screens/user/user_home/user_home.h"
#include "corvane/screens/user/vehicle/customer_vehicle_list.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_card.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_create_screen.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_list_screen.h"
#include "corvane/screens/whatsapp/message_logs/message_log_row_model.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/screens/whatsapp/templates/customer_choice_model.h"
#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_create_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"
#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_list_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_contact_tile.h"
#include "corvane/whatsapp_connect/views/whatsapp_web_connect_screen.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/bottomsheets/garments/garment_selection_bottom_sheet.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/bottomsheets/services/generic/amc_plan_list_tab.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/selection_list_tab.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/cards/branch/branch_list_screen.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/date_filter_control.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"
#include "corvane/widget/dropdowns/choice_list_row.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/notifications/notification_card.h"
#include "corvane/widget/notifications/notification_page.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/generic/account_option_page.h"
#include "corvane/widget/screen/account/generic/account_setting_page.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_button.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_review_sheet.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_rows.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_screen.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_screen.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/account/ui/account_group_screens.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "corvane/widget/screen/account/ui/quick_entry_mobile_form.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/cash_debit_dropdown.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/account/widgets/generic_action_menu.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"
#include "corvane/widget/screen/amc/ui/amc_form.h"
#include "corvane/widget/screen/amc/ui/amc_plan_list_screen.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"
#include "corvane/widget/screen/attendance/widgets/activity_log_bottom_sheet.h"
#include "corvane/widget/screen/attendance/widgets/add_leave_sheet.h"
#include "corvane/widget/screen/attendance/widgets/staff_attendance_row_card.h"
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "corvane/widget/screen/contact_us/contact_us_page.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"
#include "corvane/widget/screen/due_payment/generic/generic_due_payment_list.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"
#include "corvane/widget/screen/employee/generic/generic_employee_list.h"
#include "corvane/widget/screen/employee/ui/employee_form.h"
#include "corvane/widget/screen/employee/ui/employee_list.h"
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"
#include "corvane/widget/screen/garment/ui/garment_form_screen.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/general_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/generic/general_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/privacy/legal_page.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_form.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_list.h"
#include "corvane/widget/screen/productservice/ui/product_service_form.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/profile/ui/branch_profile.h"
#include "corvane/widget/screen/profile/ui/business_profile.h"
#include "corvane/widget/screen/profile/ui/partner_list_screen.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "corvane/widget/screen/profile/ui/profile.h"
#include "corvane/widget/screen/referearn/refer_earn_screen.h"
#include "corvane/widget/screen/remark/generic_remark_screen.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "corvane/widget/screen/report/ui/employee_report_card.h"
#include "corvane/widget/screen/report/ui/employee_report_screen.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "corvane/widget/screen/settings/invoice_setting/invoice_setting_page.h"
#include "corvane/widget/screen/settings/ui/next_service_reminder_form.h"
#include "corvane/widget/screen/settings/ui/notification_setting_page.h"
#include "corvane/widget/screen/settings/ui/whatsapp_setting_page.h"
#include "corvane/widget/screen/settings/voucher_number_setting/ui/voucher_number_setting_page.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/clock.h"
#include "platform/async/fake_clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/number/money.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_location.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "standin/gateway_endpoints.h"
#include "standin/job_card_flow_endpoints.h"
#include "standin/job_card_tax.h"
#include "standin/paise.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"
#include "support/run_task.h"
#include "support/status_dialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPdfDocument>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using platform::services::Services;
using standin::StandinServer;

namespace {

// Answers come over real localhost HTTP from the same process; CI machines are slow and
// shared, so each step may take its time.
constexpr int kStepTimeoutMs = 30000;

// The keychain of a run: the fake store, which answers on a later turn as the system keychain
// does, with the operations on their way counted. A function ends only once none is left:
// one resumed later would run into the next function's run, on a store that has gone.
class TestKeychain final : public platform::services::SecureStore {
public:
    explicit TestKeychain(std::shared_ptr<platform::services::FakeSecureStore> store)
        : store_(std::move(store)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override {
        const OnItsWay busy(onItsWay_);
        co_return co_await store_->read(std::move(key));
    }
    QCoro::Task<void> write(QString key, QString value) override {
        const OnItsWay busy(onItsWay_);
        co_await store_->write(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString key) override {
        const OnItsWay busy(onItsWay_);
        co_await store_->remove(std::move(key));
    }

    [[nodiscard]] bool idle() const { return onItsWay_ == 0; }

private:
    struct OnItsWay {
        explicit OnItsWay(int& count)
            : count_(count) {
            ++count_;
        }
        ~OnItsWay() { --count_; }
        OnItsWay(const OnItsWay&) = delete;
        OnItsWay& operator=(const OnItsWay&) = delete;
        int& count_;
    };

    std::shared_ptr<platform::services::FakeSecureStore> store_;
    int onItsWay_ = 0;
};

const QString kPhone = QStringLiteral("9876543210");
const QString kName = QStringLiteral("Ravi Kumar");
const QString kEmail = QStringLiteral("ravi@example.com");
// The stand-in's seeded employee of the first garage signs in with this fixed number.
const QString kSeededGarageEmployeePhone = QStringLiteral("9000000002");

// A GST service of the garage's catalogue, ₹150.50 at 18 %, for a job card to take with GST
// on top ("Plus GST"). 9 % of 150.50 is 13.545: a half paisa. Returns the service's id.
qint64 addGstService(StandinServer& standin, qint64 garageId) {
    return standin.store().insert(
        QStringLiteral("INSERT INTO catalogue (owner_id, kind, name, price_paise, gst, is_gst)"
                       " VALUES (?, 'service', 'Oil Change', 15050, '18', 1)"),
        {garageId});
}

// What the stand-in stored for the item `itemId` on the job card `jobCardId`: its CGST, SGST
// and total, and the job card's final total, in rupees with paise ("13.55 13.55 177.60 528.10").
// `column` and `idKey` name the list and the item's key: "products" and "product_id" for a part.
QString storedGstFigures(StandinServer& standin, qint64 jobCardId, qint64 itemId,
                         const char* column = "services", const char* idKey = "service_id") {
    const QString list = QString::fromLatin1(column);
    const auto row = standin.store().row(
        QStringLiteral("SELECT %1, final_total_paise FROM job_cards WHERE id = ?").arg(list),
        {jobCardId});
    if (!row)
        return QStringLiteral("<no job card>");
    const auto lines = platform::json::tryParseJson(row->value(list).toString().toStdString());
    if (!lines || !lines->is_array())
        return QStringLiteral("<no items>");
    const auto paise = [](const boost::json::object& line, const char* key) {
        const auto* value = line.if_contains(key);
        return value && value->is_int64() ? value->get_int64() : qint64(-1);
    };
    for (const auto& value : lines->as_array()) {
        const auto& line = value.as_object();
        if (paise(line, idKey) != itemId)
            continue;
        return QStringList{
            standin::Paise::toText(paise(line, "cgst_amount")),
            standin::Paise::toText(paise(line, "sgst_amount")),
            standin::Paise::toText(paise(line, "total_amount")),
            standin::Paise::toText(row->value(QStringLiteral("final_total_paise")).toLongLong())}
            .join(QLatin1Char(' '));
    }
    return QStringLiteral("<no line of the item>");
}

} // namespace

class SignInEndToEndTest : public QObject {
    Q_OBJECT

private:
    // Where this run keeps its files, apart from a real user's and from other runs.
    QTemporaryDir home_;
    // The home of the function running: its preferences, crash files and window frame. Each
    // function starts in an empty one, as on a first run, so that no account an earlier
    // function signed in with runs under it.
    std::unique_ptr<QTemporaryDir> runHome_;
    std::unique_ptr<StandinServer> standin_;
    std::unique_ptr<QSignalSpy> codes_;
    QStringList standinLog_;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> api_;
    std::shared_ptr<platform::services::FakeSecureStore> secureStore_;
    std::shared_ptr<TestKeychain> keychain_;
    std::vector<std::shared_ptr<TestKeychain>> keptKeychains_;
    std::unique_ptr<host::MainAppWindow> window_;

    [[nodiscard]] platform::nav::Navigator* navigator() const {
        auto* app = window_ ? window_->findChild<corvane::MyApp*>() : nullptr;
        return app != nullptr ? &app->navigator() : nullptr;
    }

    template <typename Page>
    [[nodiscard]] Page* current() const {
        platform::nav::Navigator* nav = navigator();
        return nav != nullptr ? qobject_cast<Page*>(nav->currentPage()) : nullptr;
    }

    // What a failed wait prints: where the app is and what the stand-in last said.
    [[nodiscard]] QByteArray where() const {
        platform::nav::Navigator* nav = navigator();
        const QString stack = nav != nullptr ? nav->stackNames().join(QStringLiteral(" > "))
                                             : QStringLiteral("(no navigator)");
        // A window of its own over the main one (a drop-down, a popup) takes the keys.
        QString windows;
        if (QWidget* popup = QApplication::activePopupWidget())
            windows += QStringLiteral("; popup: %1 %2")
                           .arg(QString::fromLatin1(popup->metaObject()->className()),
                                popup->objectName());
        if (QWidget* active = QApplication::activeWindow(); active != window_.get())
            windows += QStringLiteral("; active window: %1")
                           .arg(active != nullptr
                                    ? QString::fromLatin1(active->metaObject()->className()) +
                                          QLatin1Char(' ') + active->objectName()
                                    : QStringLiteral("none"));
        // The toast on screen says why a press did nothing.
        if (window_)
            if (const auto* overlays = platform::ui::OverlayHost::of(window_.get());
                overlays != nullptr && overlays->toast() != nullptr)
                windows += QStringLiteral("; toast: ") + overlays->toast()->text();
        return (QStringLiteral("stack: ") + stack + windows + QStringLiteral("; stand-in: ") +
                standinLog_.mid(qMax(0, int(standinLog_.size()) - 5)).join(QStringLiteral(" | ")))
            .toUtf8();
    }

    // The code the stand-in sent to `recipient` as the `count`-th code of the run.
    [[nodiscard]] QString codeFor(int count, const QString& recipient) const {
        if (codes_->size() < count)
            return {};
        const QList<QVariant> sent = codes_->at(count - 1);
        return sent.at(0).toString() == recipient ? sent.at(1).toString() : QString();
    }

    // A user clicks a control once it shows, takes input and is not busy (a busy button shows
    // its spinner and ignores clicks). A control counts as shown once its layout has given it a
    // size: a tile made visible by a rebuilt menu is 0 high for a turn, and a press there lands
    // on nothing. False when it never became ready.
    [[nodiscard]] static bool click(QWidget* widget, QPoint at = {}) {
        if (widget == nullptr)
            return false;
        const QPointer<QWidget> target(widget);
        const auto ready = [target] {
            const auto* button = qobject_cast<const corvane::AppButton*>(target.data());
            return target && target->isVisible() && !target->rect().isEmpty() &&
                   target->isEnabled() && (button == nullptr || !button->isBusy());
        };
        if (!QTest::qWaitFor(ready, kStepTimeoutMs)) {
            qWarning("Not ready for a click: %s",
                     target ? qPrintable(target->objectName()) : "a widget that went");
            return false;
        }
        // A click on a window that is not the active one makes it active (the window manager's
        // part): the offscreen platform leaves the main window inactive after another top-level
        // window closed, and a field clicked there would not take the keys.
        QWidget* window = widget->window();
        if (window->windowType() != Qt::Popup && !window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window, kStepTimeoutMs))
                qWarning("The window of %s never became active", qPrintable(widget->objectName()));
        }
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          at.isNull() ? widget->rect().center() : at);
        return true;
    }

    // The back arrow the page `page` shows on its bar: the shared app bar's, or a screen's own
    // one named "Back". Null while none shows.
    [[nodiscard]] static QAbstractButton* backArrowOf(QWidget* page) {
        if (page == nullptr)
            return nullptr;
        QAbstractButton* named = nullptr;
        for (auto* button : page->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            if (button->objectName() == QLatin1String("appBarBack"))
                return button;
            if (named == nullptr && button->accessibleName() == QLatin1String("Back"))
                named = button;
        }
        return named;
    }

    // The user presses the back arrow of the page on top and it goes. False when a dialog or
    // sheet covers the page, the page shows no back arrow, or it stayed on top.
    [[nodiscard]] bool pressesBack() const {
        platform::nav::Navigator* nav = navigator();
        const QPointer<QWidget> page = nav != nullptr ? nav->currentPage() : nullptr;
        if (page == nullptr)
            return false;
        if (nav->currentScreen() != page) {
            qWarning("A dialog or sheet covers %s", page->metaObject()->className());
            return false;
        }
        QAbstractButton* arrow = nullptr;
        if (!QTest::qWaitFor([&] { return (arrow = backArrowOf(page)) != nullptr; },
                             kStepTimeoutMs)) {
            qWarning("No back arrow on %s", page->metaObject()->className());
            return false;
        }
        if (!click(arrow))
            return false;
        return QTest::qWaitFor(
            [nav, page] { return page == nullptr || nav->currentPage() != page; }, kStepTimeoutMs);
    }

    // Presses the back arrow until the route `name` is on top. False when a press did not go
    // back or the route never came.
    // A salesman's Garage List the walk opened on its own (it is his shell's tab, without a
    // back arrow) is closed by the walk itself.
    [[nodiscard]] bool pressesBackTo(const QString& name) const {
        for (int press = 0; press < 8; ++press) {
            if (navigator()->currentRoute() == name)
                return true;
            if (qobject_cast<corvane::SalesGarageListScreen*>(navigator()->currentPage()) !=
                nullptr) {
                if (!navigator()->back())
                    return false;
                continue;
            }
            if (!pressesBack())
                return false;
        }
        return navigator()->currentRoute() == name;
    }

    // The menu tile `text` among those `root` shows; null when none shows.
    [[nodiscard]] static corvane::MenuGridCard* tileNamed(QWidget* root, const QString& text) {
        if (root == nullptr)
            return nullptr;
        for (auto* tile : root->findChildren<corvane::MenuGridCard*>())
            if (tile->text() == text && tile->isVisible())
                return tile;
        return nullptr;
    }

    // Opens the shell's Dashboard by its bar or rail and clicks its menu entry `entry`, the way
    // a user reaches the screens that have no tab of their own. False when a step never showed.
    [[nodiscard]] static bool openFromDashboard(corvane::BusinessShell* shell,
                                                const QString& entry) {
        if (!click(shell->navBar()->itemButton(4)))
            return false;
        corvane::MenuGridCard* tile = nullptr;
        const auto shown = [shell, &entry, &tile] {
            return shell->currentIndex() == 4 &&
                   (tile = tileNamed(shell->screenAt(4), entry)) != nullptr;
        };
        return QTest::qWaitFor(shown, kStepTimeoutMs) && click(tile);
    }

    // Clicks the shell's "Job Card" button (round on the bar, an entry on the rail) and returns
    // the job card form of its tab, once it shows.
    [[nodiscard]] static corvane::JobSheetForm* openJobCardTab(corvane::BusinessShell* shell) {
        if (!click(shell->navBar()->itemButton(2)))
            return nullptr;
        const auto shown = [shell] {
            return shell->currentIndex() == 2 &&
                   qobject_cast<corvane::JobSheetForm*>(shell->screenAt(2)) != nullptr;
        };
        return QTest::qWaitFor(shown, kStepTimeoutMs)
                   ? qobject_cast<corvane::JobSheetForm*>(shell->screenAt(2))
                   : nullptr;
    }

    // Clicks into a field, as a user does before typing, and types `text`.
    [[nodiscard]] static bool typeInto(QWidget* editor, const QString& text) {
        if (!click(editor) || !editor->hasFocus())
            return false;
        QTest::keyClicks(QApplication::focusWidget(), text);
        return true;
    }

    // A suggestion field shows `count` rows of its settled search, the spinner gone: the
    // arrow keys and Enter move through and pick from that list (while a search is still
    // on its way the keys are left to the text).
    [[nodiscard]] static bool showsSettledList(const corvane::SuggestionFieldCore* field,
                                               int count) {
        return !field->isDebouncePending() && !field->isLoading() &&
               field->suggestionCount() == count && field->isOverlayShown();
    }

    // Clicks the first of the code boxes and types the code.
    [[nodiscard]] static bool typeCode(corvane::OtpCodePanel* panel, const QString& code) {
        corvane::CustomOtpInput* input = panel->codeInput();
        if (!click(input, input->boxRect(0).center()) || !input->editor()->hasFocus())
            return false;
        QTest::keyClicks(QApplication::focusWidget(), code);
        return true;
    }

    // Clicks into the job card's vehicle search, types part of a vehicle number and clicks the
    // result that shows `number`. False when it never showed. A form that draws its vehicle
    // section again (a job card left for a new one is cleaned as its tab shows) replaces the
    // search: the search that shows is typed into again once it shows empty, as a user types
    // again.
    [[nodiscard]] static bool pickVehicle(QWidget* page, const QString& typed,
                                          const QString& number) {
        QPointer<corvane::VehicleSelectionCard> typedInto;
        QWidget* found = nullptr;
        const auto shown = [page, &typed, &number, &typedInto, &found] {
            corvane::VehicleSelectionCard* card = nullptr;
            for (auto* each : page->findChildren<corvane::VehicleSelectionCard*>())
                if (each->isVisible() && each->searchField() != nullptr)
                    card = each;
            if (card == nullptr)
                return false;
            QLineEdit* editor = card->searchField()->editor();
            if (card != typedInto.data() || editor->text().isEmpty()) {
                if (!click(editor) || !editor->hasFocus())
                    return false;
                QTest::keyClicks(editor, typed);
                typedInto = card;
            }
            for (QWidget* row : card->resultRows())
                if (row->accessibleName() == number) {
                    found = row;
                    return true;
                }
            return false;
        };
        return QTest::qWaitFor(shown, kStepTimeoutMs) && click(found);
    }

    // Clicks the status chip that `find` gives, once it is idle and no dialog is up, until its
    // dialog offers `status`, and returns that cell. A list may rebuild its cards while a reload
    // lands: the click opens the dialog of the new card's chip, but a list still between its
    // cards (none built yet for the record) loses it: then the chip of the new card is
    // clicked, as a user clicks again. A click whose card went may still open the dialog of the
    // new card once that is built, after the old chip is gone: that dialog is taken, as a user
    // takes the dialog that shows. Null when no chip or no dialog showed.
    [[nodiscard]] corvane::StatusGridCell*
    offeredByChip(const std::function<corvane::StatusDropDownChip*()>& find,
                  const QString& status) const {
        corvane::StatusGridCell* cell = nullptr;
        for (int attempt = 0; attempt < 5; ++attempt) {
            corvane::StatusDropDownChip* chip = nullptr;
            // A chip still sending its last change shows its spinner and takes no click; the
            // app opens one dialog at a time, the chip's once the last one has gone.
            const auto ready = [this, &find, &chip, &cell, &status] {
                cell = testsupport::offeredStatusCell(window_.get(), status);
                if (cell != nullptr)
                    return true;
                chip = find();
                return chip != nullptr && !chip->busySpinner()->isVisibleTo(chip) &&
                       !corvane::AppDialogHelper::isLocked();
            };
            if (!QTest::qWaitFor(ready, kStepTimeoutMs))
                return nullptr;
            if (cell != nullptr)
                return cell;
            if (!click(chip))
                return nullptr;
            const QPointer<corvane::StatusDropDownChip> clicked(chip);
            const auto answered = [this, &status, &cell, &clicked] {
                cell = testsupport::offeredStatusCell(window_.get(), status);
                return cell != nullptr || clicked.isNull();
            };
            if (!QTest::qWaitFor(answered, kStepTimeoutMs))
                return nullptr;
            if (cell != nullptr)
                return cell;
        }
        return nullptr;
    }

    // Clicks the status chip of job card `id` among the cards `page` shows and picks `status`
    // in the dialog it opens. False when the card, its chip or the status never showed.
    [[nodiscard]] bool pickStatus(QWidget* page, qint64 id, const QString& status) const {
        const auto chipOf = [page, id]() -> corvane::StatusDropDownChip* {
            corvane::StatusDropDownChip* chip = nullptr;
            for (auto* card : page->findChildren<corvane::JobsheetCard*>()) {
                if (card->isVisibleTo(page) && card->id() == QString::number(id))
                    chip = card->findChild<corvane::StatusDropDownChip*>();
            }
            return chip;
        };
        corvane::StatusGridCell* cell = offeredByChip(chipOf, status);
        if (cell == nullptr || !click(cell))
            return false;
        return QTest::qWaitFor([] { return !corvane::AppDialogHelper::isLocked(); },
                               kStepTimeoutMs);
    }

    [[nodiscard]] qint64 standinCount(const char* sql) const {
        return standin_->store().number(QString::fromLatin1(sql));
    }

    // The text editor of the field named `name` that shows inside `root`; null while none does.
    [[nodiscard]] static QLineEdit* shownEditor(const QWidget* root, const char* name) {
        if (root == nullptr)
            return nullptr;
        for (auto* field : root->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (field->isVisible())
                if (auto* editor = field->findChild<QLineEdit*>())
                    return editor;
        return nullptr;
    }

    // Clicks into the field `name` of what `root` gives (a row drawn again may give another
    // widget), once it shows, and types `text` over what it holds.
    void typesOver(const std::function<QWidget*()>& root, const char* name, const QString& text) {
        QTRY_VERIFY2_WITH_TIMEOUT(shownEditor(root(), name) != nullptr, where(), kStepTimeoutMs);
        QLineEdit* editor = shownEditor(root(), name);
        QVERIFY2(click(editor), where());
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    // The selection page that the add button of `form`'s services and parts card opens; null
    // when the button or the page never showed.
    [[nodiscard]] corvane::GenericServiceSelectionScreen* opensSelectionPage(QWidget* form) const {
        auto* servicesCard = form->findChild<corvane::ServicesPartsCard*>();
        if (servicesCard == nullptr)
            return nullptr;
        QPushButton* add = nullptr;
        for (const char* name : {"servicesPartsAddBandButton", "servicesPartsAddButton"})
            for (auto* button : servicesCard->findChildren<QPushButton*>(QString::fromLatin1(name)))
                if (add == nullptr && button->isVisible())
                    add = button;
        if (!click(add))
            return nullptr;
        const bool shown = QTest::qWaitFor(
            [this] { return current<corvane::GenericServiceSelectionScreen>() != nullptr; },
            kStepTimeoutMs);
        return shown ? current<corvane::GenericServiceSelectionScreen>() : nullptr;
    }

    // The row of `key` ("service_12", "part_7") on the selection page's tab `tab`, laid out;
    // null while it does not show.
    [[nodiscard]] static corvane::SelectionItemRow*
    selectionRow(corvane::GenericServiceSelectionScreen* page, const QString& tab,
                 const QString& key) {
        auto* body = qobject_cast<corvane::SelectionListTab*>(page->tabBody(tab));
        if (body == nullptr)
            return nullptr;
        body->list()->layoutNow();
        for (auto* row : body->list()->findChildren<corvane::SelectionItemRow*>())
            if (row->isVisible() && row->key() == key)
                return row;
        return nullptr;
    }

    // A new account signs up: its mobile number and the code the stand-in sent, a name and an
    // e-mail address with its code, and the business card `business` with its first kind of
    // work and one service.
    // The services and parts card of a form (a job card's, a plan's): its add button opens the
    // selection page, where the service of `serviceId` is ticked with the mouse, and "Save"
    // brings it back to the form.
    // `price`, when given, is typed over the ticked service's price before "Save".
    void ticksServiceOnSelectionPage(QWidget* form, qint64 serviceId, const QString& price = {}) {
        corvane::GenericServiceSelectionScreen* selectionPage = opensSelectionPage(form);
        QVERIFY2(selectionPage != nullptr, where());
        QVERIFY2(clicksSelectionTab(selectionPage, QStringLiteral("Services")), where());
        const QString serviceKey = QStringLiteral("service_%1").arg(serviceId);
        const auto rowOf = [selectionPage, &serviceKey] {
            return selectionRow(selectionPage, QStringLiteral("Services"), serviceKey);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(rowOf()->middle()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                  kStepTimeoutMs);
        if (!price.isEmpty())
            typesOver(rowOf, "servicePriceField", price);
        QVERIFY2(click(selectionPage->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
    }

    // A customer added through the customer form, opened by "Add Customer" on the customer list
    // of the Dashboard's "Customer" entry: the mobile number is looked up first (no match),
    // then the name and e-mail; the save reaches the service and closes the page. Ends on the
    // shell again.
    void addsACustomerOnTheForm(corvane::FirstScreenGarage*& home, const QString& mobile,
                                const QString& name, const QString& email) {
        {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Customer")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerList>() != nullptr &&
                                          current<corvane::CustomerList>()->list() != nullptr,
                                      where(), kStepTimeoutMs);
            corvane::CustomerList* list = current<corvane::CustomerList>();
            QAbstractButton* add = list->list()->addButton();
            QVERIFY2(add != nullptr && add->text() == QStringLiteral("Add Customer"), where());
            QVERIFY2(click(add), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerForm>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::CustomerForm* form = current<corvane::CustomerForm>();
            const std::shared_ptr<corvane::GenericCustomerController> customers =
                form->controller();
            QVERIFY2(customers != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(!customers->registrationTypes.get().isEmpty(), where(),
                                      kStepTimeoutMs);
            const auto fieldEditor = [form](const char* field) -> QWidget* {
                auto* found = form->findChild<QWidget*>(QString::fromLatin1(field));
                return found != nullptr ? found->findChild<QLineEdit*>() : nullptr;
            };
            QVERIFY2(typeInto(fieldEditor("customerMobileField"), mobile), where());
            QTRY_VERIFY2_WITH_TIMEOUT(customers->customerSelectionController->hasSearched.get(),
                                      where(), kStepTimeoutMs);
            QVERIFY2(typeInto(fieldEditor("customerNameField"), name), where());
            QVERIFY2(typeInto(fieldEditor("customerEmailField"), email), where());
            auto* save =
                form->findChild<corvane::NormalButton*>(QStringLiteral("saveCustomerButton"));
            QVERIFY2(save != nullptr && save->text() == QStringLiteral("Register Customer"),
                     where());
            QVERIFY2(click(save), where());
            // The save closes the form back to the list (a failed save keeps it open).
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerList>() == list, where(),
                                      kStepTimeoutMs);
            QCOMPARE(standin_->store().number(
                         QStringLiteral("SELECT count(*) FROM customers WHERE name = ? AND"
                                        " phone = ? AND email = ?"),
                         {name, mobile, email}),
                     qint64(1));
            QVERIFY2(pressesBack(), where());
        }
        platform::state::Registry::instance().remove<corvane::GenericCustomerController>();
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // `demo`: the business is one of the stand-in's demo businesses, whose seeded rows the
    // walk reads; a new business (false) starts empty, as a real one does.
    void signUp(const QString& phone, const QString& name, const QString& address,
                const QString& business, bool demo = true) {
        // A first run opens the sign-in screen after the splash.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        corvane::Login* login = current<corvane::Login>();
        QVERIFY2(typeInto(login->mobileField()->editor(), phone), where());
        QVERIFY2(click(login->sendButton()), where());

        // The stand-in texts the code; the code screen opens.
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == 1, where(), kStepTimeoutMs);
        // These walks read the stand-in's demo rows (its catalogue, messages, campaigns): the
        // garage signed up here is one of its demo businesses, not a new one that starts empty.
        if (demo)
            standin_->markDemoBusiness(standin_->store().number(
                QStringLiteral("SELECT id FROM users WHERE phone = ?"), {phone}));
        const QString phoneCode = codeFor(1, QStringLiteral("+91 ") + phone);
        QVERIFY2(!phoneCode.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), phoneCode), where());

        // A new account gives its name and e-mail address, and verifies the address.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Email>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY(secureStore_->entries().contains(corvane::Constants::kAccessToken));
        corvane::Email* email = current<corvane::Email>();
        QVERIFY2(typeInto(email->usernameField()->editor(), name), where());
        QVERIFY2(typeInto(email->emailField()->editor(), address), where());
        QVERIFY2(click(email->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == 2, where(), kStepTimeoutMs);
        const QString emailCode = codeFor(2, address);
        QVERIFY2(!emailCode.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmailOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::EmailOtp>()->panel(), emailCode), where());

        // The business type: the card, its first kind of work and one service.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Selection>() != nullptr &&
                                      !current<corvane::Selection>()->cards().isEmpty(),
                                  where(), kStepTimeoutMs);
        corvane::Selection* selection = current<corvane::Selection>();
        corvane::SelectionRoleCard* chosen = nullptr;
        for (corvane::SelectionRoleCard* card : selection->cards())
            if (card->titleLabel()->text() == business)
                chosen = card;
        QVERIFY2(chosen != nullptr, where());
        // A card is chosen by a click on its heading.
        QLabel* heading = chosen->titleLabel();
        QVERIFY2(click(chosen, heading->mapTo(chosen, heading->rect().center())), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!selection->subCategoryBlock()->chipButtons().isEmpty(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(selection->subCategoryBlock()->chipButtons().first()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!selection->serviceBlock()->chipButtons().isEmpty(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(selection->serviceBlock()->chipButtons().first()), where());
        QVERIFY2(click(selection->submitButton()), where());
    }

    // The newest code the stand-in sent to `recipient`; empty when none.
    [[nodiscard]] QString latestCodeFor(const QString& recipient) const {
        for (qsizetype i = codes_->size() - 1; i >= 0; --i)
            if (codes_->at(i).at(0).toString() == recipient)
                return codes_->at(i).at(1).toString();
        return {};
    }

    // The owner adds a partner: Dashboard, "Partner", the list's "+", the partner's mobile
    // number with the code the stand-in printed, then name and e-mail with theirs. The screen
    // closes by itself and the list shows the partner. Ends on the shell's Dashboard.
    void addsAPartner(corvane::FirstScreenGarage* home) {
        const QString phone = QStringLiteral("9000012345");
        const QString address = QStringLiteral("meena.partner@example.com");
        QVERIFY2(openFromDashboard(home, QStringLiteral("Partner")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            current<corvane::PartnerListScreen>() != nullptr &&
                !current<corvane::PartnerListScreen>()->controller()->isLoading.get(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(current<corvane::PartnerListScreen>()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PartnerProfile>() != nullptr &&
                                      current<corvane::PartnerProfile>()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::GenericOtpVerificationView* view = current<corvane::PartnerProfile>()->otpView();
        // The form empties itself just after it shows (its reset also withdraws the e-mail
        // resend); type once it has.
        corvane::GenericOtpController* block = current<corvane::PartnerProfile>()->otpController();
        QTRY_VERIFY2_WITH_TIMEOUT(!block->canResendEmailOtp.get(), where(), kStepTimeoutMs);
        QVERIFY2(typeInto(view->mobileField()->editor(), phone), where());
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(QStringLiteral("+91 ") + phone).isEmpty(), where(),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(view->phoneOtpInput()->isVisible(), where(), kStepTimeoutMs);
        corvane::CustomOtpInput* mobileCode = view->phoneOtpInput();
        QVERIFY2(click(mobileCode, mobileCode->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(),
                         latestCodeFor(QStringLiteral("+91 ") + phone));

        // The number is proved (its fourth digit sent the check); name and e-mail next.
        QTRY_VERIFY2_WITH_TIMEOUT(view->mobileBadge()->isVisible() &&
                                      view->nameField()->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(typeInto(view->nameField()->editor(), QStringLiteral("Meena Partner")), where());
        QVERIFY2(typeInto(view->emailField()->editor(), address), where());
        QCOMPARE(view->actionButton()->text(), QStringLiteral("Send Email OTP"));
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(address).isEmpty() &&
                                      view->emailOtpInput()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::CustomOtpInput* emailCode = view->emailOtpInput();
        QVERIFY2(click(emailCode, emailCode->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(), latestCodeFor(address));

        // The partner is complete: the screen closes and the list shows it.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PartnerListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::PartnerListScreen* list = current<corvane::PartnerListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(list->body()->rowCount() == 1, where(), kStepTimeoutMs);
        QCOMPARE(list->controller()->partnerList.at(0).username.value_or(QString()),
                 QStringLiteral("Meena Partner"));
        QCOMPARE(standinCount("SELECT count(*) FROM partners p JOIN users u ON u.id = p.user_id"
                              " WHERE u.phone = '9000012345' AND u.verify_sms = 1"
                              " AND u.verify_email = 1"),
                 qint64(1));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Opens the picker field `label` of the branch form and chooses its first option.
    void chooseFirstOption(corvane::BranchProfile* screen, const QString& label) {
        picksOnSheet(qobject_cast<corvane::BorderTextField*>(screen->field(label)));
    }

    // Clicks the picker field `field`, as a user opens its list, and clicks the row `row` of the
    // sheet (the first row shown when `row` is empty); a sheet of ticks is closed by its
    // confirm button. The field then shows a choice.
    void picksOnSheet(corvane::BorderTextField* field, const QString& row = {}) {
        // The app's dialog lock is let go a moment after the last sheet closed.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(field != nullptr && click(field->editor()), where());
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        corvane::ChoiceListSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::ChoiceListSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::ChoiceListRow* chosen = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* each : sheet->findChildren<corvane::ChoiceListRow*>())
                    if (each->isVisible() && (row.isEmpty() || each->text() == row))
                        return (chosen = each) != nullptr;
                return false;
            }(),
            where() + " row: " + row.toUtf8(), kStepTimeoutMs);
        QVERIFY2(click(chosen), where());
        if (overlays->modalCount() > 0 && sheet->confirmButton() != nullptr &&
            sheet->confirmButton()->isVisible())
            QVERIFY2(click(sheet->confirmButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0, where(), kStepTimeoutMs);
        QVERIFY2(!field->controller()->text().isEmpty(), where());
    }

    // The owner adds a branch: Dashboard, "Branch List", the list's "+", the manager's mobile
    // number and e-mail verified with the printed codes, the Card/Board photo, the branch's
    // name, nature and core business and place, "Submit Branch". The list shows the branch, and
    // back home the branch switcher offers it. Ends on the shell's Dashboard.
    void addsABranch(corvane::FirstScreenGarage* home) {
        const QString phone = QStringLiteral("9000077777");
        const QString address = QStringLiteral("kiran.branch@example.com");
        const QString branchName = QStringLiteral("Ravi Motors North");
        QVERIFY2(openFromDashboard(home, QStringLiteral("Branch List")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            current<corvane::BranchListScreen>() != nullptr &&
                !current<corvane::BranchListScreen>()->controller()->isLoading.get(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(current<corvane::BranchListScreen>()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::BranchProfile>() != nullptr &&
                                      current<corvane::BranchProfile>()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::BranchProfile* screen = current<corvane::BranchProfile>();
        corvane::BranchProfileController& form = *screen->controller();
        // A new branch empties its form and then marks the missing fields; type after that.
        QTRY_VERIFY2_WITH_TIMEOUT(form.showInitialValidation.get(), where(), kStepTimeoutMs);
        QVERIFY2(screen->saveButton() == nullptr, where());

        // The manager: mobile number and its code, then name, e-mail and its code.
        corvane::GenericOtpVerificationView* view = screen->otpView();
        QVERIFY2(typeInto(view->mobileField()->editor(), phone), where());
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(QStringLiteral("+91 ") + phone).isEmpty() &&
                                      view->phoneOtpInput()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::CustomOtpInput* mobileCode = view->phoneOtpInput();
        QVERIFY2(click(mobileCode, mobileCode->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(),
                         latestCodeFor(QStringLiteral("+91 ") + phone));
        QTRY_VERIFY2_WITH_TIMEOUT(view->mobileBadge()->isVisible() &&
                                      view->nameField()->isVisible(),
                                  where(), kStepTimeoutMs);
        // The section just opened: each input is brought into view and typed once it takes focus.
        const auto typeShown = [screen](QWidget* field, QWidget* editor, const QString& text) {
            screen->scrollArea()->ensureWidgetVisible(field);
            return QTest::qWaitFor([&] { return typeInto(editor, text); }, kStepTimeoutMs);
        };
        QVERIFY2(typeShown(view->nameField(), view->nameField()->editor(),
                           QStringLiteral("Kiran Manager")),
                 where());
        QVERIFY2(typeShown(view->emailField(), view->emailField()->editor(), address), where());
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(address).isEmpty() &&
                                      view->emailOtpInput()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::CustomOtpInput* emailCode = view->emailOtpInput();
        QVERIFY2(click(emailCode, emailCode->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(), latestCodeFor(address));
        // Both contacts verified: the save button is offered.
        QTRY_VERIFY2_WITH_TIMEOUT(screen->saveButton() != nullptr &&
                                      screen->saveButton()->isVisible(),
                                  where(), kStepTimeoutMs);
        QCOMPARE(screen->saveButton()->text(), QStringLiteral("Submit Branch"));

        // The Card/Board photo from the file dialog, the square crop accepted.
        QTemporaryDir photos;
        QVERIFY(photos.isValid());
        const QString photo = photos.filePath(QStringLiteral("branch-board.jpg"));
        QImage board(320, 240, QImage::Format_RGB32);
        board.fill(Qt::darkGreen);
        QVERIFY(board.save(photo, "JPG"));
        // The owner's PAN card, photographed in its own shape (wider than tall).
        const QString panPhoto = photos.filePath(QStringLiteral("lead-pan.jpg"));
        QImage pan(316, 200, QImage::Format_RGB32);
        pan.fill(Qt::darkCyan);
        QVERIFY(pan.save(panPhoto, "JPG"));
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({photo});
        picker->queueResult({panPhoto});
        Services::instance().setFilePicker(picker);
        // The crop frame is taken as it opens: each photo is kept whole.
        const auto previousCropper = corvane::ImagePipeline::setCropper(
            [](QString path) -> QCoro::Task<std::optional<QString>> {
                co_return std::optional<QString>(path);
            });
        struct RestoreCropper {
            corvane::ImagePipeline::Cropper previous;
            ~RestoreCropper() { corvane::ImagePipeline::setCropper(previous); }
        } restore{previousCropper};
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        corvane::GenericBusinessImageSection* section = screen->photoSection();
        QVERIFY2(section != nullptr && !section->tiles().isEmpty(), where());
        QVERIFY2(click(section->tiles().first()->slotStop()->child()), where());
        corvane::GenericImagePickerBottomSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->stopOf(QStringLiteral("Gallery"))->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(section->getFixedImagesList().first() &&
                                      section->getFixedImagesList().first()->file.has_value(),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0, where(), kStepTimeoutMs);

        // The name, the nature and core business, the place.
        auto* name =
            qobject_cast<corvane::BorderTextField*>(screen->field(QStringLiteral("Branch Name")));
        QVERIFY2(name != nullptr && typeShown(name, name->editor(), branchName), where());
        QCOMPARE(form.businessNameController.text(), branchName);
        QTRY_VERIFY2_WITH_TIMEOUT(screen->field(QStringLiteral("Nature of Business")) != nullptr,
                                  where(), kStepTimeoutMs);
        chooseFirstOption(screen, QStringLiteral("Nature of Business"));
        QTRY_VERIFY2_WITH_TIMEOUT(screen->field(QStringLiteral("Core Business")) != nullptr,
                                  where(), kStepTimeoutMs);
        chooseFirstOption(screen, QStringLiteral("Core Business"));
        auto* location =
            qobject_cast<corvane::BorderTextField*>(screen->field(QStringLiteral("Location")));
        QVERIFY2(location != nullptr && click(location->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LocationSearchScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QWidget* place = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* row : current<corvane::LocationSearchScreen>()->findChildren<QWidget*>(
                         QStringLiteral("placeRow")))
                    if (row->isVisible())
                        return (place = row) != nullptr;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(place), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::BranchProfile>() == screen &&
                                      !form.businessLocationController.text().isEmpty(),
                                  where(), kStepTimeoutMs);

        // The save: back on the list, which shows the branch after the business itself.
        QVERIFY2(click(screen->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::BranchListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::BranchListScreen* list = current<corvane::BranchListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(list->body()->rowCount() == 2, where(), kStepTimeoutMs);
        QCOMPARE(list->controller()->branchList.at(1).businessName.value_or(QString()), branchName);
        QCOMPARE(standinCount("SELECT count(*) FROM branches b JOIN users u ON u.id = b.manager_id"
                              " WHERE u.phone = '9000077777' AND u.verify_email = 1"),
                 qint64(1));
        QCOMPARE(standinCount("SELECT count(*) FROM branch_images WHERE status = 'Card/Board'"),
                 qint64(1));

        // Home: with two branches the switcher shows, and its list offers the new one.
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(home->navBar()->itemButton(0)), where());
        corvane::BranchAppbarDropdown* switcher = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((switcher = home->findChild<corvane::BranchAppbarDropdown*>(
                                       QStringLiteral("homeBranchDropdown"))) != nullptr &&
                                      switcher->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(switcher), where());
        QTRY_VERIFY2_WITH_TIMEOUT(switcher->isOpen() && switcher->rows().size() == 2, where(),
                                  kStepTimeoutMs);
        QStringList offered;
        for (QAbstractButton* row : switcher->rows())
            offered.append(row->accessibleName());
        QVERIFY2(offered.contains(branchName), qPrintable(offered.join(QLatin1Char('|'))));
        // A click outside closes the list without a pick.
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                          QPoint(window_->width() / 2, window_->height() - 10));
        QTRY_VERIFY2_WITH_TIMEOUT(!switcher->isOpen(), where(), kStepTimeoutMs);
        // The list was a popup: the main window takes the keyboard back for the next steps.
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
    }

    // The owner adds an employee from Dashboard, "Employee Manage", "Add Employee": the new
    // person's mobile number and e-mail verified with the printed codes, the photo from the
    // file dialog, a job title, a place, a permission ticked in the sheet, the salary and the
    // commission choice; "Add Employee" saves it, back on the list, which shows the employee.
    // Ends on the shell's first tab.
    void addsAnEmployee(corvane::FirstScreenGarage* home) {
        const QString phone = QStringLiteral("9000054321");
        const QString address = QStringLiteral("kiran.staff@example.com");
        QVERIFY2(openFromDashboard(home, QStringLiteral("Employee Manage")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeList>() != nullptr &&
                                      current<corvane::EmployeeList>()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::EmployeeList* list = current<corvane::EmployeeList>();
        QVERIFY2(click(list->list()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeForm>() != nullptr &&
                                      current<corvane::EmployeeForm>()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::EmployeeForm* page = current<corvane::EmployeeForm>();
        corvane::GenericEmployeeForm* form = page->form();
        corvane::GenericEmployeeController& employee = *page->controller();
        corvane::GenericOtpVerificationView* view = form->otpView();

        QVERIFY2(typeInto(view->mobileField()->editor(), phone), where());
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(QStringLiteral("+91 ") + phone).isEmpty() &&
                                      view->phoneOtpInput()->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(view->phoneOtpInput(), view->phoneOtpInput()->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(),
                         latestCodeFor(QStringLiteral("+91 ") + phone));
        QTRY_VERIFY2_WITH_TIMEOUT(view->nameField()->isVisible(), where(), kStepTimeoutMs);
        QVERIFY2(typeInto(view->nameField()->editor(), QStringLiteral("Kiran Staff")), where());
        QVERIFY2(typeInto(view->emailField()->editor(), address), where());
        QVERIFY2(click(view->actionButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!latestCodeFor(address).isEmpty() &&
                                      view->emailOtpInput()->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(view->emailOtpInput(), view->emailOtpInput()->boxRect(0).center()), where());
        QTest::keyClicks(QApplication::focusWidget(), latestCodeFor(address));
        QTRY_VERIFY2_WITH_TIMEOUT(form->sectionsShown() && !employee.isLoading.get() &&
                                      !employee.jobTitleList.get().isEmpty(),
                                  where(), kStepTimeoutMs);

        // The photo from the file dialog, through the picker sheet's "Gallery".
        QTemporaryDir photos;
        QVERIFY(photos.isValid());
        const QString photo = photos.filePath(QStringLiteral("kiran.jpg"));
        QImage face(200, 200, QImage::Format_RGB32);
        face.fill(Qt::darkYellow);
        QVERIFY(face.save(photo, "JPG"));
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({photo});
        Services::instance().setFilePicker(picker);
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QVERIFY2(click(form->profileSection()->circleStop()->child()), where());
        corvane::GenericImagePickerBottomSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->stopOf(QStringLiteral("Gallery"))->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(employee.profileImage.get().has_value() &&
                                      overlays->modalCount() == 0,
                                  where(), kStepTimeoutMs);

        // The job title from its list.
        corvane::BorderTextField* title = form->field(QStringLiteral("Job Title"));
        QVERIFY2(click(title->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(title->isDropdownOpen(), where(), kStepTimeoutMs);
        QTest::keyClick(title->editor(), Qt::Key_Down);
        QTest::keyClick(title->editor(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(employee.selectedJobTitle.get().has_value(), where(),
                                  kStepTimeoutMs);

        // The place: the first popular place.
        QVERIFY2(click(form->field(QStringLiteral("Search Location"))->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LocationSearchScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QWidget* place = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* row : current<corvane::LocationSearchScreen>()->findChildren<QWidget*>(
                         QStringLiteral("placeRow")))
                    if (row->isVisible())
                        return (place = row) != nullptr;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(place), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeForm>() == page &&
                                      !employee.locationController.text().isEmpty(),
                                  where(), kStepTimeoutMs);

        // One permission ticked in the sheet (the photo sheet's lock is released first).
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(form->field(QStringLiteral("Permissions"))->editor()), where());
        QWidget* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (card = window_->findChild<QWidget*>(QStringLiteral("permissionCard_0_0"))) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(click(card), where());
        QTRY_COMPARE_WITH_TIMEOUT(employee.selectedPermissionNames.get().size(), 1, kStepTimeoutMs);
        QVERIFY2(click(window_->findChild<QWidget*>(QStringLiteral("permissionsDone"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0, where(), kStepTimeoutMs);
        // The sheet hands the focus back to the Permissions field as it goes, and its lock is
        // let go a moment after.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);

        // Pay and the commission choice; the job title list's popup window has gone, so the
        // main window takes the keys again.
        QApplication::setActiveWindow(window_.get());
        QVERIFY2(typeInto(form->field(QStringLiteral("Salary (\u20B9)"))->editor(),
                          QStringLiteral("15000")),
                 where());
        for (auto* choice : form->commissionPalette()->findChildren<corvane::ChoiceChip*>())
            if (choice->label() == QStringLiteral("No") && choice->isVisible()) {
                QVERIFY2(click(choice), where());
                break;
            }
        QTRY_COMPARE_WITH_TIMEOUT(employee.commissionYesNo.get(), QStringLiteral("no"),
                                  kStepTimeoutMs);

        // The save closes the form, back on the list; the stand-in holds the employee, who may
        // sign in.
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeList>() == list, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM employees WHERE phone = '9000054321'"), 1);
        QCOMPARE(standinCount("SELECT count(*) FROM users WHERE phone = '9000054321'"
                              " AND login_type = 'garage_employee'"),
                 1);
        auto lists = platform::state::Registry::instance().tryFind<corvane::CustomListController>();
        QVERIFY2(lists != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (const auto& listed : lists->employeeList.get())
                    if (listed.username.value_or(QString()) == QStringLiteral("Kiran Staff"))
                        return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
        // The list shows the new employee's card.
        QTRY_VERIFY2_WITH_TIMEOUT(
            [list] {
                corvane::PagedListView* body = list->list()->body();
                body->layoutNow();
                for (int i = 0; i < body->rowCount(); ++i)
                    if (QWidget* card = body->cardAt(i))
                        for (auto* label : card->findChildren<QLabel*>())
                            if (label->text() == QStringLiteral("Kiran Staff"))
                                return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() == home, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(home->navBar()->itemButton(0)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 0, where(), kStepTimeoutMs);
    }

    // On the selection page opened from a commission form's card: the catalogue service `name`
    // ticked, `commission` typed as its commission, then "Save"; ends back on the form.
    void picksCommissionService(QWidget* form, const QString& name, const QString& commission) {
        auto* servicesCard = form->findChild<corvane::ServicesPartsCard*>();
        QVERIFY2(servicesCard != nullptr, where());
        QPushButton* add = nullptr;
        for (const char* button : {"servicesPartsAddBandButton", "servicesPartsAddButton"}) {
            for (auto* shown :
                 servicesCard->findChildren<QPushButton*>(QString::fromLatin1(button)))
                if (add == nullptr && shown->isVisible())
                    add = shown;
        }
        QVERIFY2(add != nullptr, where());
        QVERIFY2(click(add), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        auto* selectionPage = current<corvane::GenericServiceSelectionScreen>();
        QVERIFY2(clicksSelectionTab(selectionPage, QStringLiteral("Services")), where());
        auto* tab = qobject_cast<corvane::SelectionListTab*>(
            selectionPage->tabBody(QStringLiteral("Services")));
        QVERIFY2(tab != nullptr, where());
        const auto rowOf = [tab, &name]() -> corvane::SelectionItemRow* {
            tab->list()->layoutNow();
            for (auto* row : tab->list()->findChildren<corvane::SelectionItemRow*>())
                if (row->isVisible() && row->fullName() == name)
                    return row;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr, where(), kStepTimeoutMs);
        if (!rowOf()->isPicked())
            QVERIFY2(click(rowOf()->middle()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                  kStepTimeoutMs);
        corvane::BorderTextField* field = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                if (rowOf() == nullptr)
                    return false;
                tab->list()->layoutNow();
                field = rowOf()->findChild<corvane::BorderTextField*>(
                    QStringLiteral("serviceCommissionField"));
                if (field == nullptr && rowOf()->arrowButton() != nullptr &&
                    rowOf()->arrowButton()->isVisible() && !rowOf()->arrowPointsUp())
                    (void)click(rowOf()->arrowButton());
                return field != nullptr && field->isVisible();
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(typeInto(field->editor(), commission), where());
        QVERIFY2(click(selectionPage->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
    }

    // Dashboard, "Manage Commission": "Add Commission", the employee added from the list
    // chosen in the chip, "Wheel Balancing" picked with 150, "Add Commission" -> the list shows
    // the employee's card with the service at "Commission: ₹150". Then Dashboard, "General
    // Commission": the same service at 50, saved. Ends on the shell's Dashboard.
    // Dashboard, "Employee Manage": the employee added earlier is listed; the status
    // chip sets "Inactive" and then "Active" again (both stored); the card opens the employee,
    // the salary changed to 16000 is saved with "Update Employee", back on the list.
    void managesEmployees(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Employee Manage")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::EmployeeList* list = current<corvane::EmployeeList>();
        const auto cardOf = [list]() -> QWidget* {
            corvane::PagedListView* body = list->list()->body();
            body->layoutNow();
            for (int i = 0; i < body->rowCount(); ++i) {
                QWidget* card = body->cardAt(i);
                if (card == nullptr)
                    continue;
                for (auto* label : card->findChildren<QLabel*>())
                    if (label->text() == QStringLiteral("Kiran Staff"))
                        return card;
            }
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr, where(), kStepTimeoutMs);
        for (const char* status : {"Inactive", "Active"}) {
            // The status change reloads the list, which builds its cards again.
            corvane::StatusGridCell* cell = offeredByChip(
                [&cardOf]() -> corvane::StatusDropDownChip* {
                    QWidget* card = cardOf();
                    return card != nullptr ? card->findChild<corvane::StatusDropDownChip*>()
                                           : nullptr;
                },
                QString::fromLatin1(status));
            QVERIFY2(cell != nullptr, where());
            QVERIFY2(click(cell), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(QStringLiteral("SELECT count(*) FROM employees WHERE"
                                                        " phone = '9000054321' AND status = ?"),
                                         {QString::fromLatin1(status)}),
                qint64(1), kStepTimeoutMs);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);

        // The card opens the employee; the salary is changed and saved.
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr, where(), kStepTimeoutMs);
        QWidget* card = cardOf();
        QVERIFY2(click(card, QPoint(card->width() / 2, 12)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::EmployeeForm* page = current<corvane::EmployeeForm>();
        QTRY_VERIFY2_WITH_TIMEOUT(
            page->form()->sectionsShown() && !page->controller()->isLoading.get() &&
                page->controller()->salaryController.text() == QStringLiteral("15000"),
            where(), kStepTimeoutMs);
        QLineEdit* salary = page->form()->field(QStringLiteral("Salary (\u20B9)"))->editor();
        QVERIFY2(click(salary), where());
        QTest::keyClick(salary, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(salary, QStringLiteral("16000"));
        QTRY_COMPARE_WITH_TIMEOUT(page->controller()->salaryController.text(),
                                  QStringLiteral("16000"), kStepTimeoutMs);
        QCOMPARE(page->form()->submitButton()->text(), QStringLiteral("Update Employee"));
        QVERIFY2(click(page->form()->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeList>() == list, where(),
                                  kStepTimeoutMs);
        QVERIFY2(standinCount("SELECT count(*) FROM employee_profiles WHERE fields LIKE"
                              " '%16000%'") >= 1,
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Attendance": the employee added from the list has a row; its "Check In"
    // turns into "Check Out" and its card opens the day's activity log. "Leave Management",
    // "+": leave filed for that employee is listed pending and approved (stored "Approved").
    void ownerMarksAttendanceAndLeave(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Attendance")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AttendanceScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::StaffAttendanceListScreen* report = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (report = current<corvane::AttendanceScreen>()
                          ->findChild<corvane::StaffAttendanceListScreen*>()) != nullptr,
            where(), kStepTimeoutMs);
        const auto rowOf = [report]() -> corvane::StaffAttendanceRowCard* {
            report->list()->layoutNow();
            for (auto* card : report->findChildren<corvane::StaffAttendanceRowCard*>())
                if (card->row().name.value_or(QString()) == QStringLiteral("Kiran Staff"))
                    return card;
            return nullptr;
        };
        const auto markOf = [&rowOf]() -> corvane::NormalButton* {
            corvane::StaffAttendanceRowCard* row = rowOf();
            return row ? row->findChild<corvane::NormalButton*>(
                             QStringLiteral("staffRowMarkButton"))
                       : nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(markOf() != nullptr && markOf()->isPressable(), where(),
                                  kStepTimeoutMs);
        QCOMPARE(markOf()->text(), QStringLiteral("Check In"));
        QVERIFY2(click(markOf()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(markOf() != nullptr &&
                                      markOf()->text() == QStringLiteral("Check Out"),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(rowOf(), QPoint(20, 12)), where());
        corvane::ActivityLogBottomSheet* log = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((log = window_->findChild<corvane::ActivityLogBottomSheet*>()) !=
                                          nullptr &&
                                      log->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(log->reportTitle().startsWith(QStringLiteral("Attendance Kiran Staff")),
                 qPrintable(log->reportTitle()));
        QVERIFY2(click(log->findChild<QAbstractButton*>(QStringLiteral("activityLogClose"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(window_->findChild<corvane::ActivityLogBottomSheet*>() ==
                                          nullptr &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);

        QVERIFY2(click(report->findChild<QAbstractButton*>(QStringLiteral("staffLeaveManagement"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LeaveManagementScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::LeaveManagementScreen* leaves = current<corvane::LeaveManagementScreen>();
        QVERIFY2(leaves->isOwnerView(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!leaves->controller()->isLeaveLoading.get(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(leaves->addButton()), where());
        corvane::AddLeaveSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = window_->findChild<corvane::AddLeaveSheet*>()) !=
                                          nullptr &&
                                      sheet->isVisible(),
                                  where(), kStepTimeoutMs);
        // "Select Employee": the employee's entry, by the keys.
        corvane::BorderTextField* who = sheet->employeeField();
        QVERIFY2(click(who->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(who->isDropdownOpen(), where(), kStepTimeoutMs);
        qint64 employeeUser = 0;
        int position = -1;
        int index = 0;
        for (const auto& row : leaves->controller()->employeeList.get()) {
            if (!row.userId)
                continue;
            if (row.name.value_or(QString()) == QStringLiteral("Kiran Staff")) {
                employeeUser = *row.userId;
                position = index;
            }
            ++index;
        }
        QVERIFY2(position >= 0, where());
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(who->editor(), Qt::Key_Down);
        QTest::keyClick(who->editor(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->userId(), std::optional<qint64>(employeeUser),
                                  kStepTimeoutMs);
        const QDate first = platform::async::Clock::instance().now().date().addDays(1);
        for (auto [field, day] : {std::pair{sheet->startField(), first},
                                  std::pair{sheet->endField(), first.addDays(1)}}) {
            QVERIFY2(click(field->editor()), where());
            field->editor()->selectAll();
            QTest::keyClicks(field->editor(), day.toString(QStringLiteral("ddMMyyyy")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(sheet->endDate(), std::optional<QDate>(first.addDays(1)),
                                  kStepTimeoutMs);
        QVERIFY2(click(sheet->reasonField()->editor()), where());
        QTest::keyClicks(sheet->reasonField()->editor(), QStringLiteral("Family function"));
        QVERIFY2(click(sheet->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(window_->findChild<corvane::AddLeaveSheet*>() == nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM leave_requests WHERE status = 'Pending'"
                              " AND reason = 'Family function'"),
                 1);

        // The request is listed under the employee's name (beside any the employee had filed
        // before); "Approve" decides it.
        const auto approveOf = [leaves]() -> QAbstractButton* {
            corvane::PagedListView* list = leaves->list();
            list->layoutNow();
            for (int i = 0; i < list->rowCount(); ++i) {
                QWidget* card = list->cardAt(i);
                if (card == nullptr)
                    continue;
                bool named = false;
                bool filed = false;
                for (auto* label : card->findChildren<QLabel*>()) {
                    named = named || label->text() == QStringLiteral("Kiran Staff");
                    filed = filed || label->text() == QStringLiteral("Reason: Family function");
                }
                auto* approve =
                    card->findChild<QAbstractButton*>(QStringLiteral("leaveApproveButton"));
                if (named && filed && approve != nullptr)
                    return approve;
            }
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(approveOf() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(approveOf()), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM leave_requests WHERE status = 'Approved'"
                         " AND reason = 'Family function'"),
            1, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(approveOf() == nullptr, where(), kStepTimeoutMs);

        // The drop-downs were windows of their own: the main window takes the keys again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // The Dashboard's group tile `group` opens its sheet; its entry `entry` is clicked there.
    [[nodiscard]] bool openFromDashboardGroup(corvane::FirstScreenGarage* shell,
                                              const QString& group, const QString& entry) {
        if (!openFromDashboard(shell, group))
            return false;
        corvane::MenuGridCard* tile = nullptr;
        const auto shown = [this, &entry, &tile] {
            return (tile = tileNamed(window_.get(), entry)) != nullptr;
        };
        return QTest::qWaitFor(shown, kStepTimeoutMs) && click(tile);
    }

    void managesCommissions(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboardGroup(home, QStringLiteral("Commission"),
                                        QStringLiteral("Manage Commission")),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ManageCommisionList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::ManageCommisionList* list = current<corvane::ManageCommisionList>();
        QVERIFY2(click(list->list()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ManageCommissionForm>() != nullptr &&
                                      current<corvane::ManageCommissionForm>()->form()->started(),
                                  where(), kStepTimeoutMs);
        corvane::ManageCommissionForm* page = current<corvane::ManageCommissionForm>();
        corvane::GenericManageCommissionController* commissions = page->controller();
        corvane::EmployeeAssignChip* chip = nullptr;
        // The group sheet's dialog lock is released first.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT((chip = page->form()->employeeChip()) != nullptr &&
                                      chip->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(chip->pill()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(chip->dialog() != nullptr, where(), kStepTimeoutMs);
        QAbstractButton* kiran = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* row : chip->dialog()->rows()) {
                    bool named = row->text().contains(QStringLiteral("Kiran Staff")) ||
                                 row->accessibleName().contains(QStringLiteral("Kiran Staff"));
                    for (auto* label : row->findChildren<QLabel*>())
                        named = named || label->text() == QStringLiteral("Kiran Staff");
                    if (named)
                        return (kiran = row) != nullptr;
                }
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(kiran), where());
        QVERIFY2(click(chip->dialog()->doneButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(commissions->selectedEmployee.get().has_value() &&
                                      !commissions->isLoadingExistingCommission.get() &&
                                      page->form()->submitButton()->isEnabled(),
                                  where(), kStepTimeoutMs);
        picksCommissionService(page->form(), QStringLiteral("Wheel Balancing"),
                               QStringLiteral("150"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(page->form()->servicesCard() != nullptr &&
                                      page->form()->servicesCard()->hasItems(),
                                  where(), kStepTimeoutMs);
        QCOMPARE(page->form()->submitButton()->text(), QStringLiteral("Add Commission"));
        QVERIFY2(click(page->form()->submitButton()), where());
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->toast() != nullptr &&
                                      overlays->toast()->text() ==
                                          QStringLiteral("Updated successfully"),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ManageCommisionList>() == list, where(),
                                  kStepTimeoutMs);

        // The employee's card lists the service with its commission once folded out.
        const auto cardOf = [list]() -> QWidget* {
            corvane::PagedListView* body = list->list()->body();
            body->layoutNow();
            for (int i = 0; i < body->rowCount(); ++i) {
                QWidget* card = body->cardAt(i);
                if (card == nullptr)
                    continue;
                for (auto* label : card->findChildren<QLabel*>())
                    if (label->text() == QStringLiteral("Kiran Staff"))
                        return card;
            }
            return nullptr;
        };
        QWidget* toggle = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr &&
                                      (toggle = cardOf()->findChild<QPushButton*>(
                                           QStringLiteral("commissionDetailsToggle"))) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(toggle), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                QWidget* card = cardOf();
                if (card == nullptr)
                    return false;
                QStringList texts;
                for (auto* label : card->findChildren<QLabel*>())
                    if (label->isVisible())
                        texts.append(label->text());
                return texts.contains(QStringLiteral("Wheel Balancing")) &&
                       texts.contains(QStringLiteral("Commission: ₹150"));
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();

        // The general commission: the same service at 50 for every employee.
        QVERIFY2(openFromDashboardGroup(home, QStringLiteral("Commission"),
                                        QStringLiteral("General Commission")),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GeneralManageCommissionForm>() != nullptr &&
                                      current<corvane::GeneralManageCommissionForm>()->loaded(),
                                  where(), kStepTimeoutMs);
        corvane::GeneralManageCommissionForm* general =
            current<corvane::GeneralManageCommissionForm>();
        picksCommissionService(general, QStringLiteral("Wheel Balancing"), QStringLiteral("50"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(general->servicesCard() != nullptr &&
                                      general->servicesCard()->hasItems(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(general->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        // The stand-in holds both: 150 for the employee, 50 in the general table (employee 0).
        QCOMPARE(standinCount("SELECT count(*) FROM commissions WHERE employee_id > 0"
                              " AND kind = 'service' AND commission_paise = 15000"),
                 1);
        QCOMPARE(standinCount("SELECT count(*) FROM commissions WHERE employee_id = 0"
                              " AND kind = 'service' AND commission_paise = 5000"),
                 1);
    }

    // Confirms the logout dialog opened by the Dashboard's "Logout" of `dashboard`; ends on
    // the sign-in screen with the session gone on both sides.
    // A new garage's home asks for its business profile at once (its registration is at step
    // 3, and the dialog cannot be put aside); its owner completes it as an owner does: "Add
    // Profile" on the dialog, the Card/Board photo from the file dialog, the business name
    // typed, a place picked in the place search, "Update Business Profile". The home's step then
    // says the profile is complete.
    void completeBusinessProfile() {
        const auto business =
            platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        QVERIFY2(business != nullptr, where());
        QTRY_COMPARE_WITH_TIMEOUT(business->currentStep, std::optional<qint64>(3), kStepTimeoutMs);
        fillsBusinessProfile<corvane::FirstScreenGarage>(QStringLiteral("Ravi Motors"),
                                                         QStringLiteral("/garage"));
    }

    // The profile dialog a new account's home shows: its "Add Profile" opens the business
    // profile, where the owner adds the Card/Board photo, types the business's name, picks its
    // place and saves; the shell `Shell` of `route` shows again.
    template <typename Shell>
    void fillsBusinessProfile(const QString& businessName, const QString& route) {
        QTemporaryDir photos;
        QVERIFY(photos.isValid());
        const QString photo = photos.filePath(QStringLiteral("board.jpg"));
        QImage board(320, 240, QImage::Format_RGB32);
        board.fill(Qt::darkCyan);
        QVERIFY(board.save(photo, "JPG"));
        // The owner's PAN card, photographed in its own shape (wider than tall).
        const QString panPhoto = photos.filePath(QStringLiteral("lead-pan.jpg"));
        QImage pan(316, 200, QImage::Format_RGB32);
        pan.fill(Qt::darkCyan);
        QVERIFY(pan.save(panPhoto, "JPG"));
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({photo});
        picker->queueResult({panPhoto});
        Services::instance().setFilePicker(picker);
        // The crop frame is taken as it opens: each photo is kept whole.
        const auto previousCropper = corvane::ImagePipeline::setCropper(
            [](QString path) -> QCoro::Task<std::optional<QString>> {
                co_return std::optional<QString>(path);
            });
        struct RestoreCropper {
            corvane::ImagePipeline::Cropper previous;
            ~RestoreCropper() { corvane::ImagePipeline::setCropper(previous); }
        } restore{previousCropper};

        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QVERIFY2(overlays != nullptr, where());
        const auto addProfile = [overlays]() -> QPushButton* {
            QWidget* top = overlays->topModalContent();
            return top ? top->findChild<QPushButton*>(QStringLiteral("profileCompletionAction"))
                       : nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(addProfile() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(addProfile()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::BusinessProfile>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::BusinessProfile* screen = current<corvane::BusinessProfile>();
        corvane::ProfileDetailController& profile = screen->controller();
        // Opened from the dialog: the missing photo is marked once the profile has loaded.
        QTRY_VERIFY2_WITH_TIMEOUT(profile.businessImageError.get() && !profile.isFetchingProfile &&
                                      !profile.isLoadingCategoryData &&
                                      !profile.isFetchingServices && !profile.isLoading.get(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(!profile.natureOfBusinessController.text().isEmpty(), where());

        // The Card/Board slot, then "Gallery" on the picker sheet.
        corvane::GenericBusinessImageSection* section = screen->photoSection();
        QVERIFY2(section != nullptr && !section->tiles().isEmpty(), where());
        QVERIFY2(click(section->tiles().first()->slotStop()->child()), where());
        corvane::GenericImagePickerBottomSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->stopOf(QStringLiteral("Gallery"))->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!section->getFixedImagesList().isEmpty() &&
                                      section->getFixedImagesList().first() &&
                                      section->getFixedImagesList().first()->file.has_value(),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0, where(), kStepTimeoutMs);

        // The name, typed over what the sign-up left.
        auto* name =
            qobject_cast<corvane::BorderTextField*>(screen->field(QStringLiteral("Business Name")));
        QVERIFY2(name != nullptr && click(name->editor()), where());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), businessName);
        QCOMPARE(profile.businessNameController.text(), businessName);

        // The location: the place search opens with its popular places; the first is picked.
        auto* location =
            qobject_cast<corvane::BorderTextField*>(screen->field(QStringLiteral("Location")));
        QVERIFY2(location != nullptr && click(location->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LocationSearchScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QWidget* place = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* row : current<corvane::LocationSearchScreen>()->findChildren<QWidget*>(
                         QStringLiteral("placeRow")))
                    if (row->isVisible())
                        return (place = row) != nullptr;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(place), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::BusinessProfile>() == screen &&
                                      !profile.businessLocationController.text().isEmpty(),
                                  where(), kStepTimeoutMs);

        // The save: the screen closes, and the stand-in holds the name, place and photo.
        QVERIFY2(click(screen->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<Shell>() != nullptr, where(), kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{route});
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM users WHERE business_name = ?"),
                     {businessName}),
                 qint64(1));
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM business_images i JOIN users u ON u.id ="
                                    " i.user_id WHERE i.status = 'Card/Board' AND"
                                    " u.business_name = ?"),
                     {businessName}),
                 qint64(1));
        // The home reads the completed profile again before it opens the Job Card tab.
        QTRY_COMPARE_WITH_TIMEOUT(platform::state::Registry::instance()
                                      .find<corvane::GarageEmpHomeController>()
                                      ->currentStep,
                                  std::optional<qint64>(4), kStepTimeoutMs);
    }

    // As the program starts: the application's settings, the window (which registers the
    // host's services), the run's keychain, then the app's start-up in it. On a first run
    // nothing of an earlier function's run is remembered.
    void startsTheApp(bool firstRun) {
        host::configureApplication();
        QApplication::setQuitOnLastWindowClosed(false);
        window_ = std::make_unique<host::MainAppWindow>();
        Services::instance().setSecureStore(keychain_);
        if (firstRun)
            QVERIFY2(Services::instance().preferences().keys().isEmpty(),
                     qPrintable(Services::instance().preferences().keys().join(QLatin1Char(' '))));
        host::MainAppWindow* window = window_.get();
        platform::async::fireAndForget(corvane::AppStartup::main([window] {
            new corvane::MyApp(window, [window](QWidget* page) { window->setRootPage(page); });
        }));
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // As the program ends: a dialog still open (the profile prompt a home may show) is closed
    // first, so the caller waiting for its answer ends before the window goes, and what a
    // session's end started on the keychain (the token's removal) ends before it too. Gives
    // whether the keychain was left idle.
    bool closesTheApp() {
        if (window_) {
            for (auto* overlays : window_->findChildren<platform::ui::OverlayHost*>())
                for (int i = 0; i < 8 && overlays->closeTop(); ++i) {
                }
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
        }
        const bool keychainIdle =
            !keychain_ || QTest::qWaitFor([this] { return keychain_->idle(); }, kStepTimeoutMs);
        if (window_)
            window_->close();
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        platform::state::Registry::instance().removeAll();
        Services::instance().reset();
        return keychainIdle;
    }

    // The app closed and started again on the same machine: the same home folder, preferences
    // and keychain, and the same service.
    void restartsTheApp() {
        QVERIFY2(closesTheApp(), "the keychain was still in use at the restart");
        startsTheApp(false);
    }

    void logOutFrom(QWidget* dashboard) {
        auto* logout = dashboard->findChild<QPushButton*>(QStringLiteral("dashboardLogoutButton"));
        QVERIFY2(logout != nullptr, where());
        // The app opens one dialog at a time: the logout's opens once the last one has gone.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(logout), where());
        corvane::CustomLogoutDialog* dialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((dialog = window_->findChild<corvane::CustomLogoutDialog*>()) !=
                                          nullptr &&
                                      dialog->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(dialog->findChild<QPushButton*>(QStringLiteral("dialogConfirmButton"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/login")});
        QTRY_COMPARE_WITH_TIMEOUT(standinCount("SELECT count(*) FROM sessions"), 0, kStepTimeoutMs);
        // The keychain answers on later turns: a session expiry that a request beside the
        // logout met opens the sign-in screen while the token is still being removed.
        QTRY_VERIFY2_WITH_TIMEOUT(secureStore_->entries().isEmpty() && keychain_->idle(), where(),
                                  kStepTimeoutMs);
    }

    // The employee's Attendance tab, once his profile is complete: "Check In" with the device's
    // position (a fake one) turns his own row, under `name`, "ON DUTY" and the button into
    // "Check Out".
    void employeeChecksIn(corvane::RoleShell* shell, const QString& name) {
        auto location = std::make_shared<platform::services::FakeLocation>();
        location->setPosition({18.5204, 73.8567, 5, {}});
        Services::instance().setLocation(location);
        Services::instance().preferences().setBool(corvane::Constants::kLocationDisclosureAccepted,
                                                   true);
        QVERIFY2(click(shell->navBar()->itemButton(1)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 1 && shell->screenAt(1) != nullptr,
                                  where(), kStepTimeoutMs);
        auto* own = shell->screenAt(1)->findChild<corvane::EmployeeAttendanceMarkScreen*>();
        QVERIFY2(own != nullptr, where());
        const auto labelText = [own](const char* name) {
            auto* label = own->findChild<QLabel*>(QString::fromLatin1(name));
            return label ? label->text() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(labelText("attendanceOwnName"), name, kStepTimeoutMs);
        QCOMPARE(labelText("attendanceDutyBadge"), QStringLiteral("OFF DUTY"));
        auto* button =
            own->findChild<corvane::NormalButton*>(QStringLiteral("attendanceCheckButton"));
        QVERIFY2(button != nullptr && button->text() == QStringLiteral("Check In"), where());
        QVERIFY2(click(button), where());
        QTRY_COMPARE_WITH_TIMEOUT(labelText("attendanceDutyBadge"), QStringLiteral("ON DUTY"),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Check Out"), kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM attendance_sessions WHERE check_out IS NULL"
                              " AND latitude IS NOT NULL"),
                 1);
    }

    // The seeded employee of `phone` signs in with the printed code; the employee's shell with
    // the profile prompt kept away, or null.
    corvane::FirstScreenEmployee* signInSeededEmployee(const QString& phone) {
        if (!QTest::qWaitFor([this] { return current<corvane::Login>() != nullptr; },
                             kStepTimeoutMs))
            return nullptr;
        const int codesBefore = int(codes_->size());
        if (!typeInto(current<corvane::Login>()->mobileField()->editor(), phone) ||
            !click(current<corvane::Login>()->sendButton()) ||
            !QTest::qWaitFor([&] { return codes_->size() == codesBefore + 1; }, kStepTimeoutMs))
            return nullptr;
        const QString code = codeFor(codesBefore + 1, QStringLiteral("+91 ") + phone);
        if (code.isEmpty() ||
            !QTest::qWaitFor([this] { return current<corvane::LoginOtp>() != nullptr; },
                             kStepTimeoutMs) ||
            !typeCode(current<corvane::LoginOtp>()->panel(), code) ||
            !QTest::qWaitFor([this] { return current<corvane::FirstScreenEmployee>() != nullptr; },
                             kStepTimeoutMs))
            return nullptr;
        corvane::FirstScreenEmployee* shell = current<corvane::FirstScreenEmployee>();
        if (!QTest::qWaitFor(
                [shell] {
                    return shell->initialTabHandled() && shell->currentIndex() == 0 &&
                           shell->screenAt(0) != nullptr &&
                           platform::state::Registry::instance()
                                   .tryFind<corvane::GarageEmpHomeController>() != nullptr;
                },
                kStepTimeoutMs))
            return nullptr;
        return shell;
    }

    // The Attendance tab after a check-in: "Check Out" ends the session ("OFF DUTY"); the app
    // bar's "Leave Management" files a leave for tomorrow with a reason, listed as "Pending".
    void employeeChecksOutAndFilesLeave(corvane::RoleShell* shell, const QString& phone) {
        auto* own = shell->screenAt(1)->findChild<corvane::EmployeeAttendanceMarkScreen*>();
        QVERIFY2(own != nullptr, where());
        auto* button =
            own->findChild<corvane::NormalButton*>(QStringLiteral("attendanceCheckButton"));
        QVERIFY2(button != nullptr && button->text() == QStringLiteral("Check Out"), where());
        QVERIFY2(click(button), where());
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Check In"), kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM attendance_sessions WHERE check_out IS NULL"), 0,
            kStepTimeoutMs);

        QVERIFY2(
            click(own->window()->findChild<QToolButton*>(QStringLiteral("attendanceLeaveButton"))),
            where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LeaveManagementScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* leaves = current<corvane::LeaveManagementScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(leaves->findChild<QWidget*>(QStringLiteral("addLeaveButton"))), where());
        corvane::AddLeaveSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = window_->findChild<corvane::AddLeaveSheet*>()) !=
                                          nullptr &&
                                      sheet->isVisible(),
                                  where(), kStepTimeoutMs);
        // Tomorrow, as the app's clock has it, typed into both date fields.
        const QString tomorrow =
            platform::async::Clock::instance().now().date().addDays(1).toString(
                QStringLiteral("ddMMyyyy"));
        for (const char* name : {"leaveStartField", "leaveEndField"}) {
            auto* field =
                sheet->findChild<corvane::CustomDateTimePicker*>(QString::fromLatin1(name));
            QVERIFY2(field != nullptr && typeInto(field->editor(), tomorrow), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        auto* reason =
            sheet->findChild<corvane::BorderTextField*>(QStringLiteral("leaveReasonField"));
        QVERIFY2(reason != nullptr, where());
        QVERIFY2(typeInto(reason->editor(), QStringLiteral("Sister's wedding: back on Monday?")),
                 where());
        QVERIFY2(click(sheet->findChild<QWidget*>(QStringLiteral("submitLeaveButton"))), where());
        const QString filed =
            QStringLiteral("SELECT count(*) FROM leave_requests l JOIN employees e ON e.id ="
                           " l.employee_id WHERE e.phone = '%1' AND l.status = 'Pending' AND"
                           " l.reason = 'Sister''s wedding: back on Monday?'")
                .arg(phone);
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(filed)) == 1, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(window_->findChild<corvane::AddLeaveSheet*>() == nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::RoleShell>() == shell, where(), kStepTimeoutMs);
    }

    // The shop employee's Job Card tab: once the form's first turn has set the new card up, the
    // customer's mobile number and name typed and a service of the shop ticked on the selection
    // page at a typed price; "Create Job Card" saves it for the shop, with that customer.
    void shopEmployeeSavesAJobCard(corvane::RoleShell* shell, const QString& phone) {
        standin::StandinStore& store = standin_->store();
        const qint64 shopId =
            store.number(QStringLiteral("SELECT owner_id FROM employees WHERE phone = ?"), {phone});
        QVERIFY2(shopId > 0, where());
        const qint64 serviceId =
            store.number(QStringLiteral("SELECT id FROM catalogue WHERE kind = 'service' AND"
                                        " owner_id IN (0, ?) ORDER BY owner_id DESC, id LIMIT 1"),
                         {shopId});
        QVERIFY2(serviceId > 0, where());

        corvane::JobSheetForm* page = openJobCardTab(shell);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        corvane::GenericJobsheetForm* form = page->state()->genericForm();
        const auto editorOf = [form](const char* name) -> QLineEdit* {
            auto* field = form->findChild<QWidget*>(QString::fromLatin1(name));
            return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
        };
        QVERIFY2(typeInto(editorOf("mobileField"), QStringLiteral("9811144455")), where());
        const corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        QTRY_VERIFY2_WITH_TIMEOUT(jobsheet.customerSelectionController->hasSearched.get(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(typeInto(editorOf("ownerNameField"), QStringLiteral("Farah D'Souza")), where());
        ticksServiceOnSelectionPage(form, serviceId, QStringLiteral("650"));
        if (QTest::currentTestFailed())
            return;
        corvane::BillAmountCard* bill = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((bill = form->findChild<corvane::BillAmountCard*>(
                                       QStringLiteral("billAmountCard"))) != nullptr &&
                                      bill->totalBillAmount().paise() >= 65000,
                                  where(), kStepTimeoutMs);
        const qint64 billPaise = bill->totalBillAmount().paise();
        QVERIFY2(click(form->submitButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            store.number(QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                        " c.id = j.customer_id WHERE j.owner_id = ? AND"
                                        " c.phone = '9811144455' AND c.name = 'Farah D''Souza'"
                                        " AND j.final_total_paise = ?"),
                         {shopId, billPaise}),
            qint64(1), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::RoleShell>() == shell &&
                                      shell->currentIndex() == 0,
                                  where(), kStepTimeoutMs);
    }

    // The garage employee's Job Card tab: once the form's first turn has set the new card up
    // (what is typed before is cleaned away), a vehicle of his garage found by its number, its
    // meter reading typed and a service ticked on the selection page; "Create Job Card" saves
    // it for his garage, and the shell is back on Home.
    void employeeSavesAJobCard(corvane::RoleShell* shell, const QString& phone) {
        standin::StandinStore& store = standin_->store();
        const qint64 garageId =
            store.number(QStringLiteral("SELECT owner_id FROM employees WHERE phone = ?"), {phone});
        QVERIFY2(garageId > 0, where());
        const auto vehicle =
            store.row(QStringLiteral("SELECT vehicle_number FROM vehicles WHERE owner_id = ? AND"
                                     " customer_id IS NOT NULL ORDER BY id LIMIT 1"),
                      {garageId});
        QVERIFY2(vehicle.has_value(), where());
        const QString number = vehicle->value(QStringLiteral("vehicle_number")).toString();
        const qint64 serviceId =
            store.number(QStringLiteral("SELECT id FROM catalogue WHERE kind = 'service' AND"
                                        " owner_id IN (0, ?) ORDER BY id LIMIT 1"),
                         {garageId});
        QVERIFY2(!number.isEmpty() && serviceId > 0, where());

        corvane::JobSheetForm* page = openJobCardTab(shell);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        const corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        QVERIFY2(pickVehicle(page, number.left(4), number), where());
        QTRY_VERIFY2_WITH_TIMEOUT(jobsheet.selectedCustomer.get().has_value(), where(),
                                  kStepTimeoutMs);
        corvane::GenericJobsheetForm* form = page->state()->genericForm();
        auto* meter =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY2(meter != nullptr && typeInto(meter->editor(), QStringLiteral("31750")), where());
        ticksServiceOnSelectionPage(form, serviceId);
        if (QTest::currentTestFailed())
            return;
        auto* submit = form->submitButton();
        QVERIFY2(submit != nullptr && submit->text() == QStringLiteral("Create Job Card"), where());
        QVERIFY2(click(submit), where());
        const QString saved = QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ? AND"
                                             " meter_reading = '31750' AND services LIKE ?");
        QTRY_VERIFY2_WITH_TIMEOUT(
            store.number(saved,
                         {garageId, QStringLiteral("%\"service_id\":%1,%").arg(serviceId)}) == 1,
            where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::RoleShell>() == shell &&
                                      shell->currentIndex() == 0,
                                  where(), kStepTimeoutMs);
    }

    // After the owner's run: the garage's seeded employee signs in with its fixed number and
    // the code printed for it, reaches the employee's shell on Home, opens its Dashboard and
    // logs out; nothing its screens registered stays behind.
    // The profile dialog of a new employee or salesman, followed: "Add Profile" opens the
    // profile, whose save without a location names what is missing; the location picked in the
    // place search, "Update Profile" saves, the profile closes and the home reads step 4.
    void completesPersonalProfile(const std::function<bool()>& stepIsFour) {
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QVERIFY2(overlays != nullptr, where());
        const auto addProfile = [overlays]() -> QPushButton* {
            QWidget* top = overlays->topModalContent();
            return top ? top->findChild<QPushButton*>(QStringLiteral("profileCompletionAction"))
                       : nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(addProfile() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(addProfile()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Profile>() != nullptr, where(), kStepTimeoutMs);
        corvane::Profile* screen = current<corvane::Profile>();
        corvane::ProfileDetailController& profile = screen->controller();
        QTRY_VERIFY2_WITH_TIMEOUT(!profile.isFetchingProfile && !profile.isLoading.get() &&
                                      screen->bottomButton()->isVisible() &&
                                      screen->bottomButton()->text() ==
                                          QStringLiteral("Update Profile"),
                                  where(), kStepTimeoutMs);
        QVERIFY2(profile.locationController.text().isEmpty(), where());
        QVERIFY2(click(screen->bottomButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Please enter location"),
                                  kStepTimeoutMs);
        QCOMPARE(current<corvane::Profile>(), screen);

        auto* location =
            qobject_cast<corvane::BorderTextField*>(screen->field(QStringLiteral("Location")));
        QVERIFY2(location != nullptr && click(location->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LocationSearchScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QWidget* place = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* row : current<corvane::LocationSearchScreen>()->findChildren<QWidget*>(
                         QStringLiteral("placeRow")))
                    if (row->isVisible())
                        return (place = row) != nullptr;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(place), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Profile>() == screen &&
                                      !profile.locationController.text().isEmpty(),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(screen->bottomButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Profile>() == nullptr, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(stepIsFour(), where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            window_->findChild<QWidget*>(QStringLiteral("profileCompletionDialog")) == nullptr &&
                !corvane::AppDialogHelper::isLocked(),
            where(), kStepTimeoutMs);
    }

    void seededEmployeeSignsInAndLogsOut() {
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        const int codesBefore = int(codes_->size());
        QVERIFY2(typeInto(current<corvane::Login>()->mobileField()->editor(),
                          kSeededGarageEmployeePhone),
                 where());
        QVERIFY2(click(current<corvane::Login>()->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == codesBefore + 1, where(), kStepTimeoutMs);
        const qint64 employeeId = standinCount(
            "SELECT id FROM users WHERE phone = '9000000002' AND login_type = 'garage_employee'");
        if (employeeId <= 0)
            QSKIP("The stand-in has no seeded garage employee to sign in as (9000000002)");
        const QString code =
            codeFor(codesBefore + 1, QStringLiteral("+91 ") + kSeededGarageEmployeePhone);
        QVERIFY2(!code.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), code), where());

        // An employee's account is complete: the code opens the employee's shell on Home.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenEmployee>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenEmployee* shell = current<corvane::FirstScreenEmployee>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/employee")});
        QTRY_VERIFY2_WITH_TIMEOUT(shell->initialTabHandled() && shell->currentIndex() == 0 &&
                                      shell->screenAt(0) != nullptr,
                                  where(), kStepTimeoutMs);
        auto& registry = platform::state::Registry::instance();
        // The seeded employee has not completed its own profile, so its home first asks for it
        // ("Complete Your Employee Profile"): the employee completes it, and the home asks no
        // more.
        completesPersonalProfile([&registry] {
            const auto home = registry.find<corvane::GarageEmpHomeController>();
            return home && home->currentStep == std::optional<qint64>(4);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(standinCount(qPrintable(
                     QStringLiteral("SELECT count(*) FROM completed_personal_profiles WHERE"
                                    " user_id = %1")
                         .arg(employeeId))),
                 1);
        const QString account = corvane::LogoutCleanup::accountTag(employeeId);
        QCOMPARE(registry.account(), account);

        employeeChecksIn(shell, QStringLiteral("Ramesh Kumar"));
        if (QTest::currentTestFailed())
            return;

        // The Dashboard, then the logout.
        QVERIFY2(click(shell->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 4 && shell->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        logOutFrom(shell->screenAt(4));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(registry.accountSize(account), 0);
        QVERIFY(secureStore_->entries().isEmpty());
    }

    // The salesman's tabs by mouse: Home with the seeded counts, his follow-ups, his garage
    // list, his commission report with the seeded totals (paise kept), and Home again.
    void salesmanWalksHisTabs(corvane::FirstScreenSalesmen* shell) {
        QVERIFY2(shell != nullptr, where());
        auto* homeTab = qobject_cast<corvane::SalesmenHome*>(
            shell->screenAt(corvane::FirstScreenSalesmen::kHomeIndex));
        QVERIFY2(homeTab != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(!homeTab->regCard()->rowTexts().isEmpty(), where(),
                                  kStepTimeoutMs);
        const auto& first = shell->home()->dashboardCategories.at(0);
        QVERIFY2(
            homeTab->regCard()->rowTexts().constFirst().startsWith(
                first.name.value_or(QString()) + u'|' + QString::number(first.count.value_or(0))),
            qPrintable(homeTab->regCard()->rowTexts().join(u',')));
        const auto openTab = [this, shell](int index) {
            QVERIFY2(click(shell->navBar()->itemButton(index)), where());
            QTRY_VERIFY2_WITH_TIMEOUT(shell->tabs()->currentIndex.get() == index &&
                                          shell->screenAt(index) != nullptr,
                                      where(), kStepTimeoutMs);
        };
        openTab(corvane::FirstScreenSalesmen::kFollowUpIndex);
        openTab(corvane::FirstScreenSalesmen::kAddIndex);
        openTab(corvane::FirstScreenSalesmen::kReportIndex);
        auto* report = qobject_cast<corvane::SalesReportScreen*>(
            shell->screenAt(corvane::FirstScreenSalesmen::kReportIndex));
        QVERIFY2(report != nullptr, where());
        // His own categories (the businesses he added) and his seeded referral commission.
        const qint64 sales = standinCount(
            "SELECT count(*) FROM salesman_businesses b JOIN users u ON u.id = b.salesman_id"
            " WHERE u.phone = '9000000003' AND b.list = 'add'");
        const qint64 paise =
            standinCount("SELECT sum(commission_paise) FROM salesman_businesses b JOIN users u ON"
                         " u.id = b.salesman_id WHERE u.phone = '9000000003' AND b.list = 'add'");
        // His totals are his commissions: the categories' and, with the referral, the whole.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("Sales"), QString::number(sales)},
            {QStringLiteral("Commission"),
             QStringLiteral("₹") + platform::number::Money::fromPaise(paise).toFixed2()},
            {QStringLiteral("With Referral"),
             QStringLiteral("₹") + platform::number::Money::fromPaise(paise + 15025).toFixed2()}};
        QTRY_VERIFY2_WITH_TIMEOUT(report->summaryFigures() == expected, where(), kStepTimeoutMs);
        QVERIFY2(report->showsPerformance(), where());
        openTab(corvane::FirstScreenSalesmen::kHomeIndex);
    }

    // Back on the shell, "Dashboard" offers the logout.
    // Dashboard > "Garage Mode": the salesman works as a garage, whose Dashboard's mode card
    // reads "Salesmen Mode"; its switch brings him back to his own shell.
    void salesmanSwitchesToGarageModeAndBack() {
        QVERIFY2(pressesBackTo(QStringLiteral("/salesmen")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenSalesmen* shell = current<corvane::FirstScreenSalesmen>();
        QVERIFY2(click(shell->navBar()->itemButton(corvane::FirstScreenSalesmen::kDashboardIndex)),
                 where());
        corvane::SalesmenMore* menu = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((menu = qobject_cast<corvane::SalesmenMore*>(shell->screenAt(
                                       corvane::FirstScreenSalesmen::kDashboardIndex))) != nullptr,
                                  where(), kStepTimeoutMs);
        const auto switchTitled = [](QWidget* root, const QString& title) -> QAbstractButton* {
            if (root == nullptr)
                return nullptr;
            for (auto* toggle : root->findChildren<corvane::CustomSwitch*>())
                if (toggle->accessibleName() == title && toggle->isVisible())
                    return toggle;
            return nullptr;
        };
        QAbstractButton* garageMode = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((garageMode = switchTitled(menu->screen()->headerToggleBlock(),
                                                             QStringLiteral("Garage Mode"))) !=
                                      nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(garageMode), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenGarage* garage = current<corvane::FirstScreenGarage>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/garage")});
        QTRY_VERIFY2_WITH_TIMEOUT(garage->initialTabHandled(), where(), kStepTimeoutMs);

        QVERIFY2(click(garage->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(garage->currentIndex() == 4 && garage->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        // The menu is drawn again when its data come: a switch that went before it took the
        // click is found again.
        bool switched = false;
        for (int attempt = 0; attempt < 3 && !switched; ++attempt) {
            QAbstractButton* back = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT(
                (back = switchTitled(garage->screenAt(4), QStringLiteral("Salesmen Mode"))) !=
                    nullptr,
                where(), kStepTimeoutMs);
            switched = click(back);
        }
        QVERIFY2(switched, where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/salesmen")});
        QCOMPARE(standinCount("SELECT count(*) FROM users WHERE phone = '9000000003' AND"
                              " login_type = 'salesman'"),
                 1);
        // As after the other switches back: the switch's dialog left over the new shell is
        // closed, and the shell's start (its location question, its lists) runs to its end.
        corvane::FirstScreenSalesmen* back = current<corvane::FirstScreenSalesmen>();
        for (auto* hosts : window_->findChildren<platform::ui::OverlayHost*>())
            for (int i = 0; i < 8 && hosts->closeTop(); ++i) {
            }
        QTRY_VERIFY2_WITH_TIMEOUT(back->home() != nullptr && back->home()->isInitialized &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);
    }

    void salesmanLogsOutFromDashboard() {
        QVERIFY2(pressesBackTo(QStringLiteral("/salesmen")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenSalesmen* shell = current<corvane::FirstScreenSalesmen>();
        QVERIFY2(click(shell->navBar()->itemButton(corvane::FirstScreenSalesmen::kDashboardIndex)),
                 where());
        corvane::SalesmenMore* menu = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((menu = qobject_cast<corvane::SalesmenMore*>(shell->screenAt(
                                       corvane::FirstScreenSalesmen::kDashboardIndex))) != nullptr,
                                  where(), kStepTimeoutMs);
        // The salesman may work as a garage or a shop: both switches are offered.
        QTRY_VERIFY2_WITH_TIMEOUT(
            [menu] {
                QWidget* block = menu->screen()->headerToggleBlock();
                if (block == nullptr)
                    return false;
                QStringList titles;
                for (auto* label : block->findChildren<QLabel*>())
                    titles.append(label->text());
                return titles.contains(QStringLiteral("Garage Mode")) &&
                       titles.contains(QStringLiteral("Shop Mode"));
            }(),
            where(), kStepTimeoutMs);
        // "Attendance" opens his attendance page; back on the menu.
        QVERIFY2(click(menu->screen()->tile(QStringLiteral("Attendance"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::SalesmenAttedence>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(current<corvane::SalesmenAttedence>()->findChild<QWidget*>(
                     QStringLiteral("appBarBack"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() == shell, where(),
                                  kStepTimeoutMs);
        logOutFrom(menu);
    }

private slots:
    void initTestCase() { QVERIFY(home_.isValid()); }

    void init() {
        // Tests keep the standard folders under HOME (test mode): an empty home is a first run.
        runHome_ = std::make_unique<QTemporaryDir>(home_.filePath(QStringLiteral("run-XXXXXX")));
        QVERIFY(runHome_->isValid());
        qputenv("HOME", QFile::encodeName(runHome_->path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runHome_->path());
        standin_ = std::make_unique<StandinServer>(standin::StandinOptions{
            .databasePath = QStringLiteral(":memory:"), .filesFolder = {}, .printConsole = false});
        codes_ = std::make_unique<QSignalSpy>(standin_.get(), &StandinServer::codeSent);
        connect(standin_.get(), &StandinServer::consoleLine, this,
                [this](const QString& line) { standinLog_.append(line); });
        QString error;
        QVERIFY2(standin_->start(0, &error), qPrintable(error));
        api_ = std::make_unique<platform::config::AppConfig::ScopedOverride>(standin_->baseUrl());

        secureStore_ = std::make_shared<platform::services::FakeSecureStore>();
        secureStore_->setAnswersLater(true);
        keychain_ = std::make_shared<TestKeychain>(secureStore_);
        startsTheApp(true);
    }

    void cleanup() {
        const bool keychainIdle = closesTheApp();
        // A keychain still in use is kept: what uses it would resume on a store gone.
        if (!keychainIdle)
            keptKeychains_.push_back(keychain_);
        keychain_.reset();
        secureStore_.reset();
        api_.reset();
        codes_.reset();
        standin_.reset();
        // Every request of the walk is one the stand-in models or refuses plainly on purpose.
        const QStringList notModelled =
            standinLog_.filter(QStringLiteral("Not modelled: "), Qt::CaseSensitive);
        standinLog_.clear();
        runHome_.reset();
        QVERIFY2(keychainIdle, "the keychain was still in use at the end");
        QVERIFY2(notModelled.isEmpty(), qPrintable(notModelled.join(QLatin1Char('\n'))));
    }

    // The sign-in screen's terms link opens the service's terms before any sign-in; back returns
    // to the sign-in screen.
    void readTermsBeforeSignIn() {
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        emit current<corvane::Login>()->termsLink()->linkActivated(QStringLiteral("terms"));
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::TermsCondition>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::TermsCondition* terms = current<corvane::TermsCondition>();
        QTRY_VERIFY2_WITH_TIMEOUT(terms->findChild<QTextBrowser*>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(terms->findChild<QLabel*>(QStringLiteral("legalTitle"))->text(),
                 QStringLiteral("Terms & Conditions"));
        QVERIFY(terms->findChild<QTextBrowser*>()->toPlainText().contains(
            QStringLiteral("Your account")));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
    }

    // Dashboard, "Refer & Earn Rewards": the owner's code (out of the profile's referral link),
    // the stand-in's points, and "Share Now" putting the download link with the code on the
    // clipboard; back to the Dashboard.
    void referAndEarn(corvane::FirstScreenGarage*& home) {
        QApplication::clipboard()->clear();
        QVERIFY2(openFromDashboard(home, QStringLiteral("Refer & Earn Rewards")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ReferEarnScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::ReferEarnScreen* refer = current<corvane::ReferEarnScreen>();
        const qint64 garageId =
            standinCount("SELECT id FROM users WHERE login_type = 'garage' LIMIT 1");
        const QString code = QStringLiteral("VK%1").arg(garageId);
        QTRY_VERIFY2_WITH_TIMEOUT(
            refer->findChild<QLabel*>(QStringLiteral("referralCode")) != nullptr &&
                refer->findChild<QLabel*>(QStringLiteral("referralCode"))->text() == code &&
                !refer->findChildren<QLabel*>(QStringLiteral("referralPoints")).isEmpty(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(refer->findChild<QWidget*>(QStringLiteral("shareNowButton"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            QApplication::clipboard()->text().contains(QStringLiteral("/download-app/ref/") + code),
            where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "AMC Plans": the list's "+" opens a new plan; "Gold Care" is typed, the "Car"
    // type chosen, the catalogue service ticked on the selection page at its price, an offer
    // price below it typed and the offer dates set; "Create Plan" stores the plan with the
    // stand-in and the list shows its card. Ends on the shell's Dashboard.
    void addsAnAmcPlan(corvane::FirstScreenGarage*& home) {
        const qint64 serviceId =
            standinCount("SELECT id FROM catalogue WHERE kind = 'service' ORDER BY id LIMIT 1");
        QVERIFY2(serviceId > 0, where());
        // The Dashboard's "AMC" group holds the entry: the group first, then its "AMC Plans".
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        const auto tileIn = [this](const QString& text) -> corvane::MenuGridCard* {
            for (auto* tile : window_->findChildren<corvane::MenuGridCard*>())
                if (tile->isVisible() && tile->text() == text)
                    return tile;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(tileIn(QStringLiteral("AMC Plans")) != nullptr ||
                                      tileIn(QStringLiteral("AMC")) != nullptr,
                                  where(), kStepTimeoutMs);
        if (tileIn(QStringLiteral("AMC Plans")) == nullptr)
            QVERIFY2(click(tileIn(QStringLiteral("AMC"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(tileIn(QStringLiteral("AMC Plans")) != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(tileIn(QStringLiteral("AMC Plans"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcPlanListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* list = current<corvane::AmcPlanListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!list->controller()->isLoading.get(), where(), kStepTimeoutMs);
        QVERIFY2(click(list->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcForm>() != nullptr, where(), kStepTimeoutMs);
        auto* form = current<corvane::AmcForm>();
        QVERIFY2(typeInto(form->nameField()->editor(), QStringLiteral("Gold Care")), where());
        const auto chipNamed = [form](const QString& name) -> QPushButton* {
            for (auto* chip : form->findChildren<QPushButton*>(QStringLiteral("amcTypeChip")))
                if (chip->isVisible() && chip->text() == name)
                    return chip;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(chipNamed(QStringLiteral("Car")) != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(chipNamed(QStringLiteral("Car"))), where());

        ticksServiceOnSelectionPage(form, serviceId);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcForm>() == form, where(), kStepTimeoutMs);
        // The selection page was a window of its own: the main window takes the keys again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        // The plan's price is the service's price as the selection page holds it.
        QTRY_VERIFY2_WITH_TIMEOUT(form->controller()->getTotalServicesCost().isPositive() &&
                                      form->controller()->priceController.text() ==
                                          corvane::AmcController::formatCurrency(
                                              form->controller()->getTotalServicesCost()),
                                  where(), kStepTimeoutMs);
        const QString price = form->controller()->priceController.text();
        const QString offer = corvane::AmcController::formatCurrency(
            form->controller()->getTotalServicesCost() - platform::number::Money::rupees(20));
        // The pricing lies below the fold: the field takes the focus (as Tab brings it there)
        // and the offer is typed.
        form->offerPriceField()->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->offerPriceField()->editor(), offer);
        QCOMPARE(form->controller()->offerPriceController.text(), offer);
        const QDate start = platform::async::Clock::instance().now().date();
        form->chooseStartDate(start);
        QCOMPARE(form->controller()->offerEndDate.get(),
                 std::optional<QDate>(corvane::AmcController::sameDayNextYear(start)));
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcPlanListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        const auto stored = [this, &price, &offer] {
            return standin_->store().number(
                QStringLiteral("SELECT count(*) FROM amc_plans WHERE name = 'Gold Care'"
                               " AND price_inr = ? AND offer_price_inr = ? AND amc_types = 'Car'"),
                {price, offer});
        };
        QTRY_COMPARE_WITH_TIMEOUT(stored(), qint64(1), kStepTimeoutMs);
        const auto goldCard = [list]() -> corvane::AmcCard* {
            for (auto* card : list->findChildren<corvane::AmcCard*>())
                if (card->plan().name == QStringLiteral("Gold Care"))
                    return card;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(goldCard() != nullptr, where(), kStepTimeoutMs);
        QCOMPARE(goldCard()->findChild<QLabel*>(QStringLiteral("amcPlanCardPrice"))->text(),
                 QStringLiteral("₹") + offer);
        // The selection page was a window of its own: the main window takes the keys again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();

        // The job card's selection page lists the new plan in its "AMC Plans" tab (shown once
        // the card has a vehicle); the card is left empty again.
        {
            corvane::JobSheetForm* page = openJobCardTab(home);
            QVERIFY2(page != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(),
                                      kStepTimeoutMs);
            QVERIFY2(pickVehicle(page, QStringLiteral("KA01"), QStringLiteral("KA01AB1234")),
                     where());
            QTRY_VERIFY2_WITH_TIMEOUT(
                page->params().controller->selectedVehicle().get().has_value(), where(),
                kStepTimeoutMs);
            corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
            auto* servicesCard = jobForm->findChild<corvane::ServicesPartsCard*>();
            QVERIFY2(servicesCard != nullptr, where());
            QPushButton* add = nullptr;
            for (const char* name : {"servicesPartsAddBandButton", "servicesPartsAddButton"})
                for (auto* button :
                     servicesCard->findChildren<QPushButton*>(QString::fromLatin1(name)))
                    if (add == nullptr && button->isVisible())
                        add = button;
            QVERIFY2(add != nullptr, where());
            QVERIFY2(click(add), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() != nullptr,
                                      where(), kStepTimeoutMs);
            auto* selectionPage = current<corvane::GenericServiceSelectionScreen>();
            const QString amcTab = corvane::GenericServiceSelectionScreen::kAmcPlans;
            QVERIFY2(selectionPage->tabLabels().contains(amcTab), where());
            QVERIFY2(clicksSelectionTab(selectionPage, amcTab), where());
            auto* plans = qobject_cast<corvane::AmcPlanListTab*>(selectionPage->tabBody(amcTab));
            QVERIFY2(plans != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(
                [plans] {
                    plans->planList()->layoutNow();
                    for (auto* card : plans->findChildren<corvane::AmcCard*>())
                        if (card->isVisible() && card->plan().name == QStringLiteral("Gold Care"))
                            return true;
                    return false;
                }(),
                where(), kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                      where(), kStepTimeoutMs);
            // The selection page was a window of its own: the main window takes the keys again
            // (the next step types into a field), however slowly the window system answers.
            QTRY_VERIFY2_WITH_TIMEOUT(
                [this] {
                    if (QApplication::activeWindow() == window_.get())
                        return true;
                    window_->activateWindow();
                    QApplication::setActiveWindow(window_.get());
                    return false;
                }(),
                where(), kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() == home, where(),
                                      kStepTimeoutMs);
            page->params().controller->resetForm();
        }
    }

    // Dashboard, "AMC Reports", "+": the customer added earlier found by the mobile number,
    // "Gold Care" chosen, "Cash", "Purchase Package": the stand-in keeps the sale and the report
    // shows the plan's price as its revenue with one subscription card for that customer.
    void purchasesAnAmcPlan(corvane::FirstScreenGarage*& home) {
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        const auto tileIn = [this](const QString& text) -> corvane::MenuGridCard* {
            for (auto* tile : window_->findChildren<corvane::MenuGridCard*>())
                if (tile->isVisible() && tile->text() == text)
                    return tile;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(tileIn(QStringLiteral("AMC Reports")) != nullptr ||
                                      tileIn(QStringLiteral("AMC")) != nullptr,
                                  where(), kStepTimeoutMs);
        if (tileIn(QStringLiteral("AMC Reports")) == nullptr)
            QVERIFY2(click(tileIn(QStringLiteral("AMC"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(tileIn(QStringLiteral("AMC Reports")) != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(tileIn(QStringLiteral("AMC Reports"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcRevenueReport>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* report = current<corvane::AmcRevenueReport>();
        QTRY_VERIFY2_WITH_TIMEOUT(!report->controller()->isLoading.get(), where(), kStepTimeoutMs);
        QVERIFY2(click(report->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PurchaseAmcForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* form = current<corvane::PurchaseAmcForm>();
        corvane::PurchaseAmcController* sale = form->controller().get();

        // The customer: its mobile number finds the stored record.
        auto* mobile =
            form->findChild<corvane::BorderMobileTextField*>(QStringLiteral("mobileField"));
        QVERIFY2(mobile != nullptr, where());
        QVERIFY2(typeInto(mobile->editor(), QStringLiteral("9898989898")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            sale->customerSelectionController->selectedCustomer.get().has_value() &&
                sale->customerSelectionController->selectedCustomer.get()->username ==
                    QStringLiteral("Asha Patel"),
            where(), kStepTimeoutMs);

        // The plan, by the keys in "Select Package".
        QTRY_VERIFY2_WITH_TIMEOUT(!form->packageController()->packageList.get().isEmpty(), where(),
                                  kStepTimeoutMs);
        int position = -1;
        const QList<corvane::AmcListPlans> plans = form->packageController()->packageList.get();
        for (int i = 0; i < plans.size(); ++i)
            if (plans.at(i).name == QStringLiteral("Gold Care"))
                position = i;
        QVERIFY2(position >= 0, where());
        const QString price = plans.at(position).effectivePrice.value_or(QString());
        corvane::BorderTextField* package = form->packageField();
        QVERIFY2(click(package->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(package->isDropdownOpen(), where(), kStepTimeoutMs);
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(package->editor(), Qt::Key_Down);
        QTest::keyClick(package->editor(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(sale->selectedPlan.get().has_value() &&
                                      sale->selectedPlan.get()->name == QStringLiteral("Gold Care"),
                                  where(), kStepTimeoutMs);
        const QString paid = platform::number::Money::fromTextOrZero(price).toWholeRupeeText();
        QTRY_COMPARE_WITH_TIMEOUT(sale->amountController.text(), paid, kStepTimeoutMs);

        QVERIFY2(click(form->methodTile(QStringLiteral("Cash"))), where());
        QTRY_COMPARE_WITH_TIMEOUT(sale->paymentMethod.get(), QStringLiteral("Cash"),
                                  kStepTimeoutMs);
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AmcRevenueReport>() == report, where(),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM amc_subscriptions WHERE plan_name = 'Gold Care'"
                         " AND payment_method = 'Cash'"),
            1, kStepTimeoutMs);

        // The report reloaded: the revenue is the plan's price, one card for the customer.
        const auto revenue = [report] {
            auto* tile = report->findChild<corvane::StatCard*>(QStringLiteral("amcTotalRevenue"));
            return tile ? tile->value() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(revenue(), QStringLiteral("\u20B9") + paid, kStepTimeoutMs);
        const auto cardsFor = [report] {
            report->listView()->layoutNow();
            int found = 0;
            for (auto* card : report->findChildren<corvane::amc::AmcSubscriptionCard*>())
                for (auto* label : card->findChildren<QLabel*>())
                    if (label->text() == QStringLiteral("Asha Patel"))
                        ++found;
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(cardsFor(), 1, kStepTimeoutMs);
        // The drop-down was a window of its own: the main window takes the keys again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Contact Us": the form is pre-filled with the owner's name from the service;
    // a typed message is sent with "Send Message", the stand-in keeps it, the toast says so and
    // the page closes.
    void contactsSupport(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Contact Us")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ContactUsPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::ContactUsPage* page = current<corvane::ContactUsPage>();
        QTRY_COMPARE_WITH_TIMEOUT(page->controller()->nameController.text(), kName, kStepTimeoutMs);
        // The mobile field shows its country after the page's first frame.
        QTRY_VERIFY2_WITH_TIMEOUT(!page->controller()->isLoading.get() &&
                                      page->controller()->selectedCountry.get().has_value(),
                                  where(), kStepTimeoutMs);
        corvane::BorderTextField* message = page->field(QStringLiteral("Message"));
        QVERIFY2(message != nullptr, where());
        QVERIFY2(typeInto(message->editor(), QStringLiteral("Please call me about the plans")),
                 where());
        QVERIFY2(click(page->sendButton()), where());
        // The stand-in makes its table of messages with the first one.
        const auto kept = [this] {
            return standinCount(
                       "SELECT count(*) FROM sqlite_master WHERE name = 'contact_messages'") > 0
                       ? standinCount("SELECT count(*) FROM contact_messages WHERE"
                                      " message = 'Please call me about the plans'")
                       : 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(kept(), 1, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Connect" of "Integration": the stand-in's gateway shows a QR code,
    // links the account a few seconds after it was shown, and the page shows the linked state;
    // then a customer card's WhatsApp message goes out through the linked account.
    // The gateway's wait and the page's poll run on a FakeClock for this step.
    void linksWhatsApp(corvane::FirstScreenGarage*& home) {
        platform::config::AppConfig::ScopedOverride gateway(
            standin_->baseUrl(), standin_->baseUrl() + QStringLiteral("/api/whatsapp"));
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Connect")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsappWebConnectScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsappWebConnectScreen* page = current<corvane::WhatsappWebConnectScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(page->findChild<QWidget*>(QStringLiteral("whatsappQrImage")) !=
                                      nullptr,
                                  where(), kStepTimeoutMs);
        clock.advance(corvane::WhatsappWebConnectController::kPollIntervalMs);
        // The linked account's page is its chats, titled "WhatsApp Connect".
        QTRY_VERIFY2_WITH_TIMEOUT(page->findChild<corvane::WhatsAppChatListScreen*>() != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY(!page->controller()->isPolling());
        QVERIFY(standinLog_.join(QLatin1Char('\n')).contains(QStringLiteral("is linked")));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();

        // A customer card's WhatsApp action, now that the account is linked: the service words
        // the message and the linked account sends it, no WhatsApp app opened.
        QVERIFY2(openFromDashboard(home, QStringLiteral("Customer")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::CustomerList* customers = current<corvane::CustomerList>();
        QTRY_VERIFY2_WITH_TIMEOUT(customers->list() != nullptr &&
                                      customers->list()->body()->shown() ==
                                          corvane::PagedListView::Shown::Rows,
                                  where(), kStepTimeoutMs);
        corvane::PagedListView* rows = customers->list()->body();
        rows->layoutNow();
        auto* card = qobject_cast<corvane::CustomerCard*>(rows->cardAt(0));
        QVERIFY2(card != nullptr, where());
        auto* whatsApp = card->findChild<QAbstractButton*>(QStringLiteral("whatsAppButton"));
        QVERIFY2(whatsApp != nullptr && whatsApp->isVisible(), where());
        const char* sent = "SELECT count(*) FROM gateway_messages WHERE from_me = 1"
                           " AND body LIKE '%thank you for contacting%'";
        const qint64 before = standinCount(sent);
        QVERIFY2(click(whatsApp), where());
        QTRY_COMPARE_WITH_TIMEOUT(standinCount(sent), before + 1, kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Chats" of "Integration" as the linked owner: the stand-in gateway's
    // seeded chats show, and a search for a customer's name leaves that customer's tile alone
    // (at once on screen, and in the gateway's answer 400 ms after the last key).
    void searchesWhatsAppChats(corvane::FirstScreenGarage*& home) {
        platform::config::AppConfig::ScopedOverride gateway(
            standin_->baseUrl(), standin_->baseUrl() + QStringLiteral("/api/whatsapp"));
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Chats")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppChatListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppChatListScreen* page = current<corvane::WhatsAppChatListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(page->shownCase() == QLatin1String("list") &&
                                      page->rows()->chats().size() >= 3,
                                  where(), kStepTimeoutMs);
        QVERIFY2(typeInto(page->searchField()->editor(), QStringLiteral("Priya")), where());
        QCOMPARE(page->rows()->chats().size(), 1);
        clock.advance(corvane::WhatsAppChatListController::kSearchDebounceMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!page->controller()->isLoading.get() &&
                                      page->controller()->chats.size() == 1,
                                  where(), kStepTimeoutMs);
        QCOMPARE(page->shownCase(), QStringLiteral("list"));
        QCOMPARE(page->rows()->chats().size(), 1);
        QCOMPARE(page->rows()->chats().first().displayTitle(), QStringLiteral("Priya Sharma"));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Chats": a click on a seeded chat opens its conversation with the
    // newest message lowest; a reply typed and sent with Enter shows at once at the bottom, and
    // is still there, as the gateway's own message, after the refetch 1.5 s later.
    void repliesInWhatsAppChat(corvane::FirstScreenGarage*& home) {
        platform::config::AppConfig::ScopedOverride gateway(
            standin_->baseUrl(), standin_->baseUrl() + QStringLiteral("/api/whatsapp"));
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Chats")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppChatListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppChatListScreen* chats = current<corvane::WhatsAppChatListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(chats->shownCase() == QLatin1String("list"), where(),
                                  kStepTimeoutMs);
        int row = -1;
        for (int i = 0; i < chats->rows()->chats().size(); ++i)
            if (chats->rows()->chats().at(i).displayTitle() == QLatin1String("Priya Sharma"))
                row = i;
        QVERIFY2(row >= 0, where());
        QListView* list = chats->listView();
        QVERIFY2(click(list->viewport(), list->visualRect(chats->rows()->index(row)).center()),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppMessageScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppMessageScreen* page = current<corvane::WhatsAppMessageScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(page->shownCase() == QLatin1String("list"), where(),
                                  kStepTimeoutMs);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("Priya Sharma"));
        const auto lowest = [page] {
            const auto* rows = page->rows();
            const auto* message = rows->messageAt(rows->rowCount() - 1);
            return message ? *message : corvane::WhatsAppMessageData();
        };
        QCOMPARE(lowest().text, QStringLiteral("Booked for Saturday 10 am."));
        const QString reply = QStringLiteral("See you on Saturday");
        QVERIFY2(typeInto(page->input(), reply), where());
        QTest::keyClick(page->input(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(lowest().text == reply &&
                                      lowest().id.startsWith(QLatin1String("local_")),
                                  where(), kStepTimeoutMs);
        QCOMPARE(page->input()->toPlainText(), QString());
        QCOMPARE(standinCount("SELECT count(*) FROM gateway_messages WHERE from_me = 1"
                              " AND body = 'See you on Saturday'"),
                 1);
        clock.advance(corvane::WhatsAppMessageController::kRefetchAfterSendMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !page->controller()->isLoading.get() && page->shownCase() == QLatin1String("list") &&
                lowest().text == reply && lowest().id.startsWith(QLatin1String("standin-")),
            where(), kStepTimeoutMs);
        const QRect shown =
            page->listView()->visualRect(page->rows()->index(page->rows()->rowCount() - 1));
        QVERIFY2(page->listView()->viewport()->rect().contains(shown), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppChatListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration": the module's page opens on "Settings" with the seeded
    // campaigns' messages in its tiles (119: 114 sent at 0.35 each, 5 failed at no charge), and
    // its bottom bar opens "Chats".
    void readsWhatsAppDashboard(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppDashboardScreen* page = current<corvane::WhatsAppDashboardScreen>();
        QCOMPARE(page->title(), QStringLiteral("Settings"));
        QTRY_VERIFY2_WITH_TIMEOUT(page->controller()->report.get().has_value(), where(),
                                  kStepTimeoutMs);
        QCOMPARE(page->controller()->report.get()->total, 119);
        QVERIFY2(page->tile(QStringLiteral("Total"))
                     ->accessibleName()
                     .contains(QStringLiteral("119 - ₹39.90")),
                 qPrintable(page->tile(QStringLiteral("Total"))->accessibleName()));
        QVERIFY2(click(page->tabButtons().at(corvane::WhatsAppDashboardScreen::Chats)), where());
        QCOMPARE(page->title(), QStringLiteral("Chats"));
        QVERIFY2(page->page(corvane::WhatsAppDashboardScreen::Chats)->isVisible(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", "Message Templates": a new template is written and waits
    // for review; an approved template goes to two seeded customers ticked in the dialog, and
    // its report then lists them.
    void sendsAWhatsAppTemplate(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(current<corvane::WhatsAppDashboardScreen>()->menuRow(
                     QStringLiteral("Message Templates"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppTemplateListScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::WhatsAppTemplateListScreen* list = current<corvane::WhatsAppTemplateListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!list->controller()->templates.isEmpty() && !list->showsSpinner(),
                                  where(), kStepTimeoutMs);
        // "+": a new template with one placeholder and a quick reply, then listed as "PENDING".
        QVERIFY2(click(list->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppTemplateCreateScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::WhatsAppTemplateCreateScreen* form =
            current<corvane::WhatsAppTemplateCreateScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!form->controller()->categories.get().isEmpty() &&
                                      !form->controller()->languages.get().isEmpty(),
                                  where(), kStepTimeoutMs);
        form->nameField()->editor()->setFocus();
        QTest::keyClicks(form->nameField()->editor(), QStringLiteral("e2e_pickup_ready"));
        form->bodyField()->editor()->setFocus();
        QTest::keyClicks(form->bodyField()->editor(),
                         QStringLiteral("Hi {{1}}, your vehicle is ready."));
        // Each drop-down opened with a click and its first entry picked from the list.
        const auto firstCategory = form->controller()->categories.get().first();
        const auto firstLanguage = form->controller()->languages.get().first();
        QVERIFY2(picksFromList(form->categoryField(), firstCategory.second), where());
        QTRY_COMPARE_WITH_TIMEOUT(form->controller()->selectedCategory.get(), firstCategory.first,
                                  kStepTimeoutMs);
        QVERIFY2(picksFromList(form->languageField(), firstLanguage.second), where());
        QTRY_COMPARE_WITH_TIMEOUT(form->controller()->selectedLanguage.get(), firstLanguage.first,
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(form->sampleFields().size() == 1, where(), kStepTimeoutMs);
        form->sampleFields().first()->editor()->setFocus();
        QTest::keyClicks(form->sampleFields().first()->editor(), QStringLiteral("Ravi"));
        QVERIFY2(click(form->chips().first()), where());
        QWidget* addDialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((addDialog = window_->findChild<QWidget*>(
                                       QStringLiteral("templateAddButtonDialog"))) != nullptr,
                                  where(), kStepTimeoutMs);
        auto* buttonText =
            addDialog->findChild<corvane::BorderTextField*>(QStringLiteral("buttonTextField"));
        buttonText->editor()->setFocus();
        QTest::keyClicks(buttonText->editor(), QStringLiteral("Thanks"));
        QVERIFY2(click(addDialog->findChild<QWidget*>(QStringLiteral("buttonDialogAdd"))), where());
        QTRY_COMPARE_WITH_TIMEOUT(form->controller()->messageButtons.size(), 1, kStepTimeoutMs);
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppTemplateListScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            [list] {
                for (const auto& t : list->controller()->templates.get())
                    if (t.templateName == QStringLiteral("e2e_pickup_ready"))
                        return t.templateStatus.value_or(QString()) == QLatin1String("PENDING");
                return false;
            }(),
            where(), kStepTimeoutMs);
        int approved = -1;
        for (int i = 0; i < list->controller()->templates.size() && approved < 0; ++i)
            if (list->controller()->templates.at(i).templateStatus.value_or(QString()).toUpper() ==
                QLatin1String("APPROVED"))
                approved = i;
        QVERIFY2(approved >= 0, where());
        const corvane::WhatsAppTemplateListItem item = list->controller()->templates.at(approved);
        list->list()->ensureRowVisible(approved);
        list->list()->layoutNow();
        QWidget* card = list->list()->cardAt(approved);
        QVERIFY2(card != nullptr, where());
        // The add dialog's lock is let go a moment after it closed.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(card->findChild<QWidget*>(QStringLiteral("Send Template"))), where());
        corvane::WhatsAppCustomerSelectDialog* dialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (dialog = window_->findChild<corvane::WhatsAppCustomerSelectDialog*>()) != nullptr &&
                dialog->loadedCount() >= 2,
            where(), kStepTimeoutMs);
        dialog->layoutNow();
        QStringList names;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = dialog->rows()->index(row);
            const QRect rect = dialog->list()->visualRect(index);
            QVERIFY2(rect.isValid(), where());
            names << index.data(Qt::AccessibleTextRole).toString();
            QVERIFY2(click(dialog->list()->viewport(), rect.center()), where());
            QVERIFY2(index.data(Qt::CheckStateRole).toInt() == Qt::Checked, where());
        }
        QCOMPARE(dialog->selectedIds().size(), 2);
        QVERIFY2(click(dialog->sendButton()), where());
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(
            overlays != nullptr && overlays->toast() != nullptr &&
                overlays->toast()->text().contains(QStringLiteral("2 customer(s)")),
            where(), kStepTimeoutMs);
        // Its report: the two customers as recipients.
        list->list()->layoutNow();
        card = list->list()->cardAt(approved);
        QVERIFY2(click(card->findChild<QWidget*>(QStringLiteral("View Report"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppTemplateReportScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::WhatsAppTemplateReportScreen* report =
            current<corvane::WhatsAppTemplateReportScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!report->controller()->isLoading.get() &&
                                      report->controller()->reportList.size() == 2,
                                  where(), kStepTimeoutMs);
        QStringList recipients;
        for (const auto& row : report->controller()->reportList.get())
            recipients << row.username.value_or(QString());
        names.sort();
        recipients.sort();
        QCOMPARE(recipients, names);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppTemplateListScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", its "Chats" tab: the inbox shows the stand-in's seeded
    // customers newest first (Priya Sharma, who wrote last, on top with her unread messages).
    void readsWhatsAppInbox(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppDashboardScreen* page = current<corvane::WhatsAppDashboardScreen>();
        QVERIFY2(click(page->tabButtons().at(corvane::WhatsAppDashboardScreen::Chats)), where());
        auto* inbox = page->page(corvane::WhatsAppDashboardScreen::Chats)
                          ->findChild<corvane::WhatsAppChatContactListScreen*>();
        if (inbox == nullptr)
            inbox = qobject_cast<corvane::WhatsAppChatContactListScreen*>(
                page->page(corvane::WhatsAppDashboardScreen::Chats));
        QVERIFY2(inbox != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(inbox->shownCase() == QLatin1String("list") &&
                                      inbox->rows()->contacts().size() >= 4,
                                  where(), kStepTimeoutMs);
        const corvane::WhatsAppContact* first = inbox->rows()->contactAt(0);
        QCOMPARE(corvane::WhatsAppContactRowText::name(*first), QStringLiteral("Priya Sharma"));
        QCOMPARE(first->unreadCount, 2);
        QVERIFY2(inbox->isVisible(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", "Chats": a click on Priya Sharma opens her
    // conversation, newest lowest; a text sent with Enter and a small PDF sent with the attach
    // button both show at the bottom after the reload, and the service keeps both.
    void answersInWhatsAppInbox(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppDashboardScreen* dashboard = current<corvane::WhatsAppDashboardScreen>();
        QVERIFY2(click(dashboard->tabButtons().at(corvane::WhatsAppDashboardScreen::Chats)),
                 where());
        auto* inbox = qobject_cast<corvane::WhatsAppChatContactListScreen*>(
            dashboard->page(corvane::WhatsAppDashboardScreen::Chats));
        QVERIFY2(inbox != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(inbox->shownCase() == QLatin1String("list"), where(),
                                  kStepTimeoutMs);
        int row = -1;
        for (int i = 0; i < inbox->rows()->contacts().size(); ++i)
            if (corvane::WhatsAppContactRowText::name(*inbox->rows()->contactAt(i)) ==
                QLatin1String("Priya Sharma"))
                row = i;
        QVERIFY2(row >= 0, where());
        QListView* list = inbox->listView();
        QVERIFY2(click(list->viewport(), list->visualRect(inbox->rows()->index(row)).center()),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppChatDetailScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::WhatsAppChatDetailScreen* page = current<corvane::WhatsAppChatDetailScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(page->shownCase() == QLatin1String("list"), where(),
                                  kStepTimeoutMs);
        const auto lowest = [page] {
            return page->rows()->messageAt(page->rows()->rowCount() - 1);
        };
        QCOMPARE(lowest()->message.value_or(QString()),
                 QStringLiteral("Thank you! I will come at 5 pm."));

        QVERIFY2(typeInto(page->input(), QStringLiteral("See you at 5")), where());
        QTest::keyClick(page->input(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(!page->controller()->isSending.get() &&
                                      page->shownCase() == QLatin1String("list") &&
                                      lowest()->message == QStringLiteral("See you at 5"),
                                  where(), kStepTimeoutMs);
        QCOMPARE(page->input()->toPlainText(), QString());

        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString pdf = files.filePath(QStringLiteral("estimate.pdf"));
        {
            QFile out(pdf);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("%PDF-1.4\n%%EOF\n");
        }
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({pdf});
        Services::instance().setFilePicker(picker);
        QVERIFY2(click(page->attachButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->fileChip()->isVisible(), where(), kStepTimeoutMs);
        QCOMPARE(page->controller()->selectedMediaType.get(), QStringLiteral("document"));
        QVERIFY2(click(page->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            !page->controller()->isSending.get() && page->shownCase() == QLatin1String("list") &&
                lowest()->mediaValues.has_value() &&
                lowest()->mediaValues->fileName == QStringLiteral("estimate.pdf"),
            where(), kStepTimeoutMs);
        QVERIFY2(!page->fileChip()->isVisible(), where());
        QCOMPARE(page->rows()->messageAt(page->rows()->rowCount() - 2)->message,
                 QStringLiteral("See you at 5"));
        QCOMPARE(standinCount("SELECT count(*) FROM whatsapp_inbox_messages WHERE contact_uid = "
                              "'wa-priya' AND incoming = 0 AND body = 'See you at 5'"),
                 1);
        QCOMPARE(standinCount("SELECT count(*) FROM whatsapp_inbox_messages WHERE contact_uid = "
                              "'wa-priya' AND media LIKE '%estimate.pdf%'"),
                 1);
        QTRY_VERIFY2_WITH_TIMEOUT(
            page->listView()->viewport()->rect().contains(
                page->listView()
                    ->visualRect(page->rows()->index(page->rows()->rowCount() - 1))
                    .bottomLeft()),
            where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", "Campaigns": the seeded campaigns list; a campaign
    // created "now" for two customers picked by search shows in the list, and the seeded
    // running campaign is paused after the confirmation.
    void runsWhatsAppCampaigns(corvane::FirstScreenGarage*& home) {
        platform::async::FakeClock clock;
        platform::async::ScopedClock clockScope(clock);
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* dashboard = current<corvane::WhatsAppDashboardScreen>();
        dashboard->setCurrentTab(corvane::WhatsAppDashboardScreen::Settings);
        QVERIFY2(click(dashboard->menuRow(QStringLiteral("Campaigns"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppCampaignListScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        auto* list = current<corvane::WhatsAppCampaignListScreen>();
        corvane::WhatsAppCampaignController* campaigns = list->controller();
        QTRY_VERIFY2_WITH_TIMEOUT(campaigns->campaigns.size() >= 4 &&
                                      !campaigns->isTemplatesLoading.get() &&
                                      campaigns->templates.size() > 0,
                                  where(), kStepTimeoutMs);
        const qint64 owner = standinCount("SELECT owner_id FROM whatsapp_campaigns LIMIT 1");
        const QList<QVariantMap> people = standin_->store().rows(
            QStringLiteral("SELECT name FROM customers WHERE owner_id = ? AND length(name) > 2"
                           " ORDER BY id LIMIT 2"),
            {owner});
        QVERIFY2(people.size() == 2, where());

        QVERIFY2(click(list->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppCampaignCreateScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        auto* form = current<corvane::WhatsAppCampaignCreateScreen>();
        // A dialog closed earlier leaves no window active; the form takes the keys again.
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        QVERIFY2(typeInto(form->titleField()->editor(), QStringLiteral("Weekend Wash")), where());
        corvane::BorderTextField* picker = form->templateField();
        QVERIFY2(picker != nullptr && click(picker->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(picker->isDropdownOpen(), where(), kStepTimeoutMs);
        QTest::keyClick(picker->editor(), Qt::Key_Down);
        QTest::keyClick(picker->editor(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !campaigns->selectedTemplateId.get().value_or(QString()).isEmpty(), where(),
            kStepTimeoutMs);
        for (const QVariantMap& person : people) {
            const QString name = person.value(QStringLiteral("name")).toString();
            auto* contact = form->contactField();
            // The drop-down and the suggestions are windows of their own.
            window_->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
            QVERIFY2(typeInto(contact->editor(), name.left(3)), where());
            clock.advance(600);
            QTRY_VERIFY2_WITH_TIMEOUT(contact->suggestionCount() > 0, where(), kStepTimeoutMs);
            int index = 0;
            while (index < contact->suggestionCount() &&
                   !contact->displayTexts().at(index).startsWith(name))
                ++index;
            QVERIFY2(index < contact->suggestionCount(), qPrintable(name));
            contact->pickByPointer(index);
        }
        QTRY_COMPARE_WITH_TIMEOUT(campaigns->selectedUsers.size(), 2, kStepTimeoutMs);
        const qint64 before = standinCount("SELECT count(*) FROM whatsapp_campaigns");
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppCampaignListScreen>() == list, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM whatsapp_campaigns"), before + 1);
        QTRY_VERIFY2_WITH_TIMEOUT(!campaigns->campaigns.get().isEmpty() &&
                                      campaigns->campaigns.at(0).campaignTitle ==
                                          QStringLiteral("Weekend Wash"),
                                  where(), kStepTimeoutMs);

        // The seeded running campaign is paused.
        list->list()->layoutNow();
        corvane::WhatsAppCampaignCard* running = nullptr;
        for (int i = 0; i < campaigns->campaigns.size() && !running; ++i) {
            list->list()->ensureRowVisible(i);
            list->list()->layoutNow();
            auto* card = list->cardAt(i);
            if (card && card->shown().title == QStringLiteral("Diwali offer"))
                running = card;
        }
        QVERIFY2(running && running->toggleButton(), where());
        QVERIFY2(click(running->toggleButton()), where());
        corvane::CustomLogoutDialog* ask = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((ask = window_->findChild<corvane::CustomLogoutDialog*>()) !=
                                          nullptr &&
                                      ask->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(ask->findChild<QPushButton*>(QStringLiteral("dialogConfirmButton"))),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM whatsapp_campaigns WHERE campaign_title ="
                         " 'Diwali offer' AND status = 'paused'"),
            1, kStepTimeoutMs);
        // The dialog lock is let go on this step's clock, before the clock goes with the step.
        clock.advance(corvane::AppDialogHelper::releaseDelayMs * 2);
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        // The next steps type into fields: the main window takes the keys again.
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", "Message Logs": the campaign sent "now" before wrote a
    // log row for each of its two customers; both numbers show in the list.
    void readsWhatsAppMessageLogs(corvane::FirstScreenGarage*& home) {
        const QList<QVariantMap> sent = standin_->store().rows(
            QStringLiteral("SELECT phone FROM customers WHERE (',' || (SELECT direct_contact FROM"
                           " whatsapp_campaigns WHERE campaign_title = 'Weekend Wash') || ',') LIKE"
                           " ('%,' || id || ',%')"));
        QVERIFY2(sent.size() == 2, where());
        QVERIFY2(openFromDashboard(home, QStringLiteral("WhatsApp Integration")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* dashboard = current<corvane::WhatsAppDashboardScreen>();
        QVERIFY2(click(dashboard->menuRow(QStringLiteral("Message Logs"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppMessageLogScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* logs = current<corvane::WhatsAppMessageLogScreen>();
        const auto shows = [logs](const QString& phone) {
            for (const auto& row : logs->controller()->logs.get())
                if (row.sendNumber.value_or(QString()).endsWith(phone))
                    return true;
            return false;
        };
        for (const QVariantMap& customer : sent) {
            const QString phone = customer.value(QStringLiteral("phone")).toString();
            QTRY_VERIFY2_WITH_TIMEOUT(shows(phone), qPrintable(phone), kStepTimeoutMs);
        }
        QVERIFY2(logs->listView()->visualRect(logs->rows()->index(0)).isValid(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::WhatsAppDashboardScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, Settings' "Profile": the owner's contacts show as verified and "Update Profile"
    // is offered; a new full name is saved, the page closes and the service keeps the name.
    void editsOwnProfile(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Profile")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Profile>() != nullptr, where(), kStepTimeoutMs);
        corvane::Profile* page = current<corvane::Profile>();
        QTRY_VERIFY2_WITH_TIMEOUT(
            page->bottomButton()->text() == QStringLiteral("Update Profile") &&
                !page->controller().isLoading.get() && page->mobileVerifiedRow()->isVisible(),
            where(), kStepTimeoutMs);
        auto* name =
            qobject_cast<corvane::BorderTextField*>(page->field(QStringLiteral("Full Name")));
        QVERIFY2(name != nullptr, where());
        QCOMPARE(name->text(), kName);
        QVERIFY2(click(name->editor()) && name->editor()->hasFocus(), where());
        QTest::keyClick(name->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name->editor(), QStringLiteral("Ravi Kumar Rao"));
        QCOMPARE(name->text(), QStringLiteral("Ravi Kumar Rao"));
        QVERIFY2(click(page->bottomButton()), where());
        const auto stored = [this] {
            const auto row = standin_->store().row(
                QStringLiteral("SELECT username FROM users WHERE login_type = 'garage' LIMIT 1"));
            return row ? row->value(QStringLiteral("username")).toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("Ravi Kumar Rao"), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Invoice Setting": "Round Off" clicked is stored at once; back on the Dashboard,
    // the job card tab's new job card applies round-off to its bill.
    void turnsOnInvoiceRoundOff(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Invoice Setting")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::InvoiceSettingPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::InvoiceSettingPage* page = current<corvane::InvoiceSettingPage>();
        QTRY_VERIFY2_WITH_TIMEOUT(!page->showsSpinner() &&
                                      page->controller()->isSettingLoaded.get(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(page->controller()->isCheckRoundOff.get() != QStringLiteral("1"), where());
        QVERIFY2(click(page->findChild<QWidget*>(QStringLiteral("roundOffRow"))), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM settings WHERE kind = 'invoice' AND"
                         " json LIKE '%\"is_check_round_off\":\"1\"%'"),
            qint64(1), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        corvane::JobSheetForm* form = openJobCardTab(home);
        QVERIFY2(form != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(form->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(form->params().controller->isRoundOffEnabled.get(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
    }

    // Dashboard, "Voucher Number Setting": the sales invoice prefix typed and left is stored,
    // the success toast shows, and the card's preview follows the record fetched again.
    void changesSalesInvoicePrefix(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Voucher Number Setting")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VoucherNumberSettingPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::VoucherNumberSettingPage* page = current<corvane::VoucherNumberSettingPage>();
        QTRY_VERIFY2_WITH_TIMEOUT(!page->controller()->isLoading.get() &&
                                      !page->controller()->voucherSettings.isEmpty(),
                                  where(), kStepTimeoutMs);
        qint64 salesId = 0;
        for (const auto& record : page->controller()->voucherSettings.get()) {
            if (record.voucherType == QStringLiteral("sales_invoice") && record.id)
                salesId = *record.id;
        }
        QVERIFY2(salesId != 0, where());
        QWidget* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* candidate :
                     page->findChildren<QWidget*>(QStringLiteral("voucherSettingCard"))) {
                    if (candidate->property("recordId").toLongLong() == salesId &&
                        candidate->isVisibleTo(page))
                        card = candidate;
                }
                return card != nullptr;
            }(),
            where(), kStepTimeoutMs);
        auto* prefix = card->findChild<corvane::BorderTextField*>(QStringLiteral("prefixField"));
        QVERIFY2(prefix != nullptr && !prefix->isFieldDisabled(), where());
        prefix->editor()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2_WITH_TIMEOUT(prefix->editor()->hasFocus(), where(), kStepTimeoutMs);
        prefix->editor()->selectAll();
        QTest::keyClicks(prefix->editor(), QStringLiteral("sinv"));
        QTest::keyClick(prefix->editor(), Qt::Key_Tab);
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(
            overlays != nullptr && overlays->toast() != nullptr &&
                overlays->toast()->text().contains(QStringLiteral("Setting updated successfully.")),
            where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM settings WHERE kind = 'voucher_numbers' AND"
                         " json LIKE '%\"prefix\":\"SINV\"%'") == 1,
            where(), kStepTimeoutMs);
        auto* preview = card->findChild<QLabel*>(QStringLiteral("previewLabel"));
        QTRY_VERIFY2_WITH_TIMEOUT(preview != nullptr &&
                                      preview->text().startsWith(QStringLiteral("Preview: SINV-")),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            page->controller()->voucherSettings.size() > 0 &&
                [&] {
                    for (const auto& record : page->controller()->voucherSettings.get()) {
                        if (record.id == salesId)
                            return record.prefix == QStringLiteral("SINV");
                    }
                    return false;
                }(),
            where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Account Master" -> "Group Manage": the chart of groups in sections; a new group
    // "WORKSHOP TOOLS" under "Expenses (Indirect)" is saved from the form, the service keeps it
    // and the list shows it in the "[Expenses]" section.
    void managesAccountGroups(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Group Manage")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountGroupListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::AccountGroupListScreen* list = current<corvane::AccountGroupListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(list->list()->sections().size() >= 3 &&
                                      list->controller().underGroups.size() >= 10,
                                  where(), kStepTimeoutMs);
        QAbstractButton* add = nullptr;
        for (auto* button : list->findChildren<QAbstractButton*>())
            if (button->accessibleName() == QStringLiteral("Add Group"))
                add = button;
        QVERIFY2(click(add), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GroupForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::GroupForm* form = current<corvane::GroupForm>();
        QVERIFY2(click(form->nameField()->editor()), where());
        QTest::keyClicks(form->nameField()->editor(), QStringLiteral("workshop tools"));
        QCOMPARE(form->nameField()->text(), QStringLiteral("WORKSHOP TOOLS"));
        auto* under = form->underGroupField()->findChild<QLineEdit*>();
        QVERIFY2(under != nullptr && click(under), where());
        QTest::keyClicks(under, QStringLiteral("indirect"));
        QTRY_VERIFY2_WITH_TIMEOUT(form->underGroupField()->suggestions().size() == 1 &&
                                      showsSettledList(form->underGroupField(), 1),
                                  where(), kStepTimeoutMs);
        QTest::keyClick(under, Qt::Key_Down);
        QTest::keyClick(under, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(form->controller().selectedUnderGroupId.get(),
                                  std::optional<qint64>(9), kStepTimeoutMs);
        QVERIFY2(click(form->saveButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM account_groups WHERE name = 'WORKSHOP TOOLS' AND"
                         " under_group_id = 9"),
            qint64(1), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountGroupListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        list = current<corvane::AccountGroupListScreen>();
        const auto listed = [list] {
            for (const auto& section : list->list()->sections())
                for (const auto& group : section.rows)
                    if (group.name == QStringLiteral("WORKSHOP TOOLS"))
                        return section.title;
            return QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(listed(), QStringLiteral("[Expenses]"), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Job Card Setting": 5000 KM and 3 Months picked and saved, the page closes and
    // the service holds them; then "Notification Setting": "Customer Review" switched off stays
    // off when the page is opened again.
    void setsJobCardAndNotificationDefaults(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Job Card Setting")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::NextServiceReminderForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::NextServiceReminderForm* form = current<corvane::NextServiceReminderForm>();
        QTRY_VERIFY2_WITH_TIMEOUT(!form->controller()->isInitializing.get() &&
                                      !form->kmStops().isEmpty() && !form->monthStops().isEmpty(),
                                  where(), kStepTimeoutMs);
        const auto pick = [](const QList<corvane::KeyboardFocusHelper*>& stops,
                             const QString& name) {
            for (auto* stop : stops)
                if (stop->accessibleName() == name)
                    return click(stop->child());
            return false;
        };
        QVERIFY2(pick(form->kmStops(), QStringLiteral("5,000 KM")), where());
        QVERIFY2(pick(form->monthStops(), QStringLiteral("3 Months")), where());
        QVERIFY2(click(form->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM settings WHERE kind = 'reminder_defaults' AND"
                              " json LIKE '%\"reminder_km\":5000%'"),
                 qint64(1));
        home = current<corvane::FirstScreenGarage>();

        const auto openNotifications = [this, &home]() -> corvane::NotificationSettingPage* {
            if (!openFromDashboard(home, QStringLiteral("Notification Setting")))
                return nullptr;
            const bool loaded = QTest::qWaitFor(
                [this] {
                    auto* shown = current<corvane::NotificationSettingPage>();
                    return shown != nullptr && shown->controller()->isLoaded.get();
                },
                kStepTimeoutMs);
            return loaded ? current<corvane::NotificationSettingPage>() : nullptr;
        };
        corvane::NotificationSettingPage* page = openNotifications();
        QVERIFY2(page != nullptr && page->rows().size() == 4, where());
        corvane::NotificationRow* review = page->rows().at(1);
        QVERIFY2(review->enabledSwitch()->value(), where());
        QVERIFY2(click(review->enabledSwitch()), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM settings WHERE kind = 'notification_settings' AND"
                         " json LIKE '%\"customer_review\":0%'"),
            qint64(1), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        page = openNotifications();
        QVERIFY2(page != nullptr, where());
        QVERIFY2(!page->rows().at(1)->enabledSwitch()->value(), where());
        QVERIFY2(page->rows().at(0)->enabledSwitch()->value(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // "Sales Invoices" lists the business's stored invoices, newest first, with the totals of
    // the whole list; a search by party name leaves that party's invoice alone. The invoices
    // are stored through the service's own endpoint.
    void salesInvoicesList(qint64 garageId, qint64 customerId) {
        const qint64 sunilId = standin_->store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, created_at) VALUES (?, ?, ?)"),
            {garageId, QStringLiteral("Sunil Rao"), QStringLiteral("2026-12-16 11:00:00")});
        // Sunil's car, chosen on the sale's form.
        standin_->store().insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " vehicle_name, company_brand, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {garageId, sunilId, QStringLiteral("GJ05SR4321"), QStringLiteral("City"),
             QStringLiteral("HONDA"), QStringLiteral("2026-12-16 11:00:00")});
        const auto addSale = [this, garageId](qint64 party, const char* number, const char* taxable,
                                              const char* half, const char* total) {
            standin_->callAs(garageId, QStringLiteral("sale_add"),
                             platform::json::JsonObject{{"payment_type", "Cash"},
                                                        {"party_user_id", party},
                                                        {"invoice_type", "GST"},
                                                        {"inv_number", number},
                                                        {"inv_date", "2026-12-16"},
                                                        {"taxable_amount", taxable},
                                                        {"sgst_amount", half},
                                                        {"cgst_amount", half},
                                                        {"total_amount", total},
                                                        {"final_total_amount", total}});
        };
        addSale(customerId, "E2E-S1", "1000.00", "90.00", "1180.00");
        addSale(customerId, "E2E-S2", "500.00", "45.00", "590.00");
        addSale(sunilId, "E2E-S3", "250.00", "22.50", "295.00");
        auto* screen = current<corvane::GenericEntryListScreen>();
        QVERIFY2(screen != nullptr, where());
        QCOMPARE(screen->title(), QStringLiteral("Sales Invoices"));
        QCOMPARE(screen->addButton()->text(), QStringLiteral("Add Sale Entry"));
        corvane::GenericEntryController* sales = screen->controller();
        const auto numbers = [sales] {
            QStringList out;
            for (const auto& entry : sales->entries.get())
                out.append(entry.invNumber.value_or(QString()));
            return out;
        };
        // The list was asked for before the invoices were stored: F5 reloads it.
        QTest::keyClick(screen, Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(numbers(), (QStringList{"E2E-S3", "E2E-S2", "E2E-S1"}),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(sales->listTotalAmount.get(), QStringLiteral("2065.00"),
                                  kStepTimeoutMs);
        QCOMPARE(sales->listTotalTaxable.get(), QStringLiteral("1750.00"));
        QVERIFY2(screen->statCards()->titles().contains(QStringLiteral("Total Amount")), where());
        QTRY_COMPARE_WITH_TIMEOUT(screen->list()->rowCount(), 3, kStepTimeoutMs);
        auto* editor = screen->searchRow()->findChild<QLineEdit*>();
        QVERIFY2(editor != nullptr, where());
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Sunil"));
        QTRY_COMPARE_WITH_TIMEOUT(numbers(), QStringList{"E2E-S3"}, kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(sales->listTotalAmount.get(), QStringLiteral("295.00"),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen->list()->rowCount(), 1, kStepTimeoutMs);
        // The card names the party.
        const auto cardShows = [screen](const QString& text) {
            screen->list()->layoutNow();
            auto* card =
                qobject_cast<corvane::GenericAccountMobileCard*>(screen->list()->cardAt(0));
            if (card == nullptr)
                return false;
            for (const auto& piece : card->pieces())
                if (piece.text == text)
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cardShows(QStringLiteral("Sunil Rao")), where(), kStepTimeoutMs);
    }

    // On "Sales Invoices", "Add Sale Entry" opens the voucher form: an empty submit marks the
    // party and sends nothing; the customer found by typing part of the name, the catalogue's
    // service ticked on the selection page and "Debit" as the source are saved under the next
    // number, and the list shows the new invoice; opened again from its card, the form shows it
    // filled.
    void addsASaleOnTheForm(qint64 serviceId) {
        auto* screen = current<corvane::GenericEntryListScreen>();
        QVERIFY2(screen != nullptr, where());
        corvane::GenericEntryController* sales = screen->controller();
        const auto formShown = [this] {
            auto* form = current<corvane::GenericEntryFormScreen>();
            return form != nullptr && form->hasStartedLoads();
        };
        QVERIFY2(click(screen->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(formShown(), where(), kStepTimeoutMs);
        auto* form = current<corvane::GenericEntryFormScreen>();
        QCOMPARE(form->submitButton()->text(), QStringLiteral("Submit Entry"));
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(sales->partyError.get() && !form->isSubmitting(), where(),
                                  kStepTimeoutMs);
        QCOMPARE(current<corvane::GenericEntryFormScreen>(), form);

        // The customer, by part of the name.
        auto* party = dynamic_cast<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
            form->findChild<QWidget*>(QStringLiteral("partyField")));
        QVERIFY2(party != nullptr, where());
        QVERIFY2(typeInto(party->editor(), QStringLiteral("sunil")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(party->displayTexts().contains(QStringLiteral("Sunil Rao")),
                                  where(), kStepTimeoutMs);
        party->pickByPointer(party->displayTexts().indexOf(QStringLiteral("Sunil Rao")));
        QTRY_VERIFY2_WITH_TIMEOUT(sales->selectedParty.get().has_value(), where(), kStepTimeoutMs);
        QCOMPARE(form->partyTextController().text(), QStringLiteral("Sunil Rao"));

        // Sunil's car, chosen in the vehicle section the chosen customer brought.
        const qint64 carId =
            standinCount("SELECT id FROM vehicles WHERE vehicle_number = 'GJ05SR4321'");
        const auto carRow = [form]() -> QPushButton* {
            for (auto* row : form->findChildren<QPushButton*>(QStringLiteral("vehicleRow")))
                if (row->isVisible() && row->accessibleName() == QStringLiteral("GJ05SR4321"))
                    return row;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(carRow() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(carRow()), where());
        QTRY_COMPARE_WITH_TIMEOUT(sales->selectedVehicleId.get().value_or(0), carId,
                                  kStepTimeoutMs);

        // The service, ticked on the selection page.
        auto* servicesCard = form->findChild<corvane::ServicesPartsCard*>();
        QVERIFY2(servicesCard != nullptr, where());
        QPushButton* add = nullptr;
        for (const char* name : {"servicesPartsAddBandButton", "servicesPartsAddButton"})
            for (auto* button : servicesCard->findChildren<QPushButton*>(QString::fromLatin1(name)))
                if (add == nullptr && button->isVisible())
                    add = button;
        QVERIFY2(add != nullptr, where());
        QVERIFY2(click(add), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() != nullptr,
                                  where(), kStepTimeoutMs);
        auto* selectionPage = current<corvane::GenericServiceSelectionScreen>();
        QVERIFY2(clicksSelectionTab(selectionPage, QStringLiteral("Services")), where());
        auto* tab = qobject_cast<corvane::SelectionListTab*>(
            selectionPage->tabBody(QStringLiteral("Services")));
        QVERIFY2(tab != nullptr, where());
        const QString serviceKey = QStringLiteral("service_%1").arg(serviceId);
        const auto rowOf = [tab, &serviceKey]() -> corvane::SelectionItemRow* {
            tab->list()->layoutNow();
            for (auto* row : tab->list()->findChildren<corvane::SelectionItemRow*>())
                if (row->isVisible() && row->key() == serviceKey)
                    return row;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(rowOf()->middle()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                  kStepTimeoutMs);
        // With GST on the row asks for its code, typed, and its rate, picked from the list.
        if (sales->isGstOn()) {
            typesOver(rowOf, "serviceHsnField", QStringLiteral("9987"));
            const auto rateField = [&rowOf]() -> corvane::BorderTextField* {
                corvane::SelectionItemRow* row = rowOf();
                return row != nullptr ? row->findChild<corvane::BorderTextField*>(
                                            QStringLiteral("serviceGstField"))
                                      : nullptr;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(rateField() != nullptr && rateField()->isVisible(), where(),
                                      kStepTimeoutMs);
            QVERIFY2(picksFromList(rateField(), QStringLiteral("18")), where());
            QTRY_COMPARE_WITH_TIMEOUT(rateField()->text(), QStringLiteral("18"), kStepTimeoutMs);
        }
        QVERIFY2(click(selectionPage->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() == form, where(),
                                  kStepTimeoutMs);
        QCOMPARE(sales->serviceSelectionController->selectedServices.size(), 1);

        // "Debit" (the list's last item) as the source.
        auto* payment = form->findChild<corvane::CashDebitDropdown*>();
        QVERIFY2(payment != nullptr, where());
        payment->field()->editor()->setFocus();
        QTest::keyClick(payment->field()->editor(), Qt::Key_Return);
        QTest::keyClick(payment->field()->editor(), Qt::Key_Up);
        QTest::keyClick(payment->field()->editor(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(sales->paymentType.get().value_or(QString()),
                                  QStringLiteral("Debit"), kStepTimeoutMs);
        // The list's popup took the window's activation; the main window gets it back.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == window_.get(), where(),
                                  kStepTimeoutMs);
        // The number the business's numbering gave, shown between its prefix and suffix.
        const QString running = sales->invNumberController->text();
        QVERIFY2(!running.isEmpty(), where());
        const QString number = sales->fullInvNumber();
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        const auto listed = [sales, number] {
            for (const auto& entry : sales->entries.get())
                if (entry.invNumber == number)
                    return true;
            return false;
        };
        const auto shownNumbers = [sales] {
            QStringList out;
            for (const auto& entry : sales->entries.get())
                out.append(entry.invNumber.value_or(QStringLiteral("-")) + QLatin1Char('/') +
                           entry.entryNumber.value_or(QStringLiteral("-")));
            return out.join(QLatin1Char(','));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), (where() + " " + shownNumbers().toUtf8()).constData(),
                                  kStepTimeoutMs);

        // Opened again from its card's "Edit".
        int row = -1;
        for (int i = 0; i < sales->entries.size(); ++i)
            if (sales->entries.at(i).invNumber == number)
                row = i;
        QVERIFY2(row >= 0, where());
        screen->list()->layoutNow();
        screen->list()->ensureRowVisible(row);
        screen->list()->layoutNow();
        auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(screen->list()->cardAt(row));
        QVERIFY2(card != nullptr && card->actionMenu() != nullptr, where());
        const QStringList values = card->actionMenu()->values();
        const QList<QAction*> actions = card->actionMenu()->menu()->actions();
        bool edited = false;
        for (int i = 0; i < actions.size() && i < values.size(); ++i) {
            if (actions.at(i)->text() == QStringLiteral("Edit")) {
                card->actionMenu()->select(values.at(i));
                edited = true;
            }
        }
        QVERIFY2(edited, where());
        QTRY_VERIFY2_WITH_TIMEOUT(formShown(), where(), kStepTimeoutMs);
        form = current<corvane::GenericEntryFormScreen>();
        QCOMPARE(form->submitButton()->text(), QStringLiteral("Update Entry"));
        QTRY_COMPARE_WITH_TIMEOUT(sales->invNumberController->text(), running, kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(form->partyTextController().text(), QStringLiteral("Sunil Rao"),
                                  kStepTimeoutMs);
        QCOMPARE(sales->serviceSelectionController->selectedServices.size(), 1);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        // The main window takes the keys again for the steps after this one.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
    }

    // On "Sales Invoices", "Sale Return" in the menu of the invoice made on the form opens a
    // credit note on "/creditNoteWithStock" filled from it: its title, the customer, the bill
    // returned against and the invoice's line. With the note's effect and account chosen it is
    // submitted and shows under "Credit Note With Stock"; the service counts the line returned.
    void returnsTheSale(corvane::GenericEntryListScreen* screen) {
        QVERIFY2(screen != nullptr && current<corvane::GenericEntryListScreen>() == screen,
                 where());
        corvane::GenericEntryController* sales = screen->controller();
        int row = -1;
        for (int i = 0; i < sales->entries.size() && row < 0; ++i)
            if (!sales->entries.at(i)
                     .items.value_or(QList<corvane::AccountingEntryItem>())
                     .isEmpty())
                row = i;
        QVERIFY2(row >= 0, where());
        const QString bill = sales->entries.at(row).invNumber.value_or(QString());
        screen->list()->layoutNow();
        screen->list()->ensureRowVisible(row);
        screen->list()->layoutNow();
        auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(screen->list()->cardAt(row));
        QVERIFY2(card != nullptr && card->actionMenu() != nullptr, where());
        const QStringList values = card->actionMenu()->values();
        const QList<QAction*> actions = card->actionMenu()->menu()->actions();
        bool chosen = false;
        for (int i = 0; i < actions.size() && i < values.size() && !chosen; ++i) {
            if (actions.at(i)->text() == QStringLiteral("Sale Return")) {
                card->actionMenu()->select(values.at(i));
                chosen = true;
            }
        }
        QVERIFY2(chosen, where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() != nullptr &&
                                      current<corvane::GenericEntryFormScreen>()->hasStartedLoads(),
                                  where(), kStepTimeoutMs);
        QCOMPARE(navigator()->previousRoute(), QStringLiteral("/creditNoteWithStock"));
        auto* form = current<corvane::GenericEntryFormScreen>();
        corvane::GenericEntryController& note = form->controller();
        QCOMPARE(form->screenTitle(), QStringLiteral("Sale Return (Credit Note With Stock)"));
        QCOMPARE(note.remarkController->text(), QStringLiteral("Return against Bill #") + bill);
        QCOMPARE(form->partyTextController().text(), QStringLiteral("Sunil Rao"));
        QCOMPARE(note.serviceSelectionController->selectedVehicleProducts.size(), 1);
        QCOMPARE(note.maxReturnQuantities.size(), 1);

        // The bill's customer, once the note list's party lists have named him.
        QTRY_VERIFY2_WITH_TIMEOUT(note.selectedParty.get().has_value(), where(), kStepTimeoutMs);
        // The note's effect and the account it is booked to.
        auto* effect = form->findChild<corvane::BorderTextField*>(QStringLiteral("effectOnField"));
        QVERIFY2(effect != nullptr, where());
        QVERIFY2(picksFromList(effect, QStringLiteral("Decrease Sales")), where());
        QTRY_COMPARE_WITH_TIMEOUT(note.effectOn.get(),
                                  std::optional(QStringLiteral("Decrease Sales")), kStepTimeoutMs);
        const auto& expenses = note.genericCustomerController->expensesAccountList;
        QTRY_VERIFY2_WITH_TIMEOUT(!expenses.isEmpty(), where(), kStepTimeoutMs);
        // The account: a click into its field lists the business's expense accounts, and the
        // first is picked from the list.
        auto* account = form->findChild<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
            QStringLiteral("expenseAccountField"));
        QVERIFY2(account != nullptr, where());
        QVERIFY2(click(account->editor()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!account->displayTexts().isEmpty(), where(), kStepTimeoutMs);
        account->pickByPointer(0);
        QTRY_VERIFY2_WITH_TIMEOUT(note.selectedExpenseAccount.get().has_value() &&
                                      note.selectedExpenseAccount.get()->id == expenses.at(0).id,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(form->submitButton()), where());
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        // What held a refused note back: the toast and the marked fields.
        const auto refusal = [overlays, &note] {
            QByteArray text = overlays->toast() != nullptr ? overlays->toast()->text().toUtf8()
                                                           : QByteArray("no toast");
            const std::pair<const char*, const platform::state::Rx<bool>*> marks[] = {
                {"payment", &note.paymentTypeError},
                {"party", &note.partyError},
                {"invoice type", &note.invoiceTypeError},
                {"date", &note.voucherDateError},
                {"number", &note.voucherNumberError},
                {"effect", &note.effectOnError},
                {"bill date", &note.originalBillDateError},
                {"bill number", &note.originalBillNumberError},
                {"account", &note.expenseAccountError},
                {"items", &note.itemsError}};
            for (const auto& [name, flag] : marks)
                if (flag->get())
                    text += QByteArray(", ") + name;
            return text;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr,
                                  (where() + " " + refusal()).constData(), kStepTimeoutMs);
        auto* notes = current<corvane::GenericEntryListScreen>();
        QCOMPARE(notes->title(), QStringLiteral("Credit Note With Stock"));
        QTRY_COMPARE_WITH_TIMEOUT(notes->controller()->entries.size(), 1, kStepTimeoutMs);
        QVERIFY2(!notes->controller()->isReturnFlow.get(), where());
        QCOMPARE(standinCount("SELECT count(*) FROM voucher_line_returns"), qint64(1));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
    }

    // Dashboard, "Cash Entry": "Add Cash Entry" opens the voucher form; a "Receipt" of 500 from
    // Sunil Rao into the business's cash account is saved and shows on the list.
    void addsACashReceipt(corvane::FirstScreenGarage* home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Cash Entry")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/cashEntry"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* screen = current<corvane::GenericEntryListScreen>();
        corvane::GenericEntryController* cash = screen->controller();
        QCOMPARE(cash->entryType, QStringLiteral("Cash"));
        QVERIFY2(click(screen->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() != nullptr &&
                                      current<corvane::GenericEntryFormScreen>()->hasStartedLoads(),
                                  where(), kStepTimeoutMs);
        auto* form = current<corvane::GenericEntryFormScreen>();

        // "Receipt" on the entry type palette.
        QWidget* palette = form->findChild<QWidget*>(QStringLiteral("paymentReceiptTypeField"));
        QVERIFY2(palette != nullptr, where());
        corvane::ChoiceChip* receipt = nullptr;
        for (auto* chip : palette->findChildren<corvane::ChoiceChip*>())
            if (chip->isVisible() && chip->label() == QStringLiteral("Receipt"))
                receipt = chip;
        QVERIFY2(click(receipt), where());
        QTRY_COMPARE_WITH_TIMEOUT(cash->paymentReceiptType.get().value_or(QString()),
                                  QStringLiteral("Receipt"), kStepTimeoutMs);
        // The cash form takes the business's cash account by itself.
        QTRY_VERIFY2_WITH_TIMEOUT(cash->cashBankAccountId.get().has_value(), where(),
                                  kStepTimeoutMs);

        // The customer, by part of the name.
        auto* party = dynamic_cast<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
            form->findChild<QWidget*>(QStringLiteral("partyField")));
        QVERIFY2(party != nullptr, where());
        QVERIFY2(typeInto(party->editor(), QStringLiteral("sunil")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(party->displayTexts().contains(QStringLiteral("Sunil Rao")),
                                  where(), kStepTimeoutMs);
        party->pickByPointer(party->displayTexts().indexOf(QStringLiteral("Sunil Rao")));
        QTRY_VERIFY2_WITH_TIMEOUT(cash->selectedParty.get().has_value(), where(), kStepTimeoutMs);

        // 500 as the amount.
        corvane::BorderTextField* amount = nullptr;
        for (auto* field :
             form->findChildren<corvane::BorderTextField*>(QStringLiteral("cashBankAmountField")))
            if (field->isVisible())
                amount = field;
        QVERIFY2(amount != nullptr, where());
        QVERIFY2(typeInto(amount->editor(), QStringLiteral("500")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(cash->amountValid.get(), where(), kStepTimeoutMs);

        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        const auto listed = [cash] {
            for (const auto& entry : cash->entries.get())
                if (entry.paymentReceiptType == std::optional<QString>(QStringLiteral("Receipt")) &&
                    platform::number::Money::fromText(entry.totalAmount.value_or(QString()))
                            .value_or(platform::number::Money{})
                            .paise() == 50000)
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
    }

    // Dashboard, "Transaction" -> "Journal Entry": "Add Journal Entry" opens the voucher form;
    // "Office Expenses" debited 250 against "Cash" credited 250, each account found by typing
    // part of its name, is submitted and the journal shows on the list with its totals.
    void addsAJournalOnTheForm(corvane::FirstScreenGarage*& home) {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(openFromDashboard(home, QStringLiteral("Journal Entry")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/journalEntry"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* screen = current<corvane::GenericEntryListScreen>();
        corvane::GenericEntryController* journal = screen->controller();
        QCOMPARE(journal->entryType, QStringLiteral("Journal"));
        QCOMPARE(screen->addButton()->text(), QStringLiteral("Add Journal Entry"));
        QVERIFY2(click(screen->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() != nullptr &&
                                      current<corvane::GenericEntryFormScreen>()->hasStartedLoads(),
                                  where(), kStepTimeoutMs);
        auto* form = current<corvane::GenericEntryFormScreen>();
        QTRY_COMPARE_WITH_TIMEOUT(journal->items.size(), 2, kStepTimeoutMs);
        // The shown card of a line (a rebuilt one may still wait for its deletion).
        const auto card = [form](int row) -> QWidget* {
            QList<QWidget*> shown;
            for (auto* widget : form->findChildren<QWidget*>(QStringLiteral("journalLineCard")))
                if (widget->isVisible())
                    shown.append(widget);
            return row < shown.size() ? shown.at(row) : nullptr;
        };
        const auto line = [this, &card, journal](int row, const QString& typed,
                                                 const QString& account, const char* amountField) {
            // The card may be built again while the form's lists arrive (a click into the one
            // going away leaves no focus): find the field again until the typing lands.
            corvane::ModernSuggestionField<corvane::CustomerListData>* field = nullptr;
            const auto typedIntoTheField = [&] {
                QWidget* shown = card(row);
                field =
                    shown == nullptr
                        ? nullptr
                        : dynamic_cast<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
                              shown->findChild<QWidget*>(QStringLiteral("journalAccountField")));
                return field != nullptr && typeInto(field->editor(), typed);
            };
            QTRY_VERIFY2_WITH_TIMEOUT(typedIntoTheField(), where(), kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(field->displayTexts().contains(account), where(),
                                      kStepTimeoutMs);
            field->pickByPointer(int(field->displayTexts().indexOf(account)));
            QTRY_VERIFY2_WITH_TIMEOUT(journal->items.at(row).quantity.value_or(0) > 0 &&
                                          journal->items.at(row).itemName == account,
                                      where(), kStepTimeoutMs);
            // The card is built again with its account; the amount goes into the new one.
            QTRY_VERIFY2_WITH_TIMEOUT(
                card(row) != nullptr &&
                    card(row)->findChild<QWidget*>(QStringLiteral("journalGroupText")) != nullptr,
                where(), kStepTimeoutMs);
            auto* amount =
                card(row)->findChild<corvane::BorderTextField*>(QString::fromLatin1(amountField));
            QVERIFY2(amount != nullptr && typeInto(amount->editor(), QStringLiteral("250")),
                     where());
            QTRY_COMPARE_WITH_TIMEOUT(journal->items.at(row).rate.value_or(0), 250.0,
                                      kStepTimeoutMs);
        };
        line(0, QStringLiteral("office"), QStringLiteral("Office Expenses"), "journalDebitField");
        if (QTest::currentTestFailed())
            return;
        line(1, QStringLiteral("cash"), QStringLiteral("Cash"), "journalCreditField");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(journal->totalDebit.get().paise(), qint64(25000));
        QCOMPARE(journal->totalCredit.get().paise(), qint64(25000));

        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        // The service keeps both lines on their accounts, as its journal list answers them.
        const qint64 owner = standinCount("SELECT user_id FROM sessions ORDER BY id DESC LIMIT 1");
        const auto kept = [this, owner] {
            const platform::json::JsonObject answer =
                standin_->callAs(owner, QStringLiteral("journal_list"), {{"page", 1}});
            const platform::json::Json* journals = platform::json::find(answer, "data");
            for (const platform::json::Json& one : journals && journals->is_array()
                                                       ? journals->get_array()
                                                       : platform::json::JsonArray{}) {
                QStringList lines;
                const platform::json::Json* items = platform::json::find(one.as_object(), "items");
                for (const platform::json::Json& item : items && items->is_array()
                                                            ? items->get_array()
                                                            : platform::json::JsonArray{}) {
                    const auto textOf = [&item](const char* key) {
                        const platform::json::Json* value =
                            platform::json::find(item.as_object(), key);
                        return value ? platform::json::anyAsText(*value) : QString();
                    };
                    const QString side = textOf("entry_type");
                    lines << textOf("item_name") + u' ' + side + u' ' +
                                 platform::number::Money::fromText(
                                     textOf(side == QLatin1String("debit") ? "debit_amount"
                                                                           : "credit_amount"))
                                     .value_or(platform::number::Money{})
                                     .toFixed2();
                }
                lines.sort();
                if (lines == QStringList{QStringLiteral("Cash credit 250.00"),
                                         QStringLiteral("Office Expenses debit 250.00")})
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(kept(), where(), kStepTimeoutMs);
        const auto listed = [journal] {
            for (const auto& entry : journal->entries.get())
                if (platform::number::Money::fromText(entry.totalAmount.value_or(QString()))
                            .value_or(platform::number::Money{})
                            .paise() == 25000 &&
                    entry.items.value_or(QList<corvane::AccountingEntryItem>()).size() == 2)
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), where(), kStepTimeoutMs);
        const qint64 stored = standinCount("SELECT coalesce(sum(total_paise), 0) FROM journals");
        const QString totals = platform::number::Money::fromPaise(stored).toFixed2();
        QTRY_COMPARE_WITH_TIMEOUT(journal->listTotalDebit.get(), totals, kStepTimeoutMs);
        QCOMPARE(journal->listTotalCredit.get(), totals);
        backToGarageShell(home);
    }

    // Back from a voucher list to the garage's shell, which takes the keys again.
    void backToGarageShell(corvane::FirstScreenGarage*& home) {
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
    }

    // Dashboard, "Transaction" -> "Purchase Entry" -> "Purchase Invoice": on "Purchase Entries"
    // "Upload PDF Bill" takes a bill of the supplier added before, drawn here and handed out by
    // the file dialog; "Open Purchase Form" shows it filled with the supplier the business
    // keeps and the bill's line, it is submitted under the business's next purchase number and
    // shows on the list.
    void importsAPurchaseBill(corvane::FirstScreenGarage*& home) {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(openFromDashboardGroup(home, QStringLiteral("Purchase Entry"),
                                        QStringLiteral("Purchase Invoice")),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/purchaseEntry"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* screen = current<corvane::GenericEntryListScreen>();
        QCOMPARE(screen->title(), QStringLiteral("Purchase Entries"));
        corvane::GenericEntryController* purchase = screen->controller();
        auto* button = screen->findChild<corvane::PurchasePdfImportButton*>();
        QVERIFY2(button != nullptr, where());
        // The supplier is looked for in the shared account list: the searches of the steps
        // before left it narrowed, so it is shown whole again, as a fresh start holds it.
        const auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        platform::async::fireAndForget(
            parties->fetchAccountPartyList(QStringLiteral("account_customer")), parties.get());
        const auto supplierListed = [&parties] {
            for (const auto& party : parties->accountCustomerList.get())
                if (party.username == QStringLiteral("Shree Auto Parts"))
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(supplierListed(), where(), kStepTimeoutMs);

        QTemporaryDir bills;
        QVERIFY(bills.isValid());
        const QString path = bills.filePath(QStringLiteral("shree-auto-parts-118.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(billtest::pdfOf({
                "TAX INVOICE",
                "Supplier: Shree Auto Parts",
                "Invoice No: SAP/118",
                "Invoice Date: 16/12/2026",
                "Description Qty Rate Amount",
                "Clutch Plate 2 450.00 900.00",
                "Grand Total 900.00",
            }));
        }
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({path});
        Services::instance().setFilePicker(picker);
        // The review is a dialog: the one before it has let go of the dialog lock.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(button), where());
        QTRY_VERIFY2_WITH_TIMEOUT(picker->requests().size() == 1, where(), kStepTimeoutMs);
        corvane::PurchasePdfReviewSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (sheet = window_->findChild<corvane::PurchasePdfReviewSheet*>()) != nullptr, where(),
            kStepTimeoutMs);
        QVERIFY2(click(sheet->openButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() != nullptr &&
                                      current<corvane::GenericEntryFormScreen>()->hasStartedLoads(),
                                  where(), kStepTimeoutMs);
        auto* form = current<corvane::GenericEntryFormScreen>();
        QCOMPARE(form->screenTitle(), QStringLiteral("Purchase Entry (PDF Import)"));
        QTRY_COMPARE_WITH_TIMEOUT(form->partyTextController().text(),
                                  QStringLiteral("Shree Auto Parts"), kStepTimeoutMs);
        const std::optional<qint64> supplierId =
            purchase->selectedParty.get().value_or(corvane::CustomerListData()).id;
        QVERIFY2(supplierId.has_value(), where());
        // The business numbers its purchases: the new voucher takes the next number.
        const QString number = purchase->fullInvNumber();
        QVERIFY2(!number.isEmpty(), where());
        corvane::GenericServiceSelectionController& items = *purchase->serviceSelectionController;
        QTRY_COMPARE_WITH_TIMEOUT(items.selectedVehicleProducts.size(), 1, kStepTimeoutMs);
        // The bill prints no HSN code or GST rate for its line: the user fills them in.
        if (purchase->isGstOn()) {
            items.getProductHsnController(-1, {})->setText(QStringLiteral("8708"));
            items.getProductGstTaxController(-1, {})->setText(QStringLiteral("18"));
            items.productGstTaxs.insert(-1, QStringLiteral("18"));
        }
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount(qPrintable(QStringLiteral("SELECT count(*) FROM vouchers WHERE kind ="
                                                   " 'purchase' AND inv_number = '%1' AND"
                                                   " party_user_id = %2")
                                        .arg(number)
                                        .arg(*supplierId))),
            qint64(1), kStepTimeoutMs);
        const auto listed = [purchase, number] {
            for (const auto& entry : purchase->entries.get())
                if (entry.invNumber == number)
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), where(), kStepTimeoutMs);
        QVERIFY2(!purchase->isPdfImport.get(), where());
        backToGarageShell(home);
    }

    // Dashboard, "Account Master" -> "Account": "Add Account" opens the account form; a supplier
    // "Shree Auto Parts" in "Sundry Creditors" is saved, the service keeps it and "Account List"
    // shows it.
    void addsASupplierAccount(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Account")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountOptionPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::AccountOptionPage* page = current<corvane::AccountOptionPage>();
        QVERIFY2(click(page->list()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountCustomerForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::AccountCustomerForm* form = current<corvane::AccountCustomerForm>();
        corvane::GenericCustomerController& accounts = form->controller();
        QTRY_VERIFY2_WITH_TIMEOUT(form->hasOpened() && accounts.registrationTypes.size() >= 3 &&
                                      !accounts.customListController->groupNameList.isEmpty(),
                                  where(), kStepTimeoutMs);
        auto* name = form->findChild<corvane::BorderTextField*>(QStringLiteral("ownerNameField"));
        QVERIFY2(name != nullptr && typeInto(name->editor(), QStringLiteral("Shree Auto Parts")),
                 where());
        auto* company = form->findChild<corvane::BorderTextField*>(QStringLiteral("companyField"));
        QVERIFY2(company != nullptr &&
                     typeInto(company->editor(), QStringLiteral("Shree Auto Parts")),
                 where());
        auto* group = form->findChild<corvane::ModernSuggestionField<corvane::AccountMasterData>*>(
            QStringLiteral("groupNameField"));
        QVERIFY2(group != nullptr && typeInto(group->editor(), QStringLiteral("sundry cr")),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(group->suggestions().size() == 1 && showsSettledList(group, 1),
                                  where(), kStepTimeoutMs);
        QTest::keyClick(group->editor(), Qt::Key_Down);
        QTest::keyClick(group->editor(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(accounts.groupNameController.text(),
                                  QStringLiteral("Sundry Creditors"), kStepTimeoutMs);
        QVERIFY2(accounts.selectedGroupId.get().has_value(), where());
        // The first registration type: unregistered.
        auto* registration =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("registrationTypeField"));
        QVERIFY2(registration != nullptr, where());
        registration->toggleDropdown();
        QTRY_VERIFY2_WITH_TIMEOUT(registration->isDropdownOpen(), where(), kStepTimeoutMs);
        QTest::keyClick(registration->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(registration->dropdownPanel(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(accounts.selectedRegistrationTypeId.get(),
                                  std::optional<qint64>(1), kStepTimeoutMs);
        QVERIFY2(click(form->saveButton()), where());
        const auto saved = [this] {
            return standinCount("SELECT count(*) FROM account_parties WHERE name ="
                                " 'Shree Auto Parts'") > 0;
        };
        if (!QTest::qWaitFor(saved, kStepTimeoutMs)) {
            QStringList faulty;
            for (QWidget* field : corvane::FormValidationUX::faultyFields(form))
                faulty << field->objectName();
            QFAIL(qPrintable(where() + QStringLiteral(" refused: ") + faulty.join(u',')));
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM account_parties WHERE name = 'Shree Auto Parts'"
                         " AND group_name = 'Sundry Creditors'"),
            qint64(1), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountOptionPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        page = current<corvane::AccountOptionPage>();
        const auto listed = [] {
            const auto lists =
                platform::state::Registry::instance().tryFind<corvane::CustomListController>();
            if (!lists)
                return false;
            for (const auto& row : lists->customerList.get())
                if (row.username == QStringLiteral("Shree Auto Parts"))
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), where(), kStepTimeoutMs);
        // The save's toast goes before the next step clicks where it stood.
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(overlays != nullptr && overlays->toast() == nullptr, where(),
                                  kStepTimeoutMs);
        // The group and type lists were windows of their own: the main window takes the keys
        // again.
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "Transaction" -> "Quick Entry": a "Payment" of 120 from "Cash" to the supplier
    // added before, entered on the one-line form; its card shows in red; then it is deleted.
    void recordsAQuickEntry(corvane::FirstScreenGarage*& home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Quick Entry")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::QuickEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::QuickEntryListScreen* screen = current<corvane::QuickEntryListScreen>();
        corvane::QuickEntryController& entries = screen->controller();
        QVERIFY2(click(screen->addButton()), where());
        corvane::QuickEntryMobileForm* form = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((form = window_->findChild<corvane::QuickEntryMobileForm*>()) !=
                                      nullptr,
                                  where(), kStepTimeoutMs);
        // The cash account, the first the account list offers.
        const auto parties =
            platform::state::Registry::instance().find<corvane::GenericCustomerController>();
        QTRY_VERIFY2_WITH_TIMEOUT(!parties->cashBankList.isEmpty(), where(), kStepTimeoutMs);
        corvane::BorderTextField* account = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((account = form->findChild<corvane::BorderTextField*>(
                                       QStringLiteral("quickEntryAccountField"))) != nullptr,
                                  where(), kStepTimeoutMs);
        account->toggleDropdown();
        QTRY_VERIFY2_WITH_TIMEOUT(account->isDropdownOpen(), where(), kStepTimeoutMs);
        QTest::keyClick(account->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(account->dropdownPanel(), Qt::Key_Return);
        qint64 cash = 0;
        for (const auto& listed : parties->cashBankList.get())
            if (listed.username == QStringLiteral("Cash"))
                cash = listed.id.value_or(0);
        QTRY_COMPARE_WITH_TIMEOUT(entries.cashBankAccountId.get(), cash, kStepTimeoutMs);
        // The account list was a window of its own: the main window takes the keys again.
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        // The supplier, found by the first letters of its name.
        auto* party = form->findChild<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
            QStringLiteral("quickEntryPartyField"));
        QVERIFY2(party != nullptr && typeInto(party->editor(), QStringLiteral("Shree")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(party->suggestions().size() == 1 && showsSettledList(party, 1),
                                  where(), kStepTimeoutMs);
        QTest::keyClick(party->editor(), Qt::Key_Down);
        QTest::keyClick(party->editor(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(entries.selectedParty.get().has_value(), where(), kStepTimeoutMs);
        corvane::BorderTextField* type = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((type = form->findChild<corvane::BorderTextField*>(
                                       QStringLiteral("quickEntryTypeField"))) != nullptr,
                                  where(), kStepTimeoutMs);
        type->toggleDropdown();
        QTRY_VERIFY2_WITH_TIMEOUT(type->isDropdownOpen(), where(), kStepTimeoutMs);
        QTest::keyClick(type->dropdownPanel(), Qt::Key_Down);
        QTest::keyClick(type->dropdownPanel(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(entries.paymentReceiptType.get(), QStringLiteral("Payment"),
                                  kStepTimeoutMs);
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        auto* amount =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("quickEntryAmountField"));
        QVERIFY2(amount != nullptr, where());
        amount->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(amount->editor(), QStringLiteral("120"));
        QCOMPARE(entries.amountController.text(), QStringLiteral("120"));
        form->saveButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->saveButton(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM quick_entries WHERE amount_paise = 12000"),
            qint64(1), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(window_->findChild<corvane::QuickEntryMobileForm*>() == nullptr,
                                  where(), kStepTimeoutMs);
        // The red card of the payment.
        const auto payment = [&entries]() -> std::optional<corvane::QuickEntryData> {
            for (const auto& entry : entries.entries.get())
                if (entry.paymentReceiptType == QStringLiteral("Payment") &&
                    corvane::QuickEntryListScreen::amountTextOf(entry) == QStringLiteral("₹120"))
                    return entry;
            return std::nullopt;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(payment().has_value(), where(), kStepTimeoutMs);
        QCOMPARE(corvane::QuickEntryListScreen::amountColorOf(*payment()).rgb(),
                 corvane::detail::argb(corvane::Shades::alertRed).rgb());
        QCOMPARE(corvane::QuickEntryListScreen::titleOf(*payment()),
                 QStringLiteral("Shree Auto Parts"));
        // Deleted after its confirmation, once the closed sheet has let go of the dialog lock.
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        screen->confirmDelete(*payment());
        corvane::YesNoDialog* dialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((dialog = window_->findChild<corvane::YesNoDialog*>()) != nullptr,
                                  where(), kStepTimeoutMs);
        QPushButton* confirm = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Delete"))
                confirm = button;
        QVERIFY2(click(confirm), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM quick_entries WHERE amount_paise = 12000"),
            qint64(0), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!payment().has_value(), where(), kStepTimeoutMs);
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        QTRY_VERIFY2_WITH_TIMEOUT(overlays != nullptr && overlays->toast() == nullptr &&
                                      overlays->modalCount() == 0,
                                  where(), kStepTimeoutMs);
        window_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // Report > "Stock Report": the part used on the job card is listed with its outward
    // quantity; a click opens its stock ledger with the job card's line.
    void seesPartInStockReport(corvane::FirstScreenGarage* home, qint64 jobCardId) {
        // A part on the job card, kept the way the stand-in stores a job card's parts, when the
        // job card was saved without one.
        const qint64 partId = standin_->store().number(
            QStringLiteral("SELECT id FROM catalogue WHERE kind = 'product' ORDER BY id LIMIT 1"));
        standin_->store().exec(
            QStringLiteral("UPDATE job_cards SET products = ? WHERE id = ? AND"
                           " coalesce(products, '') NOT LIKE '%product_id%'"),
            {QStringLiteral("[{\"product_id\":%1,\"quantity\":\"2\",\"total_amount\":70100}]")
                 .arg(partId),
             jobCardId});
        const auto card = standin_->store().row(
            QStringLiteral("SELECT products FROM job_cards WHERE id = ?"), {jobCardId});
        QVERIFY2(card.has_value(), where());
        const auto lines = platform::json::tryParseJson(
            card->value(QStringLiteral("products")).toString().toStdString());
        QVERIFY2(lines && lines->is_array() && !lines->as_array().empty(), where());
        const boost::json::object& part = lines->as_array().at(0).as_object();
        const qint64 productId = part.at("product_id").to_number<qint64>();
        const QString quantity =
            QString::fromStdString(std::string(part.at("quantity").as_string()));
        // The books follow the card's parts (saved again with its status), and ten of the part
        // were bought before, so that the report lists it in stock.
        const auto owner = standin_->store().row(
            QStringLiteral("SELECT owner_id, customer_id, status FROM job_cards WHERE id = ?"),
            {jobCardId});
        QVERIFY2(owner.has_value(), where());
        const qint64 garage = owner->value(QStringLiteral("owner_id")).toLongLong();
        standin_->callAs(
            garage, QStringLiteral("garage_shop_jobcard_status_update"),
            platform::json::JsonObject{
                {"jobsheet_id", jobCardId},
                {"status", owner->value(QStringLiteral("status")).toString().toStdString()}});
        standin_->callAs(
            garage, QStringLiteral("purchase_add"),
            platform::json::JsonObject{
                {"payment_type", "Cash"},
                {"party_user_id", owner->value(QStringLiteral("customer_id")).toLongLong()},
                {"invoice_type", "Without GST"},
                {"inv_number", "E2E-P1"},
                {"inv_date", "2026-12-01"},
                {"taxable_amount", "2000.00"},
                {"total_amount", "2000.00"},
                {"final_total_amount", "2000.00"},
                {"items", boost::json::array{platform::json::JsonObject{{"item_name", "Part"},
                                                                        {"quantity", 10.0},
                                                                        {"taxable_amount", 2000.0},
                                                                        {"item_type", "goods"},
                                                                        {"type_id", productId}}}}});
        QVERIFY2(openFromDashboard(home, QStringLiteral("Stock Report")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/stockReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::StockReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* report = current<corvane::StockReportScreen>();
        const auto rowOf = [report, productId]() -> int {
            const auto& rows = report->controller()->load.list.items.get();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).productId == productId)
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
        const int row = rowOf();
        const auto& shown = report->controller()->load.list.items.at(row);
        QCOMPARE(shown.outwardQty ? shown.outwardQty->toDouble() : -1.0, quantity.toDouble());
        corvane::PagedListView* list = report->list();
        list->ensureRowVisible(row);
        list->layoutNow();
        QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(list->cardAt(row), QPoint(20, 20)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::StockProductLedgerScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* ledger = current<corvane::StockProductLedgerScreen>();
        QCOMPARE(ledger->controller()->productId, productId);
        QTRY_VERIFY2_WITH_TIMEOUT(ledger->controller()->list.items.size() >= 2, where(),
                                  kStepTimeoutMs);
        QVERIFY2(ledger->controller()->list.items.at(0).isOpeningLine(), where());
        QVERIFY2(pressesBack(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > Register > "Sales Register": the job card's bill is listed with its bill amount.
    void seesBillInSalesRegister(corvane::FirstScreenGarage* home, qint64 jobCardId) {
        const auto card = standin_->store().row(
            QStringLiteral("SELECT number, final_total_paise FROM job_cards WHERE id = ?"),
            {jobCardId});
        QVERIFY2(card.has_value(), where());
        // The card's number as the app shows it.
        const QString number = QStringLiteral("JC-%1").arg(
            card->value(QStringLiteral("number")).toLongLong(), 4, 10, QLatin1Char('0'));
        const qint64 paise = card->value(QStringLiteral("final_total_paise")).toLongLong();
        QVERIFY2(openFromDashboardGroup(home, QStringLiteral("Register"),
                                        QStringLiteral("Sales Register")),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(),
                                  QStringLiteral("/salesRegisterReport"), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::RegisterReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* screen = current<corvane::RegisterReportScreen>();
        const auto billed = [screen, &number]() -> std::optional<qint64> {
            for (const auto& row : screen->controller()->list.items.get())
                if (row.billNo == number)
                    return platform::number::Money::fromNumberOrZero(
                               row.billAmount ? row.billAmount->toDouble() : 0.0)
                        .paise();
            return std::nullopt;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(billed().has_value(), where(), kStepTimeoutMs);
        QCOMPARE(*billed(), paise);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > "Ledger": the account ledger lists the job card's customer; a click opens the
    // customer's personal ledger with the job card's bill and its payment.
    void seesCustomerInLedgers(corvane::FirstScreenGarage* home, qint64 jobCardId) {
        const QString customer =
            standin_->store()
                .row(QStringLiteral("SELECT c.name AS name FROM job_cards j JOIN customers c"
                                    " ON c.id = j.customer_id WHERE j.id = ?"),
                     {jobCardId})
                ->value(QStringLiteral("name"))
                .toString();
        QVERIFY2(!customer.isEmpty(), where());
        QVERIFY2(openFromDashboard(home, QStringLiteral("Ledger")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/accountLedger"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountLedgerScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* ledger = current<corvane::AccountLedgerScreen>();
        // The customer's row: the list is scrolled to its end, which asks for the next page,
        // until it is listed.
        const auto rowOf = [ledger, &customer]() -> int {
            const auto& rows = ledger->controller()->load.list.items.get();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).accountName == customer)
                    return i;
            if (QScrollBar* bar = ledger->list()->verticalScrollBar(); bar != nullptr)
                bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
        corvane::PagedListView* list = ledger->list();
        const int row = rowOf();
        list->ensureRowVisible(row);
        list->layoutNow();
        QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(list->cardAt(row), QPoint(20, 20)), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/personalLedger"),
                                  kStepTimeoutMs);
        auto* personal = current<corvane::PersonalLedgerScreen>();
        QVERIFY2(personal != nullptr, where());
        const auto types = [personal] {
            QStringList out;
            for (const auto& line : personal->controller()->load.list.items.get())
                out.append(line.voucherType.value_or(QString()));
            return out;
        };
        // The job card's bill and its payment, under types that open no other voucher.
        QTRY_VERIFY2_WITH_TIMEOUT(types().contains(QStringLiteral("Job Card")) &&
                                      (types().contains(QStringLiteral("Job Card Received")) ||
                                       types().contains(QStringLiteral("Job Card Advance"))),
                                  qPrintable(types().join(u'|')), kStepTimeoutMs);
        QCOMPARE(personal->titleText(), customer);
        QVERIFY2(pressesBack(), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > "Employee Report": the employee assigned to the delivered job card is listed
    // with the deliveries the stand-in holds for that employee, and the card shows them.
    void seesEmployeeInEmployeeReport(corvane::FirstScreenGarage* home, qint64 garageId) {
        // The delivered job card of the work report step; its crew is the garage's first
        // employee when nobody was assigned to it on the way.
        const qint64 cardId = standin_->store().number(
            QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ? AND"
                           " status = 'Delivered'"),
            {garageId});
        QVERIFY2(cardId != 0, where());
        QString assigned =
            standin_->store()
                .row(QStringLiteral("SELECT employee_ids FROM job_cards WHERE id = ?"), {cardId})
                ->value(QStringLiteral("employee_ids"))
                .toString()
                .section(QLatin1Char(','), 0, 0);
        if (assigned.isEmpty()) {
            assigned = QString::number(standin_->store().number(
                QStringLiteral("SELECT id FROM employees WHERE owner_id = ? ORDER BY id LIMIT 1"),
                {garageId}));
            standin_->store().exec(
                QStringLiteral("UPDATE job_cards SET employee_ids = ? WHERE id = ?"),
                {assigned, cardId});
        }
        QVERIFY2(!assigned.isEmpty(), where());
        const QString name =
            standin_->store()
                .row(QStringLiteral("SELECT name FROM employees WHERE id = ?"), {assigned})
                ->value(QStringLiteral("name"))
                .toString();
        qint64 deliveries = 0;
        for (const QVariantMap& card : standin_->store().rows(
                 QStringLiteral("SELECT employee_ids FROM job_cards WHERE owner_id = ? AND"
                                " status = 'Delivered'"),
                 {garageId}))
            if (card.value(QStringLiteral("employee_ids"))
                    .toString()
                    .split(QLatin1Char(','))
                    .contains(assigned))
                ++deliveries;
        // The Report group's entry, shown on the Dashboard itself.
        QVERIFY2(openFromDashboard(home, QStringLiteral("Employee Report")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/employeeReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::EmployeeReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* report = current<corvane::EmployeeReportScreen>();
        const auto rowOf = [report, &name]() -> int {
            const auto& rows = report->controller()->reportList.get();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).employeeName == name)
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
        const int row = rowOf();
        QCOMPARE(report->controller()->reportList.at(row).deliveryCount.value_or(0), deliveries);
        corvane::PagedListView* list = report->list();
        list->ensureRowVisible(row);
        list->layoutNow();
        QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
        auto* card = qobject_cast<corvane::EmployeeReportCard*>(list->cardAt(row));
        QVERIFY2(card != nullptr &&
                     card->valueText(QStringLiteral("Delivery")) == QString::number(deliveries),
                 where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Commission > "Commission Report": the delivered job card is listed with its bill amount; the
    // tile of the employee on it reloads the report for that employee alone, headed by the name.
    void seesJobCardInCommissionReport(corvane::FirstScreenGarage* home, qint64 garageId) {
        const qint64 cardId = standin_->store().number(
            QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ? AND"
                           " status = 'Delivered'"),
            {garageId});
        const qint64 employeeId =
            standin_->store()
                .row(QStringLiteral("SELECT employee_ids FROM job_cards WHERE id = ?"), {cardId})
                ->value(QStringLiteral("employee_ids"))
                .toString()
                .section(QLatin1Char(','), 0, 0)
                .toLongLong();
        QVERIFY2(cardId != 0 && employeeId != 0, where());
        // The Commission group's sheet; its "Commission Report" entry, not the one of the
        // Employee group on the Dashboard behind it.
        QVERIFY2(openFromDashboard(home, QStringLiteral("Commission")), where());
        corvane::MenuGridCard* entry = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* tile : window_->findChildren<corvane::MenuGridCard*>())
                    if (tile->isVisible() && tile->text() == QStringLiteral("Commission Report") &&
                        !home->screenAt(4)->isAncestorOf(tile))
                        entry = tile;
                return entry != nullptr;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(entry), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/commissionReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CommissionReport>() != nullptr,
                                  where() + " page: " +
                                      (navigator()->currentPage()
                                           ? navigator()->currentPage()->metaObject()->className()
                                           : "none"),
                                  kStepTimeoutMs);
        auto* report = current<corvane::CommissionReport>();
        const auto rowOf = [report, cardId]() -> int {
            const auto& rows = report->controller()->reportList.get();
            for (int i = 0; i < rows.size(); ++i)
                if (rows.at(i).id == cardId)
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
        const int row = rowOf();
        const QString bill = corvane::CommissionReportRows::billAmount(
            report->controller()->reportList.at(row), false);
        QVERIFY2(bill != QStringLiteral("0"), where());
        corvane::PagedListView* list = report->list()->list();
        list->ensureRowVisible(row);
        list->layoutNow();
        QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
        QStringList shown;
        for (const QLabel* label : list->cardAt(row)->findChildren<QLabel*>())
            shown.append(label->text());
        QVERIFY2(shown.join(u'|').contains(bill), qPrintable(shown.join(u'|')));

        QAbstractButton* tile = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* each : report->findChildren<QAbstractButton*>(
                         QStringLiteral("employeePerformanceTile")))
                    if (each->property("employeeId").toString() == QString::number(employeeId))
                        tile = each;
                return tile != nullptr;
            }(),
            where(), kStepTimeoutMs);
        const QString name = tile->accessibleName();
        QVERIFY2(click(tile), where());
        QTRY_COMPARE_WITH_TIMEOUT(report->controller()->selectedEmployeeId.get(),
                                  QString::number(employeeId), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!report->controller()->isLoading.get() &&
                                      report->controller()->hasLoadedOnce.get() && rowOf() >= 0,
                                  where(), kStepTimeoutMs);
        QCOMPARE(report->list()->headings().constFirst(),
                 QStringLiteral("Commission Summary - ") + name);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > "Cash": the cash book lists the 100.25 received in cash on a job card.
    // The Marketplace tab: a product opens on its own page, goes into the cart there and shows
    // in "My Cart"; the business's own public page opens by its route with the owner's bar.
    void buysFromMarketplace(corvane::FirstScreenGarage* home) {
        const int before = home->currentIndex();
        QVERIFY2(click(home->navBar()->itemButton(1)), where());
        corvane::GenericShopScreen* shop = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (shop = qobject_cast<corvane::GenericShopScreen*>(home->screenAt(1))) != nullptr &&
                shop->body()->rowCount() > 0 && shop->body()->cardAt(0) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(click(shop->body()->cardAt(0), QPoint(8, 8)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ShopDetailPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::ShopDetailPage* page = current<corvane::ShopDetailPage>();
        const qint64 productId = page->product().id.value_or(0);
        QVERIFY2(productId > 0, where());
        QVERIFY2(click(page->bottomBar()->cartButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->bottomBar()->cartButton()->text() ==
                                      QStringLiteral("Remove from Cart"),
                                  where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);

        navigator()->pushNamed(QStringLiteral("/cart"));
        corvane::GenericShopScreen* cart = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((cart = current<corvane::GenericShopScreen>()) != nullptr &&
                                      cart->body()->rowCount() == 1,
                                  where(), kStepTimeoutMs);
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT product_id FROM shelves WHERE kind = 'cart'")),
                 productId);
        QVERIFY2(pressesBack(), where());

        const qint64 me = standinCount("SELECT id FROM users WHERE login_type = 'garage'"
                                       " AND phone = '9876543210'");
        navigator()->pushNamed(QStringLiteral("/garageShopProfile"),
                               QVariantMap{{QStringLiteral("garageId"), QString::number(me)}});
        corvane::GarageShopProfilePage* profile = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((profile = current<corvane::GarageShopProfilePage>()) !=
                                          nullptr &&
                                      profile->controller()->garage.get().has_value(),
                                  where(), kStepTimeoutMs);
        QCOMPARE(profile->controller()->garage.get()->id, std::optional<qint64>(me));
        QTRY_COMPARE_WITH_TIMEOUT(
            profile->bottomBarLabels(),
            QStringList({QStringLiteral("Edit Profile"), QStringLiteral("Activity")}),
            kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        // Back on the tab the run was on.
        QVERIFY2(click(home->navBar()->itemButton(before)), where());
        QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), before, kStepTimeoutMs);
    }

    void seesCashPaymentInCashBook(corvane::FirstScreenGarage* home) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Cash")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/cashReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CashBankReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::CashBankReportScreen* book = current<corvane::CashBankReportScreen>();
        const auto rowOf = [book]() -> int {
            const auto& rows = book->controller()->load.list.items.get();
            for (int i = 0; i < rows.size(); ++i)
                if (corvane::CashBankReportRows::amountText(rows.at(i)) ==
                    QStringLiteral("₹100.25"))
                    return i;
            return -1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
        corvane::PagedListView* list = book->list();
        const int row = rowOf();
        list->ensureRowVisible(row);
        list->layoutNow();
        QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
        QStringList shown;
        if (auto* card = qobject_cast<corvane::GenericAccountMobileCard*>(list->cardAt(row)))
            for (const auto& piece : card->pieces())
                shown.append(piece.text);
        QVERIFY2(shown.contains(QStringLiteral("₹100.25")), qPrintable(shown.join(u'|')));
        QVERIFY2(book->summaryTitles().contains(QStringLiteral("Total Receipted")), where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > "GST Report": with the kind "Sales Invoice" chosen in its filter sheet, "Total
    // GST" is the tax of the garage's job cards (the GST service's half-paisa CGST and SGST
    // among it) and sales invoices, to the paisa.
    void seesJobCardGstInGstReport(corvane::FirstScreenGarage* home, qint64 garageId) {
        qint64 gstPaise = 0;
        for (const standin::JobCardTax& card : standin::jobCardTaxes(standin_->store(), garageId))
            gstPaise += card.gst();
        QVERIFY2(gstPaise > 0, where());
        // The sales invoices of the business are sales too.
        gstPaise += standin_->store().number(
            QStringLiteral("SELECT coalesce(sum(sgst_paise + cgst_paise + igst_paise), 0) FROM"
                           " vouchers WHERE owner_id = ? AND kind = 'sale'"),
            {garageId});
        const QString expected = corvane::AccountingStatCards::statValueText(
            QStringLiteral("₹") + standin::Paise::toText(gstPaise));
        QVERIFY2(openFromDashboard(home, QStringLiteral("GST Report")), where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/gstReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GstReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::GstReportScreen* report = current<corvane::GstReportScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(!report->controller()->load.list.items.isEmpty(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(report->searchRow()->filterButton()), where());
        corvane::GenericFilterSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = window_->findChild<corvane::GenericFilterSheet*>()) !=
                                      nullptr,
                                  where(), kStepTimeoutMs);
        QAbstractButton* chip = nullptr;
        for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
            if (button->property("option").toString() == QLatin1String("Sales Invoice"))
                chip = button;
        QVERIFY2(chip != nullptr && click(chip), where());
        QVERIFY2(click(sheet->applyButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(report->cardTitles().value(4), QStringLiteral("Total GST"),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(report->cardValues().value(4), expected, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    // Report > "Balance Sheet" > "Profit & Loss": the credit side's "Sales Account" opens to
    // "Service Income", the job cards' services before tax.
    void seesJobCardIncomeInProfitAndLoss(corvane::FirstScreenGarage* home, qint64 garageId) {
        qint64 servicePaise = 0;
        for (const standin::JobCardTax& card : standin::jobCardTaxes(standin_->store(), garageId))
            servicePaise += card.serviceTaxable;
        QVERIFY2(servicePaise > 0, where());
        const QString expected = QStringLiteral("₹") + standin::Paise::toText(servicePaise);
        QVERIFY2(openFromDashboardGroup(home, QStringLiteral("Balance Sheet"),
                                        QStringLiteral("Profit & Loss")),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/profitLossReport"),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FinalAccountReportScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FinalAccountReportScreen* report = current<corvane::FinalAccountReportScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(report->body() == corvane::FinalAccountReportScreen::Body::Tabs,
                                  where(), kStepTimeoutMs);
        auto* bar = report->findChild<corvane::CustomSegmentedTabBar*>();
        QVERIFY2(bar != nullptr && click(bar->segment(1)), where());
        QTRY_COMPARE_WITH_TIMEOUT(report->selectedTab(), 1, kStepTimeoutMs);
        corvane::FinalAccountGroupModel* model = report->groupModel();
        const auto rowNamed = [model](const QString& name) {
            for (int i = 0; i < model->rowCount(); ++i)
                if (model->rowAt(i).name == name)
                    return i;
            return -1;
        };
        const int sales = rowNamed(QStringLiteral("Sales Account"));
        QVERIFY2(sales >= 0, where());
        QListView* list = report->groupList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(model->index(sales)).center());
        QTRY_VERIFY2_WITH_TIMEOUT(rowNamed(QStringLiteral("Service Income")) >= 0, where(),
                                  kStepTimeoutMs);
        const QString shown = model->rowAt(rowNamed(QStringLiteral("Service Income"))).amount;
        QVERIFY2(platform::number::Money::fromText(shown) ==
                     platform::number::Money::fromPaise(servicePaise),
                 qPrintable(shown + QStringLiteral(" for ") + expected));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
    }

    void signsInChoosesGarageAndLogsOut() {
        readTermsBeforeSignIn();
        if (QTest::currentTestFailed())
            return;
        signUp(kPhone, kName, kEmail, QStringLiteral("Garage"));
        if (QTest::currentTestFailed())
            return;

        // The garage's first screen: the owner's shell on Home, its bar along the bottom.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenGarage* home = current<corvane::FirstScreenGarage>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/garage")});
        QTRY_VERIFY2_WITH_TIMEOUT(home->initialTabHandled() && home->currentIndex() == 0, where(),
                                  kStepTimeoutMs);
        QVERIFY2(home->screenAt(0) != nullptr, where());
        QCOMPARE(home->navBar()->isRail(), window_->width() >= corvane::ShellNavBar::kRailMinWidth);
        // The Job Card tab and the home's tiles wait for a complete business profile; a new
        // garage's is not (step 3): the profile dialog's "Add Profile" opens the business
        // profile, where the owner adds the Card/Board photo, names the business, picks its
        // location and saves it.
        completeBusinessProfile();
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        platform::services::Preferences& prefs = Services::instance().preferences();
        QCOMPARE(prefs.getBool(corvane::Constants::kIsLoggedIn), std::optional<bool>(true));
        QCOMPARE(standinCount("SELECT count(*) FROM sessions"), 1);
        QCOMPARE(standinCount("SELECT count(*) FROM users WHERE login_type = 'garage'"
                              " AND verify_email = 1"),
                 1);

        // A job card as a user makes it from the garage home: the garage's customer and vehicle
        // are on the service; the rail's "Job Card" button opens the form, a typed number finds
        // the vehicle and choosing it fills its owner, a service is ticked on the selection
        // page, the bill shows its lines, and "Create Job Card" saves it.
        const qint64 garageId =
            standinCount("SELECT id FROM users WHERE login_type = 'garage' LIMIT 1");
        // Another business's customer first, so the owner's id is not the garage's own.
        standin_->store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, created_at) VALUES (?, ?, ?)"),
            {garageId + 100, QStringLiteral("Elsewhere"), QStringLiteral("2026-12-16 09:00:00")});
        const qint64 ownerId = standin_->store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, created_at)"
                           " VALUES (?, ?, ?, ?, ?)"),
            {garageId, QStringLiteral("Ravi Kumar"), QStringLiteral("+91"),
             QStringLiteral("9812345678"), QStringLiteral("2026-12-16 10:00:00")});
        standin_->store().insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " vehicle_name, created_at) VALUES (?, ?, ?, ?, ?)"),
            {garageId, ownerId, QStringLiteral("KA01AB1234"), QStringLiteral("Swift"),
             QStringLiteral("2026-12-16 10:00:00")});
        // The service the job card is made with costs Rs 150.50 in the garage's catalogue.
        const qint64 serviceId =
            standinCount("SELECT id FROM catalogue WHERE kind = 'service' ORDER BY id LIMIT 1");
        QVERIFY(serviceId > 0);
        standin_->store().exec(
            QStringLiteral("UPDATE catalogue SET price_paise = 15050 WHERE id = ?"), {serviceId});

        const QSize narrowWindow = window_->size();
        window_->resize(1280, narrowWindow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(home->navBar()->isRail(), where(), kStepTimeoutMs);
        QVERIFY2(click(home->navBar()->itemButton(2)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 2 && qobject_cast<corvane::JobSheetForm*>(
                                                                   home->screenAt(2)) != nullptr,
                                  where(), kStepTimeoutMs);
        qint64 jobCardId = 0;
        {
            auto* form = qobject_cast<corvane::JobSheetForm*>(home->screenAt(2));
            QTRY_VERIFY2_WITH_TIMEOUT(form->state()->genericForm() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::GenericJobsheetController& jobsheet = *form->params().controller;
            QTRY_VERIFY2_WITH_TIMEOUT(form->state()->isSetUp(), where(), kStepTimeoutMs);
            QVERIFY2(jobsheet.followUpDateTime.get().has_value(), where());
            QVERIFY2(pickVehicle(form, QStringLiteral("KA01"), QStringLiteral("KA01AB1234")),
                     where());
            QTRY_COMPARE_WITH_TIMEOUT(jobsheet.ownerName().text(), QStringLiteral("Ravi Kumar"),
                                      kStepTimeoutMs);
            QCOMPARE(jobsheet.mobile().text(), QStringLiteral("9812345678"));
            QCOMPARE(jobsheet.selectedCustomer.get()->id, std::optional(ownerId));
            QCOMPARE(jobsheet.serviceSelectionController->customerId, std::optional(ownerId));
            corvane::GenericJobsheetForm* jobForm = form->state()->genericForm();
            auto* meter =
                jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
            QVERIFY2(meter != nullptr, where());
            QVERIFY2(typeInto(meter->editor(), QStringLiteral("45210")), where());

            // The services and parts card's add button opens the selection page, where the
            // service is ticked with the mouse and "Save" brings it back to the form.
            ticksServiceOnSelectionPage(jobForm, serviceId);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(jobsheet.serviceSelectionController->selectedServices.size(), 1);
            QCOMPARE(jobsheet.serviceSelectionController->selectedServices.at(0).id,
                     std::optional(serviceId));

            // The bill's lines as the screen shows them.
            corvane::BillAmountCard* bill = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((bill = jobForm->findChild<corvane::BillAmountCard*>(
                                           QStringLiteral("billAmountCard"))) != nullptr &&
                                          bill->totalBillAmount().paise() >= 15050,
                                      where(), kStepTimeoutMs);
            const QStringList lines = bill->rowLabels();
            QVERIFY2(lines.contains(QStringLiteral("Total Bill Amount")),
                     qPrintable(lines.join(QStringLiteral(" | "))));
            QVERIFY2(!bill->valueOf(QStringLiteral("Total Bill Amount")).isEmpty(), where());
            const qint64 billPaise = bill->totalBillAmount().paise();

            auto* submit = jobForm->submitButton();
            QVERIFY2(submit != nullptr && submit->text() == QStringLiteral("Create Job Card"),
                     where());
            QVERIFY2(click(submit), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standinCount("SELECT count(*) FROM job_cards WHERE meter_reading = '45210'"), 1,
                kStepTimeoutMs);
            jobCardId = standinCount("SELECT id FROM job_cards WHERE meter_reading = '45210'");
            QCOMPARE(standin_->store().number(
                         QStringLiteral("SELECT count(*) FROM job_cards WHERE id = ? AND"
                                        " owner_id = ? AND services LIKE ? AND"
                                        " final_total_paise = ?"),
                         {jobCardId, garageId,
                          QStringLiteral("%\"service_id\":%1,%").arg(serviceId), billPaise}),
                     1);
        }
        // The home's "Job Card" list shows the new card.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 0, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* card : home->screenAt(0)->findChildren<corvane::JobsheetCard*>())
                    if (card->id() == QString::number(jobCardId))
                        return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
        // An employee added from the employee list's "Add Employee".
        addsAnEmployee(home);
        if (QTest::currentTestFailed())
            return;
        window_->resize(narrowWindow.width(), narrowWindow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(!home->navBar()->isRail(), where(), kStepTimeoutMs);
        {
            // It opens again from the home's list, a click on its card, with its vehicle and
            // its service at its price.
            QVERIFY2(home->currentIndex() == 0, where());
            corvane::JobsheetCard* listed = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    listed = nullptr;
                    for (auto* card : home->screenAt(0)->findChildren<corvane::JobsheetCard*>())
                        if (card->isVisible() && card->id() == QString::number(jobCardId))
                            listed = card;
                    return listed != nullptr;
                }(),
                where(), kStepTimeoutMs);
            QVERIFY2(click(listed->card(), QPoint(20, 20)), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::JobSheetForm>() != nullptr &&
                                          current<corvane::JobSheetForm>() != home->screenAt(2),
                                      where(), kStepTimeoutMs);
            corvane::JobSheetForm* editPage = current<corvane::JobSheetForm>();
            const std::shared_ptr<corvane::GenericJobsheetController> jobsheet =
                editPage->params().controller;
            corvane::GenericServiceSelectionController& selection =
                *jobsheet->serviceSelectionController;
            QVERIFY(jobsheet->isEditMode.get());
            QTRY_VERIFY2_WITH_TIMEOUT(
                editPage->state()->genericForm() != nullptr && !jobsheet->isJobsheetNotLoaded() &&
                    jobsheet->vehicleNumberController.text() == QStringLiteral("KA01AB1234"),
                where(), kStepTimeoutMs);
            QCOMPARE(jobsheet->selectedJobsheetId.get(), std::optional(QString::number(jobCardId)));
            QCOMPARE(jobsheet->meterReadingController.text(), QStringLiteral("45210"));
            QCOMPARE(selection.selectedServices.size(), 1);
            QCOMPARE(selection.priceControllers.value(serviceId)->text(), QStringLiteral("150.5"));
            corvane::GenericJobsheetForm* editForm = editPage->state()->genericForm();

            // On the selection page the service's price is typed over: "Save" writes it back
            // to the catalogue.
            {
                corvane::GenericServiceSelectionScreen* priced = opensSelectionPage(editForm);
                QVERIFY2(priced != nullptr, where());
                QVERIFY2(clicksSelectionTab(priced, QStringLiteral("Services")), where());
                const QString key = QStringLiteral("service_%1").arg(serviceId);
                const auto rowOf = [priced, &key] {
                    return selectionRow(priced, QStringLiteral("Services"), key);
                };
                QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                          kStepTimeoutMs);
                if (selection.isWithGst.get()) {
                    typesOver(rowOf, "serviceHsnField", QStringLiteral("9987"));
                    const auto rate = [&rowOf]() -> corvane::BorderTextField* {
                        corvane::SelectionItemRow* row = rowOf();
                        return row != nullptr ? row->findChild<corvane::BorderTextField*>(
                                                    QStringLiteral("serviceGstField"))
                                              : nullptr;
                    };
                    QTRY_VERIFY2_WITH_TIMEOUT(rate() != nullptr && rate()->isVisible(), where(),
                                              kStepTimeoutMs);
                    QVERIFY2(picksFromList(rate(), QStringLiteral("18")), where());
                }
                typesOver(rowOf, "servicePriceField", QStringLiteral("175"));
                QVERIFY2(click(priced->saveButton()), where());
                QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() ==
                                              nullptr,
                                          where(), kStepTimeoutMs);
            }
            QTRY_COMPARE_WITH_TIMEOUT(standinCount("SELECT price_paise FROM catalogue WHERE"
                                                   " kind = 'service' ORDER BY id LIMIT 1"),
                                      17500, kStepTimeoutMs);
            QCOMPARE(selection.selectedServices.at(0).price, std::optional(175.0));

            // On the selection page a service and a spare part are picked in their tabs by
            // mouse, the part's price is edited in its editor, and "Save" writes it back.
            auto* page = opensSelectionPage(editForm);
            QVERIFY2(page != nullptr, where());
            const auto pickFirstUnpicked = [&](const QString& label) -> corvane::SelectionItemRow* {
                if (!clicksSelectionTab(page, label))
                    return nullptr;
                auto* tab = qobject_cast<corvane::SelectionListTab*>(page->tabBody(label));
                if (!tab || !QTest::qWaitFor([tab] { return tab->rowCount() > 1; }, kStepTimeoutMs))
                    return nullptr;
                tab->list()->layoutNow();
                for (auto* row : tab->list()->findChildren<corvane::SelectionItemRow*>())
                    if (row->isVisible() && !row->isPicked()) {
                        const QString key = row->key();
                        if (!click(row->middle()))
                            return nullptr;
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        QCoreApplication::processEvents();
                        tab->list()->layoutNow();
                        for (auto* picked : tab->list()->findChildren<corvane::SelectionItemRow*>())
                            if (picked->isVisible() && picked->key() == key && picked->isPicked())
                                return picked;
                        return nullptr;
                    }
                return nullptr;
            };
            QVERIFY2(pickFirstUnpicked(QStringLiteral("Services")), where());
            corvane::SelectionItemRow* partRow = pickFirstUnpicked(QStringLiteral("Spare Parts"));
            QVERIFY2(partRow, where());
            const qint64 partId = partRow->key().mid(QStringLiteral("part_").size()).toLongLong();
            QLineEdit* partPrice = nullptr;
            for (auto* field :
                 partRow->findChildren<corvane::BorderTextField*>(QStringLiteral("partPriceField")))
                if (field->isVisible())
                    partPrice = field->editor();
            QVERIFY2(partPrice, where());
            QVERIFY2(click(partPrice), where());
            partPrice->selectAll();
            QTest::keyClicks(partPrice, QStringLiteral("999"));
            QVERIFY2(click(page->saveButton()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                      where(), kStepTimeoutMs);
            QCOMPARE(selection.selectedServices.size(), 2);
            QCOMPARE(selection.selectedVehicleProducts.size(), 1);
            QCOMPARE(
                standin_->store().number(
                    QStringLiteral("SELECT price_paise FROM catalogue WHERE id = ?"), {partId}),
                99900);
            // The app bar's back arrow leaves the job card for the home; the next new job card
            // starts from a clean form, as entering the Job Card tab leaves it.
            QVERIFY2(click(editPage->findChild<QToolButton*>(QStringLiteral("appBarBack"))),
                     where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // Notifications: the user's and the administrators' lists show; marking all read is
        // confirmed in a dialog and reaches the service.
        const QString notify = QStringLiteral(
            "INSERT INTO notifications (user_id, from_admin, title, message, created_at)"
            " VALUES (?, ?, ?, ?, '2026-12-16')");
        standin_->store().insert(notify, {garageId, 0, QStringLiteral("Job card ready"),
                                          QStringLiteral("KA01AB1234 is ready")});
        standin_->store().insert(notify, {garageId, 1, QStringLiteral("New plans"),
                                          QStringLiteral("AMC plans are here")});
        // The bell on the home's app bar opens them.
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 0 && home->screenAt(0) != nullptr,
                                  where(), kStepTimeoutMs);
        QToolButton* bell = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (bell = home->screenAt(0)->findChild<QToolButton*>(QStringLiteral("homeBellButton"))) !=
                    nullptr &&
                bell->isVisible() && bell->accessibleName() == QStringLiteral("Notifications"),
            where(), kStepTimeoutMs);
        QVERIFY2(click(bell), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::NotificationPage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::NotificationPage* notifications = current<corvane::NotificationPage>();
        QTRY_COMPARE_WITH_TIMEOUT(notifications->findChildren<corvane::NotificationCard*>().size(),
                                  2, kStepTimeoutMs);
        QPushButton* markAll = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((markAll = notifications->findChild<QPushButton*>(
                                       QStringLiteral("markAllButton"))) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(markAll), where());
        corvane::CustomLogoutDialog* markDialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((markDialog = window_->findChild<corvane::CustomLogoutDialog*>(
                                       QStringLiteral("markReadDialog"))) != nullptr &&
                                      markDialog->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(markDialog->findChild<QPushButton*>(QStringLiteral("dialogConfirmButton"))),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standinCount("SELECT count(*) FROM notifications WHERE is_read = 0"), 0,
            kStepTimeoutMs);
        QVERIFY(pressesBack());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();

        // A customer is added through the customer form.
        addsACustomerOnTheForm(home, QStringLiteral("9898989898"), QStringLiteral("Asha Patel"),
                               QStringLiteral("asha@example.com"));
        if (QTest::currentTestFailed())
            return;

        // A vehicle is registered for that customer: "Add Vehicle" on the vehicle list of the
        // Dashboard's "Vehicle" entry opens the registration screen; the customer's phone typed
        // finds the customer, and the number and name typed are saved for them.
        {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Vehicle")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleList>() != nullptr &&
                                          current<corvane::VehicleList>()->list() != nullptr,
                                      where(), kStepTimeoutMs);
            corvane::VehicleList* list = current<corvane::VehicleList>();
            QAbstractButton* add = list->list()->addButton();
            QVERIFY2(add != nullptr && add->text() == QStringLiteral("Add Vehicle"), where());
            QVERIFY2(click(add), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleForm>() != nullptr, where(),
                                      kStepTimeoutMs);

            corvane::VehicleForm* page = current<corvane::VehicleForm>();
            const std::shared_ptr<corvane::GenericVehicleController> vehicles = page->controller();
            QTRY_VERIFY2_WITH_TIMEOUT(page->isOpened(), where(), kStepTimeoutMs);
            const auto fieldEditor = [page](const char* name) -> QWidget* {
                auto* field = page->findChild<QWidget*>(QString::fromLatin1(name));
                return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
            };
            QVERIFY2(typeInto(fieldEditor("mobileField"), QStringLiteral("9898989898")), where());
            // The number typed finds the customer: the owner block picks it.
            QTRY_VERIFY2_WITH_TIMEOUT(
                vehicles->customerSelection->selectedCustomer.get().has_value(), where(),
                kStepTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(vehicles->ownerName().text(), QStringLiteral("Asha Patel"),
                                      kStepTimeoutMs);
            // The form keeps the main window active: typing goes straight to its fields.
            QVERIFY2(QTest::qWaitForWindowActive(page->window()), where());
            QVERIFY2(typeInto(fieldEditor("vehicleNumberField"), QStringLiteral("mh12ab1234")),
                     where());
            QVERIFY2(typeInto(fieldEditor("vehicle_name_field"), QStringLiteral("swift")), where());
            auto* save =
                page->findChild<corvane::NormalButton*>(QStringLiteral("saveVehicleButton"));
            QVERIFY2(save != nullptr && save->text() == QStringLiteral("Save Vehicle"), where());
            QVERIFY2(click(save), where());
            // The save closes the form back to the list (a failed save keeps it open).
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleList>() == list, where(),
                                      kStepTimeoutMs);
            QCOMPARE(standinCount("SELECT count(*) FROM vehicles v JOIN customers c"
                                  " ON c.id = v.customer_id WHERE v.vehicle_number = 'MH12AB1234'"
                                  " AND v.vehicle_name = 'SWIFT' AND c.phone = '9898989898'"),
                     1);
            QVERIFY2(pressesBack(), where());
        }
        platform::state::Registry::instance().remove<corvane::GenericVehicleController>();
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        // The customer book: the Dashboard's "Customer" entry opens the list, which finds the
        // customer added above by a search and opens it in the customer form.
        {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Customer")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerList>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::CustomerList* page = current<corvane::CustomerList>();
            QTRY_VERIFY2_WITH_TIMEOUT(page->list() != nullptr &&
                                          page->list()->body()->shown() ==
                                              corvane::PagedListView::Shown::Rows,
                                      where(), kStepTimeoutMs);
            QVERIFY2(typeInto(page->list()->searchRow()->searchField()->editor(),
                              QStringLiteral("Asha")),
                     where());
            const auto lists =
                platform::state::Registry::instance().find<corvane::CustomListController>();
            QTRY_VERIFY2_WITH_TIMEOUT(lists->customerList.size() == 1 &&
                                          lists->customerList.at(0).username ==
                                              std::optional<QString>(QStringLiteral("Asha Patel")),
                                      where(), kStepTimeoutMs);
            corvane::PagedListView* rows = page->list()->body();
            rows->layoutNow();
            auto* card = qobject_cast<corvane::CustomerCard*>(rows->cardAt(0));
            QVERIFY2(card != nullptr, where());
            QTest::mouseClick(card->card(), Qt::LeftButton, {}, QPoint(20, 20));
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerForm>() != nullptr, where(),
                                      kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerList>() != nullptr, where(),
                                      kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // The vehicle list: the Dashboard's "Vehicle" entry opens the list, which finds the
        // vehicle registered above by a search and opens it in the registration screen for
        // editing.
        {
            // The list's rows are the business home's: the shell's home controller.
            QVERIFY2(openFromDashboard(home, QStringLiteral("Vehicle")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleList>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::VehicleList* page = current<corvane::VehicleList>();
            QTRY_VERIFY2_WITH_TIMEOUT(page->list()->body()->shown() ==
                                          corvane::PagedListView::Shown::Rows,
                                      where(), kStepTimeoutMs);
            QVERIFY2(typeInto(page->list()->searchField()->editor(), QStringLiteral("MH12")),
                     where());
            const std::shared_ptr<corvane::GarageEmpHomeController> shown = page->home();
            QTRY_VERIFY2_WITH_TIMEOUT(shown->vehicleSearch.get() == QStringLiteral("MH12") &&
                                          shown->vehicleList.size() == 1 &&
                                          shown->vehicleList.at(0).vehicleNumber ==
                                              std::optional<QString>(QStringLiteral("MH12AB1234")),
                                      where(), kStepTimeoutMs);
            corvane::PagedListView* rows = page->list()->body();
            rows->layoutNow();
            auto* card = qobject_cast<corvane::CustomerCard*>(rows->cardAt(0));
            QVERIFY2(card != nullptr, where());
            QTest::mouseClick(card->card(), Qt::LeftButton, {}, QPoint(20, 20));
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleForm>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::VehicleForm* form = current<corvane::VehicleForm>();
            QCOMPARE(form->title(), QStringLiteral("Edit Vehicle"));
            QTRY_VERIFY2_WITH_TIMEOUT(form->isOpened() &&
                                          form->controller()->vehicleNumberController.text() ==
                                              QStringLiteral("MH12AB1234") &&
                                          form->controller()->ownerName().text() ==
                                              QStringLiteral("Asha Patel"),
                                      where(), kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleList>() != nullptr, where(),
                                      kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }
        platform::state::Registry::instance().remove<corvane::GenericVehicleController>();

        // The garment catalogue: "/garment-form" adds a garment with its price and closes.
        {
            // By route: no menu entry, tab or button of the garage's screens opens this form.
            QVERIFY2(navigator()->pushNamed(QStringLiteral("/garment-form")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GarmentFormScreen>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::GarmentFormScreen* page = current<corvane::GarmentFormScreen>();
            const auto editorOf = [page](const char* name) -> QWidget* {
                auto* field = page->findChild<corvane::BorderTextField*>(QString::fromLatin1(name));
                return field != nullptr ? field->editor() : nullptr;
            };
            QVERIFY2(typeInto(editorOf("garmentNameField"), QStringLiteral("Silk Saree")), where());
            QVERIFY2(typeInto(editorOf("garmentPriceField"), QStringLiteral("150")), where());
            QVERIFY2(click(page->findChild<QWidget*>(QStringLiteral("garmentSaveButton"))),
                     where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            QCOMPARE(standinCount("SELECT count(*) FROM garments WHERE name = 'Silk Saree'"
                                  " AND price = '150'"),
                     1);
            home = current<corvane::FirstScreenGarage>();
        }

        // The catalogue: the Dashboard's "Product Manage" opens it; on the "Services" and then
        // the "Products" tab the list's add button opens the catalogue form, where a service and
        // a product are added; each save reaches the service with its price to the paise and
        // closes the page back to the catalogue, which lists the new item on its tab.
        QVERIFY2(openFromDashboard(home, QStringLiteral("Product Manage")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ShopProductServiceList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::ShopProductServiceList* catalogue = current<corvane::ShopProductServiceList>();
        const auto catalogueLists = [](corvane::GenericProductServiceList* list,
                                       const QString& name) {
            for (const auto& row : list->visibleRows())
                if (row.name == name)
                    return true;
            return false;
        };
        for (const bool service : {true, false}) {
            const int tabIndex = service ? 1 : 0;
            QVERIFY2(click(catalogue->tabBar()->segment(tabIndex)), where());
            QTRY_COMPARE_WITH_TIMEOUT(catalogue->currentTab(), tabIndex, kStepTimeoutMs);
            corvane::GenericProductServiceList* itemList =
                service ? catalogue->serviceList() : catalogue->productList();
            QVERIFY2(itemList != nullptr && click(itemList->addButton()), where());
            const std::shared_ptr<corvane::GenericProductServiceController> items =
                service ? catalogue->services() : catalogue->products();
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ProductServiceForm>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::ProductServiceForm* page = current<corvane::ProductServiceForm>();
            QTRY_VERIFY2_WITH_TIMEOUT(page->form() != nullptr, where(), kStepTimeoutMs);
            // The master lists are in once the GST slabs are.
            QTRY_VERIFY2_WITH_TIMEOUT(!items->customListController->gstTaxList.get().isEmpty(),
                                      where(), kStepTimeoutMs);
            const auto fieldEditor = [page](const char* name) -> QWidget* {
                auto* field = page->findChild<QWidget*>(QString::fromLatin1(name));
                return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
            };
            const QString name =
                service ? QStringLiteral("Wheel Balancing") : QStringLiteral("Valve Cap Set");
            QVERIFY2(typeInto(fieldEditor("nameField"), name), where());
            QVERIFY2(typeInto(fieldEditor("sellingPriceField"),
                              service ? QStringLiteral("350.50") : QStringLiteral("25.50")),
                     where());
            const QString unit = service ? QStringLiteral("Job") : QStringLiteral("Piece");
            QWidget* chip = nullptr;
            for (QWidget* stop : page->findChildren<QWidget*>(QStringLiteral("selectionFieldStop")))
                if (stop->accessibleName() == unit)
                    chip = stop;
            // The unit chips scroll sideways: the user tabs to the chip and presses Space.
            QVERIFY2(chip != nullptr, where());
            chip->setFocus();
            QTest::keyClick(chip, Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(items->unitOfMeasure.get(), unit, kStepTimeoutMs);
            auto* submit = page->form()->submitButton();
            QVERIFY2(submit != nullptr && submit->text() == QStringLiteral("Submit"), where());
            QVERIFY2(click(submit), where());
            // Closed with a saved item: the catalogue shows the item's tab again, reloaded.
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ShopProductServiceList>() == catalogue &&
                                          catalogue->currentTab() == tabIndex &&
                                          catalogueLists(itemList, name),
                                      where(), kStepTimeoutMs);
            const QString kind = service ? QStringLiteral("service") : QStringLiteral("product");
            QCOMPARE(standin_->store().number(
                         QStringLiteral("SELECT count(*) FROM catalogue WHERE owner_id = ? AND"
                                        " kind = ? AND name = ? AND price_paise = ?"),
                         {garageId, kind, name, service ? 35050 : 2550}),
                     1);
            QTRY_VERIFY2_WITH_TIMEOUT(!items->isLoading().get(), where(), kStepTimeoutMs);
        }
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();

        // The job card: the shell's "Job Card" button opens its form, which is filled and
        // "Create Job Card" pressed; the toast shows and the job card is stored with its vehicle
        // and meter reading.
        {
            const qint64 meeraId = standin_->store().insert(
                QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                               " created_at) VALUES (?, ?, ?, ?, ?)"),
                {garageId, QStringLiteral("Meera Shah"), QStringLiteral("+91"),
                 QStringLiteral("9823456701"), standin_->nowText()});
            const qint64 vehicleId = standin_->store().insert(
                QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                               " created_at) VALUES (?, ?, 'GJ05JC1234', ?)"),
                {garageId, meeraId, standin_->nowText()});
            // The job card bills with GST: the user turns it on in "Account Setting" first.
            const qint64 oilId = addGstService(*standin_, garageId);
            turnsOnItemGst(home, garageId, false);
            corvane::JobSheetForm* page = openJobCardTab(home);
            QVERIFY2(page != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::GenericJobsheetController& jobsheet = *page->params().controller;
            // The tab keeps its form from the first job card; entering the tab again has cleaned
            // the job card before the user starts typing. (The follow-up date the form's first
            // frame gives a new job card is not given again here: that wait is left out.)
            QTRY_VERIFY2_WITH_TIMEOUT(!jobsheet.isEditMode.get() &&
                                          !jobsheet.selectedVehicle().get().has_value(),
                                      where(), kStepTimeoutMs);
            // Type a vehicle number, pick the vehicle, see the owner filled in.
            QVERIFY2(pickVehicle(page, QStringLiteral("gj05jc"), QStringLiteral("GJ05JC1234")),
                     where());
            QTRY_COMPARE_WITH_TIMEOUT(jobsheet.ownerName().text(), QStringLiteral("Meera Shah"),
                                      kStepTimeoutMs);
            QCOMPARE(jobsheet.mobile().text(), QStringLiteral("9823456701"));
            QCOMPARE(jobsheet.selectedVehicle().get()->id, std::optional(vehicleId));
            QCOMPARE(jobsheet.vehicleNumberController.text(), QStringLiteral("GJ05JC1234"));
            QCOMPARE(page->pickedVehicle.get()->id, std::optional(vehicleId));
            // The meter reading is typed into its field in the vehicle condition section.
            corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
            auto* meter =
                jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
            QVERIFY2(meter != nullptr, where());
            QVERIFY2(typeInto(meter->editor(), QStringLiteral("51200")), where());
            QTRY_COMPARE_WITH_TIMEOUT(jobsheet.meterReadingController.text(),
                                      QStringLiteral("51200"), kStepTimeoutMs);
            // On the selection page: a service of the catalogue at a typed price and 0 %, and a
            // GST service beside it at 18 % "Plus GST", whose taxes are stored exact to the
            // paisa.
            const qint64 wheelId = standin_->store().number(
                QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND kind = 'service'"
                               " AND name = 'Wheel Balancing'"),
                {garageId});
            picksGstItemsOnSelectionPage(
                jobForm,
                {{QStringLiteral("Services"), QStringLiteral("service_%1").arg(wheelId),
                  QStringLiteral("service"), QStringLiteral("998714"), QStringLiteral("0"),
                  QStringLiteral("350.50"), false, QStringLiteral("(Basic: ₹350.50)")},
                 {QStringLiteral("Services"), QStringLiteral("service_%1").arg(oilId),
                  QStringLiteral("service"), QStringLiteral("998714"), QStringLiteral("18"),
                  QStringLiteral("150.50"), false, QStringLiteral("(Basic: ₹150.50)")}});
            // The bill summary shows the total.
            corvane::BillAmountCard* bill = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((bill = jobForm->findChild<corvane::BillAmountCard*>(
                                           QStringLiteral("billAmountCard"))) != nullptr &&
                                          bill->totalBillAmount().isPositive(),
                                      where(), kStepTimeoutMs);
            QVERIFY2(bill->rowLabels().contains(QStringLiteral("Total Bill Amount")), where());
            // A complaint of the shared list, ticked on the selection page.
            ticksSharedComplaintOnSelectionPage(jobForm, QStringLiteral("Brake noise"));
            const auto& complaints = jobsheet.serviceSelectionController->selectedComplaints.get();
            QVERIFY2(complaints.size() == 1 && complaints.constFirst().name ==
                                                   std::optional(QStringLiteral("Brake noise")),
                     where());
            // The form stored its draft while it was filled in: the press completes that card.
            auto* submit = page->state()->genericForm()->submitButton();
            QTRY_VERIFY2_WITH_TIMEOUT(submit != nullptr &&
                                          submit->text() == QStringLiteral("Update Job Card"),
                                      where(), kStepTimeoutMs);
            QVERIFY2(click(submit), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(QStringLiteral("SELECT count(*) FROM job_cards WHERE"
                                                        " owner_id = ? AND vehicle_id = ? AND"
                                                        " meter_reading = '51200'"),
                                         {garageId, vehicleId}),
                qint64(1), kStepTimeoutMs);
            // 350.50 + 150.50 + 13.55 + 13.55, no round-off in status "Created".
            const qint64 savedId = standin_->store().number(
                QStringLiteral("SELECT id FROM job_cards WHERE owner_id = ? AND vehicle_id = ?"
                               " AND meter_reading = '51200'"),
                {garageId, vehicleId});
            // The draft is there before the press: its completed lines are waited for.
            QTRY_COMPARE_WITH_TIMEOUT(storedGstFigures(*standin_, savedId, oilId),
                                      QStringLiteral("13.55 13.55 177.60 528.10"), kStepTimeoutMs);
            // Completing the stored draft is an update of it, as the toast says.
            const auto* overlays = platform::ui::OverlayHost::of(window_.get());
            QTRY_VERIFY2_WITH_TIMEOUT(overlays != nullptr && overlays->toast() != nullptr &&
                                          overlays->toast()->text() ==
                                              QStringLiteral("Jobsheet Updated"),
                                      where(), kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
            // Saved from the tab, the job card form gives way to the home.
            QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 0, where(), kStepTimeoutMs);
            // The garage bills without GST again: one press of the switch in "Account Setting".
            QVERIFY2(click(home->navBar()->itemButton(4)), where());
            QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 4, where(), kStepTimeoutMs);
            QVERIFY2(click(tileNamed(home->screenAt(4), QStringLiteral("Account Setting"))),
                     where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountSettingPage>() != nullptr &&
                                          !current<corvane::AccountSettingPage>()->showsSpinner(),
                                      where(), kStepTimeoutMs);
            corvane::AccountSettingPage* settings = current<corvane::AccountSettingPage>();
            QVERIFY2(settings->gstSwitch()->value(), where());
            QVERIFY2(click(settings->gstSwitch()), where());
            QVERIFY2(!settings->gstSwitch()->value(), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(QStringLiteral("SELECT count(*) FROM settings WHERE"
                                                        " owner_id = ? AND kind = 'account' AND"
                                                        " json LIKE '%\"is_gst\":0%'"),
                                         {garageId}),
                qint64(1), kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(!settings->controller().isUpdating.get(), where(),
                                      kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // A second job card: the service is picked on the selection page opened from the
        // services and parts card, shows on the card and in the bill, and is stored with the
        // job card at the bill's total.
        {
            const qint64 vehicleId = standin_->store().number(
                QStringLiteral("SELECT id FROM vehicles WHERE owner_id = ? AND"
                               " vehicle_number = 'GJ05JC1234'"),
                {garageId});
            const qint64 wheelId = standin_->store().number(
                QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND kind = 'service'"
                               " AND name = 'Wheel Balancing'"),
                {garageId});
            const qint64 cardsBefore = standin_->store().number(
                QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"), {garageId});
            // Entering the Job Card tab starts a new job card from a clean form.
            corvane::JobSheetForm* page = openJobCardTab(home);
            QVERIFY2(page != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::GenericJobsheetController& jobsheet = *page->params().controller;
            QTRY_VERIFY2_WITH_TIMEOUT(!jobsheet.isEditMode.get() &&
                                          !jobsheet.selectedVehicle().get().has_value(),
                                      where(), kStepTimeoutMs);
            QVERIFY2(jobsheet.serviceSelectionController->selectedServices.isEmpty(), where());
            QVERIFY2(pickVehicle(page, QStringLiteral("gj05jc"), QStringLiteral("GJ05JC1234")),
                     where());
            QTRY_COMPARE_WITH_TIMEOUT(jobsheet.ownerName().text(), QStringLiteral("Meera Shah"),
                                      kStepTimeoutMs);
            corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
            auto* meter =
                jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
            QVERIFY2(meter != nullptr, where());
            QVERIFY2(typeInto(meter->editor(), QStringLiteral("51900")), where());

            // The card's add button opens the selection page; the service is ticked there.
            ticksServiceOnSelectionPage(jobForm, wheelId);
            if (QTest::currentTestFailed())
                return;
            auto* servicesCard = jobForm->findChild<corvane::ServicesPartsCard*>();
            QVERIFY2(servicesCard != nullptr, where());
            QCOMPARE(jobsheet.serviceSelectionController->selectedServices.size(), 1);
            QCOMPARE(jobsheet.serviceSelectionController->selectedServices.at(0).id,
                     std::optional(wheelId));

            // The card lists it and the bill adds it up.
            QTRY_VERIFY2_WITH_TIMEOUT(
                [servicesCard] {
                    for (auto* label : servicesCard->findChildren<QLabel*>())
                        if (label->isVisible() && label->text() == QLatin1String("Wheel Balancing"))
                            return true;
                    return false;
                }(),
                where(), kStepTimeoutMs);
            corvane::BillAmountCard* bill = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((bill = jobForm->findChild<corvane::BillAmountCard*>(
                                           QStringLiteral("billAmountCard"))) != nullptr &&
                                          bill->totalBillAmount().paise() >= 35050,
                                      where(), kStepTimeoutMs);
            const qint64 billPaise = bill->totalBillAmount().paise();

            auto* submit = jobForm->submitButton();
            QVERIFY2(submit != nullptr && submit->text() == QStringLiteral("Create Job Card"),
                     where());
            QVERIFY2(click(submit), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(
                    QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"),
                    {garageId}),
                cardsBefore + 1, kStepTimeoutMs);
            const QString stored =
                QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ? AND"
                               " vehicle_id = ? AND meter_reading = '51900' AND"
                               " services LIKE ? AND final_total_paise = ?");
            QCOMPARE(standin_->store().number(
                         stored, {garageId, vehicleId,
                                  QStringLiteral("%\"service_id\":%1,%").arg(wheelId), billPaise}),
                     1);
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
            // Saved from the tab, the job card form gives way to the home.
            QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 0, where(), kStepTimeoutMs);
        }

        // The home lists the new job card; its status chip moves it through "In Process",
        // "Parts Pending" and "Ready", each stored as the garage list spells it.
        {
            const qint64 cardId = standin_->store().number(
                QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ?"), {garageId});
            QWidget* garageHome = home->screenAt(0);
            QVERIFY2(garageHome != nullptr, where());
            for (const QString& status :
                 {QStringLiteral("In Process"), QStringLiteral("Parts Pending"),
                  QStringLiteral("Ready")}) {
                QVERIFY2(pickStatus(garageHome, cardId, status), where());
                QTRY_COMPARE_WITH_TIMEOUT(
                    standin_->store()
                        .row(QStringLiteral("SELECT status FROM job_cards WHERE id = ?"), {cardId})
                        ->value(QStringLiteral("status"))
                        .toString(),
                    status, kStepTimeoutMs);
            }
        }

        // The work report: the job card delivered, the home's "Job Card" tile opens the report,
        // which lists the delivered card with its bill amount.
        {
            const qint64 cardId = standin_->store().number(
                QStringLiteral("SELECT max(id) FROM job_cards WHERE owner_id = ?"), {garageId});
            standin_->store().exec(
                QStringLiteral("UPDATE job_cards SET status = 'Delivered' WHERE id = ?"), {cardId});
            corvane::StatCard* tile = nullptr;
            for (corvane::StatCard* each : home->screenAt(0)->findChildren<corvane::StatCard*>())
                if (each->accessibleName().startsWith(QStringLiteral("Job Card")))
                    tile = each;
            QVERIFY2(tile != nullptr && click(tile), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GarageEmployeeReport>() != nullptr, where(),
                                      kStepTimeoutMs);
            corvane::GarageEmployeeReport* report = current<corvane::GarageEmployeeReport>();
            const auto rowOf = [report, cardId]() -> int {
                const auto& rows = report->reportController()->reportList.get();
                for (int i = 0; i < rows.size(); ++i)
                    if (rows.at(i).id == cardId)
                        return i;
                return -1;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(rowOf() >= 0, where(), kStepTimeoutMs);
            const int row = rowOf();
            const QString bill =
                corvane::WorkReportRows::billAmount(report->reportController()->reportList.at(row));
            QVERIFY2(bill != QStringLiteral("0"), where());
            corvane::PagedListView* list = report->body()->jobList();
            list->ensureRowVisible(row);
            list->layoutNow();
            QTRY_VERIFY2_WITH_TIMEOUT(list->cardAt(row) != nullptr, where(), kStepTimeoutMs);
            QStringList shown;
            for (const QLabel* label : list->cardAt(row)->findChildren<QLabel*>())
                shown.append(label->text());
            QVERIFY2(shown.contains(QStringLiteral("₹") + bill), qPrintable(shown.join(u'|')));
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // The catalogue manage screen, the Dashboard's "Product Manage" entry, lists the
        // product and the service added above, each on its tab.
        {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Product Manage")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::ShopProductServiceList>() != nullptr,
                                      where(), kStepTimeoutMs);
            corvane::ShopProductServiceList* manage = current<corvane::ShopProductServiceList>();
            const auto lists = [](corvane::GenericProductServiceList* list, const char* name) {
                for (const auto& row : list->visibleRows())
                    if (row.name == QString::fromLatin1(name))
                        return true;
                return false;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(lists(manage->productList(), "Valve Cap Set"), where(),
                                      kStepTimeoutMs);
            QVERIFY2(click(manage->tabBar()->segment(1)), where());
            QTRY_VERIFY2_WITH_TIMEOUT(lists(manage->serviceList(), "Wheel Balancing"), where(),
                                      kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // Commissions: one employee's on a service, then the general table.
        managesCommissions(home);
        if (QTest::currentTestFailed())
            return;

        // The employee list: the status chip, then the employee's salary.
        managesEmployees(home);
        if (QTest::currentTestFailed())
            return;

        // Attendance: the employee checked in by the owner, its activity log, leave approved.
        ownerMarksAttendanceAndLeave(home);
        if (QTest::currentTestFailed())
            return;

        // The shell's bar: Dashboard, then the round Job Card button opens the job card form,
        // and the window widened past 1024 px turns the bar into a rail on the same tab.
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
        // The profile is complete (above): the round button opens the job card form.
        QVERIFY2(click(home->navBar()->itemButton(2)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 2 && qobject_cast<corvane::JobSheetForm*>(
                                                                   home->screenAt(2)) != nullptr,
                                  where(), kStepTimeoutMs);
        const QSize narrow = window_->size();
        window_->resize(1280, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(home->navBar()->isRail(), where(), kStepTimeoutMs);
        QCOMPARE(home->currentIndex(), 2);
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
        window_->resize(900, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(!home->navBar()->isRail(), where(), kStepTimeoutMs);
        QCOMPARE(home->currentIndex(), 4);

        // The accounting switches: Dashboard, "Settings", "Account Setting". "Enable GST"
        // (off on the service) is turned on from the keyboard; the page opened again shows what
        // the service stored.
        {
            const qint64 garage =
                standinCount("SELECT id FROM users WHERE login_type = 'garage' LIMIT 1");
            standin_->store().exec(
                QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json)"
                               " VALUES (?, 'account', ?)"),
                {garage, QStringLiteral(R"({"is_gst":"0","is_sub_gst":0,"check_dd_number":0})")});
            const auto openAccountSetting = [&]() -> corvane::AccountSettingPage* {
                // The Dashboard lists the "Settings" group's entries in a section of its own.
                if (!click(tileNamed(home->screenAt(4), QStringLiteral("Account Setting"))))
                    return nullptr;
                const bool shown = QTest::qWaitFor(
                    [this] {
                        auto* page = current<corvane::AccountSettingPage>();
                        return page != nullptr && !page->showsSpinner();
                    },
                    kStepTimeoutMs);
                return shown ? current<corvane::AccountSettingPage>() : nullptr;
            };
            corvane::AccountSettingPage* settings = openAccountSetting();
            QVERIFY2(settings != nullptr, where());
            QVERIFY2(!settings->gstSwitch()->value(), where());
            // Tab through the page to the GST row, then Space.
            QWidget* const gstRow = settings->gstRow();
            for (int i = 0; i < 12 && QApplication::focusWidget() != gstRow; ++i)
                QTest::keyClick(QApplication::focusWidget() != nullptr
                                    ? QApplication::focusWidget()
                                    : static_cast<QWidget*>(settings),
                                Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), gstRow);
            QTest::keyClick(gstRow, Qt::Key_Space);
            QVERIFY2(settings->gstSwitch()->value(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(!settings->controller().isUpdating.get(), where(),
                                      kStepTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(
                    QStringLiteral("SELECT count(*) FROM settings WHERE owner_id = ? AND"
                                   " kind = 'account' AND json LIKE '%\"is_gst\":1%'"),
                    {garage}),
                qint64(1), kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
            // Reopened: a fresh load shows the stored switch.
            settings = openAccountSetting();
            QVERIFY2(settings != nullptr, where());
            QVERIFY2(settings->gstSwitch()->value(), where());
            QCOMPARE(settings->controller().isSubGst.get(), 1);
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
            QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
        }

        referAndEarn(home);
        if (QTest::currentTestFailed())
            return;
        contactsSupport(home);
        if (QTest::currentTestFailed())
            return;
        turnsOnInvoiceRoundOff(home);
        if (QTest::currentTestFailed())
            return;
        changesSalesInvoicePrefix(home);
        if (QTest::currentTestFailed())
            return;
        // A partner added through its verified mobile number and e-mail.
        addsAPartner(home);
        if (QTest::currentTestFailed())
            return;
        // A branch added with its verified manager; the list and the home's switcher show it.
        addsABranch(home);
        if (QTest::currentTestFailed())
            return;
        editsOwnProfile(home);
        if (QTest::currentTestFailed())
            return;
        linksWhatsApp(home);
        if (QTest::currentTestFailed())
            return;
        searchesWhatsAppChats(home);
        repliesInWhatsAppChat(home);
        readsWhatsAppDashboard(home);
        if (QTest::currentTestFailed())
            return;
        sendsAWhatsAppTemplate(home);
        if (QTest::currentTestFailed())
            return;
        readsWhatsAppInbox(home);
        if (QTest::currentTestFailed())
            return;
        answersInWhatsAppInbox(home);
        if (QTest::currentTestFailed())
            return;
        runsWhatsAppCampaigns(home);
        if (QTest::currentTestFailed())
            return;
        readsWhatsAppMessageLogs(home);
        if (QTest::currentTestFailed())
            return;
        managesAccountGroups(home);
        if (QTest::currentTestFailed())
            return;
        setsJobCardAndNotificationDefaults(home);
        if (QTest::currentTestFailed())
            return;
        addsASupplierAccount(home);
        if (QTest::currentTestFailed())
            return;
        recordsAQuickEntry(home);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
        // The sales invoices: in the Dashboard's "Transaction" section, the "Sales Invoice" group
        // and that group's "Sales Invoice" entry open "/salesEntry" with the kind's voucher
        // controller registered behind it; the logout below removes it.
        std::weak_ptr<corvane::SalesEntryController> salesVouchers;
        {
            // The Dashboard shows the group's entries in a section of its own.
            QTRY_VERIFY2_WITH_TIMEOUT(
                tileNamed(home->screenAt(4), QStringLiteral("Sales Invoice")) != nullptr, where(),
                kStepTimeoutMs);
            corvane::MenuGridCard* const group =
                tileNamed(home->screenAt(4), QStringLiteral("Sales Invoice"));
            QVERIFY2(click(group), where());
            // The group's own entry: another tile of that name, wherever the group shows it.
            const auto salesEntry = [this, group]() -> corvane::MenuGridCard* {
                for (auto* tile : window_->findChildren<corvane::MenuGridCard*>())
                    if (tile != group && tile->isVisible() &&
                        tile->text() == QStringLiteral("Sales Invoice"))
                        return tile;
                return nullptr;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(salesEntry() != nullptr, where(), kStepTimeoutMs);
            QVERIFY2(click(salesEntry()), where());
            QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), QStringLiteral("/salesEntry"),
                                      kStepTimeoutMs);
            auto& registry = platform::state::Registry::instance();
            QVERIFY2(registry.isRegistered<corvane::SalesEntryController>(), where());
            const auto sales = registry.find<corvane::SalesEntryController>();
            QCOMPARE(sales->entryType, QStringLiteral("Sales"));
            QCOMPARE(sales->voucherSettingType(), QStringLiteral("sales_invoice"));
            salesVouchers = sales;
            salesInvoicesList(garageId, ownerId);
            if (QTest::currentTestFailed())
                return;
            addsASaleOnTheForm(serviceId);
            if (QTest::currentTestFailed())
                return;
            returnsTheSale(current<corvane::GenericEntryListScreen>());
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
            QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
            // Left open below the Dashboard for the logout: opened again by its route.
            QVERIFY2(navigator()->pushNamed(QStringLiteral("/salesEntry")), where());
            QVERIFY2(pressesBack(), where());
        }
        addsACashReceipt(home);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        addsAJournalOnTheForm(home);
        importsAPurchaseBill(home);

        // Due payments: the Dashboard's "Due Payment" entry lists the job cards with money due,
        // the first job card among them; "Received Payment" on its card opens the payment form,
        // where a part of the due is received in cash at the date the form picked; the service
        // stores it to the paisa and the card's due amount drops by as much.
        {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Due Payment")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::DuePayments>() != nullptr &&
                                          current<corvane::DuePayments>()->list() != nullptr,
                                      where(), kStepTimeoutMs);
            corvane::DuePayments* page = current<corvane::DuePayments>();
            corvane::GenericDuePaymentController* due = page->controller();
            const QString cardId = QString::number(jobCardId);
            const auto dueOf = [due, jobCardId]() -> std::optional<qint64> {
                for (const auto& row : due->duePaymentList.get()) {
                    if (row.id == jobCardId && row.dueAmount)
                        return platform::number::Money::fromNumberOrZero(*row.dueAmount).paise();
                }
                return std::nullopt;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(dueOf().has_value(), where(), kStepTimeoutMs);
            const qint64 duePaise = *dueOf();
            QVERIFY2(duePaise > 10025, where());
            corvane::PagedListView* rows = page->list()->body();
            const auto cardOf = [rows, &cardId]() -> corvane::DuePaymentCard* {
                rows->layoutNow();
                for (int i = 0; i < rows->rowCount(); ++i) {
                    rows->ensureRowVisible(i);
                    rows->layoutNow();
                    auto* card = qobject_cast<corvane::DuePaymentCard*>(rows->cardAt(i));
                    if (card != nullptr && card->id() == cardId)
                        return card;
                }
                return nullptr;
            };
            corvane::DuePaymentCard* card = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((card = cardOf()) != nullptr, where(), kStepTimeoutMs);
            // The form's account picker lists the business's cash and bank accounts.
            const auto customers = page->jobsheetController()->genericCustomerController;
            QTRY_VERIFY2_WITH_TIMEOUT(!customers->cashBankList.isEmpty(), where(), kStepTimeoutMs);
            QVERIFY2(click(card->toggleButton()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(card->isFormShown(), where(), kStepTimeoutMs);
            auto* form = qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
            QVERIFY2(form != nullptr, where());
            // The cash account, picked from the field's list.
            corvane::BorderTextField* account = form->accountField()->field();
            account->toggleDropdown();
            QTRY_VERIFY2_WITH_TIMEOUT(account->isDropdownOpen(), where(), kStepTimeoutMs);
            int cashRow = -1;
            const QList<corvane::DropdownItem> choices = form->accountField()->choices();
            for (int i = 0; i < choices.size(); ++i) {
                if (choices.at(i).name == QStringLiteral("Cash"))
                    cashRow = i;
            }
            QVERIFY2(cashRow >= 0, where());
            for (int i = 0; i <= cashRow; ++i)
                QTest::keyClick(account->dropdownPanel(), Qt::Key_Down);
            QTest::keyClick(account->dropdownPanel(), Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(due->selectedPaymentMethod.get(), QStringLiteral("Cash"),
                                      kStepTimeoutMs);
            // The card draws its form again for the choice.
            QTRY_VERIFY2_WITH_TIMEOUT((form = qobject_cast<corvane::ReceivePaymentForm*>(
                                           card->formContent())) != nullptr &&
                                          form->accountField()->selectedAccount() ==
                                              std::optional(QStringLiteral("Cash")),
                                      where(), kStepTimeoutMs);
            // Tabbed into, the amount field comes into view; then it is clicked and typed into.
            form->amountField()->editor()->setFocus(Qt::TabFocusReason);
            rows->layoutNow();
            QVERIFY2(typeInto(form->amountField()->editor(), QStringLiteral("100.25")), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                form->remainingLabel()->text(),
                platform::number::Money::fromPaise(duePaise - 10025).toTextWithoutPointZero(),
                kStepTimeoutMs);
            QVERIFY2(click(form->submitButton()), where());
            QTRY_COMPARE_WITH_TIMEOUT(
                standin_->store().number(
                    QStringLiteral("SELECT count(*) FROM payments WHERE job_card_id = ? AND"
                                   " payment_type = 'Received Payment' AND amount_paise = 10025"
                                   " AND payment_by = 'Cash'"),
                    {jobCardId}),
                1, kStepTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(dueOf(), std::optional<qint64>(duePaise - 10025),
                                      kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(!due->isFormVisible(cardId), where(), kStepTimeoutMs);
            // The account list was a window of its own: the main window takes the keys again.
            window_->activateWindow();
            QApplication::setActiveWindow(window_.get());
            QVERIFY2(QTest::qWaitForWindowActive(window_.get()), where());
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }

        // An AMC plan made from the Dashboard's "AMC Plans".
        addsAnAmcPlan(home);
        if (QTest::currentTestFailed())
            return;

        // That plan sold to the customer from "AMC Reports".
        purchasesAnAmcPlan(home);
        if (QTest::currentTestFailed())
            return;

        // Report > Payment > "Receivable": the job card's customer is listed with what is still
        // due on the bill; a click on the party opens its ledger.
        {
            QTRY_COMPARE_WITH_TIMEOUT(home->currentIndex(), 4, kStepTimeoutMs);
            const auto receivableTile = [this]() -> corvane::MenuGridCard* {
                for (auto* tile : window_->findChildren<corvane::MenuGridCard*>())
                    if (tile->isVisible() && tile->text() == QStringLiteral("Receivable"))
                        return tile;
                return nullptr;
            };
            if (receivableTile() == nullptr) {
                for (auto* group : window_->findChildren<corvane::MenuGridCard*>()) {
                    if (!group->isVisible() || group->text() != QStringLiteral("Payment"))
                        continue;
                    QVERIFY2(click(group), where());
                    if (QTest::qWaitFor([&] { return receivableTile() != nullptr; }, 2000))
                        break;
                }
            }
            QTRY_VERIFY2_WITH_TIMEOUT(receivableTile() != nullptr, where(), kStepTimeoutMs);
            QVERIFY2(click(receivableTile()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PayableReceivableReportScreen>() != nullptr,
                                      where(), kStepTimeoutMs);
            auto* report = current<corvane::PayableReceivableReportScreen>();
            QCOMPARE(navigator()->currentRoute(), QStringLiteral("/receivableReport"));
            const QString customer =
                standin_->store()
                    .row(QStringLiteral("SELECT c.name AS name FROM job_cards j JOIN customers c"
                                        " ON c.id = j.customer_id WHERE j.id = ?"),
                         {jobCardId})
                    ->value(QStringLiteral("name"))
                    .toString();
            const qint64 stillDue = standin_->store().number(
                QStringLiteral(
                    "SELECT sum(j.final_total_paise - (SELECT coalesce(sum(amount_paise), 0)"
                    " FROM payments WHERE job_card_id = j.id)) FROM job_cards j WHERE"
                    " j.customer_id = (SELECT customer_id FROM job_cards WHERE id = ?)"),
                {jobCardId});
            QVERIFY2(!customer.isEmpty() && stillDue > 0, where());
            const auto listed = [report, &customer]() -> std::optional<qint64> {
                for (const auto& row : report->controller()->reportList.get())
                    if (row.name == customer)
                        return platform::number::Money::fromNumberOrZero(
                                   row.receivableAmount ? row.receivableAmount->toDouble() : 0.0)
                            .paise();
                return std::nullopt;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(listed().has_value(), where(), kStepTimeoutMs);
            QCOMPARE(*listed(), stillDue);
            corvane::GenericAccountMobileCard* card = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    report->list()->layoutNow();
                    for (auto* candidate :
                         report->findChildren<corvane::GenericAccountMobileCard*>())
                        if (candidate->isVisible() && candidate->options().title == customer)
                            card = candidate;
                    return card != nullptr;
                }(),
                where(), kStepTimeoutMs);
            QVERIFY2(click(card, QPoint(20, 20)), where());
            QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(),
                                      QStringLiteral("/personalLedger"), kStepTimeoutMs);
            QVERIFY2(pressesBack(), where());
            QVERIFY2(pressesBack(), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                      kStepTimeoutMs);
            home = current<corvane::FirstScreenGarage>();
        }
        // The cash book: the Report group's "Cash" opens "/cashReport", which lists the
        // payment just received in cash on the job card, with its amount to the paisa.
        seesCashPaymentInCashBook(home);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        seesCustomerInLedgers(home, jobCardId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        seesBillInSalesRegister(home, jobCardId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        seesPartInStockReport(home, jobCardId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        // The GST report and the profit and loss account read the same job cards.
        seesJobCardGstInGstReport(home, garageId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        seesJobCardIncomeInProfitAndLoss(home, garageId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();
        buysFromMarketplace(home);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();

        // Report > "Employee Report": the employee on the delivered job card, with its delivery.
        seesEmployeeInEmployeeReport(home, garageId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();

        // Commission > "Commission Report": the delivered job card with its bill; the employee's
        // tile narrows the report to that employee.
        seesJobCardInCommissionReport(home, garageId);
        if (QTest::currentTestFailed())
            return;
        home = current<corvane::FirstScreenGarage>();

        // Log out from the Dashboard; confirm the dialog. The sign-in screen again, the
        // server's session ended and the local one cleared.
        logOutFrom(home->screenAt(4));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(prefs.getBool(corvane::Constants::kIsLoggedIn).value_or(false), false);
        QVERIFY(
            !platform::state::Registry::instance().isRegistered<corvane::SalesEntryController>());
        QVERIFY(secureStore_->entries().isEmpty());

        // The garage's seeded employee comes next on the same machine.
        seededEmployeeSignsInAndLogsOut();
    }

    // A shop signs up and lands on its shell: its job card is listed on the home and opens in
    // the job card form with the garments stored on it; the bar and the rail switch tabs and the
    // round Job Card button opens the shell's own form.
    // The seeded demo salesman signs in with his number and the printed code and lands on his
    // shell, whose controller loads the businesses he added (My List) from the stand-in; he walks
    // his tabs, and at the end logs out from "Dashboard".
    void salesmanSignsInWithHisOwnData() {
        QVERIFY(standinLog_.contains(QStringLiteral("==> Salesman sign-in: +91 9000000003")));
        // No device position here: the location disclosure is declined, so the lists go out
        // without coordinates.
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        const QString phone = QStringLiteral("9000000003");
        QVERIFY2(typeInto(current<corvane::Login>()->mobileField()->editor(), phone), where());
        QVERIFY2(click(current<corvane::Login>()->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == 1, where(), kStepTimeoutMs);
        const QString code = codeFor(1, QStringLiteral("+91 ") + phone);
        QVERIFY2(!code.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), code), where());

        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/salesmen")});

        auto home =
            platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
                [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
        QTRY_VERIFY2_WITH_TIMEOUT(home->isInitialized, where(), kStepTimeoutMs);
        QCOMPARE(home->currentStep, std::optional<int>(4));
        const qint64 added = standinCount(
            "SELECT count(*) FROM salesman_businesses b JOIN users u ON u.id = b.salesman_id"
            " WHERE u.phone = '9000000003' AND b.list = 'add'");
        QVERIFY(added >= 6);
        // The list's first page comes in its own answer, after the step that initialises the home.
        QTRY_COMPARE_WITH_TIMEOUT(home->addGarageList.size(), std::min<qint64>(added, 10),
                                  kStepTimeoutMs);
        QStringList names;
        for (const auto& garage : home->addGarageList.get())
            names.append(garage.businessName.value_or(QString()));
        QVERIFY2(names.contains(QStringLiteral("Shree Ganesh Auto Works")),
                 qPrintable(names.join(QStringLiteral(", "))));
        QVERIFY(!home->dashboardCategories.isEmpty());
        salesmanWalksHisTabs(current<corvane::FirstScreenSalesmen>());

        // His Garage List: a seeded business found by its name, then the Lead tab.
        QVERIFY(navigator()->pushNamed(corvane::SalesGarageListScreen::kRoute) != nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::SalesGarageListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::SalesGarageListScreen* list = current<corvane::SalesGarageListScreen>();
        // Shown, the list clears its search once: type after that.
        QTRY_VERIFY2_WITH_TIMEOUT(list->isVisible(), where(), kStepTimeoutMs);
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(typeInto(list->list()->searchField()->editor(), QStringLiteral("krishna")),
                 where());
        QCOMPARE(list->searchQuery().get(), QStringLiteral("krishna"));
        const auto shownCardNames = [list] {
            QStringList names;
            for (auto* card : list->findChildren<corvane::SalesGarageCard*>())
                if (card->isVisible())
                    names.append(card->values().name);
            return names;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shownCardNames() == QStringList{QStringLiteral("Krishna Motors")},
                                  qPrintable(shownCardNames().join(QStringLiteral(", "))),
                                  kStepTimeoutMs);
        // The search reached the stand-in: My List holds the one match.
        QTRY_VERIFY2_WITH_TIMEOUT(home->addGarageList.size() == 1, where(), kStepTimeoutMs);
        list->list()->selectTab(2);
        QTRY_COMPARE_WITH_TIMEOUT(list->list()->currentTab(), 2, kStepTimeoutMs);
        // The tab change empties the search; no lead matched it, so the Lead tab is refreshed.
        QTRY_VERIFY2_WITH_TIMEOUT(list->searchQuery().get().isEmpty(), where(), kStepTimeoutMs);
        QVERIFY2(click(list->list()->refreshButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(!home->leadGarageList.isEmpty(), where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(shownCardNames().contains(QStringLiteral("Royal Car Spa")),
                                  qPrintable(shownCardNames().join(QStringLiteral(", "))),
                                  kStepTimeoutMs);

        // His follow-ups (the shell's tab is still to come: the screen is opened on its own):
        // a remark written in a card's status thread is listed by the stand-in.
        QVERIFY(navigator()->push(
                    [](const platform::nav::RouteSettings&) -> QWidget* {
                        return new corvane::GenericFollowUpList(QStringLiteral("Follow Up"));
                    },
                    QStringLiteral("/salesmenFollowUp")) != nullptr);
        corvane::FollowUpGarageCard* followUp = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                if (auto* page = current<corvane::GenericFollowUpList>())
                    for (auto* card : page->findChildren<corvane::FollowUpGarageCard*>())
                        if (card->isVisible() && followUp == nullptr)
                            followUp = card;
                return followUp != nullptr;
            }(),
            where(), kStepTimeoutMs);
        const QString businessId = followUp->cardId();
        QVERIFY2(click(followUp->statusPill()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(followUp->remarkForm() != nullptr &&
                                      followUp->remarkForm()->isVisible(),
                                  where(), kStepTimeoutMs);
        corvane::GenericRemarkScreen* thread = followUp->remarkForm();
        QVERIFY2(typeInto(thread->remarkField()->editor(),
                          QStringLiteral("Owner asked for a demo on Monday")),
                 where());
        QVERIFY2(click(thread->sendButton()), where());
        // After the save the thread lists the business's remarks again from the stand-in: the
        // seeded visit and the new remark, which the card's last follow-up then shows.
        QTRY_VERIFY2_WITH_TIMEOUT(thread->bubbles().size() == 2, where(), kStepTimeoutMs);
        QVERIFY(!businessId.isEmpty());
        QCOMPARE(standinCount(qPrintable(QStringLiteral("SELECT count(*) FROM remarks WHERE"
                                                        " family = 'salesman_garage_shop' AND"
                                                        " record_id = '%1'")
                                             .arg(businessId))),
                 2);
        salesmanAddsALead(*home);
        if (QTest::currentTestFailed())
            return;
        salesmanSwitchesToGarageModeAndBack();
        if (QTest::currentTestFailed())
            return;
        corvane::LocationHelper::setPrompts({});
        salesmanLogsOutFromDashboard();
    }

    // The second seeded salesman stopped his registration at step 3: a click on "Add" opens the
    // profile-completion dialog and Home stays. He follows it and completes his profile; then
    // "Add" opens its tab, and he logs out from "Dashboard".
    void salesmanAtStepThreeIsKeptOutOfHisWorkTabs() {
        QVERIFY(standinLog_.contains(
            QStringLiteral("==> Salesman sign-in (registration at step 3): +91 9000000006")));
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        const QString phone = QStringLiteral("9000000006");
        QVERIFY2(typeInto(current<corvane::Login>()->mobileField()->editor(), phone), where());
        QVERIFY2(click(current<corvane::Login>()->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == 1, where(), kStepTimeoutMs);
        const QString code = codeFor(1, QStringLiteral("+91 ") + phone);
        QVERIFY2(!code.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), code), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenSalesmen* shell = current<corvane::FirstScreenSalesmen>();
        QTRY_VERIFY2_WITH_TIMEOUT(shell->home()->currentStep == std::optional<int>(3), where(),
                                  kStepTimeoutMs);
        // The start-up's step check opens the prompt once; it is closed first.
        QTRY_VERIFY2_WITH_TIMEOUT(
            shell->home()->isProfileDialogShown.get() &&
                window_->findChild<QWidget*>(QStringLiteral("profileCompletionDialog")) != nullptr,
            where(), kStepTimeoutMs);
        for (auto* overlays : window_->findChildren<platform::ui::OverlayHost*>())
            for (int i = 0; i < 8 && overlays->closeTop(); ++i) {
            }
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(shell->navBar()->itemButton(corvane::FirstScreenSalesmen::kAddIndex)),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            window_->findChild<QWidget*>(QStringLiteral("profileCompletionDialog")) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(shell->screenAt(corvane::FirstScreenSalesmen::kAddIndex) == nullptr, where());
        QCOMPARE(shell->tabs()->currentIndex.get(), corvane::FirstScreenSalesmen::kHomeIndex);
        completesPersonalProfile(
            [shell] { return shell->home()->currentStep == std::optional<int>(4); });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(click(shell->navBar()->itemButton(corvane::FirstScreenSalesmen::kAddIndex)),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            shell->screenAt(corvane::FirstScreenSalesmen::kAddIndex) != nullptr &&
                shell->tabs()->currentIndex.get() == corvane::FirstScreenSalesmen::kAddIndex,
            where(), kStepTimeoutMs);
        QVERIFY2(window_->findChild<QWidget*>(QStringLiteral("profileCompletionDialog")) == nullptr,
                 where());
        corvane::LocationHelper::setPrompts({});
        // "Dashboard" opens whatever the step; he logs out there.
        salesmanLogsOutFromDashboard();
    }

    // Back on his Garage List, "Add Lead": the lead's phone, name and e-mail and the business
    // name typed, the Card/Board photo and the owner's PAN card picked, what the business does,
    // its website and the call status chosen; "Submit" sends it without OTP, the form closes and
    // the Lead tab lists it.
    void salesmanAddsALead(corvane::GenericSalesmenHomeController& home) {
        // The follow-up list was opened on its own, the way the shell shows it as a tab: it has
        // no back arrow, and the walk closes it itself.
        QVERIFY(qobject_cast<corvane::GenericFollowUpList*>(navigator()->currentPage()) != nullptr);
        QVERIFY(navigator()->back());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::SalesGarageListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::SalesGarageListScreen* list = current<corvane::SalesGarageListScreen>();
        QVERIFY2(click(list->list()->addLeadButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GarageShopAddUpdate>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::GarageShopAddUpdate* form = current<corvane::GarageShopAddUpdate>();
        QVERIFY(form->arguments().withoutOtp);
        QTRY_VERIFY2_WITH_TIMEOUT(form->submitButton()->isVisible() &&
                                      !home.customListController->businessCategoryList.isEmpty() &&
                                      !home.customListController->telecallerStatusList.isEmpty(),
                                  where(), kStepTimeoutMs);

        QTemporaryDir photos;
        QVERIFY(photos.isValid());
        const QString photo = photos.filePath(QStringLiteral("lead-board.jpg"));
        QImage board(320, 240, QImage::Format_RGB32);
        board.fill(Qt::darkYellow);
        QVERIFY(board.save(photo, "JPG"));
        // The owner's PAN card, photographed in its own shape (wider than tall).
        const QString panPhoto = photos.filePath(QStringLiteral("lead-pan.jpg"));
        QImage pan(316, 200, QImage::Format_RGB32);
        pan.fill(Qt::darkCyan);
        QVERIFY(pan.save(panPhoto, "JPG"));
        auto picker = std::make_shared<platform::services::FakeFilePicker>();
        picker->queueResult({photo});
        picker->queueResult({panPhoto});
        Services::instance().setFilePicker(picker);
        // The crop frame is taken as it opens: each photo is kept whole.
        const auto previousCropper = corvane::ImagePipeline::setCropper(
            [](QString path) -> QCoro::Task<std::optional<QString>> {
                co_return std::optional<QString>(path);
            });
        struct RestoreCropper {
            corvane::ImagePipeline::Cropper previous;
            ~RestoreCropper() { corvane::ImagePipeline::setCropper(previous); }
        } restore{previousCropper};
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        corvane::GenericBusinessImageSection* section = form->form()->photoSection();
        QVERIFY2(section != nullptr && !section->tiles().isEmpty(), where());
        QVERIFY2(click(section->tiles().first()->slotStop()->child()), where());
        corvane::GenericImagePickerBottomSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->stopOf(QStringLiteral("Gallery"))->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(form->form()->hasCardBoardImage(), where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0 &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);
        // The PAN tile of "Upload Documents": from the gallery too.
        corvane::GenericDocumentImageSection* documents = form->form()->documentSection();
        QVERIFY2(documents != nullptr, where());
        int panSlot = -1;
        for (int i = 0; i < documents->getFixedDocuments().size(); ++i)
            if (documents->getFixedDocuments().at(i).type() == corvane::DocumentType::pan)
                panSlot = i;
        QVERIFY2(panSlot >= 0 && panSlot < documents->tiles().size(), where());
        QVERIFY2(click(documents->tiles().at(panSlot)->slotStop()->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT((sheet = qobject_cast<corvane::GenericImagePickerBottomSheet*>(
                                       overlays->topModalContent())) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->stopOf(QStringLiteral("Gallery"))->child()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(documents->documentThumbParams(panSlot).hasLocalImage, where(),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0 &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);

        const auto editorOf = [form](const char* label) -> QLineEdit* {
            QWidget* field = form->form()->field(QString::fromLatin1(label));
            return field ? field->findChild<QLineEdit*>() : nullptr;
        };
        const QString businessName = QStringLiteral("Shah Auto Care");
        QVERIFY2(typeInto(editorOf("Enter phone number"), QStringLiteral("9811122233")), where());
        QVERIFY2(typeInto(editorOf("Enter lead name"), QStringLiteral("Nilesh Shah")), where());
        QVERIFY2(typeInto(editorOf("Enter lead email"), QStringLiteral("nilesh@example.com")),
                 where());
        QVERIFY2(typeInto(editorOf("Business Name"), businessName), where());
        // The first keys typed into "Website" are kept.
        QVERIFY2(typeInto(editorOf("Website"), QStringLiteral("www.shahautocare.in")), where());
        QCOMPARE(editorOf("Website")->text(), QStringLiteral("www.shahautocare.in"));
        // The nature of business, its core business and a service, each picked from the list
        // its field opens; each list follows the choice before it.
        const auto choiceField = [form](const char* label) {
            return qobject_cast<corvane::BorderTextField*>(
                form->form()->field(QString::fromLatin1(label)));
        };
        picksOnSheet(choiceField("Nature of Business"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(choiceField("Core Business") != nullptr &&
                                      !home.customListController->businessSubCategoryList.isEmpty(),
                                  where(), kStepTimeoutMs);
        picksOnSheet(choiceField("Core Business"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(choiceField("Service Name") != nullptr &&
                                      !home.customListController->businessServiceList.isEmpty(),
                                  where(), kStepTimeoutMs);
        picksOnSheet(choiceField("Service Name"));
        if (QTest::currentTestFailed())
            return;
        // The choices rebuilt the row of "Website": what was typed there stays.
        QCOMPARE(editorOf("Website")->text(), QStringLiteral("www.shahautocare.in"));
        // "Ringing/Busy" asks for neither a remark nor a follow-up date.
        picksOnSheet(choiceField("Call Status"), QStringLiteral("Ringing/Busy"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!home.selectedCallStatuses.isEmpty(), where());
        // The follow-up date (a week from today, as the app's clock has it) and the owner's birth
        // date typed as digits: the mask writes the dashes, and both are sent.
        const QDate followUp = platform::async::Clock::instance().now().date().addDays(7);
        const auto dateField = [form](const char* label) {
            return qobject_cast<corvane::CustomDateTimePicker*>(
                form->form()->field(QString::fromLatin1(label)));
        };
        QVERIFY2(dateField("Follow-up Date") != nullptr && dateField("Birth Date") != nullptr,
                 where());
        QVERIFY2(typeInto(dateField("Follow-up Date")->editor(),
                          followUp.toString(QStringLiteral("ddMMyyyy"))),
                 where());
        QCOMPARE(dateField("Follow-up Date")->text(),
                 followUp.toString(QStringLiteral("dd-MM-yyyy")));
        QVERIFY2(typeInto(dateField("Birth Date")->editor(), QStringLiteral("14031985")), where());
        QCOMPARE(dateField("Birth Date")->text(), QStringLiteral("14-03-1985"));

        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::SalesGarageListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount("SELECT count(*) FROM salesman_businesses WHERE list = 'lead' AND"
                              " record LIKE '%Shah Auto Care%'"),
                 1);
        QCOMPARE(standinCount(qPrintable(
                     QStringLiteral("SELECT count(*) FROM salesman_businesses WHERE record LIKE"
                                    " '%Shah Auto Care%' AND record LIKE"
                                    " '%\"birthday_date\":\"1985-03-14\"%' AND record LIKE"
                                    " '%\"follow_up_date\":\"%1 00:00:00\"%'")
                         .arg(followUp.toString(Qt::ISODate)))),
                 1);
        // The website as typed, and the PAN card among the business's images.
        QCOMPARE(standinCount("SELECT count(*) FROM salesman_businesses WHERE record LIKE"
                              " '%Shah Auto Care%' AND record LIKE"
                              " '%\"website\":\"www.shahautocare.in\"%' AND record LIKE"
                              " '%\"status\":\"pan\"%'"),
                 1);
        list = current<corvane::SalesGarageListScreen>();
        list->list()->selectTab(2);
        QTRY_COMPARE_WITH_TIMEOUT(list->list()->currentTab(), 2, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (const auto& garage : home.leadGarageList.get())
                    if (garage.businessName == businessName)
                        return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
    }

    // The shop's seeded employee (+91 9000000004) once a shop has signed up: her home asks for
    // her profile, she completes it, the prompt stays away; she checks in and out, files a
    // leave, saves a job card for a walk-in customer, and logs out from "Dashboard".
    void seededShopEmployeeCompletesHisProfile() {
        signUp(QStringLiteral("9876512346"), QStringLiteral("Meera Shah"),
               QStringLiteral("meera.shah@example.com"), QStringLiteral("Shop"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShop>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenShop* shop = current<corvane::FirstScreenShop>();
        QTRY_VERIFY2_WITH_TIMEOUT(shop->initialTabHandled() && shop->currentIndex() == 0, where(),
                                  kStepTimeoutMs);
        // The shop's home asks for its business profile before anything else; the owner
        // completes it.
        fillsBusinessProfile<corvane::FirstScreenShop>(QStringLiteral("Shah Boutique"),
                                                       QStringLiteral("/shop"));
        if (QTest::currentTestFailed())
            return;
        shop = current<corvane::FirstScreenShop>();
        QVERIFY2(click(shop->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shop->currentIndex() == 4 && shop->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        logOutFrom(shop->screenAt(4));
        if (QTest::currentTestFailed())
            return;

        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        const QString phone = QStringLiteral("9000000004");
        const int codesBefore = int(codes_->size());
        QVERIFY2(typeInto(current<corvane::Login>()->mobileField()->editor(), phone), where());
        QVERIFY2(click(current<corvane::Login>()->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == codesBefore + 1, where(), kStepTimeoutMs);
        const QString code = codeFor(codesBefore + 1, QStringLiteral("+91 ") + phone);
        QVERIFY2(!code.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), code), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShopEmployee>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenShopEmployee* shell = current<corvane::FirstScreenShopEmployee>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/shopEmployee")});
        completesPersonalProfile([] {
            const auto home =
                platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
            return home && home->currentStep == std::optional<qint64>(4);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(standinCount("SELECT count(*) FROM completed_personal_profiles c JOIN users u ON"
                              " u.id = c.user_id WHERE u.phone = '9000000004'"),
                 1);
        employeeChecksIn(shell, QStringLiteral("Sunita Rao"));
        if (QTest::currentTestFailed())
            return;
        employeeChecksOutAndFilesLeave(shell, phone);
        if (QTest::currentTestFailed())
            return;
        shopEmployeeSavesAJobCard(shell, phone);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(click(shell->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 4 && shell->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        logOutFrom(shell->screenAt(4));
    }

    void shopSignsInAndSwitchesTabs() {
        signUp(QStringLiteral("9876512345"), QStringLiteral("Meera Shah"),
               QStringLiteral("meera@example.com"), QStringLiteral("Shop"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShop>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenShop* shop = current<corvane::FirstScreenShop>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/shop")});
        QTRY_VERIFY2_WITH_TIMEOUT(shop->initialTabHandled() && shop->currentIndex() == 0 &&
                                      qobject_cast<corvane::ShopHome*>(shop->screenAt(0)),
                                  where(), kStepTimeoutMs);
        // The new shop's home asks for its business profile first; the owner completes it, and
        // the Job Card button opens the shop's form later on.
        fillsBusinessProfile<corvane::FirstScreenShop>(QStringLiteral("Meera Fashions"),
                                                       QStringLiteral("/shop"));
        if (QTest::currentTestFailed())
            return;
        shop = current<corvane::FirstScreenShop>();
        auto business =
            platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        QTRY_COMPARE_WITH_TIMEOUT(business->loginRole(), QStringLiteral("shop"), kStepTimeoutMs);

        // The shop's job card on the service shows on the home after a refresh.
        const qint64 shopId =
            standinCount("SELECT id FROM users WHERE login_type = 'shop' LIMIT 1");
        QVERIFY(shopId > 0);
        const qint64 customerId = standin_->store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone,"
                           " created_at) VALUES (?, ?, ?, ?, ?)"),
            {shopId, QStringLiteral("Asha Patel"), QStringLiteral("+91"),
             QStringLiteral("9898989898"), standin_->nowText()});
        const qint64 jobCardId = standin_->store().insert(
            QStringLiteral("INSERT INTO job_cards (owner_id, number, customer_id, status,"
                           " created_at, updated_at) VALUES (?, 1, ?, 'New Lead', ?, ?)"),
            {shopId, customerId, standin_->nowText(), standin_->nowText()});
        standin::JobCardFlowEndpoints::ensureTables(standin_->store());
        standin_->store().exec(
            QStringLiteral("INSERT INTO job_card_flow_items (job_card_id, garments) VALUES (?, ?)"),
            {jobCardId, QStringLiteral("[{\"garment_id\":0,\"service_type_id\":2,"
                                       "\"quantity\":2,\"price\":15050,\"gst\":\"18\","
                                       "\"is_gst\":1,\"taxable_amount\":30100,"
                                       "\"total_amount\":35518}]")});
        QWidget* home = shop->screenAt(0);
        // The refresh button of the home's open tab reloads its list.
        {
            corvane::GenericHome* tabs = home->findChild<corvane::GenericHome*>();
            QVERIFY2(tabs != nullptr, where());
            corvane::HomeTabPage* open = tabs->page(tabs->activeTabIndex());
            QVERIFY2(open != nullptr && open->refreshButton() != nullptr &&
                         open->refreshButton()->isVisible(),
                     where());
            QVERIFY2(click(open->refreshButton()), where());
        }
        corvane::JobsheetCard* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (auto* each : home->findChildren<corvane::JobsheetCard*>())
                    if (each->isVisibleTo(home))
                        card = each;
                return card != nullptr;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(card->card(), QPoint(20, 20)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::JobSheetForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::GenericJobsheetController& opened =
            *current<corvane::JobSheetForm>()->params().controller;
        QVERIFY(opened.isEditMode.get());
        QCOMPARE(opened.selectedJobsheetId.get(), std::optional(QString::number(jobCardId)));
        // The laundry card reopens with its garments: two pieces at 150.50, washed and ironed.
        QTRY_VERIFY2_WITH_TIMEOUT(opened.garmentItems.size() == 1, where(), kStepTimeoutMs);
        const corvane::GenericJobsheetController::GarmentLine garment = opened.garmentItems.at(0);
        QCOMPARE(garment->quantity.get(), 2);
        QCOMPARE(qRound64(garment->price.get() * 100), 15050);
        QCOMPARE(garment->serviceTypeId.get(), QStringLiteral("2"));
        QVERIFY(garment->isSelected.get());
        QVERIFY(pressesBack());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShop>() != nullptr, where(),
                                  kStepTimeoutMs);
        shop = current<corvane::FirstScreenShop>();

        // The bar: Marketplace, then the round Job Card button opens the shop's form (its
        // profile is complete); wide, the rail does the same.
        QVERIFY2(click(shop->navBar()->itemButton(1)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            shop->currentIndex() == 1 &&
                qobject_cast<corvane::ShopProductServiceList*>(shop->screenAt(1)) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(click(shop->navBar()->itemButton(2)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shop->currentIndex() == 2 && qobject_cast<corvane::JobSheetForm*>(
                                                                   shop->screenAt(2)) != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY(!shop->jobsheet()->isEditMode.get());
        const QSize narrow = window_->size();
        window_->resize(1280, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(shop->navBar()->isRail(), where(), kStepTimeoutMs);
        QCOMPARE(shop->currentIndex(), 2);
        QVERIFY2(click(shop->navBar()->itemButton(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(shop->currentIndex(), 4, kStepTimeoutMs);
        QVERIFY2(click(shop->navBar()->itemButton(0)), where());
        QTRY_COMPARE_WITH_TIMEOUT(shop->currentIndex(), 0, kStepTimeoutMs);
        window_->resize(900, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(!shop->navBar()->isRail(), where(), kStepTimeoutMs);
        QCOMPARE(shop->currentIndex(), 0);
    }

    // A new garage's first day, through the screen only: sign-up with the garage card's first
    // kind of work and service, the business profile from the home's dialog, a part added by
    // its name, item GST turned on in the accounting settings, then the Job Card tab: a number
    // that finds nothing, "Add New Vehicle" with its owner, the saved vehicle back on the card
    // picked with its owner, the meter reading, the sign-up's service "Plus GST" and the part
    // "With GST" at typed prices and an advance in cash: the job card is stored for that
    // vehicle and owner with its taxes to the paisa. Then the card's documents from Home, a
    // receipt of part of the due in one press, and the app started again.
    void newGarageFirstDay() {
        signUp(QStringLiteral("9876540001"), QStringLiteral("Vikram Singh"),
               QStringLiteral("vikram@example.com"), QStringLiteral("Garage"), false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        const qint64 garageId = standin_->store().number(
            QStringLiteral("SELECT id FROM users WHERE phone = '9876540001'"));
        fillsBusinessProfile<corvane::FirstScreenGarage>(QStringLiteral("Singh Motors"),
                                                         QStringLiteral("/garage"));
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenGarage* home = current<corvane::FirstScreenGarage>();
        // A new garage starts with item GST off: a part is added by its name alone first, then
        // item GST is turned on in the accounting settings.
        addsAPartByName(home, garageId, QStringLiteral("Oil Filter"));
        if (QTest::currentTestFailed())
            return;
        const qint64 partId = standin_->store().number(
            QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND kind = 'product' AND"
                           " name = 'OIL FILTER'"),
            {garageId});
        turnsOnItemGst(home, garageId);
        if (QTest::currentTestFailed())
            return;
        corvane::JobSheetForm* page = openJobCardTab(home);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        corvane::GenericJobsheetForm* form = page->state()->genericForm();
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        QVERIFY2(page->params().controller->followUpDateTime.get().has_value(), where());

        // A number the garage does not know: the search offers "Add New Vehicle".
        auto* search = page->findChild<corvane::VehicleSelectionCard*>();
        QVERIFY2(search != nullptr && search->searchField() != nullptr, where());
        QVERIFY2(typeInto(search->searchField()->editor(), QStringLiteral("gj01ab1234")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(search->addNewVehicleRow() != nullptr &&
                                      search->addNewVehicleRow()->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(search->addNewVehicleRow()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        {
            corvane::VehicleForm* vehicleForm = current<corvane::VehicleForm>();
            QTRY_VERIFY2_WITH_TIMEOUT(vehicleForm->isOpened(), where(), kStepTimeoutMs);
            const auto fieldEditor = [vehicleForm](const char* name) -> QLineEdit* {
                auto* field = vehicleForm->findChild<QWidget*>(QString::fromLatin1(name));
                return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
            };
            QVERIFY2(fieldEditor("vehicleNumberField") != nullptr &&
                         fieldEditor("vehicleNumberField")->text() == QLatin1String("GJ01AB1234"),
                     where());
            QVERIFY2(typeInto(fieldEditor("mobileField"), QStringLiteral("9898912345")), where());
            QTRY_VERIFY2_WITH_TIMEOUT(
                vehicleForm->controller()->customerSelection->hasSearched.get(), where(),
                kStepTimeoutMs);
            QVERIFY2(typeInto(fieldEditor("ownerNameField"), QStringLiteral("Suresh Patel")),
                     where());
            QVERIFY2(typeInto(fieldEditor("vehicle_name_field"), QStringLiteral("swift")), where());
            QVERIFY2(click(vehicleForm->findChild<corvane::NormalButton*>(
                         QStringLiteral("saveVehicleButton"))),
                     where());
        }
        // Back on the job card, the new vehicle is picked with its owner.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr &&
                                      home->currentIndex() == 2,
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(page->pickedVehicle.get().has_value() &&
                                      page->pickedVehicle.get()->vehicleNumber ==
                                          std::optional<QString>(QStringLiteral("GJ01AB1234")),
                                  where(), kStepTimeoutMs);
        QCOMPARE(search->searchField()->editor()->text(), QStringLiteral("GJ01AB1234"));
        QTRY_COMPARE_WITH_TIMEOUT(page->params().controller->ownerName().text(),
                                  QStringLiteral("Suresh Patel"), kStepTimeoutMs);
        auto* meter =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY2(meter != nullptr && typeInto(meter->editor(), QStringLiteral("12345")), where());

        // The sign-up's service "Plus GST" at a typed price and the part added above "With GST",
        // each with its code and 18 % from the code's suggestion; the bill adds them up to the
        // paisa: 150.50 + 13.55 + 13.55, and 250.00 holding 211.86 + 19.07 + 19.07.
        // The owner's complaint, one the list lacks, added by its name: it comes back picked.
        const qint64 complaintId =
            addsAComplaintOnSelectionPage(form, garageId, QStringLiteral("Horn not working"));
        if (QTest::currentTestFailed())
            return;

        const qint64 serviceId = standin_->store().number(
            QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND kind = 'service'"
                           " AND name = 'General Service'"),
            {garageId});
        QVERIFY2(serviceId > 0, where());
        picksGstItemsOnSelectionPage(form, serviceId, partId);
        if (QTest::currentTestFailed())
            return;
        corvane::BillAmountCard* bill = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((bill = form->findChild<corvane::BillAmountCard*>(
                                       QStringLiteral("billAmountCard"))) != nullptr &&
                                      bill->totalBillAmount().paise() == 42760,
                                  where(), kStepTimeoutMs);

        // An advance of ₹100 in cash, typed on the job card before "Create Job Card".
        paysAnAdvanceOnTheJobCard(form, QStringLiteral("100"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(click(form->submitButton()), where());
        // Saved from the tab, the job card form gives way to Home. The form's draft, stored
        // while it was filled in, is the card the save completes.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr &&
                                      current<corvane::FirstScreenGarage>()->currentIndex() == 0,
                                  where(), kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        QCOMPARE(
            standin_->store().number(
                QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"), {garageId}),
            qint64(1));
        const qint64 jobCardId = standin_->store().number(
            QStringLiteral("SELECT id FROM job_cards WHERE owner_id = ?"), {garageId});
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM job_cards j JOIN vehicles v ON"
                                    " v.id = j.vehicle_id JOIN customers c ON c.id = j.customer_id"
                                    " WHERE j.id = ? AND v.vehicle_number = 'GJ01AB1234' AND"
                                    " c.phone = '9898912345' AND j.meter_reading = '12345'"),
                     {jobCardId}),
                 qint64(1));
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM job_cards j, json_each(j.complaints) e"
                                    " WHERE j.id = ? AND json_extract(e.value, '$.complaint_id')"
                                    " = ?"),
                     {jobCardId, complaintId}),
                 qint64(1));
        QCOMPARE(storedGstFigures(*standin_, jobCardId, serviceId),
                 QStringLiteral("13.55 13.55 177.60 427.60"));
        QCOMPARE(storedGstFigures(*standin_, jobCardId, partId, "products", "product_id"),
                 QStringLiteral("19.07 19.07 250.00 427.60"));
        QTRY_COMPARE_WITH_TIMEOUT(
            standin_->store().number(
                QStringLiteral("SELECT count(*) FROM payments WHERE job_card_id = ? AND"
                               " payment_type = 'Advance Payment' AND amount_paise = 10000"
                               " AND payment_by = 'Cash'"),
                {jobCardId}),
            qint64(1), kStepTimeoutMs);

        // The saved card's documents from its row on Home: the invoice waits for the delivery,
        // the job sheet print opens as a PDF.
        opensTheJobCardPrint(home, jobCardId);
        if (QTest::currentTestFailed())
            return;

        // What is still due, ₹327.60, received in part with one press of "Receipt Payment".
        receivesInOnePress(home, jobCardId, 32760, QStringLiteral("27.60"));
        if (QTest::currentTestFailed())
            return;

        // The next morning's start: signed in still, on the garage's Home with its job card,
        // the GST entries in the Dashboard's menu, and ₹300 due.
        restartsTheApp();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/garage")});
        QTRY_VERIFY2_WITH_TIMEOUT(home->initialTabHandled() && home->currentIndex() == 0, where(),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(homeCardOf(home, jobCardId) != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            home->currentIndex() == 4 &&
                tileNamed(home->screenAt(4), QStringLiteral("GST Expenses")) != nullptr,
            where(), kStepTimeoutMs);
        // The menu draws its tiles again while the started app's loads land, taking a clicked
        // tile with it: the user clicks again.
        const auto opened = [this] { return current<corvane::DuePayments>() != nullptr; };
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY2(openFromDashboard(home, QStringLiteral("Due Payment")), where());
            if (QTest::qWaitFor(opened, kStepTimeoutMs / 3))
                break;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::DuePayments>() != nullptr &&
                                      dueOnTheList(current<corvane::DuePayments>(), jobCardId) ==
                                          std::optional<qint64>(30000),
                                  where(), kStepTimeoutMs);
    }

    // A voucher form of a new garage's books, opened from its list by "Add": the party found by
    // typing `partyPart` and picking `partyName`, then what `fill` types, "Debit" as the source
    // where the form asks for one, and the submit that brings the list back with the entry.
    void entersAVoucher(const QString& route, const QString& partyPart, const QString& partyName,
                        const std::function<void(corvane::GenericEntryFormScreen*)>& fill) {
        QVERIFY2(navigator()->pushNamed(route), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto* screen = current<corvane::GenericEntryListScreen>();
        corvane::GenericEntryController* entries = screen->controller();
        QVERIFY2(click(screen->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryFormScreen>() != nullptr &&
                                      current<corvane::GenericEntryFormScreen>()->hasStartedLoads(),
                                  where(), kStepTimeoutMs);
        auto* form = current<corvane::GenericEntryFormScreen>();
        auto* party = dynamic_cast<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
            form->findChild<QWidget*>(QStringLiteral("partyField")));
        QVERIFY2(party != nullptr, where());
        QVERIFY2(typeInto(party->editor(), partyPart), where());
        QTRY_VERIFY2_WITH_TIMEOUT(party->displayTexts().contains(partyName), where(),
                                  kStepTimeoutMs);
        party->pickByPointer(party->displayTexts().indexOf(partyName));
        QTRY_VERIFY2_WITH_TIMEOUT(entries->selectedParty.get().has_value(), where(),
                                  kStepTimeoutMs);
        fill(form);
        if (QTest::currentTestFailed())
            return;
        // An expense has no source to pick: its party is the account credited.
        if (auto* payment = form->findChild<corvane::CashDebitDropdown*>()) {
            payment->field()->editor()->setFocus();
            QTest::keyClick(payment->field()->editor(), Qt::Key_Return);
            QTest::keyClick(payment->field()->editor(), Qt::Key_Up);
            QTest::keyClick(payment->field()->editor(), Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(entries->paymentType.get().value_or(QString()),
                                      QStringLiteral("Debit"), kStepTimeoutMs);
            window_->activateWindow();
            QApplication::setActiveWindow(window_.get());
            QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == window_.get(), where(),
                                      kStepTimeoutMs);
        }
        const qsizetype before = entries->entries.size();
        QVERIFY2(click(form->submitButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() == screen, where(),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(entries->entries.size(), before + 1, kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
    }

    // A new garage keeps books from its forms: after its sign-up, with a customer and his car,
    // a service, a part and a supplier set up, it enters a sale of the service on credit, a
    // cash receipt of the sale's 500.00, a purchase of one part at a typed 200.00 and an
    // "Office Expenses" bill of a typed 1,200.00, both on the supplier's account, through the
    // voucher forms. The books the stand-in keeps show each at what was typed: the cash book's
    // receipt, the customer settled, the supplier owed 1,400.00, the registers, the part in
    // stock at its cost, a loss of 700.00 in the profit and loss and a balance sheet with no
    // difference.
    void newGarageKeepsBooks() {
        signUp(QStringLiteral("9876540077"), QStringLiteral("Kiran Desai"),
               QStringLiteral("kiran@example.com"), QStringLiteral("Garage"), false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        const qint64 garageId = standin_->store().number(
            QStringLiteral("SELECT id FROM users WHERE phone = '9876540077'"));
        fillsBusinessProfile<corvane::FirstScreenGarage>(QStringLiteral("Desai Auto"),
                                                         QStringLiteral("/garage"));
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenGarage* home = current<corvane::FirstScreenGarage>();
        QVERIFY2(home != nullptr, where());

        // What the garage set up on earlier days.
        const auto call = [this, garageId](const char* endpoint, platform::json::JsonObject body) {
            return standin_->callAs(garageId, QString::fromLatin1(endpoint), body);
        };
        const qint64 sunilId = standin_->store().insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, created_at) VALUES (?, ?, ?)"),
            {garageId, QStringLiteral("Sunil Rao"), standin_->nowText()});
        standin_->store().insert(
            QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                           " vehicle_name, company_brand, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {garageId, sunilId, QStringLiteral("GJ05SR4321"), QStringLiteral("City"),
             QStringLiteral("HONDA"), standin_->nowText()});
        call("service_create", {{"name", "Wheel Alignment"}, {"selling_price", "500"}});
        call("product_create",
             {{"name", "Oil Filter"}, {"selling_price", "300"}, {"purchase_price", "200"}});
        const platform::json::JsonObject supplier = call(
            "account_party_add_update",
            {{"name", "Shree Parts"}, {"company_name", "Shree Parts"}, {"group_name_id", "3"}});
        const platform::json::Json* supplierField = platform::json::find(supplier, "id");
        const qint64 supplierId =
            supplierField != nullptr ? platform::json::anyAsText(*supplierField).toLongLong() : 0;
        const auto catalogued = [this, garageId](const char* name) {
            return standin_->store().number(
                QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND upper(name) = ?"),
                {garageId, QString::fromLatin1(name)});
        };
        const qint64 serviceId = catalogued("WHEEL ALIGNMENT");
        const qint64 partId = catalogued("OIL FILTER");
        QVERIFY2(serviceId != 0 && partId != 0 && supplierId != 0, where());

        // The sale of the service to Sunil on credit, and his 500.00 received in cash.
        QVERIFY2(navigator()->pushNamed(QStringLiteral("/salesEntry")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericEntryListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        addsASaleOnTheForm(serviceId);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
        addsACashReceipt(home);
        if (QTest::currentTestFailed())
            return;

        // One oil filter bought from the supplier at 200.00 typed on the selection page.
        entersAVoucher(
            QStringLiteral("/purchaseEntry"), QStringLiteral("shree"),
            QStringLiteral("Shree Parts"), [this, partId](corvane::GenericEntryFormScreen* form) {
                corvane::GenericServiceSelectionScreen* page = opensSelectionPage(form);
                QVERIFY2(page != nullptr, where());
                const QString tab = corvane::GenericServiceSelectionScreen::kSpareParts;
                // A purchase buys parts only: the page shows their tab alone, without a bar.
                QVERIFY2(page->tabLabels().contains(tab), qPrintable(page->tabLabels().join(u',')));
                if (page->tabLabels().size() > 1)
                    QVERIFY2(clicksSelectionTab(page, tab), where());
                const QString key = QStringLiteral("part_%1").arg(partId);
                const auto rowOf = [page, &tab, &key] { return selectionRow(page, tab, key); };
                QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr, where(), kStepTimeoutMs);
                QVERIFY2(click(rowOf()->middle()), where());
                QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                          kStepTimeoutMs);
                typesOver(rowOf, "partPriceField", QStringLiteral("200"));
                QVERIFY2(click(page->saveButton()), where());
                QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() ==
                                              nullptr,
                                          where(), kStepTimeoutMs);
            });
        if (QTest::currentTestFailed())
            return;

        // The office's bill of 1,200.00 from the same supplier.
        entersAVoucher(
            QStringLiteral("/expenseEntry"), QStringLiteral("shree"), QStringLiteral("Shree Parts"),
            [this](corvane::GenericEntryFormScreen* form) {
                auto* account =
                    dynamic_cast<corvane::ModernSuggestionField<corvane::CustomerListData>*>(
                        form->findChild<QWidget*>(QStringLiteral("expenseAccountField")));
                QVERIFY2(account != nullptr, where());
                QVERIFY2(typeInto(account->editor(), QStringLiteral("office")), where());
                const QString name = QStringLiteral("OFFICE EXPENSES");
                const auto offered = [account, &name] {
                    for (const QString& text : account->displayTexts())
                        if (text.compare(name, Qt::CaseInsensitive) == 0)
                            return int(account->displayTexts().indexOf(text));
                    return -1;
                };
                QTRY_VERIFY2_WITH_TIMEOUT(offered() >= 0, where(), kStepTimeoutMs);
                account->pickByPointer(offered());
                corvane::BorderTextField* total = nullptr;
                for (auto* field : form->findChildren<corvane::BorderTextField*>(
                         QStringLiteral("expenseTotalField")))
                    if (field->isVisible())
                        total = field;
                QVERIFY2(total != nullptr, where());
                QVERIFY2(typeInto(total->editor(), QStringLiteral("1200")), where());
            });
        if (QTest::currentTestFailed())
            return;

        // The books, as the reports answer them.
        const auto paise = [](const platform::json::JsonObject& answer, const char* key) {
            const platform::json::Json* value = platform::json::find(answer, key);
            return value != nullptr
                       ? platform::number::Money::fromText(platform::json::anyAsText(*value))
                             .value_or(platform::number::Money{})
                             .paise()
                       : qint64(-1);
        };
        const auto ledger = [&call](qint64 account) {
            return call("personal_ledger_report", {{"account_id", account}});
        };
        const platform::json::JsonObject book = call("cash_report", {{"page", 1}});
        QCOMPARE(paise(book, "total_receipted"), 50000);
        QCOMPARE(paise(book, "total_payment"), 0);
        QCOMPARE(paise(ledger(sunilId), "closing_balance"), 0);
        QCOMPARE(paise(ledger(supplierId), "closing_balance"), -140000);
        QCOMPARE(paise(call("sales_register_report", {{"page", 1}}), "total_taxable_amount"),
                 50000);
        QCOMPARE(paise(call("purchase_register_report", {{"page", 1}}), "total_taxable_amount"),
                 20000);
        const platform::json::JsonObject stock =
            call("stock_product_list", {{"search", "Oil Filter"}});
        const platform::json::Json* rows = platform::json::find(stock, "data");
        QVERIFY2(rows != nullptr && rows->is_array() && !rows->get_array().empty(),
                 qPrintable(platform::json::compactJson(stock)));
        QCOMPARE(paise(rows->get_array().front().get_object(), "closing_amount"), 20000);
        const platform::json::JsonObject pl = call("profit_loss_report", {});
        QCOMPARE(pl.contains("net_profit") ? paise(pl, "net_profit") : -paise(pl, "net_loss"),
                 -70000);
        const platform::json::JsonObject sheet = call("balance_sheet_report", {});
        QCOMPARE(paise(sheet, "difference"), 0);
    }

    // A new mobile repair shop's first job card, through the screen only: sign-up with the
    // shop card's first kind of work and service, the business profile from the home's dialog,
    // then the Job Card tab: the customer's mobile number and name typed, the sign-up's service
    // ticked on the selection page at a typed price, and "Create Job Card" saves it.
    void newMobileRepairShopSavesAJobCard() {
        signUp(QStringLiteral("9876534567"), QStringLiteral("Rahul Sharma"),
               QStringLiteral("rahul@example.com"), QStringLiteral("Shop"), false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShop>() != nullptr, where(),
                                  kStepTimeoutMs);
        const qint64 shopId = standin_->store().number(
            QStringLiteral("SELECT id FROM users WHERE phone = '9876534567'"));
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM users u JOIN sub_categories s ON"
                                    " s.id = u.sub_category_id WHERE u.id = ? AND"
                                    " s.name = 'Mobile Repair'"),
                     {shopId}),
                 qint64(1));
        fillsBusinessProfile<corvane::FirstScreenShop>(QStringLiteral("Sharma Mobiles"),
                                                       QStringLiteral("/shop"));
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenShop* shop = current<corvane::FirstScreenShop>();
        corvane::JobSheetForm* page = openJobCardTab(shop);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        corvane::GenericJobsheetForm* form = page->state()->genericForm();
        // The form's first frame cleans the new job card, then dates its follow-up: from then
        // on what is typed stays.
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        QVERIFY2(page->params().controller->followUpDateTime.get().has_value(), where());
        const auto editorOf = [form](const char* name) -> QLineEdit* {
            auto* field = form->findChild<QWidget*>(QString::fromLatin1(name));
            return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
        };
        QVERIFY2(typeInto(editorOf("mobileField"), QStringLiteral("9811122233")), where());
        const corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        QTRY_VERIFY2_WITH_TIMEOUT(jobsheet.customerSelectionController->hasSearched.get(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(typeInto(editorOf("ownerNameField"), QStringLiteral("Neha Gupta")), where());

        const qint64 serviceId = standin_->store().number(
            QStringLiteral("SELECT id FROM catalogue WHERE owner_id = ? AND kind = 'service'"
                           " AND name = 'Screen Replacement'"),
            {shopId});
        QVERIFY2(serviceId > 0, where());
        ticksServiceOnSelectionPage(form, serviceId, QStringLiteral("1499"));
        if (QTest::currentTestFailed())
            return;
        corvane::BillAmountCard* bill = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((bill = form->findChild<corvane::BillAmountCard*>(
                                       QStringLiteral("billAmountCard"))) != nullptr &&
                                      bill->totalBillAmount().paise() >= 149900,
                                  where(), kStepTimeoutMs);
        const qint64 billPaise = bill->totalBillAmount().paise();

        auto* services = form->findChild<corvane::ServicesPartsCard*>();
        QVERIFY2(services != nullptr && !services->isErrorLook(), where());
        QVERIFY2(click(form->submitButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            standin_->store().number(
                QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"), {shopId}),
            qint64(1), kStepTimeoutMs);
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                    " c.id = j.customer_id WHERE j.owner_id = ? AND"
                                    " c.phone = '9811122233' AND c.name = 'Neha Gupta' AND"
                                    " j.final_total_paise = ?"),
                     {shopId, billPaise}),
                 qint64(1));
    }

    // A new laundry's first job card, through the screen only: sign-up with the laundry card,
    // the business profile, then the Job Card tab's laundry form: a new customer from the
    // search ("Add New Customer" once the search has ended), the mobile number, a garment made
    // in the garment sheet opened by a click on "Add Garments" with its quantity and price, and
    // "Create Job Card" saves it at the bill's total.
    void newLaundrySavesAJobCard() {
        signUp(QStringLiteral("9876523456"), QStringLiteral("Kavita Joshi"),
               QStringLiteral("kavita@example.com"), QStringLiteral("Laundry"), false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenShop>() != nullptr, where(),
                                  kStepTimeoutMs);
        const qint64 shopId = standin_->store().number(
            QStringLiteral("SELECT id FROM users WHERE phone = '9876523456'"));
        fillsBusinessProfile<corvane::FirstScreenShop>(QStringLiteral("Kavita Laundry"),
                                                       QStringLiteral("/shop"));
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenShop* shop = current<corvane::FirstScreenShop>();
        corvane::JobSheetForm* page = openJobCardTab(shop);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->showsLaundryBody(), where(), kStepTimeoutMs);
        auto* laundry = page->findChild<corvane::LaundryJobsheetForm*>();
        QVERIFY2(laundry != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        QVERIFY2(page->params().controller->followUpDateTime.get().has_value(), where());
        auto* customerCard = laundry->findChild<corvane::LaundryCustomerSelectionCard*>();
        QVERIFY2(customerCard != nullptr && customerCard->searchField() != nullptr, where());

        // A name that finds nobody: the ended search offers "Add New Customer".
        QVERIFY2(typeInto(customerCard->searchField()->editor(), QStringLiteral("Asha Patel")),
                 where());
        QPushButton* addNew = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((addNew = customerCard->findChild<QPushButton*>(
                                       QStringLiteral("laundryAddNewCustomer"))) != nullptr &&
                                      addNew->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(addNew), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            [customerCard] {
                auto* box =
                    customerCard->findChild<QWidget*>(QStringLiteral("laundryCustomerDetails"));
                if (box == nullptr || !box->isVisible())
                    return false;
                for (auto* label : box->findChildren<QLabel*>())
                    if (label->text() == QLatin1String("Asha Patel"))
                        return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
        auto* mobile = laundry->findChild<QWidget*>(QStringLiteral("laundryMobileField"));
        QVERIFY2(mobile != nullptr, where());
        QVERIFY2(typeInto(mobile->findChild<QLineEdit*>(), QStringLiteral("9898989898")), where());

        // "Add Garments" opens the garment sheet on a click; a garment typed there is added.
        QWidget* addGarments = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((addGarments = laundry->findChild<QWidget*>(
                                       QStringLiteral("addGarmentsStop"))) != nullptr &&
                                      addGarments->isVisible(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(addGarments->findChild<QLabel*>()), where());
        corvane::GarmentSelectionBottomSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (sheet = window_->findChild<corvane::GarmentSelectionBottomSheet*>()) != nullptr &&
                sheet->isVisible(),
            where(), kStepTimeoutMs);
        auto* search =
            sheet->findChild<corvane::CustomSearchField*>(QStringLiteral("garmentSearchField"));
        QVERIFY2(search != nullptr && typeInto(search->editor(), QStringLiteral("Shirt")), where());
        QVERIFY2(click(sheet->findChild<QToolButton*>(QStringLiteral("garmentQuickAdd"))), where());
        const auto lineOf = [sheet]() -> QWidget* {
            for (auto* line : sheet->findChildren<QWidget*>(QStringLiteral("garmentLine")))
                if (line->isVisible() &&
                    line->property("garmentName").toString() == QLatin1String("Shirt"))
                    return line;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(lineOf() != nullptr, where(), kStepTimeoutMs);
        if (!lineOf()->property("ticked").toBool())
            QVERIFY2(click(lineOf()->findChild<QToolButton*>(QStringLiteral("garmentCheck"))),
                     where());
        QTRY_VERIFY2_WITH_TIMEOUT(lineOf() != nullptr && lineOf()->property("ticked").toBool(),
                                  where(), kStepTimeoutMs);
        const auto panelField = [sheet](const char* name) -> QLineEdit* {
            for (auto* panel : sheet->findChildren<QWidget*>(QStringLiteral("garmentPanel")))
                if (panel->isVisible() &&
                    panel->property("garmentName").toString() == QLatin1String("Shirt"))
                    if (auto* field = panel->findChild<QWidget*>(QString::fromLatin1(name)))
                        return field->findChild<QLineEdit*>();
            return nullptr;
        };
        if (panelField("garmentPriceField") == nullptr)
            QVERIFY2(click(lineOf()->findChild<QToolButton*>(QStringLiteral("garmentExpand"))),
                     where());
        QTRY_VERIFY2_WITH_TIMEOUT(panelField("garmentPriceField") != nullptr, where(),
                                  kStepTimeoutMs);
        for (const auto& [name, text] : {std::pair{"garmentQuantityField", QStringLiteral("2")},
                                         std::pair{"garmentPriceField", QStringLiteral("40")}}) {
            QLineEdit* editor = panelField(name);
            QVERIFY2(click(editor), where());
            editor->selectAll();
            QTest::keyClicks(editor, text);
        }
        QVERIFY2(click(sheet->findChild<QWidget*>(QStringLiteral("garmentSaveButton"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(window_->findChild<corvane::GarmentSelectionBottomSheet*>() ==
                                      nullptr,
                                  where(), kStepTimeoutMs);

        // Two shirts at 40: the bill shows them, and the job card is stored at its total. A new
        // business starts with item GST off, so the garments' 18 % does not apply: ₹80.
        corvane::BillAmountCard* bill = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((bill = laundry->findChild<corvane::BillAmountCard*>()) !=
                                          nullptr &&
                                      bill->totalBillAmount().paise() >= 8000,
                                  where(), kStepTimeoutMs);
        const qint64 billPaise = bill->totalBillAmount().paise();
        QCOMPARE(billPaise, qint64(8000));
        QVERIFY2(click(laundry->findChild<QWidget*>(QStringLiteral("laundrySubmitButton"))),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            standin_->store().number(
                QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ?"), {shopId}) == 1,
            where(), kStepTimeoutMs);
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                    " c.id = j.customer_id WHERE j.owner_id = ? AND"
                                    " c.name = 'Asha Patel' AND c.phone = '9898989898' AND"
                                    " j.final_total_paise = ?"),
                     {shopId, billPaise}),
                 qint64(1));
    }

private:
    // A part the catalogue lacks, added by its name alone while item GST is off, as a new
    // garage starts: the Job Card tab's services card opens the selection page, whose "Spare
    // Parts" tab takes the name, and "Add" stores the part. The page's back arrow returns to
    // the job card.
    void addsAPartByName(corvane::FirstScreenGarage* home, qint64 garageId, const QString& name) {
        corvane::JobSheetForm* page = openJobCardTab(home);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr &&
                                      page->state()->isSetUp(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(page->params().controller->followUpDateTime.get().has_value(), where());
        corvane::GenericServiceSelectionScreen* selection =
            opensSelectionPage(page->state()->genericForm());
        QVERIFY2(selection != nullptr, where());
        const QString& tab = corvane::GenericServiceSelectionScreen::kSpareParts;
        QVERIFY2(clicksSelectionTab(selection, tab), where());
        auto* parts = qobject_cast<corvane::SelectionListTab*>(selection->tabBody(tab));
        QVERIFY2(parts != nullptr, where());
        QVERIFY2(typeInto(parts->nameField()->editor(), name), where());
        QVERIFY2(click(parts->addButton()), where());
        // The name field writes in capitals.
        QTRY_COMPARE_WITH_TIMEOUT(
            standin_->store().number(QStringLiteral("SELECT count(*) FROM catalogue WHERE"
                                                    " owner_id = ? AND kind = 'product' AND"
                                                    " name = ?"),
                                     {garageId, name.toUpper()}),
            qint64(1), kStepTimeoutMs);
        QVERIFY2(click(selection->findChild<QToolButton*>(QStringLiteral("appBarBack"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
    }

    // On the selection page opened from `form`, the "Complaints" tab takes a complaint the
    // list lacks by its name; its add button stores it for the garage and picks it, and the
    // name field empties. "Save" returns to the form. Returns the complaint's id.
    qint64 addsAComplaintOnSelectionPage(QWidget* form, qint64 garageId, const QString& name) {
        corvane::GenericServiceSelectionScreen* page = opensSelectionPage(form);
        [&] { QVERIFY2(page != nullptr, where()); }();
        if (page == nullptr)
            return 0;
        const QString& tab = corvane::GenericServiceSelectionScreen::kComplaints;
        [&] { QVERIFY2(clicksSelectionTab(page, tab), where()); }();
        auto* complaints = qobject_cast<corvane::SelectionListTab*>(page->tabBody(tab));
        qint64 id = 0;
        [&] {
            QVERIFY2(complaints != nullptr, where());
            QTRY_VERIFY2_WITH_TIMEOUT(complaints->nameField()->isVisible(), where(),
                                      kStepTimeoutMs);
            QVERIFY2(typeInto(complaints->nameField()->editor(), name), where());
            QVERIFY2(click(complaints->addButton()), where());
            const QString stored = QStringLiteral("SELECT id FROM complaints WHERE owner_id = ?"
                                                  " AND lower(name) = lower(?)");
            QTRY_VERIFY2_WITH_TIMEOUT((id = standin_->store().number(stored, {garageId, name})) > 0,
                                      where(), kStepTimeoutMs);
            const QString key = QStringLiteral("complaint_%1").arg(id);
            QTRY_VERIFY2_WITH_TIMEOUT(selectionRow(page, tab, key) != nullptr &&
                                          selectionRow(page, tab, key)->isPicked(),
                                      where(), kStepTimeoutMs);
            QCOMPARE(complaints->nameField()->text(), QString());
            QVERIFY2(click(page->saveButton()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                      where(), kStepTimeoutMs);
        }();
        return id;
    }

    // On the selection page opened from `form`, the "Complaints" tab's row of the shared
    // complaint `name` (one every business is offered) is ticked; "Save" returns to the form.
    void ticksSharedComplaintOnSelectionPage(QWidget* form, const QString& name) {
        const qint64 id = standin_->store().number(
            QStringLiteral("SELECT id FROM complaints WHERE owner_id IS NULL AND name = ?"),
            {name});
        QVERIFY2(id > 0, where());
        corvane::GenericServiceSelectionScreen* page = opensSelectionPage(form);
        QVERIFY2(page != nullptr, where());
        const QString& tab = corvane::GenericServiceSelectionScreen::kComplaints;
        QVERIFY2(clicksSelectionTab(page, tab), where());
        const QString key = QStringLiteral("complaint_%1").arg(id);
        QTRY_VERIFY2_WITH_TIMEOUT(selectionRow(page, tab, key) != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(selectionRow(page, tab, key)->middle()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(selectionRow(page, tab, key) != nullptr &&
                                      selectionRow(page, tab, key)->isPicked(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(page->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
    }

    // Clicks the selection page's tab `label` in its tab bar. False when it never became the
    // tab on screen.
    [[nodiscard]] static bool clicksSelectionTab(corvane::GenericServiceSelectionScreen* page,
                                                 const QString& label) {
        // A page that shows the tab already (one without a tab bar shows only its one tab)
        // needs no click.
        if (page->currentTabLabel() == label)
            return true;
        const auto index = page->tabLabels().indexOf(label);
        if (index < 0 || page->tabBar() == nullptr || !click(page->tabBar()->segment(int(index))))
            return false;
        return QTest::qWaitFor([page, &label] { return page->currentTabLabel() == label; },
                               kStepTimeoutMs);
    }

    // Item GST, off for a new garage while its "Enable GST" reads on: the Dashboard's
    // "Account Setting", where the switch pressed off and on again turns GST and item GST on
    // together. A garage that is not new (`newGarage` false) may start with either: the switch
    // is pressed off when on, then on. Ends on the Dashboard.
    void turnsOnItemGst(corvane::FirstScreenGarage*& home, qint64 garageId, bool newGarage = true) {
        QVERIFY2(click(home->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(home->currentIndex() == 4, where(), kStepTimeoutMs);
        QVERIFY2(click(tileNamed(home->screenAt(4), QStringLiteral("Account Setting"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::AccountSettingPage>() != nullptr &&
                                      !current<corvane::AccountSettingPage>()->showsSpinner(),
                                  where(), kStepTimeoutMs);
        corvane::AccountSettingPage* settings = current<corvane::AccountSettingPage>();
        if (newGarage) {
            QVERIFY2(settings->gstSwitch()->value(), where());
            QCOMPARE(settings->controller().isSubGst.get(), 0);
        }
        const QList<bool> presses =
            settings->gstSwitch()->value() ? QList<bool>{false, true} : QList<bool>{true};
        for (const bool on : presses) {
            QTRY_VERIFY2_WITH_TIMEOUT(!settings->controller().isUpdating.get(), where(),
                                      kStepTimeoutMs);
            QVERIFY2(click(settings->gstSwitch()), where());
            QCOMPARE(settings->gstSwitch()->value(), on);
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            standin_->store().number(QStringLiteral("SELECT count(*) FROM settings WHERE"
                                                    " owner_id = ? AND kind = 'account' AND"
                                                    " json LIKE '%\"is_gst\":1%' AND"
                                                    " json LIKE '%\"is_sub_gst\":1%'"),
                                     {garageId}),
            qint64(1), kStepTimeoutMs);
        QVERIFY2(click(settings->findChild<QToolButton*>(QStringLiteral("appBarBack"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // An item ticked on the selection page with item GST on: its tab and row key, "service" or
    // "part", the code typed, the rate picked, the price typed, "With GST" or "Plus GST", and
    // the basic price its row then reads.
    struct GstPick {
        QString tab;
        QString key;
        QString kind;
        QString code;
        QString rate;
        QString price;
        bool withGst;
        QString basic;
    };

    // On the selection page opened from `form`, with item GST on ("GST ON" in its bar): the
    // service `serviceId` ticked at 150.50 "Plus GST" and the part `partId` at 250 "With GST",
    // each with its code picked from the suggestions, which brings the code's 18 %. Their
    // basic prices read 150.50 and 211.86 (250 holding its GST); "Save" returns to the form.
    void picksGstItemsOnSelectionPage(QWidget* form, qint64 serviceId, qint64 partId) {
        picksGstItemsOnSelectionPage(
            form, {{QStringLiteral("Services"), QStringLiteral("service_%1").arg(serviceId),
                    QStringLiteral("service"), QStringLiteral("998714"), QStringLiteral("18"),
                    QStringLiteral("150.50"), false, QStringLiteral("(Basic: ₹150.50)")},
                   {corvane::GenericServiceSelectionScreen::kSpareParts,
                    QStringLiteral("part_%1").arg(partId), QStringLiteral("part"),
                    QStringLiteral("8421"), QStringLiteral("18"), QStringLiteral("250"), true,
                    QStringLiteral("(Basic: ₹211.86)")}});
    }

    // The same for the items `items`, each ticked, its code typed, its rate picked from the
    // list, its price typed and its GST switch set; "Save" returns to the form.
    void picksGstItemsOnSelectionPage(QWidget* form, const QList<GstPick>& items) {
        corvane::GenericServiceSelectionScreen* page = opensSelectionPage(form);
        QVERIFY2(page != nullptr, where());
        auto* gst = page->findChild<QLabel*>(QStringLiteral("gstSwitchLabel"));
        QVERIFY2(gst != nullptr && gst->text() == QStringLiteral("GST ON"), where());
        for (const GstPick& item : items) {
            QVERIFY2(clicksSelectionTab(page, item.tab), where());
            const auto rowOf = [page, &item] { return selectionRow(page, item.tab, item.key); };
            QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr, where(), kStepTimeoutMs);
            if (!rowOf()->isPicked())
                QVERIFY2(click(rowOf()->middle()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(rowOf() != nullptr && rowOf()->isPicked(), where(),
                                      kStepTimeoutMs);
            const auto name = [&item](const char* editor) {
                return (item.kind + QString::fromLatin1(editor)).toLatin1();
            };

            // The code, typed, and 18 % picked from the GST list with a click.
            typesOver(rowOf, name("HsnField").constData(), item.code);
            const auto codeField = [&rowOf, &name]() -> corvane::SuggestionFieldCore* {
                corvane::SelectionItemRow* row = rowOf();
                return row != nullptr ? row->findChild<corvane::SuggestionFieldCore*>(
                                            QString::fromLatin1(name("HsnField")))
                                      : nullptr;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(codeField() != nullptr && !codeField()->isDebouncePending() &&
                                          !codeField()->isLoading(),
                                      where(), kStepTimeoutMs);
            const auto rateField = [&rowOf, &name]() -> corvane::BorderTextField* {
                corvane::SelectionItemRow* row = rowOf();
                return row != nullptr ? row->findChild<corvane::BorderTextField*>(
                                            QString::fromLatin1(name("GstField")))
                                      : nullptr;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(rateField() != nullptr && rateField()->isVisible(), where(),
                                      kStepTimeoutMs);
            QVERIFY2(picksFromList(rateField(), item.rate), where());
            QTRY_VERIFY2_WITH_TIMEOUT(rateField() != nullptr && rateField()->text() == item.rate,
                                      where(), kStepTimeoutMs);
            QCOMPARE(shownEditor(rowOf(), name("HsnField").constData())->text(), item.code);

            typesOver(rowOf, name("PriceField").constData(), item.price);
            const auto switchLabel = [&rowOf, &name]() -> QLabel* {
                corvane::SelectionItemRow* row = rowOf();
                auto* box = row != nullptr
                                ? row->findChild<QWidget*>(QString::fromLatin1(name("GstOnSwitch")))
                                : nullptr;
                return box != nullptr ? box->findChild<QLabel*>(QStringLiteral("gstOnLabel"))
                                      : nullptr;
            };
            QVERIFY2(switchLabel() != nullptr, where());
            if ((switchLabel()->text() == QLatin1String("With GST")) != item.withGst)
                QVERIFY2(click(switchLabel()->parentWidget()->findChild<corvane::CustomSwitch*>(
                             QStringLiteral("gstOnToggle"))),
                         where());
            QTRY_COMPARE_WITH_TIMEOUT(switchLabel()->text(),
                                      item.withGst ? QStringLiteral("With GST")
                                                   : QStringLiteral("Plus GST"),
                                      kStepTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(
                rowOf() != nullptr &&
                    rowOf()->findChild<QLabel*>(QStringLiteral("basicPriceText")) != nullptr &&
                    rowOf()->findChild<QLabel*>(QStringLiteral("basicPriceText"))->text() ==
                        item.basic,
                where(), kStepTimeoutMs);
        }
        QVERIFY2(click(page->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
    }

    // Opens the drop-down field `field` with a click and clicks its entry `name`. The list is a
    // window of its own: the main window takes the keys again afterwards. False when the list
    // or the entry never showed.
    [[nodiscard]] bool picksFromList(corvane::BorderTextField* field, const QString& name) const {
        if (!click(field->editor()) ||
            !QTest::qWaitFor([field] { return field->isDropdownOpen(); }, kStepTimeoutMs))
            return false;
        auto* popup = qobject_cast<corvane::DropdownPopup*>(field->dropdownPopup());
        if (popup == nullptr)
            return false;
        QListView* list = popup->list();
        QModelIndex entry;
        const auto listed = [list, &name, &entry] {
            for (int i = 0; list->isVisible() && i < list->model()->rowCount(); ++i)
                if (list->model()->index(i, 0).data().toString() == name)
                    entry = list->model()->index(i, 0);
            return entry.isValid();
        };
        if (!QTest::qWaitFor(listed, kStepTimeoutMs))
            return false;
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(entry).center());
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        return QTest::qWaitForWindowActive(window_.get());
    }

    // The job card's advance: the cash account from its list (unless it is the one shown), the
    // amount typed.
    void paysAnAdvanceOnTheJobCard(QWidget* form, const QString& amount) {
        const auto account = [form] {
            return form->findChild<corvane::CashBankAccountDropdown*>(
                QStringLiteral("advanceAccountDropdown"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(account() != nullptr && account()->isVisible(), where(),
                                  kStepTimeoutMs);
        if (account()->selectedAccount() != std::optional(QStringLiteral("Cash")))
            QVERIFY2(picksFromList(account()->field(), QStringLiteral("Cash")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(account() != nullptr && account()->selectedAccount() ==
                                                              std::optional(QStringLiteral("Cash")),
                                  where(), kStepTimeoutMs);
        typesOver([form] { return form; }, "advanceAmountField", amount);
    }

    // The text of the toast on screen; empty when none shows.
    [[nodiscard]] QString toastText() const {
        const auto* overlays = platform::ui::OverlayHost::of(window_.get());
        return overlays != nullptr && overlays->toast() != nullptr ? overlays->toast()->text()
                                                                   : QString();
    }

    // The row of job card `id` on the garage's Home; null while it does not show.
    [[nodiscard]] static corvane::JobsheetCard* homeCardOf(corvane::FirstScreenGarage* home,
                                                           qint64 id) {
        QWidget* list = home->screenAt(0);
        if (list == nullptr)
            return nullptr;
        for (auto* card : list->findChildren<corvane::JobsheetCard*>())
            if (card->isVisibleTo(list) && card->id() == QString::number(id))
                return card;
        return nullptr;
    }

    // The PDF button of job card `jobCardId` on Home says that the invoice waits for the
    // delivery; its print button opens the job sheet's PDF, which Qt Pdf reads. Back on Home.
    void opensTheJobCardPrint(corvane::FirstScreenGarage* home, qint64 jobCardId) {
        const auto button = [home, jobCardId](const char* name) -> QWidget* {
            corvane::JobsheetCard* card = homeCardOf(home, jobCardId);
            return card != nullptr ? card->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
        };
        // The list draws its cards again while its reloads land: the button is clicked as
        // soon as it shows, on the card drawn then.
        const auto press = [&button](const char* name) {
            QWidget* shown = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        shown = button(name);
                        return shown != nullptr && shown->isVisible() && shown->isEnabled();
                    },
                    kStepTimeoutMs))
                return false;
            QTest::mouseClick(shown, Qt::LeftButton);
            return true;
        };
        QVERIFY2(press("pdfViewButton"), where());
        QTRY_COMPARE_WITH_TIMEOUT(
            toastText(), QString::fromUtf8(corvane::GarageJobCardItem::kNoPdfText), kStepTimeoutMs);
        QVERIFY2(press("printButton"), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PDFViewerScreen>() != nullptr &&
                                      !current<corvane::PDFViewerScreen>()->isLoading(),
                                  where(), kStepTimeoutMs);
        const corvane::PDFViewerScreen* viewer = current<corvane::PDFViewerScreen>();
        QVERIFY2(!viewer->hasLoadError() && viewer->pdfBytes().has_value(), where());
        QVERIFY2(viewer->pdfBytes()->startsWith("%PDF"), where());
        QVERIFY2(viewer->document() != nullptr && viewer->document()->pageCount() >= 1, where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() == home, where(),
                                  kStepTimeoutMs);
    }

    // What job card `id` still owes by the due payments list, in paise; none while it is not
    // listed.
    [[nodiscard]] static std::optional<qint64> dueOnTheList(corvane::DuePayments* page, qint64 id) {
        for (const auto& row : page->controller()->duePaymentList.get())
            if (row.id == id && row.dueAmount)
                return platform::number::Money::fromNumberOrZero(*row.dueAmount).paise();
        return std::nullopt;
    }

    // The Dashboard's "Due Payment" lists job card `jobCardId` with `duePaise` due; its form
    // takes `amount` in cash and one press of "Receipt Payment" stores it, once: the list
    // reloaded shows the smaller due. Ends on the shell.
    void receivesInOnePress(corvane::FirstScreenGarage*& home, qint64 jobCardId, qint64 duePaise,
                            const QString& amount) {
        QVERIFY2(openFromDashboard(home, QStringLiteral("Due Payment")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::DuePayments>() != nullptr &&
                                      current<corvane::DuePayments>()->list() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::DuePayments* page = current<corvane::DuePayments>();
        QTRY_COMPARE_WITH_TIMEOUT(dueOnTheList(page, jobCardId), std::optional(duePaise),
                                  kStepTimeoutMs);
        corvane::PagedListView* rows = page->list()->body();
        corvane::DuePaymentCard* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                rows->layoutNow();
                for (int i = 0; card == nullptr && i < rows->rowCount(); ++i)
                    if (auto* shown = qobject_cast<corvane::DuePaymentCard*>(rows->cardAt(i));
                        shown != nullptr && shown->id() == QString::number(jobCardId))
                        card = shown;
                return card != nullptr;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(card->toggleButton()), where());
        const auto form = [card] {
            return qobject_cast<corvane::ReceivePaymentForm*>(card->formContent());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(form() != nullptr, where(), kStepTimeoutMs);
        if (form()->accountField()->selectedAccount() != std::optional(QStringLiteral("Cash")))
            QVERIFY2(picksFromList(form()->accountField()->field(), QStringLiteral("Cash")),
                     where());
        QTRY_VERIFY2_WITH_TIMEOUT(form() != nullptr && form()->accountField()->selectedAccount() ==
                                                           std::optional(QStringLiteral("Cash")),
                                  where(), kStepTimeoutMs);
        // Tabbed into, the amount field comes into view; then it is clicked and typed into.
        form()->amountField()->editor()->setFocus(Qt::TabFocusReason);
        rows->layoutNow();
        QVERIFY2(typeInto(form()->amountField()->editor(), amount), where());
        const qint64 paise = platform::number::Money::fromText(amount)->paise();
        const QString received =
            QStringLiteral("SELECT count(*) FROM payments WHERE job_card_id = ? AND"
                           " payment_type = 'Received Payment' AND amount_paise = ? AND"
                           " payment_by = 'Cash'");
        QVERIFY2(click(form()->submitButton()), where());
        QTRY_COMPARE_WITH_TIMEOUT(standin_->store().number(received, {jobCardId, paise}), qint64(1),
                                  kStepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(dueOnTheList(page, jobCardId), std::optional(duePaise - paise),
                                  kStepTimeoutMs);
        QCOMPARE(standin_->store().number(
                     QStringLiteral("SELECT count(*) FROM payments WHERE job_card_id = ? AND"
                                    " payment_type = 'Received Payment'"),
                     {jobCardId}),
                 qint64(1));
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        home = current<corvane::FirstScreenGarage>();
    }

    // The sign-in screen a first run opens once the splash is done, with nothing over it: the
    // mobile number can be typed at once.
    void startOnSignIn() {
        QTRY_VERIFY2_WITH_TIMEOUT(
            current<corvane::Login>() != nullptr && current<corvane::Login>()->isVisible() &&
                platform::ui::OverlayHost::of(window_.get())->modalCount() == 0,
            where(), kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/login")});
    }

    // The customer's Home, "Near Me": the seeded garage is listed; a search for its name keeps
    // it, a search for another name shows the search's empty text.
    void customerHomeFindsTheGarage() {
        QTRY_VERIFY2_WITH_TIMEOUT(corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::UserHome* home = corvane::UserHome::current();
        corvane::HomeTabPage* nearMe = home->homeKey()->page(0);
        QCOMPARE(nearMe->tab().title, QStringLiteral("Near Me"));
        const auto listsGarage = [home] {
            for (const auto& garage : home->controller()->userGarageList.get())
                if (garage.businessName == QStringLiteral("Demo Garage"))
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listsGarage() && nearMe->listState() == QStringLiteral("rows"),
                                  where(), kStepTimeoutMs);
        auto* field = qobject_cast<QLineEdit*>(nearMe->searchFocusTarget());
        QVERIFY2(field != nullptr, where());
        // One word: the search row keeps a typed space from the field.
        QVERIFY2(typeInto(field, QStringLiteral("Demo")), where());
        const auto onlyMatches = [home] {
            for (const auto& garage : home->controller()->userGarageList.get())
                if (!garage.businessName.value_or(QString()).contains(QStringLiteral("Demo"),
                                                                      Qt::CaseInsensitive))
                    return false;
            return true;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            home->controller()->garageSearchQuery.get() == QStringLiteral("Demo") &&
                !home->controller()->isGarageLoading.get() && listsGarage() && onlyMatches(),
            where() + " search: " + home->controller()->garageSearchQuery.get().toUtf8(),
            kStepTimeoutMs);
        field->clear();
        QVERIFY2(typeInto(field, QStringLiteral("Nowhere")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(nearMe->emptyText() ==
                                      QStringLiteral("No garages match your search"),
                                  where(), kStepTimeoutMs);
        field->clear();
    }

    // The customer's Home, "Job Card": the garage's job cards of the customer's car, each card
    // with the car's number and the job card's bill amount; back to "Near Me" after.
    void customerHomeListsTheJobCards() {
        corvane::UserHome* home = corvane::UserHome::current();
        QVERIFY2(home != nullptr, where());
        corvane::UserHome::changeSubTab(1);
        corvane::HomeTabPage* jobs = home->homeKey()->page(1);
        QCOMPARE(jobs->tab().title, QStringLiteral("Job Card"));
        QTRY_VERIFY2_WITH_TIMEOUT(home->controller()->jobList.size() == 3 &&
                                      jobs->listState() == QStringLiteral("rows"),
                                  where(), kStepTimeoutMs);
        for (const auto& job : home->controller()->jobList.get()) {
            QCOMPARE(corvane::CustomerJobCardValues::numberLine(job),
                     QStringLiteral("GJ01 KL 4455"));
            QVERIFY2(job.billAmount.has_value(), where());
        }
        // The list builds the cards of the rows in view once it has laid them out, in an event
        // after its rows came in.
        QTRY_VERIFY2_WITH_TIMEOUT(!jobs->findChildren<corvane::JobsheetCard*>().isEmpty(), where(),
                                  kStepTimeoutMs);
        const auto cards = jobs->findChildren<corvane::JobsheetCard*>();
        const auto labels = cards.first()->findChildren<QLabel*>();
        const QString bill =
            corvane::CustomerJobCardValues::billAmount(home->controller()->jobList.at(0));
        const bool showsNumber = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
            return label->text().contains(QStringLiteral("GJ01 KL 4455"));
        });
        const auto& inputs = cards.first()->card()->inputs();
        QVERIFY2(showsNumber && inputs.getBillAmount &&
                     inputs.getBillAmount() == std::optional<QString>(bill),
                 where());
        corvane::UserHome::changeSubTab(0);
    }

private slots:
    // The demo customer of a seeded stand-in signs in with the printed code and lands on the
    // customer's shell on Home; the bar and the rail switch tabs, the round button opens the
    // booking form, Esc goes back to Home. The draft list shows the customer's two drafts and
    // opens the car's draft with the car chosen.
    void demoCustomerSignsInAndOpensADraft() {
        QString error;
        QVERIFY2(standin_->seedJobCards(6, &error), qPrintable(error));
        const QString phone = QStringLiteral("9000000005");
        QVERIFY(standinLog_.contains(QStringLiteral("==> Demo customer sign-in: +91 ") + phone));
        startOnSignIn();
        if (QTest::currentTestFailed())
            return;
        // No device position here: the location disclosure is declined.
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        const int codesBefore = int(codes_->size());
        QVERIFY2(typeInto(current<corvane::Login>()->mobileField()->editor(), phone), where());
        QVERIFY2(click(current<corvane::Login>()->sendButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(codes_->size() == codesBefore + 1, where(), kStepTimeoutMs);
        const QString code = codeFor(codesBefore + 1, QStringLiteral("+91 ") + phone);
        QVERIFY2(!code.isEmpty(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::LoginOtp>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(typeCode(current<corvane::LoginOtp>()->panel(), code), where());

        // A customer's account is complete: the code opens the customer's shell on Home.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenUser* shell = current<corvane::FirstScreenUser>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/customer")});
        QTRY_VERIFY2_WITH_TIMEOUT(shell->initialTabHandled() && shell->currentIndex() == 0, where(),
                                  kStepTimeoutMs);
        customerHomeFindsTheGarage();
        if (QTest::currentTestFailed())
            return;
        customerHomeListsTheJobCards();
        if (QTest::currentTestFailed())
            return;

        // The rail from 1280 px, the bar at 900 px; the round button opens the booking form.
        const QSize narrow = window_->size();
        window_->resize(1280, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->navBar()->isRail(), where(), kStepTimeoutMs);
        QVERIFY2(click(shell->navBar()->itemButton(1)), where());
        QTRY_COMPARE_WITH_TIMEOUT(shell->currentIndex(), 1, kStepTimeoutMs);
        QVERIFY2(click(shell->navBar()->itemButton(3)), where());
        QTRY_COMPARE_WITH_TIMEOUT(shell->currentIndex(), 3, kStepTimeoutMs);
        window_->resize(900, narrow.height());
        QTRY_VERIFY2_WITH_TIMEOUT(!shell->navBar()->isRail(), where(), kStepTimeoutMs);
        QVERIFY2(click(shell->navBar()->itemButton(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(shell->currentIndex(), 4, kStepTimeoutMs);
        QVERIFY2(click(shell->navBar()->itemButton(2)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            shell->currentIndex() == 2 &&
                qobject_cast<corvane::UserJobSheetForm*>(shell->screenAt(2)) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY(!shell->booking()->isEditMode.get());
        QTest::keyClick(navigator()->host(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(shell->currentIndex(), 0, kStepTimeoutMs);

        // "Draft Job Card List": the two seeded drafts; the car's opens with the car chosen.
        QVERIFY(navigator()->pushNamed(QStringLiteral("/customerjoblist")) != nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::UserJobsheetList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::UserJobsheetList* list = current<corvane::UserJobsheetList>();
        QTRY_VERIFY2_WITH_TIMEOUT(list->controller()->draftJobList.size() == 2, where(),
                                  kStepTimeoutMs);
        std::optional<corvane::CustomerDraftJobCardListJobsheetList> carDraft;
        for (const auto& draft : list->controller()->draftJobList.get())
            if (draft.vehicleId)
                carDraft = draft;
        QVERIFY2(carDraft.has_value(), where());
        platform::async::fireAndForget(list->openDraft(*carDraft), list);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::UserJobSheetForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::UserJobSheetForm* form = current<corvane::UserJobSheetForm>();
        QTRY_VERIFY2_WITH_TIMEOUT(form->isInitialized() && form->preSelectedVehicle.get() &&
                                      shell->booking()->selectedVehicle().get(),
                                  where(), kStepTimeoutMs);
        QCOMPARE(form->preSelectedVehicle.get()->vehicleNumber,
                 std::optional<QString>(QStringLiteral("GJ01 KL 4455")));
        QVERIFY(shell->booking()->isEditMode.get());
        customerVehiclesAndFavourites(phone);
        corvane::LocationHelper::setPrompts({});
    }

    // A signed-up garage owner who is also a customer of the garage (a customer row with the
    // owner's own number) switches to customer mode from the Dashboard and lands on the
    // customer's shell on Home.
    // Against a seeded stand-in the demo salesman finds "Demo Garage" under "Near me", opens its
    // business page and asks its owner for access ("Request Access", then "Access"); the owner
    // signs in with the printed code and finds the salesman's request in "Salesmen Access".
    void salesmanAsksTheDemoGarageForAccess() {
        QString error;
        QVERIFY2(standin_->seedJobCards(6, &error), qPrintable(error));
        const qint64 ownerId = standinCount(
            "SELECT id FROM users WHERE phone = '9000000001' AND login_type = 'garage'");
        QVERIFY2(ownerId > 0, where());
        startOnSignIn();
        if (QTest::currentTestFailed())
            return;
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        struct RestorePrompts {
            ~RestorePrompts() { corvane::LocationHelper::setPrompts({}); }
        } restorePrompts;
        const auto signIn = [this](const QString& phone) {
            const int codesBefore = int(codes_->size());
            if (!typeInto(current<corvane::Login>()->mobileField()->editor(), phone) ||
                !click(current<corvane::Login>()->sendButton()))
                return false;
            if (!QTest::qWaitFor([&] { return codes_->size() == codesBefore + 1; }, kStepTimeoutMs))
                return false;
            const QString code = codeFor(codesBefore + 1, QStringLiteral("+91 ") + phone);
            return !code.isEmpty() &&
                   QTest::qWaitFor([this] { return current<corvane::LoginOtp>() != nullptr; },
                                   kStepTimeoutMs) &&
                   typeCode(current<corvane::LoginOtp>()->panel(), code);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(signIn(QStringLiteral("9000000003")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenSalesmen>() != nullptr, where(),
                                  kStepTimeoutMs);
        auto home =
            platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
                [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
        QTRY_VERIFY2_WITH_TIMEOUT(home->isInitialized, where(), kStepTimeoutMs);

        // "Near me" of his garage list, searched for the business.
        QVERIFY(navigator()->pushNamed(corvane::SalesGarageListScreen::kRoute) != nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::SalesGarageListScreen>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::SalesGarageListScreen* list = current<corvane::SalesGarageListScreen>();
        QTRY_VERIFY2_WITH_TIMEOUT(list->isVisible(), where(), kStepTimeoutMs);
        list->list()->selectTab(1);
        QTRY_COMPARE_WITH_TIMEOUT(list->list()->currentTab(), 1, kStepTimeoutMs);
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(typeInto(list->list()->searchField()->editor(), QStringLiteral("Demo")), where());
        corvane::SalesGarageCard* demo = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                demo = nullptr;
                for (auto* card : list->findChildren<corvane::SalesGarageCard*>())
                    if (card->isVisible() && card->values().name == QStringLiteral("Demo Garage"))
                        demo = card;
                return demo != nullptr;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(demo), where());
        corvane::GarageShopProfilePage* profile = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((profile = current<corvane::GarageShopProfilePage>()) != nullptr,
                                  where(), kStepTimeoutMs);
        QPushButton* request = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((request = profile->findChild<QPushButton*>(
                                       QStringLiteral("requestAccessButton"))) != nullptr &&
                                      request->isVisible(),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!corvane::AppDialogHelper::isLocked(), where(), kStepTimeoutMs);
        QVERIFY2(click(request), where());

        // One partner: straight to the choice of method; "Access" sends the request.
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        corvane::CustomLogoutDialog* method = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((method = qobject_cast<corvane::CustomLogoutDialog*>(
                                       overlays->topModalContent())) != nullptr &&
                                      method->objectName() == QStringLiteral("accessMethodDialog"),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(method->cancelButton()), where());
        // The stand-in makes the owners' access table with the first request.
        const auto pendingRequests = [this, ownerId] {
            if (standinCount("SELECT count(*) FROM sqlite_master WHERE name = 'salesmen_access'") ==
                0)
                return qint64(0);
            return standin_->store().number(
                QStringLiteral("SELECT count(*) FROM salesmen_access WHERE business_id = ? AND"
                               " status = 'Pending'"),
                {ownerId});
        };
        QTRY_VERIFY2_WITH_TIMEOUT(pendingRequests() == 1, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(overlays->modalCount() == 0 &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);
        salesmanLogsOutFromDashboard();
        if (QTest::currentTestFailed())
            return;

        // The owner signs in; his home's "Salesmen Access" lists the request.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::Login>() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(signIn(QStringLiteral("9000000001")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenGarage* shell = current<corvane::FirstScreenGarage>();
        corvane::BusinessHome* garageHome = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (garageHome = qobject_cast<corvane::BusinessHome*>(shell->screenAt(0))) != nullptr &&
                garageHome->genericHome() != nullptr,
            where(), kStepTimeoutMs);
        auto business =
            platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        // A tab's first load goes by the business's login type: the home has read it first. The
        // demo garage's profile is complete: its home asks for nothing.
        QTRY_VERIFY2_WITH_TIMEOUT(business->loginTypeData.get().has_value() &&
                                      !business->isInitialLoading.get() &&
                                      business->currentStep == std::optional<qint64>(4),
                                  where(), kStepTimeoutMs);
        QVERIFY2(platform::ui::OverlayHost::of(window_.get())->modalCount() == 0 &&
                     !corvane::AppDialogHelper::isLocked(),
                 where());
        corvane::GenericHome* tabs = garageHome->genericHome();
        corvane::HomeTabPage* access = tabs->page(4);
        QCOMPARE(access->tab().title, QStringLiteral("Salesmen Access"));
        QVERIFY2(click(tabs->chipBar()->chips().at(4)), where());
        QTRY_COMPARE_WITH_TIMEOUT(tabs->activeTabIndex(), 4, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                for (const auto& row : business->salesmenList.get())
                    if (row.salesmenDetail &&
                        row.salesmenDetail->employeeName == QStringLiteral("Demo Salesman"))
                        return access->listState() == QStringLiteral("rows");
                return false;
            }(),
            where(), kStepTimeoutMs);
    }

    // The demo customer's first day, through the UI: he adds his scooter, writes a draft for it
    // with a complaint, makes the seeded garage a favourite from its page and books it with that
    // draft, cancels the booking, opens the invoice of his delivered car, and logs out.
    void demoCustomersDay() {
        QString error;
        QVERIFY2(standin_->seedJobCards(6, &error), qPrintable(error));
        const QString phone = QStringLiteral("9000000005");
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        struct RestorePrompts {
            ~RestorePrompts() { corvane::LocationHelper::setPrompts({}); }
        } restorePrompts;
        corvane::FirstScreenUser* shell = signInDemoCustomer(phone);
        QVERIFY2(shell != nullptr, where());
        const qint64 me = standinCount(
            qPrintable(QStringLiteral("SELECT id FROM users WHERE phone = '%1'").arg(phone)));
        QVERIFY2(me > 0, where());
        customerAddsHisVehicle(shell, me);
        if (QTest::currentTestFailed())
            return;
        customerWritesADraftWithAComplaint(shell, me);
        if (QTest::currentTestFailed())
            return;
        customerFavouritesAndBooksTheGarage(me);
        if (QTest::currentTestFailed())
            return;
        shell = current<corvane::FirstScreenUser>();
        QVERIFY2(shell != nullptr, where());
        customerOpensTheDeliveredInvoice(shell);
        if (QTest::currentTestFailed())
            return;
        // Dashboard: no mode switch for a customer without another role; he logs out.
        shell = current<corvane::FirstScreenUser>();
        QVERIFY2(shell != nullptr && click(shell->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 4 && shell->screenAt(4) != nullptr &&
                                      shell->screenAt(4)->findChild<corvane::UserMore*>() !=
                                          nullptr,
                                  where(), kStepTimeoutMs);
        auto* menu = shell->screenAt(4)->findChild<corvane::UserMore*>();
        QTRY_VERIFY2_WITH_TIMEOUT(menu->headerInputs().name.has_value(), where(), kStepTimeoutMs);
        QVERIFY2(menu->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard")) == nullptr,
                 where());
        logOutFrom(shell->screenAt(4));
    }

    // The garage's seeded employee's day, through the UI: he completes his profile, checks in
    // and out, files a leave for tomorrow, saves a job card, and logs out.
    void seededGarageEmployeesDay() {
        QString error;
        QVERIFY2(standin_->seedJobCards(6, &error), qPrintable(error));
        const qint64 employeeUser = standinCount(
            "SELECT id FROM users WHERE phone = '9000000002' AND login_type = 'garage_employee'");
        QVERIFY2(employeeUser > 0, where());
        startOnSignIn();
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenEmployee* shell = signInSeededEmployee(kSeededGarageEmployeePhone);
        QVERIFY2(shell != nullptr, where());
        // His home asks for his profile first; completed, the work tabs open.
        completesPersonalProfile([] {
            const auto home =
                platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
            return home && home->currentStep == std::optional<qint64>(4);
        });
        if (QTest::currentTestFailed())
            return;
        employeeChecksIn(shell, QStringLiteral("Ramesh Kumar"));
        if (QTest::currentTestFailed())
            return;
        employeeChecksOutAndFilesLeave(shell, kSeededGarageEmployeePhone);
        if (QTest::currentTestFailed())
            return;
        employeeSavesAJobCard(shell, kSeededGarageEmployeePhone);
        if (QTest::currentTestFailed())
            return;
        shell = current<corvane::FirstScreenEmployee>();
        QVERIFY2(shell != nullptr && click(shell->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 4 && shell->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        logOutFrom(shell->screenAt(4));
    }

    void garageOwnerSwitchesToCustomerMode() {
        corvane::LocationHelper::setPrompts({
            []() -> QCoro::Task<bool> { co_return false; },
            []() -> QCoro::Task<> { co_return; },
            []() -> QCoro::Task<> { co_return; },
        });
        const QString phone = QStringLiteral("9876500055");
        startOnSignIn();
        if (QTest::currentTestFailed())
            return;
        signUp(phone, QStringLiteral("Kiran Desai"), QStringLiteral("kiran@example.com"),
               QStringLiteral("Garage"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenGarage* garage = current<corvane::FirstScreenGarage>();
        QTRY_VERIFY2_WITH_TIMEOUT(garage->initialTabHandled() && garage->currentIndex() == 0,
                                  where(), kStepTimeoutMs);
        // The new garage's home asks for its business profile first; the owner completes it
        // (the Dashboard's tiles and the Job Card tab wait for it).
        completeBusinessProfile();
        if (QTest::currentTestFailed())
            return;
        garage = current<corvane::FirstScreenGarage>();
        const qint64 ownerId = standinCount(qPrintable(
            QStringLiteral("SELECT id FROM users WHERE phone = '%1' AND login_type = 'garage'")
                .arg(phone)));
        QVERIFY(ownerId > 0);
        // The owner adds a customer with the owner's own mobile number through the customer
        // form; the garage saves a job card for that customer row and delivers it.
        addsACustomerOnTheForm(garage, phone, QStringLiteral("Kiran Desai"),
                               QStringLiteral("kiran.customer@example.com"));
        if (QTest::currentTestFailed())
            return;
        qint64 jobCardId = 0;
        qint64 billPaise = 0;
        garageDeliversAJobCardToItsOwner(garage, ownerId, phone, jobCardId, billPaise);
        if (QTest::currentTestFailed())
            return;

        // Dashboard > Customer Mode.
        QVERIFY2(click(garage->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(garage->currentIndex() == 4 && garage->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        // The menu is drawn again when the profile comes: a switch that went before it took the
        // click (click() then clicks nothing) is found again.
        bool switched = false;
        for (int attempt = 0; attempt < 3 && !switched; ++attempt) {
            QWidget* card = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((card = garage->screenAt(4)->findChild<QWidget*>(
                                           QStringLiteral("moreCustomerModeCard"))) != nullptr,
                                      where(), kStepTimeoutMs);
            auto* toggle = card->findChild<corvane::CustomSwitch*>();
            QVERIFY2(toggle != nullptr, where());
            switched = click(toggle);
        }
        QVERIFY2(switched, where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::FirstScreenUser* shell = current<corvane::FirstScreenUser>();
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/customer")});
        QTRY_VERIFY2_WITH_TIMEOUT(shell->initialTabHandled() && shell->currentIndex() == 0, where(),
                                  kStepTimeoutMs);
        QCOMPARE(standinCount(qPrintable(
                     QStringLiteral("SELECT count(*) FROM users WHERE id = %1 AND login_type ="
                                    " 'customer'")
                         .arg(ownerId))),
                 1);
        customerSeesTheGaragesJobCard(jobCardId, billPaise);
        if (QTest::currentTestFailed())
            return;
        customerOrderTabShowsTheDelivery(shell, jobCardId, billPaise);
        if (QTest::currentTestFailed())
            return;
        qint64 appointmentId = 0;
        customerBooksAndCancelsAnAppointment(shell, ownerId, appointmentId);
        if (QTest::currentTestFailed())
            return;
        // The booking opened the customer shell again.
        accountMenuSwitchesBackToGarage(current<corvane::FirstScreenUser>());
        if (QTest::currentTestFailed())
            return;
        garageSeesTheCancelledAppointment(appointmentId);
        if (QTest::currentTestFailed())
            return;
        corvane::FirstScreenGarage* backHome = current<corvane::FirstScreenGarage>();
        ownerOpensANewJobCardFromTheHome(backHome);
        if (QTest::currentTestFailed())
            return;
        changesWhatsAppSettings(backHome);
        corvane::LocationHelper::setPrompts({});
    }

private:
    // Home, "Job Card": the tab's "New Job Card" button opens a new job card form; back is Home.
    void ownerOpensANewJobCardFromTheHome(corvane::FirstScreenGarage*& garage) {
        corvane::BusinessHome* home = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (home = qobject_cast<corvane::BusinessHome*>(garage->screenAt(0))) != nullptr &&
                home->genericHome() != nullptr,
            where(), kStepTimeoutMs);
        corvane::GenericHome* tabs = home->genericHome();
        corvane::HomeTabPage* page = tabs->page(0);
        QCOMPARE(page->tab().title, QStringLiteral("Job Card"));
        QVERIFY2(click(tabs->chipBar()->chips().at(0)), where());
        QTRY_COMPARE_WITH_TIMEOUT(tabs->activeTabIndex(), 0, kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(page->addButton()->isVisible(), where(), kStepTimeoutMs);
        QCOMPARE(page->addButton()->text(), QStringLiteral("New Job Card"));
        QVERIFY2(click(page->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::JobSheetForm>() != nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(!platform::state::Registry::instance()
                      .find<corvane::GenericJobsheetController>()
                      ->isEditMode.get(),
                 where());
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        garage = current<corvane::FirstScreenGarage>();
    }

    // Dashboard, "WhatsApp Integration", "WhatsApp Settings": the settings load; turning the due
    // payment reminders over is saved at the stand-in and is what the page shows when it is
    // opened again.
    void changesWhatsAppSettings(corvane::FirstScreenGarage*& garage) {
        const auto openSettings = [this, &garage]() -> corvane::WhatsAppSettingPage* {
            if (!openFromDashboard(garage, QStringLiteral("WhatsApp Integration")))
                return nullptr;
            if (!QTest::qWaitFor(
                    [this] { return current<corvane::WhatsAppDashboardScreen>() != nullptr; },
                    kStepTimeoutMs))
                return nullptr;
            auto* dashboard = current<corvane::WhatsAppDashboardScreen>();
            if (!click(dashboard->menuRow(QStringLiteral("WhatsApp Settings"))))
                return nullptr;
            const bool loaded = QTest::qWaitFor(
                [this] {
                    auto* shown = current<corvane::WhatsAppSettingPage>();
                    return shown != nullptr && shown->controller()->isSettingsLoaded.get();
                },
                kStepTimeoutMs);
            return loaded ? current<corvane::WhatsAppSettingPage>() : nullptr;
        };
        // Back from the settings page and the dashboard to the shell.
        const auto leave = [this, &garage] {
            for (int step = 0; step < 3 && current<corvane::FirstScreenGarage>() == nullptr;
                 ++step) {
                if (!pressesBack())
                    break;
            }
            garage = current<corvane::FirstScreenGarage>();
            return garage != nullptr;
        };
        using Page = corvane::WhatsAppSettingPage;
        Page* page = openSettings();
        QVERIFY2(page != nullptr, where());
        const bool before = page->sectionSwitch(Page::DuePayment)->value();
        QVERIFY2(click(page->sectionSwitch(Page::DuePayment)), where());
        const QString saved =
            QStringLiteral("SELECT count(*) FROM settings WHERE kind = 'whatsapp_settings' AND"
                           " json LIKE '%\"due_payment_reminder\":%1%'")
                .arg(before ? 0 : 1);
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(saved)) >= 1, where(), kStepTimeoutMs);
        QVERIFY2(leave(), where());
        page = openSettings();
        QVERIFY2(page != nullptr, where());
        QCOMPARE(page->sectionSwitch(Page::DuePayment)->value(), !before);
        QVERIFY2(leave(), where());
    }

    // "Cancel this appointment?" answered "Yes"; false when it never asked.
    [[nodiscard]] bool confirmsTheCancel() const {
        auto* overlays = platform::ui::OverlayHost::of(window_.get());
        corvane::YesNoDialog* asked = nullptr;
        const auto shown = [overlays, &asked] {
            QWidget* top = overlays->topModalContent();
            asked = top ? qobject_cast<corvane::YesNoDialog*>(top) : nullptr;
            if (asked == nullptr && top != nullptr)
                asked = top->findChild<corvane::YesNoDialog*>();
            return asked != nullptr;
        };
        return QTest::qWaitFor(shown, kStepTimeoutMs) && click(asked->dialog()->confirmButton());
    }

    // The demo customer of the seeded stand-in signs in with the printed code; the customer's
    // shell on Home, or null.
    corvane::FirstScreenUser* signInDemoCustomer(const QString& phone) {
        startOnSignIn();
        if (QTest::currentTestFailed())
            return nullptr;
        if (!QTest::qWaitFor([this] { return current<corvane::Login>() != nullptr; },
                             kStepTimeoutMs))
            return nullptr;
        const int codesBefore = int(codes_->size());
        if (!typeInto(current<corvane::Login>()->mobileField()->editor(), phone) ||
            !click(current<corvane::Login>()->sendButton()) ||
            !QTest::qWaitFor([&] { return codes_->size() == codesBefore + 1; }, kStepTimeoutMs))
            return nullptr;
        const QString code = codeFor(codesBefore + 1, QStringLiteral("+91 ") + phone);
        if (code.isEmpty() ||
            !QTest::qWaitFor([this] { return current<corvane::LoginOtp>() != nullptr; },
                             kStepTimeoutMs) ||
            !typeCode(current<corvane::LoginOtp>()->panel(), code) ||
            !QTest::qWaitFor([this] { return current<corvane::FirstScreenUser>() != nullptr; },
                             kStepTimeoutMs))
            return nullptr;
        corvane::FirstScreenUser* shell = current<corvane::FirstScreenUser>();
        if (!QTest::qWaitFor(
                [shell] { return shell->initialTabHandled() && shell->currentIndex() == 0; },
                kStepTimeoutMs))
            return nullptr;
        return shell;
    }

    // Opens the drop-down `name` of `root` with a click and picks the entry captioned
    // `caption` with a click. A field built again while its list came in is clicked again, as
    // a user does. False when the field or the entry never showed.
    [[nodiscard]] static bool pickFromDropdown(QWidget* root, const QString& name,
                                               const QString& caption) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QPointer<corvane::BorderTextField> field;
            if (!QTest::qWaitFor(
                    [&] {
                        field = root->findChild<corvane::BorderTextField*>(name);
                        return field && field->isVisible();
                    },
                    kStepTimeoutMs) ||
                !click(field->editor()))
                return false;
            QAbstractItemView* view = nullptr;
            int row = -1;
            const auto listed = [&field, &view, &row, &caption] {
                if (!field)
                    return true;
                QWidget* popup = field->dropdownPopup();
                view =
                    popup && popup->isVisible() ? popup->findChild<QAbstractItemView*>() : nullptr;
                if (view == nullptr)
                    return false;
                for (int i = 0; i < view->model()->rowCount(); ++i)
                    if (view->model()->index(i, 0).data().toString() == caption)
                        row = i;
                return row >= 0;
            };
            if (!QTest::qWaitFor(listed, kStepTimeoutMs))
                return false;
            if (!field || row < 0)
                continue;
            const QRect cell = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            return true;
        }
        return false;
    }

    // Dashboard, "Vehicle", "Add Vehicle": the customer registers his scooter with no owner
    // asked, the category "Bike" offering its types, the typed variant kept; his own vehicles
    // list the garage's car on the form, and his list the new vehicle after the save.
    void customerAddsHisVehicle(corvane::FirstScreenUser* shell, qint64 me) {
        QVERIFY2(openFromDashboard(shell, QStringLiteral("Vehicle")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerVehicleList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::CustomerVehicleList* vehicles = current<corvane::CustomerVehicleList>();
        QTRY_VERIFY2_WITH_TIMEOUT(vehicles->home()->vehicles.hasFetched.get() &&
                                      !vehicles->home()->vehicles.loading.get(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(vehicles->list()->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleForm>() != nullptr &&
                                      current<corvane::VehicleForm>()->isOpened(),
                                  where(), kStepTimeoutMs);
        corvane::VehicleForm* form = current<corvane::VehicleForm>();
        // His own vehicles in the owner's block: the garage's car of his number.
        QTRY_VERIFY2_WITH_TIMEOUT(
            [form] {
                for (auto* row : form->findChildren<QWidget*>(QStringLiteral("vehicleRow")))
                    for (auto* label : row->findChildren<QLabel*>())
                        if (label->text().contains(QStringLiteral("GJ01 KL 4455")))
                            return true;
                return false;
            }(),
            where(), kStepTimeoutMs);
        const auto editorOf = [form](const char* name) -> QWidget* {
            auto* field = form->findChild<QWidget*>(QString::fromLatin1(name));
            return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
        };
        QVERIFY2(typeInto(editorOf("vehicleNumberField"), QStringLiteral("gj01ab1234")), where());
        QVERIFY2(typeInto(editorOf("vehicle_name_field"), QStringLiteral("Activa")), where());
        QVERIFY2(typeInto(editorOf("vehicleVariantField"), QStringLiteral("6G")), where());
        QVERIFY2(
            pickFromDropdown(form, QStringLiteral("vehicleCategoryField"), QStringLiteral("Bike")),
            where());
        QVERIFY2(
            pickFromDropdown(form, QStringLiteral("vehicleTypeField"), QStringLiteral("Scooter")),
            where());
        auto* save = form->findChild<corvane::NormalButton*>(QStringLiteral("saveVehicleButton"));
        QVERIFY2(click(save), where());
        const QString saved =
            QStringLiteral("SELECT count(*) FROM vehicles WHERE owner_id = %1 AND vehicle_number ="
                           " 'GJ01AB1234' AND vehicle_variant = '6G' AND vehicle_type = 5")
                .arg(me);
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(saved)) == 1, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::VehicleForm>() == nullptr, where(),
                                  kStepTimeoutMs);
        QVERIFY2(pressesBack(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() == shell, where(),
                                  kStepTimeoutMs);
    }

    // The shell's "Job Card" tab: the scooter found by its number, a meter reading typed (valid
    // once typed) and a complaint ticked on the selection page of complaints only (no GST
    // switch, no AMC plans); no fuel and no job card type on the form. "Draft Job Card" saves
    // the draft with the complaint.
    void customerWritesADraftWithAComplaint(corvane::FirstScreenUser* shell, qint64 me) {
        QVERIFY2(click(shell->navBar()->itemButton(2)), where());
        corvane::UserJobSheetForm* form = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            shell->currentIndex() == 2 &&
                (form = qobject_cast<corvane::UserJobSheetForm*>(shell->screenAt(2))) != nullptr &&
                form->isInitialized(),
            where(), kStepTimeoutMs);
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        QVERIFY2(pickVehicle(form, QStringLiteral("GJ01AB"), QStringLiteral("GJ01AB1234")),
                 where());
        for (const char* absent : {"fuelRangeField", "fuelLevelBlock", "jobCardTypeField"})
            QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(absent)) == nullptr, absent);
        auto* meter =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY2(meter != nullptr, where());
        QVERIFY2(typeInto(meter->editor(), QStringLiteral("1500")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->booking()->meterReadingSuccess.get() &&
                                      !shell->booking()->meterReadingError.get(),
                                  where(), kStepTimeoutMs);
        corvane::GenericServiceSelectionScreen* page = opensSelectionPage(form);
        QVERIFY2(page != nullptr, where());
        QCOMPARE(page->tabLabels(), QStringList{QStringLiteral("Complaints")});
        QVERIFY2(page->findChild<QLabel*>(QStringLiteral("gstSwitchLabel")) == nullptr, where());
        corvane::SelectionItemRow* row = nullptr;
        const auto firstComplaint = [page, &row] {
            auto* body = qobject_cast<corvane::SelectionListTab*>(
                page->tabBody(QStringLiteral("Complaints")));
            if (body == nullptr)
                return false;
            body->list()->layoutNow();
            for (auto* each : body->list()->findChildren<corvane::SelectionItemRow*>())
                if (each->isVisible() && each->key().startsWith(QLatin1String("complaint_"))) {
                    row = each;
                    return true;
                }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(firstComplaint(), where(), kStepTimeoutMs);
        const QString complaintId = row->key().mid(int(qstrlen("complaint_")));
        QVERIFY2(click(row->middle()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(firstComplaint() && row->isPicked(), where(), kStepTimeoutMs);
        QVERIFY2(click(page->saveButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::GenericServiceSelectionScreen>() == nullptr,
                                  where(), kStepTimeoutMs);
        const QPointer<corvane::FirstScreenUser> before(shell);
        QVERIFY2(click(form->form()->submitButton()), where());
        const QString written =
            QStringLiteral("SELECT count(*) FROM customer_drafts d JOIN vehicles v ON v.id ="
                           " d.vehicle_id WHERE d.user_id = %1 AND d.meter_reading = '1500' AND"
                           " v.vehicle_number = 'GJ01AB1234' AND ',' || d.complaint_ids || ','"
                           " LIKE '%,%2,%'")
                .arg(me)
                .arg(complaintId);
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(written)) == 1, where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr &&
                                      current<corvane::FirstScreenUser>() != before.data(),
                                  where(), kStepTimeoutMs);
    }

    // Home, "Near Me": the seeded garage's card opens its page; the heart adds it to the
    // customer's favourites ("My Favourites" lists it). "Book Appointment" on the page books it
    // with the draft just written, the form saying the business sets the date; the card on
    // "Appointments" is cancelled through its chip, "Cancel this appointment?" confirmed.
    void customerFavouritesAndBooksTheGarage(qint64 me) {
        QTRY_VERIFY2_WITH_TIMEOUT(corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::UserHome* home = corvane::UserHome::current();
        corvane::UserHome::changeSubTab(0);
        corvane::HomeTabPage* nearMe = home->homeKey()->page(0);
        corvane::SalesGarageCard* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                card = nullptr;
                for (auto* each : nearMe->findChildren<corvane::SalesGarageCard*>())
                    if (each->isVisible() && each->values().name == QStringLiteral("Demo Garage"))
                        card = each;
                return card != nullptr;
            }(),
            where(), kStepTimeoutMs);
        const qint64 garageId = card->values().id.toLongLong();
        QVERIFY2(garageId > 0, where());
        QVERIFY2(click(card), where());
        corvane::GarageShopProfilePage* profile = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((profile = current<corvane::GarageShopProfilePage>()) != nullptr,
                                  where(), kStepTimeoutMs);
        const auto heart = [&profile] {
            return profile->findChild<QToolButton*>(QStringLiteral("favouriteMark"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(heart() != nullptr && heart()->isVisible(), where(),
                                  kStepTimeoutMs);
        const bool wasFavourite = heart()->property("favourite").toBool();
        const QString favourites =
            QStringLiteral("SELECT count(*) FROM favourite_businesses WHERE user_id = %1 AND"
                           " business_id = %2")
                .arg(me)
                .arg(garageId);
        if (wasFavourite) {
            QVERIFY2(click(heart()), where());
            QTRY_VERIFY2_WITH_TIMEOUT(heart() && !heart()->property("favourite").toBool() &&
                                          heart()->isEnabled(),
                                      where(), kStepTimeoutMs);
        }
        QVERIFY2(click(heart()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(heart() && heart()->property("favourite").toBool(), where(),
                                  kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(favourites)) == 1, where(),
                                  kStepTimeoutMs);

        // "Book Appointment": the form for this business, with the customer's drafts.
        QPushButton* book = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                book = nullptr;
                for (auto* button : profile->findChildren<QPushButton*>())
                    if (button->isVisible() && button->text() == QStringLiteral("Book Appointment"))
                        book = button;
                return book != nullptr && !corvane::AppDialogHelper::isLocked();
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(book), where());
        corvane::UserJobSheetForm* form = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((form = current<corvane::UserJobSheetForm>()) != nullptr &&
                                      form->isAppointment() && form->isInitialized(),
                                  where(), kStepTimeoutMs);
        auto* note = form->findChild<QLabel*>(QStringLiteral("bookingDateNote"));
        QVERIFY2(note != nullptr &&
                     note->text() == QStringLiteral("The business will confirm the date and time"),
                 where());
        QVERIFY2(form->findChild<QToolButton*>(QStringLiteral("appBarBack")) != nullptr, where());
        QPushButton* draft = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                draft = nullptr;
                for (auto* each : form->findChildren<QPushButton*>(QStringLiteral("draftCard")))
                    if (each->isVisible() &&
                        each->accessibleName().contains(QStringLiteral("GJ01AB1234")))
                        draft = each;
                return draft != nullptr;
            }(),
            where(), kStepTimeoutMs);
        QVERIFY2(click(draft), where());
        const auto booking =
            platform::state::Registry::instance().find<corvane::UserJobSheetController>();
        QTRY_VERIFY2_WITH_TIMEOUT(booking->selectedDraftJobId.get().has_value() &&
                                      booking->selectedGarage.get().has_value(),
                                  where(), kStepTimeoutMs);
        const QPointer<corvane::UserHome> homeBefore = corvane::UserHome::current();
        QVERIFY2(click(form->form()->submitButton()), where());
        const QString booked =
            QStringLiteral("SELECT max(id) FROM appointments WHERE business_id = %1").arg(garageId);
        const qint64 before = standinCount(qPrintable(booked));
        QTRY_VERIFY2_WITH_TIMEOUT(standinCount(qPrintable(booked)) > before, where(),
                                  kStepTimeoutMs);
        const qint64 appointmentId = standinCount(qPrintable(booked));

        // The shell opens again on Home; "Appointments" shows the booking, cancelled there.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr &&
                                      corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current() != homeBefore.data() &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        constexpr int kAppointments = 2;
        corvane::UserHome::changeSubTab(kAppointments);
        const auto cardOf = [appointmentId]() -> corvane::userhome::AppointmentCard* {
            corvane::UserHome* shown = corvane::UserHome::current();
            if (!shown || !shown->homeKey())
                return nullptr;
            for (auto* each : shown->homeKey()
                                  ->page(kAppointments)
                                  ->findChildren<corvane::userhome::AppointmentCard*>())
                if (each->appointment().id == std::optional<qint64>(appointmentId))
                    return each;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr && cardOf()->isVisible(), where(),
                                  kStepTimeoutMs);
        QVERIFY2(click(cardOf()->chip()), where());
        corvane::userhome::AppointmentStatusSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (sheet = window_->findChild<corvane::userhome::AppointmentStatusSheet*>()) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(click(sheet->rowFor(QStringLiteral("Cancel"))), where());
        QVERIFY2(confirmsTheCancel(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            standinCount(qPrintable(QStringLiteral("SELECT count(*) FROM appointments WHERE id ="
                                                   " %1 AND status = 'Cancel'")
                                        .arg(appointmentId))) == 1,
            where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr &&
                                      cardOf()->status() == QStringLiteral("Cancel"),
                                  where(), kStepTimeoutMs);
    }

    // The customer's "Vehicle" list finds the car by a search; "My Favourites" shows the garage
    // stored as a favourite in the stand-in, and is empty again once its bookmark is clicked.
    void customerVehiclesAndFavourites(const QString& phone) {
        QVERIFY(navigator()->pushNamed(QStringLiteral("/customervechiclelist")) != nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::CustomerVehicleList>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::CustomerVehicleList* vehicles = current<corvane::CustomerVehicleList>();
        // The page is in place and its first load is over before the search is typed (coming
        // to the top clears the search box).
        QTRY_VERIFY2_WITH_TIMEOUT(vehicles->home()->vehicles.hasFetched.get() &&
                                      !vehicles->home()->vehicles.loading.get() &&
                                      !vehicles->convertedVehicles.isEmpty(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(typeInto(vehicles->list()->searchField()->editor(), QStringLiteral("KL 4455")),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(vehicles->home()->vehicleSearchQuery.get() ==
                                          QLatin1String("KL 4455") &&
                                      !vehicles->home()->vehicles.loading.get() &&
                                      vehicles->convertedVehicles.size() == 1 &&
                                      vehicles->convertedVehicles.at(0).vehicleNumber ==
                                          std::optional<QString>(QStringLiteral("GJ01 KL 4455")),
                                  where(), kStepTimeoutMs);

        const qint64 me = standinCount(
            qPrintable(QStringLiteral("SELECT id FROM users WHERE phone = '%1'").arg(phone)));
        const qint64 garageId =
            standinCount("SELECT min(id) FROM users WHERE login_type = 'garage'");
        QVERIFY2(me > 0 && garageId > 0, where());
        platform::json::JsonObject favourite;
        favourite["garage_id"] = garageId;
        standin_->callAs(me, QStringLiteral("customer_favourite_garage_add_remove"), favourite);
        QVERIFY(navigator()->pushNamed(QStringLiteral("/userFavourites")) != nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::UserFaviourite>() != nullptr, where(),
                                  kStepTimeoutMs);
        corvane::UserFaviourite* favourites = current<corvane::UserFaviourite>();
        QTRY_VERIFY2_WITH_TIMEOUT(favourites->shown() == corvane::UserFaviourite::Shown::Cards &&
                                      favourites->cardAt(0) != nullptr &&
                                      favourites->cardAt(0)->record().id ==
                                          std::optional<qint64>(garageId),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(favourites->cardAt(0)->bookmark()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(favourites->shown() == corvane::UserFaviourite::Shown::Empty,
                                  where(), kStepTimeoutMs);
        QCOMPARE(standinCount(qPrintable(
                     QStringLiteral("SELECT count(*) FROM favourite_businesses WHERE user_id = %1")
                         .arg(me))),
                 0);
    }

    // The garage saves a job card for its customer row of the owner's own number and delivers
    // it: the car is on the service, the shell's "Job Card" button opens the form, a typed number
    // finds the car and fills its owner, a service is ticked and "Create Job Card" saves it at the
    // bill's total; then the card is delivered (moving a status is the garage sign-in's own step).
    void garageDeliversAJobCardToItsOwner(corvane::FirstScreenGarage*& garage, qint64 garageId,
                                          const QString& phone, qint64& jobCardId,
                                          qint64& billPaise) {
        garage = current<corvane::FirstScreenGarage>();
        standin::StandinStore& store = standin_->store();
        const qint64 customerId = store.number(
            QStringLiteral("SELECT id FROM customers WHERE owner_id = ? AND country_code = '+91'"
                           " AND phone = ?"),
            {garageId, phone});
        QVERIFY2(customerId > 0, where());
        store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id, vehicle_number,"
                                    " vehicle_name, created_at) VALUES (?, ?, ?, ?, ?)"),
                     {garageId, customerId, QStringLiteral("GJ05KD7070"), QStringLiteral("Baleno"),
                      standin_->nowText()});
        const qint64 serviceId =
            standinCount("SELECT id FROM catalogue WHERE kind = 'service' ORDER BY id LIMIT 1");
        QVERIFY2(serviceId > 0, where());

        corvane::JobSheetForm* page = openJobCardTab(garage);
        QVERIFY2(page != nullptr, where());
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->genericForm() != nullptr, where(), kStepTimeoutMs);
        corvane::GenericJobsheetController& jobsheet = *page->params().controller;
        QTRY_VERIFY2_WITH_TIMEOUT(page->state()->isSetUp(), where(), kStepTimeoutMs);
        QVERIFY2(jobsheet.followUpDateTime.get().has_value(), where());
        QVERIFY2(pickVehicle(page, QStringLiteral("GJ05KD"), QStringLiteral("GJ05KD7070")),
                 where());
        QTRY_COMPARE_WITH_TIMEOUT(jobsheet.ownerName().text(), QStringLiteral("Kiran Desai"),
                                  kStepTimeoutMs);
        QCOMPARE(jobsheet.selectedCustomer.get()->id, std::optional(customerId));
        corvane::GenericJobsheetForm* jobForm = page->state()->genericForm();
        auto* meter =
            jobForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY2(meter != nullptr, where());
        QVERIFY2(typeInto(meter->editor(), QStringLiteral("23400")), where());
        ticksServiceOnSelectionPage(jobForm, serviceId);
        if (QTest::currentTestFailed())
            return;
        corvane::BillAmountCard* bill = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((bill = jobForm->findChild<corvane::BillAmountCard*>(
                                       QStringLiteral("billAmountCard"))) != nullptr &&
                                      bill->totalBillAmount().paise() > 0,
                                  where(), kStepTimeoutMs);
        billPaise = bill->totalBillAmount().paise();
        auto* submit = jobForm->submitButton();
        QVERIFY2(submit != nullptr && submit->text() == QStringLiteral("Create Job Card"), where());
        QVERIFY2(click(submit), where());
        const QString saved = QStringLiteral("SELECT id FROM job_cards WHERE owner_id = ? AND"
                                             " customer_id = ? AND final_total_paise = ?");
        QTRY_VERIFY2_WITH_TIMEOUT(store.number(saved, {garageId, customerId, billPaise}) > 0,
                                  where(), kStepTimeoutMs);
        jobCardId = store.number(saved, {garageId, customerId, billPaise});
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr &&
                                      current<corvane::FirstScreenGarage>()->currentIndex() == 0,
                                  where(), kStepTimeoutMs);
        garage = current<corvane::FirstScreenGarage>();
        store.exec(QStringLiteral("UPDATE job_cards SET status = 'Delivered' WHERE id = ?"),
                   {jobCardId});
    }

    // Customer mode, Home, "Job Card": the job card the garage saved for the owner's own
    // customer row, its card showing the car's number and the bill amount; back to "Near Me"
    // after.
    void customerSeesTheGaragesJobCard(qint64 jobCardId, qint64 billPaise) {
        QTRY_VERIFY2_WITH_TIMEOUT(corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::UserHome* home = corvane::UserHome::current();
        corvane::UserHome::changeSubTab(1);
        corvane::HomeTabPage* jobs = home->homeKey()->page(1);
        QCOMPARE(jobs->tab().title, QStringLiteral("Job Card"));
        QTRY_VERIFY2_WITH_TIMEOUT(home->controller()->jobList.size() == 1 &&
                                      jobs->listState() == QStringLiteral("rows"),
                                  where(), kStepTimeoutMs);
        const auto job = home->controller()->jobList.at(0);
        QCOMPARE(job.id, std::optional(jobCardId));
        QCOMPARE(corvane::CustomerJobCardValues::numberLine(job), QStringLiteral("GJ05KD7070"));
        const QString bill = platform::number::Money::fromPaise(billPaise).toTextWithoutPointZero();
        QCOMPARE(corvane::CustomerJobCardValues::billAmount(job), bill);
        corvane::JobsheetCard* card = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(!jobs->findChildren<corvane::JobsheetCard*>().isEmpty(), where(),
                                  kStepTimeoutMs);
        card = jobs->findChildren<corvane::JobsheetCard*>().first();
        const auto labels = card->findChildren<QLabel*>();
        QVERIFY2(std::any_of(labels.begin(), labels.end(),
                             [](QLabel* label) {
                                 return label->text().contains(QStringLiteral("GJ05KD7070"));
                             }),
                 where());
        const auto& inputs = card->card()->inputs();
        QVERIFY2(inputs.getBillAmount && inputs.getBillAmount() == std::optional<QString>(bill),
                 where());
        corvane::UserHome::changeSubTab(0);
    }

    // The customer's "Order" tab lists what was delivered to him; the invoiced delivery's "Bill
    // PDF" opens its invoice in the viewer, and back is the tab again.
    void customerOpensTheDeliveredInvoice(corvane::FirstScreenUser* shell) {
        QVERIFY2(click(shell->navBar()->itemButton(3)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 3 && corvane::Order::live() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::Order* order = corvane::Order::live();
        const std::shared_ptr<corvane::OrderReportController> report = order->controller();
        int invoiced = -1;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                if (report->isLoading.get())
                    return false;
                const auto& rows = report->orderList.get();
                for (int i = 0; i < rows.size(); ++i)
                    if (!rows.at(i).invoiceUrl.value_or(QString()).trimmed().isEmpty())
                        return (invoiced = i) >= 0;
                return false;
            }(),
            where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(order->cardAt(invoiced) != nullptr &&
                                      order->cardAt(invoiced)->pdfButton() != nullptr,
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(order->cardAt(invoiced)->pdfButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::PDFViewerScreen>() != nullptr &&
                                      !current<corvane::PDFViewerScreen>()->isLoading(),
                                  where(), kStepTimeoutMs);
        const corvane::PDFViewerScreen* viewer = current<corvane::PDFViewerScreen>();
        QVERIFY2(!viewer->hasLoadError() && viewer->pdfBytes().has_value() &&
                     viewer->pdfBytes()->startsWith("%PDF"),
                 where());
        QVERIFY2(viewer->document() != nullptr && viewer->document()->pageCount() >= 1, where());
        QVERIFY2(click(viewer->findChild<QWidget*>(QStringLiteral("pdfBack"))), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() == shell &&
                                      shell->currentIndex() == 3,
                                  where(), kStepTimeoutMs);
    }

    // Customer mode, "Order": the job card the garage delivered, with its bill amount and the
    // business's name; "Last 7 Days" keeps it, "Last Month" hides it (it was made today).
    void customerOrderTabShowsTheDelivery(corvane::FirstScreenUser* shell, qint64 jobCardId,
                                          qint64 billPaise) {
        QVERIFY2(click(shell->navBar()->itemButton(3)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 3 && corvane::Order::live() != nullptr,
                                  where(), kStepTimeoutMs);
        corvane::Order* order = corvane::Order::live();
        const std::shared_ptr<corvane::OrderReportController> report = order->controller();
        const auto listed = [&report, jobCardId] {
            const auto& rows = report->orderList.get();
            return !report->isLoading.get() && rows.size() == 1 &&
                   rows.at(0).id == std::optional(jobCardId);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), where(), kStepTimeoutMs);
        const auto row = report->orderList.at(0);
        const QString amount =
            QStringLiteral("₹") +
            platform::number::Money::fromPaise(billPaise).toTextWithoutPointZero();
        QCOMPARE(corvane::OrderReportCard::amountText(row), amount);
        QCOMPARE(corvane::OrderReportCard::businessName(row), QStringLiteral("Ravi Motors"));
        QTRY_VERIFY2_WITH_TIMEOUT(order->cardAt(0) != nullptr, where(), kStepTimeoutMs);
        QStringList shown;
        for (const QLabel* label : order->cardAt(0)->findChildren<QLabel*>())
            shown << label->text();
        QVERIFY2(shown.contains(amount) && shown.contains(QStringLiteral("Ravi Motors")),
                 qPrintable(shown.join(QStringLiteral(" | "))));

        // A preset picked from the search row's date menu.
        const auto pickPreset = [order](const QString& label) {
            corvane::DateFilterControl* dates = order->filterRow()->dateControl();
            if (dates == nullptr || !click(dates->dropdown()->calendarButton()))
                return false;
            corvane::WebMenuItem* item = nullptr;
            const auto offered = [dates, &label, &item] {
                for (corvane::WebMenuItem* each : dates->dropdown()->menuItems())
                    if (each->label() == label)
                        item = each;
                return item != nullptr;
            };
            return QTest::qWaitFor(offered, kStepTimeoutMs) && click(item);
        };
        QVERIFY2(pickPreset(QStringLiteral("Last 7 Days")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(report->datePresetLabel.get() == QStringLiteral("Last 7 Days") &&
                                      listed(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(pickPreset(QStringLiteral("Last Month")), where());
        QTRY_VERIFY2_WITH_TIMEOUT(report->datePresetLabel.get() == QStringLiteral("Last Month") &&
                                      !report->isLoading.get() && report->orderList.isEmpty() &&
                                      order->emptyText() ==
                                          QStringLiteral("No orders match your search criteria"),
                                  where(), kStepTimeoutMs);
    }

    // Customer mode: the shell's "Job Card" tab writes a draft for the owner's own garage (the
    // form starts with the business, which gives the draft its category; its owner, in customer
    // mode, is not among the businesses the picker lists, so it is chosen on the controller) with
    // the car of the owner's customer row. Home, "Appointments": "Book Appointment" (the tab's
    // button) books that garage with the draft and the card shows "Created"; "Cancel" in its
    // status sheet changes it to "Cancel" at the stand-in and on the card.
    void customerBooksAndCancelsAnAppointment(corvane::FirstScreenUser* shell, qint64 ownerId,
                                              qint64& appointmentId) {
        QVERIFY2(click(shell->navBar()->itemButton(2)), where());
        corvane::UserJobSheetForm* draftForm = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 2 &&
                                      (draftForm = qobject_cast<corvane::UserJobSheetForm*>(
                                           shell->screenAt(2))) != nullptr &&
                                      draftForm->isInitialized(),
                                  where(), kStepTimeoutMs);
        QVERIFY2(!draftForm->isAppointment(), where());
        QVERIFY2(draftForm->findChild<QWidget*>(QStringLiteral("bookingGaragePicker")) != nullptr,
                 where());
        corvane::SalesGarageAddListGarage business;
        business.id = ownerId;
        business.businessName = QStringLiteral("Kiran Desai");
        shell->booking()->selectGarage(business);
        // The search field takes the keys once the window is the active one again.
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        (void)QTest::qWaitForWindowActive(window_.get(), 1000);
        QVERIFY2(pickVehicle(draftForm, QStringLiteral("GJ05KD"), QStringLiteral("GJ05KD7070")),
                 where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->booking()->selectedVehicle().get().has_value(), where(),
                                  kStepTimeoutMs);
        // The meter reading is typed into its field.
        auto* meter =
            draftForm->findChild<corvane::BorderTextField*>(QStringLiteral("meterReadingField"));
        QVERIFY2(meter != nullptr && meter->isVisible(), where());
        QVERIFY2(typeInto(meter->editor(), QStringLiteral("1200")), where());
        QTRY_COMPARE_WITH_TIMEOUT(shell->booking()->meterReadingController.text(),
                                  QStringLiteral("1200"), kStepTimeoutMs);
        const QPointer<corvane::FirstScreenUser> draftShell(shell);
        QVERIFY2(click(draftForm->form()->submitButton()), where());
        const QString writtenDraft =
            QStringLiteral("SELECT max(d.id) FROM customer_drafts d JOIN vehicles v ON v.id ="
                           " d.vehicle_id WHERE d.garage_shop_id = %1 AND d.meter_reading ="
                           " '1200' AND v.vehicle_number = 'GJ05KD7070'")
                .arg(ownerId);
        // The stand-in makes its draft table with the first draft.
        const auto written = [this, &writtenDraft] {
            return standinCount("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                " name = 'customer_drafts'") > 0 &&
                   standinCount(qPrintable(writtenDraft)) > 0;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(written(), where(), kStepTimeoutMs);
        const QString draftId = QString::number(standinCount(qPrintable(writtenDraft)));
        // The save opens the customer's shell again on Home.
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr &&
                                      current<corvane::FirstScreenUser>() != draftShell.data(),
                                  where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        constexpr int kAppointments = 2; // after "Near Me" and "Job Card"
        corvane::UserHome::changeSubTab(kAppointments);
        corvane::HomeTabPage* page = corvane::UserHome::current()->homeKey()->page(kAppointments);
        QCOMPARE(page->tab().title, QStringLiteral("Appointments"));
        QTRY_VERIFY2_WITH_TIMEOUT(page->listState() == QStringLiteral("empty"), where(),
                                  kStepTimeoutMs);
        // The tab's own "Book Appointment" button.
        QTRY_VERIFY2_WITH_TIMEOUT(page->addButton()->isVisible() &&
                                      page->addButton()->text() ==
                                          QStringLiteral("Book Appointment"),
                                  where(), kStepTimeoutMs);
        QVERIFY2(click(page->addButton()), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::UserJobSheetForm>() != nullptr &&
                                      current<corvane::UserJobSheetForm>()->isAppointment(),
                                  where(), kStepTimeoutMs);
        corvane::UserJobSheetForm* form = current<corvane::UserJobSheetForm>();
        // The form's first steps bind its draft to the booking's: the choice is made after them.
        QTRY_VERIFY2_WITH_TIMEOUT(form->isInitialized(), where(), kStepTimeoutMs);
        const auto booking =
            platform::state::Registry::instance().find<corvane::UserJobSheetController>();
        QVERIFY2(booking != nullptr, where());
        corvane::SalesGarageAddListGarage garage;
        garage.id = ownerId;
        garage.businessName = QStringLiteral("Kiran Desai");
        booking->selectGarage(garage);
        // The draft written above is listed under the business: a click on its card picks it.
        const auto draftCard = [form, &draftId]() -> QPushButton* {
            auto* picker = form->findChild<QWidget*>(QStringLiteral("bookingDraftPicker"));
            if (picker == nullptr)
                return nullptr;
            for (auto* card : picker->findChildren<QPushButton*>(QStringLiteral("draftCard")))
                if (card->isVisible() && card->property("draftId").toString() == draftId)
                    return card;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(draftCard() != nullptr, where(), kStepTimeoutMs);
        QVERIFY2(click(draftCard()), where());
        QTRY_COMPARE_WITH_TIMEOUT(booking->selectedDraftJobId.get(),
                                  std::optional<QString>(draftId), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(draftCard() != nullptr &&
                                      draftCard()->property("chosen").toBool(),
                                  where(), kStepTimeoutMs);
        // A remark for the business under "Remarks": the booking takes no date (the business
        // confirms it), the remark says when suits.
        const QString remark = QStringLiteral("Any time after 5 pm; is Saturday ok?");
        {
            auto* section = form->findChild<QWidget*>(QStringLiteral("remarksSection"));
            QVERIFY2(section != nullptr, where());
            QVERIFY2(click(section->findChild<QWidget*>(QStringLiteral("redesignSectionToggle"))),
                     where());
            corvane::BorderTextField* remarks = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT((remarks = form->findChild<corvane::BorderTextField*>(
                                           QStringLiteral("remarksField"))) != nullptr &&
                                          remarks->editor()->isVisible(),
                                      where(), kStepTimeoutMs);
            QVERIFY2(typeInto(remarks->editor(), remark), where());
        }
        const QPointer<corvane::UserHome> homeBefore = corvane::UserHome::current();
        QVERIFY2(click(form->form()->submitButton()), where());
        const auto bookedId = [this, ownerId] {
            return standinCount(
                qPrintable(QStringLiteral("SELECT max(id) FROM appointments WHERE business_id = %1")
                               .arg(ownerId)));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(bookedId() > 0, where(), kStepTimeoutMs);
        appointmentId = bookedId();

        // The shell opens again on Home; the card shows "Created".
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenUser>() != nullptr &&
                                      corvane::UserHome::current() != nullptr &&
                                      corvane::UserHome::current() != homeBefore.data() &&
                                      corvane::UserHome::current()->homeKey() != nullptr,
                                  where(), kStepTimeoutMs);
        // The list the tab loaded before the booking is fetched again by the booking itself.
        corvane::UserHome::changeSubTab(kAppointments);
        const auto cardOf = [appointmentId]() -> corvane::userhome::AppointmentCard* {
            corvane::UserHome* home = corvane::UserHome::current();
            if (!home || !home->homeKey())
                return nullptr;
            for (auto* card : home->homeKey()
                                  ->page(kAppointments)
                                  ->findChildren<corvane::userhome::AppointmentCard*>())
                if (card->appointment().id == std::optional<qint64>(appointmentId))
                    return card;
            return nullptr;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr &&
                                      cardOf()->status() == QStringLiteral("Created"),
                                  where(), kStepTimeoutMs);
        // The card shows when it was booked and the remark as typed; the stand-in holds it.
        const QString bookedAt =
            standin_->store()
                .row(QStringLiteral("SELECT created_at FROM appointments WHERE id = ?"),
                     {appointmentId})
                ->value(QStringLiteral("created_at"))
                .toString();
        const QString bookedOn = QLocale::c().toString(
            QDateTime::fromString(bookedAt, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            QStringLiteral("dd-MM-yyyy, hh:mm AP"));
        QVERIFY2(!bookedOn.isEmpty() && cardOf()->bookedLabel() != nullptr &&
                     cardOf()->bookedLabel()->text() == QStringLiteral("Booked on ") + bookedOn,
                 where());
        QVERIFY2(cardOf()->remarkLabel() != nullptr &&
                     cardOf()->remarkLabel()->text() == QStringLiteral("Remark: ") + remark,
                 where());
        QVERIFY2(click(cardOf()->chip()), where());
        corvane::userhome::AppointmentStatusSheet* sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (sheet = window_->findChild<corvane::userhome::AppointmentStatusSheet*>()) != nullptr,
            where(), kStepTimeoutMs);
        QVERIFY2(sheet->rowFor(QStringLiteral("Cancel"))->isEnabled(), where());
        QVERIFY2(click(sheet->rowFor(QStringLiteral("Cancel"))), where());
        QVERIFY2(confirmsTheCancel(), where());
        QTRY_VERIFY2_WITH_TIMEOUT(
            standinCount(qPrintable(QStringLiteral("SELECT count(*) FROM appointments WHERE id ="
                                                   " %1 AND status = 'Cancel'")
                                        .arg(appointmentId))) == 1,
            where(), kStepTimeoutMs);
        QTRY_VERIFY2_WITH_TIMEOUT(cardOf() != nullptr &&
                                      cardOf()->status() == QStringLiteral("Cancel"),
                                  where(), kStepTimeoutMs);
    }

    // Back in garage mode, the owner's "Appointment" tab lists the appointment he booked as a
    // customer, with the "Cancel" it was given and the car of the draft it was booked with.
    void garageSeesTheCancelledAppointment(qint64 appointmentId) {
        corvane::FirstScreenGarage* shell = current<corvane::FirstScreenGarage>();
        QVERIFY2(shell != nullptr, where());
        corvane::BusinessHome* garageHome = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (garageHome = qobject_cast<corvane::BusinessHome*>(shell->screenAt(0))) != nullptr &&
                garageHome->genericHome() != nullptr,
            where(), kStepTimeoutMs);
        const auto business =
            platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        // The profile was completed before the switch: the home asks for nothing.
        QTRY_VERIFY2_WITH_TIMEOUT(business->currentStep == std::optional<qint64>(4) &&
                                      !corvane::AppDialogHelper::isLocked(),
                                  where(), kStepTimeoutMs);
        corvane::GenericHome* tabs = garageHome->genericHome();
        constexpr int kAppointment = 2; // after "Job Card" and "Reminder"
        corvane::HomeTabPage* page = tabs->page(kAppointment);
        QCOMPARE(page->tab().title, QStringLiteral("Appointment"));
        QVERIFY2(click(tabs->chipBar()->chips().at(kAppointment)), where());
        QTRY_COMPARE_WITH_TIMEOUT(tabs->activeTabIndex(), kAppointment, kStepTimeoutMs);
        const auto listedStatus = [&business, appointmentId]() -> std::optional<QString> {
            for (const auto& row : business->appointmentList.get())
                if (row.id == std::optional<qint64>(appointmentId))
                    return row.status.value_or(QString());
            return std::nullopt;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(listedStatus() ==
                                          std::optional<QString>(QStringLiteral("Cancel")) &&
                                      page->listState() == QStringLiteral("rows"),
                                  where(), kStepTimeoutMs);
        // The draft the customer wrote for this garage came with the booking: its car.
        std::optional<QString> draftVehicle;
        for (const auto& row : business->appointmentList.get())
            if (row.id == std::optional<qint64>(appointmentId) && row.draftJobSheet)
                draftVehicle = row.draftJobSheet->vehicleNumber;
        QCOMPARE(draftVehicle, std::optional<QString>(QStringLiteral("GJ05KD7070")));
        // The card on the tab shows the status the customer gave it.
        const auto shownStatuses = [page] {
            QStringList statuses;
            for (const auto* chip : page->findChildren<corvane::StatusDropDownChip*>())
                if (chip->isVisibleTo(page))
                    statuses << chip->accessibleName();
            return statuses;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shownStatuses().contains(QStringLiteral("Cancel")), where(),
                                  kStepTimeoutMs);
    }

    // Customer mode, Dashboard: "My Account" offers "Switch back to garage mode"; turning it
    // lands on the garage shell.
    void accountMenuSwitchesBackToGarage(corvane::FirstScreenUser* shell) {
        QVERIFY2(click(shell->navBar()->itemButton(4)), where());
        QTRY_VERIFY2_WITH_TIMEOUT(shell->currentIndex() == 4 && shell->screenAt(4) != nullptr,
                                  where(), kStepTimeoutMs);
        auto* menu = shell->screenAt(4)->findChild<corvane::UserMore*>();
        QVERIFY2(menu != nullptr, where());
        const auto cardText = [menu] {
            QStringList texts;
            if (auto* card = menu->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard")))
                for (const auto* label : card->findChildren<QLabel*>())
                    texts << label->text();
            return texts;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(cardText().contains(QStringLiteral("Switch back to garage mode")),
                                  where(), kStepTimeoutMs);
        const QList<QLabel*> labels = menu->findChildren<QLabel*>();
        QVERIFY2(
            std::any_of(labels.cbegin(), labels.cend(),
                        [](const QLabel* l) { return l->text() == QLatin1String("My Account"); }),
            where());
        // The menu is drawn again when the profile comes: the switch is taken after that.
        QTRY_VERIFY2_WITH_TIMEOUT(menu->headerInputs().name.has_value(), where(), kStepTimeoutMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QWidget* card = menu->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard"));
        QVERIFY2(card != nullptr, where());
        auto* toggle = card->findChild<corvane::CustomSwitch*>();
        QVERIFY2(toggle != nullptr, where());
        QVERIFY2(click(toggle), where());
        QTRY_VERIFY2_WITH_TIMEOUT(current<corvane::FirstScreenGarage>() != nullptr, where(),
                                  kStepTimeoutMs);
        QCOMPARE(navigator()->stackNames(), QStringList{QStringLiteral("/garage")});
    }
};

VELKORA_TEST(SignInEndToEndTest)

#include "tst_sign_in_end_to_end.moc"
