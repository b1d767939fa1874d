/*
 * Lets the user tick customers in a list loaded page by page, and closes its overlay with result()
 * on sending or with an invalid QVariant on cancelling. Reset loads (on opening, a search, a
 * cleared search field, another type) and next-page loads from scrolling all run through
 * fetchCustomers, whose answer goes on to landPage, addPage and updateBody. generation_ ties an
 * answer to the reset it belongs to, so that a late one is dropped. The ticks belong to the model,
 * and its ticksChanged signal keeps the count and the send button current.
 */
#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"

#include "corvane/screens/whatsapp/templates/customer_choice_delegate.h"
#include "corvane/screens/whatsapp/templates/customer_choice_model.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/customer_choice_search.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

// These values are passed to the search as they stand and are also the source of the labels in
// typeEntries, so changing one changes both.
const QStringList kCustomerTypes{QStringLiteral("customer"), QStringLiteral("account_customer"),
                                 QStringLiteral("customer_lead")};

} // namespace

// The dialog's body: its pages (the loading spinner, the list, the empty state) one at a time,
// each filling it. It has no layout: a page shown or hidden when a page of customers lands lays
// out nothing else (a layout of the body, once activated, would have the dialog laid out again
// for the same sizes). It paints the dialog's face itself, opaque: a page shown in it, or the
// list's scroll bar coming, paints the body alone, not the dialog's rounded face and what lies
// under the dialog (the dimmed screen it opened on).
class WhatsAppCustomerSelectDialog::BodyPages final : public QWidget {
public:
    explicit BodyPages(QWidget* parent)
        : QWidget(parent) {
        // Qt no longer erases the background first, so paintEvent must fill the whole exposed area
        // or old pixels would stay.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The body becomes the page's parent and thereby its owner. The first page added becomes the
    // current one; later ones stay hidden until setCurrent picks them.
    void addPage(QWidget* page) {
        page->setParent(this);
        page->setGeometry(rect());
        page->hide();
        pages_.append(page);
        if (current_ == nullptr)
            setCurrent(page);
    }
    void setCurrent(QWidget* page) {
        if (page == current_)
            return;
        // Read before the old page is hidden, because hiding the focused widget makes Qt move the
        // focus elsewhere.
        const QWidget* focused = QApplication::focusWidget();
        const bool focusLeaves = current_ != nullptr && focused != nullptr &&
                                 (focused == current_ || current_->isAncestorOf(focused));
        // The new page shows before the old one hides, so nothing of the dialog shows through.
        page->setGeometry(rect());
        page->show();
        // The keyboard stays in the body (a hidden list would hand it to the next button).
        if (focusLeaves) {
            // The page's own focusWidget is the child that last held the focus in it, so coming
            // back to a page resumes there; a page without one takes the focus itself.
            if (QWidget* inner = page->focusWidget())
                inner->setFocus();
            else
                page->setFocus();
        }
        if (current_ != nullptr)
            current_->hide();
        current_ = page;
    }
    [[nodiscard]] QWidget* current() const { return current_; }

    // As a stack of the pages: the largest of them.
    [[nodiscard]] QSize sizeHint() const override {
        // Hidden pages count too, so switching pages does not by itself change the hint.
        QSize size(0, 0);
        for (const QWidget* page : pages_)
            size = size.expandedTo(page->sizeHint());
        return size;
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        QSize size(0, 0);
        for (const QWidget* page : pages_)
            size = size.expandedTo(page->minimumSizeHint());
        return size;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (QWidget* page : pages_)
            page->setGeometry(rect());
    }
    // The body lies inside the dialog's rounded corners, where its face is plain surface.
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), ThemeColors::surface());
    }

private:
    QList<QWidget*> pages_;
    QWidget* current_ = nullptr;
};

// The first entry has an empty value and stands for no type filter. The other labels are derived
// from the values: "account_customer" becomes "account customer" and then "Account customer".
QList<QPair<QString, QString>> WhatsAppCustomerSelectDialog::typeEntries() {
    QList<QPair<QString, QString>> entries{{QString(), QStringLiteral("All Types")}};
    for (const QString& type : kCustomerTypes) {
        QString label = type;
        label.replace(QLatin1Char('_'), QLatin1Char(' '));
        label = label.toLower();
        if (!label.isEmpty())
            label[0] = label.at(0).toUpper();
        entries.append({type, label});
    }
    return entries;
}

WhatsAppCustomerSelectDialog::WhatsAppCustomerSelectDialog(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("whatsAppCustomerSelectDialog"));
    setAccessibleName(QStringLiteral("Select Customers"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral(
        "#whatsAppCustomerSelectDialog { background: @surface; border-radius: 12px; }")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);

    auto* header = new QHBoxLayout();
    auto* titles = new QVBoxLayout();
    titles->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Select Customers"));
    title->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
    count_ = new QLabel();
    count_->setObjectName(QStringLiteral("whatsAppCustomerCount"));
    count_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 13px;")));
    titles->addWidget(title);
    titles->addWidget(count_);
    header->addLayout(titles, 1);
    auto* close = new QToolButton();
    close->setObjectName(QStringLiteral("whatsAppCustomerClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    close->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("close"), 22, ThemeColors::headingText())));
    connect(close, &QToolButton::clicked, this, [this] { finish(QVariant()); });
    close_ = close;
    header->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* searchRow = new QHBoxLayout();
    searchRow->setSpacing(10);
    search_ = new CustomSearchField(searchText_, QStringLiteral("Search by Name or Phone..."),
                                    [this](const QString& text) { onSearchChanged(text); });
    search_->setObjectName(QStringLiteral("whatsAppCustomerSearch"));
    search_->setAccessibleName(QStringLiteral("Search by Name or Phone"));
    // Clearing the field reloads at once. The waiting search is cancelled first, since it carries
    // the text typed before and would put it back into searchQuery_.
    search_->setOnClear([this] {
        searchDebounce_.cancel();
        searchQuery_.clear();
        platform::async::fireAndForget(fetchCustomers(true), this);
    });
    QList<DropdownItem> items;
    for (const auto& [value, label] : typeEntries())
        items.append(DropdownItem{QVariant(value), label, {}});
    types_ = new CustomSearchDropdown(
        QStringLiteral("All Types"), items, QVariant(selectedType_), [this](const QVariant& value) {
            // A missing value and the "All Types" entry both end up as an empty type.
            chooseType(value.isValid() ? value.toString() : QString());
        });
    types_->setObjectName(QStringLiteral("whatsAppCustomerType"));
    types_->setAccessibleName(QStringLiteral("Customer type"));
    searchRow->addWidget(search_, 3);
    searchRow->addWidget(types_, 2);
    column->addLayout(searchRow);

    auto* actions = new QHBoxLayout();
    auto* selectAll = NormalTextButton::icon({QStringLiteral("select_all"), 18, std::nullopt},
                                             QStringLiteral("Select All (Visible)"),
                                             [this] { selectAllVisible(); });
    selectAll->setObjectName(QStringLiteral("whatsAppCustomerSelectAll"));
    selectAll->setAccessibleName(QStringLiteral("Select All (Visible)"));
    selectAll_ = selectAll;
    auto* clear =
        NormalTextButton::icon({QStringLiteral("clear_all"), 18, ThemeColors::danger()},
                               QStringLiteral("Clear Selection"), [this] { clearSelection(); });
    clear->setObjectName(QStringLiteral("whatsAppCustomerClearSelection"));
    clear->setAccessibleName(QStringLiteral("Clear Selection"));
    clear->setStyleSheet(themed(QStringLiteral("color: @danger;")));
    clear_ = clear;
    actions->addWidget(selectAll_);
    actions->addStretch(1);
    actions->addWidget(clear_);
    column->addLayout(actions);

    auto* divider = new QFrame();
    divider->setFixedHeight(1);
    divider->setStyleSheet(themed(QStringLiteral("background: @line;")));
    column->addWidget(divider);

    // The list is in the dialog before its delegate measures the check box in it.
    body_ = new BodyPages(this);
    spinnerPage_ = new QWidget();
    auto* centre = new QVBoxLayout(spinnerPage_);
    centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    body_->addPage(spinnerPage_);
    list_ = new CustomerChoiceView(body_);
    list_->setObjectName(QStringLiteral("whatsAppCustomerList"));
    list_->setAccessibleName(QStringLiteral("Customers"));
    list_->setFrameShape(QFrame::NoFrame);
    // The view's own selection is off because a customer is chosen by the check state in the
    // model, which outlasts a reload of the rows.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // An opaque page under the rows: a scroll step then copies what stays in view instead of
    // painting every row again.
    list_->viewport()->setAutoFillBackground(true);
    QPalette page = list_->viewport()->palette();
    page.setColor(QPalette::Base, ThemeColors::surface());
    page.setColor(QPalette::Window, ThemeColors::surface());
    list_->viewport()->setPalette(page);
    // The model and the delegate are made children of the list because a view does not take
    // ownership of either when they are set.
    rows_ = new CustomerChoiceModel(list_);
    list_->setModel(rows_);
    delegate_ = new CustomerChoiceDelegate(list_);
    list_->setItemDelegate(delegate_);
    // One turn runs from 0 to 1 in 1.4 seconds, and a loop count of -1 repeats it until stopped.
    // updateBody starts and stops it together with the loading row.
    spinnerTurn_ = new QVariantAnimation(this);
    spinnerTurn_->setDuration(1400);
    spinnerTurn_->setStartValue(0.0);
    spinnerTurn_->setEndValue(1.0);
    spinnerTurn_->setLoopCount(-1);
    connect(spinnerTurn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& turn) {
        delegate_->setSpinnerTurn(turn.toReal());
        // The loading row's index equals customerCount(): after 40 customers, rows 0 to 39, it is
        // row 40. Without that row the index would be past the end, so there is nothing to
        // repaint.
        if (!rows_->showsLoadingRow())
            return;
        // Only the ring's row is painted again, and only while it is in view.
        const QRect row = list_->visualRect(rows_->index(rows_->customerCount()));
        if (row.intersects(list_->viewport()->rect()))
            list_->viewport()->update(row);
    });
    // Ticks set in the view, by setTicked or by the two selection buttons all arrive here through
    // the model, so none of those paths has to refresh the count itself.
    connect(rows_, &CustomerChoiceModel::ticksChanged, this,
            &WhatsAppCustomerSelectDialog::updateSelection);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &WhatsAppCustomerSelectDialog::onScrolled);
    new SmoothScrollWrapper(list_, {}, this);
    body_->addPage(list_);
    emptyPage_ = new QWidget();
    auto* emptyColumn = new QVBoxLayout(emptyPage_);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    EmptyStateWidget::Options options;
    options.icon = QStringLiteral("people");
    options.message = QStringLiteral("No customers found");
    auto* empty = new EmptyStateWidget(options);
    empty->setObjectName(QStringLiteral("whatsAppCustomerEmpty"));
    emptyColumn->addWidget(empty);
    body_->addPage(emptyPage_);
    column->addWidget(body_, 1);

    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    auto* cancel = new NormalTextButton(QStringLiteral("Cancel"), [this] { finish(QVariant()); });
    cancel->setObjectName(QStringLiteral("whatsAppCustomerCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel_ = cancel;
    auto* send = new NormalButton(QStringLiteral("Send Template"), [this] {
        // updateSelection already disables the button at zero ticks; this test keeps the handler
        // itself from closing the dialog without a choice.
        if (rows_->tickCount() > 0)
            finish(QVariant(result()));
    });
    send->setObjectName(QStringLiteral("whatsAppCustomerSend"));
    send->setAccessibleName(QStringLiteral("Send Template"));
    send_ = send;
    footer->addWidget(cancel_);
    footer->addWidget(send_);
    column->addLayout(footer);

    // Both calls use the labels, buttons, model and pages made above, so they must stay after
    // them. The first load starts last, as it runs updateBody itself before it waits.
    updateSelection();
    updateBody();
    platform::async::fireAndForget(fetchCustomers(true), this);
}

WhatsAppCustomerSelectDialog::~WhatsAppCustomerSelectDialog() {
    // No search fires after the dialog closed.
    searchDebounce_.cancel();
    ++generation_;
}

// In a window of 1200 by 800 this gives 1140 by 680. When the dialog is its own window, its hint
// would depend on its own current size, so the layout's hint is used instead.
QSize WhatsAppCustomerSelectDialog::sizeHint() const {
    // 95 % of the window's width and 85 % of its height (the dialog layer keeps its own
    // margins inside the window).
    if (const QWidget* top = window(); top && top != this)
        return {int(top->width() * 0.95), int(top->height() * 0.85)};
    return QWidget::sizeHint();
}

void WhatsAppCustomerSelectDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown (and so polished), while the first page is on its way: the rows' box is drawn
    // now rather than in the frame the page lands in.
    delegate_->keepUntickedBox();
}

// The shared way out for close, cancel and send. The waiting search is cancelled first so that it
// starts no load while the overlay closes.
void WhatsAppCustomerSelectDialog::finish(const QVariant& value) {
    searchDebounce_.cancel();
    platform::ui::OverlayHost::closeEnclosing(this, value);
}

// The part before co_await runs within the call, so the flags are already set when the caller goes
// on. A reset load starts even while another load is under way and makes that one stale; a
// next-page load is turned away while a load is marked as running or once the pages have ended.
QCoro::Task<> WhatsAppCustomerSelectDialog::fetchCustomers(bool reset) {
    if (reset) {
        // Raised before anything else changes, so that answers to earlier loads no longer match.
        // The query and the type are left as the caller set them, and clearRows leaves the ticks
        // alone.
        ++generation_;
        currentPage_ = 1;
        rows_->clearRows();
        hasMore_ = true;
        isLoading_ = true;
    } else {
        if (!hasMore_ || isLoadingMore_ || isLoading_)
            co_return;
        isLoadingMore_ = true;
    }
    // Runs before the wait so that a reset, which has just emptied the rows and set isLoading_,
    // shows the spinner page while the search is under way.
    updateBody();
    // Copied now because generation_ can move on during the wait; landPage compares the two.
    const quint64 generation = generation_;
    // The dialog can be destroyed during the wait. After co_await no member may be touched until
    // this pointer has been checked.
    QPointer<WhatsAppCustomerSelectDialog> self(this);
    auto fetching = searchCustomerChoices(searchQuery_, currentPage_, selectedType_);
    QList<CustomerChoice> page;
    try {
        page = co_await std::move(fetching);
    } catch (...) {
        // A failed search is treated like an empty page: addPage ends the paging, and the
        // customers already loaded stay in the list.
        page.clear();
    }
    if (!self)
        co_return;
    landPage(generation, reset, page);
}

void WhatsAppCustomerSelectDialog::landPage(quint64 generation, bool reset,
                                            const QList<CustomerChoice>& page) {
    // If a load started in generation 3 and the user then picks another type, generation_ is 4 and
    // the old answer is dropped here. isLoading_ must stay as it is, because the newer reset may
    // still be waiting and clearing it would swap its spinner for the empty state.
    if (generation != generation_) {
        // A newer reset load owns the list and the flags now.
        if (!reset)
            isLoadingMore_ = false;
        return;
    }
    isLoading_ = false;
    isLoadingMore_ = false;
    addPage(page);
}

void WhatsAppCustomerSelectDialog::addPage(const QList<CustomerChoice>& page) {
    // Only an empty page ends the paging, not a short one: after pages of 20, 20 and 5 customers a
    // fourth request is needed, and its empty answer clears hasMore_.
    if (page.isEmpty()) {
        hasMore_ = false;
    } else {
        // The spinner row goes before the rows are inserted, so they land after the last
        // customer.
        rows_->setLoadingRow(false);
        rows_->appendPage(page);
        // currentPage_ is the page to ask for next, so it moves on only once a page has landed. It
        // advances by the page received, even if appendPage left out some of its customers.
        ++currentPage_;
    }
    updateBody();
}

int WhatsAppCustomerSelectDialog::loadedCount() const {
    return rows_->customerCount();
}

QStringList WhatsAppCustomerSelectDialog::selectedIds() const {
    return rows_->tickOrder();
}

// A view puts off its layout after model changes; this carries it out at once, so that row
// positions are up to date for the caller.
void WhatsAppCustomerSelectDialog::layoutNow() {
    list_->doItemsLayout();
}

bool WhatsAppCustomerSelectDialog::showsLoadingRow() const {
    return rows_->showsLoadingRow();
}

bool WhatsAppCustomerSelectDialog::spinnerTurns() const {
    return spinnerTurn_->state() == QAbstractAnimation::Running;
}

bool WhatsAppCustomerSelectDialog::showsSpinner() const {
    return body_->current() == spinnerPage_;
}

bool WhatsAppCustomerSelectDialog::showsEmptyState() const {
    return body_->current() == emptyPage_;
}

// searchQuery_ changes only when the debounced action runs. Until then a next page is still asked
// for with the query that the rows on show came from.
void WhatsAppCustomerSelectDialog::onSearchChanged(const QString& text) {
    QPointer<WhatsAppCustomerSelectDialog> self(this);
    searchDebounce_.run([self, text] {
        if (!self)
            return;
        self->searchQuery_ = text.trimmed();
        platform::async::fireAndForget(self->fetchCustomers(true), self.data());
    });
}

// A search still waiting in the debounce is not cancelled: when it runs, it starts a reset of its
// own that uses the new type as well, and the later generation wins.
void WhatsAppCustomerSelectDialog::chooseType(const QString& type) {
    selectedType_ = type;
    platform::async::fireAndForget(fetchCustomers(true), this);
}

// Asks for the next page before the end is reached, once the bar is within kNextPageDistance of
// its maximum. Many scroll steps can meet this condition during one load; the flag checks in
// fetchCustomers turn the extra calls away.
void WhatsAppCustomerSelectDialog::onScrolled(int value) {
    QScrollBar* bar = list_->verticalScrollBar();
    if (value >= bar->maximum() - kNextPageDistance)
        platform::async::fireAndForget(fetchCustomers(false), this);
}

void WhatsAppCustomerSelectDialog::setTicked(int row, bool ticked) {
    rows_->setTicked(row, ticked);
}

// Ticks every loaded customer, including rows scrolled out of view, but none from pages that have
// not been fetched.
void WhatsAppCustomerSelectDialog::selectAllVisible() {
    rows_->tickAll();
}

// Also drops the ticks of customers who are no longer in the list, such as those ticked under an
// earlier search.
void WhatsAppCustomerSelectDialog::clearSelection() {
    rows_->clearTicks();
}

// The number covers all ticks, not just those on show: two customers ticked under one search and
// one more under the next give "3 customer(s) selected".
void WhatsAppCustomerSelectDialog::updateSelection() {
    const int ticked = rows_->tickCount();
    count_->setText(QString::number(ticked) + QStringLiteral(" customer(s) selected"));
    send_->setEnabled(ticked > 0);
}

// Derives the loading row, its animation and the shown page from the rows, hasMore_ and
// isLoading_, so it has to run after any of these change. With 20 customers and hasMore_ set, the
// list shows with a turning ring in row 20; with no customers, isLoading_ decides between the
// spinner page and the empty state.
void WhatsAppCustomerSelectDialog::updateBody() {
    const bool noRows = rows_->customerCount() == 0;
    // Set before the animation is handled, because the test below asks the model whether the row
    // is there.
    rows_->setLoadingRow(!noRows && hasMore_);
    if (!rows_->showsLoadingRow())
        spinnerTurn_->stop();
    else if (spinnerTurn_->state() != QAbstractAnimation::Running)
        spinnerTurn_->start();
    if (!noRows)
        body_->setCurrent(list_);
    else
        body_->setCurrent(isLoading_ ? spinnerPage_ : emptyPage_);
}

} // namespace corvane
