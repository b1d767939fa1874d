/*
 * Builds the employee picker as one column of header, search box, list and footer, and keeps the
 * list in step with what it depends on. A change of the loading flag, the query or the observed
 * candidates runs buildList again, which fills shown_ with the matching records and returns either
 * a state message or a scrolling view that asks buildRow for its rows. A tap goes out through
 * params_.onRowTap, and the marks are then read back through params_.isSelected, so the selection
 * has one owner outside the dialog. After a rebuild, listRebuilt passes the new height on to the
 * enclosing modal layer. The loading flag must exist before the list is made, and the list before
 * the subscriptions.
 */
#include "corvane/widget/chips/employee_assign_dialog.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kPadding = 16;
constexpr int kRowHeight = 60;
constexpr int kAvatarSize = 38;
constexpr int kMarkSize = 20;
// The colours here are functions, so ThemeColors is asked at each call: rows ask again at every
// repaint, while labels and icons keep the colour they were built with.
QColor kTitleColor() {
    return ThemeColors::headingText();
}
QColor kMutedColor() {
    return ThemeColors::mutedText();
}
QColor kMarkBorder() {
    return ThemeColors::markOutline();
}
QColor kDivider() {
    return ThemeColors::divider();
}

QColor accent() {
    return ThemeColors::accent();
}

QFont fontOf(int pixelSize, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The label comes back without a parent; the caller must add it to a layout, which then gives it
// an owner.
QLabel* makeLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color) {
    auto* label = new QLabel(text);
    label->setFont(fontOf(pixelSize, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// One candidate: avatar, name (or "Unnamed"), the optional subtitle and the selection mark.
class EmployeeRow final : public QAbstractButton {
public:
    // `name` is what the row shows; `avatarName` the record's own (a grey person without).
    EmployeeRow(const QString& name, const std::optional<QString>& avatarName,
                const QString& subtitle, bool singleSelect, QWidget* parent)
        : QAbstractButton(parent)
        , name_(name)
        , subtitle_(subtitle)
        , singleSelect_(singleSelect) {
        setObjectName(QStringLiteral("employeeRow"));
        setText(name);
        setAccessibleName(name);
        setAccessibleDescription(subtitle);
        // The checked state is the selection mark: paintEvent reads isChecked(), and buildRow and
        // refreshMarks set it from outside.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(kRowHeight);
        auto* avatar = new CustomEmployeeAvatar(avatarName, kAvatarSize, 14, this);
        // Lets a click on the avatar fall through to the row, which would otherwise not see it.
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        avatar->move(kPadding, (kRowHeight - kAvatarSize) / 2);
    }

    // The width is only a wish; the height is the one fixed in the constructor.
    QSize sizeHint() const override { return {240, kRowHeight}; }

protected:
    // Paints everything but the avatar, which is a child widget: first the tint and the focus
    // ring, then the texts, then the mark at the right edge.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = isChecked();
        if (selected) {
            QColor tint = accent();
            tint.setAlphaF(0.04);
            p.fillRect(rect(), tint);
        }
        if (hasFocus()) {
            QColor ring = accent();
            ring.setAlphaF(0.5);
            p.setPen(QPen(ring, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        const int textLeft = kPadding + kAvatarSize + 12;
        const int markLeft = width() - kPadding - kMarkSize;
        // In a row 480 wide the text starts at 66 and the mark at 444, which leaves 366 for the
        // text. In a row 100 wide the sum is 64 - 12 - 66 = -14, and qMax turns that into 0 so the
        // width handed to drawText and elidedText is not negative.
        const int textWidth = qMax(0, markLeft - 12 - textLeft);
        const QFont nameFont = fontOf(14, QFont::DemiBold);
        const QFont subFont = fontOf(12, QFont::Normal);
        const QFontMetrics nameMetrics(nameFont);
        const QFontMetrics subMetrics(subFont);
        const bool hasSubtitle = !subtitle_.isEmpty();
        // Name and subtitle are centred as one block with a gap of 2. With font heights of 17 and
        // 15 the block is 34 and starts at (60 - 34) / 2 = 13; without a subtitle the name alone
        // is centred.
        const int block = nameMetrics.height() + (hasSubtitle ? 2 + subMetrics.height() : 0);
        int top = (height() - block) / 2;
        p.setFont(nameFont);
        p.setPen(kTitleColor());
        p.drawText(QRect(textLeft, top, textWidth, nameMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   nameMetrics.elidedText(name_, Qt::ElideRight, textWidth));
        if (hasSubtitle) {
            top += nameMetrics.height() + 2;
            p.setFont(subFont);
            p.setPen(kMutedColor());
            p.drawText(QRect(textLeft, top, textWidth, subMetrics.height()),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       subMetrics.elidedText(subtitle_, Qt::ElideRight, textWidth));
        }
        // The half-pixel shift and the side of 19 put the middle of the outline on pixel centres,
        // which keeps its edges even on both sides.
        const QRectF mark(markLeft + 0.5, (height() - kMarkSize) / 2.0 + 0.5, kMarkSize - 1,
                          kMarkSize - 1);
        // The mode changes only the shape of the mark here; that a new choice replaces the old one
        // is decided behind isSelected.
        if (singleSelect_) {
            p.setPen(QPen(selected ? accent() : kMarkBorder(), 1.5));
            p.setBrush(selected ? accent() : QColor(Qt::white));
            p.drawEllipse(mark);
            if (selected) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawEllipse(mark.center(), 4, 4);
            }
        } else {
            p.setPen(QPen(selected ? accent() : kMarkBorder(), 1.5));
            p.setBrush(selected ? accent() : QColor(Qt::white));
            p.drawRoundedRect(mark, 5, 5);
            if (selected) {
                // toAlignedRect widens the 19-wide box back to whole pixels, 20 wide, and taking 2
                // off each side leaves 16, the size asked for the icon (kMarkSize - 4), so the two
                // must change together.
                p.drawPixmap(mark.toAlignedRect().adjusted(2, 2, -2, -2),
                             platform::ui::materialIconPixmap(QStringLiteral("check"),
                                                              kMarkSize - 4, Qt::white,
                                                              devicePixelRatioF()));
            }
        }
    }

    // Both Enter keys click the row at once and stop here, so they do not travel on to a parent
    // widget; other keys, Space among them, keep the button's usual handling.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    QString name_;
    QString subtitle_;
    bool singleSelect_;
};

// The round close button of the header.
QToolButton* makeCloseButton() {
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("employeeDialogClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 20, kMutedColor(), 2.0)));
    close->setIconSize(QSize(20, 20));
    return close;
}

} // namespace

EmployeeAssignDialog::EmployeeAssignDialog(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("employeeAssignDialog"));
    // buildList and subscribeRebuilds use the flag without a null test, so a caller that gives
    // none gets one that stays false.
    if (!params_.loading)
        params_.loading = std::make_shared<platform::state::Rx<bool>>(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    auto* searchRow = new QWidget;
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(kPadding, 4, kPadding, 8);
    // The field works on searchQuery_, the same observable the list watches below, so typing needs
    // no further wiring to filter the list.
    search_ = new CustomSearchField(searchQuery_, QString(kSearchHint), {});
    search_->setObjectName(QStringLiteral("employeeSearch"));
    search_->setOnClear([this] { searchQuery_.set(QString()); });
    searchLayout->addWidget(search_);
    column->addWidget(searchRow);

    list_ = new platform::ui::RxRebuilder([this] { return buildList(); });
    list_->setObjectName(QStringLiteral("employeeList"));
    list_->watch(*params_.loading);
    list_->watch(searchQuery_);
    // The stretch of 1 gives the list the spare height, while header, divider and footer keep
    // their own.
    column->addWidget(list_, 1);
    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, kDivider());
    divider->setPalette(dividerPalette);
    column->addWidget(divider);
    column->addWidget(buildFooter());

    const QSize window = params_.windowSize;
    setFixedWidth(widthFor(window.width()));
    // The cap uses whole numbers, multiplied before dividing: 701 gives 2103 / 4 = 525. Without a
    // known window height there is no cap.
    if (window.height() > 0)
        setMaximumHeight(window.height() * 3 / 4);
    // Comes last because the candidates' callback uses list_.
    subscribeRebuilds();
}

// Defined here, where the types that the header only declares are complete. Members go in reverse
// order of declaration, so the subscriptions in rebuildWatches_ end before searchQuery_ and
// params_, and all of them before QWidget deletes the remaining children.
EmployeeAssignDialog::~EmployeeAssignDialog() = default;

// A window of 601 gives 480 and one of 600 gives 568, so the dialog is wider just below the limit
// than above it; qMax keeps tiny windows from giving a negative width.
int EmployeeAssignDialog::widthFor(int windowWidth) {
    return windowWidth > 600 ? 480 : qMax(0, windowWidth - 32);
}

// For example "  AN " becomes "an" and finds "Hannah". A missing name is found only by a blank
// query.
bool EmployeeAssignDialog::matches(const std::optional<QString>& name, const QString& query) {
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return true;
    return name.value_or(QString()).toLower().contains(wanted);
}

// Also fills title_, addNew_ and close_; subtitle_ stays null in multi-select mode, so users of
// subtitleLabel() must expect that.
QWidget* EmployeeAssignDialog::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kPadding, kPadding, 8, 8);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = makeLabel(params_.title, 17, QFont::Bold, kTitleColor());
    title_->setObjectName(QStringLiteral("employeeDialogTitle"));
    // The title comes from the caller; plain text keeps QLabel from reading markup into it.
    title_->setTextFormat(Qt::PlainText);
    title_->setMinimumWidth(40);
    // With the width hint ignored, a long title is cut off instead of pushing the buttons aside;
    // it may shrink to the minimum of 40, and the tooltip carries the whole text.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setToolTip(params_.title);
    texts->addWidget(title_);
    if (params_.singleSelect) {
        subtitle_ = makeLabel(QString(kSingleSelectHint), 12, QFont::Normal, kMutedColor());
        subtitle_->setObjectName(QStringLiteral("employeeDialogSubtitle"));
        texts->addWidget(subtitle_);
    }
    row->addLayout(texts, 1);
    auto* addNew = NormalTextButton::icon({.name = QStringLiteral("add"), .size = 18, .color = {}},
                                          QStringLiteral("Add New"), [this] {
                                              // Calling an empty std::function throws, hence the
                                              // test before each optional callback.
                                              if (params_.onAddNew)
                                                  params_.onAddNew();
                                          });
    addNew->setObjectName(QStringLiteral("employeeAddNew"));
    addNew_ = addNew;
    row->addWidget(addNew);
    auto* close = makeCloseButton();
    connect(close, &QAbstractButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    close_ = close;
    row->addWidget(close);
    return header;
}

QWidget* EmployeeAssignDialog::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(kPadding, 12, kPadding, kPadding);
    row->setSpacing(12);
    auto* cancel = new NormalButton(QStringLiteral("Cancel"),
                                    [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    cancel->setObjectName(QStringLiteral("employeeCancel"));
    cancel->setBackgroundColor(ThemeColors::quietFill());
    cancel->setTextColor(kTitleColor());
    cancel->setButtonHeight(44);
    // Only reports the click: nothing here closes the dialog, so that is left to the onDone
    // callback.
    auto* done = new NormalButton(QStringLiteral("Done"), [this] {
        if (params_.onDone)
            params_.onDone();
    });
    done->setObjectName(QStringLiteral("employeeDone"));
    done->setButtonHeight(44);
    cancel_ = cancel;
    done_ = done;
    row->addWidget(cancel, 1);
    row->addWidget(done, 1);
    return footer;
}

// withCreate tells the two messages apart: true for no candidates at all, with the button, false
// for a search that leaves none. createButton() finds the button by its object name, so the name
// must stay the same in both places.
QWidget* EmployeeAssignDialog::buildMessage(const QString& text, bool withCreate) {
    auto* box = new QWidget;
    box->setObjectName(withCreate ? QStringLiteral("employeeEmptyState")
                                  : QStringLiteral("employeeNoMatches"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(kPadding, 28, kPadding, 28);
    column->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(platform::ui::materialIconPixmap(withCreate ? QStringLiteral("people_outline")
                                                                : QStringLiteral("search_off"),
                                                     40, kMarkBorder(), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* label = makeLabel(text, 14, QFont::Medium, kMutedColor());
    label->setObjectName(QStringLiteral("employeeStateText"));
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    if (withCreate) {
        auto* create =
            NormalTextButton::icon({.name = QStringLiteral("add"), .size = 18, .color = {}},
                                   QStringLiteral("Create Employee"), [this] {
                                       if (params_.onAddNew)
                                           params_.onAddNew();
                                   });
        create->setObjectName(QStringLiteral("employeeCreate"));
        column->addWidget(create, 0, Qt::AlignHCenter);
    }
    return box;
}

// Checks in a fixed order: loading first, so candidates are not read during a reload; then no
// candidates; then no matches. With ten candidates and a query that fits none, the user sees the
// no-match message, not the offer to create an employee.
QWidget* EmployeeAssignDialog::buildList() {
    // Cleared before any early return, so no records of the previous list remain behind a spinner
    // or a message.
    shown_.clear();
    if (params_.loading->get()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("employeeLoading"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 32, 0, 32);
        auto* spinner = new ScrollToLoadSpinner(false, 0, 28, accent());
        column->addWidget(spinner, 0, Qt::AlignCenter);
        return box;
    }
    const Entries all = params_.candidates ? params_.candidates() : Entries();
    if (all.isEmpty())
        return buildMessage(QString(kNoEmployees), true);
    const QString query = searchQuery_.get();
    for (const Entry& entry : all) {
        if (matches(params_.name ? params_.name(entry) : std::nullopt, query))
            shown_.append(entry);
    }
    if (shown_.isEmpty())
        return buildMessage(QString(kNoMatches), false);
    // As tall as its rows, up to the room the dialog leaves it.
    auto* view = new PagedListView;
    // stateWidget() recognises the list by this name and takes any other child for a state
    // message.
    view->setObjectName(QStringLiteral("employeeScroll"));
    view->setAccessibleName(QStringLiteral("Employees"));
    // The rows take the keyboard focus; the list itself is no stop.
    view->setFocusPolicy(Qt::NoFocus);
    view->setRowInsets(0, 0);
    view->setFitsContent(true);
    // Both callbacks read shown_ when they are called, not a copy, so the view's row count and
    // buildRow's index refer to the same list.
    view->setRows([this] { return static_cast<int>(shown_.size()); },
                  [this](QWidget* parent, int index) { return buildRow(parent, index); });
    view->layoutNow();
    // A QPointer, so it turns null by itself once a later rebuild has destroyed this view.
    rowsView_ = view;
    return view;
}

QWidget* EmployeeAssignDialog::buildRow(QWidget* parent, int index) {
    // Guards against an index from before shown_ was refilled; null means there is no such row.
    if (index < 0 || index >= shown_.size())
        return nullptr;
    // A copy, which the click handler below keeps as well: a tap still names its own record after
    // shown_ has changed.
    const Entry entry = shown_.at(index);
    const std::optional<QString> name = params_.name ? params_.name(entry) : std::nullopt;
    // A missing and an empty name are treated alike: the row reads "Unnamed", and the avatar gets
    // no name instead of that word.
    const bool named = name && !name->isEmpty();
    const QString subtitle =
        params_.subtitle ? params_.subtitle(entry).value_or(QString()) : QString();
    auto* row = new EmployeeRow(named ? *name : QString(kUnnamed), named ? name : std::nullopt,
                                subtitle, params_.singleSelect, parent);
    row->setChecked(params_.isSelected && params_.isSelected(entry));
    // The button has already flipped its own check when clicked arrives. refreshMarks then
    // overwrites it with the real selection, which also clears the previous row in single-select
    // mode and undoes the flip if the tap was not accepted.
    connect(row, &QAbstractButton::clicked, this, [this, entry] {
        if (params_.onRowTap)
            params_.onRowTap(entry);
        refreshMarks();
    });
    return row;
}

void EmployeeAssignDialog::subscribeRebuilds() {
    // The list rebuilds itself on the loading flag and the search; these follow it.
    rebuildWatches_.push_back(params_.loading->listen([this](bool) { listRebuilt(); }));
    rebuildWatches_.push_back(searchQuery_.listen([this](const QString&) { listRebuilt(); }));
    if (params_.watchCandidates) {
        // list_ does not watch the candidates itself, so this callback must rebuild it first and
        // only then report the new size.
        rebuildWatches_.push_back(params_.watchCandidates([this] {
            list_->rebuild();
            listRebuilt();
        }));
    }
}

void EmployeeAssignDialog::listRebuilt() {
    // The dialog is as tall as its list: the layer takes the new size.
    updateGeometry();
    // Outside a modal layer there is nothing to lay out again, and updateGeometry alone has to do.
    if (auto* layer = platform::ui::ModalLayer::enclosing(this))
        layer->relayout();
}

QList<QAbstractButton*> EmployeeAssignDialog::rows() const {
    QList<QAbstractButton*> out;
    // The view may still exist while the list already shows a spinner or a message; comparing it
    // with the current child keeps its old rows out.
    if (list_ == nullptr || rowsView_ == nullptr || list_->child() != rowsView_)
        return out;
    for (int index = 0; index < rowsView_->rowCount(); ++index)
        if (auto* row = qobject_cast<QAbstractButton*>(rowsView_->cardAt(index)))
            out.append(row);
    return out;
}

QAbstractButton* EmployeeAssignDialog::createButton() const {
    if (list_ == nullptr || list_->child() == nullptr)
        return nullptr;
    return list_->child()->findChild<QAbstractButton*>(QStringLiteral("employeeCreate"));
}

QWidget* EmployeeAssignDialog::stateWidget() const {
    QWidget* child = list_ != nullptr ? list_->child() : nullptr;
    if (child == nullptr || child->objectName() == QLatin1String("employeeScroll"))
        return nullptr;
    return child;
}

// Marks are set with setChecked, which does not emit clicked, so this cannot set off another tap.
void EmployeeAssignDialog::refreshMarks() {
    if (rowsView_ == nullptr)
        return;
    // Rows not built now take their mark when they are built.
    for (int index = 0; index < rowsView_->rowCount() && index < shown_.size(); ++index) {
        if (auto* row = qobject_cast<QAbstractButton*>(rowsView_->cardAt(index))) {
            row->setChecked(params_.isSelected && params_.isSelected(shown_.at(index)));
            row->update();
        }
    }
}

// Applies the constructor's limits to the hint too, so a layer that goes by it gets the same size:
// in a window 800 high, content of 420 stays 420 and content of 900 becomes 600.
QSize EmployeeAssignDialog::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    hint.setWidth(widthFor(params_.windowSize.width()));
    if (params_.windowSize.height() > 0)
        hint.setHeight(qMin(hint.height(), params_.windowSize.height() * 3 / 4));
    return hint;
}

} // namespace corvane
