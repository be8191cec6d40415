#pragma once

#include "korapp/invoices/printing/stampaclientidati.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class StampaFatture_Parametri;
namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The customer invoices to print as their JSON invoice documents, selected by
// number, by invoice date or as those not printed yet; the printed ones can
// be marked in the transactions afterwards.
class StampaFatture : public StampaClientiDati
{
    Q_OBJECT

public:
    // Neither is owned.
    StampaFatture(KorCartella *cartella, const StampaFatture_Parametri *parametri);
    ~StampaFatture() override;

    QJsonArray CreaJson() override;
    // With aggiornaColonnaStampato and numbers: marks them printed as one undo
    // step; else false and nothing changes.
    bool AggiornaStampato(const QStringList &fatture);
    // Writes the finished report as a PDF file; an existing file only after
    // the user agrees.
    static bool EsportaPdf(const QString &nomeFile,
                           Report::DocumentNode *documento,
                           Report::CssStyleSheet *stili);

private:
    QStringList NumeriSelezionati();
    // The invoice object of a row of the journal, read from its text once
    // during CreaJson.
    QJsonObject Documento(int riga);

    const StampaFatture_Parametri *m_parametri;
    QHash<int, QJsonObject> m_documenti;
};
