// The "Selected Users Preview" dialog of the campaign form: the number of chosen recipients
// (live), "Clear All" (no recipients, not all selected, no direct contact ids; closes), and one
// row per recipient (the name or "Unnamed Customer", the phone under it) with a delete button
// that removes that recipient; removing the last one closes the dialog. 450 wide and three
// quarters of the window high; the rows are built only near the view, so thousands of
// recipients cost a few dozen rows.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "platform/state/subscription.h"

#include <QFrame>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace corvane {

class PagedListView;

class CampaignRecipientsDialog final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 450;

    // `controller` is kept alive while the dialog shows.
    explicit CampaignRecipientsDialog(std::shared_ptr<WhatsAppCampaignController> controller,
                                      int windowHeight, QWidget* parent = nullptr);
    ~CampaignRecipientsDialog() override;

    [[nodiscard]] QLabel* totalLabel() const { return total_; }
    [[nodiscard]] QPushButton* clearAllButton() const { return clearAll_; }
    [[nodiscard]] PagedListView* list() const { return list_; }
    // The delete button of row `index` when its row is built.
    [[nodiscard]] QToolButton* deleteButtonAt(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close(bool cleared);
    void refresh();
    QWidget* buildRow(QWidget* parent, int index);

    std::shared_ptr<WhatsAppCampaignController> controller_;
    QLabel* total_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    PagedListView* list_ = nullptr;
    QLabel* none_ = nullptr;
    bool closing_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
