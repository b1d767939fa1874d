/*
 * Lets the user pick a garage: a chosen one is shown as a card, otherwise a searchable list
 * appears one page at a time. Pages are windows over the garages already loaded, moved by a shared
 * page index, and more are fetched only when the next page lies beyond them. The state belongs to
 * the `Source` passed in, so the owner sees the same page, search text and choice. Header and body
 * rebuild separately, which leaves the search box in place while results arrive. A ticket counter
 * keeps a pending page load from turning the page after a new search.
 */
#include "corvane/widget/screen/jobsheet/garage_selection_widget.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/screen/jobsheet/selected_garage_card.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::ui::makeMaterialIcon;
using platform::ui::RxRebuilder;

// HexArgb puts the alpha first and so preserves transparency: opaque red becomes "#ffff0000".
QString hex(const QColor& color) {
    return color.name(QColor::HexArgb);
}

// `accent` changes only the border colour and a property of the same name; whether the button can
// be pressed is up to the caller.
QPushButton* pagerButton(const QString& text, const char* name, bool accent) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("accent", accent);
    button->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid %1; "
                                         "border-radius: 8px; padding: 6px 12px; }"
                                         "QPushButton:disabled { color: %2; }")
                              .arg(hex(accent ? ThemeColors::accent() : AppColors::grey300),
                                   hex(AppColors::grey400)));
    return button;
}

} // namespace

// The observables and the home controller in `source` are used without a null test and must be
// set. The two callbacks and the two text controllers may be empty, as they are tested before use.
GarageSelectionWidget::GarageSelectionWidget(Source source, QWidget* parent)
    : QWidget(parent)
    , source_(std::move(source)) {
    setObjectName(QStringLiteral("garageSelectionWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    root_ = new RxRebuilder([this] { return build(); }, this);
    root_->watch(*source_.selectedGarage);
    layout->addWidget(root_);
}

GarageSelectionWidget::~GarageSelectionWidget() = default;

QList<GarageSelectionWidget::Garage> GarageSelectionWidget::pageOf(const QList<Garage>& garages,
                                                                   int index) {
    // Widened before the multiplication so that a large index cannot overflow int. If kPageSize
    // were 5, then with 12 garages index 2 would start at 10 and give the last two, and index 3
    // would start at 15 and give an empty list.
    const qsizetype start = qsizetype(index) * kPageSize;
    if (index < 0 || start >= garages.size())
        return {};
    return garages.mid(start, kPageSize);
}

// `next` is the position of the first garage on the following page. With a page size of 5 and
// exactly 5 garages loaded, 5 < 5 fails on the first page, and the answer then depends on whether
// the home controller reports more.
bool GarageSelectionWidget::hasMoreThanShown() const {
    const qsizetype next = qsizetype(source_.garagePageIndex->get() + 1) * kPageSize;
    return next < source_.home->userGarageList.size() || source_.home->garageHasMore.get();
}

void GarageSelectionWidget::previousPage() {
    const int index = source_.garagePageIndex->get();
    if (index >= 1)
        source_.garagePageIndex->set(index - 1);
}

// Turns the page at once when the next one is at least partly loaded. Otherwise it loads more, if
// there is more, and turns the page only once the result has arrived.
QCoro::Task<> GarageSelectionWidget::nextPage() {
    const int index = source_.garagePageIndex->get();
    const qsizetype next = qsizetype(index + 1) * kPageSize;
    if (next < source_.home->userGarageList.size()) {
        source_.garagePageIndex->set(index + 1);
        co_return;
    }
    if (!source_.home->garageHasMore.get())
        co_return;
    // The widget may be deleted during the wait, so everything needed afterwards is taken
    // beforehand. The shared pointer keeps the home controller alive through the load, and the
    // QPointer is tested first below because the ticket counter and the source belong to the
    // widget.
    const QPointer<GarageSelectionWidget> self(this);
    const auto ticket = nextLoads_.next();
    std::shared_ptr<GenericUserHomeController> home = source_.home;
    auto loading = home->loadMoreUserGarages();
    co_await std::move(loading);
    // A search that replaced the list meanwhile keeps the page it set.
    if (!self || !nextLoads_.isCurrent(ticket) || source_.garagePageIndex->get() != index)
        co_return;
    // Checked again because the load may have added nothing; the page then stays where it is
    // instead of moving to an empty one.
    if (next < home->userGarageList.size())
        source_.garagePageIndex->set(index + 1);
}

void GarageSelectionWidget::search(std::optional<QString> query) {
    // Outdates a page load still under way before the new search starts, so its completion cannot
    // move the page in the new results.
    nextLoads_.invalidate();
    if (source_.fetchGarages)
        source_.fetchGarages(std::move(query));
}

void GarageSelectionWidget::clearSelection() {
    // Emptying the choice is what makes the root swap the card for the list. The name text and the
    // flag are separate copies of that state and have to be reset with it.
    source_.selectedGarage->set(std::nullopt);
    if (source_.garageNameController)
        source_.garageNameController->clear();
    source_.isGarageSelected->set(false);
}

QWidget* GarageSelectionWidget::build() {
    if (const std::optional<Garage>& garage = source_.selectedGarage->get()) {
        const QPointer<GarageSelectionWidget> self(this);
        return new SelectedGarageCard(*garage, [self] {
            if (self)
                self->clearSelection();
        });
    }
    // The list widget is created anew each time a choice is cleared, but page and search text live
    // in the source and carry over.
    return buildList();
}

QWidget* GarageSelectionWidget::buildList() {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("garageList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new RxRebuilder([this]() -> QWidget* {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(makeMaterialIcon(QStringLiteral("store"), 22, ThemeColors::accent()));
        auto* title = new QLabel(tr("Select Garage/Shop"));
        title->setObjectName(QStringLiteral("garageListTitle"));
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
        line->addWidget(title, 1);
        if (source_.isLoadingGarages->get()) {
            auto* spinner = new QProgressBar;
            spinner->setObjectName(QStringLiteral("garageLoadingSpinner"));
            // An equal minimum and maximum of 0 puts a QProgressBar into its busy state, with no
            // percentage to show.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(18, 18);
            line->addWidget(spinner);
        }
        return row;
    });
    header->watch(*source_.isLoadingGarages);
    column->addWidget(header);

    const QPointer<GarageSelectionWidget> self(this);
    auto* searchBox =
        new CustomSearchField(*source_.garageSearchText, tr("Search by garage or shop name"),
                              [self](const QString& text) {
                                  if (self)
                                      self->search(text);
                              });
    searchBox->setObjectName(QStringLiteral("garageSearchField"));
    // Clears both holders of the search text, then searches with an empty string. That is a set
    // value, unlike the nullopt passed by the "Try Again" button.
    searchBox->setOnClear([self] {
        if (!self)
            return;
        if (self->source_.garageSearchController)
            self->source_.garageSearchController->clear();
        self->source_.garageSearchText->set(QString());
        self->search(QString());
    });
    column->addWidget(searchBox);

    // Watches what buildBody and the pager read, including the flag for further garages, which
    // only affects the look of the Next button.
    auto* body = new RxRebuilder([this] { return buildBody(); });
    body->setObjectName(QStringLiteral("garageListBody"));
    body->watch(source_.home->userGarageList);
    body->watch(source_.home->garageHasMore);
    body->watch(*source_.garagePageIndex);
    body->watch(*source_.isLoadingGarages);
    column->addWidget(body);
    return list;
}

QWidget* GarageSelectionWidget::buildBody() {
    const QList<Garage>& garages = source_.home->userGarageList.get();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (garages.isEmpty()) {
        // While a search runs with nothing loaded only the header's spinner shows.
        if (source_.isLoadingGarages->get())
            return body;
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("garageEmptyState"));
        auto* emptyColumn = new QVBoxLayout(empty);
        emptyColumn->addWidget(makeMaterialIcon(QStringLiteral("store"), 64, AppColors::grey400), 0,
                               Qt::AlignHCenter);
        auto* text = new QLabel(tr("No garages available nearby"));
        text->setObjectName(QStringLiteral("garageEmptyText"));
        text->setAlignment(Qt::AlignCenter);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(hex(AppColors::grey600)));
        emptyColumn->addWidget(text);
        auto* retry = new QPushButton(tr("Try Again"));
        retry->setObjectName(QStringLiteral("garageTryAgainButton"));
        retry->setFlat(true);
        retry->setCursor(Qt::PointingHandCursor);
        connect(retry, &QPushButton::clicked, this, [this] { search(std::nullopt); });
        emptyColumn->addWidget(retry, 0, Qt::AlignHCenter);
        column->addWidget(empty);
        return body;
    }
    const QPointer<GarageSelectionWidget> self(this);
    // A page index beyond the loaded garages gives no cards, but the pager is still added below,
    // so the user can go back.
    for (const Garage& garage : pageOf(garages, source_.garagePageIndex->get())) {
        SalesGarageCard::Params params;
        // A garage without an id gets an empty string, which cannot be mistaken for a garage
        // numbered 0.
        params.values.id = garage.id ? QString::number(*garage.id) : QString();
        params.values.name = garage.businessName.value_or(QString());
        params.values.city = garage.businessCity.value_or(QString());
        params.values.state = garage.businessState.value_or(QString());
        params.values.images = SelectedGarageCard::imageUrls(garage);
        // The garage is captured by value because the loop runs over a temporary list that is gone
        // by the time of a tap.
        params.onTap = [self, garage]() -> QCoro::Task<> {
            if (self && self->source_.selectGarage)
                self->source_.selectGarage(garage);
            co_return;
        };
        auto* card = new SalesGarageCard(std::move(params));
        card->setObjectName(QStringLiteral("garageCard"));
        column->addWidget(card);
    }
    column->addWidget(buildPager());
    return body;
}

QWidget* GarageSelectionWidget::buildPager() {
    auto* pager = new QWidget;
    pager->setObjectName(QStringLiteral("garagePager"));
    auto* row = new QHBoxLayout(pager);
    row->setContentsMargins(0, 0, 0, 0);
    const int index = source_.garagePageIndex->get();
    auto* previous =
        pagerButton(QStringLiteral("\u2039  ") + tr("Previous"), "garagePreviousButton", false);
    previous->setAccessibleName(tr("Previous"));
    previous->setEnabled(index >= 1);
    connect(previous, &QPushButton::clicked, this, [this] { previousPage(); });
    row->addWidget(previous);
    row->addStretch(1);
    // The index counts from 0 and the label from 1, so index 0 reads "Page 1".
    auto* page = new QLabel(tr("Page ") + QString::number(index + 1));
    page->setObjectName(QStringLiteral("garagePageLabel"));
    row->addWidget(page);
    row->addStretch(1);
    // Next stays enabled even on the last page and only loses its accent border; nextPage then
    // returns without doing anything.
    auto* next = pagerButton(tr("Next") + QStringLiteral("  \u203A"), "garageNextButton",
                             hasMoreThanShown());
    next->setAccessibleName(tr("Next"));
    // A click handler cannot await the coroutine, so the task is handed off. A second click during
    // a load takes a newer ticket, and the first load then no longer turns the page.
    connect(next, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(nextPage(), this); });
    row->addWidget(next);
    return pager;
}

} // namespace corvane
