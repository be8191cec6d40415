#pragma once

#include "base/convert/converttobase.h"

#include <QString>

class ContBase;
class ConvertTo_Parametri_ContaBase;
class KDTabDati;
class QIODevice;
class WaitTool;

// The export of a whole accounting file: the included tables in their chosen
// views, then the journal, the VAT report, the tables by periods and the
// account cards of the export's period, each handed to the format writer.
class ConvertToContaBase : public ConvertToBase
{
public:
    // Section names of the Xml output.
    static QString SezioneIvaPeriodi() { return QStringLiteral("VatReportPeriods"); }
    static QString SezioneSchede() { return QStringLiteral("AccountsCards"); }

    // Owns a ConvertTo_Parametri_ContaBase for the format and the document.
    ConvertToContaBase(KorCartella *cartella, int formato);
    ~ConvertToContaBase() override;

    ConvertTo_Parametri_ContaBase *GetParametriContaBase() const;

    // Prepares the data and lets the writer write the output. On failure the
    // writer's error text goes to the message list, unless the user cancelled.
    virtual bool Converti(QIODevice &device);

    // The journal table the last run filled; null before.
    KDTabDati *GetTabellaGiornale() const { return m_tabellaGiornale; }

protected:
    bool EseguiConversione(QIODevice &device) override;
    // With a balance sheet to write, the recalculation keeps its checks of the
    // transactions for the balance's journal.
    void PrimaDelRicalcolo() override;

private:
    bool PreparaDati();
    // False, with the report's message, when the report cannot be built.
    bool ScriviBilancio(int idItem);
    bool ScriviTabelle(WaitTool *attesa);
    bool ScriviGiornale();
    bool CalcolaRiassuntoIva();
    bool ScriviContiPeriodi();
    bool ScriviIvaPeriodi();
    bool ScriviSchede();
    ContBase *GetApplicazione() const;

    KDTabDati *m_tabellaGiornale = nullptr; // owned by the document
    QString m_testoErrore; // a failed item's own message, before the writer's
};
