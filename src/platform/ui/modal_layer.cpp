#include "platform/ui/modal_layer.h"

#include "platform/nav/pending_result.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace platform::ui {

namespace {
constexpr int kDialogInsetX = 40;
constexpr int kDialogInsetY = 24;
constexpr int kSheetMaxWidth = 640;
constexpr int kSheetTopGap = 24;
} // namespace

ModalLayer::ModalLayer(QWidget* window, QWidget* content, Style style)
    : QWidget(window)
    , m_style(style)
    , m_content(content)
    , m_surface(new QFrame(this))
    , m_result(std::make_shared<nav::PendingResult>()) {
    setObjectName(m_style.kind == Kind::Dialog ? QStringLiteral("dialogLayer")
                                               : QStringLiteral("sheetLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    m_surface->setObjectName(QStringLiteral("overlaySurface"));
    const QString radius = QString::number(m_style.cornerRadius);
    const QString corners =
        m_style.kind == Kind::Dialog
            ? QStringLiteral("border-radius: %1px;").arg(radius)
            : QStringLiteral("border-top-left-radius: %1px; border-top-right-radius: %1px;")
                  .arg(radius);
    m_surface->setStyleSheet(QStringLiteral("#overlaySurface { background: %1; %2 }")
                                 .arg(m_style.surfaceColor.name(QColor::HexArgb), corners));
    auto* column = new QVBoxLayout(m_surface);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_content != nullptr) {
        column->addWidget(m_content);
    }
    relayout();
}

void ModalLayer::close(const QVariant& value) {
    if (m_closed) {
        return;
    }
    m_closed = true;
    hide();
    deleteLater();
    emit closed(this);
    m_result->complete(value);
}

void ModalLayer::relayout() {
    QWidget* window = parentWidget();
    if (window == nullptr) {
        return;
    }
    setGeometry(window->rect());
    QLayout* layout = m_surface->layout();
    if (m_style.kind == Kind::Dialog) {
        const int maxWidth = qMax(0, width() - 2 * kDialogInsetX);
        const int maxHeight = qMax(0, height() - 2 * kDialogInsetY);
        const QSize hint = m_surface->sizeHint();
        const int w = qMin(qMax(hint.width(), m_surface->minimumSizeHint().width()), maxWidth);
        int h = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : hint.height();
        h = qMin(h, maxHeight);
        m_surface->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
        return;
    }
    const int w = qMin(width(), kSheetMaxWidth);
    const int maxHeight =
        m_style.fullHeight ? height() : qMin(height() - kSheetTopGap, height() * 9 / 16);
    int h = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w)
                                        : m_surface->sizeHint().height();
    h = qMax(0, qMin(h, maxHeight));
    m_surface->setGeometry((width() - w) / 2, height() - h, w, h);
}

void ModalLayer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_style.barrierColor);
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    if (!m_surface->geometry().contains(event->position().toPoint()) &&
        m_style.barrierDismissible) {
        close();
    }
    event->accept();
}

} // namespace platform::ui
