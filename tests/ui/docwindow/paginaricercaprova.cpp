/*
 * Answers find and replace calls over a small table of texts, matching through the StruFindReplace
 * it is handed, and logs each call in chiamate before doing the work. The current cell of vista
 * links the steps: a search starts from it and a single replace acts on it. A search reports its
 * hit in ricerca.found and leaves the current cell alone, so the caller must move there before
 * replacing.
 */
#include "tests/ui/docwindow/paginaricercaprova.h"

#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QVBoxLayout>

PaginaRicercaProva::PaginaRicercaProva(const QList<QStringList> &righe, QWidget *parent)
    : QWidget(parent)
    , vista(new QTableView(this))
    , modello(new QStandardItemModel(this))
{
    for (const QStringList &riga : righe) {
        QList<QStandardItem *> celle;
        for (const QString &testo : riga)
            celle << new QStandardItem(testo);
        // The model takes ownership of the items; a row shorter than the widest leaves cells that
        // read as empty text.
        modello->appendRow(celle);
    }
    vista->setModel(modello);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vista);
    vista->setCurrentIndex(modello->index(0, 0));
}

QString PaginaRicercaProva::Cella(int riga, int colonna) const
{
    return modello->index(riga, colonna).data().toString();
}

bool PaginaRicercaProva::TestoFindNext(StruFindReplace &ricerca, bool toPrevious, bool)
{
    chiamate << (toPrevious ? QStringLiteral("previous") : QStringLiteral("next"));
    const int colonne = modello->columnCount();
    const int celle = modello->rowCount() * colonne;
    if (celle == 0)
        return false;
    const QModelIndex corrente = vista->currentIndex();
    // Cells are numbered row by row: with 3 columns, row 1 column 2 is 5. Without a current cell
    // the count starts from 0.
    const int da = corrente.isValid() ? corrente.row() * colonne + corrente.column() : 0;
    ricerca.start = Posizione(da % colonne, da / colonne);
    for (int passo = 1; passo <= celle; ++passo) {
        // Adding celle keeps a backward step in range: from 0 among 6 cells, -1 becomes 5. The
        // last step returns to the starting cell, so it is tested last.
        const int cella = ((toPrevious ? da - passo : da + passo) % celle + celle) % celle;
        if (ricerca.TrovaTesto(Cella(cella / colonne, cella % colonne))) {
            ricerca.found = Posizione(cella % colonne, cella / colonne);
            return true;
        }
    }
    return false;
}

bool PaginaRicercaProva::TestoReplace(StruFindReplace &ricerca)
{
    chiamate << QStringLiteral("replace");
    const QModelIndex corrente = vista->currentIndex();
    if (!corrente.isValid() || !ricerca.TrovaTesto(corrente.data().toString()))
        return false;
    modello->setData(corrente, ricerca.SostituisciTesto(corrente.data().toString()));
    return true;
}

int PaginaRicercaProva::TestoReplaceAll(StruFindReplace &ricerca)
{
    chiamate << QStringLiteral("replaceAll");
    WaitTool *attesa = ToolMgr::GetWaitTool();
    if (attesa)
        attesa->Inizia(QStringLiteral("Replace"), modello->rowCount());
    if (duranteSostituzione)
        duranteSostituzione();
    int sostituiti = 0;
    // Read once, after duranteSostituzione, so a cancel made there stops the loop before the first
    // cell changes.
    interrotta = attesa && attesa->IsCanceled();
    for (int r = 0; r < modello->rowCount() && !interrotta; ++r) {
        for (int c = 0; c < modello->columnCount(); ++c) {
            const QModelIndex indice = modello->index(r, c);
            if (ricerca.TrovaTesto(indice.data().toString())) {
                modello->setData(indice, ricerca.SostituisciTesto(indice.data().toString()));
                ricerca.found = Posizione(c, r);
                ++sostituiti;
            }
        }
    }
    if (attesa)
        attesa->Fine();
    return sostituiti;
}

int PaginaRicercaProva::TestoFindAll(StruFindReplace &ricerca)
{
    chiamate << QStringLiteral("findAll");
    int trovati = 0;
    for (int r = 0; r < modello->rowCount(); ++r)
        for (int c = 0; c < modello->columnCount(); ++c)
            trovati += ricerca.TrovaTesto(Cella(r, c)) ? 1 : 0;
    return trovati;
}
