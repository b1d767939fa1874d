#include "corvane/widget/form_ui_helper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

QFont sectionTitleFont() {
    QFont font = getAppTextStyle(QColor(0x11, 0x11, 0x11), 700, 12).font;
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
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(
        QStringLiteral("background: %1;").arg(FormUIHelper::hairLineColor().name(QColor::HexArgb)));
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
        p.fillPath(path, Qt::white);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 14, 14);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// The add button's box: tinted while the wrapper has keyboard focus.
class AddButtonBox final : public QWidget {
public:
    void setFocused(bool focused) {
        focused_ = focused;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!focused_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor tint = AppColors::primaryColor;
        tint.setAlphaF(0.08F);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 8, 8);
    }

private:
    bool focused_ = false;
};

class ClickableHeader final : public QWidget {
public:
    explicit ClickableHeader(std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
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

QWidget* FormUIHelper::buildRedesignAddButton(std::function<void()> onTap, const QString& label) {
    auto* box = new AddButtonBox;
    box->setObjectName(QStringLiteral("redesignAddButton"));
    box->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 9, 14, 9);
    row->setSpacing(8);
    row->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("add"), 15, AppColors::primaryColor, box));
    auto* text = new QLabel(label, box);
    text->setFont(getAppTextStyle(AppColors::primaryColor, 500, 12.5).font);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::primaryColor.name()));
    row->addWidget(text);
    row->addStretch(1);
    auto* helper = new KeyboardFocusHelper(box, onTap);
    helper->setFocusLook([box](QWidget*, bool focused) { box->setFocused(focused); });
    helper->setCursor(Qt::PointingHandCursor);
    auto* clicker = new ClickableHeader(onTap);
    auto* clickLayout = new QVBoxLayout(clicker);
    clickLayout->setContentsMargins(0, 0, 0, 0);
    clickLayout->addWidget(helper);
    clicker->setObjectName(QStringLiteral("redesignAddButtonWrapper"));
    return clicker;
}

QWidget* FormUIHelper::buildRedesignSectionHeader(const QString& title, int topPadding) {
    if (title.isEmpty()) {
        auto* empty = new QWidget;
        empty->setFixedSize(0, 0);
        return empty;
    }
    auto* label = new QLabel(title.toUpper());
    label->setObjectName(QStringLiteral("redesignSectionHeader"));
    label->setFont(sectionTitleFont());
    label->setStyleSheet(QStringLiteral("color: #111111;"));
    label->setContentsMargins(12, topPadding, 12, 8);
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
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"
                                         " #redesignFormContent { background: transparent; }"));
    scroll->setWidget(holder);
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
    auto* header = new ClickableHeader([expanded] { expanded.set(!expanded.get()); });
    header->setObjectName(QStringLiteral("redesignSectionToggle"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 16, 12, 8);
    auto* label = new QLabel(title.toUpper(), header);
    label->setFont(sectionTitleFont());
    label->setStyleSheet(QStringLiteral("color: #111111;"));
    headerLayout->addWidget(label, 1);
    auto* arrow = new QLabel(header);
    arrow->setObjectName(QStringLiteral("redesignSectionArrow"));
    headerLayout->addWidget(arrow);
    column->addWidget(header);
    auto* meta = new ExpandableSectionMeta(expanded, buildRedesignCard(children), section);
    column->addWidget(meta);
    const auto showArrow = [arrow](bool open) {
        arrow->setPixmap(platform::ui::materialIconPixmap(
            open ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"), 20,
            QColor(0x4B, 0x55, 0x63), 2.0));
        arrow->setProperty("open", open);
    };
    showArrow(expanded.get());
    QObject::connect(meta, &ExpandableSectionMeta::expandedChanged, arrow, showArrow);
    return section;
}

} // namespace corvane
