/*
 * Evaluates budget formulas on a script engine that lives as long as its Motore, so globals set by
 * one script are seen by the next. The constructor gives the engine the Korvel object, the
 * document with its journal and the function library. The caller then opens the rows with
 * IniziaRighe, picks one with ImpostaRigaCorrente before a Valuta that reads row, and closes them
 * with FineRighe. Errors come back as text beside the result.
 */
#include "korapp/filtri/formulebudgetscript.h"

#include "base/services/interrompiscriptengine.h"
#include "base/services/korscript.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/jsscriptmsg.h"
#include "korapp/filtri/leggifilescript.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"

#include <QCoreApplication>
#include <QScriptEngine>
#include <QScriptValue>
#include <QSharedPointer>

namespace {

const QString kLibreria = QStringLiteral(":/korvel/korapp/contbase/budgetfunctions.js");

class MotoreScript : public IFormuleBudget::Motore
{
public:
    MotoreScript(KorCartella *cartella, JournalTransactions *journal)
        : m_cartella(cartella)
    {
        m_engine.setProcessEventsInterval(KorScript::kIntervalloEventiMs);
        auto *korvel = new ScriptObjects::Korvel(&m_engine);
        if (auto *documento =
                qobject_cast<ScriptObjects::DocContaBase *>(korvel->setDocument(cartella))) {
            // The empty deleter keeps the shared pointer from deleting the journal, which the
            // engine only borrows: it must outlive the scripts that reach it.
            documento->setJournal(
                QSharedPointer<JournalTransactions>(journal, [](JournalTransactions *) {}));
            // The formulas travel with the document and run unasked: they open no other file.
            m_engine.globalObject()
                .property(QStringLiteral("Korvel"))
                .property(QStringLiteral("document"))
                .setProperty(QStringLiteral("previousYear"),
                             QScriptValue(QScriptValue::UndefinedValue));
        }
        korvel->CaricaScript(kLibreria);
    }

    ~MotoreScript() override { FineRighe(); }

    IFormuleBudget::Risultato Valuta(const QString &script, QString &errore) override
    {
        errore.clear();
        const int limite = JournalCalc::GetTempoMassimoScriptMs();
        // At most half the limit, so that events get processed before it runs out; the limit is
        // read anew on each call. A limit of 1 gives 1 / 2 = 0, which is raised to 1.
        m_engine.setProcessEventsInterval(
            qMax(1, qMin(KorScript::kIntervalloEventiMs, limite / 2)));
        QScriptValue risultato;
        bool interrotto = false;
        {
            InterrompiScriptEngine guardia(&m_engine, limite);
            risultato = m_engine.evaluate(script, QString(), 1);
            interrotto = guardia.IsInterrotto();
        }
        // Tested before the interruption, so a pending exception is the one reported, with its
        // line counted from 1.
        if (m_engine.hasUncaughtException()) {
            errore = JsScriptMsg::ERROR_SCRIPT_ENGINE(m_engine.uncaughtException().toString(),
                                                      m_engine.uncaughtExceptionLineNumber());
            m_engine.clearExceptions();
        } else if (interrotto) {
            // The interruption leaves an undefined result, not an error.
            errore = QCoreApplication::translate("JsScriptMsg", "Script interrupted after %1 ms")
                         .arg(limite);
        } else if (risultato.isError()) {
            // A script can also return an Error object without throwing it.
            errore = JsScriptMsg::ERROR_SCRIPT_ENGINE(risultato);
        }
        IFormuleBudget::Risultato valore;
        // Filled in even after an error, so a failure shows in errore and not in the result.
        // Booleans, objects and undefined count as Altro.
        if (risultato.isValid()) {
            valore.testo = risultato.toString();
            valore.tipo = risultato.isNumber()   ? IFormuleBudget::Risultato::Numero
                          : risultato.isString() ? IFormuleBudget::Risultato::Testo
                                                 : IFormuleBudget::Risultato::Altro;
        }
        return valore;
    }

    bool LeggiScript(const QString &nome, QString &testo) override
    {
        return LeggiFileScript(m_cartella, nome, testo);
    }

    void IniziaRighe(const Vista &colonne, const RigaList &righe) override
    {
        FineRighe();
        m_tabella = new ScriptObjects::Table(
            m_cartella, QStringLiteral("budgetCurrent"), colonne, righe, &m_engine);
        // With QtOwnership the garbage collector leaves the table alone; FineRighe deletes it.
        m_oggettoTabella = m_engine.newQObject(
            m_tabella, QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti());
    }

    void ImpostaRigaCorrente(int i) override
    {
        if (m_tabella)
            m_engine.globalObject().setProperty(QStringLiteral("row"), m_tabella->row(i));
    }

    void AggiornaRiga(int i, const TipoRiga &riga) override
    {
        if (m_tabella)
            m_tabella->SetRiga(i, riga);
    }

    void FineRighe() override
    {
        if (!m_tabella)
            return;
        // Assigning an invalid value removes the global row; this and the held wrapper go before
        // the table they refer to is deleted.
        m_engine.globalObject().setProperty(QStringLiteral("row"), QScriptValue());
        m_oggettoTabella = QScriptValue();
        delete m_tabella;
        m_tabella = nullptr;
    }

    bool IsDebug() override
    {
        // False also when no script has defined DEBUG.
        return m_engine.globalObject().property(QStringLiteral("DEBUG")).toBool();
    }

private:
    KorCartella *m_cartella;
    KorScript m_engine;
    ScriptObjects::Table *m_tabella = nullptr; // a child of the engine while the rows run
    // Declared after m_engine, so it is destroyed before it.
    QScriptValue m_oggettoTabella;
};

} // namespace

std::unique_ptr<IFormuleBudget::Motore> FormuleBudgetScript::Crea(KorCartella *cartella,
                                                                  JournalTransactions *journal)
{
    return std::make_unique<MotoreScript>(cartella, journal);
}

void FormuleBudgetScript::Registra()
{
    // Static, so the address handed to Set stays valid after the return.
    static FormuleBudgetScript formule;
    IFormuleBudget::Set(&formule);
}
