#include "base/convert/convtolatex.h"

#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "system/cstringconversione.h"

#include <QTextStream>

ConvToLatex::ConvToLatex(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
{}

QString ConvToLatex::TestoLatex(const QString &testo)
{
    QString latex = CStringConversione::StringToLatexText(testo);
    latex.replace(QLatin1String("\\RightArrowBar"), QLatin1String("\\RightArrowBar{}"));
    latex.replace(QLatin1String("\\P"), QLatin1String("\\P{}"));
    return latex;
}

bool ConvToLatex::ScriviInizio(QTextStream &stream, KorCartella *)
{
    // The class has no command for the arrow an escaped tab writes.
    stream << QLatin1String("\\documentclass{report}") << '\n'
           << QLatin1String("\\providecommand{\\RightArrowBar}{\\ensuremath{\\rightarrow}}")
           << '\n'
           << QLatin1String("\\begin{document}") << '\n';
    return true;
}

bool ConvToLatex::ScriviFine(QTextStream &stream)
{
    stream << QLatin1String("\\end{document}") << '\n';
    return true;
}

bool ConvToLatex::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    if (!tabella)
        return false;
    const ConvertTo_Parametri &p = Parametri();
    if (!p.esportaComeDati)
        stream << TestoLatex(tabella->GetNomeXml()) << '\n';
    const QVector<TipoColonna> colonne = ColonneIntervallo(tabella, nrVista);

    stream << QLatin1String("\\begin{tabular}{");
    for (int c = 0; c < colonne.size(); ++c)
        stream << QLatin1String(" l ");
    stream << '}' << '\n';

    const QLatin1String separatore(" & ");
    const QLatin1String fineRiga("\\\\");
    if (p.conTitoliColonne) {
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                stream << separatore;
            stream << TestoLatex(colonne.at(c).GetNomeCampoXML());
        }
        stream << fineRiga << '\n';
    }
    const RigaList &righe = tabella->GetRighe();
    for (int r = std::max(0, p.primaRiga); r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        const TipoRiga &riga = righe.At(r);
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                stream << separatore;
            const TipoColonna &colonna = colonne.at(c);
            const QString &valore = riga.CampoDatiGetRef(colonna.GetNrCampoDati());
            if (!valore.isEmpty())
                stream << TestoLatex(colonna.GetDefCampo().ValoreInTestoXml(valore));
        }
        stream << fineRiga << '\n';
    }
    stream << QLatin1String("\\end{tabular}") << '\n';
    return true;
}
