/*
 * Builds the employee list page as a column of app bar, paged card list with the search box as its
 * top bar, and add button, and wires them to the observables and callbacks in its parameters. The
 * paged list asks buildCard for a card by index, and each card works on its own copy of the row.
 * Actions travel outward through the callbacks, and new data comes back through the records
 * observable, whose change resets the rows. The search text is shared with the host, so clearing
 * it always sets the observable and then reports the empty text.
 */
#include "corvane/widget/screen/employee/generic/generic_employee_list.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/employee/employee_card_config.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/state/rx_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Makes a card reachable by Tab: Enter or Return opens its employee, and the focused card
// shows the focus ring. Lives on the card and keeps the card's record.
class CardKeys final : public QObject {
public:
    // The card is the parent of both this object and the ring, so they go when the card goes and
    // nobody has to keep the pointer. The row is a copy, so Enter still opens the same employee if
    // the records change while the card exists.
    CardKeys(QWidget* card, EmployeeListData row, GenericEmployeeListParams::RowAction onEdit)
        : QObject(card)
        , card_(card)
        , row_(std::move(row))
        , onEdit_(std::move(onEdit)) {
        card->setFocusPolicy(Qt::TabFocus);
        ring_ = new QFrame(card);
        ring_->setObjectName(QStringLiteral("employeeCardFocusRing"));
        // The ring lies over the whole card; without this it would swallow the clicks meant for
        // the card and its buttons.
        ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
        ring_->setStyleSheet(themed(QStringLiteral("QFrame#employeeCardFocusRing { border: 2px "
                                                   "solid @focusRing; border-radius: 16px; }")));
        ring_->hide();
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != card_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            // One path serves all three events: Qt has already updated the focus when FocusIn or
            // FocusOut arrives, so hasFocus() tells which it was, and a resize moves a visible
            // ring along. The ring stops kSpacing above the widget's bottom edge, and raise() puts
            // it over the card's other children.
            ring_->setGeometry(card_->rect().adjusted(0, 0, 0, -AllCustomCard::kSpacing));
            ring_->setVisible(card_->hasFocus());
            ring_->raise();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Without an edit action the key is not consumed and goes on to the card like any
            // other key.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && onEdit_) {
                platform::async::fireAndForget(onEdit_(row_), this);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QWidget* card_;
    QFrame* ring_ = nullptr;
    EmployeeListData row_;
    GenericEmployeeListParams::RowAction onEdit_;
};

} // namespace

// The text is not trimmed, so a single space already counts as a search.
QString GenericEmployeeList::emptyText(const QString& search) {
    return search.isEmpty() ? QStringLiteral("No Employees Found")
                            : QStringLiteral("No Employees are currently available");
}

// searchText is dereferenced here and must not be null; the host's callbacks may be left empty, as
// each is tested when it is called.
GenericEmployeeList::GenericEmployeeList(GenericEmployeeListParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("genericEmployeeList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* appBar = customAppBar(params_.title, {}, this);
    appBar->setObjectName(QStringLiteral("employeeListAppBar"));
    column->addWidget(appBar);

    search_ = new CustomSearchField(*params_.searchText, QStringLiteral("Search"),
                                    [this](const QString& text) {
                                        if (params_.onSearchChanged)
                                            params_.onSearchChanged(text);
                                    });
    search_->setObjectName(QStringLiteral("employeeSearchField"));
    search_->setInputFormatters(TextInputFormatterList{});
    // The observable is emptied before the report, so a handler that reads searchText instead of
    // its argument also finds it empty.
    search_->setOnClear([this] {
        params_.searchText->set(QString());
        if (params_.onSearchChanged)
            params_.onSearchChanged(QString());
    });

    body_ = new PagedListView(this);
    body_->setObjectName(QStringLiteral("employeeList"));
    body_->setOpaquePage();
    body_->setTopBar(search_);
    PagedListView::Config config;
    config.isLoading = params_.isLoading;
    config.isLoadingMore = params_.isLoadingMore;
    config.hasFetched = params_.hasFetched;
    config.count = PagedListView::countOf(params_.records);
    config.idAt = PagedListView::idsOf(params_.records);
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    // Reads the search at the time of the call, so the message follows the current text.
    config.emptyText = [this] { return emptyText(params_.searchText->get()); };
    config.onRefresh = [this] {
        if (params_.onRefresh)
            params_.onRefresh();
    };
    config.onLoadMore = [this] {
        if (params_.onLoadMore)
            params_.onLoadMore();
    };
    body_->configure(std::move(config));
    if (QAbstractButton* again = body_->refreshButton(); again && again->accessibleName().isEmpty())
        again->setAccessibleName(QStringLiteral("Refresh"));
    column->addWidget(body_, 1);

    add_ = new NormalButton(
        QStringLiteral("Add Employee"),
        [this] {
            if (params_.onAdd)
                params_.onAdd();
        },
        this);
    add_->setObjectName(QStringLiteral("addEmployeeButton"));
    add_->setAccessibleName(QStringLiteral("Add Employee"));
    add_->setPadding(QMargins(16, 8, 16, 16));
    column->addWidget(add_);

    PagedListView* shown = body_;
    if (params_.records)
        watches_.push_back(
            params_.records->listen([shown](const QList<Row>&) { shown->rowsReset(); }));
    // The rows stay as they are when only the search text changes; a repaint is enough to bring
    // the empty message up to date.
    watches_.push_back(params_.searchText->listen([shown](const QString&) { shown->update(); }));

    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    // The first check waits for the event loop, because during construction the list has not been
    // shown yet.
    QTimer::singleShot(0, this, [this] { routeWatcher_->check(); });
}

// The subscriptions are dropped first, so no change made from here on calls back into the list.
// The shared controller is only looked up, and its selected index becomes -1, which is no row's
// index.
GenericEmployeeList::~GenericEmployeeList() {
    watches_.clear();
    if (const auto lists = platform::state::Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
}

// Acts only on the change from not current to current: the reports true, true, false, true clear
// the search twice, at the first and the last.
void GenericEmployeeList::onRouteCurrent(bool current) {
    if (current && !wasCurrent_) {
        QTimer::singleShot(0, this, [self = QPointer<GenericEmployeeList>(this)] {
            // Checked again when the timer fires, since the page may have been hidden in the
            // meantime.
            if (self && self->isVisible())
                self->_clearSearch();
        });
    }
    wasCurrent_ = current;
}

void GenericEmployeeList::_clearSearch() {
    params_.searchText->set(QString());
    // Focus outside this list, for example in another window, is left alone.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    if (params_.onSearchChanged)
        params_.onSearchChanged(QString());
}

// Gives null when there are no records or the index is outside them, as can happen if the list
// shrank after the index was asked for.
QWidget* GenericEmployeeList::buildCard(QWidget* parent, int index,
                                        std::shared_ptr<RecordCardState> state) {
    if (!params_.records || index < 0 || index >= params_.records->size())
        return nullptr;
    const Row& row = params_.records->at(index);
    EmployeeCardConfig<Row> card;
    // The card's callbacks share this copy, so they do not depend on the row staying in the list.
    card.item = std::make_shared<const Row>(row);
    card.index = index;
    card.getId = params_.getId;
    card.getHeadline = params_.getJobTitle;
    card.getOwnerName = params_.getName;
    card.getStatus = params_.getStatus;
    card.getOwnerMobileNumber = params_.getPhone;
    // The phone number (with its country code) is the card's one subtitle line.
    card.getFirstSubtitle = [phoneOf = params_.getPhone,
                             codeOf = params_.getCountryCode](const Row& r) {
        // Code "+1" and phone " 555 0100 " give "+1 555 0100"; without a code the line is "555
        // 0100". A blank phone gives no subtitle at all, even when there is a code.
        const QString phone = phoneOf ? phoneOf(r).value_or(QString()).trimmed() : QString();
        if (phone.isEmpty())
            return std::optional<QString>();
        const QString code = codeOf ? codeOf(r).value_or(QString()).trimmed() : QString();
        return std::optional<QString>(code.isEmpty() ? phone : code + QLatin1Char(' ') + phone);
    };
    card.getCountryCode = params_.getCountryCode;
    card.getEmail = params_.getEmail;
    card.getTimeAgo = params_.getTimeAgo;
    card.hideMeterReading = &hideMeterReading_;
    // Adapts an action that takes a row by value to the card's form, which passes a shared record.
    // A missing action stays an empty function instead of a wrapper that would fail when called.
    const auto bind =
        [](const GenericEmployeeListParams::RowAction& action) -> AllCustomCardConfig<Row>::Action {
        if (!action)
            return {};
        return [action](std::shared_ptr<const Row> record) { return action(*record); };
    };
    card.onTap = bind(params_.onEdit);
    card.onCall = bind(params_.onCall);
    card.onWhatsApp = bind(params_.onWhatsApp);
    const auto change = params_.onStatusChange;
    // Captures the handler by value, so the dropdown does not reach back into the list. With no
    // handler, update is passed on empty.
    card.buildStatusDropdown = [change](QString status, QString id) -> QWidget* {
        StatusDropdownHelper::StatusUpdate update;
        if (change)
            update = [change](QString recordId, QString picked) {
                return change(std::move(recordId), std::move(picked));
            };
        return StatusDropdownHelper::buildEmployeeStatusDropdown(status, id, {}, update);
    };
    if (params_.buildExtraSection)
        card.buildHeaderCustomContent = params_.buildExtraSection;
    QWidget* built = makeEmployeeCard(card, parent, std::move(state));
    built->setObjectName(QStringLiteral("employeeCard_") +
                         (params_.getId ? params_.getId(row) : QString()));
    built->setAccessibleName(params_.getName ? params_.getName(row).value_or(QString())
                                             : QString());
    // Not stored, because the card owns it; every card built gets its own.
    new CardKeys(built, row, params_.onEdit);
    return built;
}

} // namespace corvane
