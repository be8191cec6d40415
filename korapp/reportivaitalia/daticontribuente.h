#pragma once

#include "base/table/parametridlgxml.h"
#include "system/cdecimal.h"

#include <QString>
#include <QStringList>

// The taxpayer data of the Italian VAT reports: who the taxpayer and the
// person obliged to the communication are, how the VAT is settled, the
// accounts of the receipts register and the data of the telematic sending.
// Stored as the composition "__default__" of IdPreferiti; the fields travel
// only as XML, each as a child named after it.
class DatiContribuente : public ParametriDlgXML
{
public:
    static QString IdPreferiti() { return QStringLiteral("REPORTIVAITALIA_DATICONTRIBUENTE"); }
    static QString DescrizionePreferiti()
    {
        return QStringLiteral("Dati contribuente per stampe fiscali italiane");
    }
    static QString NomeElemento() { return QStringLiteral("ReportIvaItaliaDatiContribuente"); }

    DatiContribuente();
    ~DatiContribuente() override;

    // Sets the eight fields that have a default; the others keep their values.
    void Inizializza() override;
    // The child element NomeElemento of the node, else the node itself; a
    // missing child keeps its field, a null node changes nothing.
    void LeggiXml(const QDomNode &nodo) override;
    QDomElement ScriviXml() const override;

    // Zero to four lines: name, seat, "P.I.: ", "C.F.: ".
    QStringList GetIntestazione() const;
    // The receipts column (25024..25030) of the Italian VAT journal that the
    // account feeds; -1 when it is none of the seven receipts accounts.
    int GetColonnaCorrispettivi(const QString &conto) const;

    // Each answers a ReportIvaItaliaMsg id; the text is tested as it is.
    static int ControllaCodiceAttivita(const QString &codice);
    static int ControllaCodiceFiscale(const QString &codice);
    static int ControllaPartitaIva(const QString &codice);

    int tipoContribuente = 1; // 1 natural person, 2 legal person
    QString codiceFiscale;
    QString partitaIva;
    QString codiceAttivita;
    QString cognome;
    QString nome;
    QString sesso;
    QString dataNascita;
    QString comuneNascita;
    QString provinciaNascita;
    QString societa;
    QString comuneSedeLegale;
    QString provinciaSedeLegale;
    QString telefono;
    QString fax;
    QString email;
    CDecimal liqPercInteressi;
    QString liqTipoVersamento; // "1" monthly, "3" quarterly
    CDecimal liqPercProrata;
    int tipoContribuenteSoggettoTenuto = 1;
    QString cfSoggettoTenuto;
    QString codiceCaricaSoggettoTenuto;
    QString dataInizioProceduraSoggettoTenuto;
    QString dataFineProceduraSoggettoTenuto;
    QString cognomeSoggettoTenuto;
    QString nomeSoggettoTenuto;
    QString sessoSoggettoTenuto;
    QString dataNascitaSoggettoTenuto;
    QString comuneNascitaSoggettoTenuto;
    QString provinciaNascitaSoggettoTenuto;
    QString societaSoggettoTenuto;
    QString contoFattureNormali;
    QString contoFattureFiscali;
    QString contoFattureScontrini;
    QString contoFattureDifferite;
    QString contoCorrispettiviNormali;
    QString contoCorrispettiviScontrini;
    QString contoRicevuteFiscali;
    int tipologiaInvio = 0;
    QString protocolloDaSostituire;
    QString protocolloDocumento;
    QString annoRiferimento;
    QString tipoFornitore; // "01" or "10"
    QString cfIntermediario;
    QString noIscrizioneAlbo;
    QString dataImpegno;
    QString impegnoTrasmissione; // "1" or "2"
};
