#pragma once

#include <QWidget>

class QProgressBar;
class QToolButton;
class WdgStatusText;

// Progress of a long operation in a status bar: a cancel button, a bar in
// thousandths and a status text. Knows nothing of the progress tool: the
// owner connects the tool's state to SetProgress and Reset, and
// canceledRequested to the tool's cancel.
class WdgProgress : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMassimo = 1000;

    explicit WdgProgress(QWidget *parent = nullptr);

    QToolButton *GetCancelButton() const { return m_cancelButton; }
    QProgressBar *GetProgressBar() const { return m_progressBar; }
    WdgStatusText *GetStatusText() const { return m_statusText; }

signals:
    void canceledRequested();

public slots:
    void Reset();
    // A negative progress shows a full bar.
    void SetProgress(QString text, int progress);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *m_cancelButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    WdgStatusText *m_statusText = nullptr;
};
