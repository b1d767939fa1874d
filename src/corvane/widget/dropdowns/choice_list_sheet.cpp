/*
 * Builds the sheet in which items are searched, chosen and confirmed. visible_ holds indices into
 * params_.items, not texts: filter replaces it, the rebuilder then calls buildList, and buildRow
 * maps a list position back to the item and its flag. The choice itself lives in params_.flags,
 * shared with the rows and watched by refreshCounts for the counter and button labels. confirm
 * joins the chosen texts for the controller, sets the two result flags and closes the sheet.
 */
#include "corvane/widget/dropdowns/choice_list_sheet.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/choice_focus_stop.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdowns/choice_list_row.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

constexpr int sidePadding = 20;
const QString confirmLabel = QStringLiteral("Continue with Selection");

// A plain QWidget paints no background of its own, so the line's colour needs both the palette
// entry and the auto-fill.
QWidget* hairLine() {
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("choiceHairLine"));
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ThemeColors::line());
    line->setPalette(pal);
    return line;
}

// A row of the list; a row after the first draws the hair line above it in its top pixel.
class ChoiceRowBox final : public QWidget {
public:
    ChoiceRowBox(bool lineAbove, QWidget* parent)
        : QWidget(parent)
        , lineAbove_(lineAbove) {
        auto* column = new QVBoxLayout(this);
        // The margin of 1 keeps the content off the pixel that paintEvent fills; a child is
        // painted over its parent and could cover the line.
        column->setContentsMargins(0, lineAbove ? 1 : 0, 0, 0);
        column->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (!lineAbove_)
            return;
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), 1), ThemeColors::line());
    }

private:
    bool lineAbove_;
};

// The starting value of visible_: without a query each item shows, in its own order.
QList<int> allIndices(qsizetype count) {
    QList<int> indices;
    indices.reserve(count);
    for (int i = 0; i < count; ++i)
        indices.append(i);
    return indices;
}

QWidget* emptyState() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("choiceEmptyState"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(sidePadding, 32, sidePadding, 32);
    column->setSpacing(8);
    column->addStretch(1);
    auto* icon =
        platform::ui::makeMaterialIcon(QStringLiteral("search_off"), 48, ThemeColors::subtleText());
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(QStringLiteral("No items found"));
    title->setObjectName(QStringLiteral("choiceEmptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    getAppTextStyle(ThemeColors::headingText(), 600, 16).applyTo(title);
    column->addWidget(title);
    auto* subtitle = new QLabel(QStringLiteral("Try adjusting your search terms"));
    subtitle->setObjectName(QStringLiteral("choiceEmptySubtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    getAppTextStyle(ThemeColors::mutedText(), 400, 13).applyTo(subtitle);
    column->addWidget(subtitle);
    // With 1 part of stretch above and 2 below, the message sits above the middle: of 300 spare
    // pixels, 100 go above it and 200 below.
    column->addStretch(2);
    return box;
}

} // namespace

// controller_ and visible_ are initialised from params_, so params_ has to be declared before
// them. params_.flags is used without a test, so it must be set and stay alive as long as the
// sheet.
ChoiceListSheet::ChoiceListSheet(Params params, QWidget* hostWindow, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params))
    , hostWindow_(hostWindow)
    , controller_(params_.controller)
    , visible_(allIndices(params_.items.size())) {
    setObjectName(QStringLiteral("choiceListSheet"));
    if (hostWindow_ != nullptr)
        hostWindow_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(hairLine());

    auto* searchBox = new QWidget;
    auto* searchRow = new QVBoxLayout(searchBox);
    searchRow->setContentsMargins(sidePadding, 14, sidePadding, 6);
    search_ = new CustomSearchField(query_, QStringLiteral("Search options..."),
                                    [this](const QString& text) { filter(text); });
    search_->setObjectName(QStringLiteral("choiceSearch"));
    // Plain text: the query is matched as typed, ignoring case.
    search_->setInputFormatters(TextInputFormatterList{});
    // Clearing has to bring back the items as well as empty the text; an empty query matches each
    // of them.
    search_->setOnClear([this] {
        query_.set(QString());
        filter(QString());
    });
    searchRow->addWidget(search_);
    column->addWidget(searchBox);

    column->addWidget(buildCounterBar());
    column->addWidget(hairLine());
    list_ = new platform::ui::RxRebuilder([this] { return buildList(); });
    list_->setObjectName(QStringLiteral("choiceList"));
    // Only visible_ is watched. The rows follow their flags themselves, so a tap need not rebuild
    // the list.
    list_->watch(visible_);
    column->addWidget(list_, 1);
    column->addWidget(hairLine());

    auto* footer = new QWidget;
    auto* footerRow = new QVBoxLayout(footer);
    footerRow->setContentsMargins(sidePadding, 12, sidePadding, 16);
    confirm_ = new NormalButton(confirmLabel, [this] { confirm(); });
    confirm_->setObjectName(QStringLiteral("choiceConfirm"));
    confirm_->setBackgroundColor(QColor(Qt::black));
    confirm_->setTextColor(QColor(Qt::white));
    confirm_->setButtonHeight(54);
    confirm_->setIsLoading(&busy_);
    footerRow->addWidget(confirm_);
    column->addWidget(footer);

    flagsSubscription_ = params_.flags->listen([this](const QList<bool>&) { refreshCounts(); });
    // The first call fills in the labels. It must come after the counter bar and the button are
    // built, since it writes to both.
    refreshCounts();
}

ChoiceListSheet::~ChoiceListSheet() {
    if (hostWindow_ != nullptr)
        hostWindow_->removeEventFilter(this);
    // Cancelled before the children are deleted, because refreshCounts writes to the counter, the
    // pill and the button.
    flagsSubscription_.cancel();
    // The children (the search box, the button, the rows) hold the query and the busy flag:
    // they go before those members do.
    confirm_->setIsLoading(nullptr);
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* ChoiceListSheet::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("choiceHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 10, 8, 10);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("choiceClose"));
    AppTheme::makeIconButton(close);
    close->setToolTip(QStringLiteral("Close"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setIcon(QIcon(platform::ui::materialIconPixmap(
        QStringLiteral("close"), 22, ThemeColors::text(), devicePixelRatioF())));
    close->setIconSize(QSize(22, 22));
    connect(close, &QToolButton::clicked, this, &ChoiceListSheet::closeSheet);
    close_ = close;
    row->addWidget(close);
    auto* title = new QLabel(params_.title);
    title->setObjectName(QStringLiteral("choiceTitle"));
    title->setAlignment(Qt::AlignCenter);
    getAppTextStyle(ThemeColors::strongText(), 600, 17).applyTo(title);
    row->addWidget(title, 1);
    // Balances the close icon so that the title sits in the middle.
    row->addSpacing(close->sizeHint().width());
    return header;
}

QWidget* ChoiceListSheet::buildCounterBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("choiceCounterBar"));
    bar->setFixedHeight(46); // the same with and without the pill
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    counter_ = new QLabel;
    counter_->setObjectName(QStringLiteral("choiceCounter"));
    getAppTextStyle(ThemeColors::mutedText(), 500, 13).applyTo(counter_);
    row->addWidget(counter_, 1);
    // Selecting everything makes no sense for a radio choice, so pill_ stays null there and
    // refreshCounts tests for it.
    if (params_.selectionType == SelectionType::checkbox) {
        pill_ = new AppButton;
        pill_->setObjectName(QStringLiteral("choiceSelectAll"));
        AppButton::Look look;
        look.fill = ThemeColors::neutralFill();
        look.text = Qt::black;
        look.hoverTint = ThemeColors::pressTint();
        look.radius = 14;
        look.boxHeight = 28;
        look.inset = 12;
        pill_->setLook(look);
        pill_->setTextFont(getAppTextStyle(Qt::black, 600, 12.5).font);
        connect(pill_, &QPushButton::clicked, this, [this] {
            auto* flags = params_.flags;
            // Anything short of a full choice selects the rest: 3 of 5 becomes 5, and 5 of 5
            // becomes 0. Items hidden by the search change as well. The labels follow through the
            // flags' listener.
            const bool all = chosenCount() == params_.items.size();
            flags->assignAll(QList<bool>(flags->size(), !all));
        });
        row->addWidget(pill_);
    }
    return bar;
}

QWidget* ChoiceListSheet::buildList() {
    const QList<int>& visible = visible_.get();
    if (visible.isEmpty())
        return emptyState();
    auto* list = new PagedListView;
    list->setObjectName(QStringLiteral("choiceRows"));
    list->setAccessibleName(params_.title);
    // The rows take the keyboard focus; the list itself is no stop.
    list->setFocusPolicy(Qt::NoFocus);
    list->setRowInsets(0, 0);
    list->setRows([this] { return static_cast<int>(visible_.size()); },
                  [this](QWidget* parent, int index) { return buildRow(parent, index); });
    list->layoutNow();
    return list;
}

QWidget* ChoiceListSheet::buildRow(QWidget* parent, int index) {
    // `index` is a position in visible_, which may have become shorter than the position asked
    // for.
    if (index < 0 || index >= visible_.size())
        return nullptr;
    auto* box = new ChoiceRowBox(index > 0, parent);
    const QAccessible::Role role = params_.selectionType == SelectionType::radio
                                       ? QAccessible::RadioButton
                                       : QAccessible::CheckBox;
    // The row gets the item's own index, so a choice survives filtering. With Red, Green and Blue
    // and the query "bl", visible_ is [2], and row 0 shows Blue and follows flag 2.
    auto* row = new ChoiceListRow(visible_.at(index), params_.items, *params_.flags,
                                  params_.selectionType, params_.onItemTap);
    auto* stop = makeChoiceFocusStop(
        row, [row] { row->tap(); }, row->text(), role,
        [](QWidget* child, bool focused) {
            child->setProperty("focused", focused);
            // The highlight colour is set in both cases but shows only while the auto-fill is on.
            child->setAutoFillBackground(focused);
            QPalette pal = child->palette();
            pal.setColor(QPalette::Window, ThemeColors::rowHighlight());
            child->setPalette(pal);
        });
    stop->setObjectName(QStringLiteral("choiceRowStop"));
    box->layout()->addWidget(stop);
    return box;
}

int ChoiceListSheet::chosenCount() const {
    int count = 0;
    // Counts over the whole list of flags, so chosen items that the search hides are included.
    for (const bool flag : params_.flags->get())
        count += flag ? 1 : 0;
    return count;
}

void ChoiceListSheet::refreshCounts() {
    const int chosen = chosenCount();
    const auto total = params_.items.size();
    // With 3 of 5 chosen this reads "3 of 5 selected" and the button "Continue with Selection
    // (3)"; with none chosen the button has no number.
    counter_->setText(QStringLiteral("%1 of %2 selected").arg(chosen).arg(total));
    if (pill_ != nullptr)
        pill_->setText(chosen == total ? QStringLiteral("Deselect All")
                                       : QStringLiteral("Select All"));
    confirm_->setText(chosen == 0 ? confirmLabel
                                  : confirmLabel + QStringLiteral(" (%1)").arg(chosen));
}

void ChoiceListSheet::filter(const QString& query) {
    QList<int> indices;
    // The text is not trimmed, so blanks in the query must match too. The flags are left alone: an
    // item filtered out stays chosen and is still confirmed.
    const QString needle = query.toLower();
    for (int i = 0; i < params_.items.size(); ++i) {
        if (needle.isEmpty() || params_.items.at(i).toLower().contains(needle))
            indices.append(i);
    }
    visible_.assignAll(indices);
}

void ChoiceListSheet::confirm() {
    // Ignores a second press while the first is still being handled.
    if (busy_.get())
        return;
    const QList<bool>& flags = params_.flags->get();
    QStringList chosen;
    // Goes by item order, not the order of the taps, and stops at the shorter list. Red, Green and
    // Blue with flags true, false, true give "Red, Blue".
    for (int k = 0; k < params_.items.size() && k < flags.size(); ++k) {
        if (flags.at(k))
            chosen.append(params_.items.at(k));
    }
    // An empty choice leaves the sheet open and the controller and both result flags as they were.
    if (chosen.isEmpty()) {
        ModernToast::showError(QStringLiteral("Please select at least one field."), this);
        return;
    }
    busy_.set(true);
    try {
        if (controller_ != nullptr)
            controller_->setText(chosen.join(QStringLiteral(", ")));
        params_.errorFlag.set(false);
        params_.validFlag.set(true);
        closeSheet();
    } catch (const std::exception& error) {
        // Released here too, or the button would stay busy and confirm could not be tried again.
        busy_.set(false);
        qWarning().noquote() << "Choice list confirm failed:" << error.what();
        return;
    }
    busy_.set(false);
}

// The common way out for the close button, Escape and confirm. Nothing here undoes flags already
// changed, so leaving without confirming keeps them.
void ChoiceListSheet::closeSheet() {
    platform::ui::OverlayHost::closeEnclosing(this);
}

QSize ChoiceListSheet::sizeHint() const {
    const QSize base = QWidget::sizeHint();
    if (hostWindow_ == nullptr)
        return base;
    // The height follows the host window and not the content, so the sheet does not jump while a
    // search shortens the list.
    return {base.width(), qRound(hostWindow_->height() * heightShare)};
}

void ChoiceListSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepted so that the key does not travel on to a parent widget as well.
        event->accept();
        closeSheet();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChoiceListSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hostWindow_ && event->type() == QEvent::Resize)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
