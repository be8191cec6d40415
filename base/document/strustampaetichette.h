#pragma once

#include "base/table/estrairighe_parametri.h"
#include "base/table/parametridlgxml.h"
#include "system/contcampo.h"

#include <QString>

class FormatoEtichette;
class IPreferiti;
class KDTabDati;
class ListaContCampo;
class TipoRiga;

// The whole set-up of a label print: the sheet (as FormatoEtichette, with its
// own names for the inner margins and the direction), the label template, the
// table and the rows to print, copies and the start position on the first
// sheet. Lengths in tenths of a millimetre, font sizes in points.
class StruStampaEtichette : public ParametriDlgXML
{
public:
    StruStampaEtichette();
    ~StruStampaEtichette() override;

    StruStampaEtichette(const StruStampaEtichette &) = default;
    StruStampaEtichette &operator=(const StruStampaEtichette &) = default;

    static QString NomeElemento() { return QStringLiteral("StruStampaEtichette"); }

    // Template field numbers that stand for a blank and for a line break.
    static constexpr int CampoSpazio = 1300;
    static constexpr int CampoACapo1 = 1310;
    static constexpr int CampoACapo2 = 1320;

    // Every field back to its default except testoLabel, which keeps its text.
    void Inizializza() override;
    // Base record at base + 1, the sheet at base + 10 ... base + 30.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // Small operations of the set-up dialog.
    void AggiungiCampoLabel(int ncd);
    void RimuoviUltimoCampoLabel();
    void SvuotaCampiLabel() { campiLabel.Svuota(); }
    int GetEtichettePerFoglio() const { return nrLabelOriz * nrLabelVert; }
    int GetEtichettePrimoFoglio() const
    {
        return (nrLabelVert - rigaInizio) * nrLabelOriz - etichettaInizio;
    }
    // testoLabel from campiLabel: <n> per field, a blank for 1300, a line
    // break for 1310 and 1320; empty when campiLabel gives nothing.
    void AggiornaTestoLabel();

    // The seventeen sheet fields of a format.
    void CopiaFormato(const FormatoEtichette &formato);
    // The saved format named by nomeFormatoSelezionato, from a store of label
    // formats; false (nothing changed) for an empty name or one not stored.
    bool ApplicaFormato(const IPreferiti &formati);

    // The labels of the table's rows: extraction and sort of paramEstraiRighe
    // (only the rows daRiga..aRiga with usaIntervallo), copie labels per row
    // holding data. False with an empty template (after its message) or
    // without an extraction result.
    bool CreaListaEtichette(KDTabDati *tabella, ListaContCampo &etichette) const;
    // One label from one row of the extracted table. A placeholder the table
    // lacks is printed as written; its message is added only while
    // primoMessaggio is set, which is then cleared.
    bool TrasformaRiga(KDTabDati *tabella,
                       const TipoRiga &riga,
                       ContCampo &etichetta,
                       bool &primoMessaggio) const;

    // The sheet: the same seventeen fields as FormatoEtichette.
    double margineLabelDx = 10.0;
    double margineLabelSx = 10.0;
    double margineLabelAlto = 10.0;
    double margineLabelBasso = 10.0;
    double margineFoglioDx = 0.0;
    double margineFoglioSx = 0.0;
    double margineFoglioAlto = 0.0;
    double margineFoglioBasso = 0.0;
    int defaultFontSize = 12;
    int direzioneDiStampa = 0; // 1 fills each row from right to left
    int minFontSize = 8;
    int nrLabelOriz = 3;
    int nrLabelVert = 8;
    bool isCenterTextOriz = true;
    bool isCenterTextVert = true;
    bool isCorpoAuto = true;
    bool isLandscape = false;

    // Set by the print dialog for one print; never stored.
    int rigaInizio = 0;      // label rows left empty at the top of the first sheet
    int etichettaInizio = 0; // labels left empty at the start of the first used row
    int copie = 1;           // labels per row
    bool usaIntervallo = false;
    int daRiga = -1; // counted from 0, included
    int aRiga = -1;  // included

    bool warnError = true;
    ContCampo campiLabel; // template as field numbers in fields 1, 2 ...
    QString testoLabel;   // lines of text with <n> placeholders
    bool preservaLineFeeds = false;
    QString nomeFormatoSelezionato;
    int tabDatiIdEtichette = -1; // below 1: the table the print started from
    EstraiRighe_Parametri paramEstraiRighe;
};
