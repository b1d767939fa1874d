#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QStringList kCustomerTypes{QStringLiteral("customer"), QStringLiteral("account_customer"),
                                 QStringLiteral("customer_lead")};

QString idText(const CustomerListData& customer) {
    return QString::number(*customer.id);
}

} // namespace

QString WhatsAppCustomerSelectDialog::titleOf(const CustomerListData& customer) {
    return customer.username.value_or(QStringLiteral("Unnamed Customer"));
}

QStringList WhatsAppCustomerSelectDialog::linesOf(const CustomerListData& customer) {
    QStringList lines;
    if (customer.phoneno && !customer.phoneno->isEmpty()) {
        QString phone = QStringLiteral("Phone: ");
        if (customer.countryCode && !customer.countryCode->isEmpty())
            phone += QLatin1Char('+') + *customer.countryCode + QLatin1Char(' ');
        lines << phone + *customer.phoneno;
    }
    if (customer.companyName && !customer.companyName->isEmpty())
        lines << QStringLiteral("Company: ") + *customer.companyName;
    return lines;
}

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
    : QWidget(parent)
    , lists_(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); })) {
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

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("whatsAppCustomerList"));
    list_->setAccessibleName(QStringLiteral("Customers"));
    list_->setRowInsets(0, 8);
    list_->setRows([this] { return int(customers_.size()); },
                   [this](QWidget* parent, int index) { return buildRow(parent, index); });
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &WhatsAppCustomerSelectDialog::onScrolled);
    column->addWidget(list_, 1);

    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    auto* cancel = new NormalTextButton(QStringLiteral("Cancel"), [this] { finish(QVariant()); });
    cancel->setObjectName(QStringLiteral("whatsAppCustomerCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    cancel_ = cancel;
    auto* send = new NormalButton(QStringLiteral("Send Template"), [this] {
        if (!order_.isEmpty())
            finish(QVariant(result()));
    });
    send->setObjectName(QStringLiteral("whatsAppCustomerSend"));
    send->setAccessibleName(QStringLiteral("Send Template"));
    send_ = send;
    footer->addWidget(cancel_);
    footer->addWidget(send_);
    column->addLayout(footer);

    updateSelection();
    updateBody();
    platform::async::fireAndForget(fetchCustomers(true), this);
}

WhatsAppCustomerSelectDialog::~WhatsAppCustomerSelectDialog() {
    // No search fires after the dialog closed.
    searchDebounce_.cancel();
    ++generation_;
    delete list_;
}

QSize WhatsAppCustomerSelectDialog::sizeHint() const {
    // 95 % of the window's width and 85 % of its height (the dialog layer keeps its own
    // margins inside the window).
    if (const QWidget* top = window(); top && top != this)
        return {int(top->width() * 0.95), int(top->height() * 0.85)};
    return QWidget::sizeHint();
}

void WhatsAppCustomerSelectDialog::finish(const QVariant& value) {
    searchDebounce_.cancel();
    platform::ui::OverlayHost::closeEnclosing(this, value);
}

QCoro::Task<> WhatsAppCustomerSelectDialog::fetchCustomers(bool reset) {
    if (reset) {
        ++generation_;
        currentPage_ = 1;
        customers_.clear();
        hasMore_ = true;
        isLoading_ = true;
        list_->rowsReset();
    } else {
        if (!hasMore_ || isLoadingMore_ || isLoading_)
            co_return;
        isLoadingMore_ = true;
    }
    updateBody();
    const quint64 generation = generation_;
    QPointer<WhatsAppCustomerSelectDialog> self(this);
    std::shared_ptr<CustomListController> lists = lists_;
    auto fetching = lists->fetchCustomersList(searchQuery_, currentPage_, selectedType_);
    QList<CustomerListData> page;
    try {
        page = co_await std::move(fetching);
    } catch (...) {
        page.clear();
    }
    if (!self)
        co_return;
    if (generation != generation_) {
        // A newer reset load owns the list and the flags now.
        if (!reset)
            isLoadingMore_ = false;
        co_return;
    }
    isLoading_ = false;
    isLoadingMore_ = false;
    addPage(page);
}

void WhatsAppCustomerSelectDialog::addPage(const QList<CustomerListData>& page) {
    if (page.isEmpty()) {
        hasMore_ = false;
    } else {
        const int first = int(customers_.size());
        int added = 0;
        for (const CustomerListData& customer : page)
            if (customer.id) {
                customers_.append(customer);
                ++added;
            }
        ++currentPage_;
        if (added > 0 && first > 0)
            list_->rowsInserted(first, first + added - 1);
        else
            list_->rowsReset();
    }
    updateBody();
}

void WhatsAppCustomerSelectDialog::onSearchChanged(const QString& text) {
    QPointer<WhatsAppCustomerSelectDialog> self(this);
    searchDebounce_.run([self, text] {
        if (!self)
            return;
        self->searchQuery_ = text.trimmed();
        platform::async::fireAndForget(self->fetchCustomers(true), self.data());
    });
}

void WhatsAppCustomerSelectDialog::chooseType(const QString& type) {
    selectedType_ = type;
    platform::async::fireAndForget(fetchCustomers(true), this);
}

void WhatsAppCustomerSelectDialog::onScrolled(int value) {
    QScrollBar* bar = list_->verticalScrollBar();
    if (value >= bar->maximum() - kNextPageDistance)
        platform::async::fireAndForget(fetchCustomers(false), this);
}

void WhatsAppCustomerSelectDialog::setTicked(int row, bool ticked) {
    if (row < 0 || row >= customers_.size() || !customers_.at(row).id)
        return;
    const QString id = idText(customers_.at(row));
    if (ticked && !selected_.contains(id)) {
        selected_.insert(id, customers_.at(row));
        order_.append(id);
    } else if (!ticked && selected_.contains(id)) {
        selected_.remove(id);
        order_.removeAll(id);
    }
    updateSelection();
}

void WhatsAppCustomerSelectDialog::selectAllVisible() {
    for (const CustomerListData& customer : customers_) {
        if (!customer.id)
            continue;
        const QString id = idText(customer);
        if (selected_.contains(id))
            continue;
        selected_.insert(id, customer);
        order_.append(id);
    }
    updateSelection();
    list_->rowsChanged(0, int(customers_.size()) - 1);
}

void WhatsAppCustomerSelectDialog::clearSelection() {
    selected_.clear();
    order_.clear();
    updateSelection();
    if (!customers_.isEmpty())
        list_->rowsChanged(0, int(customers_.size()) - 1);
}

void WhatsAppCustomerSelectDialog::updateSelection() {
    count_->setText(QString::number(order_.size()) + QStringLiteral(" customer(s) selected"));
    send_->setEnabled(!order_.isEmpty());
    for (int row = 0; row < customers_.size(); ++row)
        if (QCheckBox* box = checkBoxAt(row)) {
            const QSignalBlocker quiet(box);
            box->setChecked(selected_.contains(idText(customers_.at(row))));
        }
}

void WhatsAppCustomerSelectDialog::updateBody() {
    list_->setLoadingMore(!customers_.isEmpty() && hasMore_);
    if (!customers_.isEmpty()) {
        list_->setPlaceholder(nullptr);
        return;
    }
    if (isLoading_) {
        auto* spinner = new QWidget();
        auto* centre = new QVBoxLayout(spinner);
        centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
        list_->setPlaceholder(spinner);
        return;
    }
    EmptyStateWidget::Options options;
    options.icon = QStringLiteral("people");
    options.message = QStringLiteral("No customers found");
    auto* empty = new EmptyStateWidget(options);
    empty->setObjectName(QStringLiteral("whatsAppCustomerEmpty"));
    list_->setPlaceholder(empty);
}

QCheckBox* WhatsAppCustomerSelectDialog::checkBoxAt(int row) const {
    QWidget* card = list_->cardAt(row);
    return card ? card->findChild<QCheckBox*>(QStringLiteral("whatsAppCustomerCheck")) : nullptr;
}

QWidget* WhatsAppCustomerSelectDialog::buildRow(QWidget* parent, int index) {
    if (index < 0 || index >= customers_.size())
        return nullptr;
    const CustomerListData& customer = customers_.at(index);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("whatsAppCustomerRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 8, 4, 8);
    line->setSpacing(10);
    auto* box = new QCheckBox(row);
    box->setObjectName(QStringLiteral("whatsAppCustomerCheck"));
    box->setAccessibleName(titleOf(customer));
    box->setChecked(selected_.contains(idText(customer)));
    connect(box, &QCheckBox::toggled, this,
            [this, index](bool ticked) { setTicked(index, ticked); });
    line->addWidget(box, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout();
    words->setSpacing(2);
    auto* name = new QLabel(titleOf(customer), row);
    name->setObjectName(QStringLiteral("whatsAppCustomerName"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 14px; font-weight: 600;")));
    words->addWidget(name);
    for (const QString& text : linesOf(customer)) {
        auto* detailLine = new QLabel(text, row);
        detailLine->setObjectName(QStringLiteral("whatsAppCustomerLine"));
        detailLine->setTextFormat(Qt::PlainText);
        detailLine->setStyleSheet(
            themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
        words->addWidget(detailLine);
    }
    line->addLayout(words, 1);
    auto* divider = new QFrame(row);
    divider->setFixedHeight(1);
    divider->setStyleSheet(themed(QStringLiteral("background: @softLine;")));
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->setParent(holder);
    divider->setParent(holder);
    column->addWidget(row);
    column->addWidget(divider);
    return holder;
}

} // namespace corvane
