#include "corvane/widget/dropdown_popup.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/dropdown_item_delegate.h"
#include "corvane/widget/dropdown_item_model.h"
#include "corvane/widget/ease_curves.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

// Room around the panel for its soft shadow.
constexpr int kShadow = 8;

// The number of choices in a black circle.
class CountBadge final : public QWidget {
public:
    CountBadge(int count, QWidget* parent)
        : QWidget(parent)
        , count_(count) {
        const int side = ThemeMetrics::px(22);
        setFixedSize(side, side);
        setAccessibleName(QString::number(count));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::text);
        p.drawEllipse(rect());
        p.setPen(ThemeColors::onAccent);
        p.setFont(getAppTextStyle(ThemeColors::onAccent, 600, 11).font);
        p.drawText(rect(), Qt::AlignCenter, QString::number(count_));
    }

private:
    int count_;
};

QWidget* hairline(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ThemeColors::line);
    line->setPalette(pal);
    return line;
}

} // namespace

DropdownPopup::DropdownPopup(const QString& title, DropdownItemModel* model,
                             const QString& addLabel, QWidget* owner)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setObjectName(QStringLiteral("dropdownPopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    // A click outside only closes the list; it does not also act on what lies under it.
    setAttribute(Qt::WA_NoMouseReplay);
    setAccessibleName(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadow, kShadow, kShadow, kShadow);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("dropdownPanel"));
    outer->addWidget(panel_);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    scroll_ = new QScrollArea(panel_);
    scroll_->setObjectName(QStringLiteral("dropdownScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    panelLayout->addWidget(scroll_);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int count = model->rowCount();

    auto* header = new QWidget(content);
    header->setFixedHeight(ThemeMetrics::get(Metric::DropdownHeader) - 1);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(ThemeMetrics::px(16), 0, ThemeMetrics::px(16), 0);
    auto* titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("dropdownHeader"));
    getAppTextStyle(ThemeColors::secondaryText, 600, 13).applyTo(titleLabel);
    headerLayout->addWidget(titleLabel, 1);
    auto* badge = new CountBadge(count, header);
    badge->setObjectName(QStringLiteral("dropdownCount"));
    headerLayout->addWidget(badge);
    column->addWidget(header);
    column->addWidget(hairline(content));

    if (count == 0) {
        auto* empty = new QWidget(content);
        empty->setObjectName(QStringLiteral("dropdownEmpty"));
        auto* emptyLayout = new QVBoxLayout(empty);
        const int pad = ThemeMetrics::px(16);
        emptyLayout->setContentsMargins(pad, pad, pad, pad);
        emptyLayout->setSpacing(ThemeMetrics::px(6));
        emptyLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search_off"),
                                                              ThemeMetrics::px(32),
                                                              ThemeColors::secondaryText, empty),
                               0, Qt::AlignHCenter);
        auto* text = new QLabel(QStringLiteral("No Data Found"), empty);
        getAppTextStyle(ThemeColors::secondaryText, 600, 14).applyTo(text);
        emptyLayout->addWidget(text, 0, Qt::AlignHCenter);
        column->addWidget(empty);
    } else {
        list_ = new QListView(content);
        list_->setObjectName(QStringLiteral("dropdownList"));
        list_->setAccessibleName(title);
        list_->setModel(model);
        delegate_ = new DropdownItemDelegate(list_);
        list_->setItemDelegate(delegate_);
        // The list takes the keys while it is open; the field's handler sees them first.
        list_->setFocusPolicy(Qt::StrongFocus);
        list_->installEventFilter(this);
        list_->setFrameShape(QFrame::NoFrame);
        list_->setSelectionMode(QAbstractItemView::NoSelection);
        list_->setUniformItemSizes(true);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setCursor(Qt::PointingHandCursor);
        list_->viewport()->setAutoFillBackground(false);
        // Every row shows: the column around it scrolls (header included).
        list_->setFixedHeight(count * ThemeMetrics::get(Metric::DropdownRow));
        connect(list_, &QListView::clicked, this,
                [this](const QModelIndex& index) { emit rowClicked(index.row()); });
        column->addWidget(list_);
    }
    if (!addLabel.isEmpty()) {
        column->addWidget(hairline(content));
        addButton_ = new AppButton(addLabel, content);
        addButton_->setObjectName(QStringLiteral("dropdownAddActionButton"));
        addButton_->setFocusPolicy(Qt::TabFocus);
        AppButton::Look look;
        look.fill = ThemeColors::surface;
        look.text = ThemeColors::accent;
        look.hoverTint = ThemeColors::hoverTint;
        look.radius = 0;
        look.boxHeight = ThemeMetrics::px(44);
        look.inset = ThemeMetrics::px(16);
        look.spacing = ThemeMetrics::px(8);
        look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        addButton_->setLook(look);
        addButton_->setTextFont(getAppTextStyle(ThemeColors::accent, 600, 14).font);
        addButton_->setMaterialIcon(QStringLiteral("add_circle_outline"), ThemeMetrics::px(20),
                                    ThemeColors::accent);
        connect(addButton_, &QPushButton::clicked, this, &DropdownPopup::addClicked);
        column->addWidget(addButton_);
    }
    column->addStretch(1);
    scroll_->setWidget(content);
    AppTheme::clearScrollBackground(scroll_);

    expand_ = new QVariantAnimation(this);
    expand_->setDuration(BorderTextField::expandDurationMs);
    expand_->setEasingCurve(easeInOutCurve());
    expand_->setStartValue(0.0);
    expand_->setEndValue(1.0);
    connect(expand_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        factor_ = v.toReal();
        applyGeometry();
    });
}

DropdownPopup::~DropdownPopup() {
    quiet_ = true;
}

void DropdownPopup::takeFocus() {
    if (list_ != nullptr)
        list_->setFocus(Qt::PopupFocusReason);
}

bool DropdownPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress && keyHandler_ &&
        keyHandler_(static_cast<QKeyEvent*>(event)))
        return true;
    return QFrame::eventFilter(watched, event);
}

int DropdownPopup::fullHeight() const {
    return qMin(ThemeMetrics::get(Metric::DropdownMaxHeight),
                scroll_->widget()->sizeHint().height() + 2);
}

void DropdownPopup::setHighlightedRow(int row) {
    if (delegate_ == nullptr)
        return;
    delegate_->setHighlightedRow(row);
    list_->viewport()->update();
}

void DropdownPopup::place(const QRect& field, QWidget* window) {
    const int full = fullHeight();
    const QRect target = BorderTextField::listGeometry(field, window->height(), full);
    upward_ = BorderTextField::opensUpward(field.top(), field.height(), window->height());
    target_ = QRect(window->mapToGlobal(target.topLeft()), target.size());
    if (!isVisible()) {
        factor_ = 0.0;
        expand_->start();
    }
    applyGeometry();
}

void DropdownPopup::applyGeometry() {
    if (!target_.isValid())
        return;
    const int shown = qMax(1, qRound(target_.height() * factor_));
    QRect panel = target_;
    if (upward_)
        panel.setTop(panel.bottom() - shown + 1);
    else
        panel.setHeight(shown);
    setGeometry(panel.adjusted(-kShadow, -kShadow, kShadow, kShadow));
}

void DropdownPopup::scrollToRow(int row) {
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Measured against the list's full height: the opening animation may still run.
    const auto target =
        BorderTextField::scrollTargetForRow(row, bar->value(), qMax(0, fullHeight() - 2));
    if (!target)
        return;
    auto* animation = new QVariantAnimation(bar);
    animation->setObjectName(QStringLiteral("dropdownRowScroll"));
    animation->setDuration(BorderTextField::rowScrollDurationMs);
    animation->setEasingCurve(easeInOutCurve());
    animation->setStartValue(bar->value());
    animation->setEndValue(qBound(bar->minimum(), *target, bar->maximum()));
    connect(animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& v) { bar->setValue(v.toInt()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DropdownPopup::closeQuietly() {
    quiet_ = true;
    expand_->stop();
    hide();
    quiet_ = false;
}

void DropdownPopup::keyPressEvent(QKeyEvent* event) {
    if (keyHandler_ && keyHandler_(event)) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void DropdownPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (!quiet_)
        emit dismissed();
}

void DropdownPopup::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(panel_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = ThemeMetrics::get(Metric::DropdownRadius);
    // A soft shadow, a little lower than the panel.
    for (int i = kShadow; i > 0; --i) {
        QColor shade = ThemeColors::shadow;
        shade.setAlphaF(shade.alphaF() * 0.35F / static_cast<float>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(panel.adjusted(-i, -i + 4, i, i + 4).intersected(QRectF(rect())),
                          radius + i, radius + i);
    }
    QPainterPath path;
    path.addRoundedRect(panel, radius, radius);
    p.fillPath(path, ThemeColors::panel);
    p.setPen(QPen(ThemeColors::line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace corvane
