#pragma once

#include "base/convert/convertto_parametri.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KDTabDati;
class KorAction;
class KorCartella;
class QIODevice;
class QTextStream;

// Base of the format writers. A writer is fed table by table: each table is
// rendered into a text block, and Converti writes the start, the blocks and
// the end to the device. The writers of each format join a table by format
// code; a format without one cannot be exported.
class ConverterToBase
{
public:
    // Makes the writer of a format from the export parameters (copied).
    using Fabbrica = std::function<std::unique_ptr<ConverterToBase>(const ConvertTo_Parametri &)>;

    explicit ConverterToBase(const ConvertTo_Parametri &parametri);
    virtual ~ConverterToBase();

    ConverterToBase(const ConverterToBase &) = delete;
    ConverterToBase &operator=(const ConverterToBase &) = delete;

    virtual bool ScriviExtra(QTextStream &stream, KorAction *applicazione);
    virtual bool ScriviInizio(QTextStream &stream, KorCartella *cartella);
    virtual bool ScriviFine(QTextStream &stream);
    // View number 0 is the table's current view.
    virtual bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista);
    // UTF-8 text: ScriviInizio, the blocks, ScriviFine; the first false stops.
    virtual bool Converti(QIODevice &device, KorCartella *cartella);
    virtual bool IniziaGruppo(const QString &titolo);
    virtual bool ChiudiGruppo();
    virtual QString GetTestoErrore() const;

    // Repeated writes of one table (the field lists of a table are then
    // written once by the writers that write them).
    void SetTabellaRipetuta(bool ripetuta) { m_tabellaRipetuta = ripetuta; }
    bool IsTabellaRipetuta() const { return m_tabellaRipetuta; }
    // True for a writer that takes all account cards as one table; the
    // others get one table per account.
    virtual bool IsSchedeInUnaTabella() const;
    // "<name>" or "</name>" and a line end.
    static void ScriviTag(QTextStream &stream, const QString &nome, bool chiusura);

    void AggiungiBlocco(const QString &testo);
    bool ScriviBlocchi(QTextStream &stream);

    // The table of writers. Registering again replaces the writer of the
    // code; an empty function removes it.
    static void RegistraFormato(int formato, const Fabbrica &fabbrica);
    // Null when no writer is registered for the format.
    static std::unique_ptr<ConverterToBase> Crea(int formato, const ConvertTo_Parametri &parametri);

protected:
    ConvertTo_Parametri &Parametri() { return m_parametri; }
    const ConvertTo_Parametri &Parametri() const { return m_parametri; }

private:
    QStringList m_blocchi;
    bool m_tabellaRipetuta = false;
    ConvertTo_Parametri m_parametri;
};
