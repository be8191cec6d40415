#pragma once

#include "base/table/marginipagina.h"
#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"

#include <QMap>
#include <QPair>
#include <QString>

// The parameters of the Italian VAT reports (customer and supplier lists,
// VAT registers and settlement), stored as the element NomeElemento.
class ReportIvaItalia_Parametri : public ParametriDlgXML
{
public:
    static QString NomeElemento() { return QStringLiteral("ReportIvaItaliaParametri"); }
    static QString RegistroUnico() { return QStringLiteral("Registro IVA unico"); }

    // A user text of a register: content and include ("1": print it).
    using TestoUtente = QPair<QString, QString>;

    ReportIvaItalia_Parametri();
    ~ReportIvaItalia_Parametri() override;

    // The defaults; the user texts and their selection, and the period's
    // dates, stay as they are.
    void Inizializza() override;
    // The child element NomeElemento, else the node itself; a missing
    // element keeps its value. ccTestiOri is read when present.
    void LeggiXml(const QDomNode &nodo) override;
    // Everything but ccTestiOri.
    QDomElement ScriviXml() const override;

    MarginiPagina ccMargini;
    ContCampo ccTesti;
    ContCampo ccTestiOri; // ccTesti as initialised; never written
    bool visualizzaDataOra = false;
    bool numerazioneAutomaticaProtocollo = false;
    bool stampaDefinitiva = false;
    int inizioNumerazionePagine = 1;
    DatiSelezionaPeriodo periodo;
    QString
        registroRichiesto; // "Vendite", "Acquisti", "Corrispettivi", "Liquidazioni" or RegistroUnico
    QMap<QString, TestoUtente> testiUtente; // by register name
    QString testiUtenteSelezione;
    CDecimal limiteImportoConFattura;
    CDecimal limiteImportoSenzaFattura;
    bool applicaSoglia = true;
};
