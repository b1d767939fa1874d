// The page "Message Logs": the business's WhatsApp template messages, newest pages appended as
// the list nears its end, searched on every change of the search text (an older answer is
// dropped by the controller) and filtered in the "Filter Message Logs" sheet by direction,
// status, template name and date range. The search row stays while a refresh loads: only the
// rows below it give way to the spinner. Every opening registers a fresh controller (fresh
// filters, page 1), removed again when the page closes.
//
// The rows are painted by WhatsAppMessageLogDelegate over MessageLogRowModel in one list view,
// so thousands of log rows make no widget per row; the next page is asked for within 200 points
// of the end. Enter on a row previews its message.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_message_log_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <qcoro/qcorotask.h>

#include <vector>

class QListView;
class QStackedWidget;
class QToolButton;

namespace corvane {

class CustomSearchField;
class EmptyStateWidget;
class MessageLogRowModel;
class SmoothScrollWrapper;
class TextEditingController;
class WhatsAppMessageLogDelegate;

class WhatsAppMessageLogScreen final
    : public platform::ui::ControllerPage<WhatsAppMessageLogController> {
    Q_OBJECT
public:
    explicit WhatsAppMessageLogScreen(QWidget* parent = nullptr);
    ~WhatsAppMessageLogScreen() override;

    // The number as the links take it: its digits, and for "tel:" a leading "+" kept.
    [[nodiscard]] static QString digitsOf(const QString& number, bool keepPlus);

    QCoro::Task<> _showFilterSheet();
    QCoro::Task<> _handlePreview(WhatsAppMessageLogItem row);
    QCoro::Task<> _handleCall(WhatsAppMessageLogItem row);
    QCoro::Task<> _handleWhatsApp(WhatsAppMessageLogItem row);

    // For tests.
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QWidget* filterButton() const { return filter_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] QListView* listView() const { return list_; }
    [[nodiscard]] MessageLogRowModel* rows() const { return rows_; }
    [[nodiscard]] WhatsAppMessageLogDelegate* delegate() const { return delegate_; }
    // Null unless the empty state shows.
    [[nodiscard]] EmptyStateWidget* emptyState() const;
    [[nodiscard]] bool showsSpinner() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    void loadMore();
    void openPreview(int row);

    QToolButton* refresh_ = nullptr;
    CustomSearchField* search_ = nullptr;
    QWidget* filter_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* spinner_ = nullptr;
    QListView* list_ = nullptr;
    MessageLogRowModel* rows_ = nullptr;
    WhatsAppMessageLogDelegate* delegate_ = nullptr;
    SmoothScrollWrapper* scroller_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    EmptyStateWidget* empty_ = nullptr;
    TextEditingController* templateText_ = nullptr;
    std::shared_ptr<platform::state::RxList<QVariant>> templateSuggestions_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
