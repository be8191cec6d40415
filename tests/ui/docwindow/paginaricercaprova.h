#pragma once

#include "base/table/strufindreplace.h"

#include <QList>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <functional>

// A table page and document window as the find dialog reaches them: a table
// view over plain cells and the find slots under their names. Find next starts
// after the current cell and wraps; replace all can run a step inside its
// progress, as a long replace does. The real page's own search is not here.
class PaginaRicercaProva : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaRicercaProva(const QList<QStringList> &righe, QWidget *parent = nullptr);

    QString Cella(int riga, int colonna) const;

    QTableView *vista;
    QStandardItemModel *modello;
    QStringList chiamate;                 // "next", "previous", "replace", "replaceAll", "findAll"
    std::function<void()> duranteSostituzione; // runs inside replace all, progress open
    bool interrotta = false;               // replace all saw the cancel

public slots:
    bool TestoFindNext(StruFindReplace &ricerca, bool toPrevious, bool selectFoundIndex);
    bool TestoReplace(StruFindReplace &ricerca);
    int TestoReplaceAll(StruFindReplace &ricerca);
    int TestoFindAll(StruFindReplace &ricerca);
};
