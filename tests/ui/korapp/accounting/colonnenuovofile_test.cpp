// The address and quantity columns of a double-entry file as a user meets
// them: a new file made with the options, saved and opened in the main
// window; "Tools > Add new functionalities..." on a file whose flag is on but
// whose columns are missing.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The XML names of the columns of the table's view.
QStringList Colonne(const KDTabDati *tabella, int vista = 1)
{
    QStringList nomi;
    if (!tabella || !tabella->GetListaViste().EsisteVista(vista))
        return nomi;
    const Vista v = tabella->GetListaViste().GetVista(vista);
    for (const TipoColonna &c : v.GetColonne())
        nomi << c.GetNomeCampoXML();
    return nomi;
}

class ColonneNuovoFile : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        InstallaDialoghiConta();
        Avvia(&risposte);
    }

    // A new double-entry file with the options, saved, opened in the window.
    KorDataWindow *Apri(const QString &nome,
                        bool indirizzi,
                        bool quantita,
                        const std::function<void(KorCartella *)> &prepara = nullptr)
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        parametri.indirizziInTabConti = indirizzi;
        parametri.colonneQuantita = quantita;
        KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!doc)
            return nullptr;
        if (prepara)
            prepara(doc);
        const bool salvato = amb.Salva(doc, nome);
        amb.mgr.RilasciaCartella(doc, false);
        const QString percorso = documenti.filePath(nome);
        if (!salvato || !QFile::copy(amb.Percorso(nome), percorso) || !finestra->open(percorso))
            return nullptr;
        QCoreApplication::processEvents();
        for (KorDataWindow *kdw : finestra->GetWindowManager()->korWindowList())
            if (QFileInfo(kdw->GetCartella()->GetNomeFile()) == QFileInfo(percorso))
                return kdw;
        return nullptr;
    }

    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/colonne-XXXXXX")};
    appstest::RisposteSi risposte;
};

// "Tools > Add new functionalities..." as the user picks it: the entries
// the list shows; the entry with the text scelta is clicked and OK pressed
// (none given: the list is cancelled).
QStringList AggiungiFunzionalita(kor80 *finestra, const QString &scelta)
{
    QAction *comando = nullptr;
    for (QAction *a : finestra->findChildren<QAction *>())
        if (a->text() == QLatin1String("Add ne&w functionalities..."))
            comando = a;
    if (!comando)
        return {QStringLiteral("no command")};
    QStringList voci;
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        auto *lista = d->findChild<QListView *>(QStringLiteral("valuesListView"));
        if (!lista) {
            d->close();
            return;
        }
        const QAbstractItemModel *modello = lista->model();
        for (int r = 0; r < modello->rowCount(); ++r) {
            const QModelIndex voce = modello->index(r, lista->modelColumn());
            voci << voce.data().toString();
            if (voci.last() == scelta)
                QTest::mouseClick(lista->viewport(),
                                  Qt::LeftButton,
                                  Qt::NoModifier,
                                  lista->visualRect(voce).center());
        }
        if (scelta.isEmpty())
            korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
        else
            korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    comando->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return guida.Eseguiti() == 1; }, 5000));
    QCoreApplication::processEvents();
    return voci;
}

const QString kIndirizzi = QStringLiteral("Add Address columns in Accounts table");

// A new file made with the options has their columns, saved and read back:
// Accounts its address view with the payment term, Transactions the
// quantity and unit price; the command is no longer offered.
TEST_F(ColonneNuovoFile, a_new_file_with_the_options_has_their_columns)
{
    KorDataWindow *kdw = Apri(QStringLiteral("opzioni.ac2"), true, true);
    ASSERT_NE(kdw, nullptr);
    KorCartella *cartella = kdw->GetCartella();
    auto *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
    ASSERT_NE(conta, nullptr);
    EXPECT_TRUE(conta->GetDatiBaseConta().conIndirizziInTabConti);
    EXPECT_TRUE(conta->GetDatiBaseConta().conColonneQuantita);
    const KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    const QStringList indirizzi = Colonne(conti, 21);
    for (const char *nome : {"FamilyName", "Street", "PostalCode", "Locality", "PaymentTermInDays"})
        EXPECT_TRUE(indirizzi.contains(QLatin1String(nome))) << nome;
    const QStringList movimenti = Colonne(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
    for (const char *nome : {"ItemsId", "Quantity", "ReferenceUnit", "UnitPrice"})
        EXPECT_TRUE(movimenti.contains(QLatin1String(nome))) << nome;
    const QStringList scheda = Colonne(cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO));
    EXPECT_TRUE(scheda.contains(QStringLiteral("Quantity")));

    // The page of the address view shows them.
    TabDatiView *pagina = kdw->ShowKorDataUnit(const_cast<KDTabDati *>(conti), -1, 0);
    ASSERT_NE(pagina, nullptr);
    pagina->CambiaVista(21);
    QStringList intestazioni;
    const QAbstractItemModel *modello = pagina->GetTableView()->model();
    for (int c = 0; c < modello->columnCount(); ++c)
        intestazioni << modello->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(intestazioni.join('|').contains(QLatin1String("Postal")))
        << intestazioni.join('|').toStdString();

    EXPECT_FALSE(AggiungiFunzionalita(finestra.get(), QString()).contains(kIndirizzi));
}

// A file whose address flag is on but whose address view is missing: the
// command is offered and adds the view and its columns as one undo step.
TEST_F(ColonneNuovoFile, the_address_command_adds_what_is_missing_whatever_the_flag)
{
    KorDataWindow *kdw = Apri(QStringLiteral("senza_vista.ac2"), true, false, [](KorCartella *c) {
        KDTabDati *conti = c->GetDataUnit(ContBase::ID_TAB_CONTI);
        ListaViste viste = conti->GetListaViste();
        viste.RimuoviVista(21);
        conti->SetListaViste(viste);
    });
    ASSERT_NE(kdw, nullptr);
    KorCartella *cartella = kdw->GetCartella();
    auto *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
    ASSERT_TRUE(conta->GetDatiBaseConta().conIndirizziInTabConti);
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_FALSE(conti->GetListaViste().EsisteVista(21));
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();

    const QStringList offerte = AggiungiFunzionalita(finestra.get(), kIndirizzi);
    EXPECT_TRUE(offerte.contains(kIndirizzi)) << offerte.join('|').toStdString();
    EXPECT_TRUE(Colonne(conti, 21).contains(QStringLiteral("PaymentTermInDays")));
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    EXPECT_FALSE(AggiungiFunzionalita(finestra.get(), QString()).contains(kIndirizzi));
}

} // namespace
