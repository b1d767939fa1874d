// The "Salesmen Access" tab of the business homes (garage owner and employee, shop owner): the
// field salesmen's requests for access to the business's account, with their "Status Type"
// filter and one salesman card per request, whose status chip accepts or rejects it.
//
// The tab keeps nothing of its own: rows, selection, search text and date range are the home
// controller's. A decision shows on the row only once the server accepted it (the controller
// then reloads page 1). Garage and shop differ only in data: the shop's call goes with the
// user's country code, and the card's subtitle shows only its last line where `brandOnly`.
#pragma once

#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"
#include "corvane/widget/cards/salesmen/salesmen_card_config.h"
#include "corvane/widget/screen/generic_home/garage_home_tab_config.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GarageEmpHomeController;
class HomeScrollPosition;

class SalesmenAccessTab final {
public:
    using Request = SalesmenAccsessListSalesmen;

    enum class Business { Garage, Shop };

    struct Context {
        std::shared_ptr<GarageEmpHomeController> home;
        Business business = Business::Garage;
        // The card's subtitle shows only its last line (the owners' homes).
        bool brandOnly = true;
        std::shared_ptr<HomeScrollPosition> scrollPosition;
        QPointer<QWidget> widget;
    };

    // What the card shows of one request.
    struct Values {
        QString id;
        QString heading;
        QString status;
        // Business name, category, sub-category.
        QStringList lines;
        std::optional<QString> phone;
        std::optional<QString> email;
        std::optional<QString> countryCode;
    };

    explicit SalesmenAccessTab(Context context);

    [[nodiscard]] GarageHomeTabConfig<Request> config() const;
    [[nodiscard]] QList<GenericFilterTab> filterTabs() const;
    // Page 1 with the status selection and the shown search text and date range.
    void reloadShown() const;
    // Empties the status selection, then reloadShown().
    void resetFilters() const;

    // --- The card -----------------------------------------------------------------------------

    [[nodiscard]] static Values valuesOf(const Request& request);
    [[nodiscard]] SalesmenCardConfig<Request> cardConfig(int index, const Request& row) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Request& row) const;

    enum class Action { Call, WhatsApp, History, Activity };
    QCoro::Task<> run(Action action, Request request) const;
    // The chip's update: true once the server accepted the decision.
    QCoro::Task<bool> changeStatus(QString id, QString status) const;

private:
    static QCoro::Task<> runIn(SalesmenAccessTab self, Action action, Request request);

    Context context_;
};

} // namespace corvane
