/*
 * Fills an owner's combo with the enabled apps of one task and keeps them current through
 * downloads and the apps manager. InizializzaFiltri is the entry point; a finished download and a
 * confirmed visit to the manager both reload the catalogue and end in Ricarica, which reads
 * pending edits before Riempi refills the controls. Riempi prefers the owner's callback, which has
 * to call RiempiListaTemplates itself. The updater pointer is the only state that tells updating
 * from idle, and it decides what the button does.
 */
#include "ui/korapp/reportdialogs/modelliapps.h"

#include "base/portal/addonsupdater.h"
#include "base/services/idialoghi.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "system/contcampo.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korapp/apps/idialoghiaddons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {

TextDef DomandaDownload()
{
    TextDef domanda;
    domanda.SetContext("ModelliApps");
    domanda.SetKey("QUESTION_DOWNLOAD_APPS");
    domanda.SetSource("No layout app is installed. Download the layout apps now?");
    return domanda;
}

} // namespace

ModelliApps::ModelliApps(int task,
                         QComboBox *combo,
                         QPushButton *pulsante,
                         StampeClienti_Parametri *parametri,
                         KorCartella *cartella,
                         QWidget *proprietario,
                         std::function<void()> aggiorna,
                         std::function<void()> leggi)
    : QObject(proprietario)
    , aggiornaDati(std::move(aggiorna))
    , leggiControlli(std::move(leggi))
    , m_task(task)
    , m_combo(combo)
    , m_pulsante(pulsante)
    , m_parametri(parametri)
    , m_cartella(cartella)
    , m_proprietario(proprietario)
{
    // The combo and the button are used right away without a test, so both must exist before this
    // object is built. The owner is also the QObject parent and destroys it.
    Idle();
    connect(m_pulsante, &QPushButton::clicked, this, &ModelliApps::PulsanteCliccato);
}

ModelliApps::~ModelliApps()
{
    // Disconnecting first keeps a finished signal raised during Stop from reaching an object that
    // is being destroyed. The controls are not touched, since the owner may have deleted them
    // already.
    if (m_updater) {
        m_updater->disconnect(this);
        m_updater->Stop();
        m_updater->deleteLater();
    }
}

QList<IFilter *> ModelliApps::AppsDelTask() const
{
    // Only apps of exactly this task: one that also has other flags is not
    // offered.
    QList<IFilter *> apps;
    for (IFilter *app : m_catalogo.ListByTask(m_task)) {
        // For task 0x2000, an app flagged 0x2000 and 0x4000 reports 0x6000 and is left out; null
        // entries are skipped as well.
        if (app && app->GetTask() == m_task)
            apps.append(app);
    }
    return apps;
}

void ModelliApps::Idle()
{
    m_combo->setEnabled(true);
    m_pulsante->setText(tr("&Manage apps..."));
}

void ModelliApps::Riempi()
{
    if (aggiornaDati)
        aggiornaDati();
    else
        RiempiListaTemplates();
    // From now on the controls mirror the record, so Ricarica may read them back. Before that,
    // reading them would overwrite the record with values nobody entered.
    m_riempito = true;
}

void ModelliApps::Ricarica()
{
    // Edits not yet read would fall back to the record; an empty combo keeps
    // the stored app, which may have just arrived.
    if (m_riempito && leggiControlli) {
        // Reading an empty combo through LeggiScelta stores an empty name. The saved name is put
        // back in that case, so the refill can select that app if it is now in the list.
        const QString scelta = m_parametri ? m_parametri->scriptFile : QString();
        leggiControlli();
        if (m_parametri && m_combo->count() == 0)
            m_parametri->scriptFile = scelta;
    }
    Riempi();
}

void ModelliApps::InizializzaFiltri()
{
    const QList<IFilter *> apps = AppsDelTask();
    if (apps.isEmpty()) {
        // Asked, not started unasked; the controls show the record meanwhile.
        const bool scarica = ToolMgr::GetDialoghi()->questionMsg(DomandaDownload());
        // Filling comes before the download so that its completion finds filled controls and
        // preserves what the user edits meanwhile.
        Riempi();
        if (scarica)
            DownloadFiltri();
        return;
    }
    // With apps off, off, on, off the first two are enabled, the third ends the loop and the
    // fourth stays off; if all are off, all are enabled. A failed save also ends the loop, with
    // the last app enabled in memory.
    for (IFilter *app : apps) {
        const QString nome = app->GetFileName();
        if (m_catalogo.IsEnabled(nome))
            break;
        m_catalogo.SetEnabled(nome, true);
        if (!FilterTools::SalvaCatalogo(m_catalogo))
            break;
    }
    Riempi();
}

void ModelliApps::DownloadFiltri()
{
    // A call during a download aborts it. The signal is disconnected, so DownloadFiltriCompletato
    // does not run and the idle state has to be restored here.
    if (m_updater) {
        m_updater->disconnect(this);
        m_updater->Stop();
        m_updater->deleteLater();
        m_updater = nullptr;
        Idle();
        return;
    }
    AddOnsUpdater *updater = CreateAppsUpdater();
    if (!updater)
        return;
    // Every entry the catalogue knows, whatever its task now reads.
    m_appsPrima.clear();
    for (IFilter *app : m_catalogo.GetApps())
        m_appsPrima.insert(app->GetFileName());
    m_updater = updater;
    connect(updater, &AddOnsUpdater::finished, this, &ModelliApps::DownloadFiltriCompletato);
    updater->Start();
    // If finished arrives while Start is still running, the completion has already cleared the
    // updater and restored the controls; disabling them then would leave them stuck.
    if (m_updater) {
        m_combo->setEnabled(false);
        m_pulsante->setText(tr("A&bort update"));
    }
}

void ModelliApps::DownloadFiltriCompletato()
{
    m_catalogo.Load();
    // Only the apps new to the catalogue: ones the user disabled stay so.
    bool cambiato = false;
    // If the catalogue held a and b, with b disabled, and now also holds c, only c is enabled. The
    // catalogue is saved once, after the loop.
    for (IFilter *app : AppsDelTask()) {
        const QString nome = app->GetFileName();
        if (!m_appsPrima.contains(nome) && !m_catalogo.IsEnabled(nome)) {
            m_catalogo.SetEnabled(nome, true);
            cambiato = true;
        }
    }
    if (cambiato)
        FilterTools::SalvaCatalogo(m_catalogo);
    // The list is refreshed whatever the result, and before any error message. A stopped download
    // is not reported as an error.
    Ricarica();
    if (m_updater) {
        const int errore = m_updater->GetError();
        if (errore != AddOnsUpdater::RESULT_OK && errore != AddOnsUpdater::RESULT_STOPPED) {
            QString testo = tr("Update failed.") + QLatin1Char(' ');
            if (errore == AddOnsUpdater::RESULT_ITEM_NOT_WRITTEN)
                testo +=
                    tr("Unable to save reports to '%1', check the access rights to the folder.")
                        .arg(AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE));
            else
                testo += tr("Unable to connect to the update server, check the internet "
                            "connection and retry later.");
            ToolMgr::GetDialoghi()->critical(testo);
        }
        // This slot runs inside the updater's own signal, so the updater must not be deleted until
        // control is back in the event loop.
        m_updater->deleteLater();
        m_updater = nullptr;
    }
    Idle();
}

void ModelliApps::GestisciFiltri()
{
    const int riga = m_combo->currentIndex();
    const QString chiave = (m_modello && riga >= 0) ? m_modello->korGetKey(riga) : QString();
    // The choice is stored even if the manager then reports no change; without a selected row the
    // stored name is left alone.
    if (!chiave.isEmpty() && m_parametri)
        m_parametri->scriptFile = chiave;
    if (!IDialoghiAddons::Get()->GestisciFiltri(m_task, m_cartella, chiave, m_proprietario))
        return;
    m_catalogo.Load();
    Ricarica();
}

void ModelliApps::RiempiListaTemplates()
{
    m_lista = ListaContCampo();
    for (IFilter *app : AppsDelTask()) {
        const QString nome = app->GetFileName();
        if (!m_catalogo.IsEnabled(nome))
            continue;
        QString descrizione = app->GetAttributoLingua(QStringLiteral("description"));
        if (descrizione.isEmpty())
            descrizione = app->GetDescrizione();
        ContCampo voce;
        voce.SetValore(1, nome);
        voce.SetValore(2, app->GetId());
        voce.SetValore(3, descrizione);
        m_lista.Aggiungi(voce);
    }
    // The combo gets the new model before the old one is released, so it does not point to a
    // deleted model. m_modello must follow, because the keys are read from it.
    auto *modello = new KorPairModel(m_proprietario);
    modello->korFillListaCc(m_lista);
    m_combo->setModel(modello);
    m_combo->setModelColumn(1);
    if (m_modello)
        m_modello->deleteLater();
    m_modello = modello;
    // A stored app that is missing or disabled falls back to row 0, and an empty list to -1. The
    // record keeps its old name until the controls are read.
    int riga = m_parametri ? modello->korFindRowFromKey(m_parametri->scriptFile) : -1;
    if (riga < 0)
        riga = modello->rowCount() > 0 ? 0 : -1;
    m_combo->setCurrentIndex(riga);
}

void ModelliApps::PulsanteCliccato()
{
    if (InAggiornamento())
        DownloadFiltri();
    else
        GestisciFiltri();
}

void ModelliApps::LeggiScelta()
{
    if (!m_parametri)
        return;
    // Unlike GestisciFiltri, this writes an empty name when no row is selected.
    const int riga = m_combo->currentIndex();
    m_parametri->scriptFile = (m_modello && riga >= 0) ? m_modello->korGetKey(riga) : QString();
}
