// A round avatar with a person's initials in one of seven colour pairs chosen from the name;
// a grey person without a name, a dark "people" avatar for "all employees".
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

namespace corvane {

class CustomEmployeeAvatar final : public QWidget {
    Q_OBJECT
public:
    CustomEmployeeAvatar(std::optional<QString> name, int size, qreal fontSize,
                         QWidget* parent = nullptr);

    // One letter for a one-letter name, the first two letters of one word, else the first
    // letters of the first two words; upper case.
    [[nodiscard]] static QString initials(const QString& name);
    // Background and initials colour for the trimmed name (the same on every run).
    [[nodiscard]] static std::pair<QColor, QColor> colorPair(const QString& name);
    [[nodiscard]] static int colorIndex(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    qreal fontSize_;
};

} // namespace corvane
