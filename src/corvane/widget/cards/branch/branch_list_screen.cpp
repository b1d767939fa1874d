#include "corvane/widget/cards/branch/branch_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/cards/branch/branch_card.h"
#include "corvane/widget/cards/paged_list_body.h"
#include "corvane/widget/cards/paged_list_scroll_trigger.h"
#include "corvane/widget/cards/record_card_list.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/floating_add_button.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kBranchProfileRoute = QStringLiteral("/branchprofile");

} // namespace

BranchListScreen::BranchListScreen(QWidget* parent)
    : ControllerPage(BranchProfileController::findOrPut(), parent) {
    setObjectName(QStringLiteral("branchListPage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(palette);

    BranchProfileController* c = controller();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* reload = new QToolButton;
    reload->setObjectName(QStringLiteral("refreshButton"));
    reload->setText(QStringLiteral("Refresh"));
    reload->setToolTip(QStringLiteral("Refresh"));
    reload->setCursor(Qt::PointingHandCursor);
    connect(reload, &QToolButton::clicked, this, [this] { refresh(); });
    refresh_ = reload;
    AppBarOptions bar;
    bar.actions = {reload};
    column->addWidget(customAppBar(QStringLiteral("Branch List"), bar, this));

    auto* searchBox = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    search_ = new CustomSearchField(
        c->searchText, QStringLiteral("Search"),
        [c](const QString& text) { c->updateSearch(text); }, searchBox);
    search_->setOnClear([c] {
        c->searchText.set(QString());
        c->updateSearch(QString());
    });
    searchLayout->addWidget(search_);
    column->addWidget(searchBox);

    PagedListBody::Config body;
    body.isLoading = &c->isLoading;
    body.isLoadingMore = &c->isLoadingMore;
    body.count = [c] { return static_cast<int>(c->branchList.size()); };
    body.idAt = [c](int index) {
        const GetBranchListBranchs& row = c->branchList.at(index);
        return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
    };
    body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    body.emptyText = [c] {
        return c->searchText.get().isEmpty()
                   ? QStringLiteral("No Branches Found")
                   : QStringLiteral("No Branches match your search criteria");
    };
    body.onRefresh = [this] { refresh(); };
    body_ = new PagedListBody(body, this);
    column->addWidget(body_, 1);

    watches_.push_back(
        c->branchList.listen([this](const QList<GetBranchListBranchs>&) { body_->rowsReset(); }));
    watches_.push_back(c->searchText.listen([this](const QString&) { body_->update(); }));

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });

    add_ = new FloatingAddButton(
        QColor::fromRgb(kAccent), [this] { openBranch(QVariant()); }, this);

    const std::shared_ptr<BranchProfileController> shared = sharedController();
    new PagedListScrollTrigger(
        body_->list(), [shared] { return shared->branchList.isEmpty(); },
        [shared] { platform::async::fireAndForget(shared->fetchBranchList(), shared.get()); },
        [shared] { platform::async::fireAndForget(shared->loadMoreBranches(), shared.get()); });
}

BranchListScreen::~BranchListScreen() {
    watches_.clear();
}

void BranchListScreen::refresh() {
    platform::async::fireAndForget(controller()->refreshBranchList(), controller());
}

void BranchListScreen::openBranch(QVariant branch) {
    platform::async::fireAndForget(
        AppNavigation::toNamed(kBranchProfileRoute,
                               QVariantMap{{QStringLiteral("branchData"), std::move(branch)}}),
        this);
}

QWidget* BranchListScreen::buildCard(QWidget* parent, int index) {
    BranchProfileController* c = controller();
    if (index < 0 || index >= c->branchList.size())
        return nullptr;
    // The card with 12 below it, so that the cards stand 12 apart.
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 12);
    const QPointer<BranchListScreen> self(this);
    layout->addWidget(BranchCard::make(
        c->branchList.at(index),
        [self](GetBranchListBranchs branch) -> QCoro::Task<> {
            if (self)
                self->openBranch(QVariant::fromValue(branch));
            co_return;
        },
        row));
    return row;
}

} // namespace corvane
