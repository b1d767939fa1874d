/*
 * Paints the header of the branch switcher and runs the list that opens under it. A click goes to
 * toggleDropdown; openDropdown makes the dimming, the overlay and a rebuilder that calls buildList
 * whenever the controller's branchList changes. A clicked row goes through pick, which calls the
 * owner's callback first and closes the list afterwards. Header and rows take colour, icon and
 * label from the same static functions of a branch, so the two agree. open_, overlay_, barrier_
 * and listWatch_ are set together in openDropdown and undone together in closeDropdown, while
 * current_ is set at construction and not changed by a pick.
 */
#include "corvane/widget/dropdowns/branch_appbar_dropdown.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/overlay_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/field_list_overlay.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QString kSelectBranch = QStringLiteral("Select Branch");
const QString kMainBranch = QStringLiteral("Main Branch");
const QString kOfficeIcon = QStringLiteral("business");

// A function and not a constant, so that each paint asks ThemeColors for the colour again.
QColor kNameColor() {

    return ThemeColors::headingText();
}
QColor kSubtitleColor() {
    return ThemeColors::mutedText();
}
QColor kIdleRowBox() {
    return ThemeColors::quietFill();
}

// Header
constexpr int kIconBox = 44;
constexpr int kIconBoxRadius = 12;
constexpr int kHeaderIcon = 24;
constexpr int kGap = 10;
constexpr int kArrow = 18;
// The arrow stands in a box of side 18 + 2 * 4 = 26. resizeEvent, paintEvent and both size hints
// use this sum and have to change together.
constexpr int kArrowPadding = 4;
constexpr int kArrowRadius = 6;
// Rows
constexpr int kRowPadding = 12;
constexpr int kRowRadius = 12;
constexpr int kRowBox = 34;
constexpr int kRowBoxRadius = 10;
constexpr int kRowIcon = 20;
constexpr int kRowGap = 8;
constexpr int kDot = 6;
constexpr int kTick = 18;
constexpr int kTickIcon = 14;
constexpr int kPanelPadding = 8;

// Replaces the alpha rather than multiplying it, so a colour that is already half transparent also
// comes out at `alpha`, a value from 0 to 1.
QColor faded(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Absent text and text of blanks both come out empty, so callers need a single isEmpty() test.
QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

// No main_branch_id, or the number 0: the owner's main branch.
bool isMainBranch(const GetBranchListBranchs& branch) {
    if (!branch.mainBranchId || branch.mainBranchId->is_null())
        return true;
    // A JSON number may be held as signed, unsigned or floating, and each form is compared with
    // zero in its own type. A value of another type, such as the string "0", falls through to
    // false: the branch then counts as belonging to a main branch.
    const platform::json::Json& id = *branch.mainBranchId;
    if (id.is_int64())
        return id.as_int64() == 0;
    if (id.is_uint64())
        return id.as_uint64() == 0;
    if (id.is_double())
        return id.as_double() == 0.0;
    return false;
}

// The place of the subtitle: the city, else the part of the location that holds the city.
QString placeOf(const GetBranchListBranchs& branch) {
    // A city of blanks counts as missing, so the location still gets its turn.
    QString place = trimmed(branch.businessCity);
    if (!place.isEmpty())
        return place;
    const QString location = trimmed(branch.businessLocation);
    if (location.isEmpty())
        return {};
    const QStringList parts = location.split(QLatin1Char(','));
    // "street, area, city, state, postcode" and "city, state" both give the city.
    const QString part = parts.size() < 3 ? parts.last() : parts.at(parts.size() - 3);
    return part.trimmed();
}

// Draws the icon centred in `box`. `size` is unscaled and goes through ThemeMetrics::px here, so
// callers must not scale it first; the device's pixel ratio is passed on to keep the icon sharp on
// dense screens.
void drawIcon(QPainter& p, const QRectF& box, const QString& name, int size, const QColor& color) {
    const int side = ThemeMetrics::px(size);
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(
        QRectF(box.center().x() - side / 2.0, box.center().y() - side / 2.0, side, side).toRect(),
        platform::ui::materialIconPixmap(name, side, color, ratio));
}

// The dimming over the window while the list is open; it follows the window's size and lets
// every click through to the list's own outside-click handling.
class DimBarrier final : public QWidget {
public:
    explicit DimBarrier(QWidget* window)
        : QWidget(window) {
        // The barrier is a child of the window, so the window's rect() is already in the right
        // coordinates. A child added to a window that is on screen stays hidden until show(), and
        // raise() puts it over the siblings present at that moment.
        setObjectName(QStringLiteral("branchListBarrier"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        window->installEventFilter(this);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The base class result is returned even after a resize, so the window still handles the
        // event itself.
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), detail::argb(Shades::blackA51)); // black at 20 %
    }
};

// One branch of the list.
class BranchRow final : public QAbstractButton {
public:
    // Takes what it needs out of `branch` and keeps no reference to it. A later change of the
    // branch or of the selection therefore reaches the screen through a new row from buildList,
    // not through this one.
    BranchRow(const GetBranchListBranchs& branch, bool selected, QWidget* parent)
        : QAbstractButton(parent)
        , selected_(selected)
        , color_(BranchAppbarDropdown::branchColor(branch))
        , icon_(BranchAppbarDropdown::branchIcon(branch))
        , name_(branch.businessName.value_or(QStringLiteral("Unknown Branch")))
        , subtitle_(BranchAppbarDropdown::branchTypeLabel(branch)) {
        setObjectName(QStringLiteral("branchRow"));
        setText(name_);
        setAccessibleName(name_);
        setAccessibleDescription(subtitle_);
        setCheckable(true);
        setChecked(selected_);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Makes Qt repaint the row when the pointer enters or leaves; paintEvent reads
        // underMouse() for the hover tint.
        setAttribute(Qt::WA_Hover);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // The taller of the icon box and the two text lines decides. With unscaled metrics and
        // text under 34, the row is 34 + 2 * 12 = 58 high, and the Fixed vertical policy holds it
        // to that.
        const int text = QFontMetrics(nameFont()).height() + ThemeMetrics::px(4) +
                         QFontMetrics(subtitleFont()).height();
        const int content = qMax(ThemeMetrics::px(kRowBox), text);
        return QSize(ThemeMetrics::px(200), content + 2 * ThemeMetrics::px(kRowPadding));
    }

protected:
    // A click on a checkable button would normally flip its checked state. Doing nothing here
    // keeps the check equal to selected_, also when the current branch is clicked again.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal radius = ThemeMetrics::px(kRowRadius);
        QPainterPath back;
        back.addRoundedRect(QRectF(rect()), radius, radius);
        // The tints lie over each other: a selected row under the pointer gets 0.08 and then 0.05
        // on top. Pressed is tested before hover because a pressed row is usually under the mouse
        // as well.
        if (selected_)
            p.fillPath(back, faded(color_, 0.08));
        if (isDown())
            p.fillPath(back, faded(color_, 0.10));
        else if (underMouse())
            p.fillPath(back, faded(color_, 0.05));
        if (hasFocus()) {
            p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
            p.drawPath(back);
        }
        const int pad = ThemeMetrics::px(kRowPadding);
        const int boxSide = ThemeMetrics::px(kRowBox);
        const QRectF box(pad, (height() - boxSide) / 2.0, boxSide, boxSide);
        p.setPen(Qt::NoPen);
        p.setBrush(selected_ ? faded(color_, 0.10) : kIdleRowBox());
        const qreal boxRadius = ThemeMetrics::px(kRowBoxRadius);
        p.drawRoundedRect(box, boxRadius, boxRadius);
        drawIcon(p, box, icon_, kRowIcon, selected_ ? color_ : kSubtitleColor());

        // `right` is where the text must end. In an unscaled row 300 wide it is 300 - 12 = 288,
        // and the tick of a selected row moves it to 288 - 18 - 8 = 262. The text starts at 12 +
        // 34 + 8 = 54, which leaves 234 or 208 for the name.
        int right = width() - pad;
        if (selected_) {
            const int tick = ThemeMetrics::px(kTick);
            const QRectF circle(right - tick, (height() - tick) / 2.0, tick, tick);
            p.setBrush(color_);
            p.drawEllipse(circle);
            drawIcon(p, circle, QStringLiteral("check"), kTickIcon, Qt::white);
            right -= tick + ThemeMetrics::px(kRowGap);
        }
        const int left = qRound(box.right()) + ThemeMetrics::px(kRowGap);
        // Held at zero because a very narrow row would otherwise give a negative width to the text
        // rectangle and the eliding.
        const int room = qMax(0, right - left);
        const QFontMetrics nameMetrics(nameFont());
        const QFontMetrics subMetrics(subtitleFont());
        const int lineGap = ThemeMetrics::px(4);
        // Centres the name, the gap and the subtitle as one block, so the row stays balanced when
        // the fonts make it taller than the icon box.
        const int top = (height() - nameMetrics.height() - lineGap - subMetrics.height()) / 2;
        p.setFont(nameFont());
        p.setPen(selected_ ? color_ : kNameColor());
        p.drawText(QRect(left, top, room, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   nameMetrics.elidedText(name_, Qt::ElideRight, room));
        const int subTop = top + nameMetrics.height() + lineGap;
        const int dot = ThemeMetrics::px(kDot);
        p.setPen(Qt::NoPen);
        p.setBrush(faded(color_, 0.6));
        p.drawEllipse(QRectF(left, subTop + (subMetrics.height() - dot) / 2.0, dot, dot));
        // The subtitle starts after the dot, so it has less room than the name and is elided by
        // its own width: with the numbers above, from 54 + 6 + 8 = 68.
        const int subLeft = left + dot + ThemeMetrics::px(kRowGap);
        const int subRoom = qMax(0, right - subLeft);
        p.setFont(subtitleFont());
        p.setPen(selected_ ? faded(color_, 0.7) : kSubtitleColor());
        p.drawText(QRect(subLeft, subTop, subRoom, subMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   subMetrics.elidedText(subtitle_, Qt::ElideRight, subRoom));
    }

private:
    // sizeHint measures with the same fonts that paintEvent draws with; a size changed in one
    // place only would clip the lines.
    static QFont nameFont() { return getAppTextStyle(kNameColor(), 600, 14).font; }
    static QFont subtitleFont() { return getAppTextStyle(kSubtitleColor(), 400, 11).font; }

    bool selected_;
    QColor color_;
    QString icon_;
    QString name_;
    QString subtitle_;
};

// Shared by sizeHint and paintEvent, so that the measured width is the width drawn.
QFont headerNameFont() {
    return getAppTextStyle(kNameColor(), 600, 14).font;
}

QFont headerSubtitleFont() {
    return getAppTextStyle(kSubtitleColor(), 400, 11).font;
}

} // namespace

// Keeps its own share of the controller and a copy of the branch. The name and description for
// assistive tools are taken once here, which suffices because current_ does not change afterwards.
BranchAppbarDropdown::BranchAppbarDropdown(
    std::shared_ptr<BranchProfileController> branchController,
    std::optional<GetBranchListBranchs> currentBranch,
    std::function<void(const GetBranchListBranchs&)> onBranchSelected, QWidget* parent)
    : QAbstractButton(parent)
    , controller_(std::move(branchController))
    , current_(std::move(currentBranch))
    , onBranchSelected_(std::move(onBranchSelected)) {
    setObjectName(QStringLiteral("branchAppbarDropdown"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(ThemeMetrics::px(headerHeight));
    setText(headerName());
    setAccessibleName(headerName());
    setAccessibleDescription(headerSubtitle());
    arrow_ = new ChevronIcon(ThemeMetrics::px(kArrow), headerColor(), this);
    // Without this the arrow, a child widget lying over the button, would take the clicks made on
    // it.
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractButton::clicked, this, &BranchAppbarDropdown::toggleDropdown);
}

BranchAppbarDropdown::~BranchAppbarDropdown() {
    // The listener captures `this`, so it is dropped before the widgets it works on.
    listWatch_ = {};
    if (barrier_)
        delete barrier_.data();
    if (overlay_) {
        // Deleted at once and not with deleteLater: the rebuilder's builder captures `this` and
        // must not run after the switcher has gone.
        overlay_->closeQuietly();
        delete overlay_.data();
    }
}

BranchAppbarDropdown::Kind BranchAppbarDropdown::kindOf(const GetBranchListBranchs& branch) {
    // Case is ignored but blanks are not: "SHOP" is a shop, while "shop " falls to Other, as does
    // an absent value.
    const QString kind = branch.isBranch.value_or(QString()).toLower();
    if (kind == QLatin1String("shop"))
        return Kind::Shop;
    if (kind == QLatin1String("garage"))
        return Kind::Garage;
    return Kind::Other;
}

QColor BranchAppbarDropdown::branchColor(const GetBranchListBranchs& branch) {
    switch (kindOf(branch)) {
    case Kind::Shop:
        return shopColor;
    case Kind::Garage:
        return garageColor;
    case Kind::Other:
        break;
    }
    return otherColor();
}

QString BranchAppbarDropdown::branchIcon(const GetBranchListBranchs& branch) {
    switch (kindOf(branch)) {
    case Kind::Shop:
        return QStringLiteral("storefront");
    case Kind::Garage:
        return QStringLiteral("build_circle");
    case Kind::Other:
        break;
    }
    return kOfficeIcon;
}

QString BranchAppbarDropdown::kindLabel(const GetBranchListBranchs& branch) {
    switch (kindOf(branch)) {
    case Kind::Shop:
        return QStringLiteral("Retail Location");
    case Kind::Garage:
        return QStringLiteral("Service Center");
    case Kind::Other:
        break;
    }
    // value_or replaces an absent value only, so an is_branch that is present but empty gives an
    // empty label.
    return branch.isBranch.value_or(QStringLiteral("Business Branch"));
}

QString BranchAppbarDropdown::branchTypeLabel(const GetBranchListBranchs& branch) {
    const QString label = isMainBranch(branch) ? kMainBranch : kindLabel(branch);
    QString place = placeOf(branch);
    if (place.isEmpty())
        return label;
    // The limit counts the place without the dots: 20 characters stay whole, while 21 become the
    // first 20 plus "...", 23 in all.
    if (place.size() > placeLimit)
        place = place.left(placeLimit) + QStringLiteral("...");
    return label + QStringLiteral(" \u2022 ") + place;
}

bool BranchAppbarDropdown::isSelected(const GetBranchListBranchs& branch,
                                      const std::optional<GetBranchListBranchs>& current) {
    // No current branch stands for the main branch, whose row is the one without an id. This
    // matches headerSubtitle, which shows "Main Branch" in that case.
    if (!current)
        return !branch.id.has_value();
    return branch.id == current->id;
}

QColor BranchAppbarDropdown::headerColor() const {
    return current_ ? branchColor(*current_) : otherColor();
}

QString BranchAppbarDropdown::headerIcon() const {
    return current_ ? branchIcon(*current_) : kOfficeIcon;
}

QString BranchAppbarDropdown::headerName() const {
    // A current branch without a name shows the same prompt as no branch; only the subtitle then
    // tells them apart.
    return current_ ? current_->businessName.value_or(kSelectBranch) : kSelectBranch;
}

QString BranchAppbarDropdown::headerSubtitle() const {
    return current_ ? branchTypeLabel(*current_) : kMainBranch;
}

QList<QAbstractButton*> BranchAppbarDropdown::rows() const {
    // The rows of the list as built last (an older build waits hidden for its deletion).
    if (!rebuilder_ || rebuilder_->child() == nullptr)
        return {};
    return rebuilder_->child()->findChildren<QAbstractButton*>(QStringLiteral("branchRow"));
}

void BranchAppbarDropdown::toggleDropdown() {
    if (open_)
        closeDropdown();
    else
        openDropdown();
}

void BranchAppbarDropdown::openDropdown() {
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    // A switcher that is itself the top-level window has no surrounding window to dim, so nothing
    // opens. A second call while open stops here too, before it could make another barrier and
    // overlay.
    QWidget* win = window();
    if (open_ || win == nullptr || win == this)
        return;
    open_ = true;
    arrow_->setOpen(true);
    update();
    anchorSize_ = size();
    barrier_ = new DimBarrier(win);

    auto* overlay = new FieldListOverlay(this);
    overlay->setObjectName(QStringLiteral("branchListOverlay"));
    overlay->setAccessibleName(QStringLiteral("Branches"));
    overlay->setPlacement(FieldListOverlay::Placement::Below);
    FieldListOverlay::Look look;
    look.maxHeight = maxListHeight;
    look.radius = 16;
    look.border = 1.0;
    look.borderColor = Qt::transparent;
    look.fill = Qt::white;
    overlay->setLook(look);
    // The rows follow the branch list while the list is open.
    // The builder keeps the controller alive for as long as the rebuilder watches its list: a
    // list closed and deleted later can outlive this switcher's own reference.
    auto* rebuilder =
        new platform::ui::RxRebuilder([this, keep = controller_] { return buildList(); });
    // controller_ is read without a test, so the switcher needs a controller before its list can
    // open.
    rebuilder->watch(controller_->branchList);
    overlay->setContent(rebuilder);
    rebuilder_ = rebuilder;
    // Another number of rows gives the list another height, so the open overlay is placed again
    // after each change.
    listWatch_ = controller_->branchList.listen([this](const auto&) {
        if (overlay_)
            overlay_->reposition();
    });
    // The overlay reports a dismissal but open_, the arrow and the barrier belong to the switcher,
    // so closeDropdown brings them into line.
    connect(overlay, &FieldListOverlay::dismissed, this, [this] {
        closeDropdown();
        OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
    });
    overlay_ = overlay;
    // Shown last, when content, look and connections are in place and overlay_ is set, so a
    // dismissal right after showing finds the overlay to close.
    overlay->showAt(this);
}

// Can be called in any state: open_ guards the repaint and each pointer guards its own widget, so
// a call on a closed list changes nothing visible.
void BranchAppbarDropdown::closeDropdown() {
    const bool wasOpen = open_;
    open_ = false;
    listWatch_ = {};
    if (wasOpen) {
        arrow_->setOpen(false);
        update();
    }
    if (barrier_) {
        barrier_->hide();
        barrier_->deleteLater();
        barrier_ = nullptr;
    }
    if (overlay_) {
        // overlay_ is cleared before the overlay is closed, so a nested call made during the close
        // finds nothing left to do.
        FieldListOverlay* overlay = overlay_;
        overlay_ = nullptr;
        overlay->closeQuietly();
        // The close may come from the click of a row inside this overlay. Deleting it at once
        // would destroy the button while its signal is still running, so the deletion waits for
        // the event loop.
        overlay->deleteLater();
    }
}

QWidget* BranchAppbarDropdown::buildList() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("branchList"));
    auto* layout = new QVBoxLayout(column);
    const int pad = ThemeMetrics::px(kPanelPadding);
    layout->setContentsMargins(pad, pad, pad, pad);
    layout->setSpacing(0);
    for (const GetBranchListBranchs& branch : controller_->branchList.get()) {
        auto* row = new BranchRow(branch, isSelected(branch, current_), column);
        // The row's action holds a copy of the branch. A reference into branchList would dangle
        // once the list is replaced, which can happen while the rows are on screen or within the
        // callback itself.
        connect(row, &QAbstractButton::clicked, this, [this, branch] { pick(branch); });
        layout->addWidget(row);
    }
    return column;
}

void BranchAppbarDropdown::pick(const GetBranchListBranchs& branch) {
    // The callback may delete this switcher, for instance when the owner rebuilds its page for the
    // new branch. The QPointer then turns null, and no member may be touched after that.
    const QPointer<BranchAppbarDropdown> self(this);
    if (onBranchSelected_) {
        // A local copy of the function keeps it alive while it runs, even if the member is
        // destroyed with the switcher.
        const auto onBranchSelected = onBranchSelected_;
        onBranchSelected(branch);
    }
    if (!self)
        return;
    closeDropdown();
    OverlayFocusHelper::dismissKeyboardAndUnfocus(this);
}

QSize BranchAppbarDropdown::sizeHint() const {
    // The wider of the two lines decides. Unscaled, the width is 44 + 20 + text + 26, and
    // paintEvent takes 90 of it for icon, gaps and arrow, which leaves just the text.
    const int text = qMax(QFontMetrics(headerNameFont()).horizontalAdvance(headerName()),
                          QFontMetrics(headerSubtitleFont()).horizontalAdvance(headerSubtitle()));
    const int arrowBox = ThemeMetrics::px(kArrow + 2 * kArrowPadding);
    return QSize(ThemeMetrics::px(kIconBox + 2 * kGap) + text + arrowBox,
                 ThemeMetrics::px(headerHeight));
}

QSize BranchAppbarDropdown::minimumSizeHint() const {
    // Leaves 40 for the text: 44 + 20 + 18 + 8 + 40 = 130 unscaled. Longer names are elided when
    // painted.
    return QSize(ThemeMetrics::px(kIconBox + 2 * kGap + kArrow + 2 * kArrowPadding + 40),
                 ThemeMetrics::px(headerHeight));
}

void BranchAppbarDropdown::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // Puts the arrow inside the box that paintEvent draws. Unscaled at height 44, the box starts
    // 26 from the right edge and the arrow at width - 22, with top (44 - 26) / 2 + 4 = 13.
    const int box = ThemeMetrics::px(kArrow + 2 * kArrowPadding);
    const int left = width() - box + ThemeMetrics::px(kArrowPadding);
    const int top = (height() - box) / 2 + ThemeMetrics::px(kArrowPadding);
    arrow_->move(left, top);
}

void BranchAppbarDropdown::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = headerColor();
    const int iconSide = ThemeMetrics::px(kIconBox);
    const QRectF iconBox(0, (height() - iconSide) / 2.0, iconSide, iconSide);
    p.setPen(Qt::NoPen);
    p.setBrush(faded(color, open_ ? 0.15 : 0.10));
    const qreal iconRadius = ThemeMetrics::px(kIconBoxRadius);
    p.drawRoundedRect(iconBox, iconRadius, iconRadius);
    if (hasFocus()) {
        p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(iconBox, iconRadius, iconRadius);
        // The ring's pen is taken off again, or the arrow box below would get an outline too.
        p.setPen(Qt::NoPen);
    }
    drawIcon(p, iconBox, headerIcon(), kHeaderIcon, color);

    const int arrowBox = ThemeMetrics::px(kArrow + 2 * kArrowPadding);
    const QRectF arrowRect(width() - arrowBox, (height() - arrowBox) / 2.0, arrowBox, arrowBox);
    p.setBrush(faded(color, open_ ? 0.15 : 0.05));
    const qreal arrowRadius = ThemeMetrics::px(kArrowRadius);
    p.drawRoundedRect(arrowRect, arrowRadius, arrowRadius);

    const int gap = ThemeMetrics::px(kGap);
    const int left = iconSide + gap;
    // The text ends one gap before the arrow box and never gets a negative width in a narrow
    // header.
    const int room = qMax(0, qRound(arrowRect.left()) - gap - left);
    const QFontMetrics nameMetrics(headerNameFont());
    const QFontMetrics subMetrics(headerSubtitleFont());
    const int lineGap = ThemeMetrics::px(2);
    const int top = (height() - nameMetrics.height() - lineGap - subMetrics.height()) / 2;
    p.setFont(headerNameFont());
    p.setPen(open_ ? color : kNameColor());
    p.drawText(QRect(left, top, room, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(headerName(), Qt::ElideRight, room));
    p.setFont(headerSubtitleFont());
    p.setPen(kSubtitleColor());
    p.drawText(QRect(left, top + nameMetrics.height() + lineGap, room, subMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               subMetrics.elidedText(headerSubtitle(), Qt::ElideRight, room));
}

} // namespace corvane
