#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QMap>
#include <QString>

// The settings of the VAT summary: which VAT codes take part, which totals
// are built (per rate, per code, per account), whether the VAT rows of the
// transactions are listed, and the period. Stored only as XML; the numbered
// store is not used.
class RiassuntoIva_Parametri : public ParametriDlgXML
{
public:
    RiassuntoIva_Parametri();
    ~RiassuntoIva_Parametri() override;

    RiassuntoIva_Parametri(const RiassuntoIva_Parametri &) = default;
    RiassuntoIva_Parametri &operator=(const RiassuntoIva_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("RiassuntoIvaParametri"); }

    // The flags and the period back to their defaults; the three texts keep
    // their values.
    void Inizializza() override;
    // "vat_op" option letters A to H, "vat_text", "group_text", "vat_sort"
    // and the period arguments; an absent argument keeps its field.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    // Nothing is stored in the numbered store, not even the base fields.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // csColonnaOrdinamento is neither read nor written.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool includiMov = true;        // the VAT rows listed under their totals
    bool includiCodici = true;     // a total per VAT code
    bool includiConti = false;     // a total per account within each code
    bool includiPerc = true;       // a total per VAT rate
    bool gruppiUtente = false;     // the groups of the VAT codes table, not due/recoverable
    bool singoloCodice = false;    // only the codes of csSingoloCodice
    bool singoloGruppo = false;    // only the codes within a group of csSingoloGruppo
    bool tieniGruppiVuoti = false; // totals of codes and rates without rows stay
    DatiSelezionaPeriodo periodo;
    QString csSingoloCodice;      // VAT codes separated by ";"
    QString csSingoloGruppo;      // groups of the VAT codes table separated by ";"
    QString csColonnaOrdinamento; // XML name of the sort column; empty: the period's
};
