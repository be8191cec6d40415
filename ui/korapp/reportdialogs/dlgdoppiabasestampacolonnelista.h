#pragma once

#include "korapp/contbase/report/colonnareport.h"
#include "ui/dialog/dlgbase.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class ContBase;
class ListaColonneReport;
class QStandardItemModel;

namespace Ui {
class DlgDoppiabaseStampaColonneLista;
}

// "Columns": the columns of one group of a report's column list, to order,
// show or hide, remove, edit and extend. Edits the working list in place and
// touches only the columns of its group.
class DlgDoppiabaseStampaColonneLista : public DlgBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the dialog.
    DlgDoppiabaseStampaColonneLista(ContBase *conta,
                                    ListaColonneReport *lista,
                                    const QString &gruppo,
                                    QWidget *parent = nullptr);
    ~DlgDoppiabaseStampaColonneLista() override;

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CaricaListaColonne();
    ColonnaReport GetColonna(int index);
    QString GetIntestazioneUnica(const ColonnaReport &colonna);
    void SalvaListaColonne();
    void SalvaListaColonne(const QMap<int, int> &listaOrdinamento);
    void CmSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void SpostaSu();
    void SpostaGiu();
    void EliminaColonna();
    void ModificaProprietaColonna();
    void ModificaListaColonne();
    void InserisciColonna(int index);

private:
    void AggiungiRiga(const ColonnaReport &colonna);
    void MostraColori(int riga, const ColonnaReport &colonna);
    void MostraIntestazioni(int riga, const ColonnaReport &colonna);
    // Saves the order of the map and rebuilds the table, keeping the column widths.
    void Riordina(const QMap<int, int> &listaOrdinamento);
    void RendiCorrente(int riga);

    std::unique_ptr<Ui::DlgDoppiabaseStampaColonneLista> ui;
    ContBase *m_conta;
    ListaColonneReport *m_lista;
    QString m_gruppo;
    QStandardItemModel *m_modello = nullptr;
    QList<ColonnaReport> m_colonne; // the group's columns, in table order
};
