// The address-label printing: the pages "Options" and "Label" of "Print
// labels", the label format page and the label creator, over an address book
// saved with the file writer and read back, opened in its window.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/formatoetichette.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/strustampaetichette.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/menuaddonsetichette.h"
#include "ui/korapp/companions/addressbook/etichettecreator.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"
#include "ui/korapp/reportpages/dlgrubricastampa.h"
#include "ui/korapp/reportpages/tabdisponicampilabel.h"
#include "ui/korapp/reportpages/tabpagesettingslabel.h"
#include "ui/korapp/reportpages/tabstampalabel.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/structure/tabestrai.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabdisponicampilabel.h"
#include "ui_tabpagesettingslabel.h"
#include "ui_tabstampalabel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// This type is the key that ties the fixture to its test folder: the factory is registered under
// it, SetUp creates the folder with it, and the destructor removes the registration under the same
// key.
const TipoFileApp kTipoRubrica(400, 191, TipoFileApp::VERSIONE_CORRENTE);
// The ids serve also as the order of the tables, so Addresses (100) comes before Groups (101). The
// print page test expects its table list in that order, after "(Current)".
constexpr int kIndirizzi = 100;
constexpr int kGruppi = 101;
// 24 is 3 across by 8 down, exactly one sheet of the format "Labels 3x8". The end-to-end test
// expects a single page, so a 25th address would break it.
constexpr int kIndirizziEtichetta = 24;

using F = FlexColumns;

// Turns a reference into a pointer by implicit conversion. The pointer is to the caller's object,
// not to this wrapper, so it stays valid when the temporary wrapper made in the constructor of
// Rubrica is gone.
struct Parametri
{
    const ParametriNuovaCartella &p;
    operator const ParametriNuovaCartella *() const { return &p; }
};

// Adds a table with a single system view to the folder. The view starts with two base columns and
// goes on with the given ones in the given order, so a list of 10 ids gives a view of 12 columns.
void AggiungiTabella(KorCartella &cartella,
                     int id,
                     const QString &nome,
                     const QVector<int> &colonne)
{
    const ParametriColonne parametri(cartella.GetParametri().arrotonda, cartella.GetLangModule());
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetNome(nome);
    tabella->SetNomeXml(nome);
    Vista vista(ColumnTexts(nome, nome, nome, QString()));
    // The view number must be the one passed to SetVistaCorrente below, since the tests read the
    // columns through GetVista() without naming a view.
    vista.SetNrVista(1);
    vista.SetDiSistema(true);
    // Base columns come from a factory of their own; the ids passed by the caller go through
    // FlexColumns, so a base id does not belong in the caller's list.
    for (int ncd : {int(BaseColumns::CD_BASE_SYSCOD), int(BaseColumns::CD_BASE_ROW_ID)})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(ncd, parametri, 0, 0));
    for (int ncd : colonne)
        vista.AggiungiColonna(FlexColumns::createFlexColumn(ncd, parametri));
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(id);
    // The table is handed over only when complete. Until here the unique_ptr would free it on an
    // early exit; release() then gives up ownership, and later code reaches the table by its id
    // through GetDataUnit.
    cartella.AggiungiDataUnit(tabella.release());
}

// 24 addresses, every field of the default label filled with a text that
// names its row; and a second table of groups.
class Rubrica : public FContacts
{
public:
    Rubrica(KorCartella *cartella, const ParametriNuovaCartella &parametri)
        : FContacts(cartella, Parametri{parametri})
    {}
    // Creates both tables but fills only the addresses. Groups stays without rows, because the
    // tests use only its name and its columns.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        KorCartella &c = *GetCartella();
        AggiungiTabella(c,
                        kIndirizzi,
                        QStringLiteral("Addresses"),
                        {F::CD_NAME_PREFIX,
                         F::CD_NAME_FIRSTNAME,
                         F::CD_NAME_FAMILYNAME,
                         F::CD_ORGANISATION_NAME,
                         F::CD_ADDRESS_STREET,
                         F::CD_ADDRESS_EXTRA,
                         F::CD_ADDRESS_POBOX,
                         F::CD_ADDRESS_POSTALCODE,
                         F::CD_ADDRESS_LOCALITY,
                         F::CD_ADDRESS_COUNTRY});
        KDTabDati *t = c.GetDataUnit(kIndirizzi);
        // Rows are numbered from 1 and carry their number in the text: row 7 holds "First7",
        // "Family7", "Street7", "Z7" and "Town7". Organisation, extra address, post box and
        // country get no value, which is why the PDF test looks for the street as the next text
        // after the name.
        for (int i = 1; i <= kIndirizziEtichetta; ++i) {
            TipoRiga riga;
            const QString n = QString::number(i);
            riga.campiDati.SetValore(F::CD_NAME_PREFIX, QStringLiteral("Mx"));
            riga.campiDati.SetValore(F::CD_NAME_FIRSTNAME, QStringLiteral("First") + n);
            riga.campiDati.SetValore(F::CD_NAME_FAMILYNAME, QStringLiteral("Family") + n);
            riga.campiDati.SetValore(F::CD_ADDRESS_STREET, QStringLiteral("Street") + n);
            riga.campiDati.SetValore(F::CD_ADDRESS_POSTALCODE, QStringLiteral("Z") + n);
            riga.campiDati.SetValore(F::CD_ADDRESS_LOCALITY, QStringLiteral("Town") + n);
            t->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
        AggiungiTabella(c, kGruppi, QStringLiteral("Groups"), {F::CD_MEMBERSHIP_TYPE});
        return true;
    }
    // The two tables have no links between them, so there is nothing to do but report success.
    bool CollegaTabelle() override { return true; }
};

// The save-and-display choice of an export: the file given, not displayed.
class SalvaIn : public DialoghiTabelleNulli
{
public:
    // Answers in place of the user. An empty "file" gives false, as if the choice had been
    // cancelled; otherwise the export goes to "file" and nothing is opened afterwards.
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        // The proposed name has to be kept first: nomeFile is a reference, and the next line
        // overwrites it with the answer.
        proposto = nomeFile;
        nomeFile = file;
        visualizza = false;
        return !file.isEmpty();
    }
    QString file;
    QString proposto;
};

// The real dialogs, but the information boxes are counted, not shown.
class DialoghiEtichette : public dlgtest::DialoghiProva
{
public:
    // Returns at once instead of waiting for a click, so a test can press Ok on a dialog with
    // wrong values and go on. The texts pile up until a test clears the list.
    void informationMsg(const TextMsgBase &item) override
    {
        informazioni << item.GetTextProgramma();
    }
    QStringList informazioni;
};

// Each test gets a fresh fixture with its own folder, window and temporary directory. The
// program's services are global, though: the constructor points them at members of this object,
// and the destructor has to take them back before those members die.
class Etichette : public ::testing::Test
{
protected:
    Etichette()
    {
        // An earlier registration for this type is dropped first, so that the factory below is the
        // one that creates the folder, both when it is made new and when it is read from the file.
        FabbricaApplicazioni::Rimuovi(kTipoRubrica);
        FabbricaApplicazioni::Registra(
            {kTipoRubrica},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return new Rubrica(c, p); });
        // The window registry is emptied before it is filled, so what another test registered does
        // not mix with the windows registered here.
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        IDialoghiApplicazioni::Set(&dialoghi);
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWindowManager(&finestre);
        area.resize(900, 700);
        area.show();
    }
    // Goes from the outside in: preview, document windows, folders, then the global services. The
    // windows show data of the folders, so they are deleted before the folders close, and the
    // services stay set until nothing is left that might use them.
    ~Etichette() override
    {
        DlgPrintPreview2::closePreview();
        // Objects given to deleteLater() are freed only when their deferred delete event is
        // handled. No event loop runs between here and the end of the fixture, so the events are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        ToolMgr::SetWindowManager(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        IDialoghiApplicazioni::Set(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kTipoRubrica);
    }

    // Builds the state the tests start from: folder created, saved, closed, read back and shown in
    // its window. A failed ASSERT here makes the test fail without running its body, so the test
    // bodies can use the pointers set here without checking them.
    void SetUp() override
    {
        ParametriNuovaCartella parametri(kTipoRubrica);
        KorCartella *nuova = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        ASSERT_TRUE(nuova);
        const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("rubrica.ac2"));
        ASSERT_TRUE(nuova->SalvaFile(percorso, false, false));
        // The folder just created is closed before its file is read, so the tests see what went
        // through the file and not the objects in memory. The pointer "nuova" is not to be used
        // after this.
        strumenti.mgr.ChiudiCartella(nuova, false);
        documento =
            strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        ASSERT_TRUE(documento);
        // The cast gives null both when no window came back and when it is of another class; the
        // check below catches the two cases alike.
        finestra = qobject_cast<FlexBaseWindow *>(finestre.showKorWindow(documento));
        ASSERT_TRUE(finestra);
        QCoreApplication::processEvents();
        applicazione = documento->GetApplicazione();
        indirizzi = documento->GetDataUnit(kIndirizzi);
        ASSERT_TRUE(indirizzi);
        // The addresses' page is the current one, as after a click on its tab.
        finestra->ShowKorDataUnit(indirizzi, -1, 0);
        QCoreApplication::processEvents();
    }

    // Formats "Labels 3x8" (3 across, 8 down) and "Single" (1 by 1) in the
    // store, in place of the predefined ones the labels menu made.
    void SalvaFormati()
    {
        IPreferiti formati;
        applicazione->InitPreferitiFormatiEtichette(formati);
        // With the old formats gone the store holds exactly two names. The tests rely on that: a
        // record with an unknown format name is expected to fall back to the first one, "Labels
        // 3x8".
        for (const QString &nome : formati.GetListaNomi())
            formati.EliminaPreferito(nome);
        // Saved with its default values, which are the 3 across and 8 down of its name. If those
        // defaults change, the start position checks and the expected column count of the tests
        // change with them.
        FormatoEtichette tre;
        formati.SalvaPreferito(QStringLiteral("Labels 3x8"), tre);
        FormatoEtichette uno;
        uno.nrLabelOriz = 1;
        uno.nrLabelVert = 1;
        formati.SalvaPreferito(QStringLiteral("Single"), uno);
        formati.SetNomeInUso(QStringLiteral("Labels 3x8"));
        ASSERT_TRUE(formati.Salva(false));
    }

    // Reads the name from the view, so the tests do not depend on the wording of the column names.
    // It knows only the address table; a column of Groups has to be looked up in that table.
    QString Nome(int ncd) const
    {
        return indirizzi->GetListaViste().GetVista().GetColonnaByNcd(ncd).GetNomeCampo();
    }
    // Gives a field the way the label editor shows it: a column named "Road" becomes "<Road>".
    QString Racchiuso(int ncd) const { return QLatin1Char('<') + Nome(ncd) + QLatin1Char('>'); }

    // Clicks the real button, so the dialog's own checks run and may keep it open; a caller that
    // expects a refusal looks at isVisible() afterwards. The helper returns void because
    // ASSERT_TRUE needs that, and a failed ASSERT leaves only the helper, not the test.
    static void Ok(QDialog &dialogo)
    {
        auto *pulsanti = dialogo.findChild<QDialogButtonBox *>();
        ASSERT_TRUE(pulsanti);
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    static void Scegli(QComboBox *combo, const QString &testo)
    {
        // The text must match in full and in letter case; findText gives -1 when it is absent, and
        // the assertion then names the text that was looked for.
        const int riga = combo->findText(testo);
        ASSERT_GE(riga, 0) << testo.toStdString();
        combo->setFocus();
        combo->setCurrentIndex(riga);
    }
    // Types the value as a user would. Selecting all makes the digits replace the old value
    // instead of being added to it, and Tab moves the focus away, which ends the editing.
    static void Imposta(QSpinBox *spin, int valore)
    {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(valore));
        QTest::keyClick(spin, Qt::Key_Tab);
    }
    // Returns the texts of all messages held by the message manager. They add up over a test, so a
    // caller compares with the count taken before its own step.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).GetTestoCompleto(false, false);
        return testi;
    }

    korvel::StrumentiProgramma<DialoghiEtichette> strumenti;
    DialoghiApplicazioniFinestra dialoghi;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    // Declared after "area", whose address it takes: members are destroyed in reverse order, so
    // the window manager goes before the area it works on.
    KDWindowMangager finestre{&area};
    // Holds the saved folder and the exported PDF and picture; the directory is deleted with this
    // member. The destructor's body has closed the folders by then.
    QTemporaryDir cartella;
    // This and the pointers below own nothing: they refer to objects of the program, are null
    // until SetUp fills them, and are not valid after ChiudiCartelle.
    KorCartella *documento = nullptr;
    FlexBaseWindow *finestra = nullptr;
    KorAction *applicazione = nullptr;
    KDTabDati *indirizzi = nullptr;
};

} // namespace

// Label page

TEST_F(Etichette, the_label_page_shows_names_and_stores_ids_and_keeps_the_rest_literal)
{
    const QString n3100 = Racchiuso(F::CD_NAME_PREFIX);
    const QString n3101 = Racchiuso(F::CD_NAME_FIRSTNAME);
    const QString n3103 = Racchiuso(F::CD_NAME_FAMILYNAME);
    struct Caso
    {
        // The text as the record keeps it, with column ids in the brackets; "mostrato" is the same
        // text as it stands in the editor, with column names.
        QString memorizzato;
        QString mostrato;
    };
    // Only an unescaped bracket pair around a known id is translated. Escaped brackets, "<>", an
    // unclosed "<abc" and the unknown id 9999 stay as they are. In the last case the text is
    // a\\<3101>: the two backslashes are one escaped backslash, so the bracket after them is not
    // escaped and 3101 becomes a name.
    const Caso casi[] = {
        {QStringLiteral("<3100>\n<3101> <3103>"), n3100 + QLatin1Char('\n') + n3101 + ' ' + n3103},
        {QStringLiteral("\\<x\\> \\<3101\\>"), QStringLiteral("\\<x\\> \\<3101\\>")},
        {QStringLiteral("<> <abc"), QStringLiteral("<> <abc")},
        {QStringLiteral("<9999>"), QStringLiteral("<9999>")},
        {QStringLiteral("a\\\\<3101>"), QStringLiteral("a\\\\") + n3101},
    };
    // A round trip without editing: the stored text is loaded, shown and confirmed, and must come
    // back unchanged. Otherwise merely opening the dialog and pressing Ok would alter a label.
    for (const Caso &c : casi) {
        StruStampaEtichette parametri;
        parametri.testoLabel = c.memorizzato;
        DlgRubricaStampa dialogo(
            applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
        QTextEdit *testo = dialogo.PaginaLabel()->GetUi()->labelCompositionTextEdit;
        EXPECT_EQ(testo->toPlainText(), c.mostrato) << c.memorizzato.toStdString();
        dialogo.show();
        Ok(dialogo);
        EXPECT_EQ(parametri.testoLabel, c.memorizzato);
    }

    // Typed by the user: names become ids; a name in other letter case stays
    // text; a typed column id is stored escaped, so it prints as text; an id
    // of no column stays as typed.
    const Caso digitati[] = {
        {QStringLiteral("<3101>"), n3101},
        {n3101.toUpper(), n3101.toUpper()},
        {QStringLiteral("\\<3101\\>"), QStringLiteral("<3101>")},
        {QStringLiteral("<9999>"), QStringLiteral("<9999>")},
    };
    // Here "mostrato" is what is typed and "memorizzato" what must be stored.
    for (const Caso &c : digitati) {
        StruStampaEtichette parametri;
        DlgRubricaStampa dialogo(
            applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
        dialogo.show();
        // The page has to be in front before the editor can take the focus, since a widget on a
        // hidden tab does not get it.
        dialogo.MostraTab(dialogo.PaginaLabel());
        QTextEdit *testo = dialogo.PaginaLabel()->GetUi()->labelCompositionTextEdit;
        testo->setFocus();
        QTest::keyClicks(testo, c.mostrato);
        Ok(dialogo);
        EXPECT_EQ(parametri.testoLabel, c.memorizzato) << c.mostrato.toStdString();
    }
}

TEST_F(Etichette, a_double_click_inserts_at_the_cursor_and_a_renamed_column_shows_its_new_name)
{
    StruStampaEtichette parametri;
    parametri.testoLabel = QStringLiteral("AB");
    DlgRubricaStampa dialogo(
        applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
    dialogo.show();
    dialogo.MostraTab(dialogo.PaginaLabel());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    Ui::TabDisponiCampiLabel *ui = dialogo.PaginaLabel()->GetUi();
    QTextCursor cursore = ui->labelCompositionTextEdit->textCursor();
    // Position 1 lies between "A" and "B", so an insertion at either end of the text would be
    // noticed.
    cursore.setPosition(1);
    ui->labelCompositionTextEdit->setTextCursor(cursore);
    QListView *lista = ui->fieldsListView;
    // The list has the columns in the order of the view, so the position in the view is also the
    // row in the list.
    const int riga = indirizzi->GetListaViste().GetVista().GetPosByNcd(F::CD_ADDRESS_STREET);
    const QModelIndex voce = lista->model()->index(riga, 0);
    // The rectangle is computed from the scroll position, and the mouse events go to the viewport:
    // an entry further down must be scrolled into view first, or the click would land outside.
    lista->scrollTo(voce);
    QCoreApplication::processEvents();
    const QRect cella = lista->visualRect(voce);
    ASSERT_FALSE(cella.isEmpty());
    // The single click selects the entry and must insert nothing: the text expected below has the
    // field once after both clicks.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, cella.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, cella.center());
    EXPECT_EQ(ui->labelCompositionTextEdit->toPlainText(),
              QLatin1Char('A') + Racchiuso(F::CD_ADDRESS_STREET) + QLatin1Char('B'));
    Ok(dialogo);
    EXPECT_EQ(parametri.testoLabel, QStringLiteral("A<3243>B"));

    // The column renamed: shown by its new name, stored by the same id.
    ListaViste viste = indirizzi->GetListaViste();
    // The rename is made on a local copy of the view and is not written back to the table. The new
    // name can show up only because the dialog takes its names from the view passed to it.
    Vista vista = viste.GetVista();
    TipoColonna colonna = vista.GetColonnaByNcd(F::CD_ADDRESS_STREET);
    colonna.SetNomeCampo(QStringLiteral("Road"));
    vista.SetColonna(colonna, true);
    DlgRubricaStampa riaperto(applicazione, &parametri, vista, kIndirizzi, nullptr);
    EXPECT_EQ(riaperto.PaginaLabel()->GetUi()->labelCompositionTextEdit->toPlainText(),
              QStringLiteral("A<Road>B"));
    riaperto.show();
    Ok(riaperto);
    EXPECT_EQ(parametri.testoLabel, QStringLiteral("A<3243>B"));
}

// Label format page

TEST_F(Etichette, the_format_page_shows_centimetres_and_stores_rounded_hundredths)
{
    FormatoEtichette formato;
    // The values are hundredths of a centimetre, so 12345 would be 123.45 cm. The control stops at
    // 99.99, and Ok then stores 9999 although nobody touched the field.
    formato.margineFoglioSx = 12345; // above the control's range
    // The check box shows only on or off: the value 2 appears as off and is stored as 0 on Ok.
    formato.flowPrint = 2;
    formato.minFontSize = 9;
    DlgRubricaFormatiEtichette dialogo(&formato);
    Ui::TabPageSettingsLabel *ui = dialogo.Pagina()->GetUi();
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(ui->pageLeftMarginSpinBox->text(), QStringLiteral("99.99 cm"));
    EXPECT_EQ(ui->labelLeftMarginSpinBox->text(), QStringLiteral("0.10 cm"));
    EXPECT_FALSE(ui->arrangeLabelsRightToLeftCheckBox->isChecked());
    EXPECT_TRUE(ui->fontMinSizeSpinBox->isEnabled());

    QDoubleSpinBox *destro = ui->pageRightMarginSpinBox;
    destro->setFocus();
    destro->selectAll();
    // 0.29 times 100 is slightly less than 29 in floating point, so cutting off the decimals would
    // store 28. The value must be rounded to give the 29 expected below.
    QTest::keyClicks(destro, QStringLiteral("0.29"));
    QTest::keyClick(destro, Qt::Key_Tab);
    // Switching off "reduce to fit" disables the minimum size but does not clear it: the 9 set
    // above must still be in the record after Ok.
    QTest::mouseClick(ui->fontSizeReduceToFitCheckBox, Qt::LeftButton);
    EXPECT_FALSE(ui->fontMinSizeSpinBox->isEnabled());
    Ok(dialogo);
    EXPECT_EQ(formato.margineFoglioSx, 9999);
    EXPECT_EQ(formato.margineFoglioDx, 29);
    EXPECT_EQ(formato.flowPrint, 0);
    EXPECT_FALSE(formato.isCorpoAuto);
    EXPECT_EQ(formato.minFontSize, 9);
}

// Print page

TEST_F(Etichette, the_start_is_checked_against_the_format_chosen_in_the_combo)
{
    SalvaFormati();
    struct Caso
    {
        const char *formato;
        int orizzontale;
        int verticale;
        bool accettato;
    };
    // With 3 by 8 labels, column 4 and row 9 are just past the edge, while 3 and 8 are the last
    // label and still allowed.
    const Caso casi[] = {
        {"Labels 3x8", 4, 1, false},
        {"Labels 3x8", 1, 9, false},
        {"Labels 3x8", 3, 8, true},
        // The record still holds 3 by 8; the chosen format has one label.
        {"Single", 2, 1, false},
    };
    for (const Caso &c : casi) {
        StruStampaEtichette parametri;
        parametri.nomeFormatoSelezionato = QStringLiteral("Labels 3x8");
        DlgRubricaStampa dialogo(
            applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
        dialogo.show();
        Ui::TabStampaLabel *ui = dialogo.PaginaStampa()->GetUi();
        Scegli(ui->labelFormatComboBox, QLatin1String(c.formato));
        Imposta(ui->startPosHorizontalSpinBox, c.orizzontale);
        Imposta(ui->startPosVerticalSpinBox, c.verticale);
        strumenti.dialoghi.informazioni.clear();
        // The messages of the earlier cases are still in the list, so only those added after this
        // count belong to the current one.
        const int messaggi = Messaggi().size();
        Ok(dialogo);
        EXPECT_EQ(dialogo.isVisible(), !c.accettato) << c.formato << c.orizzontale << c.verticale;
        if (c.accettato) {
            // The page counts from 1 and the record from 0: column 3 is stored as 2 and row 8 as
            // 7.
            EXPECT_EQ(parametri.etichettaInizio, 2);
            EXPECT_EQ(parametri.rigaInizio, 7);
        } else {
            EXPECT_EQ(strumenti.dialoghi.informazioni,
                      QStringList(QStringLiteral("Value exceeding the number of existing labels")));
            EXPECT_EQ(Messaggi().mid(messaggi).size(), 1);
            // A refused Ok must leave the record untouched, including the format name, even in the
            // case where "Single" was chosen in the combo box.
            EXPECT_EQ(parametri.rigaInizio, 0);
            EXPECT_EQ(parametri.nomeFormatoSelezionato, QStringLiteral("Labels 3x8"));
            dialogo.reject();
        }
    }
}

TEST_F(Etichette, the_print_page_offers_tables_formats_and_starts_again_at_one)
{
    SalvaFormati();
    StruStampaEtichette parametri;
    parametri.nomeFormatoSelezionato = QStringLiteral("Gone");
    parametri.paramEstraiRighe.tabDatiId = kIndirizzi; // as the creator hands it
    // A row interval in the record stands for a selection made before the command. It is what
    // makes "Selected rows only" available, and only while the current table is chosen.
    parametri.daRiga = 2;
    parametri.aRiga = 4;
    parametri.usaIntervallo = true;
    DlgRubricaStampa dialogo(
        applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
    dialogo.show();
    Ui::TabStampaLabel *ui = dialogo.PaginaStampa()->GetUi();
    // A missing format selects the first one.
    EXPECT_EQ(ui->labelFormatComboBox->currentText(), QStringLiteral("Labels 3x8"));
    QStringList tabelle;
    for (int i = 0; i < ui->tableComboBox->count(); ++i)
        tabelle << ui->tableComboBox->itemText(i);
    EXPECT_EQ(
        tabelle,
        QStringList(
            {QStringLiteral("(Current)"), QStringLiteral("Addresses"), QStringLiteral("Groups")}));
    EXPECT_EQ(ui->tableComboBox->currentIndex(), 0);
    EXPECT_TRUE(ui->selectedRowsOnlyCheckBox->isEnabled());

    // Another table: its fields on the label page; "Selected rows only" off.
    // The texts the combo boxes of a page offer.
    const auto offerti = [](QWidget *pagina) {
        // Gathers the entries of all combo boxes below a page at any depth, so the filter and sort
        // pages can be checked without knowing their forms.
        QStringList testi;
        for (QComboBox *combo : pagina->findChildren<QComboBox *>()) {
            for (int i = 0; i < combo->count(); ++i)
                testi << combo->itemText(i);
        }
        return testi;
    };
    // The street is a column only of Addresses and the membership type only of Groups, so the two
    // names tell which table's fields a page offers.
    const QString via = Nome(F::CD_ADDRESS_STREET);
    const QString tipo = documento->GetDataUnit(kGruppi)
                             ->GetListaViste()
                             .GetVista()
                             .GetColonnaByNcd(F::CD_MEMBERSHIP_TYPE)
                             .GetNomeCampo();
    EXPECT_TRUE(offerti(dialogo.PaginaFiltra()).contains(via));
    Scegli(ui->tableComboBox, QStringLiteral("Groups"));
    EXPECT_FALSE(ui->selectedRowsOnlyCheckBox->isEnabled());
    EXPECT_EQ(dialogo.PaginaLabel()->GetUi()->fieldsListView->model()->rowCount(),
              documento->GetDataUnit(kGruppi)->GetListaViste().GetVista().Count());
    for (QWidget *pagina : {static_cast<QWidget *>(dialogo.PaginaFiltra()),
                            static_cast<QWidget *>(dialogo.PaginaOrdina())}) {
        EXPECT_TRUE(offerti(pagina).contains(tipo)) << pagina->metaObject()->className();
        EXPECT_FALSE(offerti(pagina).contains(via)) << pagina->metaObject()->className();
    }
    Scegli(ui->tableComboBox, QStringLiteral("(Current)"));
    EXPECT_TRUE(ui->selectedRowsOnlyCheckBox->isEnabled());
    EXPECT_TRUE(offerti(dialogo.PaginaOrdina()).contains(via));
    EXPECT_EQ(dialogo.PaginaLabel()->GetUi()->fieldsListView->model()->rowCount(),
              indirizzi->GetListaViste().GetVista().Count());

    Imposta(ui->copiesCountSpinBox, 3);
    Imposta(ui->startPosHorizontalSpinBox, 2);
    Ok(dialogo);
    EXPECT_EQ(parametri.copie, 3);
    EXPECT_EQ(parametri.etichettaInizio, 1);
    // "(Current)" is stored as 0 and not as the id 100, even though the dialog was opened on that
    // table.
    EXPECT_EQ(parametri.tabDatiIdEtichette, 0);
    EXPECT_EQ(parametri.nomeFormatoSelezionato, QStringLiteral("Labels 3x8"));

    DlgRubricaStampa riaperto(
        applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
    Ui::TabStampaLabel *di = riaperto.PaginaStampa()->GetUi();
    // The record holds 3 copies and start column 1 (the second) from the first dialog, yet the new
    // dialog shows 1 everywhere: these values are stored for one print and not offered again.
    EXPECT_EQ(di->copiesCountSpinBox->value(), 1);
    EXPECT_EQ(di->startPosHorizontalSpinBox->value(), 1);
    EXPECT_EQ(di->startPosVerticalSpinBox->value(), 1);

    // Without a selection of the command "Selected rows only" stays off.
    StruStampaEtichette senza;
    DlgRubricaStampa intero(
        applicazione, &senza, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
    EXPECT_FALSE(intero.PaginaStampa()->GetUi()->selectedRowsOnlyCheckBox->isEnabled());
}

TEST_F(Etichette, change_edits_the_chosen_format_and_saves_it_in_the_document)
{
    SalvaFormati();
    StruStampaEtichette parametri;
    parametri.nomeFormatoSelezionato = QStringLiteral("Labels 3x8");
    DlgRubricaStampa dialogo(
        applicazione, &parametri, indirizzi->GetListaViste().GetVista(), kIndirizzi, nullptr);
    dialogo.show();
    Ui::TabStampaLabel *ui = dialogo.PaginaStampa()->GetUi();
    int mostrate = 0;
    // One step for each format dialog to come, in order: the first leaves with Escape, the second
    // sets 2 columns and confirms. The guide must exist before the click, because the click does
    // not return until the dialog it opens is closed.
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
                                       auto *dlg = qobject_cast<DlgRubricaFormatiEtichette *>(w);
                                       ASSERT_TRUE(dlg);
                                       mostrate =
                                           dlg->Pagina()->GetUi()->numberColumnsSpinBox->value();
                                       QTest::keyClick(dlg, Qt::Key_Escape);
                                   },
                                   [&](QWidget *w) {
                                       auto *dlg = qobject_cast<DlgRubricaFormatiEtichette *>(w);
                                       ASSERT_TRUE(dlg);
                                       Imposta(dlg->Pagina()->GetUi()->numberColumnsSpinBox, 2);
                                       Ok(*dlg);
                                   }});
    QTest::mouseClick(ui->labelFormatButton, Qt::LeftButton);
    EXPECT_EQ(mostrate, 3);
    IPreferiti formati;
    // The formats are loaded again from the application, so the check sees what is stored in the
    // document and not what the page holds: after Escape it must still be 3 columns.
    applicazione->InitPreferitiFormatiEtichette(formati);
    FormatoEtichette letto;
    ASSERT_TRUE(formati.LeggiPreferito(QStringLiteral("Labels 3x8"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 3);

    QTest::mouseClick(ui->labelFormatButton, Qt::LeftButton);
    EXPECT_EQ(guida.Eseguiti(), 2);
    applicazione->InitPreferitiFormatiEtichette(formati);
    ASSERT_TRUE(formati.LeggiPreferito(QStringLiteral("Labels 3x8"), letto));
    EXPECT_EQ(letto.nrLabelOriz, 2);
    EXPECT_EQ(ui->labelFormatComboBox->currentText(), QStringLiteral("Labels 3x8"));
    // The start is checked against the edited format: 3 across is now too far.
    Imposta(ui->startPosHorizontalSpinBox, 3);
    Ok(dialogo);
    EXPECT_TRUE(dialogo.isVisible());
    dialogo.reject();
}

// Creator

TEST_F(Etichette, the_creator_takes_the_selection_the_address_template_and_the_orientation)
{
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_TRUE(pagina);
    // Depends on SetUp having brought the address page to the front; the creator takes its rows
    // from the selection in the window's current page.
    ASSERT_EQ(pagina->GetTabDati(), indirizzi);
    QAbstractItemView *vista = pagina->GetTableView();
    QAbstractItemModel *modello = vista->model();
    // Asks the window for a new creator at each call, so it reflects the selection of that moment.
    // The caller owns the result, which is null if the editor is of another class.
    const auto crea = [this] {
        return std::unique_ptr<EtichetteCreator>(qobject_cast<EtichetteCreator *>(
            finestra->PreferitiGetEditor(QStringLiteral("RubricaStampaEtichette"))));
    };
    // A rectangle of cells that is not the whole table: its rows only.
    vista->setCurrentIndex(modello->index(2, 3));
    vista->selectionModel()->select(QItemSelection(modello->index(2, 3), modello->index(5, 4)),
                                    QItemSelectionModel::ClearAndSelect);
    std::unique_ptr<EtichetteCreator> parziale = crea();
    ASSERT_TRUE(parziale);
    EXPECT_TRUE(parziale->Parametri().usaIntervallo);
    // Rows count from 0 and both ends are included: cells from row 2 to row 5 give 2 and 5, four
    // rows. The selected columns 3 and 4 play no part.
    EXPECT_EQ(parziale->Parametri().daRiga, 2);
    EXPECT_EQ(parziale->Parametri().aRiga, 5);
    EXPECT_EQ(parziale->Parametri().testoLabel,
              QStringLiteral("<3100>\n<3101> <3103>\n<3155>\n<3243>\n<3242>\n<3241>\n"
                             "<3246> <3244>\n<3247>"));
    // One cell: the whole table.
    vista->selectionModel()->select(modello->index(1, 3), QItemSelectionModel::ClearAndSelect);
    std::unique_ptr<EtichetteCreator> intero = crea();
    ASSERT_TRUE(intero);
    EXPECT_FALSE(intero->Parametri().usaIntervallo);
    EXPECT_EQ(intero->Parametri().daRiga, -1);
    // The report type follows the orientation at the time of the call: 2 upright, 1 landscape.
    // Changing the record afterwards is enough, without a new creator.
    EXPECT_EQ(intero->GetTipoReport(), 2);
    intero->Parametri().isLandscape = true;
    EXPECT_EQ(intero->GetTipoReport(), 1);
}

TEST_F(Etichette, a_record_naming_a_deleted_table_shows_the_last_fields_and_stores_zero)
{
    Vista vista = indirizzi->GetListaViste().GetVista();
    EtichetteCreator creator(
        applicazione, indirizzi, IntervalloTabella(vista, 0, INT_MAX, 0, INT_MAX));
    // Neither table has the id 777, so the record points at a table that does not exist. The
    // dialog must fall back to the fields of the view the creator was given and, on Ok, replace
    // the id with 0.
    creator.Parametri().tabDatiIdEtichette = 777;
    int righeCampi = -1;
    QString tabella;
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
        auto *dlg = qobject_cast<DlgRubricaStampa *>(w);
        ASSERT_TRUE(dlg);
        righeCampi = dlg->PaginaLabel()->GetUi()->fieldsListView->model()->rowCount();
        tabella = dlg->PaginaStampa()->GetUi()->tableComboBox->currentText();
        Ok(*dlg);
    }});
    ASSERT_TRUE(creator.ModificaParametri(nullptr));
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(righeCampi, vista.Count());
    EXPECT_EQ(tabella, QStringLiteral("(Current)"));
    EXPECT_EQ(creator.Parametri().tabDatiIdEtichette, 0);
}

// End to end: the address book's labels menu, the dialog, the preview, a PDF.

TEST_F(Etichette,
       print_from_the_labels_menu_gives_every_address_in_the_template_order_on_three_columns)
{
    SalvaFormati();
    QMenu *menu = finestra->GetMenuEtichette();
    ASSERT_TRUE(menu);
    QAction *stampa = nullptr;
    // The entry is found by its visible text, so renaming it in the menu breaks the test at the
    // assertion below.
    for (QAction *voce : menu->actions()) {
        if (voce->text() == QStringLiteral("Print..."))
            stampa = voce;
    }
    ASSERT_TRUE(stampa);
    QString titolo;
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
        auto *dlg = qobject_cast<DlgRubricaStampa *>(w);
        ASSERT_TRUE(dlg);
        titolo = dlg->windowTitle();
        Ok(*dlg);
    }});
    // The trigger returns only after the guide has confirmed the dialog, hence the guide is set up
    // before it.
    stampa->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_TRUE(titolo.contains(QStringLiteral("Print labels"))) << titolo.toStdString();
    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    ASSERT_TRUE(anteprima);
    // The window can be there before its pages are laid out. Counting pages or exporting earlier
    // could catch an unfinished report, so the test waits up to ten seconds for both conditions.
    ASSERT_TRUE(QTest::qWaitFor(
        [anteprima] { return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete(); },
        10000));

    // Every address makes one label: 24 labels of 3 by 8 fill one sheet.
    EXPECT_EQ(anteprima->GetNumeroPagine(), 1);

    SalvaIn salva;
    salva.file = QDir(cartella.path()).filePath(QStringLiteral("labels.pdf"));
    // The previous dialogs are put back right after the export, because "salva" is a local object
    // and the global pointer must not outlive it.
    IDialoghiTabelle *tabellePrima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&salva);
    anteprima->pdfAction()->trigger();
    IDialoghiTabelle::Set(tabellePrima);
    const QString file = salva.file;
    ASSERT_TRUE(QFile::exists(file));
    QProcess testo;
    // With -raw the text comes in the order in which it was written to the page, which keeps the
    // lines of a label together; "-" sends it to standard output. The tool must be installed: if
    // it cannot start, the wait below fails.
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(testo.readAllStandardOutput());
    for (int i = 1; i <= kIndirizziEtichetta; ++i) {
        const QString n = QString::number(i);
        const int nome =
            pdf.indexOf(QStringLiteral("Mx\nFirst") + n + QStringLiteral(" Family") + n);
        // Each search starts from the previous hit. "Street1" is also the beginning of "Street10",
        // but from the name of address 1 onwards its own street comes first.
        const int via = pdf.indexOf(QStringLiteral("Street") + n, nome);
        const int citta = pdf.indexOf(QStringLiteral("Z") + n + QStringLiteral(" Town") + n, via);
        EXPECT_GE(nome, 0) << i;
        EXPECT_GT(via, nome) << i;
        EXPECT_GT(citta, via) << i;
    }
    if (HasFailure())
        std::cout << pdf.toStdString();

    // Three label columns: the first page's picture has ink in three bands.
    QProcess immagine;
    const QString base = QDir(cartella.path()).filePath(QStringLiteral("labels"));
    // Only the first page is drawn, at 30 dots per inch, enough to tell ink from paper. With
    // -singlefile no page number is added, so the picture is called "labels.png".
    immagine.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-f"),
                    QStringLiteral("1"),
                    QStringLiteral("-l"),
                    QStringLiteral("1"),
                    QStringLiteral("-r"),
                    QStringLiteral("30"),
                    QStringLiteral("-png"),
                    QStringLiteral("-singlefile"),
                    file,
                    base});
    ASSERT_TRUE(immagine.waitForFinished(30000));
    const QImage foglio(base + QStringLiteral(".png"));
    ASSERT_FALSE(foglio.isNull());
    // Ink columns closer than a tenth of the page belong to one label column.
    const int distacco = foglio.width() / 10;
    int bande = 0;
    // Starting a full page width to the left makes the first dark column count as a new band,
    // wherever it lies.
    int ultimo = -foglio.width();
    for (int x = 0; x < foglio.width(); ++x) {
        bool scuro = false;
        for (int y = 0; y < foglio.height() && !scuro; ++y)
            scuro = qGray(foglio.pixel(x, y)) < 128;
        if (!scuro)
            continue;
        // In a picture 248 pixels wide the gap is 24: dark columns at 60 and 70 are one band,
        // while a jump from 70 to 100 starts the next one.
        if (x - ultimo > distacco)
            ++bande;
        // Moved on at every dark column, so the distance is measured from the last ink and not
        // from the start of the band; a wide label is not split.
        ultimo = x;
    }
    EXPECT_EQ(bande, 3);
}
