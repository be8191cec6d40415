#include "korapp/invoices/payroll/payrollscript.h"

#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/invoices/payroll/payroll.h"
#include "system/cstringnumero.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>

namespace {

double Numero(const QString &testo)
{
    return testo.isEmpty() ? 0.0 : testo.toDouble();
}

bool HaTag(const QString &tags, const QString &tag)
{
    if (tag.isEmpty() || tags.isEmpty())
        return false;
    return tags.split(QLatin1Char(';')).contains(tag);
}

} // namespace

PayrollCallingScript::PayrollCallingScript(Payroll *payroll)
    : m_payroll(payroll)
{}

PayrollCallingScript::~PayrollCallingScript() = default;

void PayrollCallingScript::InstallaEstensione(KorScript *engine, bool evalutaLibreria)
{
    m_estensione = std::make_unique<PayrollScriptExtention>(this);
    m_valoreEstensione = engine->newQObject(m_estensione.get(), QScriptEngine::QtOwnership);
    QScriptValue globale = engine->globalObject();
    for (const char *nome : {"SumOnColumn", "SumByTag", "SumById", "GetById"}) {
        const QString chiave = QString::fromLatin1(nome);
        globale.setProperty(chiave, m_valoreEstensione.property(chiave));
    }
    if (!evalutaLibreria || !m_payroll)
        return;
    KorCartella *cartella = m_payroll->GetCartella();
    const QString percorso =
        cartella ? cartella->GetPercorsoAssoluto(QStringLiteral("payroll.js")) : QString();
    QFile file(percorso);
    if (percorso.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString testo = QString::fromUtf8(file.readAll());
    engine->setProcessEventsInterval(KorScript::kIntervalloEventiMs);
    engine->evaluate(testo, percorso, 1);
    if (engine->hasUncaughtException()) {
        const int riga = engine->uncaughtExceptionLineNumber();
        const QString errore = engine->uncaughtException().toString();
        engine->clearExceptions();
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTesto(QCoreApplication::translate("Payroll", "%1:%2: %3")
                                      .arg(QFileInfo(percorso).fileName())
                                      .arg(riga)
                                      .arg(errore),
                                  cartella);
    }
}

int PayrollCallingScript::NcdDaNome(const QString &nome) const
{
    if (nome.isEmpty())
        return -1;
    if (nome == QLatin1String("TotalAmount"))
        return Payroll::CD_TOTAL_AMOUNT;
    if (nome == QLatin1String("BaseAmount"))
        return Payroll::CD_BASE_AMOUNT;
    if (nome == QLatin1String("Quantity"))
        return Payroll::CD_QUANTITY_NUMBER;
    const KDTabDati *tabella = m_payroll ? m_payroll->GetTabCorrente() : nullptr;
    if (!tabella)
        return -1;
    const int ncd = tabella->TrovaNcdDaNomeXml(nome);
    return ncd > 0 ? ncd : -1;
}

double PayrollCallingScript::UltimoProgressivo() const
{
    KDTabDati *movimenti = m_payroll ? m_payroll->GetTabMovimenti() : nullptr;
    if (!movimenti)
        return 0.0;
    const RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    if (righe.IsEmpty())
        return 0.0;
    return Numero(righe.At(righe.Count() - 1).CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID));
}

bool PayrollCallingScript::Controlla(int indice,
                                     const QString &passaggi,
                                     bool corrente,
                                     bool conRimanda)
{
    if (!corrente)
        return true;
    if (indice == indiceRiga) {
        errore = true;
        return false;
    }
    if (passaggi.isEmpty() || passaggi.toInt() > passaggio) {
        if (conRimanda)
            rimanda = true;
        return false;
    }
    return true;
}

QString PayrollCallingScript::SommaPerId(
    KDTabDati *tabella, bool corrente, const QString &id, int ncd, double progressivo)
{
    QString somma;
    if (!tabella || ncd < 0)
        return somma;
    const CArrotonda arrotonda = m_payroll->GetArrotonda();
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(Payroll::CD_ID) != id)
            continue;
        if (!gruppo.isEmpty() && riga.CampoDatiGetRef(Payroll::CD_GROUP_ID) != gruppo)
            continue;
        if (progressivo != 0.0
            && Numero(riga.CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID)) != progressivo)
            continue;
        if (!Controlla(i, riga.CampoDatiGetRef(Payroll::CD_CALCPASSAGGIO), corrente, true)) {
            if (errore)
                return QString();
            continue;
        }
        somma = CStringNumero::ImportoAddiziona(somma, riga.CampoDatiGetRef(ncd), arrotonda);
    }
    return somma;
}

QString PayrollCallingScript::SommaPerTag(
    KDTabDati *tabella, bool corrente, const QString &tag, int ncd, double progressivo)
{
    QString somma;
    if (!tabella || ncd < 0 || tag.isEmpty())
        return somma;
    const CArrotonda arrotonda = m_payroll->GetArrotonda();
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!HaTag(riga.CampoDatiGetRef(Payroll::CD_TAGFIX), tag)
            && !HaTag(riga.CampoDatiGetRef(Payroll::CD_TAGVARIABLE), tag))
            continue;
        if (riga.CampoDatiGetRef(Payroll::CD_GROUP_ID) != gruppo)
            continue;
        if (progressivo != 0.0
            && Numero(riga.CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID)) != progressivo)
            continue;
        if (!Controlla(i, riga.CampoDatiGetRef(Payroll::CD_CALCPASSAGGIO), corrente, true)) {
            if (errore)
                return QString();
            continue;
        }
        somma = CStringNumero::ImportoAddiziona(somma, riga.CampoDatiGetRef(ncd), arrotonda);
    }
    return somma;
}

QString PayrollCallingScript::SommaSuColonna(KDTabDati *tabella,
                                             int ncdSomma,
                                             int ncdContenuto,
                                             double progressivo)
{
    QString somma;
    if (!tabella || ncdSomma < 0 || ncdContenuto < 0)
        return somma;
    const CArrotonda arrotonda = m_payroll->GetArrotonda();
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(ncdContenuto).isEmpty())
            continue;
        if (riga.CampoDatiGetRef(Payroll::CD_GROUP_ID) != gruppo)
            continue;
        if (progressivo != 0.0
            && Numero(riga.CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID)) != progressivo)
            continue;
        if (!Controlla(i, riga.CampoDatiGetRef(Payroll::CD_CALCPASSAGGIO), true, false)) {
            if (errore)
                return QString();
            continue;
        }
        somma = CStringNumero::ImportoAddiziona(somma, riga.CampoDatiGetRef(ncdSomma), arrotonda);
    }
    return somma;
}

QString PayrollCallingScript::GetPerId(
    KDTabDati *tabella, bool corrente, const QString &id, int ncd, double progressivo)
{
    if (!tabella || ncd < 0)
        return QString();
    const RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(Payroll::CD_ID) != id
            || riga.CampoDatiGetRef(Payroll::CD_GROUP_ID) != gruppo
            || Numero(riga.CampoDatiGetRef(Payroll::CD_PROGRESSIVE_ID)) != progressivo)
            continue;
        if (!Controlla(i, riga.CampoDatiGetRef(Payroll::CD_CALCPASSAGGIO), corrente, true)) {
            if (errore)
                return QString();
            continue;
        }
        return riga.CampoDatiGetString(ncd);
    }
    return QString();
}

PayrollScriptExtention::PayrollScriptExtention(PayrollCallingScript *chiamante)
    : m_chiamante(chiamante)
{}

QScriptValue PayrollScriptExtention::Numero(const QString &somma) const
{
    if (m_chiamante->rimanda)
        return QScriptValue(QScriptValue::UndefinedValue);
    return QScriptValue(::Numero(somma));
}

QScriptValue PayrollScriptExtention::SumOnColumn(const QString &columnSum,
                                                 const QString &columnContent,
                                                 const QString &progessiveId)
{
    Payroll *payroll = m_chiamante->GetPayroll();
    const int ncdSomma = m_chiamante->NcdDaNome(columnSum);
    QString somma;
    if (ncdSomma >= 0) {
        bool ok = false;
        double p = progessiveId.toDouble(&ok);
        if (!ok)
            p = 0.0;
        somma = m_chiamante->SommaSuColonna(
            payroll->GetTabInCalcolo(), ncdSomma, m_chiamante->NcdDaNome(columnContent), p);
    }
    return Numero(somma);
}

QScriptValue PayrollScriptExtention::Cerca(Funzione funzione,
                                           const QString &chiave,
                                           const QString &colonna,
                                           const QString &progressivo)
{
    Payroll *payroll = m_chiamante->GetPayroll();
    const int ncd = m_chiamante->NcdDaNome(colonna);
    KDTabDati *corrente = payroll->GetTabInCalcolo();
    KDTabDati *completo = payroll->GetTabCompleto();
    const double proprio = ::Numero(m_chiamante->progressivo);
    const double ultimo = m_chiamante->UltimoProgressivo();

    const auto cerca = [&](KDTabDati *tabella, bool inCorso, double p) -> QString {
        switch (funzione) {
        case Funzione::PerId:
            return m_chiamante->SommaPerId(tabella, inCorso, chiave, ncd, p);
        case Funzione::PerTag:
            return m_chiamante->SommaPerTag(tabella, inCorso, chiave, ncd, p);
        case Funzione::Get:
            return m_chiamante->GetPerId(tabella, inCorso, chiave, ncd, p);
        }
        return QString();
    };

    QString risultato;
    bool ok = false;
    const double numero = progressivo.toDouble(&ok);
    if (progressivo.isEmpty()) {
        risultato = cerca(corrente, true, proprio);
    } else if (progressivo == QLatin1String("Previous")) {
        if (ultimo > 0)
            risultato = cerca(completo, false, ultimo);
    } else if (funzione != Funzione::Get && progressivo == QLatin1String("All")) {
        risultato = cerca(corrente, true, proprio);
        if (!m_chiamante->rimanda && !m_chiamante->errore)
            risultato = CStringNumero::ImportoAddiziona(
                risultato, cerca(completo, false, 0.0), payroll->GetArrotonda());
    } else if (funzione != Funzione::Get && progressivo == QLatin1String("AllPrevious")) {
        risultato = cerca(completo, false, 0.0);
    } else if (ok && numero > 0 && numero < ultimo) {
        risultato = cerca(completo, false, numero);
    }
    if (funzione == Funzione::Get) {
        if (m_chiamante->rimanda)
            return QScriptValue(QScriptValue::UndefinedValue);
        return QScriptValue(risultato);
    }
    return Numero(risultato);
}

QScriptValue PayrollScriptExtention::SumById(const QString &id,
                                             const QString &columnSum,
                                             const QString &progessiveId)
{
    return Cerca(Funzione::PerId, id, columnSum, progessiveId);
}

QScriptValue PayrollScriptExtention::SumByTag(const QString &tag,
                                              const QString &columnSum,
                                              const QString &progessiveId)
{
    return Cerca(Funzione::PerTag, tag, columnSum, progessiveId);
}

QScriptValue PayrollScriptExtention::GetById(const QString &id,
                                             const QString &columnName,
                                             const QString &progessiveId)
{
    return Cerca(Funzione::Get, id, columnName, progessiveId);
}
