#pragma once

#include "system/appmsg.h"
#include "system/carrotonda.h"

#include <QString>

class LangModule;

// The field type of a column: what its cells hold and how a cell value goes
// between user text, stored text (the internal forms of CStringNumero; the
// empty text is no value, also for zero, midnight and false), display text,
// text shaped by a column format and XML text. A plain value, copied freely;
// the fields are set by the column definitions.
class TipoDefCampo
{
public:
    enum Tipo : int {
        TESTO = 0,
        NUMERO = 1,
        IMPORTO = 2,
        DATA = 3,
        ORA = 4,
        VEROFALSO = 5,
        DATAORA = 6, // ISO 8601 date and time
        HTML = 22,
        MIME = 24,
    };

    // Codes of Valida and of the user-text check; GetTestoErrore names them.
    enum CodiceValidazione : int {
        VALIDO = 0,
        TIPO_SCONOSCIUTO = 1,
        COLONNA_NON_TROVATA = 2,
        JSON_NON_VALIDO = 3,
        INFERIORE_MIN = 4,
        SUPERIORE_MAX = 5,
        DATA_NON_VALIDA = 6,
        NON_NUMERICO = 7,
        ORA_NON_VALIDA = 8,
        TESTO_TROPPO_LUNGO = 9,
    };

    explicit TipoDefCampo(int tipoCampo = TESTO);

    // Typed or pasted text to the stored value. A Number or Amount text that
    // is not a plain number is evaluated as a formula ("1.1+4*(1/5 - 3)" gives
    // "-10.1"); text that is neither is kept, trimmed, so that Valida refuses
    // it with NON_NUMERICO instead of the cell silently losing its value.
    QString TestoInValore(const QString &testo, const LangModule *lang = nullptr) const;
    // Text already in an internal or near-internal form, as read from files.
    QString TestoInternoInValore(const QString &testo) const;
    // As TestoInternoInValore, but a time is read as typed ("8:30").
    QString TestoImportInValore(const QString &testo) const;

    QString ValoreInTesto(const QString &valore, const LangModule *lang = nullptr) const;
    QString ValoreInTestoFormato(const QString &valore,
                                 const QString &formato,
                                 const LangModule *lang = nullptr) const;
    // Dates as yyyy-mm-dd, times as hh:mm:ss.zzz, other types unchanged.
    QString ValoreInTestoXml(const QString &valore) const;

    // Checks and normalises a stored value; a value that fails is left as it
    // was, except an Html or Mime value that is no JSON, which is emptied.
    int Valida(QString &valore) const;

    static AppMsg GetTestoErrore(int codice);
    // Empty for ids without a label (6 and the application-defined ids).
    static QString GetNomeTipo(int tipoCampo, const LangModule *lang = nullptr);
    static QString TestoSiNo(bool si, const LangModule *lang = nullptr);

    // True for every type but Text, Html and Mime.
    bool IsNonTestuale() const;
    bool IsNumerico() const { return tipo == NUMERO || tipo == IMPORTO; }

    void SetValoreMin(const QString &testo) { valoreMin = testo; }
    void SetValoreMax(const QString &testo) { valoreMax = testo; }

    static int LunghezzaMaxDefault(int tipoCampo);

    int tipo;
    quint32 opzioni = 0; // carried with the type; read by the column code
    int lunghezzaMax;    // characters of a Text value; 0 = no limit
    int lunghezzaMinima = 0;
    CArrotonda arrotondamento{0, CArrotonda::ARROT_HALF_UP};
    bool maiuscolo = false;
    QString valoreMin; // empty = no bound; text or decimal by type
    QString valoreMax;
    QString testoExtra1;
    QString testoExtra2;

private:
    QString NumeroInValore(const QString &testo) const;
    int ValidaTesto(QString &valore) const;
    int ValidaNumero(QString &valore) const;
};
