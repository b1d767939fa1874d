/*
 * Draws a rounded message bar and runs a callback when it is tapped. The constructor takes over
 * the spec and builds one row from it, an icon label and a wrapping text label, while the
 * background and border colours stay in the spec and are read at each repaint. A left-button
 * release inside the bar runs the spec's callback; other releases go on to the base class.
 */
#include "platform/ui/toast_bar.h"

#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

namespace {
constexpr int kIconSize = 20;
constexpr int kIconGap = 12;
constexpr int kRadius = 8;
constexpr int kTextPixelSize = 14;
} // namespace

ToastBar::ToastBar(ToastSpec spec, QWidget* parent)
    : QFrame(parent)
    , m_spec(std::move(spec))
    , m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("toastBar"));
    // Keeps the corners outside the rounded path see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_spec.onTap) {
        setCursor(Qt::PointingHandCursor);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(kIconGap);
    QLabel* icon = makeMaterialIcon(m_spec.icon, kIconSize, m_spec.iconColor, this);
    icon->setObjectName(QStringLiteral("toastIcon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    m_text->setObjectName(QStringLiteral("toastText"));
    m_text->setText(m_spec.text);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    QFont font = m_text->font();
    font.setPixelSize(kTextPixelSize);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, m_spec.textColor);
    m_text->setPalette(palette);
    row->addWidget(m_text, 1);
}

QString ToastBar::text() const {
    return m_text->text();
}

void ToastBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_spec.onTap) {
        // Runs a copy: the callback may delete this bar and m_spec with it, so no member is
        // touched after the call.
        const auto onTap = m_spec.onTap;
        onTap();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void ToastBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel in on each side centres the 1-pixel border on whole pixels, so it is neither
    // blurred nor cut off.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(path, m_spec.background);
    painter.setPen(QPen(m_spec.border, 1));
    painter.drawPath(path);
}

} // namespace platform::ui
