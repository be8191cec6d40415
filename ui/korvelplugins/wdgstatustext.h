#pragma once

#include <QString>
#include <QWidget>

// A one-line status text painted directly, without a label's layout work,
// so that frequent updates stay cheap. Repaints only when the text changes.
class WdgStatusText : public QWidget
{
    Q_OBJECT

public:
    explicit WdgStatusText(QWidget *parent = nullptr);

    QString text() const { return m_testo; }
    void setText(const QString &testo);
    void clear();

    QSize sizeHint() const override { return QSize(200, 16); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_testo;
};
