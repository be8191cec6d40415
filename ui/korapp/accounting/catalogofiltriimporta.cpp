/*
 * Offers the catalogue's import apps to the import dialog through interfaces that do not expose
 * the app classes. Filtri() describes the apps in plain values, and TrovaFiltro() wraps a chosen
 * script app in a FiltroScriptImporta that translates formats and runs it. Both build a fresh
 * FilterAddonsLibrary for each call, so nothing they return may point into it.
 */
#include "ui/korapp/accounting/catalogofiltriimporta.h"

#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"

namespace {

// A mask of task bits: sharing one bit with it is enough for an app to be listed.
constexpr int kTaskImportazione = IFilter::TASK_IMPORT_ACCOUNTS | IFilter::TASK_IMPORT_CATEGORIES
                                  | IFilter::TASK_IMPORT_TRANSACTIONS
                                  | IFilter::TASK_IMPORT_EXCHANGERATES
                                  | IFilter::TASK_IMPORT_VATCODES;

// A script app of the catalogue run for the import dialog.
class FiltroScriptImporta : public IFiltroImporta
{
public:
    // Copies the app, so that the wrapper does not depend on the library it was found in.
    explicit FiltroScriptImporta(const ScriptFilter &app)
        : m_app(app)
    {}
    int GetInputFormat() const override
    {
        // Every format other than AC2 is treated as text.
        return m_app.GetInputFormat() == IFilter::INPUT_FORMAT_AC2 ? InputAc2 : InputTesto;
    }
    int GetOutputFormat() const override
    {
        return m_app.GetOutputFormat() == IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE
                   ? OutputMovimentiSemplici
                   : OutputTabella;
    }
    QString Decodifica(const QByteArray &dati) const override { return m_app.Decodifica(&dati); }
    bool Esegui(ContestoFiltroImporta &contesto) override
    {
        // A new context for each run, so no output of an earlier run is left in it.
        FilterContext contestoApp(contesto.cartella);
        contestoApp.SetInData(contesto.testoInput);
        contestoApp.SetInputDocument(contesto.documentoInput);
        const bool riuscito = m_app.Esegui(contestoApp);
        // Copied on failure too; the caller has to go by the returned value, and GetErrorMsg()
        // then asks the same app for the reason.
        contesto.testoOutput = contestoApp.outData;
        return riuscito;
    }
    QString GetErrorMsg() const override { return m_app.GetErrorMsg(); }

private:
    // Mutable so that the const methods above may also call ScriptFilter methods that are not
    // const.
    mutable ScriptFilter m_app;
};

} // namespace

QList<FiltroImportaInfo> CatalogoFiltriImporta::Filtri()
{
    const FilterAddonsLibrary catalogo;
    QList<FiltroImportaInfo> filtri;
    for (IFilter *app : catalogo.GetApps()) {
        // An app that imports accounts and also has a task outside the mask passes, and info.task
        // below keeps all its bits.
        if (!(app->GetTask() & kTaskImportazione))
            continue;
        FiltroImportaInfo info;
        info.id = app->GetId();
        info.descrizione = app->GetDescrizione();
        info.nomeFile = app->GetFileName();
        info.filtroInput = app->GetInputFileFilter();
        info.formatoInput =
            app->GetInputFormat() == IFilter::INPUT_FORMAT_AC2 ? QStringLiteral("ac2") : QString();
        info.task = app->GetTask();
        // Disabled apps are listed as well, with this flag false, so the receiver has to test it.
        info.abilitato = catalogo.IsFilterEnabled(app);
        filtri << info;
    }
    return filtri;
}

void CatalogoFiltriImporta::GestisciFiltri(int tipo,
                                           ContBase *conta,
                                           const QString &seleziona,
                                           QWidget *genitore)
{
    // Without an accounting file the dialog gets a null document.
    DlgGestisciFiltri dialogo(tipo, conta ? conta->GetCartella() : nullptr, genitore);
    dialogo.SelezionaFiltro(seleziona);
    dialogo.exec();
}

std::unique_ptr<IFiltroImporta> CatalogoFiltriImporta::TrovaFiltro(const QString &fileScript)
{
    const FilterAddonsLibrary catalogo;
    // The cast gives null both when no app is found and when the app found is not a script, so one
    // test covers the two.
    auto *app = dynamic_cast<ScriptFilter *>(catalogo.TrovaFiltro(fileScript));
    if (!app)
        return nullptr;
    return std::make_unique<FiltroScriptImporta>(*app);
}

void CatalogoFiltriImporta::Installa()
{
    // One instance, made on the first call; it has to outlive the call because its address is
    // registered.
    static CatalogoFiltriImporta catalogo;
    ICatalogoFiltriImporta::Set(&catalogo);
}
