#include "korapp/filtri/scriptobjects_korvel.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/scriptobjects_converter.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_sdecimal.h"

#include <QFile>
#include <QTextStream>

// The built-in scripts live in the korapp library; a static library has to
// register its resources itself.
static void InizializzaRisorseScript()
{
    Q_INIT_RESOURCE(budget);
}

namespace ScriptObjects {

namespace {

constexpr QScriptValue::PropertyFlags kSolaLettura =
    QScriptValue::ReadOnly | QScriptValue::Undeletable;

} // namespace

QScriptEngine::QObjectWrapOptions Korvel::OpzioniOggetti()
{
    return QScriptEngine::ExcludeChildObjects | QScriptEngine::ExcludeSuperClassContents
           | QScriptEngine::ExcludeDeleteLater;
}

Korvel::Korvel(QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_converter(new Converter(this))
    , m_sdecimal(new SDecimal(this))
{
    static const bool risorse = [] {
        InizializzaRisorseScript();
        return true;
    }();
    Q_UNUSED(risorse)
    if (!m_engine)
        return;
    // The standard prototype of the wrapped objects offers findChild and
    // findChildren, which would reach objects that scripts must not see.
    m_engine->setDefaultPrototype(qMetaTypeId<QObject *>(), m_engine->newObject());
    m_radice = m_engine->newQObject(this, QScriptEngine::QtOwnership, OpzioniOggetti());
    m_radice.setProperty(
        QStringLiteral("Converter"),
        m_engine->newQObject(m_converter, QScriptEngine::QtOwnership, OpzioniOggetti()),
        kSolaLettura);
    m_radice.setProperty(
        QStringLiteral("SDecimal"),
        m_engine->newQObject(m_sdecimal, QScriptEngine::QtOwnership, OpzioniOggetti()),
        kSolaLettura);
    m_radice.setProperty(QStringLiteral("document"), QScriptValue(QScriptValue::NullValue));
    m_engine->globalObject().setProperty(QStringLiteral("Korvel"), m_radice, kSolaLettura);
}

Korvel::~Korvel() = default;

QObject *Korvel::setDocument(KorCartella *cartella)
{
    delete m_documento;
    m_documento = nullptr;
    auto *app = cartella ? qobject_cast<ContBase *>(cartella->GetApplicazione()) : nullptr;
    if (app)
        m_documento = new DocContaBase(app, m_engine, this);
    if (m_engine) {
        m_radice.setProperty(QStringLiteral("document"),
                             m_documento ? m_engine->newQObject(
                                 m_documento, QScriptEngine::QtOwnership, OpzioniOggetti())
                                         : QScriptValue(QScriptValue::NullValue));
    }
    return m_documento;
}

bool Korvel::CaricaScript(const QString &risorsa)
{
    if (!m_engine || !risorsa.startsWith(QLatin1String(":/")))
        return false;
    QFile file(risorsa);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString testo = stream.readAll();
    m_engine->evaluate(testo, risorsa);
    if (m_engine->hasUncaughtException())
        m_engine->clearExceptions();
    return true;
}

} // namespace ScriptObjects
