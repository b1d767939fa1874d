// A display-only chat bubble showing one template message as a customer would receive it: the
// header in bold, the body with each "{{n}}" placeholder filled from the n-th sample value
// (highlighted) or, without a usable sample, left as written (greyed), the footer small and
// grey, and one line per button.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;

namespace corvane {

class WhatsAppTemplatePreview final : public QFrame {
    Q_OBJECT

public:
    // One stretch of the body: plain text, a placeholder filled with its sample, or a
    // placeholder left as written.
    struct Run {
        enum class Kind { Text, Sample, Placeholder };
        QString text;
        Kind kind = Kind::Text;
        bool operator==(const Run&) const = default;
    };

    WhatsAppTemplatePreview(std::optional<QString> header, QString body,
                            std::optional<QString> footer, QStringList buttons, QStringList samples,
                            QWidget* parent = nullptr);

    // The body split at its placeholders; "{{n}}" takes the n-th sample (counted from 1) when
    // that sample exists and is not empty.
    [[nodiscard]] static QList<Run> previewRuns(const QString& body, const QStringList& samples);
    // The runs as rich text: every run escaped, samples highlighted, placeholders greyed.
    [[nodiscard]] static QString runsToHtml(const QList<Run>& runs);

    // For tests: the parts shown (null when not shown).
    [[nodiscard]] QLabel* headerLabel() const { return header_; }
    [[nodiscard]] QLabel* bodyLabel() const { return body_; }
    [[nodiscard]] QLabel* footerLabel() const { return footer_; }
    [[nodiscard]] QList<QLabel*> buttonLabels() const { return buttons_; }

private:
    QLabel* header_ = nullptr;
    QLabel* body_ = nullptr;
    QLabel* footer_ = nullptr;
    QList<QLabel*> buttons_;
};

} // namespace corvane
