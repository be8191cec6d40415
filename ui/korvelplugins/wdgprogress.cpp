#include "ui/korvelplugins/wdgprogress.h"

#include "ui/korvelplugins/risorseui.h"
#include "ui/korvelplugins/wdgstatustext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QToolButton>

WdgProgress::WdgProgress(QWidget *parent)
    : QWidget(parent)
{
    RisorseUi::Inizializza();
    setObjectName(QStringLiteral("WdgProgress"));
    resize(394, 16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMaximumHeight(16);
    // The cancel button shows a frame only under the mouse.
    setStyleSheet(QStringLiteral("QToolButton {\nborder: 0px;\nborder-radius: 4px;\n}\n"
                                 "QToolButton:hover {\nborder: 1px solid %1;}")
                      .arg(QApplication::palette().color(QPalette::Dark).name()));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 0, 0, 0);

    m_cancelButton = new QToolButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(QStringLiteral("X"));
    const QPixmap icona(QStringLiteral(":/korvelplugins/cancel.png"), "PNG");
    if (!icona.isNull())
        m_cancelButton->setIcon(QIcon(icona));
    m_cancelButton->setStyleSheet(QString());
    layout->addWidget(m_cancelButton);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressStatusBar"));
    m_progressBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_progressBar->setFixedSize(120, 16);
    m_progressBar->setRange(0, kMassimo);
    m_progressBar->setValue(24);
    layout->addWidget(m_progressBar);

    m_statusText = new WdgStatusText(this);
    m_statusText->setObjectName(QStringLiteral("progressStatusLabel"));
    m_statusText->setEnabled(true);
    m_statusText->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addWidget(m_statusText);

    connect(m_cancelButton, &QToolButton::clicked, this, &WdgProgress::canceledRequested);
}

void WdgProgress::Reset()
{
    m_statusText->clear();
    m_progressBar->reset();
}

void WdgProgress::SetProgress(QString text, int progress)
{
    m_statusText->setText(text);
    m_progressBar->setValue(progress < 0 ? kMassimo : qMin(progress, kMassimo));
}

void WdgProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit canceledRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
