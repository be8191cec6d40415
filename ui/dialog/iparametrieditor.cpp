/*
 * Gives parameter editors their default behaviour, forwards applied changes to a receiver and
 * re-runs an extension's report. The editor defaults work on the record returned by GetParametri,
 * so a subclass that supplies one gets reset, load and save without further code. The script
 * runner is a single process-wide function that has to be installed before a report can be
 * re-created.
 */
#include "ui/dialog/iparametrieditor.h"

#include "base/document/ipreferiti.h"
#include "base/services/ifinestredocumento.h"
#include "base/services/toolmgr.h"
#include "base/table/parametridlgxml.h"
#include "system/apptext.h"

#include <QWidget>

IParametriEditor::IParametriEditor()
    : QObject(nullptr)
{}

IParametriEditor::~IParametriEditor() = default;

void IParametriEditor::InizializzaParametri()
{
    ParametriDlgXML *parametri = GetParametri();
    if (!parametri)
        return;
    m_nome = AppText(AppText::PREFERITI_COMPOSIZIONE).GetTextProgramma();
    parametri->Inizializza();
}

bool IParametriEditor::SalvaParametri(IPreferiti &preferiti, const QString &nome)
{
    ParametriDlgXML *parametri = GetParametri();
    return parametri && preferiti.SalvaPreferito(nome, *parametri);
}

// The base has no dialog to show, so it answers as if nothing had been accepted.
bool IParametriEditor::ModificaParametri(QWidget *)
{
    return false;
}

bool IParametriEditor::ModificaParametriConNome(IPreferiti &, QString &, QWidget *)
{
    return false;
}

bool IParametriEditor::CaricaParametri(IPreferiti &preferiti, const QString &nome)
{
    ParametriDlgXML *parametri = GetParametri();
    // The name is taken over only after a successful read, so m_nome goes on naming the
    // composition loaded before.
    if (!parametri || !preferiti.LeggiPreferito(nome, *parametri))
        return false;
    m_nome = nome;
    return true;
}

void IParametriEditor::ImpostaNomeParametri(const QString &nome)
{
    if (ParametriDlgXML *parametri = GetParametri())
        parametri->csDescrizioneParametri = nome;
}

// With this null default, loading and saving return false and the reset and naming calls do
// nothing.
ParametriDlgXML *IParametriEditor::GetParametri()
{
    return nullptr;
}

bool IReportCreator::CreaReport(Report::DocumentNode *,
                                Report::CssStyleSheet *,
                                const QSizeF &,
                                const QMarginsF &)
{
    return false;
}

ModificheApplicateConnector::ModificheApplicateConnector(IPreferiti *preferiti,
                                                         IParametriEditor *editor,
                                                         QObject *destinatario)
    : QObject(nullptr)
    , m_preferiti(preferiti)
{
    // Either end may be null; its connection is then left out.
    if (editor)
        connect(editor,
                &IParametriEditor::ModificheApplicate,
                this,
                &ModificheApplicateConnector::OnModificheApplicate);
    // The receiver's class lives above this library: its slot is called by name.
    if (destinatario)
        connect(this,
                &ModificheApplicateConnector::AggiornaPreferito,
                destinatario,
                [destinatario](const QString &id, const QString &nome) {
                    // The receiver is also the connection's context object, so Qt drops the
                    // connection when the receiver is destroyed and the captured pointer is not
                    // used afterwards.
                    QMetaObject::invokeMethod(destinatario,
                                              "PreferitiAggiorna",
                                              Q_ARG(QString, id),
                                              Q_ARG(QString, nome));
                });
}

void ModificheApplicateConnector::OnModificheApplicate()
{
    // The selected name is asked for when the signal arrives, not when the connector is built, so
    // it follows later selections.
    if (m_preferiti)
        emit AggiornaPreferito(m_preferiti->GetId(), m_preferiti->GetUltimoSelezionato());
}

namespace {

AsyncScriptReportCreator::Esecutore &EsecutoreScript()
{
    // Created on first use, so it exists whenever SetEsecutore is called; it is empty until then.
    static AsyncScriptReportCreator::Esecutore esecutore;
    return esecutore;
}

QWidget *FinestraAttiva()
{
    auto *gestore = qobject_cast<IGestoreFinestre *>(ToolMgr::GetWindowManager());
    // Null when there is no window manager or it lacks this interface.
    return gestore ? gestore->FinestraCorrente() : nullptr;
}

} // namespace

void AsyncScriptReportCreator::SetEsecutore(const Esecutore &esecutore)
{
    EsecutoreScript() = esecutore;
}

AsyncScriptReportCreator::AsyncScriptReportCreator(const QString &idApp)
    : m_idApp(idApp)
    , m_finestra(FinestraAttiva())
{}

void AsyncScriptReportCreator::CreateDocumentAsync()
{
    // A window closed since the report was made is never used.
    if (!m_finestra || !EsecutoreScript())
        return;
    // The runner's result is dropped, so a missing extension is not reported here.
    EsecutoreScript()(m_idApp, m_finestra);
}
