#include "base/convert/convtolatex.h"

#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "system/cstringconversione.h"

#include <QTextStream>

#include <algorithm>
#include <limits>
#include <vector>

ConvToLatex::ConvToLatex(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
{}

namespace {

// The escapes of StringToLatexText, with "{}" closing the commands of a tab
// and a line feed, and commands for the characters the default font encoding
// misprints; appended in runs, so a text without specials is copied once.
void AggiungiTestoLatex(QString &uscita, const QString &testo)
{
    const QChar *dati = testo.constData();
    int inizio = 0;
    for (int i = 0; i < testo.size(); ++i) {
        const char *sostituto = nullptr;
        switch (dati[i].unicode()) {
        case '#':
            sostituto = "\\#";
            break;
        case '$':
            sostituto = "\\$";
            break;
        case '%':
            sostituto = "\\%";
            break;
        case '^':
            sostituto = "\\^{}";
            break;
        case '&':
            sostituto = "\\&";
            break;
        case '_':
            sostituto = "\\_";
            break;
        case '{':
            sostituto = "\\{";
            break;
        case '}':
            sostituto = "\\}";
            break;
        case '~':
            sostituto = "\\~{}";
            break;
        case '\\':
            sostituto = "\\textbackslash{}";
            break;
        case '\t':
            sostituto = "\\RightArrowBar{}";
            break;
        case '\n':
            sostituto = "\\P{}";
            break;
        case '\r':
            sostituto = "";
            break;
        // In the default font encoding "<" and ">" print as inverted marks and '"' as a
        // closing quote; as commands they cannot form ligatures either.
        case '<':
            sostituto = "\\textless{}";
            break;
        case '>':
            sostituto = "\\textgreater{}";
            break;
        case '"':
            sostituto = "\\textquotedbl{}";
            break;
        case 0x20AC:
            sostituto = "\\texteuro{}";
            break;
        default:
            continue;
        }
        uscita.append(dati + inizio, i - inizio);
        uscita += QLatin1String(sostituto);
        inizio = i + 1;
    }
    uscita.append(dati + inizio, testo.size() - inizio);
}

} // namespace

QString ConvToLatex::TestoLatex(const QString &testo)
{
    QString latex;
    latex.reserve(testo.size() + 8);
    AggiungiTestoLatex(latex, testo);
    return latex;
}

bool ConvToLatex::ScriviInizio(QTextStream &stream, KorCartella *)
{
    // The class has no command for the arrow an escaped tab writes; the T1 encoding holds the
    // straight quote and the angle brackets that texts are written with.
    stream << QLatin1String("\\documentclass{report}") << '\n'
           << QLatin1String("\\usepackage[T1]{fontenc}") << '\n'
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
    // Each column's last value and its text: dates repeat from row to row.
    struct Colonna
    {
        int ncd;
        TipoDefCampo def;
        QString ultimo;
        QString testo;
    };
    std::vector<Colonna> campi;
    campi.reserve(size_t(colonne.size()));
    for (const TipoColonna &colonna : colonne)
        campi.push_back({colonna.GetNrCampoDati(), colonna.GetDefCampo(), QString(), QString()});
    const RigaList &righe = tabella->GetRighe();
    // Into a text in memory: once a few rows are made, room for the rest by
    // their average, instead of growing the text as it fills.
    constexpr int kRigheCampione = 64;
    QString *uscita = stream.string();
    const int prima = std::max(0, p.primaRiga);
    const int ultima = std::min(p.ultimaRiga, righe.Count() - 1);
    qint64 caratteriRighe = 0;
    QString linea;
    for (int r = prima; r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        if (uscita && r - prima == kRigheCampione && ultima - r > kRigheCampione) {
            const qint64 previsto = qint64(uscita->size()) + 16384
                                    + (caratteriRighe / kRigheCampione + 1) * (ultima - r + 1) * 11 / 10;
            if (previsto < std::numeric_limits<int>::max() / 2)
                uscita->reserve(int(previsto));
        }
        const TipoRiga &riga = righe.At(r);
        linea.resize(0);
        for (size_t c = 0; c < campi.size(); ++c) {
            if (c > 0)
                linea += separatore;
            Colonna &campo = campi[c];
            const QString &valore = riga.CampoDatiGetRef(campo.ncd);
            if (valore.isEmpty())
                continue;
            if (campo.def.tipo != TipoDefCampo::DATA && campo.def.tipo != TipoDefCampo::ORA) {
                AggiungiTestoLatex(linea, valore);
                continue;
            }
            if (valore != campo.ultimo) {
                campo.ultimo = valore;
                campo.testo = campo.def.ValoreInTestoXml(valore);
            }
            AggiungiTestoLatex(linea, campo.testo);
        }
        linea += fineRiga;
        linea += QLatin1Char('\n');
        caratteriRighe += linea.size();
        stream << linea;
    }
    stream << QLatin1String("\\end{tabular}") << '\n';
    return true;
}
