// A small paged report over the shared filters and paging, against the API double: it posts
// "test_report" with "page" and the filters, reads rows {"id"} and a "total" text, and pages
// while the page is below "total_page". The fixture gives it a fake clock (15 March 2024,
// 10:00), a window with a navigator, and answers built from row ids.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/api/page_rules.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/state/controller.h"
#include "support/open_requests.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace areporttest {

using corvane::account_report::PresetFamily;
using corvane::account_report::ReportFilters;
using corvane::account_report::ReportPagedLoad;

inline const QString kEndpoint = QStringLiteral("test_report");
inline const QString kPath = QStringLiteral("/api/test_report");

struct Row {
    qint64 id = 0;
};

class TestReport final : public platform::state::Controller {
    // First, so the paging's options read it.
    bool clearAlways_ = true;

public:
    // `clearAlways` false: a failed page 1 keeps the rows of the same filters.
    explicit TestReport(PresetFamily family, bool clearAlways = true)
        : clearAlways_(clearAlways)
        , filters(*this, family, [this] { startFirstPage(); }) {}

    ReportFilters filters;
    platform::state::Rx<QString> total{QStringLiteral("0")};
    ReportPagedLoad<Row> load{this, options()};

    // Loads whose answer the report has read (applied or dropped): a test that checks what
    // an answer did not change waits for this count first.
    int loadsEnded = 0;

    // A load's answer may come after the report is gone (a test that ends with it on its way):
    // it then counts nothing.
    QCoro::Task<bool> firstPage() {
        const QPointer<TestReport> self(this);
        auto loading = load.loadFirst(call(1), filters.key());
        const bool applied = co_await std::move(loading);
        if (self)
            ++loadsEnded;
        co_return applied;
    }
    void startFirstPage() { platform::async::fireAndForget(firstPage()); }
    QCoro::Task<bool> more() {
        const QPointer<TestReport> self(this);
        const bool asks = load.canLoadMore();
        auto loading = load.loadMore([this](int page) { return call(page); });
        const bool applied = co_await std::move(loading);
        if (asks && self)
            ++loadsEnded;
        co_return applied;
    }
    void startMore() { platform::async::fireAndForget(more()); }

    [[nodiscard]] QList<qint64> ids() const {
        QList<qint64> out;
        for (const Row& row : load.list.items.get())
            out.append(row.id);
        return out;
    }

private:
    corvane::ApiCall call(int page) const {
        boost::json::object body;
        body["page"] = page;
        if (const auto search = filters.searchUntrimmed())
            body["search"] = search->toStdString();
        if (const auto start = filters.startDateText())
            body["start_date"] = start->toStdString();
        if (const auto end = filters.endDateText())
            body["end_date"] = end->toStdString();
        return corvane::ApiCall::post(kEndpoint, body);
    }

    ReportPagedLoad<Row>::Options options() {
        ReportPagedLoad<Row>::Options o;
        o.failureLogPrefix = QStringLiteral("Exception fetching test report: ");
        o.rows = [this](const platform::json::JsonObject& answer) {
            QList<Row> rows;
            if (const auto* data = answer.if_contains("data"); data && data->is_array())
                for (const auto& value : data->as_array())
                    rows.append(Row{value.as_object().at("id").to_number<qint64>()});
            const auto* t = answer.if_contains("total");
            total.set(t && t->is_string() ? QString::fromStdString(std::string(t->as_string()))
                                          : QStringLiteral("0"));
            return rows;
        };
        o.hasMore = corvane::PageRules::belowTotal({"total_page"},
                                                   platform::json::rules::numberAsInteger, 1);
        o.clearTotals = [this] { total.set(QStringLiteral("0")); };
        o.clearOnEveryFailedFirstPage = clearAlways_;
        return o;
    }
};

// {"status":1,"total_page":pages,"total":total,"data":[{"id":..}]}
inline QByteArray answer(const QList<int>& ids, int pages = 1, const char* total = "10") {
    hometest::JsonArray rows;
    for (int id : ids) {
        hometest::JsonObject row;
        row["id"] = id;
        rows.push_back(row);
    }
    return hometest::answerOf(
        {{"status", 1}, {"total_page", pages}, {"total", hometest::str(total)}, {"data", rows}});
}

inline std::shared_ptr<TestReport> makeReport(PresetFamily family, bool clearAlways = true) {
    auto report = std::make_shared<TestReport>(family, clearAlways);
    report->initialize();
    return report;
}

// Every answer the app has been sent is read. A check that an answer changed nothing waits for
// this after releasing it.
inline bool answersRead() {
    return testsupport::noOpenRequests();
}

// Proves what the app has sent: the server has recorded every request sent before its own
// round trip is back. It does not prove that the app has read the answers: a check of what an
// answer shows is a QTRY on it, a check that an answer changed nothing waits for answersRead.
inline void settle(testsupport::FakeApiServer& server) {
    for (int round = 0; round < 2; ++round) {
        server.roundTrip();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
}

} // namespace areporttest
