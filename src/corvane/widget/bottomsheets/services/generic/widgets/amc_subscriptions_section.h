// The job card's "Active AMC subscriptions" section: nothing while the selection offers no
// subscription; otherwise its header and one AmcSubscriptionCard per subscription, in order.
#pragma once

#include <QWidget>

#include <memory>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericServiceSelectionController;

class AmcSubscriptionsSection final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kHeader = QStringLiteral("Active AMC subscriptions");

    explicit AmcSubscriptionsSection(std::shared_ptr<GenericServiceSelectionController> selection,
                                     QWidget* parent = nullptr);
    ~AmcSubscriptionsSection() override;

    [[nodiscard]] platform::ui::RxRebuilder* cards() const { return cards_; }

private:
    QWidget* build();

    std::shared_ptr<GenericServiceSelectionController> selection_;
    platform::ui::RxRebuilder* cards_ = nullptr;
};

} // namespace corvane
