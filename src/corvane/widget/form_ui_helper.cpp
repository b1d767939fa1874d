#include "corvane/widget/form_ui_helper.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

QFont sectionTitleFont() {
    QFont font = getAppTextStyle(ThemeColors::strongText, 700, 12).font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.72);
    return font;
}

QWidget* hairLine(Qt::Orientation orientation) {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("hairLine"));
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, FormUIHelper::hairLineColor());
    line->setPalette(pal);
    return line;
}

// The white rounded card; clips its children to the rounded shape.
class RedesignCard final : public QWidget {
public:
    RedesignCard() { setObjectName(QStringLiteral("redesignCard")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        p.fillPath(path, ThemeColors::surface);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// The header of a collapsible section: a checkable button (checked while the section is
// open) showing the capitalised title and an up or down arrow; it does not change by itself.
class SectionToggle final : public QAbstractButton {
public:
    SectionToggle(const QString& title, std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setText(title.toUpper());
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFont(sectionTitleFont());
        setContentsMargins(ThemeMetrics::px(12), ThemeMetrics::px(16), ThemeMetrics::px(12),
                           ThemeMetrics::px(8));
        connect(this, &QAbstractButton::clicked, this, [this] { onTap_(); });
    }
    void showOpen(bool open) {
        setChecked(open);
        setProperty("open", open);
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return QSize(fontMetrics().horizontalAdvance(text()) + ThemeMetrics::px(28) + m.left() +
                         m.right(),
                     qMax(fontMetrics().height(), ThemeMetrics::px(20)) + m.top() + m.bottom());
    }

protected:
    void nextCheckState() override {}
    void checkStateSet() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect inner = contentsRect();
        if (hasFocus()) {
            QColor tint = ThemeColors::accent;
            tint.setAlphaF(0.08F);
            p.setPen(Qt::NoPen);
            p.setBrush(tint);
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 8, 8);
        }
        const int arrow = ThemeMetrics::px(20);
        p.setFont(font());
        p.setPen(ThemeColors::strongText);
        p.drawText(inner.adjusted(0, 0, -arrow - ThemeMetrics::px(8), 0),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
        p.drawPixmap(inner.right() + 1 - arrow, inner.center().y() - arrow / 2,
                     platform::ui::materialIconPixmap(
                         isChecked() ? QStringLiteral("keyboard_arrow_up")
                                     : QStringLiteral("keyboard_arrow_down"),
                         arrow, ThemeColors::fieldIdleLabel, devicePixelRatioF()));
    }

private:
    std::function<void()> onTap_;
};

} // namespace

QColor FormUIHelper::hairLineColor() {
    QColor color = AppColors::redesignSectionBorder;
    color.setAlphaF(0.2F);
    return color;
}

void FormUIHelper::tieLabel(QLabel* label, QWidget* field) {
    if (label == nullptr || field == nullptr)
        return;
    label->setBuddy(field);
    QWidget* target = field->focusProxy() != nullptr ? field->focusProxy() : field;
    QString name = label->text();
    name.remove(QLatin1Char('&')).remove(QLatin1Char('*'));
    target->setAccessibleName(name.trimmed());
    // The field's own label or hint no longer renames it.
    target->setProperty("labelledBy", QVariant::fromValue(static_cast<QObject*>(label)));
}

QWidget* FormUIHelper::buildRedesignAddButton(std::function<void()> onTap, const QString& label) {
    auto* button = new AppButton(label);
    button->setObjectName(QStringLiteral("redesignAddButton"));
    AppButton::Look look;
    look.text = ThemeColors::accent;
    look.hoverTint = ThemeColors::hoverTint;
    look.radius = ThemeMetrics::px(8);
    look.inset = ThemeMetrics::px(14);
    look.spacing = ThemeMetrics::px(8);
    look.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    look.boxHeight = ThemeMetrics::px(36);
    look.greyWhenDisabled = false;
    button->setLook(look);
    button->setTextFont(getAppTextStyle(ThemeColors::accent, 500, 12.5).font);
    button->setMaterialIcon(QStringLiteral("add"), ThemeMetrics::px(15), ThemeColors::accent);
    QObject::connect(button, &QPushButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

QWidget* FormUIHelper::buildRedesignSectionHeader(const QString& title, int topPadding) {
    if (title.isEmpty()) {
        auto* empty = new QWidget;
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto* label = new QLabel(title.toUpper());
    label->setObjectName(QStringLiteral("redesignSectionHeader"));
    getAppTextStyle(ThemeColors::strongText, 700, 12).applyTo(label);
    label->setFont(sectionTitleFont());
    label->setContentsMargins(ThemeMetrics::px(12), ThemeMetrics::px(topPadding),
                              ThemeMetrics::px(12), ThemeMetrics::px(8));
    return label;
}

QScrollArea* FormUIHelper::buildRedesignFormWrapper(QWidget* content, bool /*fullWidth*/,
                                                    bool isExpanded, QMargins padding) {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("redesignFormContent"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(padding);
    column->setSpacing(0);
    if (content)
        column->addWidget(content);
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("redesignFormWrapper"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);
    AppTheme::clearScrollBackground(scroll);
    // The fields are the stops; the form follows the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setSizePolicy(QSizePolicy::Expanding,
                          isExpanded ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    return scroll;
}

QWidget* FormUIHelper::buildRedesignCard(const QList<QWidget*>& children) {
    auto* outer = new QWidget;
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(12, 0, 12, 0);
    auto* card = new RedesignCard;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0)
            column->addWidget(hairLine(Qt::Horizontal));
        column->addWidget(children.at(i));
    }
    outerLayout->addWidget(card);
    return outer;
}

QWidget* FormUIHelper::buildRedesignRow(const QList<QWidget*>& children, const QList<int>& flexes,
                                        bool hideBorder) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("redesignRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0 && !hideBorder)
            layout->addWidget(hairLine(Qt::Vertical));
        children.at(i)->setSizePolicy(QSizePolicy::Ignored,
                                      children.at(i)->sizePolicy().verticalPolicy());
        layout->addWidget(children.at(i), i < flexes.size() ? flexes.at(i) : 1, Qt::AlignTop);
    }
    return row;
}

QWidget* FormUIHelper::buildRedesignExpandableSection(const QList<QWidget*>& children,
                                                      BoolFlagRef expanded, const QString& title) {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("redesignExpandableSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new SectionToggle(title, [expanded] { expanded.set(!expanded.get()); });
    header->setObjectName(QStringLiteral("redesignSectionToggle"));
    column->addWidget(header);
    auto* meta = new ExpandableSectionMeta(expanded, buildRedesignCard(children), section);
    column->addWidget(meta);
    header->showOpen(expanded.get());
    QObject::connect(meta, &ExpandableSectionMeta::expandedChanged, header,
                     [header](bool open) { header->showOpen(open); });
    return section;
}

} // namespace corvane
