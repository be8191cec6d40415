#pragma once

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/parametridlgxml.h"
#include "korapp/filtri/addonslibrary.h"
#include "system/xmlserialiser.h"
#include "tests/base/portal/loopbackserver.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/apps/idialoghiaddons.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// What the customer print dialogs' tests share: finding and clicking their
// controls, and a frame whose layout apps come from folders of its own and a
// loopback portal.
namespace stampeclientiprova {

template<class T>
T *Figlio(QWidget *d, const char *nome)
{
    T *w = d->findChild<T *>(QLatin1String(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

inline void Clicca(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

inline QStringList Voci(const QComboBox *combo)
{
    QStringList testi;
    for (int i = 0; i < combo->count(); ++i)
        testi << combo->itemText(i);
    return testi;
}

// Records every box; the download question gets the answer set, the
// updater's install question Yes.
class Risposte : public DialoghiNulli
{
public:
    void informationMsg(const TextMsgBase &item) override
    {
        messaggi << KorMessageBox::TestoMessaggio(item);
    }
    void information(const QString &testo) override { messaggi << testo; }
    void critical(const QString &testo) override { messaggi << testo; }
    bool questionMsg(const TextMsgBase &item) override
    {
        domande << KorMessageBox::TestoMessaggio(item);
        richiesteAllaDomanda = richieste ? richieste() : 0;
        return scaricare;
    }
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande << KorMessageBox::TestoMessaggio(item);
        return QMessageBox::Yes;
    }
    QStringList messaggi;
    QStringList domande;
    bool scaricare = false;
    // The portal's request count, read when the download question comes.
    std::function<int()> richieste;
    int richiesteAllaDomanda = -1;
};

// The apps manager counted and accepted.
class GestoreApps : public IDialoghiAddons
{
public:
    bool GestisciFiltri(int maschera, KorCartella *, const QString &app, QWidget *) override
    {
        ++aperture;
        this->maschera = maschera;
        selezionata = app;
        if (azione)
            azione();
        return true;
    }
    std::function<void()> azione;
    int aperture = 0;
    int maschera = 0;
    QString selezionata;
};

// The application-window frame with the three apps folders inside radice,
// the portal site on server, the accounting answerer reali and the apps
// manager gestoreApps installed.
class StampeClientiProva : public FinestreContaProva
{
protected:
    using FinestreContaProva::FinestreContaProva;

    // In SetUp, after PreparaArea.
    void PreparaAppsEPortale()
    {
        ASSERT_TRUE(radice.isValid());
        for (int tipo : kCartelleApps) {
            const QString cartellaApps = radice.filePath(QStringLiteral("apps%1/").arg(tipo));
            QDir().mkpath(cartellaApps);
            AddonsLibrary::SetCartella(tipo, cartellaApps);
        }
        ASSERT_TRUE(server.start());
        impostazioniPrima = ToolMgr::GetImpostazioniBase();
        impostazioni.PortalSite = server.base();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiConta::Set(&reali);
        IDialoghiAddons::Set(&gestoreApps);
    }
    // In TearDown, after ChiudiArea.
    void RipristinaAppsEPortale()
    {
        IDialoghiConta::Set(nullptr);
        IDialoghiAddons::Set(nullptr);
        ToolMgr::SetImpostazioniBase(impostazioniPrima);
        for (int tipo : kCartelleApps)
            AddonsLibrary::SetCartella(tipo, QString());
    }

    // An app written into the user apps folder and listed, enabled or not,
    // in the user catalogue; its path.
    QString Installa(const char *nome, const QByteArray &testo, bool abilitata = true)
    {
        const QString percorso =
            AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QLatin1String(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        file.close();
        SystemAddonsLibrary catalogo;
        catalogo.Load();
        EXPECT_NE(catalogo.TrovaFiltro(percorso), nullptr);
        catalogo.SetEnabled(percorso, abilitata);
        EXPECT_TRUE(catalogo.Save());
        return percorso;
    }

    // The document saved under nome, its windows closed, the file read again
    // and shown; null with a failure when the save or the read fails.
    ContaBaseWindow *SalvaChiudiERileggi(const QString &nome)
    {
        if (!cartella->SalvaFile(Percorso(nome), false, false)) {
            ADD_FAILURE() << "not saved: " << nome.toStdString();
            return nullptr;
        }
        for (QMdiSubWindow *s : area.subWindowList())
            delete s;
        amb.mgr.RilasciaCartella(cartella, false);
        cartella = amb.mgr.LeggiDaFile(Percorso(nome), QString(), false, true, false, false, false);
        if (!cartella) {
            ADD_FAILURE() << "not read: " << nome.toStdString();
            return nullptr;
        }
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }

    // The record's XML, written into radice, passes xmllint --noout.
    void VerificaXml(const ParametriDlgXML &record)
    {
        QDomDocument doc;
        doc.appendChild(doc.importNode(record.ScriviXml(), true));
        const QString nome = radice.filePath(QStringLiteral("record.xml"));
        QFile file(nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(XmlSerialiser::WriteDoc(doc));
        file.close();
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), nome});
        ASSERT_TRUE(xmllint.waitForFinished(30000));
        EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    }

    static constexpr int kCartelleApps[] = {
        Pr2App::PATH_APPS, Pr2App::PATH_APPS_COMUNI, Pr2App::PATH_APPS_UTENTE};

    DialoghiContaFinestra reali;
    GestoreApps gestoreApps;
    LoopbackServer server;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *impostazioniPrima = nullptr;
    QTemporaryDir radice;
};

} // namespace stampeclientiprova
