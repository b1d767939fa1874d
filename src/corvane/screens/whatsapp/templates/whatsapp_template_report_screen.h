// The delivery report of one template or one campaign, pushed as a page: "Report: " and the
// title, a sync button (a spinner while a sync runs), and below it either a centred spinner
// while the report loads (also during the reload after a sync) or one column of the six
// totals and one card per recipient in the answer's order ("No Report Data" without any).
//
// Each opening registers its own report controller under a tag (the campaign id's digits,
// else the template id's, else "report") and removes it when the page closes, so the next
// opening with the same number starts empty and loads again.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_template_report_controller.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QStackedLayout;
class QToolButton;

namespace corvane {

class PagedListView;
class WhatsAppReportSummaryWidget;

class WhatsAppTemplateReportScreen final : public QWidget {
    Q_OBJECT
public:
    WhatsAppTemplateReportScreen(std::optional<qint64> templateId, std::optional<qint64> campaignId,
                                 QString title, QWidget* parent = nullptr);
    ~WhatsAppTemplateReportScreen() override;

    // Pushes the report page (no result).
    static void show(std::optional<qint64> templateId, std::optional<qint64> campaignId,
                     const QString& title);

    // The lines of a recipient card, as shown.
    struct CardText {
        QString name;
        QString status;
        QString phone;
        QString updated;
        // Empty when no error line shows.
        QString error;
        bool operator==(const CardText&) const = default;
    };
    [[nodiscard]] static CardText cardText(const WhatsAppTemplateReportData& row);

    [[nodiscard]] WhatsAppTemplateReportController* controller() const { return controller_.get(); }
    [[nodiscard]] QToolButton* syncButton() const { return sync_; }
    [[nodiscard]] QWidget* syncSpinner() const { return syncSpinner_; }
    // The body shows only the loading spinner.
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] WhatsAppReportSummaryWidget* summary() const { return summary_; }

private:
    void updateBody();
    void updateSync();
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);

    QString tag_;
    std::shared_ptr<WhatsAppTemplateReportController> controller_;
    QStackedLayout* body_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    PagedListView* list_ = nullptr;
    WhatsAppReportSummaryWidget* summary_ = nullptr;
    QToolButton* sync_ = nullptr;
    QWidget* syncSpinner_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
