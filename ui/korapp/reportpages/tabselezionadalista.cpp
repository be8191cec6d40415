/*
 * Offers key and text pairs as a single-choice list and hands back the key of the chosen row. The
 * page works on its own copies of the list and the key, and a new choice shows in
 * GetValoreSelezionato only after LeggiDatiDialog has run.
 */
#include "ui/korapp/reportpages/tabselezionadalista.h"

#include "base/table/korpairmodel.h"
#include "ui_tabselezionadalista.h"

TabSelezionaDaLista::TabSelezionaDaLista(const ListaContCampo &lista,
                                         const QString &selezionato,
                                         QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabSelezionaDaLista>())
    , listaValori(lista)
    , valoreSelezionato(selezionato)
{
    ui->setupUi(this);
    ui->fieldsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->fieldsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->fieldsList->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->valueLabel->hide();
    ui->valueLineEdit->hide();
    MettiTestiInListBox();
}

TabSelezionaDaLista::~TabSelezionaDaLista() = default;

// Nothing to reload, as the page holds no pointer to a caller's record.
void TabSelezionaDaLista::AggiornaDatiDialog() {}

void TabSelezionaDaLista::MettiTestiInListBox()
{
    auto *nuovo = new KorPairModel(this);
    nuovo->korFillListaCc(listaValori);
    ui->fieldsList->setModel(nuovo);
    ui->fieldsList->setModelColumn(1);
    // The old model goes only after the view has switched to the new one; on the first call it is
    // null and delete does nothing.
    delete modello;
    modello = nuovo;
    const int riga = modello->korFindRowFromKey(valoreSelezionato);
    if (riga >= 0)
        ui->fieldsList->setCurrentIndex(modello->index(riga, 1));
}

bool TabSelezionaDaLista::LeggiDatiDialog()
{
    const QModelIndex corrente = ui->fieldsList->currentIndex();
    if (corrente.isValid())
        valoreSelezionato = modello->korGetKey(corrente.row());
    return true;
}
