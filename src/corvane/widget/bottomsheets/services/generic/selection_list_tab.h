// One list tab of the selection page: Complaints, Services or Spare Parts. The three are one
// widget configured by kind: the search-and-add bar (fixed above the rows, or for complaints the
// first entry of the list so that it scrolls away), the ordered rows of the selection, the
// empty state, the whole-tab spinner while the first page loads with nothing loaded, the foot
// spinner while a further page loads, paging by scrolling, and refreshing with the refresh
// button or F5. The rows are built only near the view, so long lists stay light.
//
// The tab owns no data: the rows, the search text, the scope and the picks are the
// selection's; the open editors and the name field's error flag are the page's.
#pragma once

#include "corvane/models/entity/complain_list_complaints.h"
#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QStackedLayout;
class QToolButton;

namespace corvane {

class CustomListController;
class GenericServiceSelectionController;
template <class Row>
class SelectionListPart;
class GenericServiceSelectionScreen;
class PagedListView;
class SelectedItemEditors;
class ShakeWidget;
class SmoothScrollWrapper;
class SpeechTextField;

class SelectionListTab final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { complaints, services, parts };

    // What differs between the three lists.
    struct Texts {
        QString hint;
        QString emptyIcon;
        QString emptyTitle;
        QString emptyMessage;
        QString keyPrefix; // of the editor keys: "service_", "part_"; empty for none
    };
    [[nodiscard]] static Texts textsOf(Kind kind);

    SelectionListTab(Kind kind, GenericServiceSelectionScreen* screen,
                     std::shared_ptr<GenericServiceSelectionController> controller,
                     std::shared_ptr<CustomListController> lists, QWidget* parent = nullptr);
    ~SelectionListTab() override;

    [[nodiscard]] Kind kind() const { return kind_; }
    // The whole tab is the spinner (first page loading, nothing loaded).
    [[nodiscard]] bool showsWholeSpinner() const;
    [[nodiscard]] SpeechTextField* nameField() const { return field_; }
    [[nodiscard]] ShakeWidget* nameShake() const { return shake_; }
    [[nodiscard]] QToolButton* addButton() const { return addButton_; }
    [[nodiscard]] QToolButton* refreshButton() const { return refreshButton_; }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] SmoothScrollWrapper* scroller() const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] bool isRefreshing() const { return refreshing_.get(); }

    // The add button's action.
    QCoro::Task<> add();
    // Page 1 again, from scratch; a refresh while one runs does nothing.
    QCoro::Task<> refresh();

    // The picks changed, and the rows wait for the pointer to leave before they are ordered
    // again.
    [[nodiscard]] bool isOrderHeld() const { return orderHeld_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the tab reads and asks of its list, whatever its rows: made once from the
    // selection's list part of the tab's kind.
    struct Source;
    template <class Row>
    void bindPart(SelectionListPart<Row>& part, platform::state::RxList<Row>& picked,
                  QList<Row>& rows, QList<Row> (GenericServiceSelectionController::*sorted)() const,
                  QWidget* (SelectionListTab::*build)(const Row&),
                  void (GenericServiceSelectionController::*typed)(const QString&),
                  QCoro::Task<> (GenericServiceSelectionController::*loadMore)());

    QWidget* buildBar();
    QWidget* buildEmptyState() const;
    void rebuildRows();
    void picksChanged();
    void refreshLoadingState();
    void onTyped(const QString& text);
    void closePickedEditors();
    void loadMore();
    [[nodiscard]] bool nameExists(const QString& name) const;
    [[nodiscard]] bool withGst() const;
    [[nodiscard]] platform::state::Rx<bool>& fieldError() const;
    [[nodiscard]] QWidget* buildRow(QWidget* parent, int index);
    [[nodiscard]] QWidget* buildComplaintRow(const ComplainListComplaints& complaint);
    [[nodiscard]] QWidget* buildServiceRow(const ServiceListVehicleService& service);
    [[nodiscard]] QWidget* buildPartRow(const VehicleProductListVehicleProducts& part);
    [[nodiscard]] QWidget* basicPriceLabel(qint64 id, bool isService, const QString& priceText,
                                           const QString& rateText);
    void flipExpanded(const QString& key);
    // The pick state a row last showed, and notes the new one.
    bool lastPicked(const QString& key, bool picked);

    const Kind kind_;
    const Texts texts_;
    QPointer<GenericServiceSelectionScreen> screen_;
    std::shared_ptr<GenericServiceSelectionController> controller_;
    std::shared_ptr<CustomListController> lists_;
    std::unique_ptr<SelectedItemEditors> editors_;
    std::unique_ptr<Source> source_;

    QList<ComplainListComplaints> complaintRows_;
    QList<ServiceListVehicleService> serviceRows_;
    QList<VehicleProductListVehicleProducts> partRows_;
    QHash<QString, bool> shownPicks_;
    platform::state::Rx<bool> refreshing_{false};
    bool orderHeld_ = false;

    QStackedLayout* stack_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* contentPage_ = nullptr;
    SpeechTextField* field_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* refreshButton_ = nullptr;
    PagedListView* list_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
