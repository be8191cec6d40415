#pragma once

#include "base/table/tipodefcampo.h"
#include "system/contcampo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMetaType>
#include <QString>

class ColumnTexts;
class QDomNode;

// One column definition: which value slot of the rows it shows (the data-field
// number, "ncd"), its names and headers, its field type and how it is shown and
// protected. A plain value; the field list and the views of a table are ordered
// vectors of it. Widths are in the unit of the table views and prints.
class TipoColonna
{
public:
    enum Allineamento : int {
        SINISTRA = 0,
        DESTRA = 1,
        CENTRO = 2,
    };

    // Numbers of SetAttributo; numbers above ATTR_CONTCAMPO go to the attributes record.
    enum Attributo : int {
        ATTR_INTESTAZIONE1 = 1,
        ATTR_INTESTAZIONE2 = 2,
        ATTR_DESCRIZIONE = 3,
        ATTR_NOMECAMPO = 4,
        ATTR_NOMECAMPOXML = 5,
        ATTR_VISIBILE = 6,
        ATTR_WORDWRAP = 7,
        ATTR_STILE = 8,
        ATTR_SISTEMAPROTETTO = 10,
        ATTR_VERSIONPROTETTO = 11,
        ATTR_MAIUSCOLO = 12,
        ATTR_VALOREMIN = 13,
        ATTR_VALOREMAX = 14,
        ATTR_EXCLUDEFROMPRINT = 15,
        ATTR_LUNGHEZZAMINIMA = 16,
        ATTR_LUNGHEZZAMAX = 17,
        ATTR_FORMATO = 18,
        ATTR_LARGHEZZA = 19,
        ATTR_CONTCAMPO = 100,
    };

    static constexpr int NumeroTestiExtra = 4;

    TipoColonna();
    // With false: the empty column that failed lookups return (invalid,
    // hidden, excluded from print and protected).
    explicit TipoColonna(bool valid);
    // A width of 0 takes the default width of the field type.
    TipoColonna(const ColumnTexts &testi, int ncd, const TipoDefCampo &defCampo, int larghezza = 0);
    // The text is the header and description; the names are its identifier form.
    TipoColonna(const QString &nome, int ncd, const TipoDefCampo &defCampo, int larghezza = 0);

    static int LarghezzaDefault(int tipoCampo);

    const QString &GetNomeCampo() const { return m_nomeCampo; }
    const QString &GetNomeCampoXML() const { return m_nomeCampoXML; }
    const QString &GetIntestazione1() const { return m_intestazione1; }
    const QString &GetIntestazione2() const { return m_intestazione2; }
    const QString &GetDescrizione() const { return m_descrizione; }
    const QString &GetFormato() const { return m_formato; }
    int GetAllineamento() const { return m_allineamento; }
    bool IsCancellata() const { return m_cancellata; }
    const TipoDefCampo &GetDefCampo() const { return m_defCampo; }
    int GetTipoCampo() const { return m_defCampo.tipo; }
    int GetDecimaliMemorizzati() const { return m_decimaliMemorizzati; }
    bool IsDiSistema() const { return m_diSistema; }
    bool IsDiSistemaProtetto() const { return m_diSistemaProtetto; }
    int GetLarghezza() const { return m_largUnit; }
    int GetNrCampoDati() const { return m_nrCampoDati; }
    bool IsUserProtetto() const { return m_userProtetto; }
    bool IsVersionProtetto() const { return m_versionProtetto; }
    bool IsVisible() const { return m_visibile; }
    bool IsWordWrap() const { return m_wordWrap; }
    int GetStileNr() const { return m_stileNr; }
    bool IsExcludeFromPrint() const { return m_excludeFromPrint; }
    bool IsValid() const { return m_valid; }
    // index 0..3; an index outside gives the empty text.
    QString GetTestoExtra(int index) const;
    double GetLarghezzaPercentuale() const { return m_largPercentuale; }
    const ContCampo &GetAttributi() const { return m_attributi; }
    // Empty when the attributes record has no such number.
    QString GetAttributo(int nr) const { return m_attributi.GetValore(nr); }

    // Both store the identifier form of the text.
    void SetNomeCampo(const QString &testo);
    void SetNomeCampoXML(const QString &testo);
    void SetIntestazione1(const QString &testo) { m_intestazione1 = testo; }
    void SetIntestazione2(const QString &testo) { m_intestazione2 = testo; }
    void SetDescrizione(const QString &testo) { m_descrizione = testo; }
    void SetFormato(const QString &testo) { m_formato = testo; }
    void SetAllineamento(int allineamento) { m_allineamento = allineamento; }
    void SetCancellata(bool cancellata) { m_cancellata = cancellata; }
    // Also takes the type's decimals as the decimals written with the column.
    void SetDefCampo(const TipoDefCampo &defCampo);
    void SetDecimaliMemorizzati(int decimali) { m_decimaliMemorizzati = decimali; }
    void SetDiSistema(bool diSistema) { m_diSistema = diSistema; }
    void SetDiSistemaProtetto(bool protetto) { m_diSistemaProtetto = protetto; }
    void SetLarghezza(int larghezza) { m_largUnit = larghezza; }
    void SetNrCampoDati(int ncd) { m_nrCampoDati = ncd; }
    void SetUserProtetto(bool protetto) { m_userProtetto = protetto; }
    void SetVersionProtetto(bool protetto) { m_versionProtetto = protetto; }
    void SetVisible(bool visibile) { m_visibile = visibile; }
    void SetWordWrap(bool wordWrap) { m_wordWrap = wordWrap; }
    void SetStileNr(int stile) { m_stileNr = stile; }
    void SetExcludeFromPrint(bool escludi) { m_excludeFromPrint = escludi; }
    void SetValid(bool valid) { m_valid = valid; }
    void SetTestoExtra(int index, const QString &testo);
    void SetLarghezzaPercentuale(double percentuale) { m_largPercentuale = percentuale; }
    void SetAttributi(const ContCampo &attributi) { m_attributi = attributi; }

    // Sets one field from a text by its attribute number; unknown numbers are ignored.
    void SetAttributo(int nr, const QString &testo);

    // Headers, description, format, style, attributes, alignment, widths and
    // user protection, and the visibility when asked; names, ncd and field type stay.
    void CopiaAttributiPresentazione(const TipoColonna &sorgente, bool conVisibilita);

    // Types whose cells are not typed into the table.
    bool IsTipoSpeciale() const;

    // A document of its own whose document element is "tipoColonna".
    QDomDocument ToXml() const;
    // The element "tipoColonna" created in doc and not yet placed.
    QDomElement ToXml(QDomDocument &doc) const;
    // From the child element "tipoColonna" of node, or node itself; a missing
    // child keeps the current value, except the field type, which is always
    // rebuilt from "defCampo" (Text when absent) and "defCampoDecimali".
    void FromXml(const QDomNode &node);

    bool operator==(const TipoColonna &altra) const;
    bool operator!=(const TipoColonna &altra) const { return !(*this == altra); }

private:
    QString m_nomeCampo;
    QString m_nomeCampoXML;
    QString m_intestazione1;
    QString m_intestazione2;
    QString m_descrizione;
    QString m_formato;
    int m_allineamento = SINISTRA;
    bool m_cancellata = false;
    TipoDefCampo m_defCampo;
    int m_decimaliMemorizzati = 2;
    bool m_diSistema = false;
    bool m_diSistemaProtetto = false;
    int m_largUnit = 0;
    int m_nrCampoDati = 0;
    bool m_userProtetto = false;
    bool m_versionProtetto = false;
    bool m_visibile = true;
    bool m_wordWrap = false;
    int m_stileNr = 0;
    bool m_excludeFromPrint = false;
    bool m_valid = true;
    QString m_testiExtra[NumeroTestiExtra];
    double m_largPercentuale = 0.0;
    ContCampo m_attributi;
};

Q_DECLARE_METATYPE(TipoColonna)
