#include "corvane/widget/custom_search_field.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/global_search_focus.h"
#include "corvane/widget/input_formatters.h"
#include "platform/ui/material_icon.h"

#include <QCache>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

// Qt's own blur, the one its drop shadow effect uses (exported by QtWidgets).
void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                  int transposed);

namespace corvane {

namespace {

// Hint and text: slate grey.
QColor textColor() {
    return ThemeColors::mutedText();
}

// The soft shadow under the box: black at 6 %, 4 points down, blurred over 12. It is the
// shadow Qt's drop shadow effect draws, worked out the same way, but kept as a picture for the
// box's size, pixel ratio and look: the effect rendered the whole box with its children into a
// pixmap and blurred it again at every paint (each key typed, each caret blink). The box
// itself is painted straight onto the screen after the picture.
class KeptShadowEffect final : public QGraphicsEffect {
public:
    static constexpr qreal kBlur = 12;
    static constexpr QPointF kOffset{0, 4};

    explicit KeptShadowEffect(CustomSearchField* field)
        : QGraphicsEffect(field)
        , field_(field) {}

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override {
        return rect.united(rect.translated(kOffset).adjusted(-kBlur, -kBlur, kBlur, kBlur));
    }

protected:
    void draw(QPainter* painter) override {
        const QRect box = field_->rect();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const Look look{box.size(), ratio, field_->fillColor().rgba(), field_->borderColor().rgba(),
                        field_->borderWidth()};
        if (!(look == kept_) || picture_.isNull()) {
            picture_ = sharedShadowOf(look);
            kept_ = look;
        }
        // Drawn where the effect drew its shadow, in the device's coordinates; the box is then
        // drawn from there too (drawing the widget places it at its own offset again). The
        // painter is not touched after the box: drawing the widget may have used its device,
        // and whoever handed the painter in restores it.
        const QRect around =
            boundingRectFor(sourceBoundingRect(Qt::DeviceCoordinates)).toAlignedRect();
        painter->setWorldTransform(QTransform());
        painter->drawImage(around.topLeft(), picture_);
        drawSource(painter);
    }

private:
    struct Look {
        QSize size;
        qreal ratio = 1;
        QRgb fill = 0;
        QRgb border = 0;
        qreal borderWidth = 0;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& look, size_t seed = 0) {
            return qHashMulti(seed, look.size.width(), look.size.height(), look.ratio, look.fill,
                              look.border, look.borderWidth);
        }
    };

    // The pictures of the looks drawn lately, shared by every field (the search fields of the
    // app's lists are of a few sizes): a field of a look drawn before, on this screen opened
    // again or on another, takes the picture instead of blurring it again. About 8 MB at most.
    [[nodiscard]] QImage sharedShadowOf(const Look& look) const {
        static QCache<Look, QImage> pictures(8 * 1024);
        if (const QImage* kept = pictures.object(look))
            return *kept;
        QImage made = shadowOf(look);
        pictures.insert(look, new QImage(made), qMax<qsizetype>(1, made.sizeInBytes() / 1024));
        return made;
    }

    // The box's face drawn into the effect's padded picture, its alpha blurred and filled with
    // the shadow colour, as the drop shadow effect does with the rendered box.
    [[nodiscard]] QImage shadowOf(const Look& look) const {
        const QRect around = boundingRectFor(QRectF(QPointF(), QSizeF(look.size))).toAlignedRect();
        QImage face(around.size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(look.ratio);
        face.fill(Qt::transparent);
        {
            QPainter p(&face);
            p.translate(-around.topLeft());
            field_->paintFace(p);
        }
        QImage moved(face.size(), QImage::Format_ARGB32_Premultiplied);
        moved.setDevicePixelRatio(look.ratio);
        moved.fill(0);
        {
            QPainter p(&moved);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(kOffset, face);
        }
        QImage shadow(moved.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(look.ratio);
        shadow.fill(0);
        {
            QPainter p(&shadow);
            qt_blurImage(&p, moved, kBlur, false, true, 0);
        }
        {
            QPainter p(&shadow);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(shadow.rect(), QColor::fromRgba(Shades::blackA15));
        }
        return shadow;
    }

    CustomSearchField* field_;
    Look kept_;
    QImage picture_;
};

} // namespace

QColor CustomSearchField::borderColor() const {
    return hasError_ ? field_look::errorColor() : detail::argb(Shades::hairline);
}

QColor CustomSearchField::fillColor() const {
    return hasError_ ? field_look::errorFill() : ThemeColors::surface();
}

qreal CustomSearchField::borderWidth() const {
    return hasError_ ? 1.5 : 1.0;
}

CustomSearchField::CustomSearchField(platform::state::Rx<QString>& searchQuery, const QString& hint,
                                     std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent)
    , query_(searchQuery)
    , onChanged_(std::move(onChanged))
    , editor_(new FormattedLineEdit(this))
    , clear_(new QToolButton(this)) {
    setObjectName(QStringLiteral("customSearchField"));
    setFixedHeight(ThemeMetrics::get(Metric::SearchFieldHeight));
    setGraphicsEffect(new KeptShadowEffect(this));
    setFocusProxy(editor_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("search"), 20,
                                                  ThemeColors::fieldHint(), this));
    editor_->setObjectName(QStringLiteral("customSearchEditor"));
    AppTheme::embedLineEdit(editor_);
    editor_->setPlaceholderText(hint);
    editor_->setAccessibleName(hint);
    {
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Text, textColor());
        pal.setColor(QPalette::PlaceholderText, textColor());
        editor_->setPalette(pal);
    }
    editor_->setText(query_.get());
    refreshTextWeight();
    row->addWidget(editor_, 1);
    clear_->setObjectName(QStringLiteral("customSearchClear"));
    AppTheme::makeIconButton(clear_);
    clear_->setToolTip(QStringLiteral("Clear"));
    clear_->setAccessibleName(QStringLiteral("Clear"));
    clear_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 18,
                                                           ThemeColors::secondaryText(), 2.0)));
    row->addWidget(clear_);
    clear_->setVisible(!query_.get().isEmpty());
    setInputFormatters(std::nullopt);
    GlobalSearchFocus::registerNode(editor_);

    connect(editor_, &QLineEdit::textChanged, this, [this] { refreshTextWeight(); });
    connect(editor_, &FormattedLineEdit::userEdited, this, [this](const QString& text) {
        query_.set(text);
        if (onChanged_)
            onChanged_(text);
    });
    connect(clear_, &QToolButton::clicked, this, &CustomSearchField::clear);
    queryWorker_ = query_.listen([this](const QString& value) {
        clear_->setVisible(!value.isEmpty());
        if (value != editor_->text()) {
            editor_->setText(value);
            editor_->setCursorPosition(static_cast<int>(value.size()));
        }
    });
}

CustomSearchField::~CustomSearchField() {
    GlobalSearchFocus::unregisterNode(editor_);
}

void CustomSearchField::setInputFormatters(std::optional<TextInputFormatterList> formatters) {
    editor_->setInputFormatters(formatters.value_or(
        TextInputFormatterList{std::make_shared<CapitalizingTextInputFormatter>()}));
}

void CustomSearchField::refreshTextWeight() {
    // The typed text is bold; the hint is not.
    const int weight = editor_->text().isEmpty() ? 400 : 700;
    if (editor_->property("textWeight").toInt() == weight)
        return;
    editor_->setProperty("textWeight", weight);
    editor_->setFont(getAppTextStyle(textColor(), weight, 14).font);
}

void CustomSearchField::setHasError(bool hasError) {
    hasError_ = hasError;
    update();
}

void CustomSearchField::setAutofocus(bool autofocus) {
    if (autofocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

void CustomSearchField::clear() {
    editor_->clear();
    query_.set(QString());
    if (onClear_)
        onClear_();
    else if (onChanged_)
        onChanged_(QString());
}

void CustomSearchField::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    paintFace(p);
}

void CustomSearchField::paintFace(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    // Fully rounded ends.
    const qreal width = borderWidth();
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const qreal radius = qMin<qreal>(30, box.height() / 2);
    p.setPen(QPen(borderColor(), width));
    p.setBrush(fillColor());
    p.drawRoundedRect(box, radius, radius);
}

} // namespace corvane
