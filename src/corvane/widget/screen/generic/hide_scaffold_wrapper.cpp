/*
 * Passes the stored builder to an RxRebuilder child in a layout without margins or spacing, so
 * build() and page() only forward to that host; the builder is called with a null parent, and an
 * empty one yields no page.
 */
#include "corvane/widget/screen/generic/hide_scaffold_wrapper.h"

#include "platform/ui/rx_rebuilder.h"

#include <QVBoxLayout>

namespace corvane {

HideScaffoldWrapper::HideScaffoldWrapper(Builder builder, QWidget* parent)
    : QWidget(parent)
    , builder_(std::move(builder)) {
    setObjectName(QStringLiteral("hideScaffoldWrapper"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    host_ = new platform::ui::RxRebuilder(
        [this]() -> QWidget* { return builder_ ? builder_(nullptr) : nullptr; }, this);
    column->addWidget(host_);
}

HideScaffoldWrapper::~HideScaffoldWrapper() = default;

void HideScaffoldWrapper::build() {
    if (host_)
        host_->rebuild();
}

QWidget* HideScaffoldWrapper::page() const {
    return host_ ? host_->child() : nullptr;
}

} // namespace corvane
