#pragma once

#include "korapp/contbase/import/importacontabase.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"

#include <memory>
#include <vector>

class ContCassa;
class KorCartella;
class ListaOperazioniUndo;

// Takes the transactions of a cash book into the open double-entry or income
// and expense document: one transaction per movement, or the movements summed
// per period and account, appended as one undo step.
class CD_RiprendiCassa : public ImportaContaBase
{
public:
    // Working fields of the grouping, never stored.
    static constexpr int NCD_CHIAVESORT = 901;
    static constexpr int NCD_GRUPPO = 903;
    static constexpr int NCD_SOMMAIN = 904;

    CD_RiprendiCassa(ContBase *destinazione, const QString &nomeSorgente);
    ~CD_RiprendiCassa() override;

    // Opens the source, asks the options and takes the movements over; false
    // when refused, cancelled or nothing was appended.
    bool Esegui();
    // The take-over with the current options on the open source.
    bool RiprendiMovimenti();

    CD_RiprendiCassa_Parametri parametri;

private:
    // indici: each movement's row in the source.
    void PreparaRighe(const RigaList &movimenti, const std::vector<int> &indici);
    void RaggruppaRighe(const RigaList &movimenti, const std::vector<int> &indici);
    void ConvertiPerDoppia();
    void ConvertiPerEntrateUscite();
    // The movement's contra account, its account part and where it was found.
    struct Contropartita
    {
        QString testo;
        QString codice;
        QString contoVersato; // the source's matching account, when set
        QString descrizione;
        int riga = -1;
    };
    Contropartita LeggiContropartita(const TipoRiga &riga, int indice, QString *contoIva);
    // A fresh row in the target's user-field layout, without user fields of
    // the source.
    TipoRiga CopiaConCampiUtente(const TipoRiga &sorgente);

    KorCartella *m_sorgente = nullptr;
    ContCassa *m_cassa = nullptr;
    RigaList m_preparate;
    std::vector<std::pair<int, int>> m_campiUtente; // source user fields by XML name
    std::vector<std::pair<int, int>> m_campi;       // every target field
    // Taken before the dialog's options are stored.
    std::unique_ptr<ListaOperazioniUndo> m_passo;
};
