/*
 * Builds a calendar button, a clear button beside it while something is chosen, and a popup with
 * one row per preset. A click on the calendar button runs openMenu, which fills the popup and
 * connects its rows to pick; pick closes the popup and then hands the label to the owner's
 * callback. The chosen values are set at construction and not changed later, so a new choice shows
 * once the owner builds a new control. The popup is held by a QPointer, which turns null when the
 * closed menu is deleted.
 */
#include "corvane/widget/web_preset_dropdown.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/web_menu_item.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr QColor kAccent = detail::argb(Shades::deepIndigo);
constexpr QColor kClearFill = detail::argb(Shades::red50);
constexpr QColor kClearRed = detail::argb(Shades::red500);
constexpr int kMenuWidth = 220;

// Makes a new effect on each call, because a QGraphicsEffect can be installed on only one widget
// at a time.
QGraphicsDropShadowEffect* softShadow(QObject* parent) {
    auto* shadow = new QGraphicsDropShadowEffect(parent);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(detail::argb(Shades::blackA26));
    return shadow;
}

// The white calendar circle, with the accent dot while a range is chosen.
class CalendarButton final : public QAbstractButton {
public:
    CalendarButton(bool dot, QWidget* parent)
        : QAbstractButton(parent)
        , dot_(dot) {
        setObjectName(QStringLiteral("datePresetButton"));
        setFixedSize(WebPresetDropdown::buttonSize, WebPresetDropdown::buttonSize);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setProperty("hasDot", dot);
        setGraphicsEffect(softShadow(this));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(hasFocus() ? QPen(ThemeColors::focusRing(), 2) : QPen(Qt::NoPen));
        p.setBrush(ThemeColors::surface());
        // The inset of 1 leaves room for the focus ring: its pen is 2 wide and reaches 1 beyond
        // the outline, so the 38 wide circle and its ring just fill the 40 wide button.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const int icon = 20;
        p.drawPixmap((width() - icon) / 2, (height() - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("calendar_today"), icon,
                                                      ThemeColors::neutralText()));
        if (dot_) {
            p.setPen(QPen(ThemeColors::surface(), 1.5));
            p.setBrush(kAccent);
            // The dot centres on (30, 10), the upper right corner of the icon, which covers 10 to
            // 30 both ways. The outline in the surface colour sets the two apart.
            p.drawEllipse(QPointF(width() - 10.0, 10.0), 4, 4);
        }
    }

private:
    bool dot_;
};

// The light red square beside the button that clears the range.
class ClearButton final : public QAbstractButton {
public:
    explicit ClearButton(QWidget* parent)
        : QAbstractButton(parent) {
        setObjectName(QStringLiteral("datePresetClear"));
        setFixedSize(36, 36);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(QStringLiteral("Clear"));
        setAccessibleName(QStringLiteral("Clear date filter"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor border = kClearRed;
        // Focus shows in the border alone, which goes from 20 to 60 percent opacity.
        border.setAlphaF(hasFocus() ? 0.6F : 0.2F);
        p.setPen(QPen(border, 1));
        p.setBrush(kClearFill);
        // The half-pixel inset puts the 1 wide border on whole pixels, so it is neither blurred
        // nor clipped at the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        const int icon = 18;
        p.drawPixmap((width() - icon) / 2, (height() - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("close"), icon, kClearRed));
    }
};

// The menu: a white rounded panel over the window; a click outside closes it.
class PresetMenu final : public QFrame {
public:
    explicit PresetMenu(QWidget* owner)
        : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
        setObjectName(QStringLiteral("datePresetMenu"));
        setAccessibleName(QStringLiteral("SELECT DATE RANGE"));
        // Lets the corners outside the rounded panel show what lies behind; otherwise the popup
        // would be a filled rectangle.
        setAttribute(Qt::WA_TranslucentBackground);
        // The click that closes the popup is not passed on to the widget under it. Without this,
        // clicking the calendar button while the menu is open could close the menu and open it
        // again at once.
        setAttribute(Qt::WA_NoMouseReplay);
        // Deletion after closing is what clears menu_, and openMenu builds a new menu only when
        // menu_ is null.
        setAttribute(Qt::WA_DeleteOnClose);
        setMinimumWidth(WebPresetDropdown::menuMinWidth);
        setMaximumWidth(WebPresetDropdown::menuMaxWidth);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeColors::line(), 1));
        p.setBrush(ThemeColors::surface());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Tab) {
            focusNextPrevChild(true);
            return;
        }
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Backtab) {
            focusNextPrevChild(false);
            return;
        }
        // Other keys go to the base class, which closes a popup on Escape.
        QFrame::keyPressEvent(event);
    }
};

} // namespace

WebPresetDropdown::WebPresetDropdown(QString selectedPreset, std::optional<QDate> startDate,
                                     std::optional<QDate> endDate,
                                     std::function<void(const QString&)> onPresetSelected,
                                     std::function<void()> onClear,
                                     std::shared_ptr<PresetMenuKey> menuKey, const QString& tooltip,
                                     QWidget* parent)
    : QWidget(parent)
    , selectedPreset_(std::move(selectedPreset))
    , startDate_(startDate)
    , endDate_(endDate)
    , onPresetSelected_(std::move(onPresetSelected))
    , onClear_(std::move(onClear))
    , menuKey_(std::move(menuKey)) {
    setObjectName(QStringLiteral("webPresetDropdown"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(clearGap);
    button_ = new CalendarButton(hasSelection(), this);
    button_->setToolTip(tooltip);
    button_->setAccessibleName(tooltip);
    connect(button_, &QAbstractButton::clicked, this, &WebPresetDropdown::openMenu);
    row->addWidget(button_);
    // With nothing chosen, clear_ stays null, and so does the result of clearButton().
    if (hasSelection()) {
        clear_ = new ClearButton(this);
        connect(clear_, &QAbstractButton::clicked, this, [this] {
            if (onClear_) {
                // The owner may delete this control during the call, and onClear_ with it; the
                // local copy keeps the running function alive until it returns.
                const auto onClear = onClear_;
                onClear();
            }
        });
        row->addWidget(clear_);
    }
    // When successive controls share one key, it ends up referring to the one built last.
    if (menuKey_)
        menuKey_->dropdown_ = this;
}

WebPresetDropdown::~WebPresetDropdown() {
    // The menu is a child of this control, so QWidget's destructor would delete it too, but only
    // after the members here are gone. Deleting it now ends it while they still exist.
    if (menu_)
        delete menu_.data();
}

const QStringList& WebPresetDropdown::presetLabels() {
    static const QStringList labels{DatePresetHelper::kToday,      DatePresetHelper::kYesterday,
                                    DatePresetHelper::kLast7Days,  DatePresetHelper::kLast30Days,
                                    DatePresetHelper::kThisMonth,  DatePresetHelper::kLastMonth,
                                    DatePresetHelper::kCustomRange};
    return labels;
}

QString WebPresetDropdown::presetIcon(const QString& label) {
    if (label == DatePresetHelper::kToday)
        return QStringLiteral("wb_sunny_outlined");
    if (label == DatePresetHelper::kYesterday)
        return QStringLiteral("history");
    if (label == DatePresetHelper::kLast7Days)
        return QStringLiteral("date_range");
    if (label == DatePresetHelper::kLast30Days)
        return QStringLiteral("calendar_month_outlined");
    if (label == DatePresetHelper::kThisMonth)
        return QStringLiteral("calendar_today");
    if (label == DatePresetHelper::kLastMonth)
        return QStringLiteral("event_available_outlined");
    // Reached by the custom range and by a label that matches no preset.
    return QStringLiteral("tune");
}

bool WebPresetDropdown::hasSelection() const {
    // One date alone is not a selection: a start without an end and an empty preset give false.
    return (startDate_.has_value() && endDate_.has_value()) || !selectedPreset_.isEmpty();
}

bool WebPresetDropdown::isCustomRange() const {
    // A preset label takes precedence over the dates: "Today" passed with both dates is not a
    // custom range.
    return startDate_.has_value() && endDate_.has_value() && selectedPreset_.isEmpty();
}

bool WebPresetDropdown::isMarked(const QString& label) const {
    // The custom row is marked from the dates and an empty preset, so an owner showing a custom
    // range passes both dates and no label.
    if (label == DatePresetHelper::kCustomRange)
        return isCustomRange();
    return label == selectedPreset_;
}

QList<WebMenuItem*> WebPresetDropdown::menuItems() const {
    return menu_ ? menu_->findChildren<WebMenuItem*>() : QList<WebMenuItem*>{};
}

void WebPresetDropdown::openMenu() {
    if (menu_)
        return;
    auto* menu = new PresetMenu(this);
    auto* column = new QVBoxLayout(menu);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    auto* header = new QLabel(QStringLiteral("SELECT DATE RANGE"), menu);
    header->setObjectName(QStringLiteral("datePresetMenuHeader"));
    header->setEnabled(false);
    getAppTextStyle(ThemeColors::subtleText(), 600, 11, false, 0.8).applyTo(header);
    header->setContentsMargins(16, 6, 16, 6);
    column->addWidget(header);
    auto* divider = new QFrame(menu);
    divider->setObjectName(QStringLiteral("datePresetMenuDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet());
    column->addWidget(divider);
    column->addSpacing(4);
    for (const QString& label : presetLabels()) {
        auto* item = new WebMenuItem(presetIcon(label), label, isMarked(label), menu);
        connect(item, &QAbstractButton::clicked, this, [this, label] { pick(label); });
        column->addWidget(item);
    }
    // Replaces the minimum and maximum from the menu's constructor; 220 lies between their 200 and
    // 240. It comes before adjustSize() so that the height is worked out for the final width.
    menu->setFixedWidth(kMenuWidth);
    menu->adjustSize();
    // A popup is a window of its own and is placed in screen coordinates. With the button's corner
    // at (300, 100) the menu opens at (300, 142), 2 below the button's lower edge.
    menu->move(button_->mapToGlobal(QPoint(0, menuOffset)));
    menu_ = menu;
    menu->show();
    // Focus on the first row lets the arrow keys and Enter work as soon as the menu opens.
    if (auto* first = menu->findChild<WebMenuItem*>())
        first->setFocus(Qt::PopupFocusReason);
}

void WebPresetDropdown::closeMenu() {
    if (menu_)
        menu_->close();
}

void WebPresetDropdown::pick(const QString& label) {
    // Closing a popup moves the focus and can run other code that deletes this control, so its
    // members are read only after the check.
    const QPointer<WebPresetDropdown> self(this);
    closeMenu();
    if (!self)
        return;
    if (onPresetSelected_) {
        // The owner builds the control again: run from a copy.
        const auto onPresetSelected = onPresetSelected_;
        onPresetSelected(label);
    }
}

} // namespace corvane
