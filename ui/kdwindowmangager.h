#pragma once

#include <QHash>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

class KorCartella;
class QMdiArea;
class QWidget;

// The document windows of the main window's MDI area, one per open document.
class KDWindowMangager : public QObject
{
    Q_OBJECT

public:
    explicit KDWindowMangager(QMdiArea *area, QObject *parent = nullptr);

    // The document's window, made and shown when it has none yet, then made
    // active; null for a null document.
    Q_INVOKABLE QWidget *showKorWindow(KorCartella *cartella);
    // The document's window when it has one, else null.
    QWidget *GetKorWindow(const KorCartella *cartella) const;
    // The document window of the active sub-window, or null.
    QWidget *currentKorWindow() const;
    // The document of currentKorWindow(), or null; invokable for the layers below.
    Q_INVOKABLE KorCartella *currentKorCartella() const;

public slots:
    // Redraws the document windows after the program options changed.
    void RifareVisualizzazione();

private:
    QPointer<QMdiArea> m_area;
    QHash<const KorCartella *, QPointer<QMdiSubWindow>> m_finestre;
};
