#pragma once

#include <QObject>
#include <QScriptValue>
#include <QString>

#include <memory>

class KDTabDati;
class KorScript;
class Payroll;
class PayrollScriptExtention;

// The state of a payroll calculation as the formula functions see it. The
// script engine of the calculation is bound to it (its owner object).
class PayrollCallingScript : public QObject
{
    Q_OBJECT

public:
    explicit PayrollCallingScript(Payroll *payroll);
    ~PayrollCallingScript() override;

    Payroll *GetPayroll() const { return m_payroll; }

    // The four functions on the engine's global object, then "payroll.js"
    // of the document's folder when evalutaLibreria; an error of the file
    // gives a message with its file and line.
    void InstallaEstensione(KorScript *engine, bool evalutaLibreria);

    int indiceRiga = -1;
    QString gruppo;
    QString progressivo;
    int passaggio = 0;
    bool rimanda = false;
    bool errore = false;

    // Column number of a column name of the functions; -1 for none.
    int NcdDaNome(const QString &nome) const;

    // The lookup cores over a result table; the current one applies the
    // postpone and self-reference rules.
    QString
    SommaPerId(KDTabDati *tabella, bool corrente, const QString &id, int ncd, double progressivo);
    QString
    SommaPerTag(KDTabDati *tabella, bool corrente, const QString &tag, int ncd, double progressivo);
    QString SommaSuColonna(KDTabDati *tabella, int ncdSomma, int ncdContenuto, double progressivo);
    QString
    GetPerId(KDTabDati *tabella, bool corrente, const QString &id, int ncd, double progressivo);

    // The ProgressiveId of the last transaction (0 without one).
    double UltimoProgressivo() const;

private:
    // True when the line takes part; sets the flags for the current table.
    bool Controlla(int indice, const QString &passaggi, bool corrente, bool conRimanda);

    Payroll *m_payroll;
    std::unique_ptr<PayrollScriptExtention> m_estensione;
    QScriptValue m_valoreEstensione;
};

// The functions of the formula scripts. Omitted trailing arguments are empty.
class PayrollScriptExtention : public QObject
{
    Q_OBJECT

public:
    explicit PayrollScriptExtention(PayrollCallingScript *chiamante);

    Q_INVOKABLE QScriptValue SumOnColumn(const QString &columnSum,
                                         const QString &columnContent = QString(),
                                         const QString &progessiveId = QString());
    Q_INVOKABLE QScriptValue SumById(const QString &id,
                                     const QString &columnSum = QString(),
                                     const QString &progessiveId = QString());
    Q_INVOKABLE QScriptValue SumByTag(const QString &tag,
                                      const QString &columnSum = QString(),
                                      const QString &progessiveId = QString());
    Q_INVOKABLE QScriptValue GetById(const QString &id,
                                     const QString &columnName = QString(),
                                     const QString &progessiveId = QString());

private:
    enum class Funzione { PerId, PerTag, Get };
    QScriptValue Cerca(Funzione funzione,
                       const QString &chiave,
                       const QString &colonna,
                       const QString &progressivo);
    QScriptValue Numero(const QString &somma) const;

    PayrollCallingScript *m_chiamante;
};
