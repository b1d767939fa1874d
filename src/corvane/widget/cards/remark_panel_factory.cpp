/*
 * Keeps one builder for the whole process and asks it for each panel, falling back to a plain
 * placeholder. Changing the builder affects later create calls, not panels already made.
 */
#include "corvane/widget/cards/remark_panel_factory.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace corvane {

namespace {

RemarkPanelFactory::Builder& builder() {
    // Made on first use, so a call during static initialisation elsewhere finds it ready.
    static RemarkPanelFactory::Builder installed;
    return installed;
}

QWidget* placeholder(const RemarkPanelRequest& request, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("remarkPanelPlaceholder"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* label = new QLabel(QStringLiteral("Remarks"), panel);
    label->setObjectName(QStringLiteral("remarkPanelTitle"));
    label->setToolTip(request.ownerId);
    layout->addWidget(label);
    return panel;
}

} // namespace

QWidget* RemarkPanelFactory::create(const RemarkPanelRequest& request, QWidget* parent) {
    const Builder& installed = builder();
    if (installed) {
        // A builder may decline a request by returning null, which leads to the placeholder.
        if (QWidget* made = installed(request, parent)) {
            // Reparenting hides a widget, so it is done only when the parent differs.
            if (made->parent() != parent)
                made->setParent(parent);
            return made;
        }
    }
    return placeholder(request, parent);
}

void RemarkPanelFactory::setBuilder(Builder made) {
    builder() = std::move(made);
}

void RemarkPanelFactory::resetBuilder() {
    builder() = {};
}

} // namespace corvane
