#pragma once

#include "ui/dialog/menupreferiti.h"

#include <QAction>
#include <QPointer>
#include <QString>

class KorCartella;
class MenuPreferiti;
class QWidget;

// What the composition actions and menus call on a document window (or a
// table page): GetCartella() -> KorCartella*, PreferitiVisualizza(QString,
// QString, int flags) and PreferitiVisualizza(QString, QString), as slots or
// invokables; the window's cartellaModified() signal.
namespace finestrapreferiti {

KorCartella *Cartella(QObject *finestra);
void Visualizza(QObject *finestra, const QString &id, const QString &nome, int flags);
void Visualizza(QObject *finestra, const QString &id, const QString &nome);

} // namespace finestrapreferiti

// The action of a command with compositions: runs the default composition,
// and carries a submenu of them while there are two or more.
class ActionPreferiti : public QAction
{
    Q_OBJECT

public:
    // For a document window.
    ActionPreferiti(QWidget *finestra, const QString &id, QObject *parent);
    // For a table page: the window is looked up from the page's document when needed.
    enum DaPagina { Pagina };
    ActionPreferiti(DaPagina, QWidget *pagina, const QString &id, QObject *parent);
    // The submenu goes with the action when its parent is no widget.
    ~ActionPreferiti() override;

    const QString &GetId() const { return m_id; }
    MenuPreferiti *GetMenuPreferiti() const { return m_menu; }

public slots:
    void ClearDefaultAction();
    void PreferitiVisualizza();
    void PreferitiVisualizza(const QString &idPreferiti, const QString &nomePreferito);
    void OnPreferitiChanged(const QString &changedId);
    void SetDefaultAction(const QString &nomePreferito, const QString &descrPreferito);

private:
    void Inizializza(QObject *parent);
    void AggiornaMenu();
    KorCartella *Cartella() const;

    QString m_id;
    QPointer<QWidget> m_finestra;
    QPointer<QWidget> m_pagina;
    QPointer<MenuPreferiti> m_menu;
    bool m_menuProprio = false;
    QString m_nomeDefault;
    QString m_testoDefault;
};
