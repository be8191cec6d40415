/*
 * Turns a table and the view it is shown in into a printable document: a tree of header, footer
 * and table nodes, and a style sheet to go with it. Tree and sheet are built separately and meet
 * in class names such as "hcol1", "negative", "rs" plus a style key, or a column's XML name, so a
 * name changed on one side must be changed on the other. Rows are walked in order; a section row
 * is not printed but sets the caption and options of the table that the next row opens. The
 * printed row and column range is fixed before the first table is made and shared through members.
 */
#include "report/reporttabdati.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/marksdefinition.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textformatter.h"
#include "report/textnode.h"
#include "platform/paginegrandi.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/ctime.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Report {

namespace {

// Row fields that steer a table print.
constexpr int kNcdControllo = 3;
// This field and the next two are read from section rows alone.
constexpr int kNcdTitoloSezione = 903;
constexpr int kNcdOpzioniSezione = 904;
constexpr int kNcdOrfani = 905;
// Table property with the long description of a report subdivision.
constexpr int kProprietaDescrizione = 17;
// Table property with the period text of a period selection.
constexpr int kProprietaPeriodo = 8;

constexpr double kPuntiPerMm = 2.834645669291339;

bool Uguale(const QString &testo, const QString &chiave)
{
    return CStringTesto::compareString(testo, chiave, true) == 0;
}

bool IsSezione(const TipoRiga &riga)
{
    static const QString kSezione = QStringLiteral("SECTION_HEADER");
    return Uguale(riga.CampoDatiGetRef(kNcdControllo), kSezione);
}

// The size comes out of the style number: a style of 10 points gives "10pt".
QString Punti(int stile)
{
    return QString::number(StileRiga::GetPunti(stile)) + QStringLiteral("pt");
}

void Imposta(CssStyleSheet *stili,
             const QString &selettore,
             std::initializer_list<std::pair<const char *, QString>> dichiarazioni)
{
    CssStyle *regola = stili->AddStyle(selettore);
    for (const auto &dichiarazione : dichiarazioni)
        regola->SetAttributeByName(QString::fromLatin1(dichiarazione.first), dichiarazione.second);
}

// A header box: a section with a left and a right paragraph, each only when it has to show.
void AggiungiRiquadro(DocumentNode *documento,
                      const QString &classe,
                      const QString &sinistra,
                      const QString &destra)
{
    auto *riquadro = new SectionNode(classe);
    // The left paragraph is added, though empty, when there is just a right text. The two share a
    // line at 50% each, and without the left one the right text would move into the left half.
    if (!sinistra.isEmpty() || !destra.isEmpty())
        riquadro->AddParagraph(sinistra, classe + QLatin1Char('1'));
    if (!destra.isEmpty())
        riquadro->AddParagraph(destra, classe + QLatin1Char('2'));
    documento->AddToHeader(riquadro);
}

// The text of a cell from its value: the one already made for an equal value, else a new one
// held to its length and, while there is room, kept for the next equal value.
template<typename Formatta>
QString TestoCella(QHash<QString, QString> &testi, int massimo, const QString &valore,
                   Formatta formatta)
{
    // The raw value alone is the key, so a hash must serve a single column: another column could
    // format the same value differently. The formatter runs on a miss only.
    const auto trovato = testi.constFind(valore);
    if (trovato != testi.constEnd())
        return trovato.value();
    QString testo = formatta();
    // The string lives as long as the cells that share it, so spare room would be paid for during
    // the whole print.
    if (testo.capacity() > testo.size())
        testo.squeeze();
    // Nothing is evicted. Once the limit is reached the stored texts go on being found, while a
    // new value is formatted each time it turns up.
    if (testi.size() < massimo)
        testi.insert(valore, testo);
    return testo;
}

} // namespace

ReportTabDati::ReportTabDati(KDTabDati *tabella,
                             const IntervalloTabella &intervallo,
                             const QString &intestazioneFile1,
                             const QString &intestazioneFile2,
                             LangModule *lang)
    : m_tabella(tabella)
    , m_vista(intervallo.vista)
    , m_primaRiga(intervallo.primaRiga)
    , m_ultimaRiga(intervallo.ultimaRiga)
    , m_primaColonna(intervallo.primaColonna)
    , m_ultimaColonna(intervallo.ultimaColonna)
    , m_intera(intervallo.intera)
    , m_lang(lang)
    , m_intestazioneFile1(intestazioneFile1)
    , m_intestazioneFile2(intestazioneFile2)
{
    // Gives the caption a value from the start; this needs m_tabella, which the initializer list
    // has already set.
    SetDefStampa(DefStruTabStampa());
}

void ReportTabDati::SetDefStampa(const DefStruTabStampa &defStampa)
{
    m_defStampa = defStampa;
    // The caption given in the print definition wins over the table's own heading. It holds until
    // the first section row, whose title CreaTabelle puts in its place; calling this method again
    // restores it.
    m_testoCaption = m_defStampa.csTestoProgr1;
    if (m_testoCaption.isEmpty() && m_tabella)
        m_testoCaption = m_tabella->GetIntestazioneONome();
}

void ReportTabDati::SetSoloSelezione(bool soloSelezione)
{
    // Takes effect in CreaTabelle, and there only when the interval is not the whole table.
    m_soloSelezione = soloSelezione;
}

int ReportTabDati::GetOrientamento() const
{
    // 1 is landscape, the same coding that PageSizeFromPrinter takes.
    return m_defStampa.stOrizzontale ? 1 : 2;
}

QString ReportTabDati::GetTitolo() const
{
    if (!m_tabella)
        return QString();
    // The parts are joined with a blank only when both exist: the heading "Journal" and the period
    // "Q1" give "Journal [Q1]", and without a period just "Journal".
    QStringList parti;
    const QString nome = m_tabella->GetIntestazioneONome();
    if (!nome.isEmpty())
        parti << nome;
    const QString periodo = m_tabella->GetProprieta(kProprietaPeriodo);
    if (!periodo.isEmpty())
        parti << QLatin1Char('[') + periodo + QLatin1Char(']');
    return parti.join(QLatin1Char(' '));
}

bool ReportTabDati::Crea(DocumentNode *documento,
                         CssStyleSheet *stili,
                         const QSizeF &pagina,
                         const QMarginsF &marginiStampante)
{
    Q_UNUSED(pagina)
    Q_ASSERT(documento);
    // The result is true in this case as well. Without a table the header and footer are still
    // built, and just the tables are left out.
    if (!documento)
        return true;
    documento->SetTitle(GetTitolo());
    CreaIntestazione(documento);
    CreaPiede(documento);
    CreaTabelle(documento);
    // The rules are worked out from the table, the view and the print definition, not from the
    // nodes, so the sheet does not depend on what was added to the tree above.
    if (stili)
        CreaStili(stili, marginiStampante);
    return true;
}

void ReportTabDati::CreaIntestazione(DocumentNode *documento) const
{
    // Each box name must also be in the list of boxes in CreaStili, which writes the rules for its
    // "1" and "2" paragraphs.
    if (m_defStampa.stIntApp)
        AggiungiRiquadro(documento, QStringLiteral("hfile"), m_intestazioneFile1,
                         m_intestazioneFile2);
    if (m_defStampa.stIntTestoTab)
        AggiungiRiquadro(documento, QStringLiteral("hcart"), m_defStampa.csIntestCartella1,
                         m_defStampa.csIntestCartella2);
    if (m_defStampa.stIntTab)
        AggiungiRiquadro(documento, QStringLiteral("htab"), m_defStampa.csIntestTab1,
                         m_defStampa.csIntestTab2);
}

void ReportTabDati::CreaPiede(DocumentNode *documento) const
{
    // The footer has three paragraphs whatever the options say. They share one line at 33%, 34%
    // and 33%, so an empty one still holds the others in place.
    documento->AddToFooter(new ParagraphNode(QString(), QStringLiteral("leftbox")));

    QString data;
    if (m_defStampa.stIntData)
        data = CStringNumero::ConvSNumToDateLongYear(CDate::Oggi()) + QLatin1Char(' ');
    if (m_defStampa.stIntOra)
        data += CStringNumero::ConvSNumToTime(CTime::CurrentTime());
    documento->AddToFooter(new ParagraphNode(data, QStringLiteral("printdate")));

    // The number is not known until the pages are laid out, so a field stands between the dashes;
    // page 3 reads "-3-".
    auto *numero = new ParagraphNode(QString(), QStringLiteral("pagenr"));
    if (m_defStampa.stIntNumPagina) {
        numero->AddText(QStringLiteral("-"));
        numero->AddChild(new FieldNode(QStringLiteral("page-nr")));
        numero->AddText(QStringLiteral("-"));
    }
    documento->AddToFooter(numero);
}

TableNode *ReportTabDati::CreaTabella(DocumentNode *documento,
                                      bool primaTabella,
                                      bool apreSezione,
                                      bool interruzioneSezione,
                                      bool intestazioneColonne) const
{
    // The class asks for a page break before a section's table. The first table does not get it,
    // as it would push the print off its first page. The class has an effect only when CreaStili
    // writes its rule, under the pageBreak option.
    TableNode *tabella = documento->AddTable(
        !primaTabella && interruzioneSezione ? QStringLiteral("tablepagebreak") : QString());

    const QVector<TipoColonna> &colonne = m_vista.GetColonne();
    // Column nodes, header cells and data cells all follow the printed column range.
    tabella->AddColumnNode(QStringLiteral("rownr"));
    for (int c = m_colonnaDa; c <= m_colonnaA; ++c)
        tabella->AddColumnNode(colonne.at(c).GetNomeCampoXML());

    if (m_defStampa.stIntTestoTab) {
        auto *caption = new SectionNode(QStringLiteral("tablecaption"));
        if (!m_testoCaption.isEmpty())
            caption->AddParagraph(m_testoCaption, QStringLiteral("tablecaption1"));
        const QString descrizione = m_tabella->GetProprieta(kProprietaDescrizione);
        if (!descrizione.isEmpty())
            caption->AddParagraph(descrizione, QStringLiteral("tablecaption2"));
        // Only a table that starts a section goes into the outline; rows printed ahead of the
        // first section row get a caption without an entry. With captions switched off there is no
        // entry at all.
        if (apreSezione)
            caption->SetOutlineLevel(1);
        tabella->SetCaption(caption);
    }

    if (m_defStampa.stIntCol && intestazioneColonne) {
        TableRowNode *intestazione = tabella->AddHeaderRow(QStringLiteral("colheader"));
        // The row-number cell is built even when row numbers are switched off. CreaStili then
        // hides the whole column, so cells and column nodes keep matching by position.
        intestazione->AddCell(QString(), QStringLiteral("rownr"));
        for (int c = m_colonnaDa; c <= m_colonnaA; ++c) {
            const TipoColonna &colonna = colonne.at(c);
            TableCellNode *cella = intestazione->AddCell();
            cella->AddClasses(colonna.GetNomeCampoXML());
            // The two heading lines are separate texts with their own classes; the rule for
            // "hcol2" forces a line break before it, which puts it under the first.
            if (!colonna.GetIntestazione1().isEmpty())
                cella->AddText(colonna.GetIntestazione1(), QStringLiteral("hcol1"));
            if (!colonna.GetIntestazione2().isEmpty())
                cella->AddText(colonna.GetIntestazione2(), QStringLiteral("hcol2"));
        }
    }
    return tabella;
}

void ReportTabDati::CreaTabelle(DocumentNode *documento)
{
    if (!m_tabella)
        return;

    // A selection that covers the whole table prints as if none had been asked for.
    const bool selezione = m_soloSelezione && !m_intera;
    m_rigaDa = selezione ? m_primaRiga : 0;
    m_rigaA = selezione ? m_ultimaRiga : IntervalloTabella::Fine;
    m_colonnaDa = selezione ? std::max(m_primaColonna, 0) : 0;
    // Cuts the range to the columns that exist: a selection of 1 to 9 in a view of 5 columns
    // prints 1 to 4. For an empty view the end is -1, the column loops do not run, and rows hold
    // just their number.
    m_colonnaA = std::min(selezione ? m_ultimaColonna : IntervalloTabella::Fine,
                          m_vista.Count() - 1);

    const QVector<TipoColonna> &colonne = m_vista.GetColonne();
    static const QString kNoPrint = QStringLiteral("NOPRINT");
    static const QString kNoIntCol = QStringLiteral("NO_INTCOLSEZ");
    const QString classeRigaVuota = QStringLiteral("empty");
    const QString classeNumero = QStringLiteral("rownr");
    const QString classeNegativo = QStringLiteral("negative");

    // Per printed column: the class lists its cells share (its XML name, then "negative" for a
    // negative amount), the formatter of a formatted text column, and the texts already made
    // from repeated values, so equal cells share one string.
    struct Stampata
    {
        // Points into the column list of m_vista, which must not change while the rows are being
        // printed.
        const TipoColonna *colonna;
        QStringList classi;
        QStringList classiNegativo;
        bool formattata;
        bool numerica;
        TextFormatter formatter;
        QHash<QString, QString> testi;
    };
    // Bounds the texts kept per column: a column of unique values stops filling it.
    constexpr int kTestiPerColonna = 1024;
    std::vector<Stampata> stampate;
    // The lower bound of 0 matters when the range is empty: a selection starting at column 3 of a
    // 2-column view gives 1 - 3 + 1 = -1, which as a size_t would ask for an enormous reservation.
    stampate.reserve(std::size_t(std::max(m_colonnaA - m_colonnaDa + 1, 0)));
    for (int c = m_colonnaDa; c <= m_colonnaA; ++c) {
        const TipoColonna &colonna = colonne.at(c);
        // A text column with a format goes through TextFormatter. For the other types the format
        // is applied later, by ValoreInTestoFormato.
        const bool formattata = colonna.GetTipoCampo() == TipoDefCampo::TESTO
                                && !colonna.GetFormato().isEmpty();
        QStringList classi;
        if (!colonna.GetNomeCampoXML().isEmpty())
            classi.append(colonna.GetNomeCampoXML());
        QStringList classiNegativo = classi;
        classiNegativo.append(classeNegativo);
        stampate.push_back({&colonna, classi, classiNegativo, formattata,
                            colonna.GetDefCampo().IsNumerico(),
                            formattata ? TextFormatter(colonna.GetFormato()) : TextFormatter(),
                            {}});
    }
    // The printed columns plus the row-number cell.
    const int celle = 1 + int(stampate.size());

    const QString classeLink = QStringLiteral("urllink");
    const QString classeInterruzione = QStringLiteral("tablepagebreak");
    // Class name per style key, so the text is put together once and shared by the rows that use
    // the key.
    QHash<int, QString> classiStile;

    const RigaList &righe = m_tabella->GetRighe();
    TableNode *tabella = nullptr;
    bool primaTabella = true;
    // Starts as true so that rows ahead of the first section row get a table too. Tables are
    // opened by the first row that needs one, so a print without such rows has none.
    bool nuovaTabella = true;
    bool apreSezione = false;
    bool interruzioneSezione = false;
    bool intestazioneColonne = true;
    // The nodes of a long table fill fresh heap: it is given its pages a block of rows at a
    // time, in one call each, instead of a page fault at the first touch of each page.
    constexpr int kRighePerBlocco = 8192;
    constexpr size_t kBytePerCella = 160;
    for (int i = 0; i < righe.Count(); ++i) {
        if (i > m_rigaA)
            break;
        // The block size follows the rows left, and a rest of 1024 rows or fewer is not prepared.
        // A table of 10000 rows is prepared for 8192 rows at row 0 and for 1808 at row 8192. With
        // 10 cells a row, a full block is 8192 * 10 * 160 = 13107200 bytes.
        if (i % kRighePerBlocco == 0 && righe.Count() - i > kRighePerBlocco / 8) {
            const int blocco = std::min(kRighePerBlocco, righe.Count() - i);
            korvel::PreparaHeapConPagine(size_t(blocco) * size_t(celle) * kBytePerCella);
        }
        const TipoRiga &riga = righe.At(i);
        // The section's settings wait in these variables for the next table. If two section rows
        // follow each other, the second overwrites the first, and a single table carries its
        // title.
        if (IsSezione(riga)) {
            m_testoCaption = riga.CampoDatiGetString(kNcdTitoloSezione);
            intestazioneColonne = !Uguale(riga.CampoDatiGetRef(kNcdOpzioniSezione), kNoIntCol);
            interruzioneSezione = riga.interruzionePagina;
            apreSezione = true;
            nuovaTabella = true;
            continue;
        }
        // Tested after the section check on purpose: a selection that begins in the middle of a
        // section still gets that section's title, column-heading option and outline entry.
        if (i < m_rigaDa)
            continue;
        if (nuovaTabella) {
            tabella = CreaTabella(documento, primaTabella, apreSezione, interruzioneSezione,
                                  intestazioneColonne);
            primaTabella = false;
            nuovaTabella = false;
            apreSezione = false;
        }
        // Comes after the table has been opened, so a section whose rows are all marked NOPRINT
        // still shows its caption.
        if (Uguale(riga.CampoDatiGetRef(kNcdControllo), kNoPrint))
            continue;

        TableRowNode *nodoRiga = tabella->AddRow();
        QStringList &classiRiga = nodoRiga->GetClasses();
        const int chiave = riga.GetChiaveStile();
        // Key 0 means no style of its own: the row gets no class here, and CreaStili writes no
        // rule for it.
        if (chiave != 0) {
            auto trovata = classiStile.find(chiave);
            if (trovata == classiStile.end())
                trovata = classiStile.insert(chiave, QStringLiteral("rs") + QString::number(chiave));
            classiRiga.append(trovata.value());
        }
        bool vuota = riga.IsVuota();
        if (vuota)
            classiRiga.append(classeRigaVuota);
        if (riga.interruzionePagina)
            classiRiga.append(classeInterruzione);

        nodoRiga->ReserveChildren(celle);
        // The number is the row's place in the whole table. Section rows and unprinted rows count
        // as well, so the printed numbers can have gaps.
        nodoRiga->AddCell(QString::number(i + 1), classeNumero);
        bool conValore = false;
        for (Stampata &stampata : stampate) {
            const TipoColonna &colonna = *stampata.colonna;
            TableCellNode *cella = nodoRiga->AddCell();
            const QString &valore = riga.CampoDatiGetRef(colonna.GetNrCampoDati());
            // An empty value still takes up its cell, otherwise the following values would slide
            // one column to the left.
            if (valore.isEmpty()) {
                cella->GetClasses() = stampata.classi;
                continue;
            }
            conValore = true;
            // The sign is looked at in numeric columns only, so a text beginning with a minus does
            // not turn red.
            const bool negativo = stampata.numerica && CStringNumero::ImportoGetSign(valore) < 0;
            // Both lists were made once per column; assigning them shares their data instead of
            // building a list for each cell.
            cella->GetClasses() = negativo ? stampata.classiNegativo : stampata.classi;
            if (stampata.formattata) {
                TextNode *testo = cella->AddText(stampata.formatter.Format(valore));
                if (stampata.formatter.IsLink()) {
                    // The link target is the raw value, while the cell shows the formatted text.
                    testo->SetUrlLink(valore);
                    testo->GetClasses().append(classeLink);
                }
            } else if (colonna.GetTipoCampo() == TipoDefCampo::TESTO) {
                cella->AddText(valore);
            } else {
                // Dates, amounts and other values that are not text go through the column's cache,
                // since they tend to repeat. The language module can shape the text but is the
                // same for the whole print, so it need not be part of the key.
                cella->AddText(TestoCella(stampata.testi, kTestiPerColonna, valore, [&] {
                    return colonna.GetDefCampo().ValoreInTestoFormato(valore, colonna.GetFormato(),
                                                                      m_lang);
                }));
            }
        }
        // A row can hold data and still have nothing in the printed columns; it then counts as
        // empty too. When row numbers are hidden, such a row has no text to give it height, and
        // the ".empty" rule gives it 1em. The test of vuota keeps the class from being added
        // twice.
        if (!conValore && !vuota)
            classiRiga.append(classeRigaVuota);
    }
}

void ReportTabDati::CreaStili(CssStyleSheet *stili, const QMarginsF &marginiStampante) const
{
    const DefStruTabStampa &def = m_defStampa;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const KorCartella *cartella = m_tabella ? m_tabella->GetDocumento() : nullptr;

    // 1. Scale.
    double scala = def.largeFont ? 1.3 : 1.0;
    // The sign is just a flag, used in step 2. With largeFont and a percZoom of -80 the scale is
    // 1.3 * 80 / 100 = 1.04, and the tables are also limited to the page width.
    const int zoom = std::abs(def.percZoom);
    if (zoom != 100)
        scala = scala * zoom / 100.0;
    if (scala != 1.0)
        stili->SetScale(scala);

    // 2. A negative zoom also shrinks the tables to the page width.
    if (def.percZoom < 0)
        Imposta(stili, QStringLiteral("table"), {{"max-width", QStringLiteral("100%")}});

    // 3. Body font.
    {
        CssStyle *body = stili->AddStyle(QStringLiteral("body"));
        // With no cartella, or a default style of 0, the body gets no font size and the one of the
        // style engine applies.
        const int stileBase = cartella ? cartella->GetParametri().StileDefault : 0;
        if (stileBase != 0)
            body->SetAttributeByName(QStringLiteral("font-size"), Punti(stileBase));
        QString font = impostazioni ? impostazioni->FontName : QString();
        if (font.isEmpty())
            font = QStringLiteral("Arial");
        body->SetAttributeByName(QStringLiteral("font-family"), font);
    }

    // 4. Page: margins in millimetres, at least the printer's when asked.
    {
        const QMarginsF mm = def.GetMarginiMm();
        double sinistro = mm.left();
        double alto = mm.top();
        double destro = mm.right();
        double basso = mm.bottom();
        // The printer's margins come in points and are compared side by side: with 12 pt, or 4.23
        // mm, a wanted margin of 3 mm grows to 4.23 while one of 10 mm stays.
        if (def.stAreaStampabile) {
            sinistro = std::max(sinistro, marginiStampante.left() / kPuntiPerMm);
            alto = std::max(alto, marginiStampante.top() / kPuntiPerMm);
            destro = std::max(destro, marginiStampante.right() / kPuntiPerMm);
            basso = std::max(basso, marginiStampante.bottom() / kPuntiPerMm);
        }
        // The sides are passed in CSS order, that is top, right, bottom, left, and not in the
        // left, top, right, bottom order of QMarginsF.
        Imposta(stili, QStringLiteral("@page"),
                {{"margin", FormatMarginsMm(alto, destro, basso, sinistro)},
                 {"size", def.stOrizzontale ? QStringLiteral("landscape")
                                            : QStringLiteral("portrait")}});
    }

    // 5-11. Page header and footer boxes.
    Imposta(stili, QStringLiteral("phead"),
            {{"margin-bottom", QStringLiteral("1em")}, {"width", QStringLiteral("100%")}});
    Imposta(stili, QStringLiteral("pfoot"),
            {{"margin-top", QStringLiteral("1em")}, {"width", QStringLiteral("100%")}});
    const QStringList riquadri = {QStringLiteral("hfile"), QStringLiteral("hcart"),
                                  QStringLiteral("htab")};
    // The first arg fills both places of %1 and the second fills %2, so "hfile" gives ".hfile
    // .hfile1". These are the class names that AggiungiRiquadro puts on the box and its
    // paragraphs.
    for (const QString &riquadro : riquadri)
        Imposta(stili, QStringLiteral(".%1 .%1%2").arg(riquadro).arg(1),
                {{"width", QStringLiteral("50%")},
                 {"display", QStringLiteral("inline")},
                 {"font-weight", QStringLiteral("bold")}});
    for (const QString &riquadro : riquadri)
        Imposta(stili, QStringLiteral(".%1 .%1%2").arg(riquadro).arg(2),
                {{"width", QStringLiteral("50%")},
                 {"display", QStringLiteral("inline")},
                 {"font-weight", QStringLiteral("bold")},
                 {"text-align", QStringLiteral("right")}});
    // The three footer widths add up to 100%, which lets the inline paragraphs stand side by side.
    Imposta(stili, QStringLiteral("pfoot .leftbox"),
            {{"width", QStringLiteral("33%")},
             {"text-align", QStringLiteral("left")},
             {"display", QStringLiteral("inline")}});
    Imposta(stili, QStringLiteral("pfoot .printdate"),
            {{"width", QStringLiteral("34%")},
             {"text-align", QStringLiteral("center")},
             {"display", QStringLiteral("inline")}});
    Imposta(stili, QStringLiteral("pfoot .pagenr"),
            {{"width", QStringLiteral("33%")},
             {"text-align", QStringLiteral("right")},
             {"display", QStringLiteral("inline")}});

    // 12. Tables of all sections share one column-width solution; the orphans come from the
    // first section row. The same pass collects the row style keys for rule 30.
    QString orfani;
    bool primaSezione = true;
    std::vector<int> chiavi;
    // The set answers whether a key was met before, and the vector keeps the keys in the order
    // they first appear, so the rules come out in the same order for the same table.
    QSet<int> chiaviViste;
    if (m_tabella) {
        const RigaList &righe = m_tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (primaSezione && IsSezione(riga)) {
                // The first section row decides alone: when its number is 0, later sections are
                // not asked.
                primaSezione = false;
                const int n = riga.CampoDatiGetInt(kNcdOrfani);
                if (n != 0)
                    orfani = QString::number(n);
            }
            // Every row is looked at, also those outside a selection or marked NOPRINT, so the
            // sheet may hold rules that no printed row uses.
            const int chiave = riga.GetChiaveStile();
            if (chiave != 0 && !chiaviViste.contains(chiave)) {
                chiaviViste.insert(chiave);
                chiavi.push_back(chiave);
            }
        }
    }
    Imposta(stili, QStringLiteral("table"),
            {{"margin-bottom", QStringLiteral("0.5em")},
             {"layout-sym", QStringLiteral("card")},
             {"orphans", orfani}});

    // 13-23. Captions, column headers, row numbers, negative amounts, links.
    Imposta(stili, QStringLiteral("caption"),
            {{"margin-top", QStringLiteral("1.2em")}, {"margin-bottom", QStringLiteral("0.2em")}});
    Imposta(stili, QStringLiteral(".tablecaption1"),
            {{"font-size", QStringLiteral("11pt")}, {"font-weight", QStringLiteral("bold")}});
    Imposta(stili, QStringLiteral(".tablecaption2"), {{"font-size", QStringLiteral("80%")}});
    Imposta(stili, QStringLiteral(".hcol1"), {{"line-break-inside", QStringLiteral("avoid")}});
    Imposta(stili, QStringLiteral(".hcol2"),
            {{"line-break-inside", QStringLiteral("avoid")},
             {"line-break-before", QStringLiteral("always")}});
    Imposta(stili, QStringLiteral("thead"), {{"font-size", QStringLiteral("80%")}});
    Imposta(stili, QStringLiteral("thead .colheader"),
            {{"padding-bottom", QStringLiteral("0.6em")}});
    // Matches a column whose XML name is "Description". Other columns get a flexible width further
    // down, when they wrap words.
    Imposta(stili, QStringLiteral("col.Description"),
            {{"flexible-width", QStringLiteral("always")}});
    Imposta(stili, QStringLiteral("td.rownr"), {{"font", QStringLiteral("small normal normal")}});
    Imposta(stili, QStringLiteral(".negative"), {{"color", QStringLiteral("red")}});
    Imposta(stili, QStringLiteral(".urllink"),
            {{"border-bottom", QStringLiteral("1pt dashed black")}});

    // 24-29. Options of the print definition and the program.
    if (!def.stNumRiga)
        Imposta(stili, QStringLiteral(".empty"), {{"height", QStringLiteral("1em")}});
    // The class sits on section tables and on rows that carry a page break. With the option off it
    // has no rule, and those breaks have no effect in print.
    if (def.pageBreak)
        Imposta(stili, QStringLiteral(".tablepagebreak"),
                {{"page-break-before", QStringLiteral("always")}});
    else
        Imposta(stili, QStringLiteral("br"), {{"display", QStringLiteral("none")}});
    if (impostazioni && impostazioni->PrintAllBW)
        Imposta(stili, QStringLiteral("* !important"), {{"color", QStringLiteral("black")}});
    if (def.stGriglia)
        Imposta(stili, QStringLiteral("td"), {{"border", QStringLiteral("solid black 0.25pt")}});
    if (!def.stNumRiga)
        Imposta(stili, QStringLiteral("col.rownr"),
                {{"display", QStringLiteral("none")},
                 {"line-break-inside", QStringLiteral("avoid")}});

    // 30. Row styles and marks.
    MarksDefinition nessunMarcatore;
    // Without a cartella the marks are looked up in a default-made definition, so the loop below
    // needs no case of its own.
    const MarksDefinition &marcatori = cartella ? cartella->GetMarksDefinition() : nessunMarcatore;
    for (int chiave : chiavi) {
        // The key packs two numbers: the lower 16 bits are the row style and the bits above them
        // the mark. Class "rs131077" is 2 * 65536 + 5, so mark 2 with style 5.
        const int stile = chiave & 0xFFFF;
        CssStyle *regola = stili->AddStyle(QStringLiteral(".rs") + QString::number(chiave));
        regola->SetAttributeByName(QStringLiteral("font-size"), Punti(stile));
        if (StileRiga::IsGrassetto(stile))
            regola->SetAttributeByName(QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (StileRiga::IsCorsivo(stile))
            regola->SetAttributeByName(QStringLiteral("font-style"), QStringLiteral("italic"));
        const MarksDetails marcatore = marcatori.getMark(chiave >> 16);
        const QColor sfondo = marcatore.getColor(MarksDetails::backgroundColor);
        // A default QColor is invalid, which here means that the mark sets no such colour and the
        // rule leaves it out.
        if (sfondo.isValid())
            regola->SetAttributeByName(QStringLiteral("background-color"), sfondo.name());
        const QColor testo = marcatore.getColor(MarksDetails::foreColor);
        if (testo.isValid())
            regola->SetAttributeByName(QStringLiteral("color"), testo.name());
    }

    // 31-33. Per view column: width, alignment, wrapping and style of its cells.
    for (const TipoColonna &colonna : m_vista.GetColonne()) {
        // A column without an XML name has no class on its cells, so there would be nothing for
        // its rules to match.
        const QString &classe = colonna.GetNomeCampoXML();
        if (classe.isEmpty())
            continue;
        // The stored width is divided by 10 to get millimetres, so 250 becomes "25mm".
        if (def.stAsScreen)
            Imposta(stili, QStringLiteral("col.") + classe,
                    {{"width", QString::number(colonna.GetLarghezza() / 10) + QStringLiteral("mm")}});
        // Other alignments get no rule and keep the default.
        if (colonna.GetAllineamento() == TipoColonna::CENTRO)
            Imposta(stili, QStringLiteral("td.") + classe, {{"text-align", QStringLiteral("center")}});
        else if (colonna.GetAllineamento() == TipoColonna::DESTRA)
            Imposta(stili, QStringLiteral("td.") + classe, {{"text-align", QStringLiteral("right")}});

        // Limited to tbody, so the wrapping and font of the data do not reach the column headings.
        CssStyle *corpo = stili->AddStyle(QStringLiteral("tbody td.") + classe);
        // A wrapping column may change its width to suit its text. Otherwise, in a print as on
        // screen, the width is fixed, so text stays on one line and what does not fit is cut off.
        // In other prints amounts, dates and the like are kept in one piece, while plain text may
        // break.
        if (colonna.IsWordWrap()) {
            corpo->SetAttributeByName(QStringLiteral("flexible-width"), QStringLiteral("always"));
        } else if (def.stAsScreen) {
            corpo->SetAttributeByName(QStringLiteral("line-break-inside"), QStringLiteral("avoid"));
            corpo->SetAttributeByName(QStringLiteral("overflow"), QStringLiteral("hidden"));
        } else if (colonna.GetTipoCampo() != TipoDefCampo::TESTO) {
            corpo->SetAttributeByName(QStringLiteral("line-break-inside"), QStringLiteral("avoid"));
        }
        const int stile = colonna.GetStileNr();
        if (stile != 0) {
            corpo->SetAttributeByName(QStringLiteral("font-size"), Punti(stile));
            // Normal is written out too, unlike in the row rules: a cell inherits bold and italic
            // from its row, and a column with its own style has to be able to switch them off.
            corpo->SetAttributeByName(QStringLiteral("font-weight"),
                                      StileRiga::IsGrassetto(stile) ? QStringLiteral("bold")
                                                                    : QStringLiteral("normal"));
            corpo->SetAttributeByName(QStringLiteral("font-style"),
                                      StileRiga::IsCorsivo(stile) ? QStringLiteral("italic")
                                                                  : QStringLiteral("normal"));
        }
    }
}

} // namespace Report
