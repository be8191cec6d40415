#pragma once

#include "ui/dialog/dlgbase.h"
#include "ui_dlggestisciaddons.h"

#include <QPointer>

class IFilter;
class KorCartella;
class KorDataWindow;
class QListWidgetItem;
class QStandardItemModel;
class SystemAddonsLibrary;

// "Korvel Apps": the installed apps a user runs by hand, or the built-in
// system modules, with what the selected app needs of the current document.
// Runs, debugs and tests an app, adds the properties it requires to the
// document and switches apps and modules on and off; OK writes the catalogue.
class DlgGestisciAddons : public DlgBase, protected Ui::DlgGestisciAddons
{
    Q_OBJECT

public:
    // The task mask of the apps list: app.command, import.rows, export.file,
    // export.rows and export.transactions.
    static constexpr int kMaschera = 0x10E04;

    DlgGestisciAddons(KorDataWindow *finestra, QWidget *parent = nullptr);
    ~DlgGestisciAddons() override;

    SystemAddonsLibrary *GetCatalogo() const { return m_catalogo; }

protected slots:
    virtual void AggiornaDatiDialog();
    void AggiornaControls();
    void AggiungiProprietaAllaCartella();
    void DebugFiltro();
    void EseguiFiltro();
    void EseguiTest();
    void FiltroCheckBoxChanged(QListWidgetItem *item);
    void FiltroDoubleClicked(QListWidgetItem *item);
    void GestisciFiltri();
    bool LeggiDatiDialog();
    void ListaFiltriRiempi();
    void VisualizzaHelp(const QString &msgId);

private:
    KorCartella *Cartella() const;
    // Evaluates the app for the current document: the labels and messages;
    // true when it can run.
    bool ValutaApp(const QString &percorso);
    // The required properties the document lacks, each followed by "; ".
    QString ProprietaMancanti(const IFilter *app) const;
    void Esegui(bool debug);

    QPointer<KorDataWindow> m_finestra;
    QStandardItemModel *m_modelloTipi;
    SystemAddonsLibrary *m_catalogo;
    int m_maschera = kMaschera;
};
