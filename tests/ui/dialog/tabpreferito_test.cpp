// The composition page inside a page dialog, over the compositions of a
// double-entry document saved with the file writer.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/document/storiaundo.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/dialog/tabpreferito.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using dlgtest::DlgProva;
using korvel::GuidaModale;

namespace {

// Works the composition page through a real modal dialog and then compares the names, the records
// and the stored text of the compositions. A test opens a document with Apri, reads one record
// from store, passes both to a DlgProva and queues its steps before exec() blocks. The page edits
// the store, OK writes the store into the document, and a second IPreferiti reads the document
// afresh to see what arrived. A store uses its document, so it is released before that document is
// closed.
const QString kId = QStringLiteral("SchedaConto");

// The description serves as a fingerprint: it tells which record ended up under a name after a
// rename, a delete or an import.
ParametriDlgXML Record(const QString &descrizione, bool apri = false)
{
    ParametriDlgXML record;
    record.csDescrizioneParametri = descrizione;
    record.apriDialogoImpostazioni = apri;
    return record;
}

// A missing child fails the test but doesn't stop it, and null is returned; check the result where
// going on without the widget must be possible.
template<typename T>
T *Figlio(QWidget *dialogo, const char *nome)
{
    T *figlio = dialogo->findChild<T *>(QLatin1String(nome));
    EXPECT_NE(figlio, nullptr) << nome;
    return figlio;
}

// Finds the button by object name, while Clicca below goes by the visible text.
void Premi(QWidget *dialogo, const char *nome)
{
    if (auto *pulsante = Figlio<QPushButton>(dialogo, nome))
        QTest::mouseClick(pulsante, Qt::LeftButton);
}

// Selecting everything first makes the first key replace the old text. Real key events are used
// because setText doesn't emit textEdited, which a page may rely on to react to typing.
void Digita(QWidget *dialogo, const QString &testo)
{
    auto *campo = Figlio<QLineEdit>(dialogo, "nameLineEdit");
    campo->selectAll();
    QTest::keyClicks(campo, testo);
}

// A failed assertion leaves just this helper; the step that called it goes on.
void Clicca(QWidget *dialogo, const QString &testo)
{
    QAbstractButton *pulsante = korvel::PulsanteConTesto(dialogo, testo);
    ASSERT_NE(pulsante, nullptr) << testo.toStdString();
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// A saved and reopened double-entry document whose account-card command has
// the given compositions.
class Composizioni : public ::testing::Test
{
protected:
    Composizioni()
    {
        m_impostazioniPrima = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // Created after the settings are installed and held by pointer, so that the destructor can
        // end it before they are taken out.
        risponditori = std::make_unique<dlgtest::Risponditori>();
    }
    ~Composizioni() override
    {
        // The order is deliberate: the store goes while amb still holds the document, the
        // responders go while the settings are still installed, and the settings are replaced
        // last.
        store.reset();
        risponditori.reset();
        ToolMgr::SetImpostazioniBase(m_impostazioniPrima);
    }

    // Saves a new document with the compositions under nome and reopens it.
    KorCartella *Documento(const QString &nome, const QList<QPair<QString, ParametriDlgXML>> &voci)
    {
        KorCartella *nuovo = amb.Nuovo();
        if (!nuovo)
            return nullptr;
        {
            // The block ends the store's use of the document before the document is saved and
            // closed.
            IPreferiti iniziale;
            amb.App(nuovo)->CreaPreferiti(iniziale, kId);
            for (const auto &voce : voci)
                iniziale.SalvaPreferito(voce.first, voce.second);
            iniziale.Salva(false);
        }
        // The result is kept so that the new document gets closed whether or not it was saved.
        // Null is returned if creating or saving fails.
        const bool salvato = amb.Salva(nuovo, nome);
        amb.mgr.ChiudiCartella(nuovo, false);
        return salvato ? amb.Apri(nome) : nullptr;
    }

    // Writes comp.ac2 anew and replaces both cartella and store. A test that calls it in a loop
    // must first reset the store and close the old document at the end of its round.
    void Apri(const QList<QPair<QString, ParametriDlgXML>> &voci)
    {
        cartella = Documento(QStringLiteral("comp.ac2"), voci);
        ASSERT_NE(cartella, nullptr);
        store = std::make_unique<IPreferiti>();
        amb.App(cartella)->CreaPreferiti(*store, kId);
    }

    // Reads the text kept in the document, not the store being edited, so an unchanged result
    // means that nothing was written to the document.
    QString Testo() const { return ListaPreferiti::LeggiTestoCartella(cartella, kId); }

    // Comes before store in the class, so the members' own destruction also releases the store
    // before the document environment.
    journaltest::AmbienteFile amb;
    ImpostazioniBase impostazioni;
    std::unique_ptr<dlgtest::Risponditori> risponditori;
    KorCartella *cartella = nullptr;
    std::unique_ptr<IPreferiti> store;
    // The dialog gets a pointer to this record, so it has to live longer than the dialog; a
    // fixture member does.
    ParametriDlgXML record;

private:
    ImpostazioniBase *m_impostazioniPrima = nullptr;
};

TEST_F(Composizioni, duplicate_names_the_copy_after_the_name_without_its_copy_mark)
{
    struct Caso
    {
        QStringList esistenti;
        QString modificata;
        QStringList attesi;
    };
    // The mark is cut off before the new name is built. Budget gives "Budget copy"; copying that
    // one goes back to Budget, finds "Budget copy" taken and gives "Budget copy 2". "Report copy
    // 3" is cut to Report, and since "Report copy" is free it comes first.
    const Caso casi[] = {
        {{"Budget"}, "Budget", {"Budget copy", "Budget copy 2"}},
        {{"Report copy 3"}, "Report copy 3", {"Report copy", "Report copy 2"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.modificata.toStdString());
        QList<QPair<QString, ParametriDlgXML>> voci;
        for (const QString &nome : caso.esistenti)
            voci.append({nome, Record(nome)});
        Apri(voci);
        store->LeggiPreferito(caso.modificata, record);
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), caso.modificata, &record);
        QStringList nomi;
        QStringList errori;
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            // The composition page has index -1; the ordinary pages count from 0.
            dialogo.ImpostaTabCorrente(-1);
            for (int i = 0; i < caso.attesi.size(); ++i) {
                // The copy becomes the composition shown, so the next click copies the copy and
                // not the first composition.
                Premi(modale, "duplicateButton");
                nomi << Figlio<QLineEdit>(modale, "nameLineEdit")->text();
            }
            errori = korvel::ControllaGrab(&dialogo, {"nameLineEdit", "duplicateButton", "comboPreferiti"});
            QTest::keyClick(modale, Qt::Key_Escape);
        }});
        dialogo.exec();
        EXPECT_EQ(nomi, caso.attesi);
        // The header is there as soon as a second composition exists.
        EXPECT_TRUE(errori.isEmpty()) << errori.join(';').toStdString();
        // Both steps belong to the round: the next Apri reuses the file name, and the store must
        // let go of the document before it is closed.
        store.reset();
        amb.mgr.ChiudiCartella(cartella, false);
    }
}

TEST_F(Composizioni, a_name_in_use_in_any_case_or_the_reserved_one_is_refused)
{
    Apri({{"Budget", Record("b")}});
    struct Caso
    {
        QString nome;
        bool salvaSistema;
        QString atteso;
    };
    // The comparison ignores case, so BUDGET clashes with Budget. The reserved name gives two
    // answers: reserved while the store has no such composition, already used once it has, so the
    // clash is reported first. Two blanks count as empty.
    const Caso casi[] = {
        {"BUDGET", false, "Name is already used."},
        {"__default__", false, "Name can't be a reserved name."},
        {"__default__", true, "Name is already used."},
        {"  ", false, "Name can't be empty."},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome.toStdString() + (caso.salvaSistema ? " saved" : ""));
        // The store is shared by the rounds, so the system composition added in the third is still
        // there in the fourth.
        if (caso.salvaSistema)
            store->SalvaPreferito(ListaPreferiti::NomeRiservato(), Record("system"));
        store->LeggiPreferito(QStringLiteral("Other"), record);
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), QStringLiteral("New one"), &record);
        QString etichetta;
        QString messaggio;
        // Starts at an index the dialog doesn't have, so the check for -1 can't pass unless the
        // step has run.
        int pagina = 99;
        // The five steps alternate between the dialog and the message boxes it raises. Trying to
        // leave the page opens the first box and pressing OK the second; both times the dialog
        // stays open, and Escape ends it.
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                               dialogo.ImpostaTabCorrente(-1);
                               Digita(modale, caso.nome);
                               // Read before the attempt to leave the page, so the label must
                               // react to the typing itself.
                               etichetta = Figlio<QLabel>(modale, "nameErrorLabel")->text();
                               dialogo.ImpostaTabCorrente(0);
                           },
                           [&](QWidget *box) {
                               dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                           },
                           [&](QWidget *modale) {
                               pagina = dialogo.IndiceTabCorrente();
                               Clicca(modale, QStringLiteral("OK"));
                           },
                           [&](QWidget *box) { box->close(); },
                           [&](QWidget *modale) { QTest::keyClick(modale, Qt::Key_Escape); }});
        EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
        EXPECT_EQ(etichetta, caso.atteso);
        // The box repeats the name as typed, blanks included, and puts the reason on a second
        // line.
        EXPECT_EQ(messaggio, caso.nome + QLatin1Char('\n') + caso.atteso);
        EXPECT_EQ(pagina, -1);
        EXPECT_EQ(guida.Inattesi(), 0);
        // Neither attempt to get past the refused name may leave the new composition in the store.
        EXPECT_FALSE(store->EsistePreferito(QStringLiteral("New one")));
    }
}

TEST_F(Composizioni, ok_is_one_undo_step_that_undoes_redoes_and_survives_save_and_reopen)
{
    Apri({{"Budget", Record("first")}});
    const QString prima = Testo();
    // Counted before the dialog opens, so the test depends on the difference and not on what
    // opening the document put in the history.
    const int passiPrima = cartella->GetStoriaUndo()->GetNumeroUndo();
    store->LeggiPreferito(QStringLiteral("Budget"), record);
    {
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), QStringLiteral("Budget"), &record);
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            dialogo.ImpostaTabCorrente(-1);
            auto *descrizione = Figlio<QLineEdit>(modale, "descriptionLineEdit");
            descrizione->clear();
            QTest::keyClicks(descrizione, QStringLiteral("second"));
            // The name and the description change under the same OK, and together they must make a
            // single undo step.
            Digita(modale, QStringLiteral("Budget 2025"));
            Clicca(modale, QStringLiteral("OK"));
        }});
        ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
        EXPECT_EQ(dialogo.NomePreferito(), QStringLiteral("Budget 2025"));
    }
    const QString dopo = Testo();
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // One step more than before, although a record was both renamed and changed.
    EXPECT_EQ(storia->GetNumeroUndo(), passiPrima + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Edit parameters Account card"));
    {
        // Its use of the document ends before the document is closed below.
        IPreferiti letto;
        amb.App(cartella)->CreaPreferiti(letto, kId);
        // The old name must be gone: a rename replaces the entry and doesn't add a second one.
        EXPECT_EQ(letto.GetListaNomi(), QStringList{QStringLiteral("Budget 2025")});
        // OK while the composition page is current remembers it as the page to show.
        EXPECT_EQ(letto.GetIndiceSelezionato(), -1);
        ParametriDlgXML riletto;
        ASSERT_TRUE(letto.LeggiPreferito(QStringLiteral("Budget 2025"), riletto));
        EXPECT_EQ(riletto.csDescrizioneParametri, QStringLiteral("second"));
    }

    ASSERT_TRUE(storia->Annulla());
    // The whole stored text is compared, so undo must bring back the exact earlier state and redo
    // the exact later one.
    EXPECT_EQ(Testo(), prima);
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Testo(), dopo);
    ASSERT_TRUE(amb.Salva(cartella, QStringLiteral("reopened.ac2")));
    // Released before closing, because the store still uses this document. storia belongs to the
    // document too and is not touched after this point.
    store.reset();
    amb.mgr.ChiudiCartella(cartella, false);
    cartella = amb.Apri(QStringLiteral("reopened.ac2"));
    ASSERT_NE(cartella, nullptr);
    // The text now comes from the file, so the redone change has passed through the writer and the
    // reader.
    EXPECT_EQ(Testo(), dopo);
}

TEST_F(Composizioni, apply_or_a_combo_switch_with_a_clashing_name_leave_the_other_untouched)
{
    Apri({{"Budget", Record("budget")}, {"Forecast", Record("forecast")}});
    const QString prima = Testo();
    store->LeggiPreferito(QStringLiteral("Forecast"), record);
    DlgProva dialogo;
    dialogo.AggiungiTabPreferito(store.get(), QStringLiteral("Forecast"), &record);
    int applicati = 0;
    // The signal must not come when the name is refused, so the counter has to stay at zero.
    QObject::connect(&dialogo, &DlgTabBase::applicaClicked, [&] { ++applicati; });
    QStringList messaggi;
    QString messaggio;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                           dialogo.ImpostaTabCorrente(-1);
                           // Differs from the stored Budget just in case, which is enough to
                           // clash.
                           Digita(modale, QStringLiteral("budget"));
                           ASSERT_NE(dialogo.GetApplyButton(), nullptr);
                           // The refusal opens a message box, which the next step closes.
                           QTest::mouseClick(dialogo.GetApplyButton(), Qt::LeftButton);
                       },
                       [&](QWidget *box) {
                           dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                           messaggi << messaggio;
                       },
                       [&](QWidget *) {
                           QComboBox *combo = dialogo.GetComboPreferiti();
                           ASSERT_NE(combo, nullptr);
                           ASSERT_TRUE(combo->isVisible());
                           combo->setCurrentIndex(0);
                           // Setting the index from code doesn't emit activated, which Qt keeps
                           // for a choice by the user, so the test emits it to imitate one.
                           emit combo->activated(0);
                       },
                       [&](QWidget *box) {
                           dlgtest::LeggiEPremi(&messaggio, QStringLiteral("Close"))(box);
                           messaggi << messaggio;
                       },
                       [&](QWidget *modale) { QTest::keyClick(modale, Qt::Key_Escape); }});
    dialogo.exec();
    EXPECT_EQ(applicati, 0);
    EXPECT_EQ(messaggi,
              (QStringList{QStringLiteral("budget\nName is already used."), QStringLiteral("budget\nName is already used.")}));
    // The document must be as it was: neither Apply nor the switch may have written anything.
    EXPECT_EQ(Testo(), prima);
    ParametriDlgXML budget;
    // Looks in the store as well, where the record edited under the name "budget" could have
    // overwritten the one of Budget without touching the document.
    ASSERT_TRUE(store->LeggiPreferito(QStringLiteral("Budget"), budget));
    EXPECT_EQ(budget.csDescrizioneParametri, QStringLiteral("budget"));
}

TEST_F(Composizioni, read_only_disables_the_other_pages_as_soon_as_one_is_shown)
{
    Apri({{"Budget", Record("b")}});
    store->LeggiPreferito(QStringLiteral("Budget"), record);
    DlgProva dialogo;
    dialogo.AggiungiTabPreferito(store.get(), QStringLiteral("Budget"), &record);
    // Both flags start opposite to what is expected, so the test fails if the step never runs.
    bool primaAbilitata = false;
    bool dopoAbilitata = true;
    QStringList abilitati;
    dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
        dialogo.ImpostaTabCorrente(-1);
        // A space toggles the check box through the keyboard, as a user would.
        QTest::keyClick(Figlio<QCheckBox>(modale, "readOnlyCheckBox"), Qt::Key_Space);
        // Nine controls are tried and four stay enabled: the favorites mark and the buttons that
        // create, copy or import other compositions.
        for (const char *nome : {"nameLineEdit", "descriptionLineEdit", "showInMenuCheckBox",
                                 "openDialogCheckBox", "deleteButton", "addToFavoritesCheckBox",
                                 "newButton", "duplicateButton", "importButton"}) {
            if (Figlio<QWidget>(modale, nome)->isEnabled())
                abilitati << QLatin1String(nome);
        }
        // Still enabled here, because the page hasn't been shown since the box was ticked;
        // switching to it is what disables it.
        primaAbilitata = dialogo.pagine[1]->isEnabled();
        dialogo.ImpostaTabCorrente(1);
        dopoAbilitata = dialogo.pagine[1]->isEnabled();
        QTest::keyClick(modale, Qt::Key_Escape);
    }});
    dialogo.exec();
    EXPECT_EQ(abilitati,
              (QStringList{"addToFavoritesCheckBox", "newButton", "duplicateButton", "importButton"}));
    EXPECT_TRUE(primaAbilitata);
    EXPECT_FALSE(dopoAbilitata);
}

TEST_F(Composizioni, delete_shows_the_next_or_previous_composition_and_hands_on_the_default)
{
    // The default is chosen apart from the edited composition, so a row shows either that deleting
    // another one leaves the mark alone or that deleting the default moves it.
    struct Caso
    {
        const char *nome;
        QStringList esistenti;
        QString predefinita; // the store's default before
        QString modificata;
        QString nomeDopo;        // the name field after Delete
        QString descrizioneDopo; // the description field after Delete
        QStringList salvate;     // the compositions stored by OK
        QString predefinitaDopo;
    };
    // With a default composition in the list the list holds no system row.
    const Caso casi[] = {
        {"the first row gives the next", {"A", "B", "C"}, "C", "A", "B", "b", {"B", "C"}, "C"},
        {"the last row gives the previous", {"A", "B", "C"}, "A", "C", "B", "b", {"A", "B"}, "A"},
        {"the default hands its mark to the next", {"A", "B", "C"}, "B", "B", "C", "c", {"A", "C"}, "C"},
        {"the only one gives the system composition", {"Only"}, "Only", "Only", "", "", {"__default__"}, "__default__"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QList<QPair<QString, ParametriDlgXML>> voci;
        for (const QString &nome : caso.esistenti)
            voci.append({nome, Record(nome.toLower())});
        Apri(voci);
        // Set in the store without saving; the dialog works on this same store and its OK writes
        // the mark.
        ASSERT_TRUE(store->SetNomeInUso(caso.predefinita));
        store->LeggiPreferito(caso.modificata, record);
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), caso.modificata, &record);
        QString nome;
        QString descrizione;
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            dialogo.ImpostaTabCorrente(-1);
            Premi(modale, "deleteButton");
            nome = Figlio<QLineEdit>(modale, "nameLineEdit")->text();
            descrizione = Figlio<QLineEdit>(modale, "descriptionLineEdit")->text();
            Clicca(modale, QStringLiteral("OK"));
        }});
        ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
        EXPECT_EQ(nome, caso.nomeDopo);
        EXPECT_EQ(descrizione, caso.descrizioneDopo);
        {
            // A fresh store sees what OK wrote to the document, not what the dialog's own store
            // holds.
            IPreferiti letto;
            amb.App(cartella)->CreaPreferiti(letto, kId);
            EXPECT_EQ(letto.GetListaNomi(), caso.salvate);
            EXPECT_EQ(letto.GetNomeInUso(), caso.predefinitaDopo);
        }
        store.reset();
        amb.mgr.ChiudiCartella(cartella, false);
    }
}

TEST_F(Composizioni, set_as_default_is_offered_only_off_the_default_and_ok_stores_the_mark)
{
    Apri({{"A", Record("a")}, {"B", Record("b")}});
    ASSERT_TRUE(store->SetNomeInUso(QStringLiteral("B")));
    struct Stato
    {
        bool prima = false;
        bool dopo = true;
    };
    // Runs one whole dialog and closes it with OK. It reads the button twice, before and after the
    // optional click, so one helper serves both the default composition and another one.
    auto apri = [&](const QString &modificata, bool premi) {
        Stato stato;
        store->LeggiPreferito(modificata, record);
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), modificata, &record);
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
            dialogo.ImpostaTabCorrente(-1);
            auto *pulsante = Figlio<QPushButton>(modale, "setAsDefaultButton");
            stato.prima = pulsante->isEnabled();
            if (premi)
                QTest::mouseClick(pulsante, Qt::LeftButton);
            // Read straight after the click, with no OK in between.
            stato.dopo = pulsante->isEnabled();
            Clicca(modale, QStringLiteral("OK"));
        }});
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
        return stato;
    };
    // The default itself is opened first and left alone, so its OK must not disturb the mark
    // before A is opened.
    const Stato predefinita = apri(QStringLiteral("B"), false);
    EXPECT_FALSE(predefinita.prima);
    const Stato altra = apri(QStringLiteral("A"), true);
    EXPECT_TRUE(altra.prima);
    // The refill after the click sees the new default at once.
    EXPECT_FALSE(altra.dopo);
    IPreferiti letto;
    amb.App(cartella)->CreaPreferiti(letto, kId);
    // The mark has moved from B to A, while the list below shows that both compositions are still
    // there.
    EXPECT_EQ(letto.GetNomeInUso(), QStringLiteral("A"));
    EXPECT_EQ(letto.GetListaNomi(), (QStringList{"A", "B"}));
}

TEST_F(Composizioni, import_asks_for_each_name_in_use_and_releases_the_other_file)
{
    KorCartella *altro = Documento(QStringLiteral("other.ac2"),
                                   {{"Budget", Record("imported budget")},
                                    {"Other", Record("imported other")}});
    ASSERT_NE(altro, nullptr);
    // Closed so that the import has to open the file itself, which the counts of open documents
    // below rely on.
    amb.mgr.ChiudiCartella(altro, false);
    struct Caso
    {
        QString risposta;
        QStringList nomi;
        QString budget;
        QString mostrato;
    };
    // Budget clashes, Other doesn't. Replace puts the imported record under Budget; "Keep both"
    // leaves mine and adds "Budget 2"; "Don't copy" skips Budget and goes on to Other. Cancel ends
    // the import before Other, so nothing is added and Budget stays on show. In the other three
    // cases Other is shown, being the last one imported.
    const Caso casi[] = {
        {"Replace", {"Budget", "Other"}, "imported budget", "Other"},
        {"Keep both", {"Budget", "Budget 2", "Other"}, "mine", "Other"},
        {"Don't copy", {"Budget", "Other"}, "mine", "Other"},
        {"Cancel", {"Budget"}, "mine", "Budget"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.risposta.toStdString());
        Apri({{"Budget", Record("mine")}});
        // Taken after this round's document is open, so the imported file is the one extra
        // document during the import.
        const int aperti = amb.mgr.GetNumeroCartelle();
        // The import button asks for a file, and this path is the answer it gets.
        risponditori->dialoghi.rispostaApri = amb.Percorso(QStringLiteral("other.ac2"));
        store->LeggiPreferito(QStringLiteral("Budget"), record);
        DlgProva dialogo;
        dialogo.AggiungiTabPreferito(store.get(), QStringLiteral("Budget"), &record);
        QString domanda;
        QStringList righe;
        int apertiDurante = 0;
        dlgtest::GuidaDifferita guida({[&](QWidget *modale) {
                               dialogo.ImpostaTabCorrente(-1);
                               Premi(modale, "importButton");
                           },
                           [&](QWidget *lista) {
                               // Counted while the list is up, when the other file has to be open.
                               apertiDurante = amb.mgr.GetNumeroCartelle();
                               auto *vista = Figlio<QListView>(lista, "valuesListView");
                               QAbstractItemModel *modello = vista->model();
                               for (int r = 0; r < modello->rowCount(); ++r)
                                   righe << modello->index(r, 1).data().toString();
                               // Budget, then Other.
                               QTest::mouseClick(vista->viewport(),
                                                 Qt::LeftButton,
                                                 {},
                                                 vista->visualRect(modello->index(0, 1)).center());
                               // With Control held the click adds to the selection instead of
                               // replacing it. Other is row 2 because the system composition takes
                               // row 1.
                               QTest::mouseClick(vista->viewport(),
                                                 Qt::LeftButton,
                                                 Qt::ControlModifier,
                                                 vista->visualRect(modello->index(2, 1)).center());
                               Clicca(lista, QStringLiteral("OK"));
                           },
                           [&](QWidget *box) {
                               // Of the two chosen names one is in use, so a single question is
                               // expected; it is answered by the text of the button.
                               dlgtest::LeggiEPremi(&domanda, caso.risposta)(box);
                           },
                           [&](QWidget *modale) {
                               EXPECT_EQ(Figlio<QLineEdit>(modale, "nameLineEdit")->text(),
                                         caso.mostrato);
                               QTest::keyClick(modale, Qt::Key_Escape);
                           }});
        dialogo.exec();
        EXPECT_EQ(guida.Inattesi(), 0);
        EXPECT_EQ(righe,
                  (QStringList{"Budget", "Composition (Default)", "Other"}));
        EXPECT_EQ(domanda,
                  QStringLiteral("A Composition with the name Budget already exist. Select the "
                                 "desired action."));
        // The dialog was left with Escape, yet the store has the imported names: the import
        // changes the store at once and doesn't wait for OK.
        EXPECT_EQ(store->GetListaNomi(), caso.nomi);
        ParametriDlgXML budget;
        store->LeggiPreferito(QStringLiteral("Budget"), budget);
        EXPECT_EQ(budget.csDescrizioneParametri, caso.budget);
        EXPECT_EQ(apertiDurante, aperti + 1);
        // Back to the earlier count, for Cancel as well: the import closes the file it opened
        // however it ends.
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
        store.reset();
        amb.mgr.ChiudiCartella(cartella, false);
    }
}

} // namespace
