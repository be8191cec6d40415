#pragma once

#include "ui/dialog/dlgbase.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace Ui {
class DlgGestisciFiltri;
}

class AddOnsUpdater;
class AddonsLibrary;
class IFilter;
class KorCartella;
class QFileSystemWatcher;
class QListWidgetItem;
class QNetworkAccessManager;
class QNetworkReply;

// "Manage apps": installs, removes, edits, configures and updates the apps of
// one catalogue, the import filters (filters.cfg) for a mask with the flag of
// import.transactions, else the installed apps (apps.cfg). Selecting a row
// runs no app code; only Params evaluates the app.
class DlgGestisciFiltri : public DlgBase
{
    Q_OBJECT

public:
    // The details window of an app; true when accepted.
    using ApriDettagli = std::function<bool(AddonsLibrary &catalogo, IFilter &app, QWidget *)>;

    DlgGestisciFiltri(int maskTask, KorCartella *cartella, QWidget *parent = nullptr);
    ~DlgGestisciFiltri() override;

    void SelezionaFiltro(const QString &path);
    AddonsLibrary *GetCatalogo() const { return m_catalogo.get(); }

    // The suffixes of app files that a download may be stored with.
    static bool SuffissoScript(const QString &nomeFile);
    // The file name an address's app is stored under: its decoded last
    // segment cleaned of path characters; empty when that name is no app
    // file or leads outside its folder.
    static QString NomeFileDownload(const QUrl &url);
    // Opens the window from the main window (mask 2, no document, not modal)
    // for a local file or an address, and the details window for Details.
    static void Installa();
    static void SetDettagli(ApriDettagli apri);

public slots:
    void AggiungiFiltro(QString localFileName, QString uri);
    void AggiungiFiltroDaUrl(QUrl url);

protected slots:
    void AggiornaControls();
    virtual void AggiornaDatiDialog();
    void AggiungiFiltro();
    void AggiungiFiltroDaDragDrop(QString localFileName);
    void AggiungiFiltroDaUrl();
    void AggiornaFiltri();
    void DettagliFiltro();
    void DownloadFinished(QNetworkReply *reply);
    void RimuoviFiltro();
    virtual QString GetDlgTitle();
    void FilterFileChanged(QString path);
    void HelpFiltro();
    bool LeggiDatiDialog();
    void ModificaFiltro();
    void ModificaParametriFiltro();
    void FiltriAggiornati();
    void FiltroEnabledChanged(QListWidgetItem *item);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool TaskAmmesso(const IFilter &app) const;
    void FineAggiornamento();
    void RifiutaDownload(const QUrl &url, const QString &motivo);
    QString CartellaDownload() const;
    static QString ToolTip(const IFilter *app, const QString &path);

    std::unique_ptr<Ui::DlgGestisciFiltri> ui;
    KorCartella *m_cartella = nullptr;
    std::unique_ptr<AddonsLibrary> m_catalogo;
    AddOnsUpdater *m_updater = nullptr;
    int m_maskTask = 0;
    QString m_cartellaIniziale;
    QUrl m_ultimoUrlTrascinato;
    QFileSystemWatcher *m_watcher = nullptr;
    QNetworkAccessManager *m_rete = nullptr;
};
