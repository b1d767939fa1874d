/*
 * Shows the users selected for a campaign and lets them be removed one by one or all at once. The
 * dialog keeps no copy of the selection: list, total and empty text all follow the controller's
 * selectedUsers, and the buttons change that list directly. Every way out that the dialog handles
 * goes through close, which reports to the enclosing overlay whether "Clear All" was used.
 */
#include "corvane/screens/whatsapp/campaigns/campaign_recipients_dialog.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

// The dialog shares ownership of the controller, since its rows, buttons and subscription use it
// for as long as the dialog exists.
CampaignRecipientsDialog::CampaignRecipientsDialog(
    std::shared_ptr<WhatsAppCampaignController> controller, int windowHeight, QWidget* parent)
    : QFrame(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("campaignRecipientsDialog"));
    setAccessibleName(QStringLiteral("Selected Users Preview"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral(
        "QFrame#campaignRecipientsDialog { background: @surface; border-radius: 16px; }")));
    // Three quarters of the window's height, but at least 240: a window of 800 gives 600, while
    // one of 300 would give 225 and is raised to 240.
    setFixedSize(kWidth, qMax(240, windowHeight * 3 / 4));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout();
    auto* words = new QVBoxLayout();
    words->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Selected Users Preview"));
    title->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 17px; font-weight: 700;")));
    total_ = new QLabel();
    total_->setObjectName(QStringLiteral("recipientsTotal"));
    total_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 13px;")));
    words->addWidget(title);
    words->addWidget(total_);
    header->addLayout(words, 1);
    auto* closeButton = new QToolButton();
    closeButton->setObjectName(QStringLiteral("recipientsClose"));
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setToolTip(QStringLiteral("Close"));
    closeButton->setAutoRaise(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("close"), 22, ThemeColors::headingText())));
    connect(closeButton, &QToolButton::clicked, this, [this] { close(false); });
    header->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(header);

    clearAll_ = new QPushButton(QStringLiteral("Clear All"));
    clearAll_->setObjectName(QStringLiteral("recipientsClearAll"));
    clearAll_->setAccessibleName(QStringLiteral("Clear All"));
    clearAll_->setCursor(Qt::PointingHandCursor);
    clearAll_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("delete_outline"), 18,
                                                              ThemeColors::danger())));
    clearAll_->setStyleSheet(themed(QStringLiteral(
        "QPushButton { color: @danger; background: transparent; border: none; font-size: 14px; "
        "font-weight: 600; padding: 4px 8px; }")));
    // Besides the list itself, the "all users" flag and the direct contact are reset, so no part
    // of the selection stays behind. Closing comes last, when the controller's state is already
    // complete for whoever receives the result.
    connect(clearAll_, &QPushButton::clicked, this, [this] {
        WhatsAppCampaignController* c = controller_.get();
        c->selectedUsers.clear();
        c->allUsersSelected.set(false);
        c->directContact.set(QString());
        close(true);
    });
    column->addWidget(clearAll_, 0, Qt::AlignLeft);

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("recipientsList"));
    list_->setAccessibleName(QStringLiteral("Selected users"));
    list_->setRowInsets(0, 8);
    WhatsAppCampaignController* c = controller_.get();
    // The list gets a live count and a row builder instead of the records, so each row is read
    // from the controller at the moment it is built.
    list_->setRows(PagedListView::countOf(&c->selectedUsers),
                   [this](QWidget* parent, int index) { return buildRow(parent, index); });
    list_->followRows(c->selectedUsers);
    column->addWidget(list_, 1);
    none_ = new QLabel(QStringLiteral("No users selected."));
    none_->setObjectName(QStringLiteral("recipientsNone"));
    none_->setAlignment(Qt::AlignCenter);
    none_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 14px;")));
    // Has the same stretch as the list. As refresh shows just one of the two, the empty text takes
    // over the space the list leaves.
    column->addWidget(none_, 1);

    watches_.push_back(c->selectedUsers.listen([this](const auto&) { refresh(); }));
    // The total label was created without text and both views are still in the layout, so this
    // first call brings them in line with the current selection.
    refresh();
}

CampaignRecipientsDialog::~CampaignRecipientsDialog() {
    // Ends the subscription before the labels and the list are destroyed with the base class,
    // because refresh uses them.
    watches_.clear();
}

// Finds the button by the object name buildRow gives it, so the two names must stay the same.
// Returns null when the list has no widget at that index.
QToolButton* CampaignRecipientsDialog::deleteButtonAt(int index) const {
    QWidget* row = list_->cardAt(index);
    return row ? row->findChild<QToolButton*>(QStringLiteral("recipientDelete")) : nullptr;
}

void CampaignRecipientsDialog::refresh() {
    const qsizetype count = controller_->selectedUsers.size();
    total_->setText(QStringLiteral("Total selected: ") + QString::number(count));
    list_->setVisible(count > 0);
    none_->setVisible(count == 0);
}

// Only the first call counts: the flag is never reset, so a second click or key press while the
// dialog is going away neither closes again nor changes the reported result.
void CampaignRecipientsDialog::close(bool cleared) {
    if (closing_)
        return;
    closing_ = true;
    platform::ui::OverlayHost::closeEnclosing(this, cleared);
}

QWidget* CampaignRecipientsDialog::buildRow(QWidget* parent, int index) {
    WhatsAppCampaignController* c = controller_.get();
    // The selection can shrink between the list's request and this call, so the index is checked
    // against the current size; an index outside it gives no row.
    if (index < 0 || index >= c->selectedUsers.size())
        return nullptr;
    // A copy, not a reference into the list, because the delete handler needs the record after the
    // list has changed.
    const CustomerListData customer = c->selectedUsers.at(index);
    auto* row = new QFrame(parent);
    row->setObjectName(QStringLiteral("recipientRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    // A missing name and an empty one both get the fallback. The dereference is reached only when
    // the name exists, since a missing one counts as empty in the test.
    const QString name = customer.username.value_or(QString()).isEmpty()
                             ? QStringLiteral("Unnamed Customer")
                             : *customer.username;
    row->setAccessibleName(name);
    row->setStyleSheet(
        themed(QStringLiteral("QFrame#recipientRow { border-bottom: 1px solid @line; }")));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 8, 4, 8);
    auto* words = new QVBoxLayout();
    words->setSpacing(2);
    auto* nameLabel = new QLabel(name);
    // By default a QLabel guesses the format and would render a name that looks like markup as
    // rich text; this shows the characters as they are. The phone label does the same.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 14px; font-weight: 600;")));
    words->addWidget(nameLabel);
    const QString phone = customer.phoneno.value_or(QString());
    // Without a phone number no second label is added, so the row holds just the name.
    if (!phone.isEmpty()) {
        auto* phoneLabel = new QLabel(phone);
        phoneLabel->setTextFormat(Qt::PlainText);
        phoneLabel->setStyleSheet(
            themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
        words->addWidget(phoneLabel);
    }
    line->addLayout(words, 1);
    auto* remove = new QToolButton();
    remove->setObjectName(QStringLiteral("recipientDelete"));
    // The buttons look alike in all rows, so the customer's name is what tells them apart for a
    // screen reader.
    remove->setAccessibleName(QStringLiteral("Remove ") + name);
    remove->setToolTip(QStringLiteral("Remove"));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("delete_outline"), 20,
                                                           ThemeColors::danger())));
    // Removes by record and not by index, because indexes shift: once row 0 is gone, the former
    // row 2 is at index 1, yet its button still names the right customer. Total and empty text are
    // updated through the subscription.
    connect(remove, &QToolButton::clicked, this, [this, customer] {
        controller_->removeDirectContact(customer);
        // Removing the last user closes the dialog too, but reports false: only "Clear All"
        // reports true.
        if (controller_->selectedUsers.size() == 0)
            close(false);
    });
    line->addWidget(remove);
    return row;
}

void CampaignRecipientsDialog::keyPressEvent(QKeyEvent* event) {
    // Returning without the base class leaves the event accepted, so Escape does not travel on to
    // the parent widget. Other keys get the default handling.
    if (event->key() == Qt::Key_Escape) {
        close(false);
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace corvane
