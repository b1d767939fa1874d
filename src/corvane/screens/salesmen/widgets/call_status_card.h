// The salesman Home's "Call Status" card: every call status of the chosen range with its count
// (drawn like the report's status rows), or "No call status data available".
#pragma once

#include "platform/state/subscription.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace corvane {

class GenericSalesmenHomeController;

class CallStatusCard final : public QWidget {
    Q_OBJECT
public:
    explicit CallStatusCard(std::shared_ptr<GenericSalesmenHomeController> controller,
                            QWidget* parent = nullptr);

    // Each row as "name=count", or the empty text alone.
    [[nodiscard]] QStringList rowTexts() const { return texts_; }

private:
    void redraw();

    std::shared_ptr<GenericSalesmenHomeController> controller_;
    QVBoxLayout* rows_ = nullptr;
    QStringList texts_;
    platform::state::Subscription watch_;
};

} // namespace corvane
