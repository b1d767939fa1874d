// The card of one message template in the template list: the title (one line, cut with an
// ellipsis) with the status badge at the right, an optional message preview, and a footer with
// the tags at the left and the actions at the right end (also when there are no tags). It has
// no callbacks of its own: the caller's tag and action widgets handle their taps. Its shadow is
// the list row's to paint (the template list paints one below each card).
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QLabel;

namespace corvane {

class WhatsAppTemplatePreview;

class WhatsAppListCard final : public QFrame {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString badgeText;
        QColor badgeColor;
        QColor badgeTextColor;
        // Taken over by the card; may be null.
        WhatsAppTemplatePreview* preview = nullptr;
        QList<QWidget*> tags;
        QList<QWidget*> actions;
        // Instead of the parts above, made by the card as children of the parent given (the
        // card for the preview, its footer for tags and actions): a part made apart and then
        // moved into the card has its style worked out again, and the preview lays itself out
        // again at a width it will not have.
        std::function<WhatsAppTemplatePreview*(QWidget* parent)> makePreview{};
        std::function<QList<QWidget*>(QWidget* parent)> makeTags{};
        std::function<QList<QWidget*>(QWidget* parent)> makeActions{};
    };

    explicit WhatsAppListCard(Params params, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* badgeLabel() const { return badge_; }
    [[nodiscard]] WhatsAppTemplatePreview* preview() const { return preview_; }
    [[nodiscard]] QWidget* footer() const { return footer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideTitle();

    QString fullTitle_;
    QLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    WhatsAppTemplatePreview* preview_ = nullptr;
    QWidget* footer_ = nullptr;
};

// A small grey tag of the card's footer (a category or a language).
[[nodiscard]] QLabel* whatsAppMetaTag(const QString& text, QWidget* parent = nullptr);
// The badge of a status word: small semi-bold text on a rounded background.
[[nodiscard]] QLabel* whatsAppBadge(const QString& text, const QColor& background,
                                    const QColor& textColour, QWidget* parent = nullptr);

} // namespace corvane
