#include "corvane/pages/app_pages.h"

#include "corvane/middleware/auth_middleware.h"
#include "corvane/pages/job_sheet_form_route.h"
#include "corvane/pages/route_arguments.h"
#include "corvane/pages/voucher_route.h"
#include "corvane/screens/garage/garage_review.h"
#include "corvane/screens/garage/garage_review_controller.h"
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"
#include "corvane/screens/multiple_logout/multiple_logout_screen.h"
#include "corvane/screens/register/email.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/selection.h"
#include "corvane/screens/salesmen/generic/garage_shop_add_update.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/screens/salesmen/salesmen_home/first_screen_salesmen.h"
#include "corvane/screens/shells/first_screen_employee.h"
#include "corvane/screens/shells/first_screen_garage.h"
#include "corvane/screens/shells/first_screen_shop.h"
#include "corvane/screens/shells/first_screen_shop_employee.h"
#include "corvane/screens/shop/order_shop.h"
#include "corvane/screens/splash/splash_screen.h"
#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/first_screen_user/first_screen_user.h"
#include "corvane/screens/user/user_home/jobsheet/user_jobsheet_list.h"
#include "corvane/screens/user/vehicle/customer_vehicle_list.h"
#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_list_screen.h"
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/whatsapp_connect/views/whatsapp_web_connect_screen.h"
#include "corvane/widget/cards/branch/branch_list_screen.h"
#include "corvane/widget/notifications/notification_page.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_sale_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "corvane/widget/screen/account/generic/account_option_page.h"
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_button.h"
#include "corvane/widget/screen/account/purchase_pdf_import/purchase_pdf_import_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_screen.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_screen.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"
#include "corvane/widget/screen/account/report/register_report/register_type.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_refresh_rows.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "corvane/widget/screen/amc/ui/amc_plan_list_screen.h"
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/bank/bank.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "corvane/widget/screen/contact_us/contact_us_page.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "corvane/widget/screen/employee/ui/employee_list.h"
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"
#include "corvane/widget/screen/garment/ui/garment_form_screen.h"
#include "corvane/widget/screen/manage_commission/generic/general_manage_commission_form.h"
#include "corvane/widget/screen/manage_commission/ui/manage_commision_list.h"
#include "corvane/widget/screen/privacy/legal_page.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/profile/ui/branch_profile.h"
#include "corvane/widget/screen/profile/ui/business_profile.h"
#include "corvane/widget/screen/profile/ui/partner_list_screen.h"
#include "corvane/widget/screen/profile/ui/partner_profile.h"
#include "corvane/widget/screen/profile/ui/profile.h"
#include "corvane/widget/screen/referearn/refer_earn_screen.h"
#include "corvane/widget/screen/report/ui/employee_report_screen.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"
#include "corvane/widget/screen/settings/invoice_setting/invoice_setting_page.h"
#include "corvane/widget/screen/settings/ui/notification_setting_page.h"
#include "corvane/widget/screen/settings/voucher_number_setting/ui/voucher_number_setting_page.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"

#include "platform/async/fire_and_forget.h"

#include <QHash>

namespace corvane {

namespace {

using platform::nav::PageBuilder;
using platform::nav::RouteEntry;
using platform::nav::RouteSettings;
using platform::nav::Transition;
// A built screen that takes no arguments.
template <typename Screen>
PageBuilder screen() {
    return [](const RouteSettings&) -> QWidget* { return new Screen(); };
}

enum class Guard { Public, Auth };

RouteEntry route(const QString& name, Guard guard, PageBuilder page, bool slide = false) {
    RouteEntry entry;
    entry.name = name;
    entry.page = std::move(page);
    if (guard == Guard::Auth) {
        static const auto auth = std::make_shared<const AuthMiddleware>();
        entry.middlewares.append(auth);
    }
    if (slide) {
        entry.transition = Transition::RightToLeft;
        entry.transitionDurationMs = AppPages::slideDurationMs;
    }
    return entry;
}

// The purchase list's import slot gets the "Upload PDF Bill" button.
void attachPurchaseBillImport(GenericEntryListScreen* screen,
                              const std::shared_ptr<GenericEntryController>& controller) {
    auto purchase = std::dynamic_pointer_cast<PurchaseEntryController>(controller);
    if (!purchase || screen->importSlot() == nullptr || screen->importSlot()->layout() == nullptr)
        return;
    screen->importSlot()->layout()->addWidget(new PurchasePdfImportButton(purchase));
}

template <typename C>
RouteEntry voucherRoute(const QString& name, VoucherRouteRow row) {
    return route(name, Guard::Auth, [row](const RouteSettings& settings) -> QWidget* {
        const std::shared_ptr<C> controller = registerVoucherController<C>(row);
        const std::weak_ptr<C> weak = controller;
        // The title is held as a text and a flag: GCC 12 at -O2 takes an optional text moved
        // along with the lambda for one that may be read uninitialised.
        const QString formTitle = row.formTitle.value_or(QString());
        const bool hasFormTitle = row.formTitle.has_value();
        auto onAddEdit = [weak, formTitle, hasFormTitle](std::optional<AccountingEntryData> entry) {
            const std::shared_ptr<C> live = weak.lock();
            if (!live || live->isClosed())
                return;
            const QVariant value = entry ? QVariant::fromValue(*entry) : QVariant();
            const std::optional<QString> title =
                hasFormTitle ? std::optional<QString>(formTitle) : std::nullopt;
            platform::async::fireAndForget(AppPages::handleGenericEntryNav<C>(value, live, title),
                                           live.get());
        };
        auto* screen =
            new GenericEntryListScreen(row.title, row.label, controller, std::move(onAddEdit));
        screen->setRouteArguments(settings.arguments);
        attachPurchaseBillImport(screen, controller);
        return screen;
    });
}

// The login devices screen: its controller is registered lazily with the route and built on
// the screen's first lookup, which starts the list load.
RouteEntry multipleLogoutRoute(const QString& name) {
    RouteEntry entry = route(name, Guard::Auth, [](const RouteSettings&) -> QWidget* {
        return new MultipleLogoutScreen(
            platform::state::Registry::instance().find<MultipleLogoutController>());
    });
    entry.binding = [] {
        platform::state::Registry::instance().lazyPut<MultipleLogoutController>(
            [] { return std::make_shared<MultipleLogoutController>(); });
    };
    return entry;
}

// The reviews screen: its controller is registered with the route and built on the screen's
// first lookup, which starts the list load.
RouteEntry garageReviewRoute(const QString& name) {
    RouteEntry entry = route(name, Guard::Auth, [](const RouteSettings&) -> QWidget* {
        return new GarageReview(
            platform::state::Registry::instance().find<GarageReviewController>());
    });
    entry.binding = [] {
        platform::state::Registry::instance().lazyPut<GarageReviewController>(
            [] { return std::make_shared<GarageReviewController>(); });
    };
    return entry;
}

// The employee report: its controller is registered lazily with the route under its tag, and
// made again when looked up after its removal; the screen finds it (or registers it).
RouteEntry employeeReportRoute(const QString& name) {
    RouteEntry entry = route(name, Guard::Auth, [](const RouteSettings&) -> QWidget* {
        return new EmployeeReportScreen();
    });
    entry.binding = [] {
        platform::state::Registry::instance().lazyPut<EmployeeReportController>(
            [] { return std::make_shared<EmployeeReportController>(); },
            EmployeeReportController::kTag, true);
    };
    return entry;
}

VoucherRouteRow row(const QString& kind, const QString& tag, const QString& title,
                    const QString& label) {
    VoucherRouteRow r;
    r.kind = kind;
    r.tag = tag;
    r.title = title;
    r.label = label;
    return r;
}

VoucherRouteRow debitRow(VoucherRouteRow r) {
    r.debitSide = true;
    return r;
}

VoucherRouteRow stockRow(VoucherRouteRow r, bool withStock) {
    r.withStock = withStock;
    r.formTitle = r.title;
    return r;
}

QList<RouteEntry> buildRoutes() {
    const auto A = Guard::Auth;
    const auto O = Guard::Public;
    const auto text = [](const char* s) { return QString::fromUtf8(s); };

    QList<RouteEntry> r;
    r << route(text("/"), O, screen<SplashScreen>());
    r << route(text("/selection"), O, screen<Selection>());
    r << route(text("/garage"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenGarage(settings.argumentMap());
    });
    r << route(text("/customer"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenUser(settings.argumentMap());
    });
    r << route(text("/employee"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenEmployee(settings.argumentMap());
    });
    r << route(text("/shop"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenShop(settings.argumentMap());
    });
    r << route(text("/cart"), A, [](const RouteSettings&) -> QWidget* {
        return new GenericShopScreen(QStringLiteral("My Cart"), true, ShopScreenType::cart);
    });
    r << route(text("/wishlist"), A, [](const RouteSettings&) -> QWidget* {
        return new GenericShopScreen(QStringLiteral("My Wishlist"), true, ShopScreenType::wishlist);
    });
    r << route(text("/salesmen"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenSalesmen(settings.argumentMap());
    });
    r << route(text("/businessprofile"), A, [](const RouteSettings& settings) -> QWidget* {
        return new BusinessProfile(settings.argumentMap());
    });
    r << route(text("/login"), O, screen<Login>());
    r << route(text("/garageemail"), O, screen<Email>());
    r << route(text("/privacy"), O, screen<PrivacyPolicy>());
    r << route(text("/terms"), O, screen<TermsCondition>());
    r << route(text("/profile"), A, [](const RouteSettings& settings) -> QWidget* {
        return new Profile(ProfileRouteArgs::from(settings).isEmployee, settings.argumentMap());
    });
    r << route(text("/notification"), A, screen<NotificationPage>());
    r << route(text("/vehiclelist"), A, screen<VehicleList>());
    r << route(text("/employeelist"), A, screen<EmployeeList>());
    r << route(text("/customerlist"), A, screen<CustomerList>());
    r << route(text("/garment-form"), A, screen<GarmentFormScreen>());
    r << jobSheetFormRoute(text("/jobsheet-form"));
    r << route(
        text("/pdf-viewer"), A,
        [](const RouteSettings& s) -> QWidget* {
            const PdfViewerRouteArgs a = PdfViewerRouteArgs::from(s);
            return new PDFViewerScreen({.pdfUrl = a.pdfUrl,
                                        .title = a.title,
                                        .pdfDownloadUrl = a.pdfDownloadUrl,
                                        .countryCode = a.countryCode,
                                        .phoneNumber = a.phoneNumber,
                                        .qrUrl = a.qrUrl,
                                        .dueAmount = a.dueAmount});
        },
        true);
    r << route(text("/storebankdetails"), A,
               [](const RouteSettings&) -> QWidget* { return new Bank(); });
    r << garageReviewRoute(text("/garagereviews"));
    r << route(text("/referEarn"), A, screen<ReferEarnScreen>());
    r << route(text("/amcPlanList"), A, screen<AmcPlanListScreen>());
    r << route(text("/amcRevenueReport"), A, screen<AmcRevenueReport>());
    r << route(text("/salesgarageeditlist"), A, [](const RouteSettings& settings) -> QWidget* {
        return new GarageShopAddUpdate(settings.argumentMap());
    });
    r << route(text("/garageShopProfile"), A, screen<GarageShopProfilePage>());
    r << route(text("/salesgaragelist"), A, screen<SalesGarageListScreen>());
    r << route(text("/contactus"), A, screen<ContactUsPage>());
    r << route(text("/duepaymentlist"), A, [](const RouteSettings&) -> QWidget* {
        return new DuePayments(DuePayments::Opening::Route);
    });
    r << route(text("/customervechiclelist"), A, screen<CustomerVehicleList>());
    r << route(text("/customerjoblist"), A, screen<UserJobsheetList>());
    r << route(text("/userFavourites"), A, screen<UserFaviourite>(), true);
    r << route(text("/manageCommissionList"), A, screen<ManageCommisionList>());
    r << route(text("/generalCommissionList"), A, screen<GeneralManageCommissionForm>());
    r << route(text("/commissionReport"), A,
               [](const RouteSettings&) -> QWidget* { return new CommissionReport(false); });
    r << route(text("/order"), A, screen<OrderShop>());
    r << route(text("/partnerprofile"), A, screen<PartnerProfile>());
    r << route(text("/partnerlist"), A, screen<PartnerListScreen>());
    r << route(text("/branchprofile"), A, [](const RouteSettings& s) -> QWidget* {
        return new BranchProfile(
            BranchProfile::recordOf(BranchProfileRouteArgs::from(s).branchData));
    });
    r << route(text("/branchlist"), A, screen<BranchListScreen>());
    r << route(text("/shopEmployee"), A, [](const RouteSettings& settings) -> QWidget* {
        return new FirstScreenShopEmployee(settings.argumentMap());
    });
    r << route(text("/notificationSetting"), A, [](const RouteSettings& s) -> QWidget* {
        return new NotificationSettingPage(NotificationSettingRouteArgs::from(s).loginType);
    });
    r << route(
        text("/attendance"), A,
        [](const RouteSettings& s) -> QWidget* {
            return new AttendanceScreen(AttendanceRouteArgs::from(s).userType);
        },
        true);
    r << route(text("/invoiceSetting"), A, screen<InvoiceSettingPage>(), true);
    r << route(
        text("/voucherNumberSetting"), A,
        [](const RouteSettings& s) -> QWidget* {
            return new VoucherNumberSettingPage(QString(), QString(), s.arguments);
        },
        true);
    r << route(text("/accountOption"), A, screen<AccountOptionPage>(), true);
    r << voucherRoute<PurchaseEntryController>(
        text("/purchaseEntry"),
        row(text("Purchase"), {}, text("Purchase Entries"), text("Purchase")));
    r << voucherRoute<SalesEntryController>(
        text("/salesEntry"), row(text("Sales"), {}, text("Sales Invoices"), text("Sale")));
    r << voucherRoute<EstimatePurchaseEntryController>(
        text("/estimatePurchaseEntry"),
        row(text("Purchase Order"), {}, text("Purchase Orders"), text("Purchase Order")));
    r << voucherRoute<EstimateSaleEntryController>(text("/estimateSaleEntry"),
                                                   row(text("Estimate/Sales Order"), {},
                                                       text("Estimate/Sales Orders"),
                                                       text("Estimate/Sales Order")));
    r << route(text("/productManage"), A, [](const RouteSettings&) -> QWidget* {
        return new ShopProductServiceList(true, ShopProductServiceList::kManageTitle, true);
    });
    r << voucherRoute<CashBankController>(
        text("/cashEntry"), row(text("Cash"), text("cash"), text("Cash Entry"), text("Cash")));
    r << voucherRoute<CashBankController>(
        text("/bankEntry"), row(text("Bank"), text("bank"), text("Bank Entry"), text("Bank")));
    r << route(text("/quickEntry"), A, screen<QuickEntryListScreen>());
    r << voucherRoute<JournalEntryController>(
        text("/journalEntry"), row(text("Journal"), {}, text("Journal Entries"), text("Journal")));
    r << voucherRoute<GstExpenseController>(
        text("/gstExpenseEntry"),
        debitRow(row(text("GstExpense"), {}, text("GST Expenses"), text("GstExpense"))));
    r << voucherRoute<ExpenseController>(
        text("/expenseEntry"),
        debitRow(row(text("Expense"), {}, text("Expenses Entry"), text("Expense"))));
    r << voucherRoute<CreditNoteController>(
        text("/creditNote"),
        row(text("Credit Note"), {}, text("Credit Notes"), text("Credit Note")));
    r << voucherRoute<DebitNoteController>(
        text("/debitNote"), row(text("Debit Note"), {}, text("Debit Notes"), text("Debit Note")));
    r << voucherRoute<CreditNoteController>(
        text("/creditNoteWithStock"),
        stockRow(row(text("Credit Note"), text("credit_with_stock"), text("Credit Note With Stock"),
                     text("Credit Note")),
                 true));
    r << voucherRoute<CreditNoteController>(
        text("/creditNoteWithoutStock"),
        stockRow(row(text("Credit Note"), text("credit_without_stock"),
                     text("Credit Note Without Stock"), text("Credit Note")),
                 false));
    r << voucherRoute<DebitNoteController>(
        text("/debitNoteWithStock"),
        stockRow(row(text("Debit Note"), text("debit_with_stock"), text("Debit Note With Stock"),
                     text("Debit Note")),
                 true));
    r << voucherRoute<DebitNoteController>(
        text("/debitNoteWithoutStock"),
        stockRow(row(text("Debit Note"), text("debit_without_stock"),
                     text("Debit Note Without Stock"), text("Debit Note")),
                 false));
    r << route(text("/workReport"), A,
               [](const RouteSettings&) -> QWidget* { return new GarageEmployeeReport(1); });
    r << route(text("/paymentReport"), A,
               [](const RouteSettings&) -> QWidget* { return new GarageEmployeeReport(2); });
    r << employeeReportRoute(text("/employeeReport"));
    r << route(text("/stockReport"), A, screen<StockReportScreen>());
    r << route(text("/cashReport"), A, [](const RouteSettings&) -> QWidget* {
        return new CashBankReportScreen(QStringLiteral("Cash Report"), QStringLiteral("cash"));
    });
    r << route(text("/bankReport"), A, [](const RouteSettings&) -> QWidget* {
        return new CashBankReportScreen(QStringLiteral("Bank Report"), QStringLiteral("bank"));
    });
    r << route(text("/journalReport"), A, screen<JournalReportScreen>());
    r << route(text("/gstReport"), A, screen<GstReportScreen>());
    r << route(text("/payableReport"), A, [](const RouteSettings&) -> QWidget* {
        return new PayableReceivableReportScreen(ReportBalanceType::payable);
    });
    r << route(text("/receivableReport"), A, [](const RouteSettings&) -> QWidget* {
        return new PayableReceivableReportScreen(ReportBalanceType::receivable);
    });
    for (const FinalAccountReportType type :
         {FinalAccountReportType::balanceSheet, FinalAccountReportType::trading,
          FinalAccountReportType::profitLoss}) {
        r << route(FinalAccountReportTypes::of(type).route, A,
                   [type](const RouteSettings&) -> QWidget* {
                       return new FinalAccountReportScreen(type);
                   });
    }
    for (const RegisterTypeInfo& info : RegisterTypes::all()) {
        const RegisterType type = info.type;
        r << route(info.route, A, [type](const RouteSettings&) -> QWidget* {
            return new RegisterReportScreen(type);
        });
    }
    r << route(text("/accountLedger"), A, screen<AccountLedgerScreen>());
    r << route(text("/personalLedger"), A, [](const RouteSettings& s) -> QWidget* {
        const PersonalLedgerRouteArgs a = PersonalLedgerRouteArgs::from(s);
        return new PersonalLedgerScreen(a.accountId, a.accountName);
    });
    r << route(text("/accountEdit"), A, [](const RouteSettings& s) -> QWidget* {
        const AccountEditRouteArgs a = AccountEditRouteArgs::from(s);
        AccountCustomerFormArgs form;
        form.customer = AccountCustomerForm::accountFromArgument(a.customer);
        form.isCashBankEntry = a.isCashBankEntry;
        form.entryType = a.entryType;
        return new AccountCustomerForm(std::move(form));
    });
    r << multipleLogoutRoute(text("/multipleLogout"));
    r << route(text("/whatsappChat"), A, screen<WhatsAppChatContactListScreen>());
    r << route(text("/whatsappChatDetail"), A, [](const RouteSettings& s) -> QWidget* {
        return new WhatsAppChatDetailScreen(s.arguments);
    });
    r << route(text("/whatsappWebConnect"), A, screen<WhatsappWebConnectScreen>());
    r << route(text("/whatsappIntegration"), A, screen<WhatsAppDashboardScreen>());
    r << route(text("/whatsappChats"), A,
               [](const RouteSettings&) -> QWidget* { return new WhatsAppChatListScreen(); });
    r << route(text("/whatsappMessages"), A, [](const RouteSettings& s) -> QWidget* {
        std::optional<WhatsAppChatData> chat;
        if (s.arguments.metaType() == QMetaType::fromType<WhatsAppChatData>())
            chat = s.arguments.value<WhatsAppChatData>();
        return new WhatsAppMessageScreen(std::move(chat));
    });
    return r;
}

} // namespace

namespace {

// The reports and ledgers open vouchers in the voucher form page.
void installVoucherFormPage() {
    account_report::VoucherFormOpener::setFormPage(
        [](account_report::VoucherKind, const std::shared_ptr<GenericEntryController>& controller,
           const std::optional<AccountingEntryData>& stub) {
            return AppPages::entryFormPage(stub ? QVariant::fromValue(*stub) : QVariant(),
                                           controller, std::nullopt);
        });
}

// The bill import opens the purchase form page.
void installPurchaseImportFormPage() {
    PurchasePdfImportController::setFormPage(
        [](std::shared_ptr<PurchaseEntryController> controller, const QString& title) {
            return AppPages::entryFormPage(QVariant(), std::move(controller), title);
        });
}

// The accounting reports that exist reload through the "Dashboard" menu's refresh.
void installReportRefreshers() {
    account_report::installReportRefresher<CashBankReportController>(
        QStringLiteral("/cashReport"), CashBankReportController::tagFor(QStringLiteral("cash")));
    account_report::installReportRefresher<CashBankReportController>(
        QStringLiteral("/bankReport"), CashBankReportController::tagFor(QStringLiteral("bank")));
    account_report::installReportRefresher<JournalReportController>(
        QStringLiteral("/journalReport"));
    account_report::installReportRefresher<AccountLedgerController>(
        QStringLiteral("/accountLedger"));
    for (const RegisterTypeInfo& info : RegisterTypes::all())
        account_report::installReportRefresher<RegisterReportController>(info.route, info.tag());
    account_report::installReportRefresher<StockReportController>(QStringLiteral("/stockReport"));
    account_report::installReportRefresher<GstReportController>(QStringLiteral("/gstReport"),
                                                                GstReportController::kTag);
    for (const FinalAccountReportType type :
         {FinalAccountReportType::balanceSheet, FinalAccountReportType::trading,
          FinalAccountReportType::profitLoss}) {
        const FinalAccountReportTypeInfo info = FinalAccountReportTypes::of(type);
        account_report::installReportRefresher<FinalAccountReportController>(info.route,
                                                                             info.endpoint);
    }
}

// A linked account's page of the connect screen shows the account's chats.
void installWhatsAppConnectedPage() {
    WhatsappWebConnectScreen::setLinkedPageBuilder(
        [] { return new WhatsAppChatListScreen(QStringLiteral("WhatsApp Connect")); });
}

} // namespace

const QList<RouteEntry>& AppPages::routes() {
    static const QList<RouteEntry> table = [] {
        installVoucherFormPage();
        installReportRefreshers();
        installPurchaseImportFormPage();
        installWhatsAppConnectedPage();
        return buildRoutes();
    }();
    return table;
}

QWidget* AppPages::entryFormPage(const QVariant& entry,
                                 std::shared_ptr<GenericEntryController> controller,
                                 const std::optional<QString>& title) {
    if (controller == nullptr)
        return nullptr;
    std::optional<AccountingEntryData> record;
    if (entry.canConvert<AccountingEntryData>())
        record = entry.value<AccountingEntryData>();
    return new GenericEntryFormScreen(std::move(record), std::move(controller), title);
}

} // namespace corvane
