#pragma once

#include <QLabel>

// A label that acts as a link: linkClicked() on a click or on Space, Return
// and Enter; the property "linkState" (1 active, 2 inactive) drives its style sheet.
class KorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KorLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setLinkActive();
    void setLinkInactive();
    int linkState() const { return m_linkState; }

public slots:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

signals:
    void linkClicked();

private:
    void ImpostaStato(int stato, Qt::CursorShape cursore);

    int m_linkState = 0;
};
