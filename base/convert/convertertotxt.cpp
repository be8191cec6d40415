/*
 * Writes a table as delimited text, one record per row of the interval set in the parameters.
 * AggiungiTabella takes its columns from the view, joins the entries in one reused string and
 * passes each through ScriviVoce, which leaves the quoting to ContCampo. A blank line closes the
 * table, so several can follow one another in a stream.
 */
#include "base/convert/convertertotxt.h"

#include "base/file/defstrutdatiexport.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QTextStream>

ConverterToTxt::ConverterToTxt(const ConvertTo_Parametri &parametri, int formato)
    : ConverterToBase(parametri)
    , m_formato(formato)
{}

void ConverterToTxt::ScriviVoce(QString &riga, const QString &testo, QChar separatore)
{
    ContCampo::AggiungiVoceDelimitata(riga, testo, separatore);
}

bool ConverterToTxt::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    // A null table is a failure here, while ConverterToXml answers true for it.
    if (!tabella)
        return false;
    ConvertTo_Parametri &p = Parametri();
    const QVector<TipoColonna> colonne = ColonneIntervallo(tabella, nrVista);

    const QChar separatore = SeparatoreTesto(m_formato);
    const QLatin1String fineRecord("\r\n");
    if (!p.esportaComeDati)
        stream << tabella->GetNomeXml() << QLatin1Char('\n');

    QString riga;
    if (p.conTitoliColonne) {
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                riga += separatore;
            ScriviVoce(riga, colonne.at(c).GetNomeCampoXML(), separatore);
        }
        stream << riga << fineRecord;
    }
    const RigaList &righe = tabella->GetRighe();
    const bool scambio = m_formato == DefStrutDatiExport::FORMATO_TESTO;
    // A negative first row starts at 0, and an end past the table stops at the last row.
    for (int r = std::max(0, p.primaRiga); r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        const TipoRiga &record = righe.At(r);
        riga.clear();
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                riga += separatore;
            const TipoColonna &colonna = colonne.at(c);
            const QString &valore = record.CampoDatiGetRef(colonna.GetNrCampoDati());
            // The separator is already in, so an empty value still holds its place: A, empty, C
            // gives two separators in a row.
            if (valore.isEmpty())
                continue;
            const TipoDefCampo &def = colonna.GetDefCampo();
            // Only the Text format takes the XML form of a value; the others take the display
            // form.
            QString testo = scambio ? def.ValoreInTestoXml(valore) : def.ValoreInTesto(valore);
            // Dates and numbers in their display form, but with the digits
            // every reader takes, whatever the locale's.
            if (def.IsNonTestuale())
                testo = CStringNumero::LocalNumberToAnsiNumber(testo);
            ScriviVoce(riga, testo, separatore);
        }
        stream << riga << fineRecord;
    }
    stream << QLatin1Char('\n');
    return true;
}
