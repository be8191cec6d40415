// The balance sheet by groups of double-entry files saved with the file
// writer and read back: the item tree and its codes, the result texts, the
// structure checks and their messages, the report document and the PDF.
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/document/parametrinuovacartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportdatibase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancioopzioni2_versione6.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "report/documentnode.h"
#include "report/virtualnode.h"
#include "report/nodeattributes.h"
#include "report/nodetestvisitor.h"
#include "report/reportexportertool.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/report/stylesheettestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/dociva.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QDomDocument>
#include <QLocale>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using journaltest::Campi;
using reporttest::Esegui;
using styletest::FoglioRegistrato;

// Apri hands the same value to the options object and to the report builder, so the two are
// constructed alike.
constexpr int kFlags = 24000;

// A chart with the group "00" common to the four classes (the difference
// group), the result group "02" of the profit and loss statement inside the
// liabilities, notes and a closed part.
const std::vector<Campi> kPianoDifferenza = {
    {},
    {{4, "*"}, {1012, "BALANCE SHEET"}},
    {{1011, "1090"}, {1012, "Loose"}, {1013, "1"}, {1014, "1"}},
    {{4, "1"}, {1012, "Assets"}},
    {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "1"}},
    {{1010, "1"}, {1012, "Total assets"}, {1014, "00"}},
    {{4, "2"}, {1012, "Liabilities"}},
    {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "2"}},
    {{1010, "02"}, {1012, "Result"}, {1014, "2"}},
    {{1010, "2"}, {1012, "Total liabilities"}, {1014, "00"}},
    {{1010, "00"}, {1012, "Difference"}},
    {{4, "*"}, {1012, "PROFIT AND LOSS"}},
    {{4, "3"}, {1012, "Expenses"}},
    {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "E"}},
    {{1010, "E"}, {1012, "Total expenses"}, {1014, "02"}},
    {{4, "4"}, {1012, "Revenue"}},
    {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "R"}},
    {{1010, "R"}, {1012, "Total revenue"}, {1014, "02"}},
    {{4, "#"}, {1012, "Notes"}},
    {{1012, "Note text"}},
    {{4, "#X"}},
    {{1011, "9100"}, {1012, "Left out"}},
};

// Result groups on both sides and no common group: "BS" sums the balance
// sheet, "PL" the profit and loss statement.
const std::vector<Campi> kPianoRisultati = {
    {{4, "1"}, {1012, "Assets"}},
    {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "1"}},
    {{1010, "1"}, {1012, "Total assets"}, {1014, "BS"}},
    {{4, "2"}, {1012, "Liabilities"}},
    {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "2"}},
    {{1010, "2"}, {1012, "Total liabilities"}, {1014, "BS"}},
    {{1010, "BS"}, {1012, "Balance result"}},
    {{4, "3"}, {1012, "Expenses"}},
    {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "3"}},
    {{1010, "3"}, {1012, "Total expenses"}, {1014, "PL"}},
    {{4, "4"}, {1012, "Revenue"}},
    {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "4"}},
    {{1010, "4"}, {1012, "Total revenue"}, {1014, "PL"}},
    {{1010, "PL"}, {1012, "P&L result"}},
};

// As kPianoRisultati, with the P&L result group inside the liabilities.
const std::vector<Campi> kPianoRisultatoNeiPassivi = {
    {{4, "1"}, {1012, "Assets"}},
    {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "1"}},
    {{1010, "1"}, {1012, "Total assets"}, {1014, "BS"}},
    {{4, "2"}, {1012, "Liabilities"}},
    {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "2"}},
    {{1010, "PL"}, {1012, "P&L result"}},
    {{1010, "2"}, {1012, "Total liabilities"}, {1014, "BS"}},
    {{1010, "BS"}, {1012, "Balance result"}},
    {{4, "3"}, {1012, "Expenses"}},
    {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "3"}},
    {{1010, "3"}, {1012, "Total expenses"}, {1014, "PL"}},
    {{4, "4"}, {1012, "Revenue"}},
    {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "4"}},
    {{1010, "4"}, {1012, "Total revenue"}, {1014, "PL"}},
};

// Transactions of 2024: date, debit, credit, amount.
using Movimenti = std::vector<std::vector<const char *>>;

// The label of an item: account, else group, else description.
QString Etichetta(const IReportItem *item)
{
    // An item whose data have another type, or whose id is negative, has no chart row to take a
    // text from and reads "~". The section made for account 1090, which stands under a heading
    // before the first real section, is drawn this way.
    const auto *dati = dynamic_cast<const ReportDatiBase *>(item->GetDati());
    if (dati == nullptr || item->GetId() < 0)
        return QStringLiteral("~");
    // The order decides the label. A group row has a code and a description, so the row with group
    // "1" and text "Total assets" reads "1". A section row has neither account nor group and falls
    // through to its description, as "Assets" does.
    for (const QString &testo : {dati->GetConto(item->GetId()),
                                 dati->GetGruppo(item->GetId()),
                                 dati->GetDescrizioneRiga(item->GetId())})
        if (!testo.isEmpty())
            return testo;
    // Kept apart from "~": here the row exists, but its account, group and description are empty.
    return QStringLiteral("?");
}

// The codes that steer an item, own or from its base set.
QString Codici(const IReportItem *item)
{
    // Items without parameters are drawn with no braces at all.
    ParametriReport *p = item->GetParametri();
    if (p == nullptr)
        return {};
    QStringList codici;
    // An option that is not set and a GP of 0 are both left out, so the drawing does not tell them
    // apart.
    const TriStateInt gp = p->GetOpzioneGP();
    if (!gp.IsIndefinito() && gp.GetValore() != 0)
        codici << QStringLiteral("GP%1").arg(gp.GetValore());
    // An explicit off is drawn as "ZL", which keeps it distinct from a code that was not given.
    // The case with a stored row option relies on this: group "00" changes from XL to ZL.
    const TriStateBool xl = p->GetOpzioneXL();
    if (!xl.IsIndefinito())
        codici << (xl.GetValore() ? QStringLiteral("XL") : QStringLiteral("ZL"));
    // Drawn with the same three outcomes as XL: on, off and nothing. In the chart with result
    // groups on both sides "BS" carries the off form and "PL" the on form.
    const TriStateBool inverti = p->GetOpzioneLINVERT();
    if (!inverti.IsIndefinito())
        codici << (inverti.GetValore() ? QStringLiteral("LINVERT") : QStringLiteral("LNINVERT"));
    // Unlike GP, a defined value of 0 would be drawn here, as "G0".
    const TriStateInt g = p->GetOpzioneG();
    if (!g.IsIndefinito())
        codici << QStringLiteral("G%1").arg(g.GetValore());
    // SINVERT and PB leave a mark only when they are on.
    if (p->GetOpzioneSINVERT())
        codici << QStringLiteral("SINVERT");
    if (p->GetOpzionePB().GetValore())
        codici << QStringLiteral("PB");
    // The sequence of the tests above fixes the order of the codes, whatever order they were
    // stored in. Expected trees must follow it, as in "GP2 LINVERT" or "SINVERT PB".
    return codici.join(QLatin1Char(' '));
}

// "T" heading, "S" section with the first letters of its provider's class,
// "R" row; codes in braces, children in brackets.
QString Disegna(const IReportItem *item)
{
    // Indexed by the item type: 1 gives "T", 2 gives "S", 3 and 4 both give "R". Place 0 is a
    // filler, and the range test below turns a type outside 1 to 4 into "?" instead of reading
    // past the letters.
    static const char kLettere[] = "?TSRR";
    const int tipo = item->GetTipoItem();
    QString testo(QLatin1Char(tipo >= 1 && tipo <= 4 ? kLettere[tipo] : '?'));
    // For a section the first seven characters of the class name are skipped and the next two
    // kept. This shows which provider feeds the section, which its label alone would not reveal.
    if (tipo == 2)
        if (const auto *dati = dynamic_cast<const ReportDatiBase *>(item->GetDati()))
            testo += QLatin1Char('[') + dati->GetClasseSezione().mid(7, 2) + QLatin1Char(']');
    testo += Etichetta(item);
    const QString codici = Codici(item);
    // Empty braces and brackets are left out, so a plain account row is just "R1000" and the
    // expected strings stay readable.
    if (!codici.isEmpty())
        testo += QLatin1Char('{') + codici + QLatin1Char('}');
    QStringList figli;
    // Children are drawn depth first in their stored order. A row that moves to another section or
    // changes place therefore changes the text and fails the comparison.
    for (int i = 0; i < item->GetNumeroFigli(); ++i)
        figli.append(Disegna(item->GetFiglio(i)));
    if (!figli.isEmpty())
        testo += QLatin1Char('(') + figli.join(QLatin1Char(' ')) + QLatin1Char(')');
    return testo;
}

// The root itself is not drawn. Its children are joined with spaces, so a chart without headings
// shows its four sections side by side.
QString DisegnaRadice(const IReportItem *root)
{
    QStringList figli;
    for (int i = 0; i < root->GetNumeroFigli(); ++i)
        figli.append(Disegna(root->GetFiglio(i)));
    return figli.join(QLatin1Char(' '));
}

// Sorts the accounts of a chart without sections by their class under the
// four parts, each with its group, and the result groups "BS" and "PL".
void ConSezioniEGruppi(KorCartella *documento)
{
    // In the account table field 4 holds the section mark, 1010 the code of a group row, 1011 the
    // account, 1012 the description, 1013 the class and 1014 the group that the row adds up into.
    KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    // Holds copies of the rows, in chart order within a class, because the table's own rows are
    // replaced at the end.
    std::map<int, std::vector<TipoRiga>> perClasse;
    for (int r = 0; r < conti->GetRighe().Count(); ++r) {
        TipoRiga riga = conti->GetRighe().At(r);
        // An empty or non-numeric class converts to 0 and fails the range test together with
        // classes above 4. Rows without an account number are dropped too, so sections and groups
        // that the chart already had do not survive.
        const int classe = riga.CampoDatiGetString(1013).toInt();
        if (classe < 1 || classe > 4 || riga.CampoDatiGetString(1011).isEmpty())
            continue;
        // The class number doubles as the group code: an account of class 2 adds up into group
        // "2", whose row is written further down.
        riga.CampoDatiSetString(1014, QString::number(classe));
        perClasse[classe].push_back(riga);
    }
    // The rows are gathered in a separate base list, so the table is still intact while the new
    // order is put together.
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    const auto aggiungi = [&righe](const Campi &campi) {
        righe.AppendRiga(journaltest::Riga(campi), true);
    };
    const char *sezioni[] = {"1", "2", "3", "4"};
    const char *titoli[] = {"Assets", "Liabilities", "Expenses", "Revenue"};
    const char *totali[] = {"Total assets", "Total liabilities", "Total expenses", "Total revenue"};
    // The rows come out as heading, section, accounts, group for classes 1 and 2, with "BS"
    // closing the liabilities, then the same for 3 and 4 with "PL" closing the revenue. The order
    // matters because a row belongs to the section above it: the report nodes show "BS" in section
    // 0_1 and "PL" in 1_1.
    for (int classe = 1; classe <= 4; ++classe) {
        if (classe == 1)
            aggiungi({{4, "*"}, {1012, "BALANCE SHEET"}});
        if (classe == 3)
            aggiungi({{4, "*"}, {1012, "PROFIT AND LOSS"}});
        aggiungi({{4, sezioni[classe - 1]}, {1012, titoli[classe - 1]}});
        // A class without accounts yields an empty list here, so its section and its total are
        // written all the same.
        for (const TipoRiga &riga : perClasse[classe])
            righe.AppendRiga(riga, true);
        // Groups "1" and "2" add up into "BS", groups "3" and "4" into "PL". With assets positive
        // and liabilities negative, "BS" is their difference and matches "PL" with the opposite
        // sign.
        aggiungi({{1010, sezioni[classe - 1]},
                  {1012, totali[classe - 1]},
                  {1014, classe <= 2 ? "BS" : "PL"}});
        if (classe == 2)
            aggiungi({{1010, "BS"}, {1012, "Balance result"}});
        if (classe == 4)
            aggiungi({{1010, "PL"}, {1012, "P&L result"}});
    }
    // Replaces the whole content of the table, so this has to come after the last read of the old
    // rows.
    conti->SetRighe(righe);
}

// Shared ground for the tests. Crea and CreaIva build a document and pass it through Apri, which
// creates the options and the report; options are therefore set after one of these calls and
// before Nodi or Aggiorna. Tests that build their own document call Apri directly.
class GruppiProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tool manager gets the address of a fixture member, which is why TearDown sets it
        // back to null before the fixture goes away.
        ToolMgr::SetImpostazioniBase(&impostazioni);
        locale.SetFixed();
        // Set after the fixed locale so that it is not overwritten. Expected figures such as
        // "5,330.00" depend on the comma.
        locale.Settings().SetGroupSeparator(QLatin1Char(','));
    }
    void TearDown() override
    {
        // The report was built with pointers to the options and to the application of the folder.
        // It goes first, then the options, and the folder last, so that nothing is left pointing
        // at a released object.
        report.reset();
        opzioni.reset();
        // Null when a test stopped or was skipped before Apri had read the file back.
        if (cartella)
            amb.mgr.RilasciaCartella(cartella, false);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Recalculates and saves the new document, gives it back and reads the
    // file again: the report runs on what was read.
    void Apri(KorCartella *nuovo, bool rilascia = true)
    {
        // A failed ASSERT in here returns from Apri only. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with null options and a null report.
        ContDoppia *app = journaltest::AmbienteFile::App(nuovo);
        ASSERT_NE(app, nullptr);
        app->Ricalcola();
        // The result is stored and tested after the release, so that a failed save does not leave
        // the new document behind.
        const bool salvato = amb.Salva(nuovo, QStringLiteral("gruppi.ac2"));
        // Passing false leaves the document to a caller that owns it through a unique_ptr;
        // releasing it here as well would dispose of it twice.
        if (rilascia)
            amb.mgr.RilasciaCartella(nuovo, false);
        ASSERT_TRUE(salvato) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        cartella = amb.Apri(QStringLiteral("gruppi.ac2"));
        ASSERT_NE(cartella, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        app = journaltest::AmbienteFile::App(cartella);
        ASSERT_NE(app, nullptr);
        // The document read from disk is calculated again, so the balances the report sees come
        // from the saved rows and not from the earlier document.
        app->Ricalcola();
        // Drops messages from saving, reading and recalculating. A test that counts messages
        // afterwards, such as the one on the VAT file, then sees those of the report alone.
        amb.msgMgr.ClearList();
        // The options must exist first, because the report is given their raw pointer. Tests
        // change the same object later through the fixture's member.
        opzioni = std::make_unique<ReportBilancioPerGruppi_Parametri>(app, kFlags);
        report = std::make_unique<ReportSezioniDoppiaGruppi>(app, opzioni.get(), kFlags);
    }

    // A file of 2024 with the chart and the transactions.
    void Crea(const std::vector<Campi> &piano,
              const Movimenti &movimenti = {},
              const std::function<void(KorCartella *)> &modifica = {})
    {
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        journaltest::ImpostaRighe(nuovo, ContBase::ID_TAB_CONTI, piano);
        std::vector<Campi> righe;
        // A transaction needs its four texts, since they are read by position. {"20240110",
        // "1000", "4000", "1500.00"} becomes the date in 1010, debit account 1000, credit account
        // 4000 and the amount. Field 1010 is the date in this table, but the group code in the
        // account table.
        for (const auto &m : movimenti)
            righe.push_back({{1010, m[0]}, {1012, "Transaction"}, {1350, m[1]}, {1351, m[2]},
                             {1352, m[3]}});
        journaltest::ImpostaRighe(nuovo, ContBase::ID_TAB_MOVIMENTI, righe);
        if (modifica)
            modifica(nuovo);
        Apri(nuovo);
    }

    // The VAT file with sections and groups.
    void CreaIva()
    {
        KorCartella *nuovo = amb.Nuovo(contbasetest::T(100, 110));
        ASSERT_NE(nuovo, nullptr);
        // The accounts have to be in the chart before they can be sorted into sections, so the two
        // calls cannot change places.
        contdoppiatest::FixtureIva(nuovo);
        ConSezioniEGruppi(nuovo);
        Apri(nuovo);
    }

    // The group gets the first n of the columns it can have, all visible.
    void ColonneVisibili(const char *gruppo, int n)
    {
        // The columns of this group already in the list are taken out first, so the visible number
        // is n and not n added to the defaults. Columns of the other group stay as they are.
        QList<ColonnaReport> &lista = opzioni->parametriColonne.listaColonne;
        lista.erase(std::remove_if(lista.begin(),
                                   lista.end(),
                                   [gruppo](const ColonnaReport &c) {
                                       return c.grColonna == QLatin1String(gruppo);
                                   }),
                    lista.end());
        // The loop variable is a copy, because it is made visible before it is added to the
        // options. With n equal to 0 the loop stops at once and the group is left without columns.
        for (ColonnaReport c : ListaColonneReport::ColonneDisponibili(true, nullptr)) {
            if (n == 0)
                break;
            // Budget columns are passed over without counting towards n. If fewer than n columns
            // remain, fewer are added; the style test therefore checks the number it really got.
            if (c.grColonna != QLatin1String(gruppo) || c.gr2Colonna == QLatin1String("BUDGET"))
                continue;
            c.visibile = true;
            lista.append(c);
            --n;
        }
    }

    // Options of the row of the group, as the report dialog stores them.
    void OpzioniGruppo(const char *gruppo, const char *codici)
    {
        // The list is built with one entry and replaces the stored one, so a second call drops the
        // options of the first group. The codes go into the XML as they stand and must not contain
        // "<" or "&". They take effect at the next Aggiorna that builds the tree.
        QDomDocument lista(QStringLiteral("customRigaList"));
        lista.setContent(QStringLiteral("<customRigaList><customRiga><opzioni>%1</opzioni>"
                                        "<parametro2>%2</parametro2></customRiga></customRigaList>")
                             .arg(QLatin1String(codici), QLatin1String(gruppo)));
        opzioni->customRigaList = lista;
    }

    // "key extra @row:column" of each message of GetErrori.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const MsgItem &msg : report->GetErrori()) {
            // A help id of the form "prefix::key" is cut down to the key, which does not depend on
            // the language. The message text stands in when there is no help id.
            const QString chiave = msg.helpId.isEmpty() ? msg.testo : msg.helpId.section("::", 1);
            // With no extra text the space remains, as in "REP_ERR_DIFFUTILEATTUALE @7:1025". With
            // one it reads "errSezioneDoppia 1@0:4": key, section "1", row 0, field 4.
            testi.append(QStringLiteral("%1 %2@%3:%4")
                             .arg(chiave, msg.testoExtra)
                             .arg(msg.riga)
                             .arg(msg.colonna));
        }
        return testi;
    }

    // The creator's order: load, messages into the list, report.
    QStringList Nodi(const QMarginsF &margini = QMarginsF())
    {
        // Errori and GetErrori speak about the structure loaded here, and CreaReport prints it, so
        // Aggiorna comes first. When the series are already computed it leaves the tree as it is.
        report->Aggiorna();
        if (report->Errori())
            for (const MsgItem &msg : report->GetErrori())
                amb.msgMgr.AggiungiMsg(msg);
        // New objects for each run: rules and nodes of an earlier run cannot leak into the next
        // one. Pointers a test took from the old document or sheet are invalid after another call.
        documento = std::make_unique<Report::DocumentNode>();
        sheet = std::make_unique<FoglioRegistrato>();
        EXPECT_TRUE(report->CreaReport(documento.get(), sheet.get(), margini));
        // The visitor's text is split into one entry per line, and tests look for whole lines in
        // it.
        Report::NodeTestVisitor visitatore;
        documento->Accept(&visitatore);
        return visitatore.GetResult().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The description of the item of the row that defines the group.
    QString DescrizioneGruppo(const char *gruppo)
    {
        // The row is found by its code in field 1010 and the item by that row's index. The two
        // placeholder texts tell a group missing from the table from one that got no item in the
        // tree.
        int riga = -1;
        const KDTabDati *tabella = report->GetCalcolo()->GetTabellaConti();
        if (tabella == nullptr || !tabella->GetRighe().TrovaRiga(1010, QLatin1String(gruppo), riga))
            return QStringLiteral("<no row>");
        const IReportItem *item = report->GetRoot()->TrovaItem(riga);
        return item ? item->GetDescrizione() : QStringLiteral("<no item>");
    }

    // Declared first and so destroyed last, after the members that work on its documents.
    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    InternationalSettingsScope locale;
    // The document read back by Apri, not the one a test built. It is held as a plain pointer and
    // given back to the manager in TearDown.
    KorCartella *cartella = nullptr;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> opzioni;
    std::unique_ptr<ReportSezioniDoppiaGruppi> report;
    std::unique_ptr<Report::DocumentNode> documento;
    // Records the rules that CreaReport writes, so tests can look them up by selector.
    std::unique_ptr<FoglioRegistrato> sheet;
};

// One chart and the tree expected from it. The chart is held by pointer because several cases
// share the constants above.
struct CasoAlbero
{
    const char *nome;
    const std::vector<Campi> *piano;
    const char *gruppoOpzioni; // null: no stored row options
    const char *codiciOpzioni;
    const char *albero;
};

class GruppiAlbero : public GruppiProva, public ::testing::WithParamInterface<CasoAlbero>
{};

// Headings, the implicit section after a heading, parts on their providers
// (balance "Ba", profit and loss "Pr", notes "No"), a closed part left out,
// and the codes of the result groups and of the groups under them.
TEST_P(GruppiAlbero, items_providers_and_codes_of_the_chart)
{
    // The row options are stored after Crea, which makes the options object, and before Aggiorna,
    // which reads them while it builds the tree.
    const CasoAlbero &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Crea(*caso.piano));
    if (caso.gruppoOpzioni)
        OpzioniGruppo(caso.gruppoOpzioni, caso.codiciOpzioni);
    report->Aggiorna();
    EXPECT_EQ(DisegnaRadice(report->GetRoot()), QLatin1String(caso.albero));
}

// In the first chart account 1090 precedes the sections and lands in an unnamed one, while 9100
// under "#X" is absent. Groups adding up into "02" or "00" get G1, "02" itself gets GP2 and "00"
// gets GP3 with XL. In the second case the stored ZL replaces XL on "00" and nothing else changes.
// The notes hang under the second heading simply because they follow it.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    GruppiAlbero,
    ::testing::Values(
        CasoAlbero{"difference_group",
                   &kPianoDifferenza,
                   nullptr,
                   nullptr,
                   "TBALANCE SHEET(S[Ba]~(R1090) S[Ba]Assets(R1000 R1{G1}) "
                   "S[Ba]Liabilities{SINVERT}(R2000 R02{GP2 LINVERT} R2{G1} R00{GP3 XL})) "
                   "TPROFIT AND LOSS{PB}(S[Pr]Expenses(R3000 RE{G1}) "
                   "S[Pr]Revenue{SINVERT}(R4000 RR{G1}) S[No]Notes(RNote text))"},
        CasoAlbero{"user_code_shows_the_difference_group",
                   &kPianoDifferenza,
                   "00",
                   "ZL",
                   "TBALANCE SHEET(S[Ba]~(R1090) S[Ba]Assets(R1000 R1{G1}) "
                   "S[Ba]Liabilities{SINVERT}(R2000 R02{GP2 LINVERT} R2{G1} R00{GP3 ZL})) "
                   "TPROFIT AND LOSS{PB}(S[Pr]Expenses(R3000 RE{G1}) "
                   "S[Pr]Revenue{SINVERT}(R4000 RR{G1}) S[No]Notes(RNote text))"},
        CasoAlbero{"result_groups_of_both_sides",
                   &kPianoRisultati,
                   nullptr,
                   nullptr,
                   "S[Ba]Assets(R1000 R1{G1}) S[Ba]Liabilities{SINVERT}(R2000 R2{G1} "
                   "RBS{GP1 LNINVERT}) S[Pr]Expenses(R3000 R3{G1}) "
                   "S[Pr]Revenue{SINVERT}(R4000 R4{G1} RPL{GP2 LINVERT})"}),
    korvel::NomiCasi(&CasoAlbero::nome));

// Transactions and the texts the two result groups must show: bilancio is for group "BS" and conto
// for group "PL".
struct CasoRisultato
{
    const char *nome;
    Movimenti movimenti;
    bool mensile;
    const char *bilancio;
    const char *conto;
};

class GruppiTestiRisultato : public GruppiProva,
                             public ::testing::WithParamInterface<CasoRisultato>
{};

// A balance-sheet result never negative reads "Profit", a P&L result never
// positive too; amounts of both signs over the months read "Profit and Loss".
TEST_P(GruppiTestiRisultato, result_groups_read_as_their_sign_asks)
{
    const CasoRisultato &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Crea(kPianoRisultati, caso.movimenti));
    if (caso.mensile) {
        // A reference into the options, so the settings reach the report. They ask for at most two
        // periods of one month and for no total column, which leaves January and February as the
        // amounts that decide the text.
        CreaListaSerie_Parametri &suddivisione = opzioni->paramContiPeriodo;
        suddivisione.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
        suddivisione.contiPeriodiNrMesi = 1;
        suddivisione.maxNrPeriodi = 2;
        suddivisione.periodiAnnoCompleto = false;
        suddivisione.colonnaTotalePeriodi = false;
    }
    report->Aggiorna();
    // The descriptions in the chart are "Balance result" and "P&L result", so a match proves that
    // the report replaced them.
    EXPECT_EQ(DescrizioneGruppo("BS"), QLatin1String(caso.bilancio));
    EXPECT_EQ(DescrizioneGruppo("PL"), QLatin1String(caso.conto));
}

// In "profit" cash is 1,500.00 and sales are -1,500.00, so "BS" is positive and "PL" negative.
// "loss" turns both signs. With nothing booked both are zero, which counts as profit. In the
// monthly case January ends with cash at 1,500.00 and February at -500.00, while the P&L goes from
// -1,500.00 to 2,000.00, so both groups meet both signs.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    GruppiTestiRisultato,
    ::testing::Values(
        CasoRisultato{"profit", {{"20240110", "1000", "4000", "1500.00"}}, false, "Profit", "Profit"},
        CasoRisultato{"loss", {{"20240110", "3000", "1000", "1500.00"}}, false, "Loss", "Loss"},
        CasoRisultato{"nothing_booked", {}, false, "Profit", "Profit"},
        CasoRisultato{"both_signs_over_the_months",
                      {{"20240110", "1000", "4000", "1500.00"},
                       {"20240210", "3000", "1000", "2000.00"}},
                      true,
                      "Profit and Loss",
                      "Profit and Loss"}),
    korvel::NomiCasi(&CasoRisultato::nome));

// The chart is held by value, since most cases write their own in place. The messages are in the
// form that the fixture's Messaggi gives, and their order counts.
struct CasoVerifica
{
    const char *nome;
    std::vector<Campi> piano;
    Movimenti movimenti;
    std::vector<const char *> messaggi;
};

class GruppiVerifica : public GruppiProva, public ::testing::WithParamInterface<CasoVerifica>
{};

// The messages of the checks, in their order, with row and column; Errori
// tells that there is something to show.
TEST_P(GruppiVerifica, structure_messages_point_to_row_and_column)
{
    const CasoVerifica &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(Crea(caso.piano, caso.movimenti));
    report->Aggiorna();
    QStringList attesi;
    for (const char *m : caso.messaggi)
        attesi << QLatin1String(m);
    // Whole lists are compared, so an unexpected extra message fails the case just as a missing
    // one does.
    EXPECT_EQ(Messaggi(), attesi);
    // Errori has to be false for a chart without messages, not merely true for one with messages.
    EXPECT_EQ(report->Errori(), !attesi.isEmpty());
}

// Sections "1" to "4" with one account each and the result groups "BS" and
// "PL"; an opening of 100.00 on the equity without counterpart.
const std::vector<Campi> kPianoApertura = [] {
    // Copies a constant defined above. Both are initialised at run time in the order of their
    // definition, so this one must stay below it.
    std::vector<Campi> piano = kPianoRisultatoNeiPassivi;
    // Index 4 is the row of account 2000. With 1,500.00 booked on cash and sales, "BS" comes to
    // 1,400.00 and "PL" to -1,500.00; the 100.00 between them sets off the message on the
    // difference. Inserting a row above would put the opening on another row.
    piano[4].push_back({1024, "-100.00"});
    return piano;
}();

// Rows count from 0, and -1 stands for no row. Sections "01" and "02" are not taken for "1" and
// "2", but group "00" is there, so only the sections are reported. For a doubled section both of
// its rows are named, 0 and 2, while the doubled "2" stays unmentioned. An opening of 0.01 on cash
// is enough for a message on row 8, the row of group "00". "BS" without "PL" does not replace the
// difference group.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    GruppiVerifica,
    ::testing::Values(
        CasoVerifica{"sound_result_groups",
                     kPianoRisultati,
                     {{"20240110", "1000", "4000", "1500.00"}},
                     {}},
        CasoVerifica{"results_differ_and_the_pl_group_without_gr_is_a_liability",
                     kPianoApertura,
                     {{"20240110", "1000", "4000", "1500.00"}},
                     {"REP_ERR_DIFFUTILEATTUALE @7:1025", "wrnReportGruppo1234SenzaGr PL@5:1014"}},
        CasoVerifica{"headings_without_parts",
                     {{{4, "*"}, {1012, "Assets"}},
                      {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "1"}},
                      {{1010, "1"}, {1012, "Total"}}},
                     {},
                     {"wrnPianoSenzaSezioni @0:0", "wrnPianoSenzaDiffZero @-1:1025"}},
        CasoVerifica{"look_alike_parts_do_not_count",
                     {{{4, "01"}, {1012, "Assets"}},
                      {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "00"}},
                      {{4, "02"}, {1012, "Liabilities"}},
                      {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "00"}},
                      {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "00"}},
                      {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "00"}},
                      {{1010, "00"}, {1012, "Difference"}}},
                     {},
                     {"wrnPianoSenzaSezioni @0:0"}},
        CasoVerifica{"an_empty_chart",
                     {},
                     {},
                     {"wrnPianoSenzaSezioni @-1:0", "wrnPianoSenzaDiffZero @-1:1025"}},
        CasoVerifica{"only_the_first_doubled_part_is_told",
                     {{{4, "1"}, {1012, "Assets"}},
                      {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "00"}},
                      {{4, "1"}, {1012, "More assets"}},
                      {{4, "2"}, {1012, "Liabilities"}},
                      {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "00"}},
                      {{4, "2"}, {1012, "More liabilities"}},
                      {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "00"}},
                      {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "00"}},
                      {{1010, "00"}, {1012, "Difference"}}},
                     {},
                     {"errSezioneDoppia 1@0:4", "errSezioneDoppia 1@2:4"}},
        CasoVerifica{"a_difference_group_off_by_one_cent",
                     {{{4, "1"}, {1012, "Assets"}},
                      {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "00"}, {1024, "0.01"}},
                      {{4, "2"}, {1012, "Liabilities"}},
                      {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "00"}},
                      {{4, "3"}, {1012, "Expenses"}},
                      {{1011, "3000"}, {1012, "Rent"}, {1013, "3"}, {1014, "00"}},
                      {{4, "4"}, {1012, "Revenue"}},
                      {{1011, "4000"}, {1012, "Sales"}, {1013, "4"}, {1014, "00"}},
                      {{1010, "00"}, {1012, "Difference"}}},
                     {{"20240110", "1000", "4000", "1500.00"}},
                     {"REP_ERR_DIFFUTILEATTUALE @8:1025"}},
        CasoVerifica{"only_balance_sheet_results",
                     {{{4, "1"}, {1012, "Assets"}},
                      {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "1"}},
                      {{1010, "1"}, {1012, "Total assets"}, {1014, "BS"}},
                      {{4, "2"}, {1012, "Liabilities"}},
                      {{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1014, "2"}},
                      {{1010, "2"}, {1012, "Total liabilities"}, {1014, "BS"}},
                      {{1010, "BS"}, {1012, "Balance result"}}},
                     {},
                     {"wrnPianoSenzaDiffZero @-1:1025"}}),
    korvel::NomiCasi(&CasoVerifica::nome));

// Groups naming each other as Gr: the chart's own errors make Errori true.
TEST_F(GruppiProva, a_loop_of_groups_is_an_error)
{
    // This chart with this transaction gives no messages in the "sound_result_groups" case, so
    // whatever is reported here comes from the two added groups. Which messages appear is left
    // open.
    std::vector<Campi> piano = kPianoRisultati;
    piano.push_back({{1010, "X"}, {1012, "Loop X"}, {1014, "Y"}});
    piano.push_back({{1010, "Y"}, {1012, "Loop Y"}, {1014, "X"}});
    ASSERT_NO_FATAL_FAILURE(Crea(piano, {{"20240110", "1000", "4000", "1500.00"}}));
    report->Aggiorna();
    EXPECT_TRUE(report->Errori());
    EXPECT_FALSE(Messaggi().isEmpty());
}

// Rows of a chart that lost its result groups do not keep the level of the
// earlier load.
TEST_F(GruppiProva, a_reload_forgets_the_groups_under_results)
{
    ASSERT_NO_FATAL_FAILURE(Crea(kPianoRisultati));
    report->Aggiorna();
    // Taken as a copy, because the set in the report is filled anew by the second load.
    const QSet<int> prima = report->GetRigheSottogruppiRisultato();
    EXPECT_FALSE(prima.isEmpty());
    // Fetched after Aggiorna and edited in place: clearing field 1014 in the base list cuts every
    // link from a group to "BS" or "PL".
    KDTabDati *tabella = report->GetCalcolo()->GetTabellaConti();
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); ++r)
        righe.CampoDatiSet(r, 1014, QString());
    // Called directly, because a second Aggiorna would find the series computed and leave the
    // structure alone.
    report->CaricaStruttura(tabella);
    EXPECT_TRUE(report->GetRigheSottogruppiRisultato().isEmpty());
}

// A second Aggiorna on the same builder computes nothing and keeps the tree
// with its stored row options; once the series flag is cleared the options
// are read again.
TEST_F(GruppiProva, the_tree_is_rebuilt_only_when_the_series_compute)
{
    ASSERT_NO_FATAL_FAILURE(Crea(kPianoRisultati, {{"20240110", "1000", "4000", "1500.00"}}));
    report->Aggiorna();
    EXPECT_EQ(DescrizioneGruppo("1"), QStringLiteral("Total assets"));
    // Stored after the first load, so the tree in memory still has the chart's text. The next
    // Aggiorna must not pick it up.
    OpzioniGruppo("1", "DES=Fixed assets");
    report->Aggiorna();
    EXPECT_EQ(DescrizioneGruppo("1"), QStringLiteral("Total assets"));
    // Clearing the flag makes the next Aggiorna compute again and rebuild the tree. The stored
    // "DES=" option then replaces "Total assets" with "Fixed assets". Code that changes row
    // options on a live report needs this step as well.
    report->GetCalcolo()->SetCalcolato(false);
    report->Aggiorna();
    EXPECT_EQ(DescrizioneGruppo("1"), QStringLiteral("Fixed assets"));
}

// Every text of the subtree, one per line.
QString Testi(const Report::INode *nodo)
{
    QString testi = nodo->GetText() + QLatin1Char('\n');
    for (const Report::INode *figlio : nodo->GetChildren())
        testi += Testi(figlio);
    return testi;
}

// Compares whole lines, so the node, the column and the formatted amount must all match. A missing
// line is reported together with the full list, and the check goes on with the next one.
void AttendiNodi(const QStringList &nodi, std::initializer_list<const char *> attesi)
{
    for (const char *atteso : attesi)
        EXPECT_TRUE(nodi.contains(QLatin1String(atteso)))
            << atteso << "\n"
            << nodi.join(QLatin1Char('\n')).toStdString();
}

// The VAT file read back, in the creator's order: the hand figures of the
// accounts and of the result groups, the header and the cover page.
TEST_F(GruppiProva, vat_file_by_groups_in_the_report_nodes)
{
    // The figures check each other: assets of 5,330.00 less liabilities of 5,280.00 leave the
    // 50.00 that both result groups show. In the node names the first number is the heading and
    // the second the section, so 0_1 is the liabilities and 1_1 the revenue.
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    opzioni->csIntestazione1 = QStringLiteral("Korvel Shop");
    opzioni->conPaginaIniziale = true;
    const QStringList nodi = Nodi();
    EXPECT_FALSE(report->Errori()) << Messaggi().join(QLatin1Char('\n')).toStdString();
    // Apri emptied the list and Nodi copies the report's messages into it, so a count of 0 covers
    // the loading and the printing together.
    EXPECT_EQ(amb.msgMgr.Count(), 0);
    // Liabilities and revenue print with their sign turned; both result
    // groups read "Profit".
    AttendiNodi(nodi,
                {" header4_period 2017",
                 "0 title BALANCE SHEET",
                 "0_0_header descr Assets",
                 "0_0_CONTO_1000 ACTUAL_1 750.00",
                 "0_0_GRUPPO_1 ACTUAL_1 5,330.00",
                 "0_1_CONTO_2800 ACTUAL_1 5,000.00",
                 "0_1_GRUPPO_2 ACTUAL_1 5,280.00",
                 "0_1_GRUPPO_BS VIRTUAL_DESCRIPTION Profit",
                 "0_1_GRUPPO_BS ACTUAL_1 50.00",
                 "1 title PROFIT AND LOSS",
                 "1_1_CONTO_3000 ACTUAL_1 1,000.00",
                 "1_1_GRUPPO_PL VIRTUAL_DESCRIPTION Profit",
                 "1_1_GRUPPO_PL ACTUAL_1 50.00"});
}

// Counts the columns marked visible, so hidden ones in the list do not affect the comparison in
// the style test.
int CalcolaColonneVisibili(const QList<ColonnaReport> &colonne)
{
    return int(std::count_if(
        colonne.begin(), colonne.end(), [](const ColonnaReport &c) { return c.visibile; }));
}

// The two-currency file with sections and groups: the GBP account shows its
// balance in its currency next to the basic one.
TEST_F(GruppiProva, two_currency_file_by_groups)
{
    // The test owns this document, hence the false passed to Apri below.
    std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
    ConSezioniEGruppi(nuovo.get());
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo.get(), false));
    // The currency column comes before the basic one, so the basic amount is in ACTUAL_2 here and
    // not in ACTUAL_1. Account 1010 shows 1,400.00 GBP and 1,575.00 in the basic currency; account
    // 1000 prints "-.-" in the currency column.
    const QStringList nodi = Nodi();
    AttendiNodi(nodi,
                {"0_0_CONTO_1010 VIRTUAL_CURRENCY GBP",
                 "0_0_CONTO_1010 ACTUAL_FOREIGNCURRENCY_1 1,400.00",
                 "0_0_CONTO_1010 ACTUAL_2 1,575.00",
                 "0_0_CONTO_1000 ACTUAL_FOREIGNCURRENCY_1 -.-",
                 "0_1_CONTO_2000 ACTUAL_2 3,100.00",
                 "0_1_GRUPPO_BS VIRTUAL_DESCRIPTION Profit",
                 "0_1_GRUPPO_BS ACTUAL_2 225.00"});
    // Searches for part of a line, so whatever text such a header had it would be found. The
    // profit and loss table must have no currency column.
    EXPECT_TRUE(nodi.filter(QStringLiteral("1_0_th VIRTUAL_CURRENCY")).isEmpty());
}

// The rows of a saved accounting report file: the accounts go before the
// layout's group that their Gr names; a row marked for a new page starts
// one; the report's codes let every account and group in.
TEST_F(GruppiProva, rows_of_an_accounting_report_file)
{
    ASSERT_TRUE(ContProsp1::Registra());
    // The registration outlives the test, so the guard takes it back on every way out, including a
    // failed ASSERT.
    const auto rimuovi = qScopeGuard([] { FabbricaApplicazioni::Rimuovi(ContProsp1::TIPOFILE); });
    {
        ParametriNuovaCartella parametri(ContProsp1::TIPOFILE);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *layout = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_NE(layout, nullptr);
        RigaList righe;
        righe.idLista = RigaList::IdListaBase;
        for (const Campi &campi : std::vector<Campi>{{{4, "*"}, {1012, "Report"}},
                                                     {{4, "1"}, {1012, "Liquid assets"}},
                                                     {{1010, "1"}, {1012, "Liquid"}, {1014, "BS"}},
                                                     {{4, "4"}, {1012, "Income"}},
                                                     {{1010, "4"}, {1012, "Income total"}, {1014, "BS"}},
                                                     {{1010, "BS"}, {1012, "Result"}}})
            righe.AppendRiga(journaltest::Riga(campi), true);
        // Row 3 is the section "4", "Income". Its page-break mark is what appears as PB on that
        // section in the expected tree.
        righe.At(3).interruzionePagina = true;
        layout->GetDataUnit(ContProsp1::ID_TAB_PROSPETTO)->SetRighe(righe);
        ASSERT_TRUE(amb.Salva(layout, QStringLiteral("layout.ac2")));
        // The layout is given back once it is on disk; the report finds it later by its file name.
        amb.mgr.RilasciaCartella(layout, false);
    }
    ASSERT_NO_FATAL_FAILURE(Crea(kPianoRisultati, {{"20240110", "1000", "4000", "1500.00"}}));
    opzioni->usaReportContabile = true;
    // Must be the name under which the layout was saved above.
    opzioni->csNomeFileReportContabile = QStringLiteral("layout.ac2");
    opzioni->tipoReportContabile = ProspettoParam::ProspettoDaFile;
    // The field of the chart whose value names the layout group. Account 1000 has "1" there and
    // 4000 has "4", so they go before those two groups. Accounts 2000 and 3000 have "2" and "3",
    // which the layout does not contain, and are absent from the tree.
    opzioni->ncdRaggruppamentoReportContabile = 1014;
    // Keeps those two accounts from being reported, which the check that Errori is false depends
    // on.
    opzioni->segnalaMancaRagrReportContabile = false;
    // These codes are set to show that they do not get through: further down XA and XM0 are gone
    // from the root's flags and ZM0, ZB0 and ZD0 are there.
    opzioni->SetParametriReport(QStringLiteral("XA;XM0"));
    // Takes the place of Aggiorna. The fixture's Nodi would call Aggiorna, so the document is
    // built by hand at the end of this test.
    report->AggiornaDaReportContabile();

    EXPECT_EQ(DisegnaRadice(report->GetRoot()),
              QStringLiteral("TReport(S[Ba]Liquid assets(R1000 R1) "
                             "S[Pr]Income{SINVERT PB}(R4000 R4 RBS))"));
    const QStringList codici =
        report->GetRoot()->GetParametri()->GetFlags().split(QLatin1Char(';'),
                                                           Qt::SkipEmptyParts);
    // Compared as separate codes after splitting at the semicolons, so a code that merely contains
    // another one does not count.
    for (const char *codice : {"ZM0", "ZB0", "ZD0"})
        EXPECT_TRUE(codici.contains(QLatin1String(codice))) << codici.join(' ').toStdString();
    for (const char *codice : {"XA", "ZA", "XM0"})
        EXPECT_FALSE(codici.contains(QLatin1String(codice))) << codici.join(' ').toStdString();
    EXPECT_FALSE(report->Errori());

    documento = std::make_unique<Report::DocumentNode>();
    sheet = std::make_unique<FoglioRegistrato>();
    ASSERT_TRUE(report->CreaReport(documento.get(), sheet.get()));
    Report::NodeTestVisitor visitatore;
    documento->Accept(&visitatore);
    const QStringList nodi = visitatore.GetResult().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The sales are booked as -1,500.00 and print positive, because their section carries SINVERT.
    AttendiNodi(nodi, {"0_0_CONTO_1000 ACTUAL_1 1,500.00", "0_1_CONTO_4000 ACTUAL_1 1,500.00"});
}

// A composition of a version-6 file is converted when the file is brought
// up to date, saved, and prints with its old header and columns.
TEST_F(GruppiProva, an_older_composition_converts_and_prints)
{
    std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
    ConSezioniEGruppi(nuovo.get());
    // The old options differ in three places that can be seen in print: percentages, no currency
    // amounts and a third header line. The checks at the end look for these.
    ReportBilancioOpzioni2_Versione6 vecchio;
    vecchio.conPercentuali = true;
    vecchio.conImportiInDivisa = false;
    vecchio.csIntestazione3 = QStringLiteral("Old header");
    QDomDocument scritto;
    // A node belongs to the document that made it, so it has to be imported, with its children,
    // before it can be appended here.
    scritto.appendChild(scritto.importNode(vecchio.ScriviXml(), true));
    ListaPreferiti vecchie;
    vecchie.SalvaXml(QStringLiteral("Mine"), scritto.documentElement());
    // Stored under the old identifier. The test later reads under the current one, so finding
    // "Mine" there proves that the conversion moved it.
    vecchie.ScriviInCartella(nuovo.get(), QStringLiteral("ReportEnhancedGruppi"));
    // Both version marks are set back, so that the document passes for one written by version 6.
    nuovo->SetVersioneMassimaSalvataggio(QStringLiteral("6.0.0"));
    nuovo->SetVersioneUltimoSalvataggio(QStringLiteral("6.0.0"));
    ContDoppia *app = journaltest::AmbienteFile::App(nuovo.get());
    // Done before the conversion, which is called directly here and not through opening a file.
    app->CollegaTabelle();
    ASSERT_TRUE(app->ConvertiVersione805());
    // Saves the converted document and reads it again, so the composition has to survive in the
    // file and not just in memory.
    ASSERT_NO_FATAL_FAILURE(Apri(nuovo.get(), false));

    const ListaPreferiti composizioni(cartella, ReportBilancioPerGruppi_Parametri::IdComposizione());
    // Applied to the options that Apri made, which the report already points to. It must come
    // before Nodi.
    ASSERT_TRUE(composizioni.ApplicaParametri(QStringLiteral("Mine"), *opzioni));
    const QStringList nodi = Nodi();
    QStringList intestazione;
    for (const Report::INode *nodo : documento->GetHeader()->GetChildren())
        intestazione << nodo->GetText();
    EXPECT_TRUE(intestazione.contains(QStringLiteral("Old header"))) << intestazione.join('|').toStdString();
    // Without the currency column the basic amount of account 1010 moves to ACTUAL_1; with that
    // column it is in ACTUAL_2. The percentage header comes from the old option.
    AttendiNodi(nodi,
                {"0_0_CONTO_1010 ACTUAL_1 1,575.00",
                 "0_0_th ACTUAL_ROWPERCENTAGE_1 %",
                 "0_1_GRUPPO_BS VIRTUAL_DESCRIPTION Profit"});
    EXPECT_TRUE(nodi.filter(QStringLiteral("FOREIGNCURRENCY")).isEmpty());
}

// The first fields set up the columns and the division into periods; orientamento and perPeriodo
// are the expected results.
struct CasoStile
{
    const char *nome;
    int bilancio;   // visible balance-sheet columns
    int economico;  // visible profit-and-loss columns
    bool mensile;
    bool segmenti;
    const char *orientamento;
    bool perPeriodo;
};

class GruppiStile : public GruppiProva, public ::testing::WithParamInterface<CasoStile>
{};

// More than six visible columns on one side turn the page; monthly periods
// mark the document "by-period", segments without a period do not.
TEST_P(GruppiStile, orientation_and_by_period)
{
    const CasoStile &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    ColonneVisibili("BALANCE", caso.bilancio);
    ColonneVisibili("PL", caso.economico);
    CreaListaSerie_Parametri &suddivisione = opzioni->paramContiPeriodo;
    if (caso.mensile) {
        // The division replaces one amount per account with one per month. The columns are set
        // first and the periods afterwards, both before Nodi.
        suddivisione.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisionePeriodi;
        suddivisione.contiPeriodiNrMesi = 1;
        suddivisione.maxNrPeriodi = 2;
        suddivisione.periodiAnnoCompleto = false;
        suddivisione.colonnaTotalePeriodi = false;
    }
    if (caso.segmenti)
        suddivisione.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    // A marker that is neither "portrait" nor "landscape". A run that does not write the
    // orientation then fails instead of passing on a left-over value.
    opzioni->parametriStile.csOrientamentoAuto = QStringLiteral("unset");
    Nodi();
    // Confirms that the number of columns asked for is the number used; otherwise a case could
    // pass with too few. Left out when periods or segments divide the columns, as the number may
    // then differ.
    if (!caso.mensile && !caso.segmenti) {
        ASSERT_EQ(CalcolaColonneVisibili(report->GetCalcolo()->GetCalcolo()->GetColonneBilancio()),
                  caso.bilancio);
        ASSERT_EQ(CalcolaColonneVisibili(report->GetCalcolo()->GetCalcolo()->GetColonneEconomico()),
                  caso.economico);
    }
    EXPECT_EQ(opzioni->parametriStile.csOrientamentoAuto, QLatin1String(caso.orientamento));
    EXPECT_EQ(documento->GetClasses().contains(QStringLiteral("by-period")), caso.perPeriodo);
}

// The limit is between six and seven, and the sides are not added up: six and six stay "portrait"
// although they make twelve, while seven on one side is enough for "landscape".
INSTANTIATE_TEST_SUITE_P(Casi,
                         GruppiStile,
                         ::testing::Values(CasoStile{"seven_balance_columns", 7, 2, false, false,
                                                     "landscape", false},
                                           CasoStile{"six_and_six", 6, 6, false, false,
                                                     "portrait", false},
                                           CasoStile{"seven_pl_columns", 2, 7, false, false,
                                                     "landscape", false},
                                           CasoStile{"monthly", 2, 2, true, false, "portrait",
                                                     true},
                                           CasoStile{"segments_without_period", 2, 2, false,
                                                     true, "portrait", false}),
                         korvel::NomiCasi(&CasoStile::nome));

// Only header 2 and the period: the cover page holds just those two lines
// and a page break follows it; the page header keeps the period line and is
// not hidden.
TEST_F(GruppiProva, cover_page_and_page_header_with_only_some_lines)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    opzioni->csIntestazione2 = QStringLiteral("Second line");
    opzioni->conIntestazionePeriodo = true;
    opzioni->conPaginaIniziale = true;
    // Reads the sheet through the fixture at the time of the call. Nodi puts a new sheet there, so
    // the same lambda serves both runs.
    const auto intestazioneNascosta = [this] {
        for (const Report::CssStyle *regola : sheet->ordine)
            if (regola->GetSelectorText().trimmed() == QLatin1String("phead")
                && styletest::Valore(regola, "display") == QLatin1String("none"))
                return true;
        return false;
    };
    Nodi();
    QStringList intestazione;
    for (const Report::INode *nodo : documento->GetHeader()->GetChildren())
        intestazione << nodo->GetText();
    EXPECT_EQ(intestazione, QStringList({"Second line", "2017"}));
    EXPECT_FALSE(intestazioneNascosta());
    // An ASSERT, because the two accesses by index below need both children.
    ASSERT_GE(documento->GetChildren().size(), 2);
    Report::INode *copertina = documento->GetChildren().at(0);
    EXPECT_TRUE(copertina->GetClasses().contains(QStringLiteral("cover-page")));
    QStringList righe;
    for (const Report::INode *nodo : copertina->GetChildren())
        righe << nodo->GetText();
    EXPECT_EQ(righe, QStringList({"Second line", "2017"}));
    // The break is carried by the element after the cover page, not by the cover page itself.
    EXPECT_TRUE(documento->GetChildren().at(1)->GetClasses().contains(
        QStringLiteral("pagebreakbefore")));

    // No header lines and no period: the page header is hidden.
    opzioni->csIntestazione2.clear();
    // Changed on the same builder between two runs. The header is made while the document is
    // created, so no new computation is needed for this to show.
    opzioni->conIntestazionePeriodo = false;
    Nodi();
    EXPECT_TRUE(documento->GetHeader()->GetChildren().isEmpty());
    EXPECT_TRUE(intestazioneNascosta());
}

// A column colour becomes one rule for its cells; the base formatting and
// the table's row rules go with rimuoviFormattazioneBase.
TEST_F(GruppiProva, column_colours_and_base_formatting)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    // Goes through references, so the colour ends up in the options. Only the ACTUAL column of the
    // balance sheet gets it; the profit and loss column with the same id stays plain.
    for (ColonnaReport &c : opzioni->parametriColonne.listaColonne)
        if (c.grColonna == QLatin1String("BALANCE") && c.idColonna == QLatin1String("ACTUAL"))
            c.coloreSfondo = QStringLiteral("#ffee00");
    opzioni->parametriStile.rimuoviFormattazioneBase = false;
    Nodi();
    const Report::CssStyle *regola = sheet->Regola(QStringLiteral("tbody td.ACTUAL.instant"));
    ASSERT_NE(regola, nullptr) << sheet->Selettori().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(styletest::Valore(regola, "background-color"), QStringLiteral("#ffee00"));
    // Only a background was given, so the rule must not bring a text colour with it.
    EXPECT_EQ(styletest::Valore(regola, "color"), QStringLiteral("<unset>"));
    EXPECT_EQ(sheet->Regola(QStringLiteral("td.ACTUAL.duration")), nullptr);
    EXPECT_TRUE(report->GetRoot()->GetParametri()->IsFormato());

    // The option is turned on for the same report, and the root's parameters must follow without
    // the series being computed again.
    opzioni->parametriStile.rimuoviFormattazioneBase = true;
    Nodi();
    EXPECT_FALSE(report->GetRoot()->GetParametri()->IsFormato());
}

// With rimuoviEsclusioneRighe nothing is left out: the report's "XE" no
// longer hides the empty rows.
TEST_F(GruppiProva, keeping_every_row_drops_the_hiding_of_empty_rows)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    opzioni->SetParametriReport(QStringLiteral("XE"));
    opzioni->parametriStile.rimuoviEsclusioneRighe = false;
    Nodi();
    // This first run shows that "XE" does write the rule for empty rows. Without it, the absence
    // checked below would prove nothing.
    EXPECT_NE(sheet->Regola(QStringLiteral(".empty")), nullptr);
    opzioni->parametriStile.rimuoviEsclusioneRighe = true;
    Nodi();
    EXPECT_EQ(sheet->Regola(QStringLiteral(".empty")), nullptr);
    EXPECT_TRUE(report->GetRoot()->GetParametri()->IsNOXL());
}

class GruppiPdf : public GruppiProva
{
protected:
    // The base part runs first, since TearDown also runs after a skip and undoes what it did. A
    // missing program skips the test instead of failing it.
    void SetUp() override
    {
        GruppiProva::SetUp();
        for (const char *programma : {"pdftotext", "qpdf"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
                GTEST_SKIP() << programma << " is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    // The PDF of the report as text; qpdf checks the file.
    QString Pdf()
    {
        // The document and the sheet must have been filled by Nodi beforehand, as the exporter
        // works on both.
        const QString file = dir.filePath(QStringLiteral("gruppi.pdf"));
        Report::ReportExporterTool esportatore(documento.get(), sheet.get(), nullptr);
        EXPECT_TRUE(esportatore.ExportPdf(file));
        // Starts at -1 so that a program that did not run is not mistaken for one that ended with
        // 0.
        int uscita = -1;
        const QString controllo = Esegui(QStringLiteral("qpdf"), {"--check", file}, &uscita);
        EXPECT_EQ(uscita, 0) << controllo.toStdString();
        // The layout mode pads columns with spaces, so runs of spaces are reduced to one and "Cash
        // 750.00" can be searched as plain text. Line breaks are kept: label and amount still have
        // to be on the same line.
        return Esegui(QStringLiteral("pdftotext"), {"-layout", file, "-"})
            .replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
    }
    // The X characters are replaced by a unique ending, so parallel runs do not share a folder. It
    // is removed together with the fixture.
    QTemporaryDir dir{TestEnvironment::TempFolder() + QStringLiteral("/gruppi-XXXXXX")};
};

TEST_F(GruppiPdf, vat_file_headers_cover_page_figures_and_page_numbers)
{
    ASSERT_NO_FATAL_FAILURE(CreaIva());
    opzioni->csIntestazione1 = QStringLiteral("Korvel Shop");
    opzioni->csIntestazione2 = QStringLiteral("Balance by groups");
    opzioni->conPaginaIniziale = true;
    opzioni->conNumeriPagina = true;
    // Called for its effect: it fills the document and the sheet that Pdf exports. The returned
    // lines are not needed.
    Nodi();
    const QString testo = Pdf();
    // The cover page, then two pages with the header and their numbers.
    for (const char *atteso : {"Korvel Shop",
                               "Balance by groups",
                               "BALANCE SHEET",
                               "Liabilities",
                               "PROFIT AND LOSS",
                               "Cash 750.00",
                               "Total assets 5,330.00",
                               "Profit 50.00",
                               "Total revenue 1,000.00",
                               "- 2-",
                               "- 3-"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    // Once for the balance sheet result and once for the profit and loss result, which agree.
    EXPECT_EQ(testo.count(QStringLiteral("Profit 50.00")), 2) << testo.toStdString();
    // Once on the cover page and once in the header of each of the two pages after it. A header
    // printed on the cover page as well would raise the count.
    EXPECT_EQ(testo.count(QStringLiteral("Korvel Shop")), 3) << testo.toStdString();
}

} // namespace
