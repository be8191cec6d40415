// The option dialogs of the accounting imports on the offscreen platform, over
// accounting files saved with the file writer: reached from "Import to
// accounting..." of the accounting window or through the dialogs' answerer.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/importa_parametri.h"
#include "system/cstringnumero.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/accounting/importatoriconta.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;
using korvel::GuidaModale;
namespace K = CampiConti;

// Columns of the exchange rate table: currency, rate, reference currency and date, in the use the
// rates test makes of them.
constexpr int kDivisa = 1010, kCambio = 1014, kRif = 1018, kData = 1019;
// Column the merge test adds to the accounts of its source file. The destination file does not get
// it.
constexpr int kMatch = 4100;

// An unreadable file gives a marker text instead of an empty array. Two unreadable files would
// compare equal, which is why the tests assert both saves before comparing bytes.
QByteArray Leggi(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Aims at the indicator on the left. The centre of a check box or radio button stretched by its
// layout may lie beyond the part that reacts to the mouse.
void Clicca(QAbstractButton *pulsante)
{
    QTest::mouseClick(pulsante, Qt::LeftButton, Qt::NoModifier, QPoint(6, pulsante->height() / 2));
}

// Takes the button from the dialog's button box, so the answer goes through the same accept or
// reject path as a user's click.
void Premi(QWidget *dialogo, QDialogButtonBox::StandardButton quale)
{
    QTest::mouseClick(dialogo->findChild<QDialogButtonBox *>()->button(quale), Qt::LeftButton);
}

// Finds a child by object name. The failure text carries the name, so a renamed widget in the form
// can be recognised at once.
template<class T>
T *Figlio(QWidget *dialogo, const char *nome)
{
    T *w = dialogo->findChild<T *>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Collects the displayed text of one column from top to bottom; an empty model gives an empty
// list. The callers pass column 1, where the lists of these dialogs keep their visible text.
QStringList Voci(QAbstractItemModel *modello, int colonna)
{
    QStringList voci;
    for (int i = 0; i < modello->rowCount(); ++i)
        voci << modello->index(i, colonna).data().toString();
    return voci;
}

// Fixture with two routes to the option dialogs. On the first, Salva writes source and destination
// files, Apri opens the destination, and Importa walks through the menu and the dialogs. On the
// second, a test calls the answerer directly with a parameter record and checks the record
// afterwards. Campo and Conta read the currently open file, so they need one opened before.
class ImportaOpzioni : public FinestreContaProva
{
protected:
    ImportaOpzioni() : FinestreContaProva(QStringLiteral("importaopzioni")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiConta::Set(&reali);
        // Starts each test with no importers set, whatever an earlier test left behind.
        IImportatoriConta::Set(nullptr);
    }
    void TearDown() override
    {
        ChiudiArea();
        // The answerer is a member of this fixture, so the global pointer must be cleared before
        // the object goes away.
        IDialoghiConta::Set(nullptr);
    }

    // A new file of that kind, prepared, saved under nome.
    void Salva(const TipoFileApp &tipo, const QString &nome, const std::function<void(KorCartella *)> &prepara)
    {
        // The file is built in memory, saved and released at once. Whatever is read later comes
        // from disk, and source and destination share no open document.
        KorCartella *d = amb.Nuovo(tipo);
        ASSERT_NE(d, nullptr);
        prepara(d);
        ASSERT_TRUE(d->SalvaFile(Percorso(nome), false, false)) << amb.Messaggi().join('\n').toStdString();
        amb.mgr.RilasciaCartella(d, false);
    }
    // Reads a file written by Salva and makes it the fixture's open document. It returns null
    // after a failed read, reported with ADD_FAILURE because a method with a result cannot use
    // ASSERT, and also when the window is of another kind, so callers must check the result.
    ContaBaseWindow *Apri(const QString &nome)
    {
        cartella = amb.mgr.LeggiDaFile(Percorso(nome), QString(), false, true, false, false, false);
        if (!cartella) {
            ADD_FAILURE() << "not read: " << amb.Messaggi().join('\n').toStdString();
            return nullptr;
        }
        // The file starts as unmodified, so opening it does not count as a change of its own.
        cartella->SetModificata(false);
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }

    // "Import to accounting..." as the user reaches it; the first step fills
    // the import dialog, the rest answer the option dialogs.
    void Importa(ContaBaseWindow *finestra, const QString &tipo, const QString &voce, const QString &file,
                 const QList<GuidaModale::Passo> &opzioni, int attesi)
    {
        // The step captures the arguments by reference. That holds because the guide is local to
        // this method and the dialogs are over before it returns.
        QList<GuidaModale::Passo> passi{[&](QWidget *d) {
            auto *combo = d->findChild<QComboBox *>(QStringLiteral("importTypeComboBox"));
            combo->setCurrentIndex(combo->findText(tipo));
            auto *lista = d->findChild<QListView *>(QStringLiteral("tipoListView"));
            const QStringList voci = Voci(lista->model(), 1);
            // Checked before the row is looked up: a missing entry would give index -1 and select
            // nothing, and the list of what was offered says more than a later failure.
            ASSERT_TRUE(voci.contains(voce)) << voci.join('|').toStdString();
            lista->setCurrentIndex(lista->model()->index(voci.indexOf(voce), 1));
            // The tests pass the bare file name here, while the option dialog afterwards shows the
            // full path.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(file);
            Premi(d, QDialogButtonBox::Ok);
        }};
        // The steps are used in the order in which the dialogs appear, the import dialog first.
        passi += opzioni;
        GuidaModale guida(passi);
        QMenu *menu = finestra->GetMenuAccount1();
        // The menu is never popped up in the test, so the signal is sent by hand to give the
        // window its chance to prepare the entries.
        emit menu->aboutToShow();
        // Relies on the import being the last entry. The text is asserted next, so that an entry
        // added below it stops the test here instead of triggering something else.
        QAction *importa = menu->actions().last();
        ASSERT_EQ(importa->text(), QStringLiteral("&Import to accounting..."));
        importa->trigger();
        // The expected count includes the import dialog itself: 2 means that one and a single
        // option dialog.
        EXPECT_EQ(guida.Eseguiti(), attesi);
        EXPECT_EQ(guida.Inattesi(), 0);
    }

    QString Campo(int idTabella, int ncdChiave, const QString &chiave, int ncd) const
    {
        KDTabDati *tabella = cartella->GetDataUnit(idTabella);
        int riga = -1;
        if (!tabella->TrovaRiga(ncdChiave, chiave, riga) || riga < 0)
            return QStringLiteral("<none>");
        return tabella->GetRigaList(RigaList::IdListaBase).At(riga).CampoDatiGetString(ncd);
    }

    DialoghiNulli dialoghi;
    DialoghiContaFinestra reali;
};

TEST_F(ImportaOpzioni, accounts_from_a_second_file_keep_the_openings_when_unticked_in_one_undo_step)
{
    // Returns the preparation for Salva. The inner function copies the two pointers, which stay
    // valid because the callers pass string literals.
    auto piano = [](const char *descrizione, const char *apertura) {
        return [=](KorCartella *d) {
            // Removes the rows the new file comes with, so that account 1000 is the one written
            // here.
            d->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                   {{K::Account, "1000"}, {K::Description, descrizione},
                                    {K::BClass, "1"}, {K::Opening, apertura}});
        };
    };
    Salva(TipoFileApp(100, 100, 100), QStringLiteral("sorgente.ac2"), piano("Bank new", "50.00"));
    Salva(TipoFileApp(100, 100, 100), QStringLiteral("conta.ac2"), piano("Bank", "10.00"));
    ContaBaseWindow *finestra = Apri(QStringLiteral("conta.ac2"));
    ASSERT_NE(finestra, nullptr);
    const QString sorgente = Percorso(QStringLiteral("sorgente.ac2"));
    // Taken after opening and before the import, to measure how many undo steps the import itself
    // adds.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();

    Importa(finestra, QStringLiteral("Accounts"), QStringLiteral("Accounting file (*.ac2)"),
            QStringLiteral("sorgente.ac2"),
            {[&](QWidget *d) {
                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Import accounts"));
                 EXPECT_EQ(Figlio<QLabel>(d, "fileNameLabel")->text(), sorgente);
                 auto *apertura = Figlio<QCheckBox>(d, "opSostSaldoAperCheckBox");
                 EXPECT_TRUE(apertura->isVisible());
                 // A source without stored choices starts with the opening balance ticked, so the
                 // click below turns it off.
                 EXPECT_TRUE(apertura->isChecked());
                 Clicca(apertura);
                 EXPECT_FALSE(apertura->isChecked());
                 Premi(d, QDialogButtonBox::Ok);
             }},
            2);
    // Both fields differ in the source. The description goes from "Bank" to "Bank new", while the
    // opening stays 10.00 and does not become 50.00, because its box was unticked.
    EXPECT_EQ(Campo(ContBase::ID_TAB_CONTI, K::Account, "1000", K::Description), QStringLiteral("Bank new"));
    EXPECT_EQ(Campo(ContBase::ID_TAB_CONTI, K::Account, "1000", K::Opening), QStringLiteral("10.00"));
    // However many rows and fields the import touches, a single undo takes it back.
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    ImportaConti_Parametri salvati;
    // The choices are stored per source file: the key is the prefix followed by the full path.
    // Reading with the bare name would look under another key.
    salvati.LeggiDaDocumento(cartella, QStringLiteral("IMPORTACONTA_CONTI"), QStringLiteral("FILENAME_") + sorgente);
    EXPECT_FALSE(salvati.opSostSaldoAper);
    // The box that was not clicked keeps its value, which shows that the flags are stored one by
    // one.
    EXPECT_TRUE(salvati.opSostDescrizione);

    // Next time the choice is shown; Cancel imports nothing and changes no byte.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    Importa(finestra, QStringLiteral("Accounts"), QStringLiteral("Accounting file (*.ac2)"),
            QStringLiteral("sorgente.ac2"),
            {[&](QWidget *d) {
                 EXPECT_FALSE(Figlio<QCheckBox>(d, "opSostSaldoAperCheckBox")->isChecked());
                 EXPECT_TRUE(Figlio<QCheckBox>(d, "opSostDescrizioneCheckBox")->isChecked());
                 Premi(d, QDialogButtonBox::Cancel);
             }},
            2);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    // The first import and its stored choices are already in prima.ac2, so a difference could come
    // only from the cancelled run.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));
}

// Through the answerer: the hidden opening-balance option keeps its flag, a
// flag shown off can be ticked on.
TEST_F(ImportaOpzioni, accounts_options_hide_the_opening_for_categories_and_read_every_box)
{
    // One row is a record before the dialog, the box to click and the two flags expected after OK.
    struct Caso
    {
        const char *nome;
        bool categorie;
        bool aggiungi;        // the record's add-new flag
        bool apertura;        // the record's opening flag
        const char *clicca;   // the box clicked, "" none
        bool aggiungiDopo, aperturaDopo;
    };
    // The first two cases differ in the stored opening flag alone and expect it back unchanged,
    // off stays off and on stays on. A dialog that read the hidden box as simply ticked or
    // unticked would fail one of them. The third starts with add new off and expects it on after
    // one click.
    const Caso casi[] = {
        {"categories: opening hidden and kept off", true, true, false, "", true, false},
        {"categories: opening hidden and kept on", true, true, true, "", true, true},
        {"add new shown off, ticked on", false, false, true, "opAggNuoviCheckBox", true, true},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ImportaConti_Parametri parametri;
        parametri.csNomeFile = QStringLiteral("/dati/altro.ac2");
        parametri.opAggNuovi = caso.aggiungi;
        parametri.opSostSaldoAper = caso.apertura;
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_EQ(Figlio<QLabel>(d, "fileNameLabel")->text(), QStringLiteral("/dati/altro.ac2"));
            // Visibility depends on the categories argument and not on the flag in the record.
            EXPECT_EQ(Figlio<QCheckBox>(d, "opSostSaldoAperCheckBox")->isVisible(), !caso.categorie);
            EXPECT_EQ(Figlio<QCheckBox>(d, "opAggNuoviCheckBox")->isChecked(), caso.aggiungi);
            // An empty name means that the dialog is confirmed untouched.
            if (*caso.clicca)
                Clicca(Figlio<QCheckBox>(d, caso.clicca));
            Premi(d, QDialogButtonBox::Ok);
        }});
        ASSERT_TRUE(IDialoghiConta::Get()->DlgImportaConti(nullptr, parametri, caso.categorie, &area));
        EXPECT_EQ(parametri.opAggNuovi, caso.aggiungiDopo);
        EXPECT_EQ(parametri.opSostSaldoAper, caso.aperturaDopo);
        // No case sets or clicks this option, so it must come out as true each time.
        EXPECT_TRUE(parametri.opRiservato);
    }
}

TEST_F(ImportaOpzioni, rates_start_on_the_first_date_and_the_second_chosen_adds_only_its_rows)
{
    using Cambio = std::array<const char *, 3>; // currency, rate, date
    // Builds the rate table for either file of this test. An entry is currency, rate and date
    // against CHF, and an empty date makes an undated row.
    auto cambi = [](const std::vector<Cambio> &righe) {
        return [=](KorCartella *d) {
            // Set to the same currency that the rows name as their reference.
            qobject_cast<ContBase *>(d->GetApplicazione())->datiBaseConta.divisaBase = QStringLiteral("CHF");
            KDTabDati *tabella = d->GetDataUnit(ContBase::ID_TAB_CAMBI);
            tabella->RigheCancella(0, 0);
            for (const Cambio &r : righe)
                AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CAMBI,
                                       {{kDivisa, r[0]}, {kRif, "CHF"}, {kCambio, r[1]}, {kData, r[2]}});
        };
    };
    // The source holds two dates, two currencies on the first and one on the second, so the rows
    // that arrive tell which date was used.
    Salva(contbasetest::T(100, 120), QStringLiteral("cambi.ac2"),
          cambi({{"USD", "0.90", "20240110"}, {"EUR", "0.95", "20240110"}, {"GBP", "1.10", "20240305"}}));
    Salva(contbasetest::T(100, 120), QStringLiteral("conta.ac2"), cambi({{"USD", "0.80", ""}}));
    ContaBaseWindow *finestra = Apri(QStringLiteral("conta.ac2"));
    ASSERT_NE(finestra, nullptr);
    const QString voce = QStringLiteral("Accounting or exchange rate history file (*.ac2)");
    // The expected texts come from the same kind of conversion the list shows, so the test does
    // not depend on how the date format looks.
    const QStringList date{CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240110")),
                           CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240305"))};

    // The second date adds its own rows only: GBP, not EUR of the first.
    Importa(finestra, QStringLiteral("Exchange rates"), voce, QStringLiteral("cambi.ac2"),
            {[&](QWidget *d) {
                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Import Exchange rates"));
                 EXPECT_EQ(Figlio<QLabel>(d, "fileNameLabel")->text(), Percorso(QStringLiteral("cambi.ac2")));
                 auto *lista = Figlio<QListView>(d, "listaDateListView");
                 EXPECT_EQ(Voci(lista->model(), 1), date);
                 EXPECT_EQ(lista->currentIndex().row(), 0);
                 // The view receives mouse input through its viewport, and visualRect is given in
                 // viewport coordinates, so the click has to be sent there.
                 QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                                   lista->visualRect(lista->model()->index(1, 1)).center());
                 EXPECT_EQ(lista->currentIndex().row(), 1);
                 // Adding rows, in contrast to replacing rates, must leave the existing USD rate
                 // alone.
                 Clicca(Figlio<QRadioButton>(d, "opAddRigheRadioButton"));
                 Premi(d, QDialogButtonBox::Ok);
             }},
            2);
    QStringList righe;
    const RigaList &lista = cartella->GetDataUnit(ContBase::ID_TAB_CAMBI)->GetRigaList(RigaList::IdListaBase);
    // Empty rows are skipped, as the table may hold some beyond the ones written.
    for (int i = 0; i < lista.Count(); ++i) {
        if (!lista.At(i).IsVuota())
            righe << lista.At(i).CampoDatiGetString(kDivisa) + '|' + lista.At(i).CampoDatiGetString(kCambio);
    }
    // USD keeps 0.80 and does not take the 0.90 of the source. GBP is added from 20240305, and EUR
    // stays out because it belongs to 20240110.
    EXPECT_EQ(righe, (QStringList{"USD|0.80", "GBP|1.10"}));
    ImportaCambi_Parametri salvati;
    salvati.LeggiDaDocumento(cartella, QStringLiteral("IMPORTACONTA_CAMBI"),
                             QStringLiteral("FILENAME_") + Percorso(QStringLiteral("cambi.ac2")));
    EXPECT_TRUE(salvati.opAddRighe);
    EXPECT_FALSE(salvati.opSostCambi);

    // Again: the list starts on the first date, the stored choice shown; Cancel
    // imports nothing and changes no byte.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    Importa(finestra, QStringLiteral("Exchange rates"), voce, QStringLiteral("cambi.ac2"),
            {[&](QWidget *d) {
                 // The add or replace choice is remembered, the date is not: the second date was
                 // chosen last time and the first one is selected again.
                 EXPECT_EQ(Figlio<QListView>(d, "listaDateListView")->currentIndex().row(), 0);
                 EXPECT_TRUE(Figlio<QRadioButton>(d, "opAddRigheRadioButton")->isChecked());
                 EXPECT_FALSE(Figlio<QRadioButton>(d, "opSostCambiRadioButton")->isChecked());
                 Premi(d, QDialogButtonBox::Cancel);
             }},
            2);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    // Also covers the stored choices, since a cancelled dialog that rewrote them would change the
    // saved bytes.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));
}

TEST_F(ImportaOpzioni, rates_without_dates_store_the_empty_date_and_the_undated_rows_have_a_text)
{
    // The dates go to the dialog in raw form, and testi holds what the list has to show for them.
    struct Caso
    {
        const char *nome;
        QStringList date;
        QStringList testi;
    };
    // An empty date in the list is shown as "Current exchange rates" and the other one as a
    // formatted date. With no dates the list is empty, and the dialog can still be confirmed.
    const Caso casi[] = {
        {"no dates", {}, {}},
        {"current rates first", {"", "20240110"},
         {"Current exchange rates", CStringNumero::ConvSNumToDateLongYear("20240110")}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ImportaCambi_Parametri parametri;
        // A date found in neither list. It has to be overwritten on OK, so a dialog that left the
        // record alone would be noticed.
        parametri.csDataCambi = QStringLiteral("20991231");
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_EQ(Voci(Figlio<QListView>(d, "listaDateListView")->model(), 1), caso.testi);
            Premi(d, QDialogButtonBox::Ok);
        }});
        ASSERT_TRUE(IDialoghiConta::Get()->DlgImportaCambi(nullptr, parametri, caso.date, &area));
        // Empty for two reasons: in the first case there is nothing to select, in the second the
        // first entry, selected from the start, is the undated one.
        EXPECT_EQ(parametri.csDataCambi, QString());
    }
}

TEST_F(ImportaOpzioni, vat_codes_options_are_exclusive_and_both_off_stays_off_unless_clicked)
{
    // The two flags before, the radio button to click, and the two flags after OK.
    struct Caso
    {
        const char *nome;
        bool aggiungi, rimpiazza;
        const char *clicca;
        bool aggiungiDopo, rimpiazzaDopo;
    };
    // The first two cases switch from one option to the other, and the flag left behind must go
    // off. The third shows that the dialog does not pick an option by itself when the record has
    // none.
    const Caso casi[] = {
        {"add new to replace", true, false, "opRimpiazzaRigheRadioButton", false, true},
        {"replace to add new", false, true, "opAggNuoviRadioButton", true, false},
        {"both off, untouched", false, false, "", false, false},
        {"both off, add new clicked", false, false, "opAggNuoviRadioButton", true, false},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ImportaCodIva_Parametri parametri;
        parametri.csNomeFile = QStringLiteral("iva.ac2");
        parametri.opAggNuovi = caso.aggiungi;
        parametri.opRimpiazzaRighe = caso.rimpiazza;
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Import VAT codes"));
            EXPECT_EQ(Figlio<QLabel>(d, "fileNameLabel")->text(), QStringLiteral("iva.ac2"));
            if (*caso.clicca)
                Clicca(Figlio<QRadioButton>(d, caso.clicca));
            Premi(d, QDialogButtonBox::Ok);
        }});
        ASSERT_TRUE(IDialoghiConta::Get()->DlgImportaCodIva(nullptr, parametri, &area));
        EXPECT_EQ(parametri.opAggNuovi, caso.aggiungiDopo);
        EXPECT_EQ(parametri.opRimpiazzaRighe, caso.rimpiazzaDopo);
    }
    // Cancel leaves the record as it was, whatever was clicked.
    ImportaCodIva_Parametri parametri;
    // A second guide for the cancel case; those of the loop ended with their rounds.
    GuidaModale guida({[&](QWidget *d) {
        Clicca(Figlio<QRadioButton>(d, "opRimpiazzaRigheRadioButton"));
        Premi(d, QDialogButtonBox::Cancel);
    }});
    EXPECT_FALSE(IDialoghiConta::Get()->DlgImportaCodIva(nullptr, parametri, &area));
    // A new record has add new on and replace off. The click on replace was dropped together with
    // the dialog.
    EXPECT_TRUE(parametri.opAggNuovi);
    EXPECT_FALSE(parametri.opRimpiazzaRighe);
}

TEST_F(ImportaOpzioni, a_merge_through_the_match_column_of_the_source_renumbers_its_accounts)
{
    namespace M = CampiMov;
    namespace MD = CampiMovDoppia;
    // Prepares either file: both get a group, a bank account, an income account and the income
    // group. With conMatch the accounts also get the Match column and the file gets a transaction.
    auto piano = [](const char *banca, bool conMatch) {
        return [=](KorCartella *d) {
            KDTabDati *conti = d->GetDataUnit(ContBase::ID_TAB_CONTI);
            conti->RigheCancella(0, 0);
            // The destination therefore starts without transactions, and what it holds after the
            // import came from the source.
            d->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->RigheCancella(0, 0);
            // The column must exist before the row that fills it is added.
            if (conMatch)
                conti->AggiungiCampo(TipoColonna(QStringLiteral("Match"), kMatch, TipoDefCampo(TipoDefCampo::TESTO)));
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, {{K::Group, "1"}, {K::Description, "Assets"}});
            // In the source, bank account 1000 carries 1020 as its match. In the destination the
            // same account is already numbered 1020 and the value is left empty.
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                   {{K::Account, banca}, {K::BClass, "1"}, {K::Gr, "1"}, {kMatch, conMatch ? "1020" : ""}});
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, {{K::Account, "3000"}, {K::BClass, "4"}, {K::Gr, "4"}});
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, {{K::Group, "4"}, {K::Description, "Income"}});
            if (conMatch)
                AmbienteFile::Aggiungi(d, ContBase::ID_TAB_MOVIMENTI,
                                       {{M::Date, "20240110"}, {M::Description, "Sale"},
                                        {MD::AccountDebit, banca}, {MD::AccountCredit, "3000"},
                                        {MD::Amount, "30.00"}});
            // Comes last, once the accounts and the transaction are all in place.
            AmbienteFile::App(d)->Ricalcola();
        };
    };
    Salva(TipoFileApp(100, 100, 100), QStringLiteral("sorgente.ac2"), piano("1000", true));
    Salva(TipoFileApp(100, 100, 100), QStringLiteral("conta.ac2"), piano("1020", false));
    ContaBaseWindow *finestra = Apri(QStringLiteral("conta.ac2"));
    ASSERT_NE(finestra, nullptr);
    const QString voce = QStringLiteral("Accounting file ac2 with account numbers conversion");
    // Columns offered for the source and for the destination, taken at two moments of the same
    // dialog and compared after it has closed.
    QStringList sorgenti, destinazioni;
    Importa(finestra, QStringLiteral("File"), voce, QStringLiteral("sorgente.ac2"),
            {[&](QWidget *d) {
                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Import ac2 file"));
                 EXPECT_EQ(Figlio<QLabel>(d, "fileNameSource")->text(), Percorso(QStringLiteral("sorgente.ac2")));
                 EXPECT_EQ(Figlio<QLabel>(d, "fileNameDestination")->text(), cartella->GetNomeFile());
                 // No Categories table in a double-entry file.
                 EXPECT_FALSE(Figlio<QComboBox>(d, "columnCategoriesComboBox")->isVisible());
                 EXPECT_FALSE(Figlio<QLabel>(d, "columnCategoriesLabel")->isVisible());
                 // A new record shows the destination file's columns.
                 EXPECT_TRUE(Figlio<QRadioButton>(d, "accountNumberDestinationRadioButton")->isChecked());
                 auto *colonne = Figlio<QComboBox>(d, "columnAccountsComboBox");
                 // Read while the destination is still selected. The same combo box gets other
                 // contents once the source is clicked, so the order of these steps matters.
                 destinazioni = Voci(colonne->model(), 1);
                 auto *gruppo = Figlio<QGroupBox>(d, "accountNumberConversionGroupBox");
                 // Conversion is off at first, and an unticked group box disables the widgets
                 // inside it. It has to be ticked before the radio button and the combo box can be
                 // used.
                 EXPECT_FALSE(gruppo->isChecked());
                 EXPECT_FALSE(colonne->isEnabled());
                 gruppo->setFocus();
                 // Space toggles a focused checkable group box, which avoids having to know where
                 // the style draws its check mark.
                 QTest::keyClick(gruppo, Qt::Key_Space);
                 EXPECT_TRUE(gruppo->isChecked());
                 Clicca(Figlio<QRadioButton>(d, "accountNumberSourceRadioButton"));
                 sorgenti = Voci(colonne->model(), 1);
                 colonne->setFocus();
                 // Chosen after the switch to the source, because the destination's list does not
                 // have this entry.
                 colonne->setCurrentIndex(colonne->findText(QStringLiteral("Match [Match]")));
                 EXPECT_EQ(korvel::ControllaGrab(d, {"fileNameSource", "importTransactionsCheckBox",
                                                    "accountNumberSourceRadioButton", "columnAccountsComboBox",
                                                    "buttonBox"}),
                           QStringList());
                 Premi(d, QDialogButtonBox::Ok);
             }},
            2);
    EXPECT_TRUE(sorgenti.contains(QStringLiteral("Match [Match]"))) << sorgenti.join('|').toStdString();
    // The column exists in the source file alone, so finding it here would mean that the two lists
    // were mixed up.
    EXPECT_FALSE(destinazioni.contains(QStringLiteral("Match [Match]"))) << destinazioni.join('|').toStdString();
    const RigaList &movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    QStringList conti;
    for (int i = 0; i < movimenti.Count(); ++i) {
        if (!movimenti.At(i).IsVuota())
            conti << movimenti.At(i).CampoDatiGetString(MD::AccountDebit) + '>'
                         + movimenti.At(i).CampoDatiGetString(MD::AccountCredit);
    }
    // The source transaction was booked 1000 to 3000. The debit became 1020 through the Match
    // column, while 3000 has no match value and keeps its number.
    EXPECT_EQ(conti, QStringList{"1020>3000"});

    // Next time: the source file and its column preselected; Cancel merges nothing.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    Importa(finestra, QStringLiteral("File"), voce, QStringLiteral("sorgente.ac2"),
            {[&](QWidget *d) {
                 // Now ticked without any input: the group, the side and the column all come from
                 // the choices stored by the first run.
                 EXPECT_TRUE(Figlio<QGroupBox>(d, "accountNumberConversionGroupBox")->isChecked());
                 EXPECT_TRUE(Figlio<QRadioButton>(d, "accountNumberSourceRadioButton")->isChecked());
                 EXPECT_EQ(Figlio<QComboBox>(d, "columnAccountsComboBox")->currentText(),
                           QStringLiteral("Match [Match]"));
                 Premi(d, QDialogButtonBox::Cancel);
             }},
            2);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    // Had the cancelled merge run, the sale would have been added a second time and the bytes
    // would differ.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));
}

// Through the answerer, on lists as the merge builds them.
TEST_F(ImportaOpzioni, merge_options_store_the_file_of_the_matches_and_a_column_of_its_list)
{
    // This type of file has a Categories table, which the double-entry files of the previous test
    // lack. The assertion further down makes sure of it, since the visible categories box depends
    // on it.
    ParametriNuovaCartella nuova(TipoFileApp(110, 100, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    ASSERT_NE(nuovo, nullptr);
    ASSERT_NE(SalvaEApri(nuovo, QStringLiteral("entrate.ac2"), true), nullptr);
    ASSERT_NE(Conta()->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), nullptr);
    // The order is fixed: accounts and categories of the source, then accounts and categories of
    // the destination. The last list stays empty on purpose, for a destination that offers no
    // category column.
    KorPairModel liste[4];
    liste[0].korAddPair("A1", "A1 [A1]");
    liste[0].korAddPair("A2", "A2 [A2]");
    liste[1].korAddPair("C1", "C1 [C1]");
    liste[2].korAddPair("D1", "D1 [D1]");
    const KorPairModel *colonne[4] = {&liste[0], &liste[1], &liste[2], &liste[3]};
    // Holds the stored record, whether the source is clicked, the column then shown and the record
    // expected after OK.
    struct Caso
    {
        const char *nome;
        int tipo;
        const char *conti, *categorie; // stored
        bool sorgente;                 // the source's radio clicked
        QString contiMostrato;
        int tipoDopo;
        const char *contiDopo, *categorieDopo;
    };
    // Type 1 reads the lists of the destination, type 2 those of the source, and 0 is a record
    // without a choice, shown as the destination and stored as 1. In the third case the stored A2
    // is not in the destination's list, but it is found and selected after the switch to the
    // source, giving type 2 with A2. In the last, "gone" is in no list, so the first entry, A1, is
    // shown and stored.
    const Caso casi[] = {
        {"a new record shows the destination and stores 1", 0, "", "", false, "D1 [D1]", 1, "D1", ""},
        {"type 1: the destination, its empty categories list stores empty", 1, "D1", "C1", false, "D1 [D1]", 1,
         "D1", ""},
        {"switched to the source: its stored column preselected", 1, "A2", "C1", true, "A2 [A2]", 2, "A2", "C1"},
        {"a stored column not in the list: the first shown and stored", 2, "gone", "C1", false, "A1 [A1]", 2, "A1",
         "C1"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        Param_ImportaTutto parametri;
        parametri.convertiConti = true;
        parametri.tipoConversione = caso.tipo;
        parametri.colonnaConversioneConti = QLatin1String(caso.conti);
        parametri.colonnaConversioneCategorie = QLatin1String(caso.categorie);
        QString mostrato;
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_TRUE(Figlio<QComboBox>(d, "columnCategoriesComboBox")->isVisible());
            if (caso.sorgente)
                Clicca(Figlio<QRadioButton>(d, "accountNumberSourceRadioButton"));
            // Read after the possible switch, so it is the column the user would be confirming.
            mostrato = Figlio<QComboBox>(d, "columnAccountsComboBox")->currentText();
            Premi(d, QDialogButtonBox::Ok);
        }});
        ASSERT_TRUE(IDialoghiConta::Get()->DlgImportaTuttoConverti(Conta(), parametri, "s.ac2", "d.ac2", colonne, &area));
        EXPECT_EQ(mostrato, caso.contiMostrato);
        EXPECT_EQ(parametri.tipoConversione, caso.tipoDopo);
        // What is stored is the key of the pair, such as A2, and not the visible text "A2 [A2]".
        EXPECT_EQ(parametri.colonnaConversioneConti, QLatin1String(caso.contiDopo));
        // The category follows the chosen side: C1 survives with the source, while the empty list
        // of the destination stores an empty name even where C1 was stored before.
        EXPECT_EQ(parametri.colonnaConversioneCategorie, QLatin1String(caso.categorieDopo));
        EXPECT_TRUE(parametri.convertiConti);
    }
    // A destination without Categories table clears the stored column.
    Param_ImportaTutto parametri;
    parametri.colonnaConversioneCategorie = QStringLiteral("C1");
    // A second document next to the one in the window. It is handed to the dialog through its
    // application object and never becomes the fixture's open file.
    KorCartella *doppia = amb.Nuovo(TipoFileApp(100, 100, 100));
    ASSERT_NE(doppia, nullptr);
    GuidaModale guida({[&](QWidget *d) { Premi(d, QDialogButtonBox::Ok); }});
    ASSERT_TRUE(IDialoghiConta::Get()->DlgImportaTuttoConverti(AmbienteFile::App(doppia), parametri, "s.ac2",
                                                               "d.ac2", colonne, &area));
    EXPECT_EQ(parametri.colonnaConversioneCategorie, QString());
    // Released here because the fixture does not keep track of this document.
    amb.mgr.RilasciaCartella(doppia, false);
}

} // namespace
