/*
 * Builds a scrolling, centred form column inside a WebAuthLayout and lets a screen fill it from
 * top to bottom. The add methods append to one vertical layout, so the order of calls is the order
 * on screen. Resizing the form recomputes the flexible gap, showing it places the initial focus,
 * and an Enter key that no child has used runs the submit action. The link line uses a label that
 * remembers its heights, to keep repeated layout passes cheap.
 */
#include "corvane/screens/register/sign_in_form_column.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/web_auth_layout.h"
#include "platform/ui/material_icon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kTitleColor = detail::argb(Shades::gray900);
const QColor kTextColor = detail::argb(Shades::gray500);
const QColor kLabelColor = detail::argb(Shades::gray700);

// The colour is written with its alpha part, so a translucent text colour survives the style
// sheet.
QLabel* styledLabel(const QString& text, const AppTextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(style.font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(style.color.name(QColor::HexArgb)));
    return label;
}

// The link line: rich text that wraps. While a page settles, its layouts ask a wrapped label
// its height for the same few widths many times, and a rich-text label lays its whole document
// out twice for every answer. The answers are kept for as long as what they depend on is
// unchanged: the text and its format, wrapping, alignment, margin and indent (compared on
// every question, as their setters send no event), the font, the style and the contents
// margins (whose changes arrive as events).
class LinkLineLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // Keeps one height per width for the current look. Asked for 300, 450 and 300 again, it has
    // QLabel measure twice and answers the third from the table; a changed text or format empties
    // the table first.
    int heightForWidth(int width) const override {
        const Look look{text(), textFormat(), wordWrap(), alignment(), margin(), indent()};
        if (!(look == look_)) {
            look_ = look;
            heights_.clear();
        }
        const auto kept = heights_.constFind(width);
        if (kept != heights_.cend())
            return *kept;
        const int height = QLabel::heightForWidth(width);
        heights_.insert(width, height);
        return height;
    }

protected:
    // Only forgets the heights; the event still goes to QLabel, whose own handling is unchanged.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ContentsRectChange:
        case QEvent::ApplicationFontChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::Polish:
            heights_.clear();
            break;
        default:
            break;
        }
        return QLabel::event(event);
    }

private:
    // The defaulted comparison covers each field, so a further property that affects the height
    // only needs a field here and its value in heightForWidth().
    struct Look {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool wrap = false;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        bool operator==(const Look&) const = default;
    };
    // Mutable because heightForWidth() is const but has to update what it remembers.
    mutable Look look_;
    mutable QHash<int, int> heights_;
};

} // namespace

SignInFormColumn::SignInFormColumn(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("signInFormColumn"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("signInScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->verticalScrollBar()->setStyleSheet(AppTheme::slimScrollBarSheet());

    auto* centre = new QWidget;
    centre->setObjectName(QStringLiteral("signInCentre"));
    centre->setAutoFillBackground(false);
    centre->setStyleSheet(QStringLiteral("#signInCentre { background: transparent; }"));
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(24, 0, 24, 0);
    column_ = new QWidget(centre);
    column_->setObjectName(QStringLiteral("signInColumn"));
    column_->setMaximumWidth(maxColumnWidth);
    column_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The column takes the width first, up to its maximum, and the two stretches share the rest.
    // In a centre 800 px wide, the margins leave 752, the column takes 450 and each side gets 151.
    row->addStretch(0);
    row->addWidget(column_, 1, Qt::AlignTop);
    row->addStretch(0);
    layout_ = new QVBoxLayout(column_);
    layout_->setContentsMargins(0, 48, 0, 32);
    layout_->setSpacing(0);
    // The scroll area takes ownership of the widget, whose layout is already in place as Qt asks.
    scroll_->setWidget(centre);

    frame_ = new WebAuthLayout(scroll_, this);
    outer->addWidget(frame_);
}

void SignInFormColumn::addHeading(const QString& iconName, const QString& title,
                                  const QString& text) {
    auto* badge = new QLabel(column_);
    badge->setObjectName(QStringLiteral("signInBadge"));
    badge->setFixedSize(64, 64);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(
        platform::ui::materialIconPixmap(iconName, 32, ThemeColors::accent(), devicePixelRatio()));
    badge->setStyleSheet(QStringLiteral("#signInBadge { background: %1; border: 1px solid %2;"
                                        " border-radius: 18px; }")
                             .arg(AppColors::blue50.name(), AppColors::blue100.name()));
    layout_->addWidget(badge, 0, Qt::AlignLeft);
    layout_->addSpacing(28);

    title_ = styledLabel(title, getAppTextStyle(kTitleColor, 700, 28), column_);
    title_->setObjectName(QStringLiteral("signInTitle"));
    title_->setWordWrap(true);
    layout_->addWidget(title_);
    layout_->addSpacing(8);
    text_ = styledLabel(text, getAppTextStyle(kTextColor, 400, 15), column_);
    text_->setObjectName(QStringLiteral("signInText"));
    text_->setWordWrap(true);
    layout_->addWidget(text_);
    layout_->addSpacing(32);
}

QLabel* SignInFormColumn::addFieldLabel(const QString& text) {
    QLabel* label = styledLabel(text, getAppTextStyle(kLabelColor, 600, 14), column_);
    layout_->addWidget(label);
    layout_->addSpacing(8);
    return label;
}

void SignInFormColumn::addWidget(QWidget* widget) {
    // Moves the widget under the column, which then owns it, whatever parent it was created with.
    widget->setParent(column_);
    layout_->addWidget(widget);
}

void SignInFormColumn::addSpacing(int height) {
    layout_->addSpacing(height);
}

void SignInFormColumn::addFlexibleGap(int reserve) {
    // Stored before updateGap() reads it. The form tracks a single gap, the one added last.
    gapReserve_ = reserve;
    auto* gap = new QWidget(column_);
    gap->setObjectName(QStringLiteral("signInGap"));
    // The fixed vertical policy keeps the layout from stretching the gap, so its height comes from
    // updateGap() alone.
    gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gap_ = gap;
    layout_->addWidget(gap);
    updateGap();
}

QLabel* SignInFormColumn::addLinkLine(const QString& text, const QString& link,
                                      std::function<void()> onLink) {
    auto* label = new LinkLineLabel(column_);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(getAppTextStyle(kTextColor, 400, 14).font);
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(kTextColor.name()));
    // Both texts are escaped because the label reads rich text: "A & B" becomes "A &amp; B" and
    // shows as typed. The href is only a placeholder, as linkActivated runs the callback and no
    // address is opened.
    label->setText(
        QStringLiteral("%1<a href=\"link\" style=\"color: %2; font-weight: 600;"
                       " text-decoration: underline;\">%3</a>")
            .arg(text.toHtmlEscaped(), ThemeColors::accent().name(), link.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    // The label is also the context object, so the connection and the callback it holds end with
    // the label. An empty callback is allowed and does nothing.
    connect(label, &QLabel::linkActivated, label, [onLink = std::move(onLink)](const QString&) {
        if (onLink)
            onLink();
    });
    layout_->addWidget(label);
    return label;
}

void SignInFormColumn::setSubmitAction(std::function<void()> onSubmit) {
    onSubmit_ = std::move(onSubmit);
}

void SignInFormColumn::setInitialFocus(QWidget* widget) {
    // Held as a QPointer, so it turns null if the widget is deleted before the form is shown.
    initialFocus_ = widget;
}

int SignInFormColumn::gapHeight() const {
    return gap_ ? gap_->height() : 0;
}

// With a reserve of 600, a height of 900 gives 300, a height of 610 gives 20 instead of 10, and a
// height of 2000 gives 999 instead of 1400.
int SignInFormColumn::gapFor(int height, int reserve) {
    return qBound(minGap, height - reserve, maxGap);
}

void SignInFormColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateGap();
}

void SignInFormColumn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // With no focused widget at all, isAncestorOf() gets null and returns false, so the initial
    // widget takes the focus.
    if (initialFocus_ && !isAncestorOf(QApplication::focusWidget()))
        initialFocus_->setFocus(Qt::OtherFocusReason);
}

void SignInFormColumn::keyPressEvent(QKeyEvent* event) {
    // Fields let Enter through (after their own "next" or "done"); the form sends.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that it submits too. Other
    // modifiers remain, so Shift+Enter is passed on.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && onSubmit_) {
        // Accepted before the callback runs, and nothing of the form is used afterwards, as the
        // action may lead away from this screen.
        event->accept();
        onSubmit_();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Does nothing until a gap has been added, as resizes can come earlier. It measures the form
// itself and not the scrolled column, so the gap's own height does not feed back into the result.
void SignInFormColumn::updateGap() {
    if (gap_)
        gap_->setFixedHeight(gapFor(height(), gapReserve_));
}

} // namespace corvane
