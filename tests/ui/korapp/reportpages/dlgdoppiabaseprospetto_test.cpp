// The accounting report dialog of double-entry files over files saved with
// the file writer: the base page's enabling rules and grouping columns, the
// browse button, and the dialog on a copy behind the accounting answerer.
#include "ui/korapp/reportpages/dlgdoppiabaseprospetto.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using paginetest::Scegli;

// The dialog gets a pointer to parametri, so a test sets the record's starting values before
// Mostra and reads the results from the same record. Some fields change at the click
// (tipoProspetto), while the grouping column is checked after Ok. Mostra must come before the
// other helpers, which reach into dialogo.
class Prospetto : public paginetest::DocumentoPagine
{
protected:
    void Mostra(ContBase *conta)
    {
        // Shown without a modal loop, so the test body goes on and can operate the widgets
        // directly.
        dialogo = std::make_unique<DlgDoppiabaseProspetto>(conta, &parametri);
        dialogo->show();
    }
    template<typename T>
    T *W(const char *nome)
    {
        // Looks up by object name and type together. The names must match exactly, uneven capitals
        // included, as in "SoloTotCheckBox" and "periodoAnnoCompletocheckBox"; otherwise the
        // result is null.
        return dialogo->findChild<T *>(QLatin1String(nome));
    }
    void Ok() { dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click(); }
    QStringList Colonne()
    {
        QStringList nomi;
        auto *combo = W<QComboBox>("ncdContiComboBox");
        for (int i = 0; i < combo->count(); ++i)
            nomi << combo->itemText(i);
        return nomi;
    }
    bool RigaFileAttiva()
    {
        // True when the three widgets are enabled together, so a false result means at least one
        // is disabled, not that the whole row is.
        return W<QLineEdit>("fileProspettoLineEdit")->isEnabled()
               && W<QPushButton>("fileProspettoButton")->isEnabled()
               && W<QCheckBox>("mancaRagrCheckBox")->isEnabled();
    }

    dlgtest::Risponditori risponditori;
    ProspettoParam parametri;
    // Declared last and therefore destroyed first, while the record it points to still exists.
    std::unique_ptr<DlgDoppiabaseProspetto> dialogo;
};

// Walks through one open dialog, so each step starts from the state the previous one left. The
// record is read right after the clicks, without OK.
TEST_F(Prospetto, the_kind_of_report_enables_the_file_row_and_totals_only_the_include_boxes)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    Mostra(conta);
    QTabWidget *tab = dialogo->GetTabWidget();
    ASSERT_EQ(tab->count(), 3);
    EXPECT_EQ(tab->tabText(0), QStringLiteral("Base"));
    EXPECT_EQ(tab->tabText(1), QStringLiteral("Period"));
    EXPECT_EQ(tab->tabText(2), QStringLiteral("Subdivision"));
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Accounting report"));
    EXPECT_TRUE(W<QRadioButton>("reportAccountsRadioButton")->isChecked());
    EXPECT_FALSE(RigaFileAttiva());
    EXPECT_FALSE(W<QComboBox>("ncdContiComboBox")->isEnabled());

    dlgtest::Spunta(W<QRadioButton>("reportExternalRadioButton"));
    EXPECT_EQ(parametri.tipoProspetto, ProspettoParam::ProspettoDaFile);
    EXPECT_TRUE(RigaFileAttiva());
    // No file that names accounts: the grouping column is chosen here.
    EXPECT_TRUE(W<QComboBox>("ncdContiComboBox")->isEnabled());
    // Leaving the external kind must disable the file row again, not just leave it as it was.
    dlgtest::Spunta(W<QRadioButton>("reportByClassRadioButton"));
    EXPECT_EQ(parametri.tipoProspetto, ProspettoParam::ProspettoPerClasse);
    EXPECT_FALSE(RigaFileAttiva());

    auto *totali = W<QCheckBox>("SoloTotCheckBox");
    dlgtest::Spunta(totali);
    EXPECT_TRUE(parametri.opzioneSoloTotali);
    EXPECT_FALSE(W<QCheckBox>("conMovCheckBox")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>("saldoZeroCheckBox")->isEnabled());
    // The second click unticks the box, and the two include boxes must come back.
    dlgtest::Spunta(totali);
    EXPECT_TRUE(W<QCheckBox>("conMovCheckBox")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>("saldoZeroCheckBox")->isEnabled());

    // The segment headers of this dialog: Code and Description only.
    EXPECT_EQ(W<QComboBox>("intestazioneSegmentiComboBox")->count(), 2);
    // A period on page 2 hides the whole-year box of page 3.
    tab->setCurrentIndex(2);
    dlgtest::Spunta(W<QRadioButton>("suddivisionePeriodoRadioButton"));
    // isHidden tells whether the box itself was hidden. isVisible would also be false whenever
    // another tab is in front, as it is after the switch to page 1 below.
    auto *anno = W<QCheckBox>("periodoAnnoCompletocheckBox");
    EXPECT_FALSE(anno->isHidden());
    tab->setCurrentIndex(1);
    dlgtest::Spunta(W<QRadioButton>("periodSelectionRadioButton"));
    EXPECT_TRUE(anno->isHidden());
    dlgtest::Spunta(W<QRadioButton>("periodAllRadioButton"));
    EXPECT_FALSE(anno->isHidden());
}

TEST_F(Prospetto, only_named_grouping_and_user_text_columns_are_offered)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    KDTabDati *conti = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    // The columns are added before Mostra so that they exist when the dialog is built. "Area" is
    // text and is offered; "Weight" is a number and is not. "Description" shows that a built-in
    // text column does not qualify by its type alone.
    conti->AggiungiCampo(
        TipoColonna(QStringLiteral("Area"), 4097, TipoDefCampo(TipoDefCampo::TESTO)));
    conti->AggiungiCampo(
        TipoColonna(QStringLiteral("Weight"), 4098, TipoDefCampo(TipoDefCampo::NUMERO)));
    conti->AggiungiCampo(TipoColonna(QString(), 4099, TipoDefCampo(TipoDefCampo::TESTO)));
    parametri.tipoProspetto = ProspettoParam::ProspettoDaFile;
    // Starts on the added column, so the combo must open on "Area". Choosing "Gr" and pressing OK
    // then has to replace 4097 with 1014.
    parametri.ncdGRConti = 4097;
    Mostra(conta);
    const QStringList colonne = Colonne();
    EXPECT_TRUE(colonne.contains(QStringLiteral("Area")));
    EXPECT_FALSE(colonne.contains(QStringLiteral("Weight")));
    EXPECT_TRUE(colonne.contains(QStringLiteral("Gr1")));
    EXPECT_FALSE(colonne.contains(QStringLiteral("Description")));
    EXPECT_EQ(W<QComboBox>("ncdContiComboBox")->currentText(), QStringLiteral("Area"));
    Scegli(W<QComboBox>("ncdContiComboBox"), QStringLiteral("Gr"));
    Ok();
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(parametri.ncdGRConti, 1014);
}

TEST_F(Prospetto, without_a_categories_table_the_list_is_empty_and_gr1_is_stored)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    // The precondition of the test: this document has no categories table, yet the record below
    // asks for it.
    ASSERT_EQ(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), nullptr);
    parametri.tabIdVisibile = ContBase::ID_TAB_CATEGORIE;
    // Starts from a value other than the expected one, so the 1015 read at the end must have been
    // written by the dialog: OK is accepted with an empty list and does not keep 1014.
    parametri.ncdGRConti = 1014;
    Mostra(conta);
    EXPECT_TRUE(Colonne().isEmpty());
    Ok();
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(parametri.ncdGRConti, 1015);
}

TEST_F(Prospetto, browse_stores_a_file_of_the_document_folder_and_refuses_one_outside)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    // Creates just the subfolder; layout.ac2 itself is not written by this test.
    QDir(amb.cartella).mkpath(QStringLiteral("report"));
    parametri.tipoProspetto = ProspettoParam::ProspettoDaFile;
    // The doubled backslash is a C++ escape, so the stored name holds a single one.
    parametri.csFileProsp = QStringLiteral("old\\layout.ac2");
    Mostra(conta);
    // A stored name with backslashes is read with slashes.
    EXPECT_EQ(W<QLineEdit>("fileProspettoLineEdit")->text(), QStringLiteral("old/layout.ac2"));

    // The answer the file question will give, set before the click that asks it. It is an absolute
    // path, while the record must receive the part below the document's folder,
    // "report/layout.ac2".
    risponditori.dialoghi.rispostaApri =
        QDir(amb.cartella).filePath(QStringLiteral("report/layout.ac2"));
    QTest::mouseClick(W<QPushButton>("fileProspettoButton"), Qt::LeftButton);
    EXPECT_EQ(parametri.csFileProsp, QStringLiteral("report/layout.ac2"));
    EXPECT_EQ(W<QLineEdit>("fileProspettoLineEdit")->text(), QStringLiteral("report/layout.ac2"));

    QString testo;
    // Must exist before the click: the refusal message is modal and holds up the click until the
    // guide has read its text and pressed OK.
    korvel::GuidaModale guida({dlgtest::LeggiEPremi(&testo, QStringLiteral("OK"))});
    risponditori.dialoghi.rispostaApri =
        QDir::cleanPath(amb.cartella + QStringLiteral("/../altrove.ac2"));
    QTest::mouseClick(W<QPushButton>("fileProspettoButton"), Qt::LeftButton);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_TRUE(testo.startsWith(
        QStringLiteral("The accounting report file must be in the folder of this document")));
    // The refused choice leaves the earlier accepted name in place.
    EXPECT_EQ(parametri.csFileProsp, QStringLiteral("report/layout.ac2"));
    // One question for each of the two clicks: after the refusal the file question is not asked
    // again.
    EXPECT_EQ(risponditori.dialoghi.domandeFile, 2);
}

TEST_F(Prospetto, cancel_through_the_answerer_keeps_the_record_as_it_was)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    // Done before the snapshot, so that what it sets is already part of the text compared later.
    parametri.parametriViste.Inizializza();
    // Comparing the written XML covers the fields that ScriviXml writes, not just the two choices
    // changed in the dialog.
    const QString prima = xmltest::Testo(parametri.ScriviXml());
    DialoghiContaFinestra reali;
    QString nome;
    {
        // Prospetto returns only after its dialog closes, so the clicks are handed over in advance
        // and run while it is open.
        korvel::GuidaModale guida({[](QWidget *d) {
            dlgtest::Spunta(
                d->findChild<QRadioButton *>(QStringLiteral("reportByClassRadioButton")));
            // Brings the third page to the front before clicking a radio button that sits on it.
            d->findChild<QTabWidget *>()->setCurrentIndex(2);
            dlgtest::Spunta(
                d->findChild<QRadioButton *>(QStringLiteral("suddivisionePeriodoRadioButton")));
            korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
        }});
        EXPECT_FALSE(reali.Prospetto(conta, parametri, nullptr, nome, nullptr, nullptr));
        EXPECT_EQ(guida.Eseguiti(), 1);
        // In the first test the same radio button changed the dialog's record at once. Here the
        // caller's record must be unchanged, which holds only if the dialog did not work on it
        // directly.
        EXPECT_EQ(xmltest::Testo(parametri.ScriviXml()), prima);
    }

    // The counterpart with OK: the same choice must now reach the caller's record, which shows
    // that the unchanged text above came from Cancel and not from clicks without effect.
    korvel::GuidaModale accetta({[](QWidget *d) {
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("reportByClassRadioButton")));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    EXPECT_TRUE(reali.Prospetto(conta, parametri, nullptr, nome, nullptr, nullptr));
    EXPECT_EQ(parametri.tipoProspetto, ProspettoParam::ProspettoPerClasse);
}

} // namespace
