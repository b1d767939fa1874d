/*
 * Builds the Dashboard menus of three roles as plain data, each once on first use and then kept
 * for the rest of the run. Small helper functions create the entries, and the garage owner's and
 * employee's tables are written out with them. The shop owner's table is instead selected and
 * reordered from the garage owner's by title, so titles act as keys as well as labels. Conditions
 * such as the GST setting are stored in the entries and not evaluated here, so keeping the tables
 * does not freeze them.
 */
#include "corvane/screens/home/dashboard_menu_tables.h"

namespace corvane {

namespace {

using Opens = DashboardEntry::Opens;
using Argument = DashboardEntry::Argument;
using Shown = DashboardEntry::Shown;
using After = DashboardEntry::After;

// The base of the other helpers: they call it, directly or through another helper, and then
// override what differs. Fields not set here keep the struct's defaults, so an entry opens through
// FromDashboard and is shown Always unless changed afterwards. Titles are read as UTF-8, while
// icons and routes are read as Latin-1 and should stay plain ASCII.
DashboardEntry go(const char* title, const char* icon, const char* route,
                  Argument argument = Argument::None, After after = After::Nothing) {
    DashboardEntry entry;
    entry.title = QString::fromUtf8(title);
    entry.icon = QString::fromLatin1(icon);
    entry.route = QString::fromLatin1(route);
    entry.argument = argument;
    entry.after = after;
    return entry;
}

// For reports that must be refreshed as they are opened. The refresh goes by the entry's route, so
// the one string serves both the opening and the refresh.
DashboardEntry report(const char* title, const char* icon, const char* route) {
    return go(title, icon, route, Argument::None, After::RefreshReport);
}

// Differs from go only in how the target is opened: no dashboard arguments are sent along. The
// entry's own Argument still applies.
DashboardEntry plain(const char* title, const char* icon, const char* route,
                     Argument argument = Argument::None) {
    DashboardEntry entry = go(title, icon, route, argument);
    entry.opens = Opens::Plain;
    return entry;
}

// The third parameter is stored in the route field but serves as a page's route name. Texts such
// as "const AccountSettingPage()" are plain strings here, kept exactly as written, and nothing in
// these tables evaluates them.
DashboardEntry page(const char* title, const char* icon, const char* routeName) {
    DashboardEntry entry = go(title, icon, routeName);
    entry.opens = Opens::DashboardPage;
    return entry;
}

// The title does double duty: it labels the tile and heads the dialog that shows the message.
DashboardEntry info(const char* title, const char* icon, const char* message) {
    DashboardEntry entry = go(title, icon, "");
    entry.opens = Opens::InfoDialog;
    entry.message = QString::fromUtf8(message);
    return entry;
}

// For entries whose Opens value alone says what a tap does, with no route to follow; group builds
// on it too.
DashboardEntry action(const char* title, const char* icon, Opens opens) {
    DashboardEntry entry = go(title, icon, "");
    entry.opens = opens;
    return entry;
}

// Takes the entry by value and returns the changed copy, so it can wrap any other helper:
// only(go(...), Shown::WhileGstEnabled) keeps all that go set and changes just the condition.
DashboardEntry only(DashboardEntry entry, Shown shown) {
    entry.shown = shown;
    return entry;
}

// Children may be groups themselves: Transaction holds Sales Invoice, which holds an entry also
// titled Sales Invoice. Such a repeat is harmless to pick and find because they search one level
// and never descend into children.
DashboardEntry group(const char* title, const char* icon, QList<DashboardEntry> children) {
    DashboardEntry entry = action(title, icon, Opens::Group);
    entry.children = std::move(children);
    return entry;
}

// The one entry here with an imagePath; the helpers have no parameter for it, so it is set
// afterwards.
DashboardEntry whatsAppIntegration() {
    DashboardEntry entry = go("WhatsApp Integration", "", "/whatsappIntegration");
    entry.imagePath = QStringLiteral("assets/images/whatsapp.png");
    return entry;
}

// The Report children of the garage owner, and the pool from which makeShopOwner picks the shop
// owner's. A title changed here must be changed in that pick list as well, or the entry silently
// drops out of the shop's menu.
QList<DashboardEntry> reportGroup() {
    return {
        go("Employee Report", "assessment", "/employeeReport"),
        go("Due Payment", "payments", "/duepaymentlist"),
        report("GST Report", "receipt_long", "/gstReport"),
        go("Work Report", "work_history", "/workReport"),
        go("Ledger", "menu_book", "/accountLedger"),
        report("Cash", "money", "/cashReport"),
        report("Bank", "account_balance", "/bankReport"),
        report("Journal", "book", "/journalReport"),
        group("Payment", "payment",
              {go("Receivable", "call_received", "/receivableReport"),
               go("Payable", "call_made", "/payableReport")}),
        go("Stock Report", "inventory", "/stockReport"),
        go("Expenses", "money_off", "/gstExpenseEntry"),
        group("Register", "app_registration",
              {go("Sales Register", "point_of_sale", "/salesRegisterReport"),
               go("Purchase Register", "shopping_bag", "/purchaseRegisterReport"),
               go("Credit Note With Stock", "note_add", "/creditNoteWithStockRegisterReport"),
               go("Credit Note Without Stock", "note", "/creditNoteWithoutStockRegisterReport"),
               go("Debit Note With Stock", "note_add", "/debitNoteWithStockRegisterReport"),
               go("Debit Note Without Stock", "note", "/debitNoteWithoutStockRegisterReport")}),
        group("Balance Sheet", "balance",
              {go("Balance Sheet", "balance", "/balanceSheetReport"),
               go("Trading", "trending_up", "/tradingReport"),
               go("Profit & Loss", "show_chart", "/profitLossReport")}),
        go("AMC Reports", "summarize", "/amcRevenueReport"),
    };
}

QList<DashboardEntry> settingsGroup() {
    // Uses the last parameter of go, so Argument::None has to be spelled out before it. The
    // profile is fetched again after the screen closes, which lets edits made there reach the rest
    // of the app.
    DashboardEntry businessProfile =
        go("Business Profile", "store", "/businessprofile", Argument::None, After::RefetchProfile);
    return {
        page("Job Card Setting", "build", "const NextServiceReminderForm()"),
        page("Account Setting", "manage_accounts", "const AccountSettingPage()"),
        go("Invoice Setting", "receipt", "/invoiceSetting"),
        go("Voucher Number Setting", "pin", "/voucherNumberSetting"),
        go("Notification Setting", "notifications_active", "/notificationSetting",
           Argument::LoginType),
        info("Email Setting", "email", "Configure email templates and sending options."),
        info("SMS Setting", "sms", "Configure SMS templates and gateway options."),
        go("Profile", "person", "/profile"),
        businessProfile,
        plain("Partner", "handshake", "/partnerlist"),
        only(go("Branch List", "account_tree", "/branchlist"), Shown::WhileMainBusiness),
    };
}

// The order of this list is the order of the garage owner's table. Titles must stay unique within
// one level, since a lookup by title stops at the first match. A new entry does not reach the shop
// owner's menu until makeShopOwner lists its title too.
QList<DashboardEntry> makeGarageOwner() {
    return {
        group("Marketplace", "storefront",
              {action("Marketplace", "storefront", Opens::MarketplaceTab)}),
        go("My Cart", "shopping_cart", "/cart"),
        go("My Wishlist", "favorite", "/wishlist"),
        group("Employee", "badge",
              {go("Attendance", "fact_check", "/attendance", Argument::UserType),
               go("Employee Manage", "groups", "/employeelist"),
               go("Employee Report", "assessment", "/employeeReport"),
               go("Commission Report", "percent", "/commissionReport")}),
        go("Review & Rating", "star_rate", "/garagereviews"),
        group("Integration", "integration_instructions",
              {whatsAppIntegration(), go("WhatsApp Connect", "link", "/whatsappWebConnect"),
               go("WhatsApp Chats", "chat", "/whatsappChats"),
               // Not offered by this app: the tap says so instead of doing nothing.
               info("SMS Integration", "sms", "SMS Integration is not available in this app yet."),
               info("Email Integration", "email",
                    "Email Integration is not available in this app yet.")}),
        group("Transaction", "swap_horiz",
              {go("Quick Entry", "bolt", "/quickEntry"), go("Cash Entry", "money", "/cashEntry"),
               go("Bank Entry", "account_balance", "/bankEntry"),
               only(go("GST Expenses", "receipt_long", "/gstExpenseEntry"), Shown::WhileGstEnabled),
               go("Expenses Entry", "money_off", "/expenseEntry"),
               group("Sales Invoice", "point_of_sale",
                     {go("Sales Invoice", "point_of_sale", "/salesEntry"),
                      go("Estimate/Sales Order", "request_quote", "/estimateSaleEntry")}),
               group("Purchase Entry", "shopping_bag",
                     {go("Purchase Invoice", "shopping_bag", "/purchaseEntry"),
                      go("Purchase Order", "assignment", "/estimatePurchaseEntry")}),
               group("Credit Note & Debit Note Entry", "note_alt",
                     {go("Credit Note With Stock", "note_add", "/creditNoteWithStock"),
                      go("Credit Note Without Stock", "note", "/creditNoteWithoutStock"),
                      go("Debit Note With Stock", "note_add", "/debitNoteWithStock"),
                      go("Debit Note Without Stock", "note", "/debitNoteWithoutStock")}),
               go("Journal Entry", "book", "/journalEntry")}),
        group("Account Master", "folder_shared",
              {go("Account", "account_circle", "/accountOption"),
               go("Customer", "people", "/customerlist"),
               go("Vehicle", "directions_car", "/vehiclelist"),
               page("Group Manage", "workspaces", "const AccountGroupListScreen()"),
               go("Product Manage", "inventory_2", "/productManage")}),
        group("Report", "bar_chart", reportGroup()),
        group("AMC", "verified",
              {go("AMC Plans", "verified", "/amcPlanList"),
               go("AMC Reports", "summarize", "/amcRevenueReport")}),
        group("Commission", "percent",
              {go("Manage Commission", "tune", "/manageCommissionList"),
               go("General Commission", "percent", "/generalCommissionList"),
               go("Commission Report", "assessment", "/commissionReport")}),
        go("Notifications", "notifications", "/notification"),
        group("Settings", "settings", settingsGroup()),
        go("Bank Details", "account_balance_wallet", "/storebankdetails"),
        go("Privacy & Security", "privacy_tip", "/privacy"),
        go("Terms & Conditions", "description", "/terms"),
        go("Contact Us", "support_agent", "/contactus"),
        action("App Share", "share", Opens::AppShare),
        go("Refer & Earn Rewards", "card_giftcard", "/referEarn"),
    };
}

// Copies entries from the garage table, so a route or icon changed there carries over while the
// order is set here. Of the garage's top-level entries only Marketplace is left out.
QList<DashboardEntry> makeShopOwner() {
    // The call builds the garage table first if nobody has asked for it yet. The dependency runs
    // one way only: garageOwner must never draw on shopOwner, as the two static initialisations
    // would then wait on each other.
    const QList<DashboardEntry> garage = DashboardMenuTables::garageOwner();
    QList<DashboardEntry> top = DashboardMenuTables::pick(
        garage,
        {QStringLiteral("Employee"), QStringLiteral("Review & Rating"),
         QStringLiteral("Integration"), QStringLiteral("My Cart"), QStringLiteral("My Wishlist"),
         QStringLiteral("Transaction"), QStringLiteral("Report"), QStringLiteral("Account Master"),
         QStringLiteral("AMC"), QStringLiteral("Commission"), QStringLiteral("Notifications"),
         QStringLiteral("Settings"), QStringLiteral("Bank Details"),
         QStringLiteral("Privacy & Security"), QStringLiteral("Terms & Conditions"),
         QStringLiteral("Contact Us"), QStringLiteral("App Share"),
         QStringLiteral("Refer & Earn Rewards")});
    // Changes the shop's copies in place. QList shares its data until one side writes, so the
    // garage table keeps its own children.
    for (DashboardEntry& entry : top) {
        if (entry.title == QLatin1String("Report")) {
            // A separate pool is needed because the shop's Report group also offers Commission
            // Report, which the garage keeps elsewhere.
            QList<DashboardEntry> pool = entry.children;
            // Two lookups, one per level: first the Employee group, then Commission Report among
            // its children. The garage also has a Commission Report under Commission with another
            // icon; this takes the Employee one, with "percent". If either title were missing,
            // find would give a blank entry, which the pick below leaves out because it matches
            // none of the titles listed.
            pool.append(DashboardMenuTables::find(
                DashboardMenuTables::find(garage, QStringLiteral("Employee")).children,
                QStringLiteral("Commission Report")));
            // Keeps all fourteen garage reports plus the added one, in the shop's order: GST
            // Report, for example, moves from third place to tenth.
            entry.children = DashboardMenuTables::pick(
                pool, {QStringLiteral("Employee Report"), QStringLiteral("Due Payment"),
                       QStringLiteral("Work Report"), QStringLiteral("Ledger"),
                       QStringLiteral("Cash"), QStringLiteral("Bank"), QStringLiteral("Journal"),
                       QStringLiteral("Payment"), QStringLiteral("Stock Report"),
                       QStringLiteral("GST Report"), QStringLiteral("Expenses"),
                       QStringLiteral("Register"), QStringLiteral("Balance Sheet"),
                       QStringLiteral("Commission Report"), QStringLiteral("AMC Reports")});
        } else if (entry.title == QLatin1String("Settings")) {
            // The same eleven settings as the garage's, with the profile entries moved to the
            // front. The new list is complete before it is assigned, so reading entry.children
            // while replacing it is fine.
            entry.children = DashboardMenuTables::pick(
                entry.children,
                {QStringLiteral("Profile"), QStringLiteral("Business Profile"),
                 QStringLiteral("Partner"), QStringLiteral("Branch List"),
                 QStringLiteral("Job Card Setting"), QStringLiteral("Account Setting"),
                 QStringLiteral("Invoice Setting"), QStringLiteral("Voucher Number Setting"),
                 QStringLiteral("Notification Setting"), QStringLiteral("Email Setting"),
                 QStringLiteral("SMS Setting")});
        }
    }
    return top;
}

// Written out separately, not picked from the garage table, because some entries differ:
// Notification Setting opens without dashboard arguments and Profile adds isEmployee. Changes to
// the garage's entries therefore have to be repeated here where they apply.
QList<DashboardEntry> makeEmployee() {
    return {
        go("Notifications", "notifications", "/notification"),
        group("Settings", "settings",
              {plain("Notification Setting", "notifications_active", "/notificationSetting",
                     Argument::LoginType)}),
        go("Bank Details", "account_balance_wallet", "/storebankdetails"),
        go("Profile", "person", "/profile", Argument::IsEmployee),
        go("Privacy & Security", "privacy_tip", "/privacy"),
        go("Terms & Conditions", "description", "/terms"),
        go("Contact Us", "support_agent", "/contactus"),
        action("App Share", "share", Opens::AppShare),
    };
}

} // namespace

const QList<DashboardEntry>& DashboardMenuTables::garageOwner() {
    // Initialised on the first call, which C++ guarantees to happen once even with several
    // threads. The reference stays valid until the program's static data is destroyed, and callers
    // that want to alter the menu must work on a copy.
    static const QList<DashboardEntry> table = makeGarageOwner();
    return table;
}

const QList<DashboardEntry>& DashboardMenuTables::shopOwner() {
    // On a first call this runs makeShopOwner, which in turn calls garageOwner; later calls touch
    // neither.
    static const QList<DashboardEntry> table = makeShopOwner();
    return table;
}

const QList<DashboardEntry>& DashboardMenuTables::employee() {
    static const QList<DashboardEntry> table = makeEmployee();
    return table;
}

// The result follows the order of titles, not of the pool: from entries A, B, C the titles C, X, A
// give C, A. An unknown title such as X is skipped without notice, and a title listed twice yields
// two copies.
QList<DashboardEntry> DashboardMenuTables::pick(const QList<DashboardEntry>& pool,
                                                const QStringList& titles) {
    QList<DashboardEntry> picked;
    for (const QString& title : titles) {
        for (const DashboardEntry& entry : pool) {
            // The comparison is exact, including case and spaces. The break takes only the first
            // entry with that title, so a duplicate later in the pool is ignored.
            if (entry.title == title) {
                picked.append(entry);
                break;
            }
        }
    }
    return picked;
}

// Returns a copy, so changing the result leaves the list alone. The copy is a temporary at the
// call site: its children may be used within the same expression, as makeShopOwner does, but a
// reference to them must not be kept.
DashboardEntry DashboardMenuTables::find(const QList<DashboardEntry>& entries,
                                         const QString& title) {
    for (const DashboardEntry& entry : entries)
        if (entry.title == title)
            return entry;
    // No match gives a default entry with a blank title and no children, not an error. It still
    // says FromDashboard, so a caller should test the title before using it as a tile.
    return {};
}

} // namespace corvane
