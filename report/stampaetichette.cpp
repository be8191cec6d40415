/*
 * Lays out labels as fixed grids of table cells, one table per sheet, and writes the style rules
 * that give the grid its size. PreparaEtichette comes first: it stores the settings, picks the
 * source table and fills the label list. CreaReport then turns that list into nodes and rules.
 * Both halves take the grid from Colonne and Righe, and they share the edge class names, so a
 * change to either must be made on both sides.
 */
#include "report/stampaetichette.h"

#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/printoutetichette.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/flextext.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Report;

namespace {

// Points to millimetres, 25.4 / 72: a page 595 pt wide is about 209.9 mm.
constexpr double kMmPerPunto = 0.35277777777777775;

// A length as a default text stream writes it (six significant digits), then the unit.
template<typename T>
QString Lunghezza(T valore, const char *unita)
{
    // A text stream uses the C locale unless told otherwise, so the decimal separator is a point,
    // as CSS needs, whatever the user's language.
    QString testo;
    QTextStream stream(&testo);
    stream << valore << unita;
    stream.flush();
    return testo;
}

QString Mm(double valore)
{
    return Lunghezza(valore, "mm");
}

QString Mm(float valore)
{
    return Lunghezza(valore, "mm");
}

// Arguments go selector, attribute, value; the value must already carry its unit.
void Regola(CssStyleSheet *stili, const QString &selettore, int attributo, const QString &valore)
{
    stili->AddStyle(selettore)->SetAttribute(attributo, valore);
}

using Coda = std::vector<std::unique_ptr<TableCellNode>>;

// The queued cells go into the row, right to left when the direction is 1.
void SvuotaCoda(Coda &coda, TableRowNode *riga, bool daDestra)
{
    // Reversing the whole row, empty cells included, keeps the columns aligned: with three
    // columns, labels A and B plus one empty cell come out as empty, B, A.
    if (daDestra)
        std::reverse(coda.begin(), coda.end());
    for (auto &cella : coda)
        riga->AddChild(cella.release());
    // After the release calls the queue holds only null pointers, so it must be emptied before the
    // next row is collected.
    coda.clear();
}

} // namespace

StampaEtichette::StampaEtichette(KorAction *applicazione, KDTabDati *tabella)
    : m_applicazione(applicazione)
    , m_tabella(tabella)
{}

StampaEtichette::~StampaEtichette() = default;

// A count below 1 means the default. CreaStili divides by this result, so the stored setting
// should not be read directly.
int StampaEtichette::Colonne() const
{
    return m_impostazioni.nrLabelOriz < 1 ? FormatoEtichette::DefaultNrLabelOriz
                                          : m_impostazioni.nrLabelOriz;
}

int StampaEtichette::Righe() const
{
    return m_impostazioni.nrLabelVert < 1 ? FormatoEtichette::DefaultNrLabelVert
                                          : m_impostazioni.nrLabelVert;
}

bool StampaEtichette::PreparaEtichette(const StruStampaEtichette &impostazioni)
{
    if (!m_applicazione)
        return false;
    // The format below is applied to the member, so the caller's settings stay as they were.
    m_impostazioni = impostazioni;
    // Cleared before anything can fail, so a failed call does not leave the labels of an earlier
    // one behind.
    m_etichette = ListaContCampo();
    m_tabellaEtichette = nullptr;
    {
        IPreferiti formati;
        m_applicazione->InitPreferitiFormatiEtichette(formati);
        m_impostazioni.ApplicaFormato(formati);
    }
    KDTabDati *tabella = m_tabella;
    // An id of 1 or more selects another table of the open document; below that, the constructor's
    // table is used. This is read after the format has been applied.
    if (m_impostazioni.tabDatiIdEtichette >= 1) {
        KorCartella *documento = m_applicazione->GetCartella();
        tabella = documento ? documento->GetDataUnit(m_impostazioni.tabDatiIdEtichette) : nullptr;
    }
    if (!tabella)
        return false;
    m_tabellaEtichette = tabella;
    return m_impostazioni.CreaListaEtichette(tabella, m_etichette);
}

bool StampaEtichette::CreaReport(DocumentNode *documento,
                                 CssStyleSheet *stili,
                                 const QSizeF &paginaPt,
                                 const QMarginsF &marginiStampantePt)
{
    if (!m_applicazione || !m_applicazione->GetCartella() || !documento || !stili)
        return false;
    const KorCartella *cartella = m_applicazione->GetCartella();
    // Only the name goes into the title, without the folder; a document with no file name uses its
    // proposed one.
    QString nomeFile = QFileInfo(cartella->GetNomeFile()).fileName();
    if (nomeFile.isEmpty())
        nomeFile = cartella->GetNomeFileProposto(true);
    documento->SetTitle(nomeFile + QLatin1Char(' ')
                        + FlexText(FlexText::APP_NOME).GetText(cartella->GetLangModule()));
    // Cells store positions in this list, so it has to restart at zero with each report.
    m_riferimenti.clear();
    CreaTabelle(documento);
    CreaStili(stili, paginaPt, marginiStampantePt);
    return true;
}

void StampaEtichette::CreaTabelle(DocumentNode *documento)
{
    const int colonne = Colonne();
    const int righe = Righe();
    const bool daDestra = m_impostazioni.direzioneDiStampa == 1;
    KorCartella *cartella = m_applicazione->GetCartella();
    KDTabDati *tabella = m_tabellaEtichette ? m_tabellaEtichette : m_tabella;

    auto *tabellaNodo = new TableNode;
    documento->AddChild(tabellaNodo);

    // r is the row on the current sheet and k the next free column in the row.
    int r = 0;
    int k = 0;
    // Skips rows already used on a partly used sheet: with 2, two rows of empty cells are added
    // and labels start in the third. Zero, negative or too large values start at the top.
    const int rigaInizio = m_impostazioni.rigaInizio;
    if (rigaInizio > 0 && rigaInizio < righe) {
        for (int i = 0; i < rigaInizio; ++i) {
            TableRowNode *vuota = tabellaNodo->AddRow();
            for (int c = 0; c < colonne; ++c)
                vuota->AddCell();
        }
        r = rigaInizio;
        k = colonne;
    }

    TableRowNode *riga = tabellaNodo->AddRow();
    Coda coda;
    // Skips labels within the first row. The empty cells go through the queue as well, so in
    // right-to-left printing they end up on the right.
    const int etichettaInizio = m_impostazioni.etichettaInizio;
    if (etichettaInizio < colonne) {
        for (int i = 0; i < etichettaInizio; ++i)
            coda.push_back(std::make_unique<TableCellNode>(1));
        k = int(coda.size());
    }

    for (int e = 0; e < m_etichette.Count(); ++e) {
        const ContCampo &etichetta = m_etichette.At(e);
        // A row is closed only when another label needs room, so a full last row does not open an
        // empty row or sheet after it.
        if (k >= colonne) {
            SvuotaCoda(coda, riga, daDestra);
            // Created detached, because the check below decides whether it belongs to the current
            // table or to a new one.
            riga = new TableRowNode;
            ++r;
            // With 8 rows, r goes from 7 to 8 here, so a new table starts on a new page and r
            // returns to 0.
            if (r >= righe) {
                tabellaNodo = new TableNode(QStringLiteral("pagebreakbefore"));
                documento->AddChild(tabellaNodo);
                r = 0;
            }
            tabellaNodo->AddChild(riga);
            k = 0;
        }

        auto cella = std::make_unique<TableCellNode>(1);
        SectionNode *sezione = cella->AddSection(QStringLiteral("label"));
        auto *paragrafo = new ParagraphNode;
        paragrafo->AddClasses(QStringLiteral("labeltext"));
        sezione->AddChild(paragrafo);
        const int ultima = etichetta.GetUltimaColonna();
        for (int f = PrintoutEtichette::NCD_BEGIN_TEXT; f <= ultima; ++f) {
            // The break goes before each line except the first, so no empty line trails the text.
            if (f > PrintoutEtichette::NCD_BEGIN_TEXT)
                paragrafo->AddLineBreak();
            paragrafo->AddText(etichetta.GetValore(f));
        }

        // Not an else chain: on a sheet with a single row, the cell gets both the top and the
        // bottom class.
        if (r == 0)
            cella->AddClasses(QStringLiteral("top-printer-margin"));
        if (r + 1 == righe)
            cella->AddClasses(QStringLiteral("bottom-printer-margin"));
        // The edge classes follow the place on the sheet: right to left, the
        // first label of a row is the rightmost.
        const bool primo = k == 0;
        ++k;
        const bool ultimo = k == colonne;
        if (daDestra ? ultimo : primo)
            cella->AddClasses(QStringLiteral("left-printer-margin"));
        if (daDestra ? primo : ultimo)
            cella->AddClasses(QStringLiteral("right-printer-margin"));

        // Ties the cell to the source row of its label; the value set on the cell is this entry's
        // index.
        m_riferimenti.append(InfoMessaggio(QString(), QString(), cartella, tabella,
                                           etichetta.GetInt(PrintoutEtichette::NCD_INDICE_RIGA),
                                           0));
        cella->SetInheritedValue(m_riferimenti.size() - 1);
        coda.push_back(std::move(cella));
    }

    // Fills the last row to full width. Without this, a short row printed right to left would
    // start at the left edge instead of the right.
    while (k < colonne) {
        coda.push_back(std::make_unique<TableCellNode>(1));
        ++k;
    }
    SvuotaCoda(coda, riga, daDestra);
}

void StampaEtichette::CreaStili(CssStyleSheet *stili,
                                const QSizeF &paginaPt,
                                const QMarginsF &marginiStampantePt) const
{
    const StruStampaEtichette &s = m_impostazioni;
    // Sheet and label margins are in tenths of a millimetre, page sizes in points. A 595 pt page
    // with margins of 100 on both sides leaves about 189.9 mm, or 63.3 mm for each of three
    // columns.
    const double larghezza = paginaPt.width() * kMmPerPunto
                             - (s.margineFoglioSx + s.margineFoglioDx) / 10.0;
    const double altezza = paginaPt.height() * kMmPerPunto
                           - (s.margineFoglioAlto + s.margineFoglioBasso) / 10.0;
    const float larghezzaColonna = float(larghezza / Colonne());
    const float altezzaRiga = float(altezza / Righe());

    // Only left and top are set; the right and bottom margins are already taken off the table's
    // width and height.
    Regola(stili, QStringLiteral("@page"), CssAttrMarginLeft, Mm(s.margineFoglioSx / 10.0));
    Regola(stili, QStringLiteral("@page"), CssAttrMarginTop, Mm(s.margineFoglioAlto / 10.0));
    Regola(stili, QStringLiteral("table"), CssAttrWidth, Mm(larghezza));
    // Each table is one sheet, so it must not be split across pages.
    Regola(stili, QStringLiteral("table"), CssAttrPageBreakInside, QStringLiteral("avoid"));
    Regola(stili, QStringLiteral("td"), CssAttrWidth, Mm(larghezzaColonna));
    Regola(stili, QStringLiteral("col"), CssAttrWidth, Mm(larghezzaColonna));
    Regola(stili, QStringLiteral("tr"), CssAttrHeight, Mm(altezzaRiga));
    Regola(stili, QStringLiteral("span"), CssAttrMarginTop, QStringLiteral("0.1 em"));
    Regola(stili, QStringLiteral("td"), CssAttrVerticalAlign,
           s.isCenterTextVert ? QStringLiteral("middle") : QStringLiteral("top"));
    Regola(stili, QStringLiteral("td"), CssAttrTextAlign,
           s.isCenterTextOriz ? QStringLiteral("center") : QStringLiteral("left"));
    // CSS order: top, right, bottom, left.
    Regola(stili, QStringLiteral(".label"), CssAttrMargin,
           Mm(s.margineLabelAlto / 10.0) + QLatin1Char(' ') + Mm(s.margineLabelDx / 10.0)
               + QLatin1Char(' ') + Mm(s.margineLabelBasso / 10.0) + QLatin1Char(' ')
               + Mm(s.margineLabelSx / 10.0) + QLatin1Char(' '));

    // Edge cells are padded so the text stays inside the printer's printable area.
    const double sinistra = marginiStampantePt.left() * kMmPerPunto
                            - (s.margineLabelSx + s.margineFoglioSx) / 10.0;
    const double alto = marginiStampantePt.top() * kMmPerPunto
                        - (s.margineLabelAlto + s.margineFoglioAlto) / 10.0;
    const double destra = marginiStampantePt.right() * kMmPerPunto
                          - (s.margineFoglioDx + s.margineLabelDx) / 10.0;
    const double basso = marginiStampantePt.bottom() * kMmPerPunto
                         - (s.margineFoglioBasso + s.margineLabelBasso) / 10.0;
    // Zero or less means the margins already suffice, so no rule is written.
    if (sinistra > 0)
        Regola(stili, QStringLiteral("td.left-printer-margin"), CssAttrPaddingLeft, Mm(sinistra));
    if (alto > 0)
        Regola(stili, QStringLiteral("td.top-printer-margin"), CssAttrPaddingTop, Mm(alto));
    if (destra > 0)
        Regola(stili, QStringLiteral("td.right-printer-margin"), CssAttrPaddingRight, Mm(destra));
    if (basso > 0)
        Regola(stili, QStringLiteral("td.bottom-printer-margin"), CssAttrPaddingBottom, Mm(basso));

    Regola(stili, QStringLiteral(".labeltext"), CssAttrTextAlign, QStringLiteral("left"));
    const int corpo = s.defaultFontSize < 1 ? FormatoEtichette::DefaultFontSize : s.defaultFontSize;
    Regola(stili, QStringLiteral(".labeltext"), CssAttrFontSize, Lunghezza(corpo, "pt"));
    // As a block, the paragraph would fill the label and keep its text left; inline, it follows
    // the centring of the cell.
    if (s.isCenterTextOriz)
        Regola(stili, QStringLiteral(".labeltext"), CssAttrDisplay, QStringLiteral("inline"));
    QString riduzione;
    // The smallest size as a fraction of the normal one: 6 over 12 gives 0.5. The casts avoid an
    // integer division, which would give 0.
    QTextStream(&riduzione) << float(s.minFontSize) / float(corpo);
    Regola(stili, QStringLiteral(".labeltext"), CssAttrOverflowShrinkMax, riduzione);
    Regola(stili, QStringLiteral(".labeltext"), CssAttrOverflow,
           s.isCorpoAuto ? QStringLiteral("shrink") : QStringLiteral("hidden"));
}
