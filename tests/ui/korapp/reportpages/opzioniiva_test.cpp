// The VAT options page, the VAT summary dialog, the sort-column page and the
// journal-by-period dialog over double-entry files saved with the file
// writer, driven with keys and clicks.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginaiva.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportpages/dlggiornaleperperiodo.h"
#include "ui/korapp/reportpages/dlgriassuntoiva.h"
#include "ui/korapp/reportpages/tabopzioniiva.h"
#include "ui/korapp/reportpages/tabselezionadalista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

using paginetest::Figlio;
using paginetest::PremiOk;
using paginetest::Scegli;

// Takes the entries in index order and keeps empty ones, so that comparing the result with an
// expected list checks order, gaps and count in one go.
QStringList Voci(const QComboBox *combo)
{
    QStringList voci;
    for (int i = 0; i < combo->count(); ++i)
        voci << combo->itemText(i);
    return voci;
}

// Looks the controls up by object name below the given widget, so it serves a bare page as well as
// a whole dialog that contains the page. The pointers are borrowed from that widget tree and are
// valid only while it lives.
struct CaselleIva
{
    explicit CaselleIva(QWidget *p)
        : proprio(Figlio<QCheckBox>(p, "UseOwnGroupingCheckBox"))
        , codice(Figlio<QCheckBox>(p, "OnlyCodeCheckBox"))
        , gruppo(Figlio<QCheckBox>(p, "OnlyGroupcheckBox"))
        , comboCodice(Figlio<QComboBox>(p, "onlyCodeComboBox"))
        , comboGruppo(Figlio<QComboBox>(p, "onlyGroupComboBox"))
        , sort(Figlio<QComboBox>(p, "SortTransactionsComboBox"))
    {}
    // Mirrors gruppiUtente in the record; codice and gruppo mirror singoloCodice and
    // singoloGruppo.
    QCheckBox *proprio;
    QCheckBox *codice;
    QCheckBox *gruppo;
    QComboBox *comboCodice;
    QComboBox *comboGruppo;
    QComboBox *sort;
};

class PaginaIva : public paginetest::DocumentoIva
{};

// One row of the table: the flags stored before the page opens, one user action, and the state
// expected on screen and, after OK, in the record.
struct CasoBlocchi
{
    const char *nome;
    bool proprio, codice, gruppo; // the record
    std::function<void(CaselleIva &)> azione;
    // Compared twice: with the check boxes right after the action, and with the record's flags
    // after OK.
    bool proprioAtteso, codiceAtteso, gruppoAtteso;
    bool comboCodiceAbilitato, comboGruppoAbilitato;
};

class BlocchiIva : public paginetest::DocumentoIva,
                   public ::testing::WithParamInterface<CasoBlocchi>
{};

// Checks three moments in order: the page as loaded from the record, the page after the action,
// and the record after OK. The middle check shows that the boxes react at once and do not wait for
// OK.
TEST_P(BlocchiIva, one_code_and_one_group_exclude_each_other)
{
    const CasoBlocchi &c = GetParam();
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    // Declared before the host dialog, so it is destroyed after it; the page holds a pointer to
    // this record and writes to it on OK.
    RiassuntoIva_Parametri parametri;
    parametri.gruppiUtente = c.proprio;
    parametri.singoloCodice = c.codice;
    parametri.singoloGruppo = c.gruppo;
    paginetest::Ospite ospite;
    auto *pagina = new TabOpzioniIva(conta, &parametri, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    CaselleIva w(pagina);
    // Before any click, each combo box must already follow its stored flag.
    EXPECT_EQ(w.comboCodice->isEnabled(), c.codice);
    EXPECT_EQ(w.comboGruppo->isEnabled(), c.gruppo);
    c.azione(w);
    EXPECT_EQ(w.proprio->isChecked(), c.proprioAtteso);
    EXPECT_EQ(w.codice->isChecked(), c.codiceAtteso);
    EXPECT_EQ(w.gruppo->isChecked(), c.gruppoAtteso);
    EXPECT_EQ(w.comboCodice->isEnabled(), c.comboCodiceAbilitato);
    EXPECT_EQ(w.comboGruppo->isEnabled(), c.comboGruppoAbilitato);
    PremiOk(ospite);
    // The record must end up with what the boxes showed, including the flags that changed only as
    // a side effect of the action.
    EXPECT_EQ(parametri.gruppiUtente, c.proprioAtteso);
    EXPECT_EQ(parametri.singoloCodice, c.codiceAtteso);
    EXPECT_EQ(parametri.singoloGruppo, c.gruppoAtteso);
}

// The rows are positional: name, three stored flags, action, three expected flags, two expected
// combo states. Swapping two neighbouring bools still compiles, so keep the order. In the first
// row only the code flag is stored; clicking the group box turns own grouping and group on and
// code off, hence true, false, true, and of the combos only the group one is enabled. Two rules
// hold in all expected states: a combo is enabled exactly when its box is checked, and a checked
// group goes with own grouping on and code off.
const CasoBlocchi kCasiBlocchi[] = {
    {"one_group_turns_own_grouping_on_and_one_code_off",
     false,
     true,
     false,
     [](CaselleIva &w) { dlgtest::Spunta(w.gruppo); },
     true,
     false,
     true,
     false,
     true},
    {"own_grouping_off_turns_one_group_off",
     true,
     false,
     true,
     [](CaselleIva &w) { dlgtest::Spunta(w.proprio); },
     false,
     false,
     false,
     false,
     false},
    {"one_code_turns_one_group_off",
     true,
     false,
     true,
     [](CaselleIva &w) { dlgtest::Spunta(w.codice); },
     true,
     true,
     false,
     true,
     false},
    {"own_grouping_on_changes_nothing_else",
     false,
     true,
     false,
     [](CaselleIva &w) { dlgtest::Spunta(w.proprio); },
     true,
     true,
     false,
     true,
     false},
    {"one_group_off_disables_its_list",
     true,
     false,
     true,
     [](CaselleIva &w) { dlgtest::Spunta(w.gruppo); },
     true,
     false,
     false,
     false,
     false},
};

// The name of the row becomes the suffix of the test name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi, BlocchiIva, ::testing::ValuesIn(kCasiBlocchi), [](const auto &info) {
    return std::string(info.param.nome);
});

TEST_F(PaginaIva, the_lists_come_from_the_vat_codes_and_the_transactions_columns)
{
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    RiassuntoIva_Parametri parametri;
    // A stored column that is not in the list must fall back to the empty entry at index 0,
    // checked below.
    parametri.periodo.ncdCampoPerSort = 99999; // no such column
    parametri.csSingoloCodice = QStringLiteral("V80");
    paginetest::Ospite ospite;
    auto *pagina = new TabOpzioniIva(conta, &parametri, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    CaselleIva w(pagina);
    // A code without description shows the code alone.
    EXPECT_EQ(Voci(w.comboCodice), QStringList({"", "V80", "M80", "V25 Reduced"}));
    EXPECT_EQ(w.comboCodice->currentText(), QStringLiteral("V80"));
    // The group row has a group but no code, so it shows up here and not among the codes.
    EXPECT_EQ(Voci(w.comboGruppo), QStringList({"", "G1 Group one"}));
    // The sort list: the empty entry, then the names in alphanumeric order.
    const QStringList sort = Voci(w.sort);
    ASSERT_GT(sort.size(), 3);
    EXPECT_EQ(sort.first(), QString());
    EXPECT_EQ(w.sort->currentIndex(), 0);
    // The same list is built directly to learn which column number stands behind a combo row: row
    // n of the combo corresponds to entry n here, which the equal counts support. Value 1 of an
    // entry is the column number.
    ListaContCampo lista;
    TabOpzioniIva::CreaListaColonneTabella(
        conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), lista, true);
    ASSERT_EQ(lista.Count(), sort.size());
    const int riga = sort.indexOf(QStringLiteral("Date"));
    // indexOf gives -1 for a missing name and 0 is the empty entry, so only a positive row is a
    // real column.
    ASSERT_GT(riga, 0);

    dlgtest::Spunta(w.codice);
    Scegli(w.comboCodice, QStringLiteral("V25 Reduced"));
    Scegli(w.sort, QStringLiteral("Date"));
    PremiOk(ospite);
    EXPECT_TRUE(parametri.singoloCodice);
    // The entry shows code and description, but only the code is stored: "V25 Reduced" becomes
    // "V25".
    EXPECT_EQ(parametri.csSingoloCodice, QStringLiteral("V25"));
    EXPECT_EQ(parametri.periodo.ncdCampoPerSort, lista.At(riga).GetValore(1).toInt());
    EXPECT_GT(parametri.periodo.ncdCampoPerSort, 0);

    // The empty sort entry stores 0.
    paginetest::Ospite ancora;
    // A second page over the same record proves that the stored number is turned back into its
    // entry, before the choice is cleared.
    auto *seconda = new TabOpzioniIva(conta, &parametri, &ancora);
    ancora.AggiungiTab(seconda);
    ancora.show();
    CaselleIva w2(seconda);
    EXPECT_EQ(w2.sort->currentText(), QStringLiteral("Date"));
    Scegli(w2.sort, QString());
    PremiOk(ancora);
    EXPECT_EQ(parametri.periodo.ncdCampoPerSort, 0);
}

// Without the table both combos are empty. Saving their empty text would wipe the stored code and
// group, so OK must leave these two strings alone while it still takes over the check box.
TEST_F(PaginaIva, without_vat_codes_table_code_and_group_stay_as_stored)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    ASSERT_EQ(conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA), nullptr);
    RiassuntoIva_Parametri parametri;
    parametri.csSingoloCodice = QStringLiteral("V80");
    parametri.csSingoloGruppo = QStringLiteral("G1");
    paginetest::Ospite ospite;
    auto *pagina = new TabOpzioniIva(conta, &parametri, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    CaselleIva w(pagina);
    EXPECT_EQ(w.comboCodice->count(), 0);
    EXPECT_EQ(w.comboGruppo->count(), 0);
    dlgtest::Spunta(w.codice);
    PremiOk(ospite);
    EXPECT_TRUE(parametri.singoloCodice);
    EXPECT_EQ(parametri.csSingoloCodice, QStringLiteral("V80"));
    EXPECT_EQ(parametri.csSingoloGruppo, QStringLiteral("G1"));
}

// The VAT summary dialog through its answerer.

class DialogoRiassuntoIva : public paginetest::DocumentoIva
{
protected:
    // Makes the implementation that shows real dialogs the one returned by IDialoghiConta::Get()
    // during the test.
    void SetUp() override { IDialoghiConta::Set(&reali); }
    // Clears the global pointer while the member still exists; left in place, it would point to a
    // destroyed object once the fixture is gone.
    void TearDown() override { IDialoghiConta::Set(nullptr); }
    DialoghiContaFinestra reali;
};

TEST_F(DialogoRiassuntoIva, ok_takes_the_choices_and_cancel_keeps_the_record)
{
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    RiassuntoIva_Parametri parametri;
    QString nome;
    QStringList schede;
    QString titolo;
    // Makes the same choices in both runs, so that the outcome differs only by the button pressed
    // afterwards. An ASSERT that fails in here leaves just the lambda, and the caller still goes
    // on to press its button.
    const auto scegli = [&](QWidget *w) {
        auto *dialogo = qobject_cast<DlgRiassuntoIva *>(w);
        ASSERT_NE(dialogo, nullptr);
        titolo = dialogo->windowTitle();
        QTabWidget *tab = dialogo->GetTabWidget();
        // The lambda runs twice; without clearing, the second run would append the titles again.
        schede.clear();
        for (int i = 0; i < tab->count(); ++i)
            schede << tab->tabText(i);
        CaselleIva caselle(dialogo);
        dlgtest::Spunta(caselle.codice);
        Scegli(caselle.comboCodice, QStringLiteral("M80"));
        // The period controls sit on the second tab, which has to be in front before they can be
        // clicked.
        tab->setCurrentIndex(1);
        dlgtest::Spunta(Figlio<QRadioButton>(dialogo, "periodSelectionRadioButton"));
        Scegli(Figlio<QComboBox>(dialogo, "monthComboBox"), QStringLiteral("1. Quarter"));
    };
    {
        // The guide must exist before the call, because the modal dialog blocks until the guide's
        // step has closed it. The inner scope ends this guide before the second one is set up.
        korvel::GuidaModale guida({[&](QWidget *w) {
            scegli(w);
            QTest::mouseClick(w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        }});
        EXPECT_FALSE(
            IDialoghiConta::Get()->RiassuntoIva(conta, parametri, nullptr, nome, nullptr, nullptr));
        // Proves that the dialog really opened and was answered; a false result alone could also
        // come from a call that showed nothing.
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_EQ(titolo, QStringLiteral("VAT/Sales tax report"));
    EXPECT_EQ(schede, QStringList({"VAT/Sales tax", "Period"}));
    // The choices were made in the dialog before Cancel, so these flags show that nothing reached
    // the caller's record.
    EXPECT_FALSE(parametri.singoloCodice);
    EXPECT_FALSE(parametri.periodo.periodoSpecificato);

    korvel::GuidaModale guida({[&](QWidget *w) {
        scegli(w);
        PremiOk(*qobject_cast<QDialog *>(w));
    }});
    EXPECT_TRUE(
        IDialoghiConta::Get()->RiassuntoIva(conta, parametri, nullptr, nome, nullptr, nullptr));
    EXPECT_TRUE(parametri.singoloCodice);
    EXPECT_EQ(parametri.csSingoloCodice, QStringLiteral("M80"));
    EXPECT_TRUE(parametri.periodo.periodoSpecificato);
    // The first quarter is resolved against the year of the 2017 file: 1 January to 31 March,
    // written as yyyyMMdd.
    EXPECT_EQ(parametri.periodo.csPeriodo_DataInizio, QStringLiteral("20170101"));
    EXPECT_EQ(parametri.periodo.csPeriodo_DataFine, QStringLiteral("20170331"));
}

// The sort-column page and the journal by period.

class PaginaLista : public paginetest::DocumentoPagine
{};

TEST_F(PaginaLista, an_unknown_key_is_kept_and_the_empty_key_selects_its_entry)
{
    ListaContCampo lista;
    // Value 1 is the key that is returned, value 3 the text that is shown.
    for (const auto &[chiave, testo] :
         {std::pair{"", "None"}, std::pair{"1010", "Date"}, std::pair{"1016", "DateDocument"}}) {
        ContCampo voce;
        voce.SetValore(1, QLatin1String(chiave));
        voce.SetValore(3, QLatin1String(testo));
        lista.Aggiungi(voce);
    }
    struct Caso
    {
        const char *chiave;
        int riga; // current row, -1 none
    };
    // "1016" is the third entry, so row 2; the empty key matches "None" at row 0; "4711" matches
    // nothing and leaves no current row. OK without a click must return the key unchanged in all
    // three cases, the unknown one included.
    for (const Caso &c : {Caso{"1016", 2}, Caso{"", 0}, Caso{"4711", -1}}) {
        paginetest::Ospite ospite;
        auto *pagina = new TabSelezionaDaLista(lista, QLatin1String(c.chiave), &ospite);
        ospite.AggiungiTab(pagina);
        ospite.show();
        auto *vista = Figlio<QListView>(pagina, "fieldsList");
        EXPECT_EQ(paginetest::TestiMostrati(vista).size(), 3);
        EXPECT_EQ(vista->currentIndex().row(), c.riga) << c.chiave;
        EXPECT_FALSE(Figlio<QWidget>(pagina, "valueLineEdit")->isVisible());
        PremiOk(ospite);
        EXPECT_EQ(pagina->GetValoreSelezionato(), QLatin1String(c.chiave));
    }
    // A double click picks, it does not edit.
    paginetest::Ospite ospite;
    auto *pagina = new TabSelezionaDaLista(lista, QStringLiteral("4711"), &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    auto *vista = Figlio<QListView>(pagina, "fieldsList");
    paginetest::DoppioClicMostrato(vista, 1);
    // An open item editor would be a line edit inside the view, so finding none means the double
    // click did not start editing.
    EXPECT_EQ(vista->findChild<QLineEdit *>(), nullptr);
    EXPECT_EQ(paginetest::TestiMostrati(vista).at(1), QStringLiteral("Date"));
    PremiOk(ospite);
    // An explicit pick replaces the unknown key that would otherwise have been kept.
    EXPECT_EQ(pagina->GetValoreSelezionato(), QStringLiteral("1010"));
}

class DialogoGiornale : public paginetest::DocumentoPagine
{
protected:
    void SetUp() override { IDialoghiConta::Set(&reali); }
    void TearDown() override { IDialoghiConta::Set(nullptr); }
    DialoghiContaFinestra reali;
};

TEST_F(DialogoGiornale, the_sort_list_offers_none_and_the_date_columns)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    const ListaContCampo lista = DlgGiornalePerPeriodo::CreaListaSort(conta);
    ASSERT_GE(lista.Count(), 2);
    EXPECT_EQ(lista.At(0).GetValore(1), QString());
    EXPECT_EQ(lista.At(0).GetValore(3), QStringLiteral("None"));
    EXPECT_EQ(lista.At(1).GetValore(1), QStringLiteral("1010"));
    // The shown text continues after the name, separated by a space and a tab, so only its start
    // is compared.
    EXPECT_TRUE(lista.At(1).GetValore(3).startsWith(QStringLiteral("Date \t")))
        << lista.At(1).GetValore(3).toStdString();

    struct Caso
    {
        int ordine;
        int riga;
    };
    // 1010 is the first date column, at row 1 below "None"; 0 means no sorting and selects row 0;
    // 1352 is not offered, so no row is current.
    for (const Caso &c : {Caso{1010, 1}, Caso{0, 0}, Caso{1352, -1}}) {
        DatiSelezionaPeriodo periodo;
        periodo.ncdCampoPerSort = c.ordine;
        DlgGiornalePerPeriodo dialogo(conta, periodo);
        dialogo.show();
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Journal by period"));
        auto *vista = Figlio<QListView>(&dialogo, "fieldsList");
        EXPECT_EQ(vista->currentIndex().row(), c.riga) << c.ordine;
        PremiOk(dialogo);
        // Zero comes back as the empty key of "None", not as "0", while 1352 survives as "1352"
        // although the list does not offer it.
        EXPECT_EQ(dialogo.GetValoreSelezionato(), c.ordine ? QString::number(c.ordine) : QString());
    }
}

TEST_F(DialogoGiornale, without_date_columns_only_none_is_offered)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    KDTabDati *movimenti = conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(movimenti, nullptr);
    // The numbers are gathered first and the columns removed in a second loop, so the column list
    // is not changed while it is being walked.
    QList<int> date;
    for (const TipoColonna &colonna : movimenti->GetListaViste().GetCampi().GetColonne()) {
        if (colonna.GetTipoCampo() == TipoDefCampo::DATA)
            date << colonna.GetNrCampoDati();
    }
    ASSERT_FALSE(date.isEmpty());
    for (int ncd : date)
        movimenti->RimuoviCampo(ncd);
    DatiSelezionaPeriodo periodo;
    // Points to a column that has just been removed: no row may be current, not even "None", and
    // OK must still hand the number back.
    periodo.ncdCampoPerSort = date.first();
    DlgGiornalePerPeriodo dialogo(conta, periodo);
    dialogo.show();
    auto *vista = Figlio<QListView>(&dialogo, "fieldsList");
    EXPECT_EQ(paginetest::TestiMostrati(vista), QStringList({"None"}));
    EXPECT_FALSE(vista->currentIndex().isValid());
    PremiOk(dialogo);
    EXPECT_EQ(dialogo.GetValoreSelezionato(), QString::number(date.first()));
}

TEST_F(DialogoGiornale, cancel_leaves_the_callers_period_and_ok_gives_the_choices)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    DatiSelezionaPeriodo periodo;
    periodo.ncdCampoPerSort = 0;
    // A start value that differs from both possible answers, the empty key and "1010", so any
    // write on Cancel would be noticed.
    QString ordine = QStringLiteral("0");
    const auto scegli = [&](QWidget *w) {
        dlgtest::Spunta(Figlio<QRadioButton>(w, "periodSelectionRadioButton"));
        Scegli(Figlio<QComboBox>(w, "monthComboBox"), QStringLiteral("April"));
        auto *tab = qobject_cast<DlgTabBase *>(w)->GetTabWidget();
        // In this dialog the period page comes first and the sort list second, hence the switch
        // before the double click.
        tab->setCurrentIndex(1);
        auto *vista = Figlio<QListView>(w, "fieldsList");
        paginetest::DoppioClicMostrato(vista, 1);
    };
    {
        korvel::GuidaModale guida({[&](QWidget *w) {
            scegli(w);
            QTest::mouseClick(w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        }});
        EXPECT_FALSE(IDialoghiConta::Get()->GiornalePerPeriodo(conta, periodo, ordine, nullptr));
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_FALSE(periodo.periodoSpecificato);
    EXPECT_EQ(ordine, QStringLiteral("0"));
    korvel::GuidaModale guida({[&](QWidget *w) {
        scegli(w);
        PremiOk(*qobject_cast<QDialog *>(w));
    }});
    EXPECT_TRUE(IDialoghiConta::Get()->GiornalePerPeriodo(conta, periodo, ordine, nullptr));
    EXPECT_TRUE(periodo.periodoSpecificato);
    // April is resolved against the 2024 file, so the period ends on the 30th.
    EXPECT_EQ(periodo.csPeriodo_DataInizio, QStringLiteral("20240401"));
    EXPECT_EQ(periodo.csPeriodo_DataFine, QStringLiteral("20240430"));
    // Row 1, picked by double click, is the first date column and gives its key 1010.
    EXPECT_EQ(ordine, QStringLiteral("1010"));
}

} // namespace
