// The service's privacy policy and its terms and conditions: two read-only pages loaded once
// from the server when their controller is registered. The two are twins that differ only in
// the data of LegalPageKind, so one controller class serves both; the registry keeps them apart
// by their two final types.
#pragma once

#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

// What the page shows of a loaded text.
struct LegalPage final {
    std::optional<QString> pageTitle;
    std::optional<QString> longDescription;
    std::optional<QString> metaDescription;
    std::optional<QString> updatedAt;

    friend bool operator==(const LegalPage&, const LegalPage&) = default;
};

// What tells the two pages apart: where the text is loaded from and how the page is labelled.
struct LegalPageKind final {
    QString endpoint;
    QString logText;
    QString title;          // app bar and page title, and the title when the text has none
    QString breadcrumb;     // after "Others"
    QString headerIcon;     // beside the title
    QString detailsHeading; // over the text
    QString emptyIcon;      // of the page without a text
    QString emptyText;
    // Reads the answer; nothing when it carries no "data". Throws for an answer its model
    // refuses.
    std::function<std::optional<LegalPage>(const platform::json::JsonObject&)> read;

    static const LegalPageKind& privacyPolicy();
    static const LegalPageKind& terms();
};

class LegalPageController : public platform::state::Controller {
    Q_OBJECT

public:
    ~LegalPageController() override;

    [[nodiscard]] const LegalPageKind& kind() const { return kind_; }

    // True from the start to the end of a load.
    platform::state::Rx<bool> isLoading{false};
    // The loaded text: empty, or exactly one page.
    platform::state::RxList<LegalPage> pages;

    // POSTs an empty object. An HTTP 200 answer with "data" replaces the page whatever its
    // "status" says; any other answer changes nothing; a failure is only logged.
    QCoro::Task<> fetch();

protected:
    explicit LegalPageController(const LegalPageKind& kind, QObject* parent = nullptr);
    void onInit() override;

private:
    const LegalPageKind& kind_;
};

class PrivacyPolicyController final : public LegalPageController {
    Q_OBJECT

public:
    explicit PrivacyPolicyController(QObject* parent = nullptr);
    ~PrivacyPolicyController() override;

    QCoro::Task<> fetchPrivacy() { return fetch(); }
    // The registered instance, registered (and loading) first when there is none. Never bound
    // to a page: it stays with its text when the page closes.
    [[nodiscard]] static std::shared_ptr<PrivacyPolicyController> findOrPut();
};

class TermsController final : public LegalPageController {
    Q_OBJECT

public:
    explicit TermsController(QObject* parent = nullptr);
    ~TermsController() override;

    QCoro::Task<> fetchTerms() { return fetch(); }
    [[nodiscard]] static std::shared_ptr<TermsController> findOrPut();
};

} // namespace corvane
