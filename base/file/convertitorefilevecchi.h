#pragma once

#include "system/contcampo.h"

#include <QList>
#include <QString>
#include <QVector>

class KDTabDati;
class KorCartella;

// The accounting steps of converting documents read from older file formats.
// The file readers sit below the accounting applications and reach them only
// through the one converter the accounting library registers at program start
// (ConvertitoreContabilita::Registra); without one, a document converts with
// the table steps that need no application and keeps its accounting settings
// as read. GUI thread only.
//
// Every step takes the document whose application does the work and is a no-op
// (false) for a document whose application is not of the kind the step names.
class ConvertitoreFileVecchi
{
public:
    // The kind of a document's application as the conversions tell them apart.
    enum class Tipo {
        Altro,         // no accounting
        ContDoppia,    // double entry (with or without multi-currency)
        EntrateUscite, // income and expense
        LibroCassa,    // cash book
        StoricoCambi,  // exchange-rate history
    };

    // Tables and fields the shared steps work on.
    static constexpr int ID_TAB_MOVIMENTI = 103;
    static constexpr int ID_TAB_CAMBI = 105;
    static constexpr int ID_TAB_CODICIIVA = 110;
    static constexpr int CAMPO_CAMBI_DIVISA = 1010;
    static constexpr int CAMPO_CAMBI_MOLTIPLICATORE = 1013;
    static constexpr int CAMPO_CAMBI_CAMBIO = 1014;
    static constexpr int CAMPO_CAMBI_APERTURA = 1015;
    static constexpr int CAMPO_CAMBI_DATA = 1019;

    virtual ~ConvertitoreFileVecchi();

    // Takes the program's converter (not owned; null removes it).
    static void Registra(ConvertitoreFileVecchi *convertitore);
    static ConvertitoreFileVecchi *Get();

    // The exchange-rate table of the older formats (3.00 and 2.02): in every row
    // with field 1010, 1015 or 1014 set the multiplier 1013 changes sign, or
    // becomes "-1" when it is zero or empty; with senza1019 field 1019 leaves
    // every row (double-entry documents). Main list and row list 2. Needs no
    // application.
    static void ConvertiTabellaCambi(KDTabDati &tabella, bool senza1019);

    // The document's kind (Altro without an accounting application).
    virtual Tipo GetTipo(KorCartella &documento) = 0;
    virtual bool IsMultiDivisa(KorCartella &documento) = 0;
    virtual bool HasIva(KorCartella &documento) = 0;

    // Double entry: the multiplier (1373) of every transaction of table 103 whose
    // currency (1370) is set and is not the base currency is taken again from
    // the exchange-rate table (the row valid at the transaction date 1010).
    virtual bool RicalcolaCambiMovimenti(KorCartella &documento) = 0;
    // Applications with VAT: each transaction whose VAT code (1111) is set has
    // the code normalised (brackets and a leading minus removed), looked up in
    // field 1011 of table 110, and the found code's 1018 written into its 1131.
    virtual bool CompletaCodiciIvaMovimenti(KorCartella &documento) = 0;
    // Double entry with multi-currency: the base currency of the application.
    virtual bool SetDivisaBase(KorCartella &documento, const QString &divisa) = 0;

    // The old document's own field maps (base-data records of types 10 to 19),
    // index 0 for type 10.
    using MappeVecchie = QVector<ContCampo>;

    // 4.00: the accounting settings kept in the old settings rows (period,
    // currencies, exchange-difference accounts, previous-year file) and, for
    // double entry, the old maps 12 to 14, into the application; its settings
    // are written to the settings table afterwards.
    virtual bool ImpostazioniDa400(KorCartella &documento, const MappeVecchie &mappe) = 0;
    // 3.00: the old map 10 (two texts of the accounting application; keys 30, 32
    // and 33 three texts of a double-entry application) and the maps 12 to 14
    // (double entry) into the new document's application.
    virtual bool ImpostazioniDa300(KorCartella &nuovo, const MappeVecchie &mappe) = 0;

    // Steps of the 2.02 conversion; without an accounting application they do
    // nothing (false).
    // Double entry with multi-currency: the accounts of the exchange gains and
    // of the exchange losses; an empty text leaves its account as it is.
    virtual bool SetContiDifferenzaCambio(KorCartella &documento,
                                          const QString &contoUtili,
                                          const QString &contoPerdite);
    // Cash book and income and expense: the cost-centre columns given (1020
    // to 1022 of the transactions, other fields ignored) are switched on: the
    // cost-centre setting of the application, and each column shown in view 1
    // of the transactions table.
    virtual bool AttivaCentriCosto(KorCartella &documento, const QList<int> &colonne);
};
