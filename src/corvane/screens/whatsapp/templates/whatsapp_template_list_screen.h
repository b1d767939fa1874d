// The business's message templates, pushed from the WhatsApp dashboard: searched and paged
// under the delivery totals, each template a card with its status badge, the message as a
// customer receives it, its category and language, and its actions (send an approved
// template to chosen customers, open its delivery report, edit or delete it when allowed).
// "Sync" asks the service to synchronise the review states; "+" opens the form for a new
// template; the refresh button and F5 load the first page again.
//
// All data and actions go through the shared template controller, which this screen finds or
// registers and does not own.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_template_controller.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStackedLayout;

namespace corvane {

class FloatingAddButton;
class PagedListView;
class WhatsAppListCard;
class WhatsAppReportSummaryWidget;

class WhatsAppTemplateListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit WhatsAppTemplateListScreen(QWidget* parent = nullptr);
    ~WhatsAppTemplateListScreen() override;

    // The page the form opens as: given the controller with its form reset or filled, a page
    // that closes with true after a saved template (the create and edit screen; tests put a
    // page of their own).
    using FormBuilder = std::function<QWidget*()>;
    static FormBuilder& formBuilder();

    // What a template's card shows.
    struct CardModel {
        QString title;
        QString badgeText;
        QString category;
        QString language;
        bool hasPreview = false;
        // "Send Template", "View Report", "Edit Template", "Delete Template" as offered.
        QStringList actions;
        bool operator==(const CardModel&) const = default;
    };
    [[nodiscard]] static CardModel cardModel(const WhatsAppTemplateListItem& item);
    // The question of the delete dialog.
    [[nodiscard]] static QString deleteMessage(const WhatsAppTemplateListItem& item);

    // The card of a template (tests and the gallery).
    [[nodiscard]] WhatsAppListCard* buildCard(const WhatsAppTemplateListItem& item,
                                              QWidget* parent = nullptr);

    [[nodiscard]] WhatsAppTemplateController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] QWidget* syncButton() const { return sync_; }
    [[nodiscard]] QWidget* syncSpinner() const { return syncSpinner_; }
    [[nodiscard]] FloatingAddButton* addButton() const { return add_; }
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] WhatsAppReportSummaryWidget* summary() const { return summary_; }

    // The card actions (also what the buttons call).
    void sendTemplate(const WhatsAppTemplateListItem& item);
    void viewReport(const WhatsAppTemplateListItem& item);
    void confirmDelete(const WhatsAppTemplateListItem& item);
    void openForm(std::optional<WhatsAppTemplateListItem> item);
    void refresh();

private:
    QCoro::Task<> runSend(WhatsAppTemplateListItem item);
    QCoro::Task<> runDelete(WhatsAppTemplateListItem item);
    QCoro::Task<> runForm(std::optional<WhatsAppTemplateListItem> item);
    void loadMore();
    void updateBody();
    void updateSync();
    void updateEmptyText();

    std::shared_ptr<WhatsAppTemplateController> controller_;
    QStackedLayout* body_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    PagedListView* list_ = nullptr;
    WhatsAppReportSummaryWidget* summary_ = nullptr;
    QWidget* sync_ = nullptr;
    QWidget* syncSpinner_ = nullptr;
    FloatingAddButton* add_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
