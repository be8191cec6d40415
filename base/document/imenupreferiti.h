#pragma once

#include <QString>

// The composition menu (or list) that IPreferiti::AggiornaMenu fills; the
// dialog layer implements it over its own menu widget.
class IMenuPreferiti
{
public:
    virtual ~IMenuPreferiti() = default;

    virtual void Svuota() = 0;
    // dati: the composition name the entry stands for.
    virtual void AggiungiVoce(const QString &dati, const QString &etichetta) = 0;
    virtual void Aggiorna(int primo, int secondo) = 0;
};
