#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// The printer operations the program's printer choice needs; the QPrinter
// functions below wrap a QPrinter in one.
class IStampante
{
public:
    virtual ~IStampante() = default;

    virtual QString GetNome() const = 0;
    virtual void SetNome(const QString &nome) = 0;
    virtual bool IsValida() const = 0;
    // Non-zero logical resolution both horizontally and vertically.
    virtual bool HaRisoluzione() const = 0;
    virtual void ImpostaUscitaPdf() = 0;
};

// Remembers the printer's name for the run when it is valid and named.
void MemorizzaStampante(QPrinter *stampante);
void MemorizzaStampante(const IStampante *stampante);

// Chooses a usable printer for a job: the remembered one when the system still
// offers it, else the current one when valid, else the first valid one
// offered; without any, the job is turned into PDF output.
void ImpostaStampante(QPrinter *stampante);
void ImpostaStampante(IStampante *stampante, const QStringList &offerte);
