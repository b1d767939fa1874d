// The 80 x 80 slot of the photo and document upload sections: empty with an add-photo icon and
// its label, or showing a PDF tile, a picked image or a stored image under a dark label strip.
// A dashed outline tells its state; a corner badge removes the file. The slot and the badge are
// keyboard focus stops. The widget keeps 12 free on its right so slots can stand in a row, and
// 5 above the slot, where the badge reaches beyond it.
#pragma once

#include "corvane/utils/validation_target.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvane {

class KeyboardFocusHelper;

class CommonImageThumbnail final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    static constexpr int kSize = 80;
    static constexpr int kRightGap = 12;
    static constexpr int kBadgeReach = 5;
    static constexpr int kBadgeDiameter = 20;

    struct Params {
        QString label;
        bool hasLocalImage = false;
        bool hasLocalPdf = false;
        bool hasNetworkImage = false;
        bool isNetworkPdf = false;
        std::optional<QString> localFile;
        std::optional<QString> networkUrl;
        bool hasError = false;
        bool isDisabled = false;
        bool hasNewFile = false;
        std::function<void()> onTap;
        std::function<void()> onRemove;
        bool isUnsaved = false;
        std::optional<QString> subtitle;
    };

    enum class PictureKind { None, PdfTile, LocalImage, NetworkImage };
    enum class BadgeKind { None, Close, Delete };

    explicit CommonImageThumbnail(Params params, QWidget* parent = nullptr);

    [[nodiscard]] const Params& params() const { return m_params; }
    // A slot in error counts as a field in error for a failed submit: it is scrolled to, but
    // not focused (focus on it would mean nothing more than the red outline says).
    [[nodiscard]] bool isError() const override { return m_params.hasError; }
    [[nodiscard]] static bool hasContent(const Params& params);
    // The state colour of the outline (without keyboard focus).
    [[nodiscard]] static QColor stateColor(const Params& params);
    [[nodiscard]] static PictureKind pictureKind(const Params& params);
    [[nodiscard]] static BadgeKind badgeKind(const Params& params);

    // The outline as drawn now: the focus look while the slot has keyboard focus.
    [[nodiscard]] QColor outlineColor() const;
    [[nodiscard]] qreal outlineWidth() const;
    [[nodiscard]] bool slotFocused() const;
    [[nodiscard]] KeyboardFocusHelper* slotStop() const { return m_slotStop; }
    [[nodiscard]] KeyboardFocusHelper* badgeStop() const { return m_badgeStop; }
    [[nodiscard]] QRect slotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params m_params;
    QWidget* m_box = nullptr;
    KeyboardFocusHelper* m_slotStop = nullptr;
    QWidget* m_badge = nullptr;
    KeyboardFocusHelper* m_badgeStop = nullptr;
};

} // namespace corvane
