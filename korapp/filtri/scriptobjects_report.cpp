#include "korapp/filtri/scriptobjects_report.h"

#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QMetaMethod>
#include <QScriptContext>

#include <algorithm>
#include <deque>

namespace ScriptApi {

namespace {

QScriptValue EscludiDalTest(QScriptContext *context, QScriptEngine *)
{
    ReportElement::NodoDi(context->thisObject().toVariant())
        .ExcludeFromTest(context->argumentCount() == 0 || context->argument(0).toBool());
    return QScriptValue(QScriptValue::UndefinedValue);
}

// --- The nodes' members as native functions ---
//
// QtScript's call of a slot finds the method by name, tries every overload
// against the argument types and converts each argument and the answer
// through QVariant: several times the work of the node itself. The members
// of the nodes' prototype are therefore native functions that take texts and
// numbers as that call takes them: the same overload, chosen by QtScript's
// own rules, with the same conversions. Anything else (another this, other
// argument kinds, a call no overload fits or two fit alike) goes to the slot,
// so that its conversions, errors and side effects stay QtScript's.

using Nodo = ScriptReportElementoCore;

QScriptValue Avvolto(QScriptEngine *engine, const Nodo &nodo)
{
    // The engine's no-object value for none, as the slots give it.
    if (nodo.IsNull())
        return QScriptValue(0);
    return engine->newVariant(QVariant::fromValue(nodo));
}

QString T(const QScriptValue &valore)
{
    return valore.toString();
}

// One overload of a member: the slot's signature and its call.
struct FormaNativa
{
    const char *firma;
    QScriptValue (*chiama)(QScriptEngine *engine, Nodo &nodo, const QScriptValue *a);
};

#define FORMA(firma, corpo)                                                                        \
    {                                                                                              \
        firma, [](QScriptEngine *engine, Nodo &nodo, const QScriptValue *a) -> QScriptValue {      \
            Q_UNUSED(a)                                                                            \
            corpo;                                                                                 \
        }                                                                                          \
    }
#define NODO(chiamata) return Avvolto(engine, nodo.chiamata)
#define NULLA(chiamata)                                                                            \
    nodo.chiamata;                                                                                 \
    return engine->undefinedValue()

// The slots of ReportElement with their default arguments.
const FormaNativa kForme[] = {
    FORMA("addClass(QString)", NULLA(AddClass(T(a[0])))),
    FORMA("addSection(QString)", NODO(AddSection(T(a[0])))),
    FORMA("addSection()", NODO(AddSection(QString()))),
    FORMA("addParagraph(QString,QString)", NODO(AddParagraph(T(a[0]), T(a[1])))),
    FORMA("addParagraph(QString)", NODO(AddParagraph(T(a[0]), QString()))),
    FORMA("addParagraph()", NODO(AddParagraph(QString(), QString()))),
    FORMA("addText(QString,QString)", NODO(AddText(T(a[0]), T(a[1])))),
    FORMA("addText(QString)", NODO(AddText(T(a[0]), QString()))),
    FORMA("addTable(QString)", NODO(AddTable(T(a[0])))),
    FORMA("addTable()", NODO(AddTable(QString()))),
    FORMA("addColumn(QString)", NODO(AddColumn(T(a[0])))),
    FORMA("addColumn()", NODO(AddColumn(QString()))),
    FORMA("addRow(QString)", NODO(AddRow(T(a[0])))),
    FORMA("addRow()", NODO(AddRow(QString()))),
    FORMA("addCell(int)", NODO(AddCell(a[0].toInt32()))),
    FORMA("addCell()", NODO(AddCell(1))),
    FORMA("addCell(QString,QString,int)", NODO(AddCell(T(a[0]), T(a[1]), a[2].toInt32()))),
    FORMA("addCell(QString,QString)", NODO(AddCell(T(a[0]), T(a[1]), 1))),
    FORMA("addCell(QString)", NODO(AddCell(T(a[0]), QString(), 1))),
    FORMA("addLineBreak()", NODO(AddLineBreak())),
    FORMA("addPageBreak()", NODO(AddPageBreak())),
    FORMA("addImage(QString,QString)", NODO(AddImage(T(a[0]), QString(), QString(), T(a[1])))),
    FORMA("addImage(QString)", NODO(AddImage(T(a[0]), QString(), QString(), QString()))),
    FORMA("addImage(QString,QString,QString,QString)",
          NODO(AddImage(T(a[0]), T(a[1]), T(a[2]), T(a[3])))),
    FORMA("addImage(QString,QString,QString)",
          NODO(AddImage(T(a[0]), T(a[1]), T(a[2]), QString()))),
    FORMA("addFieldPageNr(QString)", NODO(AddFieldPageNr(T(a[0])))),
    FORMA("addFieldPageNr()", NODO(AddFieldPageNr(QString()))),
    FORMA("getWatermark()", NODO(GetWatermark())),
    FORMA("getHeader()", NODO(GetHeader())),
    FORMA("getFooter()", NODO(GetFooter())),
    FORMA("getCaption()", NODO(GetCaption())),
    FORMA("getTag()", return QScriptValue(engine, nodo.GetTag())),
    FORMA("getTitle()", return QScriptValue(engine, nodo.GetTitle())),
    FORMA("setTitle(QString)", NULLA(SetTitle(T(a[0])))),
    FORMA("setOutline(int)", NULLA(SetOutline(a[0].toInt32()))),
    FORMA("setBookmark(QString)", NULLA(SetBookmark(T(a[0])))),
    FORMA("setLink(QString)", NULLA(SetLink(T(a[0])))),
    FORMA("setUrlLink(QString)", NULLA(SetUrlLink(T(a[0])))),
    FORMA("setPageBreakBefore()", NULLA(SetPageBreakBefore())),
    FORMA("setSize(QString,QString)", NULLA(SetSize(T(a[0]), T(a[1])))),
    FORMA("setStyleAttribute(QString,QString)", NULLA(SetStyleAttribute(T(a[0]), T(a[1])))),
    FORMA("setStyleAttributes(QString)", NULLA(SetStyleAttributes(T(a[0])))),
};

#undef NULLA
#undef NODO
#undef FORMA

constexpr int kMassimoParametri = 4;

// A member's overloads in the order the meta-object declares them, each
// with its parameters (true for an int, false for a text).
struct MembroNativo
{
    struct Forma
    {
        int parametri = 0;
        bool intero[kMassimoParametri] = {};
        const FormaNativa *nativa = nullptr;
    };
    QString nome;
    QVector<Forma> forme;
    int massimo = 0;
};

// The members whose every overload takes texts and ints only and has its
// native form; the others stay the slots'.
const QVector<MembroNativo> &MembriNativi()
{
    static const QVector<MembroNativo> membri = [] {
        QVector<MembroNativo> trovati;
        QVector<QByteArray> esclusi;
        const QMetaObject &meta = ReportElement::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod metodo = meta.method(i);
            if (metodo.methodType() != QMetaMethod::Slot || metodo.access() != QMetaMethod::Public)
                continue;
            const QString nome = QString::fromLatin1(metodo.name());
            auto membro = std::find_if(trovati.begin(), trovati.end(), [&](const MembroNativo &m) {
                return m.nome == nome;
            });
            if (membro == trovati.end()) {
                trovati.append(MembroNativo{nome, {}, 0});
                membro = trovati.end() - 1;
            }
            MembroNativo::Forma forma;
            forma.parametri = metodo.parameterCount();
            const QByteArray firma = metodo.methodSignature();
            for (const FormaNativa &nativa : kForme)
                if (firma == nativa.firma)
                    forma.nativa = &nativa;
            bool adatta = forma.nativa && forma.parametri <= kMassimoParametri;
            for (int p = 0; adatta && p < forma.parametri; ++p) {
                const int tipo = metodo.parameterType(p);
                forma.intero[p] = tipo == QMetaType::Int;
                adatta = tipo == QMetaType::Int || tipo == QMetaType::QString;
            }
            if (!adatta)
                esclusi.append(metodo.name());
            membro->forme.append(forma);
            membro->massimo = qMax(membro->massimo, forma.parametri);
        }
        trovati.erase(std::remove_if(trovati.begin(),
                                     trovati.end(),
                                     [&](const MembroNativo &m) {
                                         return esclusi.contains(m.nome.toLatin1());
                                     }),
                      trovati.end());
        return trovati;
    }();
    return membri;
}

// QtScript's choice among a member's overloads for arguments that are all
// texts or numbers: the overloads are tried from the last declared one; one
// that takes exactly the arguments without a conversion wins at once;
// otherwise the one that takes the most arguments, and among those the one
// with the fewest conversions (a number to an int counts 4, a number to a
// text or a text to an int 10). -1 where QtScript reports an error: no
// overload takes that few arguments, or the best two are alike.
int Scegli(const MembroNativo &membro, const bool *numero, int argomenti)
{
    struct Candidato
    {
        int forma;
        int parametri;
        int distanza;
    };
    Candidato candidati[16];
    int quanti = 0;
    for (int f = membro.forme.size() - 1; f >= 0; --f) {
        const MembroNativo::Forma &forma = membro.forme.at(f);
        if (argomenti < forma.parametri || quanti == 16)
            continue;
        int distanza = 0;
        for (int p = 0; p < forma.parametri; ++p) {
            if (numero[p])
                distanza += forma.intero[p] ? 4 : 10;
            else if (forma.intero[p])
                distanza += 10;
        }
        if (argomenti == forma.parametri && distanza == 0)
            return f;
        const Candidato nuovo{f, forma.parametri, distanza};
        // Only the first candidate is compared: ahead of it or at the end.
        if (quanti > 0
            && (nuovo.parametri > candidati[0].parametri
                || (nuovo.parametri == candidati[0].parametri
                    && nuovo.distanza <= candidati[0].distanza))) {
            std::copy_backward(candidati, candidati + quanti, candidati + quanti + 1);
            candidati[0] = nuovo;
        } else {
            candidati[quanti] = nuovo;
        }
        ++quanti;
    }
    if (quanti == 0)
        return -1;
    if (quanti > 1 && candidati[0].parametri == candidati[1].parametri
        && candidati[0].distanza == candidati[1].distanza)
        return -1;
    return candidati[0].forma;
}

// A native member of one engine's prototype, with the slot it stands for.
struct MembroMotore
{
    const MembroNativo *membro;
    QScriptValue slot;
};

class MembriMotore : public QObject
{
public:
    explicit MembriMotore(QScriptEngine *engine)
        : QObject(engine)
    {}

    std::deque<MembroMotore> membri;
};

QScriptValue ChiamaMembro(QScriptContext *contesto, QScriptEngine *engine, void *dato)
{
    auto &chiamato = *static_cast<MembroMotore *>(dato);
    const MembroNativo &membro = *chiamato.membro;
    const QScriptValue questo = contesto->thisObject();
    if (questo.isVariant()) {
        const QVariant variante = questo.toVariant();
        if (variante.userType() == qMetaTypeId<Nodo>()) {
            Nodo nodo = *static_cast<const Nodo *>(variante.constData());
            const int argomenti = contesto->argumentCount();
            const int letti = qMin(argomenti, membro.massimo);
            QScriptValue a[kMassimoParametri];
            bool numero[kMassimoParametri] = {};
            bool semplici = !nodo.IsNull();
            for (int i = 0; semplici && i < letti; ++i) {
                a[i] = contesto->argument(i);
                numero[i] = a[i].isNumber();
                semplici = numero[i] || a[i].isString();
            }
            const int forma = semplici ? Scegli(membro, numero, argomenti) : -1;
            if (forma >= 0)
                return membro.forme.at(forma).nativa->chiama(engine, nodo, a);
        }
    }
    return chiamato.slot.call(questo, contesto->argumentsObject());
}

// Puts the native members in front of the slots of the prototype: the
// wrapper keeps a value given to one of its methods' names in place of the
// method, so its property names and their order stay those of the slots.
void InstallaMembriNativi(QScriptEngine *engine, QScriptValue prototipo)
{
    auto *propri = new MembriMotore(engine);
    for (const MembroNativo &membro : MembriNativi()) {
        propri->membri.push_back(MembroMotore{&membro, prototipo.property(membro.nome)});
        QScriptValue funzione = engine->newFunction(ChiamaMembro, &propri->membri.back());
        funzione.setProperty(QStringLiteral("name"),
                             membro.nome,
                             QScriptValue::ReadOnly | QScriptValue::Undeletable
                                 | QScriptValue::SkipInEnumeration);
        prototipo.setProperty(membro.nome, funzione);
    }
}

// Wrappers own nothing of the report: the script engine may collect them.
// The nodes' prototype adds excludeFromTest, which only this engine has.
// A node is a variant value whose prototype is the wrapper of one shared
// element: a script makes many nodes, and a QObject wrapper each, with the
// engine's record and its deletion, cost several times the node.
Valori ValoriReport(QScriptEngine *engine)
{
    AggiungiMembroQtScript(engine,
                           qMetaTypeId<ReportElement *>(),
                           QStringLiteral("excludeFromTest"),
                           EscludiDalTest,
                           1);
    const Valori valori(new ValoriQtScript(engine,
                                           QScriptEngine::ScriptOwnership,
                                           ScriptObjects::Korvel::OpzioniOggetti(),
                                           QScriptValue(0)));
    if (engine) {
        auto *condiviso = new ReportElement(valori);
        condiviso->setParent(engine);
        const QScriptValue prototipo = engine->newQObject(
            condiviso, QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti());
        InstallaMembriNativi(engine, prototipo);
        engine->setDefaultPrototype(qMetaTypeId<ScriptReportElementoCore>(), prototipo);
    }
    return valori;
}

QString TestoFileMancante(const QString &, const QString &errore)
{
    return ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(errore).GetText();
}

} // namespace

ReportEngine::ReportEngine(QScriptEngine *engine, QObject *parent)
    : ReportEngine(parent, ValoriReport(engine), TestoFileMancante)
{}

} // namespace ScriptApi
