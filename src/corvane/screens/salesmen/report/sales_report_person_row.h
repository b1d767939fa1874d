// One person of the salesman report's "Employee Performance": the tinted icon of the row's
// position (as the status rows pick theirs), the name and, under it, the role; a click (or Space
// with the keyboard focus) narrows the report to the person.
//
// The row is painted, not built of labels: a team of thousands shows a screenful of these at a
// time, and each one is a single widget without a layout or a style sheet.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>

namespace corvane {

class SalesReportPersonRow final : public QAbstractButton {
    Q_OBJECT
public:
    // The room under each row, between it and the next.
    static constexpr int kGap = 6;

    SalesReportPersonRow(int index, QString name, QString role, QWidget* parent = nullptr);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] QString name() const { return text(); }
    [[nodiscard]] const QString& role() const { return role_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The fonts and line heights of the two texts, from the widget's font.
    struct Metrics {
        QFont name;
        QFont role;
        int nameHeight = 0;
        int roleHeight = 0;
    };
    void measureTexts();

    int index_ = 0;
    QString role_;
    Metrics metrics_;
    QSize size_;
};

} // namespace corvane
