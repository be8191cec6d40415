#pragma once

#include "base/document/parametridlgxml.h"

#include <QString>

// How a report looks: style choice, page orientation and zoom, and how amounts
// are written (cents, zero amounts, negative numbers, thousands). Only the
// settings are held here; the report builders read them.
class DatiStileReport : public ParametriDlgXML
{
public:
    DatiStileReport() = default;
    ~DatiStileReport() override;

    DatiStileReport(const DatiStileReport &) = default;
    DatiStileReport &operator=(const DatiStileReport &) = default;

    // Forms of negative amounts.
    static QString FormatoMenoPrima() { return QStringLiteral("-100.00"); }
    static QString FormatoParentesi() { return QStringLiteral("(100.00)"); }
    static QString FormatoMenoDopo() { return QStringLiteral("100.00-"); }

    int stileSelezionato = 0;
    QString csFileStileEsterno;
    bool rimuoviFormattazioneBase = true;
    bool rimuoviEsclusioneRighe = false;
    bool stampaMessaggiErrore = false;
    QString csOrientamento = QStringLiteral("auto"); // "auto", "landscape" or "portrait"
    QString csOrientamentoAuto = QStringLiteral("portrait");
    int nZoom = 100; // percent
    bool visualizzaCentesimi = true;
    bool visualizzaImportiZero = true;
    bool visualizzaInRossoNegativi = false;
    bool dividiPerMille = false;
    QString csFormatoNumeroNegativo = FormatoMenoPrima();
    QString csFormatoZero = QStringLiteral("-.-"); // text of a zero amount
    bool visualizzaImportiDivisaBase = false;
};
