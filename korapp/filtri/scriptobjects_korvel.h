#pragma once

#include <QObject>
#include <QPointer>
#include <QScriptEngine>
#include <QString>

class KorCartella;

namespace ScriptObjects {

class Converter;
class SDecimal;

// The root object "Korvel" of the scripts of an engine, a child of it. It
// offers the current document's object, Korvel.Converter and Korvel.SDecimal,
// and nothing else: no file, process, network or window object.
class Korvel : public QObject
{
    Q_OBJECT

public:
    // Installs the global "Korvel" in the engine.
    explicit Korvel(QScriptEngine *engine);
    ~Korvel() override;

    // The document's script object (an accounting document gets a
    // DocContaBase), made Korvel.document; null for no document.
    QObject *setDocument(KorCartella *cartella);
    QObject *GetDocumento() const { return m_documento; }

    // Evaluates a script built into the program (a ":/" resource) in the
    // engine; false when there is no such resource. Script errors are left
    // to the script.
    bool CaricaScript(const QString &risorsa);

    // How every object of these scripts is shown to them: its own members
    // only, no child objects and no deleteLater.
    static QScriptEngine::QObjectWrapOptions OpzioniOggetti();

private:
    QScriptEngine *m_engine;
    QScriptValue m_radice;
    QPointer<QObject> m_documento;
    Converter *m_converter;
    SDecimal *m_sdecimal;
};

} // namespace ScriptObjects
