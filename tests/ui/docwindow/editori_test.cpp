// The export and row-selection editors of the document window, over a
// double-entry document saved with the file writer, with the dialog entries
// answered by the test.
#include "base/convert/convertto_parametri.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "ui/docwindow/editoriesporta.h"
#include "ui/docwindow/editoririghe.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records what the dialog entries receive and answers as told: accepting
// gives the record the edit and the composition page the new name.
class DialoghiEditori : public DialoghiTabelleNulli
{
public:
    // Registration is global and a plain pointer, so this object has to stay alive while an editor
    // may open a dialog. The destructor leaves null registered rather than whatever was there
    // before, so two of these objects must not overlap.
    DialoghiEditori() { IDialoghiTabelle::Set(this); }
    ~DialoghiEditori() override { IDialoghiTabelle::Set(nullptr); }

    bool EstraiRighe(KorCartella *cartella,
                     EstraiRighe_Parametri &parametri,
                     bool selezione,
                     IPreferiti *preferiti,
                     QString &nomePreferito,
                     QWidget *genitore) override
    {
        return Righe(QStringLiteral("estrai"),
                     cartella,
                     parametri,
                     selezione,
                     preferiti,
                     nomePreferito,
                     genitore);
    }
    bool OrdinaRighe(KorCartella *cartella,
                     EstraiRighe_Parametri &parametri,
                     bool selezione,
                     IPreferiti *preferiti,
                     QString &nomePreferito,
                     QWidget *genitore) override
    {
        return Righe(QStringLiteral("ordina"),
                     cartella,
                     parametri,
                     selezione,
                     preferiti,
                     nomePreferito,
                     genitore);
    }
    bool OpzioniEsporta(KorCartella *cartella,
                        ConvertTo_Parametri &parametri,
                        bool mostraInclude,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        QWidget *genitore) override
    {
        // The call is counted and its arguments are copied before the answer is decided, so a
        // refused dialog still shows the tests what it was given.
        ++chiamate;
        dialogo = QStringLiteral("esporta");
        // The parameter hides the field of the same name, hence this-> here and for preferiti and
        // genitore below.
        this->cartella = cartella;
        formato = parametri.tipoEsportazione;
        titoloRicevuto = parametri.csDescrizioneParametri;
        include = mostraInclude;
        this->preferiti = preferiti;
        nomeRicevuto = nomePreferito;
        this->genitore = genitore;
        // A refusal returns before either in-out argument is written, so a change seen after a
        // cancel can come only from the editor.
        if (!accetta)
            return false;
        parametri.csTitolo = QStringLiteral("edited");
        nomePreferito = nuovoNome;
        return true;
    }

    bool accetta = true;
    QString nuovoNome = QStringLiteral("renamed");

    int chiamate = 0;
    QString dialogo;
    KorCartella *cartella = nullptr;
    int formato = -1;
    QString titoloRicevuto;
    // Starts at -2 because -1 is what a record without a table holds; a dialog that never ran can
    // then be told from one that received no table.
    int tabella = -2;
    bool selezione = false;
    bool include = false;
    IPreferiti *preferiti = nullptr;
    QString nomeRicevuto;
    QWidget *genitore = nullptr;

private:
    // Shared body of the two row dialogs, told apart afterwards by the label kept in dialogo. It
    // leaves formato and include alone, so those two keep what the last export dialog gave them.
    bool Righe(const QString &quale,
               KorCartella *cartella,
               EstraiRighe_Parametri &parametri,
               bool selezione,
               IPreferiti *preferiti,
               QString &nomePreferito,
               QWidget *genitore)
    {
        ++chiamate;
        dialogo = quale;
        this->cartella = cartella;
        tabella = parametri.tabDatiId;
        titoloRicevuto = parametri.csDescrizioneParametri;
        this->selezione = selezione;
        this->preferiti = preferiti;
        nomeRicevuto = nomePreferito;
        this->genitore = genitore;
        if (!accetta)
            return false;
        // The total-row flag is the mark of an accepted edit: the tests look for it in the
        // editor's record to see whether the dialog's changes arrived there.
        parametri.aggiungiRigaTotale = true;
        nomePreferito = nuovoNome;
        return true;
    }
};

class Editori : public ::testing::Test
{
protected:
    // Saves, closes and reopens, so the tests work on a document read back from its file. Google
    // Test's ASSERT macros cannot be used in a constructor, so a null document from Nuovo or Apri
    // is left in cartella and each test asserts on it first.
    Editori()
    {
        cartella = amb.Nuovo();
        if (cartella && amb.Salva(cartella, QStringLiteral("editori.ac2"))) {
            amb.mgr.ChiudiCartella(cartella, false);
            cartella = amb.Apri(QStringLiteral("editori.ac2"));
        }
    }

    // Dereferences cartella unchecked, so call it only after the test has asserted that the
    // document is there.
    KDTabDati *Movimenti() const { return cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI); }

    // Members are destroyed in reverse order: the window goes first, then the dialog recorder
    // takes itself off the registration, and the environment that opened the document goes last.
    journaltest::AmbienteFile amb;
    KorCartella *cartella = nullptr;
    DialoghiEditori dialoghi;
    QWidget finestra;
};

// One row of the export test. The editor is made through a function because it needs the document,
// which is passed in when the row is run; sulGenitore tells whether the dialog should receive the
// caller's window or a null parent.
struct CasoEsporta
{
    const char *nome;
    std::function<CovertToEditorBase *(KorCartella *)> crea;
    int formato;
    bool sulGenitore;
};

TEST_F(Editori, each_export_editor_opens_its_format_over_the_stored_composition_and_keeps_the_edit)
{
    ASSERT_NE(cartella, nullptr);
    // The number is the export type expected both in the dialog and in the record afterwards.
    // Excel and HTML hand the window on to the dialog; the other three are expected to pass null
    // even though the caller gives them a window.
    const std::vector<CasoEsporta> casi = {
        {"excel", [](KorCartella *c) { return new CovertToExcelEditor(c); }, 3, true},
        {"html", [](KorCartella *c) { return new CovertToHtmlEditor(c); }, 1, true},
        {"jcsv", [](KorCartella *c) { return new CovertToJCsvEditor(c); }, 9, false},
        {"pdf", [](KorCartella *c) { return new CovertToPdfEditor(c); }, 5, false},
        {"xml", [](KorCartella *c) { return new CovertToXmlEditor(c); }, 2, false},
    };
    for (const CasoEsporta &caso : casi) {
        SCOPED_TRACE(caso.nome);
        IPreferiti store(cartella, QStringLiteral("Esporta"), QStringLiteral("Export"));
        // A record of this row's format is stored under "mine" before the editor runs. The title
        // "stored title" then proves that the dialog was filled from the stored composition and
        // not from the editor's defaults.
        ConvertTo_Parametri salvata(caso.formato, cartella);
        salvata.csDescrizioneParametri = QStringLiteral("stored title");
        ASSERT_TRUE(store.SalvaPreferito(QStringLiteral("mine"), salvata));

        std::unique_ptr<IParametriEditor> editor(caso.crea(cartella));
        QString nome = QStringLiteral("mine");
        // The recorder lives through the whole loop, so without this reset the second row would
        // count 2 calls instead of 1.
        dialoghi.chiamate = 0;
        EXPECT_TRUE(editor->ModificaParametriConNome(store, nome, &finestra));
        EXPECT_EQ(dialoghi.chiamate, 1);
        EXPECT_EQ(dialoghi.formato, caso.formato);
        EXPECT_EQ(dialoghi.titoloRicevuto, QStringLiteral("stored title"));
        EXPECT_TRUE(dialoghi.include);
        EXPECT_EQ(dialoghi.preferiti, &store);
        EXPECT_EQ(dialoghi.nomeRicevuto, QStringLiteral("mine"));
        EXPECT_EQ(dialoghi.cartella, cartella);
        EXPECT_EQ(dialoghi.genitore, caso.sulGenitore ? &finestra : nullptr);
        EXPECT_EQ(nome, QStringLiteral("renamed"));
        // The cast is unchecked and relies on these five editors keeping a ConvertTo_Parametri.
        // The pointer is used only while the editor is alive.
        auto *record = static_cast<ConvertTo_Parametri *>(editor->GetParametri());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->csTitolo, QStringLiteral("edited"));
        EXPECT_EQ(record->tipoEsportazione, caso.formato);
    }
}

TEST_F(Editori, a_cancelled_export_dialog_leaves_the_name_and_the_record)
{
    ASSERT_NE(cartella, nullptr);
    IPreferiti store(cartella, QStringLiteral("Esporta"), QStringLiteral("Export"));
    ConvertTo_Parametri salvata(ConvertTo_Parametri::FORMATO_HTML, cartella);
    salvata.csTitolo = QStringLiteral("stored title");
    store.SalvaPreferito(QStringLiteral("mine"), salvata);

    CovertToHtmlEditor editor(cartella);
    // A copy taken before the call, since the record itself could change. It comes from the
    // editor's own record, so a stored title loaded for the dialog and left behind after the
    // cancel would show up as a difference.
    const QString prima = editor.GetParametri()->csTitolo;
    dialoghi.accetta = false;
    QString nome = QStringLiteral("mine");
    EXPECT_FALSE(editor.ModificaParametriConNome(store, nome, &finestra));
    EXPECT_EQ(dialoghi.chiamate, 1);
    EXPECT_EQ(nome, QStringLiteral("mine"));
    EXPECT_EQ(editor.GetParametri()->csTitolo, prima);
}

TEST_F(Editori, the_command_id_names_the_table_of_a_composition_without_one)
{
    ASSERT_NE(cartella, nullptr);
    const QString nomeXml = Movimenti()->GetNomeXml();
    ASSERT_FALSE(nomeXml.isEmpty());
    // The lower-case row below is a real test only if the XML name holds a capital letter;
    // otherwise it would equal the first row and should find the table.
    ASSERT_NE(nomeXml.toLower(), nomeXml);
    const QString numero = QString::number(ContBase::ID_TAB_MOVIMENTI);

    struct Caso
    {
        bool ordina;
        QString id;
        int tabella; // -1: no table, no dialog
    };
    // The extract editor takes the table's XML name after "_" or ".", matched with case; the sort
    // editor takes the table number. An id with the other editor's prefix, an empty or non-numeric
    // tail, or zero, negative and unknown numbers must all end without a dialog.
    const std::vector<Caso> casi = {
        {false, QStringLiteral("EstraiRighe_") + nomeXml, ContBase::ID_TAB_MOVIMENTI},
        {false, QStringLiteral("EstraiRighe.") + nomeXml, ContBase::ID_TAB_MOVIMENTI},
        {false, QStringLiteral("EstraiRighe_") + nomeXml.toLower(), -1},
        {false, QStringLiteral("EstraiRighe_"), -1},
        {false, QStringLiteral("OrdinaRighe_") + numero, -1},
        {true, QStringLiteral("OrdinaRighe_") + numero, ContBase::ID_TAB_MOVIMENTI},
        {true, QStringLiteral("OrdinaRighe_0"), -1},
        {true, QStringLiteral("OrdinaRighe_x"), -1},
        {true, QStringLiteral("OrdinaRighe_-103"), -1},
        {true, QStringLiteral("OrdinaRighe_99999"), -1},
        {true, QStringLiteral("EstraiRighe_") + nomeXml, -1},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.id.toStdString());
        IPreferiti store(cartella, caso.id, QStringLiteral("Rows"));
        std::unique_ptr<EditorRigheBase> editor;
        if (caso.ordina)
            editor.reset(new EditorOrdinaRighe(cartella, false));
        else
            editor.reset(new EditorEstraiRighe(cartella, false));
        dialoghi.chiamate = 0;
        // No composition was saved under this name, so the table cannot come from a stored record
        // and has to be read from the id.
        QString nome = QStringLiteral("none stored");
        const bool accettato = editor->ModificaPreferito(&store, caso.id, nome, &finestra);
        if (caso.tabella < 0) {
            EXPECT_FALSE(accettato);
            EXPECT_EQ(dialoghi.chiamate, 0);
            EXPECT_EQ(nome, QStringLiteral("none stored"));
            // The remaining checks must be skipped here: dialoghi.tabella and the other fields
            // still hold what an earlier row recorded.
            continue;
        }
        EXPECT_TRUE(accettato);
        EXPECT_EQ(dialoghi.chiamate, 1);
        EXPECT_EQ(dialoghi.dialogo,
                  caso.ordina ? QStringLiteral("ordina") : QStringLiteral("estrai"));
        EXPECT_EQ(dialoghi.tabella, caso.tabella);
        EXPECT_EQ(dialoghi.preferiti, &store);
        EXPECT_EQ(dialoghi.genitore, &finestra);
        EXPECT_EQ(editor->GetParametri()->tabDatiId, caso.tabella);
    }
}

TEST_F(Editori, a_composition_with_its_own_table_ignores_the_id_and_returns_the_new_name)
{
    ASSERT_NE(cartella, nullptr);
    // The id names no real table while the stored record names ID_TAB_CONTI, so the table seen by
    // the dialog can have come only from the composition.
    IPreferiti store(cartella, QStringLiteral("EstraiRighe_nothing"), QStringLiteral("Rows"));
    EstraiRighe_Parametri salvata;
    salvata.tabDatiId = ContBase::ID_TAB_CONTI;
    salvata.csDescrizioneParametri = QStringLiteral("stored");
    ASSERT_TRUE(store.SalvaPreferito(QStringLiteral("mine"), salvata));

    EditorEstraiRighe editor(cartella, true);
    QString nome = QStringLiteral("mine");
    EXPECT_TRUE(editor.ModificaPreferito(&store, store.GetId(), nome, &finestra));
    EXPECT_EQ(dialoghi.tabella, ContBase::ID_TAB_CONTI);
    EXPECT_EQ(dialoghi.titoloRicevuto, QStringLiteral("stored"));
    EXPECT_EQ(dialoghi.nomeRicevuto, QStringLiteral("mine"));
    // The second constructor argument of the editor is what arrives here as the dialog's selection
    // flag.
    EXPECT_TRUE(dialoghi.selezione);
    EXPECT_EQ(nome, QStringLiteral("renamed"));
    EXPECT_TRUE(editor.GetParametri()->aggiungiRigaTotale);
    EXPECT_EQ(editor.GetParametri()->tabDatiId, ContBase::ID_TAB_CONTI);
}

TEST_F(Editori, a_cancelled_row_dialog_leaves_the_name_and_the_record)
{
    ASSERT_NE(cartella, nullptr);
    const QString id = QStringLiteral("OrdinaRighe_") + QString::number(ContBase::ID_TAB_MOVIMENTI);
    IPreferiti store(cartella, id, QStringLiteral("Rows"));
    EditorOrdinaRighe editor(cartella, true);
    dialoghi.accetta = false;
    QString nome = QStringLiteral("mine");
    EXPECT_FALSE(editor.ModificaPreferito(&store, id, nome, &finestra));
    EXPECT_EQ(dialoghi.chiamate, 1);
    EXPECT_TRUE(dialoghi.selezione);
    EXPECT_EQ(nome, QStringLiteral("mine"));
    EXPECT_FALSE(editor.GetParametri()->aggiungiRigaTotale);
    // The id does name a table and the dialog did open, yet after the refusal the editor's record
    // must still be without one: the table worked out for the dialog is kept only on acceptance.
    EXPECT_EQ(editor.GetParametri()->tabDatiId, -1);
    EXPECT_TRUE(editor.GetParametri()->copiaSelezione);
}

TEST_F(Editori, the_plain_row_dialog_edits_the_editors_own_record_and_needs_a_document)
{
    ASSERT_NE(cartella, nullptr);
    EditorEstraiRighe editor(cartella, false);
    EXPECT_TRUE(editor.ModificaParametri(&finestra));
    EXPECT_EQ(dialoghi.preferiti, nullptr);
    EXPECT_EQ(dialoghi.genitore, &finestra);
    EXPECT_TRUE(editor.GetParametri()->aggiungiRigaTotale);

    // Without a document both entry points must return false before any dialog is opened, which
    // the counter, reset just above the calls, confirms.
    EditorOrdinaRighe senzaDocumento(nullptr, false);
    dialoghi.chiamate = 0;
    EXPECT_FALSE(senzaDocumento.ModificaParametri(&finestra));
    QString nome;
    IPreferiti store;
    EXPECT_FALSE(senzaDocumento.ModificaPreferito(
        &store, QStringLiteral("OrdinaRighe_103"), nome, &finestra));
    EXPECT_EQ(dialoghi.chiamate, 0);
}

} // namespace
