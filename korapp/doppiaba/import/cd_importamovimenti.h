#pragma once

#include "korapp/contbase/import/importacontabase.h"
#include "korapp/contbase/selection/importamov_parametri.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class ContCampo;
class KorCartella;
class ListaContCampo;

// Imports transactions into the transactions table of an accounting document
// from statement text, ISO 20022 camt.052/053/054 and MT940 bank statements,
// as one undo step.
class AvvisiArrotondati;
class AvvisiArrotondati;
class CDecimal;
class CD_ImportaMovimenti : public ImportaContaBase
{
    Q_DECLARE_TR_FUNCTIONS(CD_ImportaMovimenti)

public:
    // Working fields of the statement columns, removed before appending.
    static constexpr int NCD_ENTRATE = 903;
    static constexpr int NCD_USCITE = 904;
    static constexpr int NCD_CONTO = 905;
    static constexpr int NCD_CONTROPARTITA = 906;
    static constexpr int NCD_IMPORTODETTAGLIO = 907;
    static constexpr int NCD_DETTAGLIO = 908;

    CD_ImportaMovimenti(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti);
    ~CD_ImportaMovimenti() override;

    // Transactions of another file of the same kind: the open document
    // given, else the source file.
    bool ImportaDaDoppia(bool mostraDialogo, KorCartella *aperto = nullptr);
    bool ImportaDaEntrateUscite(bool mostraDialogo, KorCartella *aperto = nullptr);
    // Income and expense transactions into this double-entry document: the
    // account as debit and the category as credit, exchanged for an expense;
    // false with a message for a target that is not double entry.
    bool ImportaEntrateUsciteInDoppia(bool mostraDialogo, KorCartella *aperto = nullptr);
    bool ImportaTxtColHeader(bool mostraDialogo);
    bool ImportaTxtEstratto();
    bool ImportaCamt(bool segnala);
    bool ImportaMT940(bool segnala);

    // Reads the file in one pass with QXmlStreamReader.
    bool LeggiCamt(bool segnala);
    // The same reading through a whole QDomDocument, with the computations of
    // the total, dates and descriptions as first built: the reference the
    // one-pass reading is compared with.
    bool LeggiCamtDom(bool segnala);
    bool LeggiMT940(bool segnala);
    bool LeggiMT940Testo(const QString &testo, bool segnala);
    // The statement's transactions as read, under the header of
    // IntestazioneEstratto; false, with the message when segnala, for a text
    // that holds no valid statement.
    bool LeggiMT940Record(const QString &testo, bool segnala, ListaContCampo &record);
    bool ElaboraMovimentiBanca(bool mostraDialogo);
    bool AggiungiMovimenti();

    static ContCampo IntestazioneEstratto();
    static QString UnisciDescrizione(const QStringList &righe);
    static QString PulisciSottocampi(const QString &testo);
    static QString TrovaFormatoData(const ListaContCampo &record, int colonna);

    ImportaMov_Parametri parametri;
    bool completaTipoImportoIva = true;
    bool completaPercNonDed = true;

private:
    bool DialogoOpzioni(bool mostraContoDestinazione);
    // The source document, its use held, when it is double entry (doppia) or
    // income and expense; else null with the message, the source released.
    ContBase *ApriSorgente(KorCartella *aperto, bool doppia);
    bool ImportaDaStessoTipo(bool mostraDialogo, KorCartella *aperto, bool doppia);
    void ImpostaDate();
    void CreaRigheEstratto(ListaContCampo record);
    void CompletaRigheDoppia();
    void CompletaRigheCassa();
    // The messages of the amounts rounded on the way in, told to the source's messages.
    AvvisiArrotondati AvvisiImporti() const;
    // The amount as the document keeps it; a message names a value it rounds.
    QString ImportoTenuto(const CDecimal &letto, int riga, AvvisiArrotondati &avvisi);
    void EscludiDoppioni();
    void RaggruppaFatture();
    void AggiungiDifferenzeArrotondamento();
    void AvvisaSaldi(const QString &estratto,
                     const QString &apertura,
                     const QString &chiusura,
                     const QString &movimenti);
    void FormatoNonValido(bool segnala, const QString &dove);

    // camt, over a QDomElement or an element of the one-pass tree
    bool InizioLetturaCamt(bool segnala);
    // The statements of a parsed document into the field lists, with the
    // statement information.
    template <class Elemento>
    bool LeggiCamtDocumento(const Elemento &radice,
                            const QString &nomeRadice,
                            const QString &ns,
                            bool segnala,
                            ListaContCampo &record);
    template <class Elemento>
    bool LeggiCamtEstratto(const Elemento &estratto, ListaContCampo &record);
    template <class Elemento>
    void LeggiCamtDettaglio(const Elemento &dettaglio,
                            const QString &dataReg,
                            const QString &dataValuta,
                            const QString &riferimentoEntrata,
                            const QString &testoEntrata,
                            const QString &importoEntrata,
                            const QString &batch,
                            int numeroDettagli,
                            bool addebito,
                            bool soloTesto,
                            ListaContCampo &record);
    void AggiungiRigaEstratto(const QString &dataReg,
                              const QString &dataValuta,
                              const QString &dettaglio,
                              const QString &riferimento,
                              const QString &descrizione,
                              const QString &importo,
                              bool addebito,
                              ListaContCampo &record);

    // The settings rows before the accepted options were stored, for the
    // import's undo step.
    std::unique_ptr<RigaList> m_impostazioniPrima;
    // Whether the document was modified before the options were stored.
    bool m_modificataPrima = false;
    // The statement's movements total as text; while every amount added was
    // plain with at most two decimals it is kept in cents instead
    // (m_totaleInCentesimi) and written by ChiudiTotaleEstratto.
    void ChiudiTotaleEstratto();
    QString m_totaleEstratto;
    qint64 m_centesimiEstratto = 0;
    bool m_totaleInCentesimi = false;
    // The reading through the DOM also keeps the first computations of the
    // total, the dates and the descriptions.
    bool m_calcoliPrecedenti = false;
    int m_rigaErrore = 0; // line of the first value that is not valid
};
