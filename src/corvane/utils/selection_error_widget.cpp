/*
 * Wraps a child widget without margins or spacing and starts the error flag that validation reads.
 */
#include "corvane/utils/selection_error_widget.h"

#include <QVBoxLayout>

namespace corvane {

ValidationTarget::~ValidationTarget() = default;

SelectionErrorWidget::SelectionErrorWidget(QWidget* child, bool isError, QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , isError_(isError) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout reparents the child to this wrapper.
    if (child_)
        layout->addWidget(child_);
}

} // namespace corvane
