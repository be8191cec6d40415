#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// An overlay over its parent: a translucent white band with an animated image
// and a message.
class WaitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WaitWidget(QWidget *parent);

    // Builds the contents on first use and shows the overlay when hidden.
    void showMessage(const QString &text);
    void fitToParent();

    QLabel *messageLabel() const { return lblMessage; }
    QMovie *movie() const { return m_movie; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreaContenuto();

    QLabel *lblMessage = nullptr;
    QLabel *lblImage = nullptr;
    QMovie *m_movie = nullptr;
};
