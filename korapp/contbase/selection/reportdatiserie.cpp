/*
 * Builds report table sections and rows from the columns in colonne and the rows of a data table.
 * CreaElementoSezione lays out the columns, an optional heading row and the column titles;
 * CreaElementoRiga then adds one row per report item, walking the same columns in the same order.
 * Each cell goes through a builder for text, amounts or percentages, which share the style, the
 * rounding and the zero text. The Ha and Sempre queries read the same data to tell whether an item
 * has amounts, movements or values of one sign. SetColonne has to run first, because without
 * columns the rows get no cells.
 */
#include "korapp/contbase/selection/reportdatiserie.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"

namespace {

// Values of gr2Colonna that choose the branch in CreaElementoRiga: virtual columns are filled from
// the item, text columns by CreaCellaTesto, and other values are treated as amounts or
// percentages.
const QString kColVirtuale = QStringLiteral("COLVIRTUAL");
const QString kColTesto = QStringLiteral("COLTEXT");
const QString kConto = QStringLiteral("VIRTUAL_ACCOUNT");
const QString kContoGruppo = QStringLiteral("VIRTUAL_ACCOUNTGROUP");
const QString kDescrizione = QStringLiteral("VIRTUAL_DESCRIPTION");
const QString kDivisa = QStringLiteral("VIRTUAL_CURRENCY");
const QString kEffettivo = QStringLiteral("ACTUAL");
const QString kEffettivoDivisa = QStringLiteral("ACTUAL_FOREIGNCURRENCY");
// Forms of negative amounts.
const QString kMenoPrima = QStringLiteral("-100.00");
// The three forms are compared as whole strings with csFormatoNumeroNegativo; the 100.00 in them
// is a sample and is never printed.
const QString kParentesi = QStringLiteral("(100.00)");
const QString kMenoDopo = QStringLiteral("100.00-");

// The series number keeps columns with the same id apart: ACTUAL in series 2 gives "ACTUAL_2".
// Title cells and amount cells use the same name, so they can be matched.
QString NomeTest(const ColonnaReport &colonna)
{
    return colonna.idColonna + QLatin1Char('_') + QString::number(colonna.idSerie);
}

// Zero with the decimals in the local form ("0.00").
QString ZeroLocale(int decimali)
{
    // Without decimals there is no separator to convert, so the plain digit is enough. With 2
    // decimals the text "0." plus "00" is built first and then converted to the local separator.
    if (decimali <= 0)
        return QStringLiteral("0");
    return CStringNumero::AnsiNumberToLocalNumber(QStringLiteral("0.")
                                                  + QString(decimali, QLatin1Char('0')));
}

} // namespace

// Each of the three pointers may be null: GetStile then falls back to stileDefault, the
// application getters return defaults, and the section titles use segment heading type 0.
ReportDatiSerie::ReportDatiSerie(ContBase *app,
                                 const DatiStileReport *stileReport,
                                 const CreaListaSerie_Parametri *impostazioni)
    : applicazione(app)
    , stile(stileReport)
    , suddivisione(impostazioni)
{}

ReportDatiSerie::~ReportDatiSerie() = default;

const DatiStileReport &ReportDatiSerie::GetStile() const
{
    return stile ? *stile : stileDefault;
}

KorCartella *ReportDatiSerie::GetCartella() const
{
    return applicazione ? applicazione->GetCartella() : nullptr;
}

// The rounding comes from the open document if there is one, otherwise from the base data of the
// application, and with neither it is two decimals half up, so 0.125 becomes 0.13.
CArrotonda ReportDatiSerie::GetArrotondamento() const
{
    if (const KorCartella *cartella = GetCartella())
        return cartella->GetParametri().arrotonda;
    if (applicazione)
        return applicazione->datiBaseConta.arrotondaDivisaBase;
    return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

QString ReportDatiSerie::GetDivisaBase() const
{
    return applicazione ? applicazione->datiBaseConta.divisaBase : QString();
}

// Returns -1 when there is no table or the table lacks the column. Callers rely on a result of 0
// or more to mean that tabella is set and the column exists.
int ReportDatiSerie::GetTipoCampo(int ncd) const
{
    if (!tabella || !tabella->NcdExist(ncd))
        return -1;
    return tabella->GetColonnaByNcd(ncd).GetTipoCampo();
}

// The pointers refer to elements of colonne, so they must not be kept across a call to SetColonne.
QList<const ColonnaReport *> ReportDatiSerie::ColonneVisibili() const
{
    QList<const ColonnaReport *> visibili;
    for (const ColonnaReport &colonna : colonne) {
        if (colonna.visibile)
            visibili.append(&colonna);
    }
    return visibili;
}

void ReportDatiSerie::SetColonne(const QList<ColonnaReport> &lista)
{
    colonne = lista;
}

// Row percentages are kept apart from difference percentages because CreaElementoRiga never
// inverts their sign.
bool ReportDatiSerie::IsPercentualeRiga(const QString &idColonna)
{
    static const QStringList kPercentuali = {
        QStringLiteral("ACTUAL_ROWPERCENTAGE"),
        QStringLiteral("ACTUAL_OPENING_ROWPERCENTAGE"),
        QStringLiteral("ACTUAL_PREVPERIOD_ROWPERCENTAGE"),
        QStringLiteral("ACTUAL_PREVYEAR_ROWPERCENTAGE"),
        QStringLiteral("ACTUAL_PREV2YEARS_ROWPERCENTAGE"),
    };
    return kPercentuali.contains(idColonna);
}

// These percentages follow the sign of the amounts: CreaElementoRiga inverts them together with
// the amounts when invertiSegno is set.
bool ReportDatiSerie::IsPercentualeDifferenza(const QString &idColonna)
{
    static const QStringList kPercentuali = {
        QStringLiteral("ACTUAL_DIFFPERC_PREVPERIOD"),
        QStringLiteral("ACTUAL_DIFFPERC_PREVYEAR"),
        QStringLiteral("ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"),
        QStringLiteral("BUDGET_DIFFPERC_ACTUAL"),
        QStringLiteral("BUDGET_DIFFPERC_PREVPERIOD"),
        QStringLiteral("BUDGET_DIFFPERC_PREVYEAR"),
    };
    return kPercentuali.contains(idColonna);
}

// Tests whether a visible column holds any text for the row, not whether the amount differs from
// zero: a stored "0.00" counts, an empty field does not.
bool ReportDatiSerie::HaImporti(int id) const
{
    const TipoRiga *riga = GetRiga(id);
    if (!riga)
        return false;
    for (const ColonnaReport &colonna : colonne) {
        if (!colonna.visibile || riga->CampoDatiGetRef(colonna.ncd).isEmpty())
            continue;
        // Columns from PrimoNcdSerie upwards count without a look at their type; those below it
        // count only when the table declares them as amounts, so a filled description is not
        // enough.
        if (colonna.ncd >= CalcolaSeriePeriodi::PrimoNcdSerie
            || GetTipoCampo(colonna.ncd) == TipoDefCampo::IMPORTO)
            return true;
    }
    return false;
}

// The answer is about the table as a whole: the row id is ignored, and one column with a data
// field and "Balance_" in its XML name is enough.
bool ReportDatiSerie::HaColonneSaldo(int) const
{
    if (!tabella)
        return false;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        if (colonna.GetNrCampoDati() != 0
            && colonna.GetNomeCampoXML().contains(QLatin1String("Balance_")))
            return true;
    }
    return false;
}

// Looks at the columns of the table view and not at colonne, so debit and credit amounts count
// even when the report does not print them. An unknown row gives false.
bool ReportDatiSerie::HaMovimenti(int id) const
{
    const TipoRiga *riga = GetRiga(id);
    if (!riga)
        return false;
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
        const QString &nome = colonna.GetNomeCampoXML();
        if ((nome.contains(QLatin1String("Debit_")) || nome.contains(QLatin1String("Credit_")))
            && !riga->CampoDatiGetRef(colonna.GetNrCampoDati()).isEmpty())
            return true;
    }
    return false;
}

// True when no ACTUAL column of the row has the given sign. Hidden columns are checked too, and
// without any ACTUAL column the result is false, since nothing backs a statement about the sign.
// With 50.00 and 20.00 the test for -1 gives true and the test for 1 gives false.
bool ReportDatiSerie::NessunValoreConSegno(int id, int segno) const
{
    bool conEffettivo = false;
    for (const ColonnaReport &colonna : colonne) {
        if (colonna.idColonna != kEffettivo)
            continue;
        conEffettivo = true;
        if (CStringNumero::ImportoGetSign(GetTestoColonna(id, colonna.ncd)) == segno)
            return false;
    }
    return conEffettivo;
}

// Zero is allowed here and in IsSempreNonPositivo, so a row whose amounts are all zero satisfies
// both.
bool ReportDatiSerie::IsSempreNonNegativo(int id) const
{
    return NessunValoreConSegno(id, -1);
}

bool ReportDatiSerie::IsSempreNonPositivo(int id) const
{
    return NessunValoreConSegno(id, 1);
}

// Text for an empty or zero amount. It is empty when there is no document, when zeros are not to
// be shown or when no zero format is set. A format other than "0.00" is returned unchanged, while
// "0.00" follows the settings: with cents shown and 2 decimals it gives a zero with two local
// decimals, otherwise "0".
QString ReportDatiSerie::GetTestoVuoto() const
{
    const DatiStileReport &s = GetStile();
    if (!applicazione || !GetCartella() || !s.visualizzaImportiZero || s.csFormatoZero.isEmpty())
        return QString();
    if (s.csFormatoZero != QLatin1String("0.00"))
        return s.csFormatoZero;
    const int decimali = GetArrotondamento().GetDecimals();
    if (s.visualizzaCentesimi && decimali > 0)
        return ZeroLocale(decimali);
    return QStringLiteral("0");
}

// valore is the stored number, not local text. The cell is already attached to riga on return, so
// the caller just adds classes and the test name.
Report::TableCellNode *ReportDatiSerie::CreaCellaImporto(Report::BaseNode *riga,
                                                         const QString &valore)
{
    const DatiStileReport &s = GetStile();
    const CArrotonda arrotonda = GetArrotondamento();
    const QString senzaDecimali = QStringLiteral("0.");
    QString testo;
    if (!valore.isEmpty()) {
        // Thousands are tested first, so visualizzaCentesimi has no effect when both are set. With
        // two decimals half up, 1234567.00 is divided to 1234.567 and rounded to 1234.57 before it
        // is formatted.
        if (s.dividiPerMille) {
            CDecimal migliaia(valore);
            migliaia /= CDecimal(1000);
            testo = CStringNumero::ConvSNumToLocalFormat(
                migliaia.GetAsQString(arrotonda), senzaDecimali, arrotonda);
        } else if (s.visualizzaCentesimi) {
            testo = CStringNumero::ConvSNumToLocal(valore);
        } else {
            testo = CStringNumero::ConvSNumToLocalFormat(valore, senzaDecimali, arrotonda);
        }
    }
    // An amount that rounds to nothing is shown as zero, never as a bare sign.
    if (testo.isEmpty()) {
        auto *cella = new Report::TableCellNode(GetTestoVuoto(), QStringLiteral("amount zero"), 1);
        Aggiungi(riga, cella);
        return cella;
    }
    // The sign is read from valore because testo is already in local form. This test has to follow
    // the one for empty text, otherwise a negative amount without digits would reach
    // CreaCellaNegativa.
    if (CStringNumero::ImportoGetSign(valore) < 0)
        return CreaCellaNegativa(riga, testo);
    auto *cella = new Report::TableCellNode(testo, QStringLiteral("amount"), 1);
    Aggiungi(riga, cella);
    return cella;
}

// The caller has already found the amount to be negative; the sign is not checked again here.
Report::TableCellNode *ReportDatiSerie::CreaCellaNegativa(Report::BaseNode *riga,
                                                          const QString &testo)
{
    const DatiStileReport &s = GetStile();
    // The local text may carry its minus in front or at the end. It is removed first so that the
    // chosen form does not add a second one: "-12.50" becomes "12.50" and then, with the
    // parentheses form, "(12.50)".
    QString numero = testo.trimmed();
    if (numero.startsWith(QLatin1Char('-')))
        numero.remove(0, 1);
    else if (numero.endsWith(QLatin1Char('-')))
        numero.chop(1);
    QString mostrato;
    if (s.csFormatoNumeroNegativo == kMenoPrima)
        mostrato = QLatin1Char('-') + numero;
    else if (s.csFormatoNumeroNegativo == kParentesi)
        mostrato = QLatin1Char('(') + numero + QLatin1Char(')');
    else if (s.csFormatoNumeroNegativo == kMenoDopo)
        mostrato = numero + QLatin1Char('-');
    auto *cella = new Report::TableCellNode(mostrato, QStringLiteral("amount negative"), 1);
    if (s.visualizzaInRossoNegativi)
        cella->AddClasses(QStringLiteral("red"));
    Aggiungi(riga, cella);
    return cella;
}

// Percentages always have one decimal, whatever the rounding of the document: 12.35 is shown as
// 12.4 with the local separator and a percent sign.
Report::TableCellNode *ReportDatiSerie::CreaCellaPercentuale(Report::BaseNode *riga,
                                                             const QString &valore)
{
    const DatiStileReport &s = GetStile();
    auto *cella = new Report::TableCellNode(QString(), QStringLiteral("percentage"), 1);
    if (!valore.isEmpty()) {
        if (CDecimal::IsStringNumberValid(valore)) {
            const QString arrotondato =
                CStringNumero::ArrotondaSNum(valore, CArrotonda(1, CArrotonda::ARROT_HALF_UP));
            cella->SetText(CStringNumero::AnsiNumberToLocalNumber(arrotondato) + QLatin1Char('%'));
            // The sign is taken from the rounded value, so the negative and red classes agree with
            // the number that is printed and not with digits that were cut off.
            if (CStringNumero::ImportoGetSign(arrotondato) < 0) {
                cella->AddClasses(QStringLiteral("negative"));
                if (s.visualizzaInRossoNegativi)
                    cella->AddClasses(QStringLiteral("red"));
            }
        } else {
            // A marker such as the out-of-range text stays as it is.
            cella->SetText(valore + QLatin1Char('%'));
        }
    } else {
        // The zero text follows the amounts, but a form starting with 0 is replaced by a zero with
        // one decimal and a percent sign. Another form, such as a dash, stays as it is, and an
        // empty one leaves the cell blank.
        QString testo = GetTestoVuoto();
        if (testo.startsWith(QLatin1Char('0')))
            testo = ZeroLocale(1) + QLatin1Char('%');
        cella->SetText(testo);
        cella->AddClasses(QStringLiteral("zero"));
    }
    Aggiungi(riga, cella);
    return cella;
}

// The new table is attached to nodo before anything else, so even without a data table the caller
// gets a valid, empty node back.
Report::BaseNode *
ReportDatiSerie::CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello)
{
    auto *tabellaNodo = new Report::TableNode();
    Aggiungi(nodo, tabellaNodo);
    if (!tabella)
        return tabellaNodo;
    const ParametriReport *parametri = item ? item->GetParametri() : nullptr;
    if (parametri)
        tabellaNodo->SetTestSection(parametri->GetSezione());
    if (!classeSezione.isEmpty())
        tabellaNodo->AddClasses(classeSezione);

    // One column node is added per visible column, in the order that the title cells below and the
    // cells of CreaElementoRiga follow. Changing the order in one place would put values under the
    // wrong title.
    const QList<const ColonnaReport *> visibili = ColonneVisibili();
    for (const ColonnaReport *colonna : visibili)
        tabellaNodo->AddColumnNode(colonna->listaClassi.join(QLatin1Char(' ')));

    // The heading row is left out when there is no item or when GetOpzioneXL is set; the row of
    // column titles is added in either case. The span is at least 1, even if no column is visible.
    if (item && !(parametri && parametri->GetOpzioneXL().GetValore())) {
        Report::TableRowNode *intestazione = tabellaNodo->AddRow();
        intestazione->SetTestSection(QStringLiteral("header"));
        // The description covers every printed column.
        Report::TableCellNode *cella = intestazione->AddCell(item->GetDescrizione(),
                                                             QStringLiteral("description"),
                                                             quint16(qMax(1, visibili.size())));
        // A negative livello means that the heading gets no outline level.
        if (livello >= 0)
            cella->SetOutlineLevel(livello);
        cella->SetTestNode(QStringLiteral("descr"));
        cella->AddClasses(QStringLiteral("thead-firstrow"));
    }

    // Selects which of the three extra heading lines is printed below the normal ones; a value
    // other than 0, 1 or 2 prints none.
    const int tipoSegmenti = suddivisione ? suddivisione->intestazioneSegmenti : 0;
    Report::TableRowNode *titoli = tabellaNodo->AddRow();
    titoli->SetTestSection(QStringLiteral("th"));
    for (const ColonnaReport *colonna : visibili) {
        auto *cella = new Report::TableCellNode();
        // Each heading line is either a marker or literal text. The markers skip the line or
        // replace it with the column name or the period heading; anything else is printed as
        // written, including an empty line.
        for (const QString *riga :
             {&colonna->intestazione1, &colonna->intestazione2, &colonna->intestazione3}) {
            if (*riga == ColonnaReport::IntestazioneNessuna())
                continue;
            if (*riga == ColonnaReport::IntestazioneNomeColonna())
                cella->AddParagraph(colonna->nomeColonna, QString());
            else if (*riga == ColonnaReport::IntestazionePeriodo())
                cella->AddParagraph(colonna->intestazionePeriodo, QString());
            else
                cella->AddParagraph(*riga, QString());
        }
        if (tipoSegmenti == 0 && !colonna->intestazioneExtra0.isEmpty())
            cella->AddParagraph(colonna->intestazioneExtra0, QString());
        else if (tipoSegmenti == 1 && !colonna->intestazioneExtra1.isEmpty())
            cella->AddParagraph(colonna->intestazioneExtra1, QString());
        else if (tipoSegmenti == 2 && !colonna->intestazioneExtra2.isEmpty())
            cella->AddParagraph(colonna->intestazioneExtra2, QString());
        cella->AddClass(colonna->listaClassi);
        // Text columns have no fixed alignment, so the title takes the class that matches the
        // field type. A column the table does not know has type -1 and gets neither class.
        if (colonna->gr2Colonna == kColTesto) {
            const int tipo = GetTipoCampo(colonna->ncd);
            if (tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO)
                cella->AddClasses(QStringLiteral("amount"));
            else if (tipo >= 0)
                cella->AddClasses(QStringLiteral("description"));
        }
        cella->AddClasses(QStringLiteral("thead_row"));
        cella->SetTestNode(NomeTest(*colonna));
        titoli->AddChild(cella);
    }
    return tabellaNodo;
}

// Positions are counted among the visible columns, so a hidden column between the two does not
// separate them, and their order does not matter. Account at 0 and description at 1 gives true;
// with an amount column between them the positions are 0 and 2 and the result is false.
bool ReportDatiSerie::HaDescrizioneAccantoConto() const
{
    const QList<const ColonnaReport *> visibili = ColonneVisibili();
    int posConto = -1;
    int posDescrizione = -1;
    for (int i = 0; i < visibili.size(); ++i) {
        if (visibili.at(i)->idColonna == kConto)
            posConto = i;
        else if (visibili.at(i)->idColonna == kDescrizione)
            posDescrizione = i;
    }
    return posConto >= 0 && posDescrizione >= 0 && qAbs(posConto - posDescrizione) == 1;
}

// item must not be null. An account shows its number, a group shows its key only when GetOpzioneGA
// is set, and other rows get an empty cell so that the following columns keep their place.
Report::TableCellNode *ReportDatiSerie::CreaCellaConto(Report::BaseNode *riga,
                                                       const IReportItem *item) const
{
    const int id = item->GetId();
    const ParametriReport *parametri = item->GetParametri();
    Report::TableCellNode *cella = nullptr;
    if (IsConto(id)) {
        cella = new Report::TableCellNode(GetConto(id), QStringLiteral("accountnr"), 1);
    } else if (IsGruppo(id)) {
        const bool comeConto = parametri && parametri->GetOpzioneGA().GetValore();
        cella = new Report::TableCellNode(
            comeConto ? GetGruppo(id) : QString(), QStringLiteral("accountnr"), 1);
    } else {
        cella = new Report::TableCellNode(QString(), 1);
    }
    Aggiungi(riga, cella);
    return cella;
}

// Attaches and decorates a row without cells; the caller appends them afterwards in column order.
Report::TableRowNode *ReportDatiSerie::CreaRigaTabella(Report::BaseNode *nodo,
                                                       const IReportItem *item) const
{
    auto *riga = new Report::TableRowNode();
    Aggiungi(nodo, riga);
    DecoraElemento(riga, item);
    return riga;
}

// Returns null and adds no cell when the table lacks the column, so the result must be checked
// before use.
Report::TableCellNode *ReportDatiSerie::CreaCellaTesto(Report::TableRowNode *riga,
                                                       const ColonnaReport &colonna,
                                                       int id,
                                                       bool invertiSegno)
{
    const int tipo = GetTipoCampo(colonna.ncd);
    if (tipo < 0)
        return nullptr;
    QString valore = GetTestoColonna(id, colonna.ncd);
    Report::TableCellNode *cella = nullptr;
    // Plain numbers share the amount cell, and with it the zero text and the negative form, but
    // the sign is inverted only for real amounts.
    if (tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO) {
        if (invertiSegno && tipo == TipoDefCampo::IMPORTO)
            valore = CStringNumero::ImportoInvertiSegno(valore);
        cella = CreaCellaImporto(riga, valore);
    } else {
        // tabella needs no check here: GetTipoCampo would have returned -1 without a table. The
        // document may still be null, in which case the value is formatted without a language
        // module.
        const TipoColonna def = tabella->GetColonnaByNcd(colonna.ncd);
        const auto *documento = tabella->GetDocumento();
        const LangModule *lingua = documento ? documento->GetLangModule() : nullptr;
        cella =
            riga->AddCell(def.GetDefCampo().ValoreInTestoFormato(valore, def.GetFormato(), lingua),
                          QStringLiteral("description"));
    }
    cella->AddClass(colonna.listaClassi);
    cella->SetTestNode(colonna.idColonna);
    return cella;
}

// Without an item, a table or a document the row is returned without cells. Rows that are neither
// account nor group get their description, while their amount and percentage cells stay empty.
Report::BaseNode *ReportDatiSerie::CreaElementoRiga(Report::BaseNode *nodo,
                                                    const IReportItem *item,
                                                    bool invertiSegno)
{
    Report::TableRowNode *riga = CreaRigaTabella(nodo, item);
    if (!item || !tabella || !tabella->GetDocumento())
        return riga;

    const DatiStileReport &s = GetStile();
    const int id = item->GetId();
    const bool conto = IsConto(id);
    const bool gruppo = IsGruppo(id);
    const bool conImporti = conto || gruppo;
    const ParametriReport *parametri = item->GetParametri();
    const bool gruppoComeConto = gruppo && parametri && parametri->GetOpzioneGA().GetValore();
    // When account and description stand side by side, a row without an account number lets the
    // description cover both. With account, description and one amount the cells span 2 + 1, the
    // same three columns as an account row with 1 + 1 + 1.
    const quint16 spanDescrizione =
        HaDescrizioneAccantoConto() && !conto && !gruppoComeConto ? 2 : 1;
    // Groups have no currency of their own, so this stays empty for them, which also blanks their
    // foreign currency amounts below unless visualizzaImportiDivisaBase is set.
    const QString divisaRiga = conto ? GetTestoColonna(id, NcdDivisa) : QString();
    const QString divisaBase = GetDivisaBase();

    for (const ColonnaReport &colonna : colonne) {
        if (!colonna.visibile)
            continue;
        if (colonna.gr2Colonna == kColVirtuale) {
            Report::TableCellNode *cella = nullptr;
            if (colonna.idColonna == kConto) {
                // The description cell already covers this column; a separate account cell would
                // push the rest of the row one column to the right.
                if (spanDescrizione != 1)
                    continue;
                cella = CreaCellaConto(riga, item);
            } else if (colonna.idColonna == kContoGruppo) {
                cella = riga->AddCell(conto    ? GetConto(id)
                                      : gruppo ? GetGruppo(id)
                                               : QString(),
                                      QStringLiteral("accountnr"));
            } else if (colonna.idColonna == kDescrizione) {
                cella = riga->AddCell(item->GetDescrizione(), QString(), spanDescrizione);
            } else if (colonna.idColonna == kDivisa) {
                QString divisa = divisaRiga;
                // The base currency is left out as redundant: with base CHF an account in CHF
                // shows nothing and one in EUR shows EUR.
                if (!s.visualizzaImportiDivisaBase && divisa == divisaBase)
                    divisa.clear();
                cella = riga->AddCell(divisa, QStringLiteral("description"));
            } else {
                continue;
            }
            cella->AddClass(colonna.listaClassi);
            cella->SetTestNode(colonna.idColonna);
            continue;
        }

        QString valore = GetTestoColonna(id, colonna.ncd);
        if (colonna.gr2Colonna == kColTesto) {
            CreaCellaTesto(riga, colonna, id, invertiSegno);
            continue;
        }

        Report::TableCellNode *cella = nullptr;
        // For rows that are neither account nor group an empty cell is still added, here and in
        // the branches below, to keep the columns aligned.
        if (IsPercentualeRiga(colonna.idColonna)) {
            cella = conImporti ? CreaCellaPercentuale(riga, valore) : riga->AddCell();
        } else if (IsPercentualeDifferenza(colonna.idColonna)) {
            if (invertiSegno)
                valore = CStringNumero::ImportoInvertiSegno(valore);
            cella = conImporti ? CreaCellaPercentuale(riga, valore) : riga->AddCell();
        } else {
            // An amount in the account currency repeats the base amount when both currencies are
            // the same, so it is cleared and the cell shows the zero text instead.
            if (colonna.idColonna == kEffettivoDivisa && !s.visualizzaImportiDivisaBase
                && (divisaRiga.isEmpty() || divisaRiga == divisaBase))
                valore.clear();
            if (invertiSegno)
                valore = CStringNumero::ImportoInvertiSegno(valore);
            cella = conImporti ? CreaCellaImporto(riga, valore) : riga->AddCell();
        }
        cella->SetTestNode(NomeTest(colonna));
        cella->AddClass(colonna.listaClassi);
    }
    return riga;
}
