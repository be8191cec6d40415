// "Check Accounting" on the offscreen platform, over double-entry files saved
// with the file writer: the dialog from the window's command with app files
// installed in the catalogue, and what the recheck (Shift+F9) then runs.
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/pr2app.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "korapp/filtri/addonslibrary.h"
#include "ui/korapp/apps/appcontrollo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// Fixture that installs three check apps, opens a saved accounting file in its window and leaves
// the tests two ways in. Controlla drives the real dialog through the window's action, while
// Scrivi stores the parameters directly, for choices the dialog would not offer. Salvato reads
// back what was stored, and MessaggiApp reduces the message list to what the check apps produced.
class ControllaContaFinestra : public FinestreContaProva
{
protected:
    ControllaContaFinestra() : FinestreContaProva(QStringLiteral("controllaconta")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiConta::Set(&reali);
        // Undone in TearDown, where the check extension of ContBase is set back to null so that it
        // does not outlive the test.
        AppControllo::Installa();
        const QString apps = Pr2App::GetPath(Pr2App::PATH_APPS_UTENTE);
        ASSERT_FALSE(apps.isEmpty());
        QDir().mkpath(apps);
        // The app types decide what can be offered to the 100-type file. "100.*" and "100" fit it,
        // "110.*" does not, so spenta is kept out by its disabled flag alone and cassa by its type
        // alone.
        doppia = App(apps, "doppia.js", "Double-entry check", "100.*", "check ran");
        spenta = App(apps, "spenta.js", "Disabled check", "100", "disabled ran");
        cassa = App(apps, "cassa.js", "Cash book check", "110.*", "cash ran");
        // App enables what it installs, so this one has to be switched off afterwards.
        Abilita(spenta, false);
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        finestra = qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, QStringLiteral("conta.ac2"), true));
        ASSERT_NE(finestra, nullptr);
    }
    void TearDown() override
    {
        // Runs even when SetUp stopped at a fatal assertion. The area is closed first, while the
        // dialog answerer and the check extension are still in place.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
        ContBase::SetFunzioneEstensioneControllo(nullptr);
        QFile::remove(AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("apps.cfg"));
        for (const QString &f : {doppia, spenta, cassa})
            QFile::remove(f);
    }
    // An app file with its header, installed; its exec returns risultato.
    QString App(const QString &cartella, const char *nome, const char *descrizione, const char *tipi,
                const char *risultato)
    {
        const QString percorso = QDir(cartella).filePath(QLatin1String(nome));
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The four values are filled in by one arg call, in a single pass. For doppia.js this
        // gives the id ch.test.doppia.js and an exec that returns "check ran", the text
        // MessaggiApp later looks for.
        file.write(QStringLiteral("// @id = ch.test.%1\n// @description = %2\n// @doctype = %3\n"
                                  "// @task = accounting.check\nfunction exec() { return \"%4\"; }\n")
                       .arg(QLatin1String(nome), QLatin1String(descrizione), QLatin1String(tipi),
                            QLatin1String(risultato))
                       .toUtf8());
        // Closing flushes the buffered text, so the script is complete on disk before Abilita
        // builds a catalogue.
        file.close();
        // The catalogue lists the scripts of the user's apps folder, disabled
        // until enabled.
        Abilita(percorso, true);
        return percorso;
    }
    // Builds a fresh catalogue at each call and saves it, so the flag passes through the stored
    // state and not through a shared object. The script must already lie in a folder the catalogue
    // lists; otherwise the assertion leaves this method without saving.
    static void Abilita(const QString &percorso, bool abilitato)
    {
        SystemAddonsLibrary catalogo;
        ASSERT_NE(catalogo.TrovaFiltro(percorso), nullptr) << percorso.toStdString();
        catalogo.SetEnabled(percorso, abilitato);
        EXPECT_TRUE(catalogo.Save());
    }
    // Reads the XML kept under the same key and row list that Scrivi writes. It returns a value,
    // so a missing entry is reported with EXPECT and the parameters keep what LeggiXml makes of an
    // empty element.
    Parametri_ControllaConta Salvato() const
    {
        Parametri_ControllaConta parametri;
        QDomDocument xml(QStringLiteral("xmldata"));
        EXPECT_TRUE(cartella->TabellaImpostazioni()->GetRigaList(RigaList::IdListaBase).GetValoreChiaviXml(
            xml, QStringLiteral("CONTROLLACONTA"), QString(), QString()));
        parametri.LeggiXml(xml.documentElement());
        return parametri;
    }
    void Scrivi(const Parametri_ControllaConta &parametri)
    {
        cartella->TabellaImpostazioni()->GetRigaList(RigaList::IdListaBase).ScriviValoreChiaviXml(
            parametri.ScriviXml(), QStringLiteral("CONTROLLACONTA"), QString(), QString());
    }
    // Clicks near the left edge, on the box itself. The default click point is the centre, which
    // can fall outside the sensitive part when the widget is wider than its text.
    static void Clicca(QAbstractButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }
    template<class T>
    static T *Figlio(QWidget *d, const char *nome)
    {
        T *w = d->findChild<T *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The guide exists before the action is triggered, because the modal dialog is answered while
    // trigger() is still running. The count of 1 fails the test when no dialog appeared and the
    // expectations inside the step never ran.
    void Controlla(const GuidaModale::Passo &passo)
    {
        GuidaModale guida({passo});
        QAction *azione = finestra->GetAzioneControllaConta();
        ASSERT_TRUE(azione->isEnabled());
        azione->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    // Keeps the results of the test scripts and the refusals. The space before "ran" matters:
    // without it a message with the word "transaction" would match too.
    QStringList MessaggiApp() const
    {
        QStringList trovati;
        for (const QString &m : amb.Messaggi()) {
            if (m.contains(QLatin1String(" ran")) || m.contains(QLatin1String("Check app not run")))
                trovati << m;
        }
        return trovati;
    }

    DialoghiNulli dialoghi;
    DialoghiContaFinestra reali;
    ContaBaseWindow *finestra = nullptr;
    QString doppia, spenta, cassa;
};

TEST_F(ControllaContaFinestra, only_the_enabled_app_for_the_document_is_offered_and_the_recheck_runs_it)
{
    // Filled inside the dialog step and compared after the dialog has closed.
    QStringList voci;
    Controlla([&](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Check Accounting"));
        // One currency, no previous-year file.
        EXPECT_FALSE(Figlio<QCheckBox>(d, "checkAccounts_DifferenzaCambi")->isVisible());
        EXPECT_FALSE(Figlio<QCheckBox>(d, "checkAccounts_DiffSaldiAperturaChiusura")->isChecked());
        auto *combo = Figlio<QComboBox>(d, "addonComboBox");
        for (int i = 0; i < combo->count(); ++i)
            voci << combo->itemText(i);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_FALSE(combo->isEnabled());
        Clicca(Figlio<QCheckBox>(d, "checkAddOns"));
        EXPECT_TRUE(combo->isEnabled());
        combo->setCurrentIndex(combo->findText(QStringLiteral("Double-entry check")));
        Clicca(Figlio<QCheckBox>(d, "additionalChecksWithShortcutCheckBox"));
        EXPECT_EQ(korvel::ControllaGrab(d, {"checkProprietaFile", "checkAddOns", "addonComboBox",
                                           "additionalChecksWithShortcutCheckBox", "buttonBox"}),
                  QStringList());
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The blank entry comes first and stands for no app. Neither the disabled app nor the one of
    // another type is listed.
    EXPECT_EQ(voci, (QStringList{QString(), QStringLiteral("Double-entry check")}));
    const Parametri_ControllaConta salvato = Salvato();
    // The combo box shows the description, but the path of the script is what gets stored.
    EXPECT_EQ(salvato.nomeFileCodiceJavascript, doppia);
    EXPECT_FALSE(salvato.checkAccounts_DifferenzaCambi);
    EXPECT_FALSE(salvato.checkAccounts_DiffSaldiAperturaChiusura);
    EXPECT_TRUE(salvato.controlloEstesoConShiftF9);
    EXPECT_EQ(MessaggiApp(), QStringList{QStringLiteral("check ran")});

    // The OK above already left one "check ran". Without clearing, the recheck's own message could
    // not be told from it.
    amb.msgMgr.ClearList(true);
    finestra->RicontrollaContabilita();
    EXPECT_EQ(MessaggiApp(), QStringList{QStringLiteral("check ran")});

    // The blank entry stores the empty name.
    Controlla([&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "addonComboBox");
        EXPECT_EQ(combo->currentText(), QStringLiteral("Double-entry check"));
        combo->setCurrentIndex(0);
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(Salvato().nomeFileCodiceJavascript, QString());
}

TEST_F(ControllaContaFinestra, the_recheck_runs_nothing_the_catalogue_does_not_offer_and_says_why)
{
    struct Caso
    {
        const char *nome;
        // A function and not a string, because the last case has to create its file when its turn
        // comes in the loop.
        std::function<QString()> file;
        bool disabilita;
        const char *messaggio;
    };
    // Declared outside the table, so that the path set by the last case is still known when the
    // file is removed at the end.
    QString altro;
    const Caso casi[] = {
        {"the chosen app disabled since", [this] { return doppia; }, true, "it is disabled"},
        {"an app never enabled", [this] { return spenta; }, false, "it is disabled"},
        {"an app for another kind of document", [this] { return cassa; }, false, "not for this kind of document"},
        {"a file the catalogue does not hold",
         [&altro] {
             // A folder apps may run from, whose scripts the apps catalogue does not list.
             QDir().mkpath(Pr2App::GetPath(Pr2App::PATH_FILTRI_UTENTE));
             altro = QDir(Pr2App::GetPath(Pr2App::PATH_FILTRI_UTENTE)).filePath(QStringLiteral("altro.js"));
             QFile f(altro);
             f.open(QIODevice::WriteOnly);
             f.write("function exec() { return \"other ran\"; }\n");
             return altro;
         },
         false, "it is not installed"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = caso.file();
        Parametri_ControllaConta parametri;
        parametri.checkAddOns = true;
        parametri.controlloEstesoConShiftF9 = true;
        parametri.nomeFileCodiceJavascript = file;
        // Stored without the dialog, since its list would not contain these apps.
        Scrivi(parametri);
        // Sets doppia anew in each round: off in the first case, on in the other three. There an
        // enabled, fitting app exists, and the recheck must still not run it in place of the
        // stored one.
        Abilita(doppia, !caso.disabilita);
        amb.msgMgr.ClearList(true);
        finestra->RicontrollaContabilita();
        const QStringList messaggi = MessaggiApp();
        // One message exactly: a silent skip would give none, and a refusal followed by a run
        // would give two.
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join('|').toStdString();
        EXPECT_TRUE(messaggi.first().contains(QLatin1String(caso.messaggio))) << messaggi.first().toStdString();
        EXPECT_FALSE(messaggi.first().contains(QLatin1String(" ran")));
    }
    QFile::remove(altro);
}

} // namespace
