// The new-year update of the enhanced report's compositions of an income and
// expense document or a cash book.
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "korapp/contbase/preferitianno.h"
#include "korapp/doppiaba/contcassa.h"

#include <QDate>
#include <QDomElement>
#include <QDomNode>

namespace {

// The text options of the enhanced report's compositions.
const char *const kTestiReport[] = {"csIntestazione1",
                                    "csIntestazione2",
                                    "csIntestazione3",
                                    "csIntestazione4",
                                    "csIntestazione4Periodo",
                                    "csInt_Conti_Importo1",
                                    "csInt_Conti_Importo2",
                                    "csInt_Conti_Importo1Periodo",
                                    "csInt_Conti_Importo2Periodo",
                                    "csInt_Cat_Prec"};

} // namespace

// Moves the report compositions on first, if there is a document, and then leaves the rest of the
// update to the base class.
void ContCassa::AggiornaNuovoAnno()
{
    if (KorCartella *cartella = GetCartella())
        AggiornaAnnoReport(cartella);
    ContBase::AggiornaNuovoAnno();
}

// Moves the saved compositions on by one year in two ways: ApplicaRecord handles the period, and
// the heading texts have the old year replaced. Without compositions nothing is touched.
void ContCassa::AggiornaAnnoReport(KorCartella *cartella)
{
    const QString id = QStringLiteral("ReportEnhancedSemplice");
    ListaPreferiti lista(cartella, id);
    if (lista.NumeroPreferiti() == 0)
        return;

    // Without a valid start date there is no year to move on: the texts stay.
    const QDate inizio = QDate::fromString(datiBaseConta.dataInizio, QStringLiteral("yyyyMMdd"));
    // A start date of 20240101 gives "2024" and "2025". An empty vecchio marks the invalid date,
    // in which case the loop still moves the periods but skips the texts.
    const QString vecchio = inizio.isValid() ? QString::number(inizio.year()) : QString();
    const QString nuovo = inizio.isValid() ? QString::number(inizio.year() + 1) : QString();

    PreferitiAnno periodo;
    periodo.periodi << PreferitiAnno::PercorsoPeriodo();
    bool cambiato = false;
    for (const QString &nome : lista.GetNomiPreferiti()) {
        const QDomNode parametri = lista.GetParametri(nome);
        if (!parametri.isElement())
            continue;
        // A QDomElement is a handle on its node and not a copy, so changes made through record
        // reach the node itself.
        const QDomElement record = parametri.toElement();
        cambiato |= periodo.ApplicaRecord(record);
        if (vecchio.isEmpty())
            continue;
        for (const char *percorso : kTestiReport) {
            QDomElement elemento = PreferitiAnno::TrovaElemento(record, QLatin1String(percorso));
            if (elemento.isNull())
                continue;
            QString testo = elemento.text();
            // Replaces each occurrence of the old year: "Report 2024" becomes "Report 2025". A
            // text without that year is left as it is.
            if (testo.contains(vecchio))
                cambiato |= PreferitiAnno::ImpostaTesto(elemento, testo.replace(vecchio, nuovo));
        }
    }
    // The list is written back only after a real change, so an unchanged document is not touched.
    if (cambiato)
        lista.ScriviInCartella(cartella, id);
}
