#pragma once

#include "base/table/listacontcampo.h"
#include "korapp/filtri/addonslibrary.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class AddOnsUpdater;
class KorCartella;
class KorPairModel;
class QComboBox;
class QPushButton;
class QWidget;
class StampeClienti_Parametri;

// The layout apps of a customer print job: the apps of one task bit offered
// in a combo, a button that opens the apps manager or aborts the download of
// the task's apps, and the chosen app's script file name in the record's
// scriptFile. Idle: no updater, combo enabled, button "&Manage apps...";
// updating: combo disabled, button "A&bort update".
class ModelliApps : public QObject
{
    Q_OBJECT

public:
    enum : int { TaskFatture = 0x2000, TaskEstratti = 0x4000, TaskRichiami = 0x8000 };

    // The owner's controls and record stay the owner's; the catalogue is
    // loaded here. The button is connected to PulsanteCliccato.
    ModelliApps(int task,
                QComboBox *combo,
                QPushButton *pulsante,
                StampeClienti_Parametri *parametri,
                KorCartella *cartella,
                QWidget *proprietario,
                std::function<void()> aggiorna = {},
                std::function<void()> leggi = {});
    ~ModelliApps() override;

    // The owner's refill of every control from the record, which calls
    // RiempiListaTemplates, and the owner's read of its controls into the
    // record without messages.
    std::function<void()> aggiornaDati;
    std::function<void()> leggiControlli;

    // Enables the apps before the first enabled one and fills the owner; with
    // no app of the task, fills the owner with an empty combo and asks before
    // it downloads them.
    void InizializzaFiltri();
    // Starts the download, or aborts the running one.
    void DownloadFiltri();
    void DownloadFiltriCompletato();
    // The apps manager for the task, the chosen app selected.
    void GestisciFiltri();
    void RiempiListaTemplates();
    // The button: aborts a running download, else opens the apps manager.
    void PulsanteCliccato();
    // The key of the combo's current row into scriptFile.
    void LeggiScelta();

    bool InAggiornamento() const { return m_updater != nullptr; }
    int GetTask() const { return m_task; }
    SystemAddonsLibrary &Catalogo() { return m_catalogo; }
    const ListaContCampo &ListaTemplates() const { return m_lista; }

private:
    QList<IFilter *> AppsDelTask() const;
    void Ricarica();
    void Riempi();
    void Idle();

    int m_task;
    QComboBox *m_combo;
    QPushButton *m_pulsante;
    StampeClienti_Parametri *m_parametri;
    KorCartella *m_cartella;
    QWidget *m_proprietario;
    SystemAddonsLibrary m_catalogo;
    ListaContCampo m_lista;
    KorPairModel *m_modello = nullptr;
    AddOnsUpdater *m_updater = nullptr;
    // The catalogue's entries when the download started.
    QSet<QString> m_appsPrima;
    // The owner's controls show the record.
    bool m_riempito = false;
};
