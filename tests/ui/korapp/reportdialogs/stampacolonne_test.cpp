// The column choice pages of the balance and statement reports with groups,
// in a page dialog over a double-entry file saved with the file writer: the
// check boxes switch columns of the record's list on and off at once.
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportdialogs/aggiuntacolonne.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonnelista.h"
#include "ui/korapp/reportdialogs/tabcontbasestampacolonneconti.h"
#include "ui/korapp/reportdialogs/tabcontcassastampacolonnecategorie.h"
#include "ui/korapp/reportdialogs/tabdoppiabasestampacolonnedefault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using korvel::GuidaModale;

// Column groups. The same column id can occur in several groups, so a column is identified by
// group and id together.
const QString kBilancio = QStringLiteral("BALANCE");
const QString kNote = QStringLiteral("NOTES");

// Lists the columns in order as "group:id", for example "BALANCE:ACTUAL". Hidden columns are
// included, as visibile is not looked at.
QStringList Ids(const ListaColonneReport &lista)
{
    QStringList ids;
    for (const ColonnaReport &c : lista.listaColonne)
        ids << c.grColonna + QLatin1Char(':') + c.idColonna;
    return ids;
}

// Tests fill the record's column list with Lista, show a page over it with Mostra, work its boxes
// found by W, and read the list again. The page gets a pointer to parametri and no copy, so a
// click shows in the list at once, and spia counts the changes the page announces.
class StampaColonne : public paginetest::DocumentoPagine
{
protected:
    void SetUp() override
    {
        conta = Apri(QStringLiteral("stampacolonne.ac2"), false);
        ASSERT_NE(conta, nullptr);
        parametri = std::make_unique<ReportBilancioPerGruppi_Parametri>(conta, 24000);
    }
    // Makes the predefined column for an id, with the document's language module. Tests that need
    // a changed column edit the returned value before putting it in the list.
    ColonnaReport Colonna(const char *id, const QString &gruppo = kBilancio, bool visibile = true)
    {
        return ColonnaReport::CreaColonnaPredefinita(
            QLatin1String(id), gruppo, conta->GetCartella()->GetLangModule(), visibile);
    }
    // Replaces the whole list. The tests call it before the page is created, so that the page's
    // boxes are filled from it.
    void Lista(const QList<ColonnaReport> &colonne)
    {
        parametri->parametriColonne.listaColonne = colonne;
    }
    // Puts a page of the given class into a new host dialog and shows it without exec(), so the
    // test goes on and can click directly. The host is the page's parent. The spy is attached
    // after show(), so its count starts with the test's own actions.
    template<typename Pagina>
    Pagina *Mostra()
    {
        ospite = std::make_unique<paginetest::Ospite>();
        auto *pagina = new Pagina(conta, parametri.get(), ospite.get());
        ospite->AggiungiTab(pagina);
        ospite->show();
        spia = std::make_unique<QSignalSpy>(pagina, &TabStampaColonneBase::listaColonneChanged);
        return pagina;
    }
    // Finds a widget of the host by object name and gives null when there is none with that name
    // and type. The default type lets check boxes be asked for without a template argument.
    template<typename T = QCheckBox>
    T *W(const char *nome)
    {
        return ospite->findChild<T *>(QLatin1String(nome));
    }
    void Ok() { ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click(); }

    dlgtest::Risponditori risponditori;
    ContBase *conta = nullptr;
    // Declared before ospite on purpose of lifetime: members are destroyed in reverse order, so
    // the pages go before the record they point to.
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> parametri;
    std::unique_ptr<paginetest::Ospite> ospite;
    std::unique_ptr<QSignalSpy> spia;
};

// One box controls two columns here, the amount in foreign currency and the column naming the
// currency. They must come and go together.
TEST_F(StampaColonne, ForeignCurrencyBringsItsCurrencyColumn)
{
    Lista({Colonna("VIRTUAL_ACCOUNT"), Colonna("ACTUAL")});
    Mostra<TabDoppiabaseStampaColonneDefault>();
    auto *combo = W<QComboBox>("bsForeignComboBox");
    EXPECT_FALSE(combo->isEnabled());
    dlgtest::Spunta(W("bsForeignCurCheckBox"));
    // One signal for each column switched: the tick makes 2, and the untick below brings the count
    // to 4.
    EXPECT_EQ(spia->count(), 2);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(parametri->parametriColonne.IsColonnaVisibile("ACTUAL_FOREIGNCURRENCY", kBilancio));
    EXPECT_TRUE(parametri->parametriColonne.IsColonnaVisibile("VIRTUAL_CURRENCY", kBilancio));
    dlgtest::Spunta(W("bsForeignCurCheckBox"));
    EXPECT_EQ(spia->count(), 4);
    EXPECT_FALSE(combo->isEnabled());
    // Both added columns are gone and the two original ones keep their order, so tick and untick
    // together leave the list as it was.
    EXPECT_EQ(Ids(parametri->parametriColonne),
              QStringList({"BALANCE:VIRTUAL_ACCOUNT", "BALANCE:ACTUAL"}));
}

// Checks the combo box in both directions: the flag set in the record selects "All amounts" when
// the page is filled, and the other choice is back in the record as false after OK.
TEST_F(StampaColonne, AllAmountsChoiceRoundTrips)
{
    Lista({Colonna("ACTUAL_FOREIGNCURRENCY"), Colonna("VIRTUAL_CURRENCY")});
    parametri->parametriStile.visualizzaImportiDivisaBase = true;
    Mostra<TabDoppiabaseStampaColonneDefault>();
    EXPECT_TRUE(W("bsForeignCurCheckBox")->isChecked());
    EXPECT_EQ(W<QComboBox>("bsForeignComboBox")->currentText(), QStringLiteral("All amounts"));
    paginetest::Scegli(W<QComboBox>("bsForeignComboBox"),
                       QStringLiteral("Only foreign currency amounts"));
    Ok();
    EXPECT_FALSE(parametri->parametriStile.visualizzaImportiDivisaBase);
}

// Separates two states that both show an unticked box: a column that is in the list but hidden,
// which keeps its own settings, and one that is not in the list, which is made anew from the
// predefined one.
TEST_F(StampaColonne, UntickDeletesAndRetickMakesAFreshColumn)
{
    ColonnaReport prec = Colonna("ACTUAL_PREVYEAR", kBilancio, false);
    prec.intestazione1 = QStringLiteral("Own header");
    prec.coloreSfondo = QStringLiteral("#00ff00");
    ColonnaReport saldo = Colonna("ACTUAL");
    saldo.intestazione1 = QStringLiteral("Changed");
    Lista({Colonna("VIRTUAL_ACCOUNT"), saldo, prec});
    // The list is compared as XML, which covers the headers and colours written there as well as
    // the ids.
    const QString xmlPrima = parametri->parametriColonne.ScriviXml().ownerDocument().toString();
    Mostra<TabDoppiabaseStampaColonneDefault>();
    // Filling changes nothing, although it ticks boxes.
    EXPECT_EQ(spia->count(), 0);
    EXPECT_EQ(parametri->parametriColonne.ScriviXml().ownerDocument().toString(), xmlPrima);
    EXPECT_TRUE(W("bsCurrentCheckBox")->isChecked());

    // The hidden column shows unticked; ticking shows it with its own header and colour.
    EXPECT_FALSE(W("bsPrevYearCheckBox")->isChecked());
    dlgtest::Spunta(W("bsPrevYearCheckBox"));
    EXPECT_EQ(spia->count(), 1);
    // Index 2 is the place prec had in the list given above, so the column was shown in place and
    // not added again. The reference points into the list and is used before the next click, which
    // changes the list and may invalidate it.
    const ColonnaReport &mostrata = parametri->parametriColonne.listaColonne.at(2);
    EXPECT_TRUE(mostrata.visibile);
    EXPECT_EQ(mostrata.intestazione1, QStringLiteral("Own header"));
    EXPECT_EQ(mostrata.coloreSfondo, QStringLiteral("#00ff00"));

    // Unticking deletes the column; ticking again brings the predefined one.
    dlgtest::Spunta(W("bsCurrentCheckBox"));
    EXPECT_FALSE(parametri->parametriColonne.EsisteColonna("ACTUAL", kBilancio));
    dlgtest::Spunta(W("bsCurrentCheckBox"));
    // One signal for the previous year's column and two for the current one, deleted and made
    // again.
    EXPECT_EQ(spia->count(), 3);
    // Looked up by name, because the new column need not stand where the deleted one did.
    const int indice = Ids(parametri->parametriColonne).indexOf("BALANCE:ACTUAL");
    ASSERT_GE(indice, 0);
    // The header is that of the predefined column; the text "Changed" went with the deleted one.
    EXPECT_EQ(parametri->parametriColonne.listaColonne.at(indice).intestazione1,
              Colonna("ACTUAL").intestazione1);
}

// The "more columns" boxes report columns that have no box of their own. BUDGET and the notes'
// description both have one, so at first all three are unticked, and they are disabled because
// they are not for the user to tick.
TEST_F(StampaColonne, MoreColumnsShowsColumnsWithoutABox)
{
    Lista({Colonna("BUDGET"), Colonna("VIRTUAL_DESCRIPTION", kNote)});
    Mostra<TabDoppiabaseStampaColonneDefault>();
    for (const char *nome :
         {"bcMoreColumnsCheckBox", "plMoreColumnsCheckBox", "notesMoreColumnsCheckBox"}) {
        EXPECT_FALSE(W(nome)->isChecked()) << nome;
        EXPECT_FALSE(W(nome)->isEnabled()) << nome;
    }

    // "Advanced..." with a column of a table field added through "&Add...".
    GuidaModale guida;
    {
        // Supplies the column in place of a user's choice. It lives to the end of this block,
        // which is why the click that opens the dialog stands inside the block too.
        AggiuntaProva aggiunta(
            [](ContBase *, ListaColonneReport &lista, const QString &gruppo, QWidget *) {
                return lista.AggiornaColonna(ColonnaReport::CreaColonnaPredefinita(
                    QStringLiteral("TEXT_COLUMN::Notes"), gruppo, nullptr, true));
            });
        // The click on "Advanced..." blocks while its dialog is open, so the answer has to be
        // queued first.
        guida.Aggiungi([](QWidget *modale) {
            QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("Add...")),
                              Qt::LeftButton);
            modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(W<QPushButton>("bsMoreOptionsPushButton"), Qt::LeftButton);
    }
    // No step left means that the dialog really opened and was answered; otherwise the checks
    // below would say nothing about it.
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(spia->count(), 1);
    EXPECT_TRUE(W("bcMoreColumnsCheckBox")->isChecked());
    // The column was added with the group the dialog passed in, so the balance box alone changes
    // and the notes are untouched.
    EXPECT_FALSE(W("notesMoreColumnsCheckBox")->isChecked());
    EXPECT_TRUE(parametri->parametriColonne.EsisteColonna("TEXT_COLUMN::Notes", kBilancio));

    // Cancelled: list and page stay, nothing is announced.
    const QStringList prima = Ids(parametri->parametriColonne);
    guida.Aggiungi([](QWidget *modale) {
        // A column is removed inside the dialog before Cancel, so the unchanged list shows that
        // the dialog's edits reach the record through OK.
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("Remove")),
                          Qt::LeftButton);
        modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QTest::mouseClick(W<QPushButton>("notesMoreOptionsPushButton"), Qt::LeftButton);
    EXPECT_EQ(guida.Rimasti(), 0);
    EXPECT_EQ(spia->count(), 1);
    EXPECT_EQ(Ids(parametri->parametriColonne), prima);
    EXPECT_TRUE(W("notesDescriptionCheckBox")->isChecked());
}

// Two pages work on one record and both have the notes boxes. The host is built by hand, since
// Mostra makes a host with a single page.
TEST_F(StampaColonne, StatementPagesShareTheNotes)
{
    Lista({Colonna("ACTUAL"), Colonna("ACTUAL", QStringLiteral("PL"))});
    ospite = std::make_unique<paginetest::Ospite>();
    auto *conti = new TabContBaseStampaColonneConti(conta, parametri.get(), ospite.get());
    auto *categorie = new TabContCassaStampaColonneCategorie(conta, parametri.get(), ospite.get());
    ospite->AggiungiTabConTitolo(conti, QStringLiteral("Accounts"));
    ospite->AggiungiTabConTitolo(categorie, QStringLiteral("Categories"));
    ospite->show();
    EXPECT_EQ(conti->findChild<QComboBox *>(), nullptr);
    // Each page has boxes for its own group: the accounts page none for PL, the categories page
    // none for the balance.
    EXPECT_EQ(conti->findChild<QCheckBox *>(QStringLiteral("plCurrentCheckBox")), nullptr);
    EXPECT_EQ(categorie->findChild<QCheckBox *>(QStringLiteral("bsCurrentCheckBox")), nullptr);
    auto *noteConti = conti->findChild<QCheckBox *>(QStringLiteral("notesDescriptionCheckBox"));
    auto *noteCategorie =
        categorie->findChild<QCheckBox *>(QStringLiteral("notesDescriptionCheckBox"));
    EXPECT_FALSE(noteCategorie->isChecked());
    dlgtest::Spunta(noteConti);
    EXPECT_TRUE(parametri->parametriColonne.IsColonnaVisibile("VIRTUAL_DESCRIPTION", kNote));
    // Fills the page again from the shared record, which now holds the notes column added from the
    // other page.
    categorie->AggiornaDatiDialog();
    EXPECT_TRUE(noteCategorie->isChecked());
    // Ticked because the list was given ACTUAL in the group PL as well; the one in the balance
    // group would not count here.
    EXPECT_TRUE(
        categorie->findChild<QCheckBox *>(QStringLiteral("plCurrentCheckBox"))->isChecked());
    Ok();
    EXPECT_EQ(ospite->result(), QDialog::Accepted);
}

// Checks the layout by comparing positions with each other, so that fonts and styles of the
// platform do not matter, and then saves a picture of the page.
TEST_F(StampaColonne, PagePicture)
{
    Lista(ListaColonneReport::ColonneIniziali(false, false, conta->GetCartella()->GetLangModule()));
    Mostra<TabDoppiabaseStampaColonneDefault>();
    auto *corrente = W("bsCurrentCheckBox");
    auto *budget = W("bsBudgetCheckBox");
    // The grid as the user sees it: current before % of row, the budget row
    // below the opening, the comparisons to the right of their base.
    EXPECT_LT(corrente->geometry().x(), W("bsPercCheckBox")->geometry().x());
    EXPECT_GT(budget->geometry().y(), W("bsOpeningCheckBox")->geometry().y());
    EXPECT_EQ(budget->geometry().y(), W("bsBudgetPercCheckBox")->geometry().y());
    // The ampersand marks the keyboard shortcut; text() returns it with the label.
    EXPECT_EQ(budget->text(), QStringLiteral("&Budget"));
    const QImage immagine = ospite->grab().toImage();
    EXPECT_FALSE(immagine.isNull());
    // The picture is written to the test's directory and compared with nothing; the check is that
    // it could be saved.
    EXPECT_TRUE(immagine.save(amb.Percorso(QStringLiteral("colonne.png"))));
}

} // namespace
