/*
 * Lists the account groups in sections by main group, and adds, edits or deletes one of them
 * through a second page. The list page and the form page work on one AccountGroupController from
 * the registry, so a fetch started by either fills the same observable lists. Data flows one way:
 * the controller's values change, listeners run, and the widgets are redrawn from the current
 * values. A row's click or menu leads to the form or the delete question, and the list reloads
 * itself after the form closes with true. Steps that wait run as detached coroutines, which check
 * that their page still exists before they touch it again.
 */
#include "corvane/widget/screen/account/ui/account_group_screens.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/account_group_controller.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shown in place of the form and in place of the delete question, so both refusals read alike.
const QString kSystemGroup = QStringLiteral("System Group Cannot be edited or deleted");

// Returns the registered controller, or creates and registers one. initialize() runs here just for
// a controller made by this call; one found in the registry is taken as it is, with whatever text,
// selection and lists it already holds. That is why GroupForm has to fill or reset the fields
// itself when it opens.
std::shared_ptr<AccountGroupController> sharedController() {
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<AccountGroupController>())
        return registry.find<AccountGroupController>();
    auto controller = registry.put<AccountGroupController>(
        [] { return std::make_shared<AccountGroupController>(); });
    controller->initialize();
    return controller;
}

// Missing, empty and whitespace-only text become "--". Other text is returned untrimmed: the trim
// serves the test alone, so " Cash " keeps its spaces while "   " turns into dashes.
QString orDashes(const std::optional<QString>& text) {
    return text && !text->trimmed().isEmpty() ? *text : QStringLiteral("--");
}

// One group's row: a click edits, the context menu (right click, the menu key) offers edit and
// delete.
class GroupRow final : public QWidget {
public:
    // Both callbacks are called without a check, so neither may be empty. The strong focus policy
    // lets the row take focus by Tab as well as by click; without it the key handler below would
    // not be reached from the keyboard.
    GroupRow(std::function<void()> onTap, std::function<void(const QPoint&)> onMenu,
             QWidget* parent)
        : QWidget(parent)
        , onTap_(std::move(onTap))
        , onMenu_(std::move(onMenu)) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release and not on press, so dragging off the row before letting go cancels the
    // click. The event position and rect() are both in the row's own coordinates. Right button
    // releases are left out because they belong to the context menu.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onTap_();
    }
    // Key_Return is the main key and Key_Enter the one on the keypad, so both are tested. The menu
    // key has no pointer position, hence the menu opens at the row's centre, converted to global
    // coordinates. Other keys go to the base class, which ignores them so that they travel on to
    // the parent widget; swallowing them here would break scrolling and shortcuts.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            onTap_();
        else if (event->key() == Qt::Key_Menu)
            onMenu_(mapToGlobal(rect().center()));
        else
            QWidget::keyPressEvent(event);
    }
    // Passes the global position, since QMenu::popup() in showOptions() expects screen coordinates
    // and not the row's.
    void contextMenuEvent(QContextMenuEvent* event) override { onMenu_(event->globalPos()); }

private:
    std::function<void()> onTap_;
    std::function<void(const QPoint&)> onMenu_;
};

// Starts from the label's own font and changes just size and weight, so the family and other
// attributes stay those of the application. The weight arrives as an int and is cast back to the
// enum that setWeight() takes.
QLabel* cell(const QString& text, QWidget* parent, int weight = QFont::Normal) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    return label;
}

} // namespace

// ---- the list ----

AccountGroupListScreen::AccountGroupListScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(sharedController()) {
    setObjectName(QStringLiteral("accountGroupListScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ExportMenuOptions exports;
    // The menu entries differ in two strings alone: the file format and what is done with the
    // result. Print and WhatsApp both use "pdf" and differ from the PDF download by mode. The
    // lambda is copied into each entry, so the entries stay valid after the constructor has
    // returned.
    const auto run = [this](QString format, QString mode) {
        platform::async::fireAndForget(controller_->exportTo(format, mode), this);
    };
    exports.onExcel = [run] { run(QStringLiteral("excel"), QStringLiteral("download")); };
    exports.onPdf = [run] { run(QStringLiteral("pdf"), QStringLiteral("download")); };
    exports.onPrint = [run] { run(QStringLiteral("pdf"), QStringLiteral("print")); };
    exports.onWhatsapp = [run] { run(QStringLiteral("pdf"), QStringLiteral("whatsapp")); };
    exports.iconColor = ThemeColors::accent();
    QToolButton* exportMenu =
        CardActionHelper::buildExportMenu(QStringLiteral("Account Group Detail"), exports);
    exportMenu->setObjectName(QStringLiteral("accountGroupExportMenu"));
    exportMenu->setAccessibleName(QStringLiteral("Export"));
    AppBarOptions bar;
    bar.actions.append(exportMenu);
    column->addWidget(customAppBar(QStringLiteral("Account Group Detail"), bar, this));

    // Columns give either a flex share or a fixed width: 3 and 2 for the names, 40 for the
    // sequence. buildRow() repeats these numbers by hand, so a change here needs the same change
    // there or the cells no longer line up with their headings.
    list_ = new GenericAccountListLayout<AccountMasterData>(
        {{QStringLiteral("Group Name"), std::nullopt, 3},
         {QStringLiteral("Super Group"), std::nullopt, 2},
         {QStringLiteral("Seq"), 40, std::nullopt, Qt::AlignRight}},
        [this](const AccountMasterData& group, QWidget* parent) { return buildRow(group, parent); },
        this);
    // Hands the list the fetch task itself, so the list can tell when the refresh has ended.
    list_->setRefreshAction([this] { return controller_->fetchGroups(); });
    column->addWidget(list_, 1);

    auto* add = new FloatingAddButton(
        ThemeColors::accent(), [this] { onAddEdit(std::nullopt); }, this);
    add->setAccessibleName(QStringLiteral("Add Group"));

    CustomListController& lists = *controller_->customListController;
    // The rows depend on one list and two loading flags, held by two controllers. All three
    // listeners call the same refresh(), which reads everything again, so the order in which the
    // values change does not matter. The subscriptions are kept in watches_ because the listeners
    // capture this.
    watches_.push_back(lists.groupNameList.listen([this](const auto&) { refresh(); }));
    watches_.push_back(lists.isGroupNameLoading.listen([this](bool) { refresh(); }));
    watches_.push_back(controller_->isLoading.listen([this](bool) { refresh(); }));
    // Draws from what the shared controller holds now, so groups loaded earlier are visible before
    // the new fetch answers.
    refresh();

    // The coroutine lambda captures nothing and takes the pointer as a parameter. Parameters are
    // copied into the coroutine's frame, while captures live in the lambda object, which is
    // destroyed at the end of this statement, before the coroutine resumes. The other coroutine
    // lambdas below follow the same rule.
    const QPointer<AccountGroupListScreen> self(this);
    platform::async::fireAndForget(
        [](QPointer<AccountGroupListScreen> screen) -> QCoro::Task<> {
            // Lets the page appear before the loading starts. By then it may have been destroyed,
            // which empties the QPointer, or hidden, and in both cases nothing is fetched.
            co_await platform::async::afterNextFrame();
            if (!screen || !screen->isVisible())
                co_return;
            // The two fetches are started one after the other without waiting, so a failure of the
            // first does not hold back the second. The second one loads the choices for the form's
            // Under Group field.
            ControllerRequest::startLogged(screen->controller_->fetchGroups(),
                                           QStringLiteral("Error fetching group list: "),
                                           screen.data());
            ControllerRequest::startLogged(screen->controller_->fetchUnderGroups(),
                                           QStringLiteral("Error fetching under groups: "),
                                           screen.data());
        }(self),
        this);
}

AccountGroupListScreen::~AccountGroupListScreen() = default;

// Sections appear in the order in which their main group is first met, and rows keep the order of
// the input. With main groups A, B, A the result is [A] holding the first and third group, then
// [B] holding the second. The comparison is exact, so names differing in case give separate
// sections. An empty input gives no sections.
QList<SectionData<AccountMasterData>>
AccountGroupListScreen::sectionsOf(const QList<AccountMasterData>& groups) {
    QList<SectionData<AccountMasterData>> sections;
    QStringList names;
    for (const AccountMasterData& group : groups) {
        // A missing or empty main group falls under "Other", together with groups whose main group
        // really has that name.
        const QString main = group.mainGroupName && !group.mainGroupName->isEmpty()
                                 ? *group.mainGroupName
                                 : QStringLiteral("Other");
        // names and sections grow in step, so an index found in names is also the index of the
        // section. Appending to one without the other would put rows under the wrong heading.
        qsizetype at = names.indexOf(main);
        if (at < 0) {
            names.append(main);
            sections.append({QLatin1Char('[') + main + QLatin1Char(']'), {}});
            at = sections.size() - 1;
        }
        sections[at].rows.append(group);
    }
    return sections;
}

// An absent flag counts as not editable, so a group is open to change only when the data says so
// outright.
bool AccountGroupListScreen::isEditable(const AccountMasterData& group) {
    return group.isEditable.value_or(false);
}

// Rebuilds the sections from the whole list on every call and keeps no state of its own, which
// makes repeated calls harmless. Either flag alone is enough to show the loading state.
void AccountGroupListScreen::refresh() {
    CustomListController& lists = *controller_->customListController;
    list_->setLoading(controller_->isLoading.get() || lists.isGroupNameLoading.get());
    list_->setSections(sectionsOf(lists.groupNameList.get()));
}

QWidget* AccountGroupListScreen::buildRow(const AccountMasterData& group, QWidget* parent) {
    // The callbacks capture the group by value, because the reference belongs to the caller and
    // need not last until the row is clicked.
    auto* row = new GroupRow([this, group] { onAddEdit(group); },
                             [this, group](const QPoint& at) { showOptions(group, at); }, parent);
    row->setAccessibleName(group.name.value_or(QStringLiteral("Group")));
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(16, 8, 16, 8);
    cells->setSpacing(8);
    cells->addWidget(cell(orDashes(group.name), row, QFont::Medium), 3);
    cells->addWidget(cell(orDashes(group.superGroupName), row), 2);
    // Dashes stand for a missing sequence alone; a sequence of 0 is shown as "0".
    QLabel* sequence =
        cell(group.sequence ? QString::number(*group.sequence) : QStringLiteral("--"), row);
    // Matches the fixed width and right alignment of the "Seq" heading.
    sequence->setFixedWidth(40);
    sequence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cells->addWidget(sequence);
    return row;
}

// Offers Edit and Delete for system groups too; the refusal comes from onAddEdit() and onDelete(),
// so the rule holds for clicks and menu choices alike.
void AccountGroupListScreen::showOptions(const AccountMasterData& group, const QPoint& at) {
    auto* menu = new QMenu(this);
    // popup() returns at once while the menu is still open, so the menu has to live on the heap
    // and delete itself on closing. Without this attribute every opened menu would stay as a child
    // of the page until the page is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* edit = menu->addAction(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("edit"), 18, ThemeColors::accent())),
        QStringLiteral("Edit"));
    QAction* remove = menu->addAction(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("delete_outline"), 18,
                                               detail::argb(Shades::materialRed700))),
        QStringLiteral("Delete"));
    // The group is copied into both handlers, since a refresh may replace the row and its data
    // while the menu is open.
    connect(edit, &QAction::triggered, this, [this, group] { onAddEdit(group); });
    connect(remove, &QAction::triggered, this, [this, group] { onDelete(group); });
    menu->popup(at);
}

// None means a new group and skips the editable check; a given group must be editable, or a notice
// is shown and no form opens.
void AccountGroupListScreen::onAddEdit(std::optional<AccountMasterData> group) {
    if (group && !isEditable(*group)) {
        ModernToast::showInfo(kSystemGroup, this);
        return;
    }
    const QPointer<AccountGroupListScreen> self(this);
    platform::async::fireAndForget(
        [](QPointer<AccountGroupListScreen> screen,
           std::optional<AccountMasterData> edited) -> QCoro::Task<> {
            auto opening = AppNavigation::to(
                [edited](const platform::nav::RouteSettings&) { return new GroupForm(edited); },
                QStringLiteral("/groupForm"));
            // Suspends until the form page has closed. Any result other than true, such as an
            // empty one, leaves the list and the selection alone, and the same goes for a list
            // page destroyed in the meantime.
            const QVariant result = co_await std::move(opening);
            if (!screen || result != QVariant(true))
                co_return;
            // Drops the shared selection before the reload, as it may hold the group as it was
            // before the edit.
            screen->controller_->selectedGroup.set(std::nullopt);
            auto reloading = screen->controller_->fetchGroups();
            co_await std::move(reloading);
        }(self, std::move(group)),
        this);
}

// The coroutine takes the group by value, because the question can stay open long after the
// caller's reference has ended.
void AccountGroupListScreen::onDelete(const AccountMasterData& group) {
    if (!isEditable(group)) {
        ModernToast::showInfo(kSystemGroup, this);
        return;
    }
    const QPointer<AccountGroupListScreen> self(this);
    platform::async::fireAndForget(
        [](QPointer<AccountGroupListScreen> screen, AccountMasterData chosen) -> QCoro::Task<> {
            auto* dialog = new YesNoDialog(QStringLiteral("Delete Group"),
                                           QStringLiteral("Are you sure you want to delete ") +
                                               chosen.name.value_or(QString()) + QLatin1Char('?'),
                                           QStringLiteral("Delete"), QStringLiteral("Cancel"));
            auto asking = AppDialogHelper::getDialog(dialog, true, screen.data());
            const QVariant answer = co_await std::move(asking);
            // Nothing but an explicit true deletes; dismissing the question counts as no.
            if (!screen || answer != QVariant(true))
                co_return;
            // The request gets the controller as a shared pointer and the id as a plain number. It
            // therefore needs nothing from the page, and the controller stays alive for as long as
            // the request runs.
            ControllerRequest::startLogged(
                [](std::shared_ptr<AccountGroupController> controller, qint64 id) -> QCoro::Task<> {
                    auto deleting = controller->deleteGroup(id);
                    co_await std::move(deleting);
                }(screen->controller_, chosen.id.value_or(0)),
                QStringLiteral("Error deleting account group: "), screen.data());
            screen->controller_->selectedGroup.set(std::nullopt);
        }(self, group),
        this);
}

// ---- the form ----

GroupForm::GroupForm(std::optional<AccountMasterData> group, QWidget* parent)
    : QWidget(parent)
    , group_(std::move(group))
    , controller_(sharedController()) {
    setObjectName(QStringLiteral("groupForm"));
    // The fields below are bound to text controllers inside the shared controller and not to
    // copies, so the text outlives this page.
    AccountGroupController& c = *controller_;
    const bool editing = group_.has_value();

    name_ = new BorderTextField();
    name_->setObjectName(QStringLiteral("groupNameField"));
    name_->setController(&c.nameController);
    name_->setLabel(QStringLiteral("Group Name"));
    name_->setHint(QStringLiteral("Search Group Name"));
    name_->setAccessibleName(QStringLiteral("Group Name"));
    name_->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    // Typing gives quick feedback: any non-empty text, even a single character, marks the field
    // valid, and the error mark goes at once. The full check waits for submit().
    name_->setOnChanged([this](const QString& text) {
        controller_->nameValid.set(!text.isEmpty());
        controller_->nameError.set(false);
    });

    underGroup_ = new ModernSuggestionField<AccountMasterData>();
    underGroup_->setObjectName(QStringLiteral("underGroupField"));
    underGroup_->setController(&c.underGroupController);
    underGroup_->setLabel(QStringLiteral("Under Group"));
    underGroup_->setHint(QStringLiteral("Select Under Group"));
    underGroup_->setAccessibleName(QStringLiteral("Under Group"));
    underGroup_->setDebounceDuration(500);
    underGroup_->setDisplayStringForOption(
        [](const AccountMasterData& g) { return g.name.value_or(QString()); });
    underGroup_->setOnChanged(
        [this](const QString& text) { controller_->filterUnderGroups(text); });
    // A choice is held in three places: the id, the search text and the visible text. They are set
    // together so that the field never shows one group while the id names another. Setting the
    // search text also shows the clear button through its listener.
    underGroup_->setOnSelected([this](const AccountMasterData& g) {
        controller_->selectedUnderGroupId.set(g.id);
        controller_->underGroupSearch.set(g.name.value_or(QString()));
        controller_->underGroupController.setText(g.name.value_or(QString()));
        controller_->underGroupValid.set(true);
        controller_->underGroupError.set(false);
    });
    clear_ = new QToolButton();
    clear_->setObjectName(QStringLiteral("underGroupClear"));
    clear_->setAccessibleName(QStringLiteral("Clear Under Group"));
    clear_->setAutoRaise(true);
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("clear"), 18,
                                                           ThemeColors::secondaryText())));
    // Reverses a selection step by step. The field loses its valid mark but gains no error, since
    // emptying it is not yet a failed check. The final call filters with empty text, so the
    // suggestions follow the emptied field.
    connect(clear_, &QToolButton::clicked, this, [this] {
        controller_->selectedUnderGroupId.set(std::nullopt);
        controller_->underGroupSearch.set(QString());
        controller_->underGroupController.clear();
        controller_->underGroupValid.set(false);
        controller_->filterUnderGroups(QString());
    });
    underGroup_->setSuffixWidget(clear_);
    hierarchy_ = new QLabel();
    hierarchy_->setObjectName(QStringLiteral("underGroupHierarchy"));
    hierarchy_->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 11px;")));

    header_ = new BorderTextField();
    header_->setObjectName(QStringLiteral("groupHeaderField"));
    header_->setController(&c.displayNameController);
    header_->setLabel(QStringLiteral("Group Header"));
    header_->setHint(QStringLiteral("Enter Description"));
    header_->setAccessibleName(QStringLiteral("Group Header"));
    header_->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    header_->setOnChanged([this](const QString& text) {
        controller_->displayNameValid.set(!text.isEmpty());
        controller_->displayNameError.set(false);
    });
    sequence_ = new BorderTextField();
    sequence_->setObjectName(QStringLiteral("sequenceField"));
    sequence_->setController(&c.sequenceController);
    sequence_->setLabel(QStringLiteral("Sequence"));
    sequence_->setHint(QStringLiteral("Enter Sequence"));
    sequence_->setAccessibleName(QStringLiteral("Sequence"));

    // Puts the field and its hierarchy line into one box, so that the card treats them as a single
    // entry and the line stays directly beneath the field.
    auto* underBox = new QWidget();
    auto* underColumn = new QVBoxLayout(underBox);
    underColumn->setContentsMargins(0, 0, 0, 0);
    underColumn->setSpacing(4);
    underColumn->addWidget(underGroup_);
    underColumn->addWidget(hierarchy_);

    auto* content = new QWidget();
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("GROUP DETAILS")));
    body->addWidget(FormUIHelper::buildRedesignCard(
        {name_, underBox, FormUIHelper::buildRedesignRow({header_, sequence_})}));
    body->addStretch(1);

    button_ =
        new NormalButton(editing ? QStringLiteral("Update Group") : QStringLiteral("Save Group"),
                         [this] { submit(); });
    button_->setObjectName(QStringLiteral("groupSaveButton"));
    button_->setAccessibleName(editing ? QStringLiteral("Update Group")
                                       : QStringLiteral("Save Group"));
    // The button follows the controller's own loading flag by pointer, so any work that raises the
    // flag shows here, not just this form's save.
    button_->setIsLoading(&c.isLoading);
    // The wrapper is what submit() hands to the validation, next to the form itself; the button
    // must therefore be added to the layout through it.
    shake_ = new ShakeWidget(button_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(customAppBar(
        editing ? QStringLiteral("Edit Group") : QStringLiteral("Add Group"), {}, this));
    column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);
    auto* bottom = new QWidget();
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 16);
    bottomLayout->addWidget(shake_);
    column->addWidget(bottom);

    // Copies the current flags to the three fields. The bool argument is ignored and everything is
    // read again, which lets one lambda serve listeners on seven different flags.
    const auto marks = [this](bool) {
        name_->setHasError(controller_->nameError.get());
        name_->setShowValidState(controller_->nameValid.get());
        header_->setHasError(controller_->displayNameError.get());
        header_->setShowValidState(controller_->displayNameValid.get());
        underGroup_->setHasError(controller_->underGroupError.get());
        underGroup_->setShowValidState(controller_->underGroupValid.get());
        underGroup_->setIsLoading(controller_->isLoading.get());
    };
    for (auto* flag : {&c.nameError, &c.nameValid, &c.displayNameError, &c.displayNameValid,
                       &c.underGroupError, &c.underGroupValid, &c.isLoading})
        watches_.push_back(flag->listen(marks));
    watches_.push_back(c.filteredUnderGroups.listen(
        [this](const QList<AccountMasterData>& groups) { underGroup_->setSuggestions(groups); }));
    watches_.push_back(c.underGroupSearch.listen([this](const QString& text) {
        clear_->setVisible(!text.isEmpty());
        updateHierarchy();
    }));
    watches_.push_back(c.selectedUnderGroupId.listen([this](const auto&) { updateHierarchy(); }));
    // The choices are watched as well as the id, because the id can be set before the list has
    // arrived; the hierarchy can then be looked up as soon as it does.
    watches_.push_back(c.underGroups.listen([this](const auto&) { updateHierarchy(); }));

    // Must run in both cases, since the shared fields may still hold the text of a form opened
    // earlier. Without the reset, a new group could start with another group's name.
    if (group_)
        c.populateForm(*group_);
    else
        c.resetForm();
    // Brings the widgets in line by hand with what the controller holds now. The listeners report
    // changes, and a value that was already right before this form opened need not cause one.
    underGroup_->setSuggestions(c.filteredUnderGroups.get());
    marks(false);
    clear_->setVisible(!c.underGroupSearch.get().isEmpty());
    updateHierarchy();
    // Opened from the account form, the choices may not be loaded yet.
    if (c.underGroups.isEmpty())
        ControllerRequest::startLogged(c.fetchUnderGroups(),
                                       QStringLiteral("Error fetching under groups: "), this);
}

GroupForm::~GroupForm() = default;

// Looks up the chosen id in the loaded choices and shows that group's path. With no choice, an id
// not in the list, or an empty path, the text is empty and the label is hidden, so it takes no
// room under the field.
void GroupForm::updateHierarchy() {
    QString text;
    if (const auto id = controller_->selectedUnderGroupId.get()) {
        for (const AccountMasterData& group : controller_->underGroups.get()) {
            if (group.id == *id) {
                text = group.displayHierarchyWithoutName();
                break;
            }
        }
    }
    hierarchy_->setText(text);
    hierarchy_->setVisible(!text.isEmpty());
}

void GroupForm::submit() {
    const QPointer<GroupForm> self(this);
    platform::async::fireAndForget(
        [](QPointer<GroupForm> form) -> QCoro::Task<> {
            // The check is passed as a function that holds a QPointer, and runValidation() gets
            // the form and the shake wrapper to work with.
            auto checking = FormValidationUX::runValidation(
                form.data(), form->shake_,
                std::function<bool()>([form] { return form->controller_->validateGroupForm(); }));
            const bool valid = co_await std::move(checking);
            // The wait may outlast the page, so the result counts only while the form still exists
            // and is visible. The tests run in this order so that isVisible() is not called on a
            // destroyed form.
            if (!valid || !form || !form->isVisible())
                co_return;
            // The id tells an update from a new group: a form opened without a group passes none.
            const std::optional<qint64> id = form->group_ ? form->group_->id : std::nullopt;
            auto saving = form->controller_->saveGroup(form.data(), id);
            co_await std::move(saving);
        }(self),
        this);
}

} // namespace corvane
