/*
 * Stacks an optional app bar, a body and an optional bottom bar in one column, and keeps a
 * matching entry in the shortcut registry. The constructor and the setters end in
 * registerShortcuts(), those that change the look calling rebuild() first. The widgets are held by
 * QPointer, so one destroyed elsewhere reads as null and its place is left out.
 */
#include "corvane/web/web_form_layout.h"

#include "corvane/utils/app_colors.h"
#include "corvane/web/web_shortcut_helper.h"

#include <QVBoxLayout>

namespace corvane {

WebFormLayout::WebFormLayout(QWidget* child, QWidget* parent)
    : QWidget(parent)
    , m_child(child)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("webFormLayout"));
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    rebuild();
    registerShortcuts();
}

WebFormLayout::~WebFormLayout() {
    WebShortcutHelper::instance().unregister(this);
}

QColor WebFormLayout::effectiveBackground() const {
    return m_background.value_or(AppColors::redesignBackground);
}

void WebFormLayout::rebuild() {
    // Deleting a layout item leaves its widget alive, so the same parts can be added again below
    // in top-to-bottom order.
    while (m_column->count() > 0) {
        delete m_column->takeAt(0);
    }
    for (QWidget* part : {m_appBar.data(), m_bottomBar.data()}) {
        if (part != nullptr) {
            // Moving to a new parent hides a widget, so visibility is set afterwards. When
            // embedded, the bars stay children of the frame but are hidden and out of the column.
            part->setParent(this);
            part->setVisible(!m_embedded);
        }
    }
    if (!m_embedded && m_appBar != nullptr) {
        m_column->addWidget(m_appBar);
    }
    if (m_child != nullptr) {
        m_child->setParent(this);
        m_child->show();
        m_column->addWidget(m_child, 1);
    } else {
        // Without a body the stretch takes its room and keeps the bottom bar at the lower edge.
        m_column->addStretch(1);
    }
    if (!m_embedded && m_bottomBar != nullptr) {
        m_column->addWidget(m_bottomBar);
    }
    // The name selector keeps the background off the child widgets, and HexArgb carries the alpha.
    setStyleSheet(QStringLiteral("#webFormLayout { background: %1; }")
                      .arg(effectiveBackground().name(QColor::HexArgb)));
}

void WebFormLayout::registerShortcuts() {
    WebShortcutHelper& registry = WebShortcutHelper::instance();
    const WebShortcutConfig base = registry.activeOrDefault();
    WebShortcutConfig::Changes changes;
    changes.isFormPage = true;
    // A back action already in the config in force wins; m_onBack only fills the gap.
    changes.onBack = base.onBack ? base.onBack : m_onBack;
    registry.registerConfig(this, base.copyWith(changes));
}

void WebFormLayout::setChild(QWidget* child) {
    // The replaced body is hidden, not deleted, and stays a child of the frame.
    if (m_child != nullptr && m_child != child) {
        m_child->hide();
    }
    m_child = child;
    rebuild();
    registerShortcuts();
}

void WebFormLayout::setEmbedded(bool embedded) {
    m_embedded = embedded;
    rebuild();
    registerShortcuts();
}

void WebFormLayout::setAppBar(QWidget* appBar) {
    if (m_appBar != nullptr && m_appBar != appBar) {
        m_appBar->hide();
    }
    m_appBar = appBar;
    rebuild();
    registerShortcuts();
}

void WebFormLayout::setBottomBar(QWidget* bottomBar) {
    if (m_bottomBar != nullptr && m_bottomBar != bottomBar) {
        m_bottomBar->hide();
    }
    m_bottomBar = bottomBar;
    rebuild();
    registerShortcuts();
}

void WebFormLayout::setBackgroundColor(std::optional<QColor> color) {
    m_background = color;
    rebuild();
    registerShortcuts();
}

void WebFormLayout::setTitle(const QString& title) {
    m_title = title;
    registerShortcuts();
}

void WebFormLayout::setBreadcrumbs(const QStringList& breadcrumbs) {
    m_breadcrumbs = breadcrumbs;
    registerShortcuts();
}

void WebFormLayout::setOnBack(std::function<void()> onBack) {
    m_onBack = std::move(onBack);
    registerShortcuts();
}

void WebFormLayout::setHeaderAction(QWidget* action) {
    m_headerAction = action;
    registerShortcuts();
}

} // namespace corvane
