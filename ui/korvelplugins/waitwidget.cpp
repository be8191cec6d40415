#include "ui/korvelplugins/waitwidget.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

WaitWidget::WaitWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("background-color:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                       "stop: 0 rgba(255, 255, 255, 100), stop: 0.3 rgba(255, 255, 255, 100), "
                       "stop: 0.4 #FFFFFF, stop: 0.6 #FFFFFF, stop: 0.7 rgba(255, 255, 255, 100), "
                       "stop: 1.0 rgba(255, 255, 255, 100));"));
}

void WaitWidget::CreaContenuto()
{
    fitToParent();
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Expanding);
    politica.setHorizontalStretch(0);
    politica.setVerticalStretch(0);
    politica.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(politica);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Expanding));
    lblImage = new QLabel(this);
    lblImage->setObjectName(QStringLiteral("lblImage"));
    lblImage->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(QStringLiteral(":/korvel/resources/wait.gif"), QByteArray(), this);
    lblImage->setMovie(m_movie);
    layout->addWidget(lblImage);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblMessage);
    layout->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void WaitWidget::showMessage(const QString &text)
{
    if (!lblMessage)
        CreaContenuto();
    lblMessage->setText(text);
    if (isHidden())
        show();
}

void WaitWidget::fitToParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void WaitWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_movie)
        m_movie->start();
}

void WaitWidget::hideEvent(QHideEvent *event)
{
    if (m_movie)
        m_movie->stop();
    QWidget::hideEvent(event);
}

void WaitWidget::paintEvent(QPaintEvent *)
{
    QStyleOption opzione;
    opzione.initFrom(this);
    QPainter pittore(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opzione, &pittore, this);
}
