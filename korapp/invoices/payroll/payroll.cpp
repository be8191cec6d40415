/*
 * Calculates payroll lines held in four tables of a cartella: formulas, movements, the run in
 * progress and the collected results. CreaTabelle or CollegaTabelle must set the table pointers
 * first. RicalcolaFormule works on the formula table in place; RicalcolaMovimenti copies the
 * formula lines for each run requested by a "Create" movement, applies the matching movements,
 * calculates the copy and appends it to the results. Both go through CalcolaTabella, which runs a
 * line's scripts, combines base, quantity and factor into a total and repeats passes for postponed
 * lines. The script permission and the once-only notices are state shared by these calls.
 */
#include "korapp/invoices/payroll/payroll.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/interrompiscriptengine.h"
#include "base/services/korscript.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/invoices/payroll/payrollscript.h"
#include "korapp/invoices/payroll/payrolltext.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScriptValue>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr TipoFileApp kTipoPayroll{400, 200, TipoFileApp::VERSIONE_CORRENTE};

constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;
constexpr int B = TipoDefCampo::VEROFALSO;

constexpr int NASCOSTA = ColumnDef::FLAG_NASCOSTA;
constexpr int CENTRO = ColumnDef::FLAG_CENTRO;

// One entry of the column table in CreaColonna. The width and flags here are the column's
// defaults; the flags a view wants, such as hidden or centred, arrive separately and are applied
// on top.
struct DefColonna
{
    int ncd;
    int idTesto;
    int tipo;
    int larghezza;
    int flags;
};

// Builds one column from its number. Description and begin date come from the shared BaseColumns
// and FlexColumns definitions, the rest from the table below. A number found nowhere gives a
// default column that still receives the system mark and the flags, so a new column needs an entry
// here before a view can use it.
TipoColonna
CreaColonna(int ncd, const ParametriColonne &parametri, int larghezzaVariabile, int flags)
{
    static const DefColonna kColonne[] = {
        {Payroll::CD_PROGRESSIVE_ID,
         PayrollText::CD_BASE_PROGRESSIVE_ID,
         N,
         150,
         ColumnDef::FLAG_DECIMALI_3},
        {Payroll::CD_GROUP_ID, PayrollText::CD_BASE_GROUP_ID, T, 150, 0},
        {Payroll::CD_ID, PayrollText::CD_BASE_ID, T, 200, 0},
        {Payroll::CD_XML_NAME, PayrollText::CD_BASE_XML_NAME, T, 200, 0},
        {Payroll::CD_COLUMN, PayrollText::CD_BASE_COLUMN, T, 200, 0},
        {Payroll::CD_VARIABLE_TYPE, PayrollText::CD_BASE_VARIABLE_TYPE, T, 400, 0},
        {Payroll::CD_VARIABLE_VALUE, PayrollText::CD_BASE_VARIABLE_VALUE, T, 300, 0},
        {Payroll::CD_VARIABLE_VALIDVALUES, PayrollText::CD_BASE_VARIABLE_VALIDVALUES, T, 400, 0},
        {Payroll::CD_VARIABLE_VERIFYSCRIPT, PayrollText::CD_BASE_VARIABLE_VERIFYSCRIPT, T, 400, 0},
        {Payroll::CD_COMMAND, PayrollText::CD_BASE_COMMAND, T, 500, 0},
        {Payroll::CD_COMMAND_PERMANENT, PayrollText::CD_BASE_COMMAND_PERMANENT, B, 80, 0},
        {Payroll::CD_LINETYPE, PayrollText::CD_FORMULA_LINETYPE, T, 120, 0},
        {Payroll::CD_BASE_AMOUNT, PayrollText::CD_FORMULA_BASE_AMOUNT, I, 200, 0},
        {Payroll::CD_BASE_SCRIPT, PayrollText::CD_FORMULA_BASE_SCRIPT, T, 400, 0},
        {Payroll::CD_QUANTITY_OPERATOR, PayrollText::CD_FORMULA_QUANTITY_OPERATOR, T, 80, 0},
        {Payroll::CD_QUANTITY_NUMBER,
         PayrollText::CD_FORMULA_QUANTITY_NUMBER,
         N,
         150,
         ColumnDef::FLAG_DECIMALI_2},
        {Payroll::CD_QUANTITY_SCRIPT, PayrollText::CD_FORMULA_QUANTITY_SCRIPT, T, 400, 0},
        {Payroll::CD_FACTOR_OPERATOR, PayrollText::CD_FORMULA_FACTOR_OPERATOR, T, 80, 0},
        {Payroll::CD_FACTOR_NUMBER,
         PayrollText::CD_FORMULA_FACTOR_NUMBER,
         N,
         150,
         ColumnDef::FLAG_DECIMALI_2},
        {Payroll::CD_FACTOR_SCRIPT, PayrollText::CD_FORMULA_FACTOR_SCRIPT, T, 400, 0},
        {Payroll::CD_TOTAL_AMOUNT, PayrollText::CD_FORMULA_TOTAL_AMOUNT, I, 200, 0},
        {Payroll::CD_TOTAL_AMOUNT_PREV, PayrollText::CD_FORMULA_TOTAL_AMOUNT_PREV, I, 200, 0},
        {Payroll::CD_TOTAL_DIFF_PREV, PayrollText::CD_FORMULA_TOTAL_DIFF_PREV, I, 200, 0},
        {Payroll::CD_TAGFIX, PayrollText::CD_FORMULA_TAGFIX, T, 280, 0},
        {Payroll::CD_TAGVARIABLE, PayrollText::CD_FORMULA_TAGVARIABLE, T, 200, 0},
        {Payroll::CD_CALCPASSAGGIO, PayrollText::CD_FORMULA_CALCPASSAGGIO, T, 150, 0},
        {Payroll::CD_INCLUDE, PayrollText::CD_FORMULA_INCLUDE, N, 150, ColumnDef::FLAG_DECIMALI_0},
    };
    TipoColonna colonna;
    if (ncd == Payroll::CD_DESCRIPTION) {
        colonna =
            BaseColumns::createBaseColumn(BaseColumns::CD_BASE_DESCRIPTION, parametri, 0, 500);
    } else if (ncd == Payroll::CD_DATE_BEGIN) {
        colonna = FlexColumns::createFlexColumn(FlexColumns::CD_DATE_BEGIN, parametri);
        // The shared definition carries its own column number, so it is replaced by the one under
        // which payroll rows store the date.
        colonna.SetNrCampoDati(Payroll::CD_DATE_BEGIN);
        colonna.SetLarghezza(150);
    } else {
        for (const DefColonna &c : kColonne) {
            if (c.ncd != ncd)
                continue;
            TipoDefCampo defCampo(c.tipo);
            if (defCampo.IsNumerico())
                defCampo.arrotondamento = parametri.arrotondamentoImporti;
            int larghezza = c.larghezza;
            // The value column is the one whose width depends on the table: callers pass 300 for
            // formula tables and 500 for movements. Zero or less keeps the default width.
            if (ncd == Payroll::CD_VARIABLE_VALUE && larghezzaVariabile > 0)
                larghezza = larghezzaVariabile;
            colonna = TipoColonna(ColumnTexts(PayrollText(c.idTesto), parametri.langModule),
                                  ncd,
                                  defCampo,
                                  larghezza);
            ColumnDef::ApplicaFlags(colonna, c.flags);
            break;
        }
    }
    colonna.SetDiSistema(true);
    ColumnDef::ApplicaFlags(colonna, flags);
    return colonna;
}

// Adds the columns in list order. Each pair is a column number and the flags it has in this view.
void AggiungiColonne(Vista &vista,
                     std::initializer_list<std::pair<int, int>> colonne,
                     const ParametriColonne &parametri,
                     int larghezzaVariabile)
{
    for (const auto &[ncd, flags] : colonne)
        vista.AggiungiColonna(CreaColonna(ncd, parametri, larghezzaVariabile, flags));
}

// Derives a further view from a finished one. The copy keeps the visibility of columns named in
// neither list, so the base must have its columns before this is called. Hiding comes after
// showing, so a number present in both lists ends up hidden.
Vista CopiaVista(const Vista &base,
                 int nr,
                 int idNome,
                 std::initializer_list<int> mostra,
                 std::initializer_list<int> nascondi,
                 const ParametriColonne &parametri)
{
    Vista vista(base);
    vista.SetNrVista(nr);
    vista.SetNomi(ColumnTexts(PayrollText(idNome), parametri.langModule), true);
    for (int ncd : mostra)
        vista.SetColonnaVisibile(ncd, true);
    for (int ncd : nascondi)
        vista.SetColonnaVisibile(ncd, false);
    return vista;
}

// Reads a cell as a number. Empty text and text that does not parse both give 0, which the
// movement code treats as "no progressive number".
double Numero(const QString &testo)
{
    return testo.isEmpty() ? 0.0 : testo.toDouble();
}

// Tells whether a row has text in one of its three script columns. The cast only serves to reach
// the row list; the rows are read and not changed.
bool HaScript(const KDTabDati *tabella)
{
    const RigaList &righe = const_cast<KDTabDati *>(tabella)->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        for (int ncd :
             {Payroll::CD_BASE_SCRIPT, Payroll::CD_QUANTITY_SCRIPT, Payroll::CD_FACTOR_SCRIPT})
            if (!riga.CampoDatiGetRef(ncd).isEmpty())
                return true;
    }
    return false;
}

} // namespace

// A cartella may be absent here, so the methods that need one test for it again. When present, it
// is told to open on the table of the current calculation.
Payroll::Payroll(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_CALC_CORRENTE);
}

Payroll::~Payroll() = default;

bool Payroll::Registra()
{
    return FabbricaApplicazioni::Registra(
        {kTipoPayroll}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new Payroll(cartella, &parametri);
        });
}

// The rounding is read from the cartella at each call, so a changed setting takes effect at the
// next calculation. Without a cartella a fixed half-up rounding is used.
CArrotonda Payroll::GetArrotonda() const
{
    const KorCartella *cartella = GetCartella();
    return cartella ? cartella->GetParametri().arrotonda : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// Builds a complete table with its views. The cartella is used without a test, so callers must
// check it first. The returned pointer is released from its owner here, and the caller has to hand
// it on, as CreaTabelle does with AggiungiDataUnit.
KDTabDati *Payroll::CreaTabella(int id, int idNome, bool movimenti)
{
    KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    const ParametriColonne parametri(GetArrotonda(), lingua);
    auto tabella = std::make_unique<KDTabDati>(cartella, id);
    tabella->SetTesti(ColumnTexts(PayrollText(idNome), lingua));

    Vista base;
    base.SetNrVista(1);
    base.SetDiSistema(true);
    for (int ncd :
         {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD, BaseColumns::CD_BASE_SECTION})
        base.AggiungiColonna(BaseColumns::createBaseColumn(ncd, parametri));
    ListaViste viste;
    if (!movimenti) {
        base.SetNomi(ColumnTexts(PayrollText(PayrollText::FORMULA_NOMETAB), lingua), true);
        // clang-format off
        AggiungiColonne(base, {
            {CD_GROUP_ID, NASCOSTA}, {CD_PROGRESSIVE_ID, NASCOSTA}, {CD_LINETYPE, 0}, {CD_ID, 0},
            {CD_XML_NAME, NASCOSTA}, {CD_DESCRIPTION, 0}, {CD_VARIABLE_TYPE, NASCOSTA},
            {CD_VARIABLE_VALUE, NASCOSTA}, {CD_VARIABLE_VALIDVALUES, NASCOSTA},
            {CD_VARIABLE_VERIFYSCRIPT, NASCOSTA}, {CD_BASE_SCRIPT, NASCOSTA}, {CD_BASE_AMOUNT, 0},
            {CD_QUANTITY_SCRIPT, NASCOSTA}, {CD_QUANTITY_OPERATOR, NASCOSTA | CENTRO},
            {CD_QUANTITY_NUMBER, 0}, {CD_FACTOR_SCRIPT, NASCOSTA},
            {CD_FACTOR_OPERATOR, NASCOSTA | CENTRO}, {CD_FACTOR_NUMBER, 0}, {CD_TOTAL_AMOUNT, 0},
            {CD_TOTAL_AMOUNT_PREV, NASCOSTA}, {CD_TOTAL_DIFF_PREV, NASCOSTA}, {CD_TAGFIX, 0},
            {CD_TAGVARIABLE, 0}, {CD_INCLUDE, NASCOSTA | CENTRO},
            {CD_CALCPASSAGGIO, NASCOSTA | CENTRO},
        }, parametri, 300);
        // clang-format on
        viste.SetVista(base);
        // Only the formula table gets the additional views. The two calculation tables share its
        // columns but have just view 1.
        if (id == ID_TAB_FORMULA) {
            viste.AggiungiVista(CopiaVista(base,
                                           10,
                                           PayrollText::VISTA_FORMULA_SCRIPT,
                                           {1116, 1132, 1110, 1130, 1120, 1170, 1032},
                                           {},
                                           parametri));
            viste.AggiungiVista(CopiaVista(
                base, 12, PayrollText::VISTA_FORMULA_GROUP, {1160, 1161}, {}, parametri));
            viste.AggiungiVista(CopiaVista(base,
                                           13,
                                           PayrollText::VISTA_FORMULA_RESULTS,
                                           {1010, 1011, 1032, 1120},
                                           {1160, 1161, 1100},
                                           parametri));
            viste.AggiungiVista(CopiaVista(base,
                                           11,
                                           PayrollText::VISTA_FORMULA_VARIABLE,
                                           {1030, 1031, 1032},
                                           {1160, 1161, 1100},
                                           parametri));
            viste.AggiungiVista(CopiaVista(base,
                                           14,
                                           PayrollText::VISTA_FORMULA_COMPLETA,
                                           {1010, 1011, 1116, 1132, 1110},
                                           {},
                                           parametri));
        }
    } else {
        base.SetNomi(ColumnTexts(PayrollText(PayrollText::MOV_NOMETAB), lingua), true);
        // clang-format off
        AggiungiColonne(base, {
            {CD_DATE_BEGIN, 0}, {CD_GROUP_ID, NASCOSTA}, {CD_PROGRESSIVE_ID, NASCOSTA},
            {CD_LINETYPE, 0}, {CD_COMMAND, 0}, {CD_COMMAND_PERMANENT, 0}, {CD_ID, 0},
            {CD_COLUMN, 0}, {CD_DESCRIPTION, 0}, {CD_BASE_AMOUNT, NASCOSTA},
            {CD_QUANTITY_NUMBER, NASCOSTA}, {CD_VARIABLE_VALUE, 0}, {CD_TOTAL_AMOUNT, NASCOSTA},
            {CD_TOTAL_AMOUNT_PREV, NASCOSTA}, {CD_TOTAL_DIFF_PREV, NASCOSTA},
        }, parametri, 500);
        // clang-format on
        viste.SetVista(base);
        viste.AggiungiVista(CopiaVista(
            base, 10, PayrollText::VISTA_FORMULA_SCRIPT, {1116, 1132, 1110}, {}, parametri));
        viste.AggiungiVista(CopiaVista(base,
                                       13,
                                       PayrollText::VISTA_FORMULA_RESULTS,
                                       {1011, 1010},
                                       {1160, 1161, 1100, 1130},
                                       parametri));
        viste.AggiungiVista(CopiaVista(base,
                                       11,
                                       PayrollText::VISTA_FORMULA_VARIABLE,
                                       {1030, 1031, 1032},
                                       {1010, 1011, 1160, 1161, 1100},
                                       parametri));
        viste.AggiungiVista(CopiaVista(base,
                                       14,
                                       PayrollText::VISTA_FORMULA_COMPLETA,
                                       {1010, 1011, 1116, 1132, 1110},
                                       {},
                                       parametri));
    }
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetNcdChiave1(BaseColumns::CD_BASE_SECTION);
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    tabella->AggiungiRigaVuota();
    return tabella.release();
}

// Creates the tables of a new document and adds them to the cartella. They take the orders 4 to 7:
// formulas 4, movements 5, current calculation 6, complete calculation 7.
bool Payroll::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    m_tabFormula = CreaTabella(ID_TAB_FORMULA, PayrollText::FORMULA_NOMETAB, false);
    m_tabMovimenti = CreaTabella(ID_TAB_MOVIMENTI, PayrollText::MOV_NOMETAB, true);
    m_tabCorrente = CreaTabella(ID_TAB_CALC_CORRENTE, PayrollText::CALC_CORRENTE_NOMETAB, false);
    m_tabCompleto = CreaTabella(ID_TAB_CALC_COMPLETO, PayrollText::CALC_COMPLETO_NOMETAB, false);
    int ordine = 4;
    for (KDTabDati *tabella : {m_tabFormula, m_tabMovimenti, m_tabCorrente, m_tabCompleto}) {
        tabella->SetOrdine(ordine++);
        cartella->AggiungiDataUnit(tabella);
    }
    return true;
}

// Finds the tables of an existing document by their ids. A missing movements table does not make
// this fail: RicalcolaMovimenti then finds no runs and leaves both calculation tables empty.
bool Payroll::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    m_tabCorrente = cartella->GetDataUnit(ID_TAB_CALC_CORRENTE);
    m_tabCompleto = cartella->GetDataUnit(ID_TAB_CALC_COMPLETO);
    m_tabFormula = cartella->GetDataUnit(ID_TAB_FORMULA);
    m_tabMovimenti = cartella->GetDataUnit(ID_TAB_MOVIMENTI);
    return m_tabCorrente && m_tabFormula && m_tabCompleto;
}

// Changing a cell calculates nothing here. Totals are renewed by RicalcolaFormule and
// RicalcolaMovimenti, because a script may make one line depend on others.
bool Payroll::RicalcolaRiga(const PosizioneCella &)
{
    return true;
}

bool Payroll::ControllaModificaRiga(const PosizioneCella &)
{
    return true;
}

// Nothing to do: the columns are already made with their views in CreaTabella.
void Payroll::CreaColonne() {}

// Turns a key of ten-thousandths back into text without trailing zeros. 20230150 splits into 2023
// and 150, the latter is padded to "0150" and trimmed to "015", giving "2023.015"; 10000 gives "1"
// with no point. The padding matters, since without it 2023.015 would read as 2023.15.
QString Payroll::TestoProgressivo(qint64 chiave)
{
    QString testo = QString::number(chiave / 10000);
    QString decimali =
        QString::number(std::llabs(chiave % 10000)).rightJustified(4, QLatin1Char('0'));
    while (decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    if (!decimali.isEmpty())
        testo += QLatin1Char('.') + decimali;
    return testo;
}

// Decides whether the scripts of this document may run. A stored permission is enough. Otherwise
// the user is asked, but only when there is something to run: a "payroll.js" file at the
// cartella's path or a script in the given table. A "false" for lack of scripts is not remembered,
// so a script added later still leads to the question.
bool Payroll::ScriptAmmessi(const KDTabDati *tabella)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    if (ScriptHtmlAmmessi::IsAmmesso(cartella))
        return true;
    const bool libreria =
        QFileInfo::exists(cartella->GetPercorsoAssoluto(QStringLiteral("payroll.js")));
    if (!libreria && !HaScript(tabella))
        return false;
    if (!m_sceltaChiesta) {
        // Set before the dialog opens, so the question is put once per object whatever the answer,
        // and a call arriving while it is open does not ask again.
        m_sceltaChiesta = true;
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        const QString domanda = QCoreApplication::translate(
            "Payroll",
            "This payroll document contains formula scripts (and may use \"payroll.js\" beside "
            "it). Scripts can run any code. Allow the scripts of this document to run?");
        // Without a dialog service the answer is no; No is also the default button.
        m_sceltaAmmessi =
            dialoghi
            && dialoghi->question(domanda, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes;
        // A yes is stored under the file name. A document that has no file name yet keeps the
        // permission only in this object.
        if (m_sceltaAmmessi && !cartella->GetNomeFile().isEmpty())
            ScriptHtmlAmmessi::Ammetti(cartella->GetNomeFile(), true);
    }
    return m_sceltaAmmessi;
}

// Warns once per recalculation. RicalcolaFormule and RicalcolaMovimenti reset the flag, so a
// calculation with many runs gives one message instead of one per run.
void Payroll::AvvisoScriptNonAmmessi()
{
    if (m_avvisoDato)
        return;
    m_avvisoDato = true;
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTesto(
            QCoreApplication::translate("Payroll",
                                        "The formula scripts of this document are not allowed to "
                                        "run: their values are left empty"),
            GetCartella());
}

// Calculates the formula table on its own, without movements. The missing-table test comes before
// the reset notification so that every begin has its matching end.
bool Payroll::RicalcolaFormule()
{
    if (!m_tabFormula)
        return false;
    m_avvisoDato = false;
    m_avvisoTimeOut = false;
    m_tabFormula->NotifyViewBeginResetTable();
    const bool fatto = CalcolaTabella(m_tabFormula);
    m_tabFormula->NotifyViewEndResetTable();
    return fatto;
}

// Rebuilds both calculation tables from the formulas and movements. The first step collects the
// runs, the second calculates them one by one in the current table and adds each to the complete
// one. At the end the current table holds the last run. Without runs both tables end up empty and
// the result is still true.
bool Payroll::RicalcolaMovimenti()
{
    if (!m_tabCorrente || !m_tabCompleto || !m_tabFormula)
        return false;
    m_avvisoDato = false;
    m_avvisoTimeOut = false;
    // Groups in ascending order; the runs of a group in the order first created.
    std::map<QString, QList<qint64>> esecuzioni;
    if (m_tabMovimenti) {
        const RigaList &movimenti = m_tabMovimenti->GetRigaList(RigaList::IdListaBase);
        for (int i = 0; i < movimenti.Count(); ++i) {
            const TipoRiga &riga = movimenti.At(i);
            // The progressive number becomes a whole number of ten-thousandths, so that equal runs
            // are recognised by exact comparison. Digits past the fourth decimal are cut: 1.00012
            // and 1.00017 both give 10001 and count as one run.
            const qint64 chiave =
                qint64(std::trunc(Numero(riga.CampoDatiGetRef(CD_PROGRESSIVE_ID)) * 10000.0 + 0.0));
            const QString &gruppo = riga.CampoDatiGetRef(CD_GROUP_ID);
            // A run needs a group and a positive number. A "Create" row with either of them
            // missing is passed over, and a repeated pair creates the run only once.
            if (riga.CampoDatiGetRef(CD_COMMAND) == QLatin1String("Create") && !gruppo.isEmpty()
                && chiave > 0) {
                QList<qint64> &chiavi = esecuzioni[gruppo];
                if (!chiavi.contains(chiave))
                    chiavi.append(chiave);
            }
        }
    }
    m_tabCorrente->NotifyViewBeginResetTable();
    m_tabCompleto->NotifyViewBeginResetTable();
    // The view chosen by the user is noted before the rows are replaced and set again after the
    // last run.
    const int vista = m_tabCorrente->GetListaViste().GetNrVistaCorrente();
    RigaList &corrente = m_tabCorrente->GetRigaList(RigaList::IdListaBase);
    RigaList &completo = m_tabCompleto->GetRigaList(RigaList::IdListaBase);
    corrente.ClearRighe();
    completo.ClearRighe();
    bool fatto = true;
    for (const auto &[gruppo, chiavi] : esecuzioni) {
        for (qint64 chiave : chiavi) {
            // Each run starts again from the untouched formula lines, so the movements of one run
            // reach another only through the selection in ApplicaMovimenti.
            corrente.ClearRighe();
            corrente.AppendRighe(m_tabFormula->GetRigaList(RigaList::IdListaBase), false);
            const QString progressivo = TestoProgressivo(chiave);
            for (int i = 0; i < corrente.Count(); ++i) {
                TipoRiga &riga = corrente.At(i);
                riga.protezione = 1;
                // Group and number are written before movements and calculation: CalcolaTabella
                // hands them to the script side from the row, and a duplicated line inherits them
                // from its source.
                riga.CampoDatiSetString(CD_GROUP_ID, gruppo);
                riga.CampoDatiSetString(CD_PROGRESSIVE_ID, progressivo);
            }
            // Movements come first so that the values they set enter the calculation. A number set
            // on a column whose line also has a script does not last, because CalcolaScript clears
            // that column before evaluating.
            ApplicaMovimenti(m_tabMovimenti, m_tabCorrente, gruppo, Numero(progressivo));
            // A failed run is reported in the result but does not stop the following ones, and its
            // rows are still added to the complete table.
            if (!CalcolaTabella(m_tabCorrente))
                fatto = false;
            completo.AppendRighe(corrente, true);
        }
    }
    m_tabCorrente->SetNrVistaCorrente(vista);
    m_tabCorrente->SetModificato(true);
    m_tabCompleto->SetModificato(true);
    m_tabCorrente->NotifyViewEndResetTable();
    m_tabCompleto->NotifyViewEndResetTable();
    return fatto;
}

// Applies the movements that concern one run, in table order. The order counts: a "Set" on a
// duplicated line finds it only if the "Duplicate" row stands above it.
void Payroll::ApplicaMovimenti(KDTabDati *movimenti,
                               KDTabDati *corrente,
                               const QString &gruppo,
                               double progressivo)
{
    if (!movimenti || !corrente)
        return;
    const RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga movimento(righe.At(i));
        const QString &t = movimento.CampoDatiGetRef(CD_GROUP_ID);
        const double c = Numero(movimento.CampoDatiGetRef(CD_PROGRESSIVE_ID));
        const bool permanente = !movimento.CampoDatiGetRef(CD_COMMAND_PERMANENT).isEmpty();
        // A permanent movement stays in force for later runs, whatever their group. For run 3 of
        // group A, a permanent row numbered 2 in group B applies and a non-permanent one does not.
        // Within group A, or with an empty group, a row also applies when its number is 3 or when
        // it has none.
        const bool precedente = permanente && c != 0.0 && c < progressivo;
        const bool scelto = (t.isEmpty() || t == gruppo)
                                ? (c == 0.0 || c == progressivo || precedente)
                                : precedente;
        if (!scelto)
            continue;
        int indice = -1;
        // A movement whose ID matches no line is skipped without a message.
        if (!corrente->TrovaRiga(CD_ID, movimento.CampoDatiGetRef(CD_ID), indice) || indice < 0)
            continue;
        RigaList &linee = corrente->GetRigaList(RigaList::IdListaBase);
        // The change is made on a copy and written back only if ApplicaMovimento reports one, so a
        // rejected command leaves the line as it was.
        TipoRiga copia(linee.At(indice));
        if (ApplicaMovimento(movimento, corrente, copia))
            linee.SetRiga(indice, copia);
    }
}

// Carries out one command on the given copy of a line and returns true if it must be written back.
// "Duplicate" is the exception that also changes the table itself. Other commands, "Create" among
// them, return false.
bool Payroll::ApplicaMovimento(const TipoRiga &movimento, KDTabDati *corrente, TipoRiga &riga)
{
    const QString &comando = movimento.CampoDatiGetRef(CD_COMMAND);
    const QString &valore = movimento.CampoDatiGetRef(CD_VARIABLE_VALUE);
    const CArrotonda arrotonda = GetArrotonda();
    if (comando == QLatin1String("Set")) {
        // An empty value is ignored, so "Set" cannot be used to blank a field.
        if (valore.isEmpty())
            return false;
        const QString &colonna = movimento.CampoDatiGetRef(CD_COLUMN);
        int ncd = -1;
        if (colonna == QLatin1String("Value")) {
            riga.CampoDatiSetString(CD_VARIABLE_VALUE, valore);
            return true;
        }
        if (colonna == QLatin1String("Description")) {
            riga.CampoDatiSetString(CD_DESCRIPTION, valore);
            return true;
        }
        if (colonna == QLatin1String("BaseAmount"))
            ncd = CD_BASE_AMOUNT;
        else if (colonna == QLatin1String("Factor"))
            ncd = CD_FACTOR_NUMBER;
        else if (colonna == QLatin1String("Quantity"))
            ncd = CD_QUANTITY_NUMBER;
        if (ncd < 0)
            return false;
        // The three numeric columns store the value rounded with the document's rounding, while
        // Value and Description take the text unchanged. If rounding yields no text, the field is
        // removed.
        const QString arrotondato = CStringNumero::ArrotondaSNum(valore, arrotonda);
        if (arrotondato.isEmpty())
            riga.CampoDatiRemove(ncd);
        else
            riga.CampoDatiSetString(ncd, arrotondato);
        return true;
    }
    if (comando == QLatin1String("Include")) {
        riga.CampoDatiSetString(CD_INCLUDE, QStringLiteral("1"));
        return true;
    }
    if (comando == QLatin1String("AddTag") || comando == QLatin1String("RemoveTag")) {
        if (valore.isEmpty())
            return false;
        const QString &testo = riga.CampoDatiGetRef(CD_TAGVARIABLE);
        QStringList tags = testo.isEmpty() ? QStringList() : testo.split(QLatin1Char(';'));
        if (comando == QLatin1String("AddTag")) {
            // Tags are compared whole and with case. Adding "b" to "a;b" changes nothing; adding
            // "c" gives "a;b;c".
            if (tags.contains(valore))
                return false;
            riga.CampoDatiSetString(CD_TAGVARIABLE,
                                    testo.isEmpty() ? valore : testo + QLatin1Char(';') + valore);
            return true;
        }
        if (!tags.contains(valore))
            return false;
        // Repeated occurrences go together, and a list left empty removes the field instead of
        // storing empty text.
        tags.removeAll(valore);
        const QString nuovo = tags.join(QLatin1Char(';'));
        if (nuovo.isEmpty())
            riga.CampoDatiRemove(CD_TAGVARIABLE);
        else
            riga.CampoDatiSetString(CD_TAGVARIABLE, nuovo);
        return true;
    }
    if (comando == QLatin1String("Duplicate")) {
        if (valore.isEmpty() || !corrente)
            return false;
        int esistente = -1;
        // Line IDs must stay unique because movements find lines by them. If the new ID already
        // exists the command does nothing, so repeating it does not add a second copy.
        if (corrente->TrovaRiga(CD_ID, valore, esistente) && esistente >= 0)
            return false;
        int indice = -1;
        if (!corrente->TrovaRiga(CD_ID, movimento.CampoDatiGetRef(CD_ID), indice) || indice < 0)
            return false;
        RigaList &linee = corrente->GetRigaList(RigaList::IdListaBase);
        TipoRiga doppia(riga);
        doppia.CampoDatiSetString(CD_ID, valore);
        // The copy also carries the row id of its source and needs one of its own.
        doppia.id = linee.NuovoId();
        // The copy goes right after its source. The source index therefore stays valid for the
        // write-back in ApplicaMovimenti.
        linee.InserisciRiga(indice + 1, doppia, false);
        return true;
    }
    return false;
}

bool Payroll::CalcolaTabella(KDTabDati *tabella)
{
    if (!tabella)
        return false;
    const bool ammessi = ScriptAmmessi(tabella);
    if (!ammessi && (HaScript(tabella)))
        AvvisoScriptNonAmmessi();
    // The previous table is kept and restored at the end, so a nested calculation gives the outer
    // one its table back.
    KDTabDati *precedente = m_tabInCalcolo;
    m_tabInCalcolo = tabella;
    auto chiamante = std::make_unique<PayrollCallingScript>(this);
    std::unique_ptr<KorScript> engine;
    // Without permission there is no engine. The lines are still calculated, with scripted values
    // left empty.
    if (ammessi) {
        engine = std::make_unique<KorScript>(chiamante.get());
        chiamante->InstallaEstensione(engine.get(), true);
    }
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Marks from an earlier calculation would make their lines look finished, so they are removed
    // first.
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).CampoDatiRemove(CD_CALCPASSAGGIO);

    bool fermato = false;
    for (int passaggio = 1; passaggio <= kPassaggiMassimi && !fermato; ++passaggio) {
        bool presa = false;
        for (int i = 0; i < righe.Count() && !fermato; ++i) {
            if (!righe.At(i).CampoDatiGetRef(CD_CALCPASSAGGIO).isEmpty())
                continue;
            presa = true;
            righe.At(i).CampoDatiSetString(CD_CALCPASSAGGIO, QString::number(passaggio));
            // The scripts write into a copy. If the line is postponed or the calculation stops,
            // the copy is dropped and the table does not show a half-calculated line.
            TipoRiga copia(righe.At(i));
            chiamante->indiceRiga = i;
            chiamante->passaggio = passaggio;
            chiamante->gruppo = copia.CampoDatiGetString(CD_GROUP_ID);
            chiamante->progressivo = copia.CampoDatiGetString(CD_PROGRESSIVE_ID);
            // Both flags belong to a single line and are cleared before its scripts run; one left
            // over from the line before would postpone or stop this one.
            chiamante->rimanda = false;
            chiamante->errore = false;
            KorScript *motore = engine.get();
            // The order is base, quantity, factor. Once a script postpones the line the remaining
            // ones are skipped, which is not a failure; a false from CalcolaScript ends the whole
            // table.
            if (!CalcolaScript(motore, copia, CD_BASE_SCRIPT, CD_BASE_AMOUNT)
                || (!chiamante->rimanda
                    && !CalcolaScript(motore, copia, CD_QUANTITY_SCRIPT, CD_QUANTITY_NUMBER))
                || (!chiamante->rimanda
                    && !CalcolaScript(motore, copia, CD_FACTOR_SCRIPT, CD_FACTOR_NUMBER))) {
                fermato = true;
                break;
            }
            if (chiamante->rimanda) {
                // Clearing the mark makes the next pass take the line again, starting over from
                // its base script.
                righe.At(i).CampoDatiRemove(CD_CALCPASSAGGIO);
                continue;
            }
            CalcolaTotale(copia);
            righe.SetRiga(i, copia);
        }
        if (!presa)
            break;
    }
    // The engine was built with the calling object as its owner object, so it is destroyed first.
    engine.reset();
    chiamante.reset();
    m_tabInCalcolo = precedente;
    tabella->SetModificato(true);
    return !fermato;
}

// Evaluates one script and puts its number in the value column. Without a script the column keeps
// what was entered by hand. False stops the whole table; a script that yields no usable number
// leaves the column empty and returns true.
bool Payroll::CalcolaScript(KorScript *engine, TipoRiga &riga, int colonnaScript, int colonnaValore)
{
    const QString script = riga.CampoDatiGetString(colonnaScript);
    if (script.isEmpty())
        return true;
    // Scripts not allowed: the value stays empty.
    riga.CampoDatiRemove(colonnaValore);
    if (!engine)
        return true;
    auto *chiamante = qobject_cast<PayrollCallingScript *>(engine->GetProprietario());
    if (!chiamante)
        return false;

    // Declared outside the block so that it outlives the timeout guard, whose lifetime is limited
    // to the evaluation and its checks.
    QScriptValue valore;
    {
        engine->setProcessEventsInterval(KorScript::kIntervalloEventiMs);
        InterrompiScriptEngine guardia(engine, KorScript::kTimeOutMs);
        valore = engine->evaluate(script, QString(), 1);
        // The engine serves the following scripts too, so an uncaught exception is not left
        // pending in it.
        if (engine->hasUncaughtException())
            engine->clearExceptions();
        // One timeout message per recalculation, naming the first line concerned; later timeouts
        // are not reported.
        if (guardia.IsInterrotto() && !m_avvisoTimeOut) {
            m_avvisoTimeOut = true;
            if (MsgMgr *msg = ToolMgr::GetMsgMgr())
                msg->AggiungiMsgTesto(
                    QCoreApplication::translate(
                        "Payroll", "The formula script of line \"%1\" was stopped after %2 ms")
                        .arg(riga.CampoDatiGetString(CD_ID))
                        .arg(KorScript::kTimeOutMs),
                    GetCartella());
        }
    }
    QString risultato;
    if (valore.isValid() && !valore.isError() && !valore.isUndefined()) {
        // The conversion follows script rules: true becomes 1, the text "12.5" becomes 12.5, and
        // other text becomes NaN. NaN and infinity, as from 1/0, are discarded by the finite test.
        const double numero = valore.toNumber();
        if (std::isfinite(numero))
            risultato = CDecimal(numero).GetAsQString(GetArrotonda());
    }
    // An error takes precedence over a postponement, and in both cases the script's result is not
    // used.
    if (chiamante->errore)
        return false;
    if (chiamante->rimanda) {
        // This clears the mark on the copy only. CalcolaTabella clears the one in the table row,
        // which decides whether the line is taken again.
        riga.CampoDatiRemove(CD_CALCPASSAGGIO);
        return true;
    }
    if (!risultato.isEmpty())
        riga.CampoDatiSetString(colonnaValore, risultato);
    return true;
}

// Computes (base, operator, quantity), then applies the factor to that result. Base 5000 with "*"
// 2 and "%" 10 gives 10000 and then 1000. The intermediate result is already rounded: with half-up
// rounding to two decimals, 10.55 * 0.5 becomes 5.28, and times 2 gives 10.56. The old total is
// removed first, so an unknown factor operator leaves the total empty.
bool Payroll::CalcolaTotale(TipoRiga &riga) const
{
    riga.CampoDatiRemove(CD_TOTAL_AMOUNT);
    QString primo;
    ApplicaOperatore(riga.CampoDatiGetString(CD_BASE_AMOUNT),
                     riga.CampoDatiGetString(CD_QUANTITY_OPERATOR),
                     riga.CampoDatiGetString(CD_QUANTITY_NUMBER),
                     primo);
    QString totale;
    ApplicaOperatore(primo,
                     riga.CampoDatiGetString(CD_FACTOR_OPERATOR),
                     riga.CampoDatiGetString(CD_FACTOR_NUMBER),
                     totale);
    if (!totale.isEmpty())
        riga.CampoDatiSetString(CD_TOTAL_AMOUNT, totale);
    return true;
}

// Applies one operator to two number texts and rounds the result. The result is cleared before the
// operands are read, so it must not be the same string as either of them. An unknown operator
// returns false with an empty result.
bool Payroll::ApplicaOperatore(const QString &primo,
                               const QString &operatore,
                               const QString &secondo,
                               QString &risultato) const
{
    risultato.clear();
    const CDecimal a = CStringNumero::ConvToDecimal(primo);
    const CDecimal b = CStringNumero::ConvToDecimal(secondo);
    CDecimal r;
    if (operatore == QLatin1String("*")) {
        r = a;
        r *= b;
    } else if (operatore == QLatin1String("+")) {
        r = a;
        r += b;
    } else if (operatore == QLatin1String("-")) {
        r = a;
        r -= b;
    } else if (operatore == QLatin1String("/")) {
        r = a;
        // A zero divisor leaves the first operand unchanged.
        if (!b.IsZero())
            r /= b;
    } else if (operatore == QLatin1String("%")) {
        r = a;
        // Takes the second operand as a percentage of the first: 5000 % 5.3 is 26500 / 100 = 265.
        r *= b;
        r /= CDecimal(100);
    } else if (operatore.isEmpty()) {
        // No operator gives zero, not the first operand.
        r.SetZero();
    } else {
        return false;
    }
    risultato = r.GetAsQString(GetArrotonda());
    return true;
}
