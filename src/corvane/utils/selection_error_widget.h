// Marks a block that must be filled (a list of choices, a group of chips) so that form
// validation treats it as a field: it shows its child unchanged and reports `isError`.
#pragma once

#include "corvane/utils/validation_target.h"

#include <QPointer>
#include <QWidget>

namespace corvane {

class SelectionErrorWidget final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    explicit SelectionErrorWidget(QWidget* child, bool isError = false, QWidget* parent = nullptr);

    [[nodiscard]] bool isError() const override { return isError_; }
    void setError(bool isError) { isError_ = isError; }
    [[nodiscard]] QWidget* child() const { return child_; }

private:
    QPointer<QWidget> child_;
    bool isError_;
};

} // namespace corvane
