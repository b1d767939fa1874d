/*
 * Builds a sheet with a close circle and a row of option cards, and turns whichever is used into
 * one callback. The option string ties the parts together: it gives a card its icon and colour,
 * its label and the name of its focus stop, and choose() maps it to the action. The mouse, through
 * the tap frames, and the focus stops are given the same call to choose(), which closes the
 * overlay before the action runs. The free function at the end packs the callbacks into Params and
 * hands the dialog helper a factory for the sheet.
 */
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

struct OptionLook {
    QString icon;
    // Used at full strength for the icon and the focus outline, and thinned by an alpha for the
    // tile and the focused card's fill.
    QColor accent;
};

// A label that matches neither test gets the gallery look, so a new option needs its own branch
// here.
OptionLook lookOf(const QString& option) {
    if (option == QLatin1String("Camera"))
        return {QStringLiteral("camera_alt"), detail::argb(Shades::materialBlue)};
    if (option == QLatin1String("PDF"))
        return {QStringLiteral("picture_as_pdf"), detail::argb(Shades::materialRed600)};
    return {QStringLiteral("photo_library"), detail::argb(Shades::materialPurple600)};
}

// A frame that runs its action on a left click inside it.
class TapFrame final : public QFrame {
public:
    explicit TapFrame(std::function<void()> onTap, QWidget* parent = nullptr)
        : QFrame(parent)
        , m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on the release, so a press can still be abandoned by dragging off: in the 32 by 32
    // close circle a release at (40, 10) lies outside rect() and runs nothing. The callback comes
    // last because it may close the sheet that holds this frame.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// The selector is the object name the constructor gives the cards, so the two must change
// together.
void styleCard(QWidget* card, const QColor& accent, bool focused) {
    QColor tint = accent;
    // 20 of 255 is about 8% opacity. Only the copy is thinned, so the outline keeps the full
    // accent.
    tint.setAlpha(20);
    card->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("#pickerCard"),
        focused ? CardLook().withFill(tint).withOutline(accent, 2.5).withRadius(14)
                : CardLook()
                      .withFill(AppColors::grey50)
                      .withOutline(AppColors::grey300, 1.5)
                      .withRadius(14)));
}

} // namespace

// The guard is set on show because the sheet is constructed without a parent and has no enclosing
// layer to find until it has been placed in one.
void GenericImagePickerBottomSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Esc, Alt+Left and the window's back leave it open: only its own controls close it.
    if (auto* layer = platform::ui::ModalLayer::enclosing(this))
        layer->setDismissGuard([] { return false; });
}

// The order here is the order of the cards in the row, and each string must also be one that
// choose() knows.
QStringList GenericImagePickerBottomSheet::optionsFor(bool allowPdf) {
    // No camera on this desktop: the gallery is the file dialog.
    QStringList options{QStringLiteral("Gallery")};
    if (allowPdf)
        options.append(QStringLiteral("PDF"));
    return options;
}

GenericImagePickerBottomSheet::GenericImagePickerBottomSheet(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params)) {
    setObjectName(QStringLiteral("imagePickerSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 20);
    column->setSpacing(12);

    auto* handle = new QFrame(this);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(AppTheme::dragHandleSheet());
    column->addWidget(handle, 0, Qt::AlignHCenter);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(m_params.title, this);
    title->setObjectName(QStringLiteral("imagePickerTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                             .arg(AppColors::grey900.name()));
    title->setWordWrap(true);
    header->addWidget(title, 1);
    // "Close" matches no option in choose(), so the sheet closes and no action runs.
    auto* closeCircle = new TapFrame([this] { choose(QStringLiteral("Close")); });
    closeCircle->setObjectName(QStringLiteral("pickerClose"));
    closeCircle->setFixedSize(32, 32);
    auto* closeLayout = new QVBoxLayout(closeCircle);
    closeLayout->setContentsMargins(0, 0, 0, 0);
    closeLayout->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("close"), 18, AppColors::grey700), 0,
        Qt::AlignCenter);
    auto* closeStop = new KeyboardFocusHelper(
        closeCircle, [this] { choose(QStringLiteral("Close")); }, this);
    closeStop->setObjectName(QStringLiteral("pickerStop_Close"));
    // The radius of 16 is half the fixed size of 32, which makes the square frame a circle. The
    // selector keeps the border off the icon inside.
    closeStop->setFocusLook([](QWidget* child, bool focused) {
        child->setStyleSheet(
            focused ? QStringLiteral("#pickerClose { background: %1; border-radius: 16px; "
                                     "border: 2px solid %2; }")
                          .arg(AppColors::grey200.name(), ThemeColors::accent().name())
                    : QStringLiteral("#pickerClose { background: %1; border-radius: 16px; }")
                          .arg(AppColors::grey200.name()));
    });
    header->addWidget(closeStop);
    column->addLayout(header);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Each card gets the same stretch, so two options share the width equally and a single one
    // fills the row.
    for (const QString& option : optionsFor(m_params.allowPdf)) {
        const OptionLook look = lookOf(option);
        // The option is captured by value: the list being looped over is a temporary that is gone
        // once the loop ends, long before a click.
        auto* card = new TapFrame([this, option] { choose(option); });
        card->setObjectName(QStringLiteral("pickerCard"));
        card->setMinimumHeight(96);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(8, 14, 8, 12);
        cardColumn->setSpacing(8);
        auto* tile = new QFrame(card);
        tile->setFixedSize(48, 48);
        // The alpha of 30 is on a scale of 255, about 12%, so the tile is a pale wash behind the
        // icon in the full accent.
        tile->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,30); border-radius: 12px;")
                                .arg(look.accent.red())
                                .arg(look.accent.green())
                                .arg(look.accent.blue()));
        auto* tileLayout = new QVBoxLayout(tile);
        tileLayout->setContentsMargins(0, 0, 0, 0);
        tileLayout->addWidget(platform::ui::makeMaterialIcon(look.icon, 26, look.accent), 0,
                              Qt::AlignCenter);
        cardColumn->addWidget(tile, 0, Qt::AlignHCenter);
        auto* label = new QLabel(option, card);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            themed(QStringLiteral("font-size: 13px; font-weight: 600; color: @grey800;")));
        cardColumn->addWidget(label);
        auto* stop = new KeyboardFocusHelper(
            card, [this, option] { choose(option); }, this);
        // stopOf() finds the stop by this name, "pickerStop_PDF" for "PDF", so the prefix must be
        // the same in both places.
        stop->setObjectName(QStringLiteral("pickerStop_") + option);
        const QColor accent = look.accent;
        stop->setFocusLook(
            [accent](QWidget* child, bool focused) { styleCard(child, accent, focused); });
        row->addWidget(stop, 1);
    }
    column->addLayout(row);
}

// Gives null for an option that was not offered, such as "PDF" when allowPdf is false.
KeyboardFocusHelper* GenericImagePickerBottomSheet::stopOf(const QString& option) const {
    return findChild<KeyboardFocusHelper*>(QStringLiteral("pickerStop_") + option);
}

void GenericImagePickerBottomSheet::choose(const QString& option) {
    // The focus widget is that of the whole application, so it need not be inside this sheet.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    std::function<void()> action;
    if (option == QLatin1String("Gallery"))
        action = m_params.onGallerySelected;
    else if (option == QLatin1String("Camera"))
        action = m_params.onCameraSelected;
    else if (option == QLatin1String("PDF"))
        action = m_params.onPdfSelected;
    // Closing deletes the sheet later; the action is copied out first and runs after the close.
    platform::ui::OverlayHost::closeEnclosing(this);
    // Empty for "Close", for an unknown label and for a callback the caller left unset; calling an
    // empty std::function would throw. No member is used from here on, since the sheet is already
    // closing.
    if (action)
        action();
}

void showGenericImagePickerBottomSheet(QWidget* context, std::function<void()> onCameraSelected,
                                       std::function<void()> onGallerySelected, bool allowPdf,
                                       const QString& title, std::function<void()> onPdfSelected) {
    GenericImagePickerBottomSheet::Params params;
    params.title = title;
    params.allowPdf = allowPdf;
    params.onCameraSelected = std::move(onCameraSelected);
    params.onGallerySelected = std::move(onGallerySelected);
    params.onPdfSelected = std::move(onPdfSelected);
    SheetStyle style;
    style.backgroundColor = QColor(Qt::white);
    style.isScrollControlled = true;
    // Covers clicks on the barrier only; the guard set in showEvent() handles the other ways out.
    style.barrierDismissible = false;
    // The factory holds its own copy of the parameters, so it does not depend on this function's
    // locals, which are gone once it returns.
    auto opening = AppDialogHelper::showModalBottomSheet(
        context, [params] { return new GenericImagePickerBottomSheet(params); }, style);
    platform::async::fireAndForget(std::move(opening));
}

} // namespace corvane
