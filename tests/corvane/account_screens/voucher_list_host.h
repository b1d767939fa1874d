// A window whose navigator holds "/home", the app's fifteen voucher list routes, a stand-in page
// for the voucher number settings and one for the PDF viewer (recording what it was opened
// with), over the API double with the voucher controllers' shared collaborators registered.
#pragma once

#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/pages/app_pages.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "corvane/widget/screen/account/widgets/generic_action_menu.h"
#include "platform/nav/navigator_host.h"

#include <QLabel>
#include <QMenu>

namespace voucherlisttest {

using corvane::GenericEntryListScreen;

// The Host constructor compares these names whole with the app's own route table and registers the
// entries that match, so the pages opened are the app's real ones. A name without an exact match
// in that table adds no route.
inline const QStringList kVoucherRoutes{"/salesEntry",
                                        "/purchaseEntry",
                                        "/estimateSaleEntry",
                                        "/estimatePurchaseEntry",
                                        "/cashEntry",
                                        "/bankEntry",
                                        "/journalEntry",
                                        "/expenseEntry",
                                        "/gstExpenseEntry",
                                        "/creditNote",
                                        "/debitNote",
                                        "/creditNoteWithStock",
                                        "/creditNoteWithoutStock",
                                        "/debitNoteWithStock",
                                        "/debitNoteWithoutStock"};

// Set by the Host constructor as the standing answer to "customer_list", so a screen that loads
// parties finds none.
inline const QByteArray kNoParties = R"({"status":1,"message":"ok","data":[]})";

// A page of `n` sales vouchers with ids from `first`, with the list's totals.
inline QByteArray salesPage(int n, int first = 1) {
    // The rows vary with `n` and `first`, but the totals are fixed text and not a sum of the rows.
    // salesPage(2, 11) gives ids 11 and 12 numbered SI-11 and SI-12, still with a total of
    // 1180.00. With `n` 0 the data array is empty and the totals stay.
    QByteArray rows;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            rows += ',';
        const QByteArray id = QByteArray::number(first + i);
        // The day is the digit 1 followed by i % 10, so it runs from 10 to 19 and is a valid date
        // for any row. It follows the position and not the id: row 0 is 2025-03-10, row 9 is
        // 2025-03-19 and row 10 is 2025-03-10 again.
        rows += R"({"id":)" + id + R"(,"inv_number":"SI-)" + id +
                R"(","party_name":"Ravi Traders","inv_date":"2025-03-1)" +
                QByteArray::number(i % 10) + R"(","total_amount":"1180.00","remark":"Oil change"})";
    }
    return R"({"status":1,"message":"ok","total_taxable_amount":"1000.00",)"
           R"("total_sgst_amount":"90.00","total_cgst_amount":"90.00","total_igst_amount":"0.00",)"
           R"("total_tax":"180.00","total_amount":"1180.00","data":[)" +
           rows + "]}";
}

// One voucher with the given links (empty: the key is left out), as a one-row page.
inline QByteArray linkedVoucher(const QByteArray& invoiceUrl, const QByteArray& downloadUrl) {
    // The brace that ends this text closes party_detail only. The row object stays open so that
    // each link can be appended with its own leading comma, and it is closed after both. The links
    // go in unescaped, so they must hold no quote or backslash.
    QByteArray row = R"({"id":7,"inv_number":"INV-7","party_name":"Ravi Traders",)"
                     R"("status":"Pending","total_amount":"590.00",)"
                     R"("party_detail":{"id":3,"phoneno":"9876543210","countryCode":"+91"})";
    if (!invoiceUrl.isEmpty())
        row += R"(,"invoice_url":")" + invoiceUrl + '"';
    if (!downloadUrl.isEmpty())
        row += R"(,"invoice_download_url":")" + downloadUrl + '"';
    row += '}';
    return R"({"status":1,"message":"ok","data":[)" + row + "]}";
}

// Unlike salesPage(0), this answer has no totals members at all.
inline const QByteArray kEmptyPage = R"({"status":1,"message":"ok","data":[]})";
inline const QByteArray kDeleted = R"({"status":1,"message":"Entry deleted successfully"})";

// The route builders set in the constructor capture `this` and write to the two recording fields,
// so the object must stay where it was built for as long as its navigator can open pages.
struct Host {
    vouchertest::Fixture f;
    // Bound through `f`, which therefore has to be declared before it.
    platform::nav::Navigator& navigator = f.env.app->navigator;
    // One map for each viewer page built, in the order of opening. Arguments that are not a map
    // are recorded as an empty one.
    QList<QVariantMap> viewerOpenings;
    int settingPagesOpened = 0;

    Host() {
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/home");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        routes.append(home);
        // Only the voucher routes are taken over. The two other pages that a test may reach from a
        // list are replaced below by plain labels, so no real settings page or viewer has to work
        // here.
        for (const auto& entry : corvane::AppPages::routes()) {
            if (kVoucherRoutes.contains(entry.name))
                routes.append(entry);
        }
        platform::nav::RouteEntry setting;
        setting.name = QStringLiteral("/voucherNumberSetting");
        setting.page = [this](const platform::nav::RouteSettings&) {
            ++settingPagesOpened;
            auto* page = new QLabel("voucher number settings");
            // The name lets a test find this label among the window's children.
            page->setObjectName(QStringLiteral("fakeVoucherSetting"));
            return page;
        };
        routes.append(setting);
        platform::nav::RouteEntry viewer;
        viewer.name = QStringLiteral("/pdf-viewer");
        viewer.page = [this](const platform::nav::RouteSettings& s) {
            viewerOpenings.append(s.arguments.toMap());
            return new QLabel("viewer");
        };
        routes.append(viewer);
        // The routes have to be in place before "/home" is opened by name at the end, and the
        // parties' answer is set before any voucher screen can ask for it.
        navigator.setRoutes(routes);
        navigator.host()->setAnimationsEnabled(false);
        f.env.answer(QStringLiteral("customer_list"), kNoParties);
        f.env.app->window.resize(900, 1000);
        navigator.replaceAllNamed(QStringLiteral("/home"));
    }

    // Opens a voucher route and waits for its first list request.
    GenericEntryListScreen* open(const QString& route, const QString& endpoint) {
        // Counted before the push, because the screen may send its request while it is being
        // opened. With two earlier requests the wait below is for the third; counting after the
        // push could include the new one and wait for a fourth.
        const int before = f.env.countOf(endpoint);
        if (!navigator.pushNamed(route))
            return nullptr;
        auto* screen = qobject_cast<GenericEntryListScreen*>(navigator.currentPage());
        // The first wait ends when the request has been sent, the second when the answers are
        // read. Null stands for a failed push, a page of another type or a wait that ran out, so
        // callers should check it before use.
        if (screen == nullptr || !f.env.waitFor(endpoint, before + 1) || !f.env.waitUntilAnswered())
            return nullptr;
        settle(screen);
        return screen;
    }

    // Lets posted work run and the list lay out.
    static void settle(GenericEntryListScreen* screen = nullptr) {
        // The first pass lets posted work reach the list, the layout then places the rows, and the
        // second pass runs whatever the layout itself posted. Without a screen only the event loop
        // is turned.
        customertest::settle();
        if (screen != nullptr)
            screen->list()->layoutNow();
        customertest::settle();
    }

    [[nodiscard]] QStringList pagesAsked(const QString& endpoint) const {
        // One entry for each request, so a page that was asked for twice appears twice.
        QStringList pages;
        for (const auto& request : f.env.requestsTo(endpoint))
            pages.append(customertest::valueOf(request, "page"));
        return pages;
    }

    // The card of row `index`, brought into view.
    static corvane::GenericAccountMobileCard* cardAt(GenericEntryListScreen* screen, int index) {
        corvane::PagedListView* list = screen->list();
        // Laid out before scrolling so that the row has a position to scroll to, and again
        // afterwards so that the card is looked up in the list as it stands after the scroll. The
        // result is null if the list has no card of this type at `index`.
        list->layoutNow();
        list->ensureRowVisible(index);
        list->layoutNow();
        return qobject_cast<corvane::GenericAccountMobileCard*>(list->cardAt(index));
    }

    // The texts of a card's menu entries, in order.
    static QStringList menuTexts(corvane::GenericAccountMobileCard* card) {
        // The result is empty alike for no card, no menu and a menu without entries.
        QStringList texts;
        if (card == nullptr || card->actionMenu() == nullptr)
            return texts;
        for (const QAction* action : card->actionMenu()->menu()->actions())
            texts.append(action->text());
        return texts;
    }
};

// Runs a card menu entry by its text.
inline bool chooseInMenu(corvane::GenericAccountMobileCard* card, const QString& text) {
    if (card == nullptr || card->actionMenu() == nullptr)
        return false;
    // The entry is found by its text but run by its value, through select and without opening the
    // menu. This relies on values and actions being in the same order. The first matching text
    // wins, and false means that nothing was run.
    const QStringList values = card->actionMenu()->values();
    const QList<QAction*> actions = card->actionMenu()->menu()->actions();
    for (int i = 0; i < actions.size() && i < values.size(); ++i) {
        if (actions.at(i)->text() == text) {
            card->actionMenu()->select(values.at(i));
            return true;
        }
    }
    return false;
}

} // namespace voucherlisttest
