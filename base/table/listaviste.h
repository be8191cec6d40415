#pragma once

#include "base/table/vista.h"
#include "system/contcampo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QDomNode;

// The column and view set of a table: the field list (a working copy whose
// columns are all fields of the table), the stored views and the number of
// the current view. Field operations act on the working copy and on every
// stored view; presentation operations act on stored views only.
class ListaViste
{
public:
    // Numbers that the program gives to the views it makes start here; a new
    // table's own view is number 1.
    static constexpr int NrVistaProgrammaMin = 1000;
    static constexpr int NumeroTestiExtra = 3;

    ListaViste() = default;

    // Empties the field list and the stored views; the current number, the
    // attributes and the further texts stay.
    void Svuota();

    int GetNrVistaCorrente() const { return m_nrVistaCorrente; }
    // False, and nothing changes, when no stored view has the number.
    bool SetVistaCorrente(int nr);
    const Vista &GetCampi() const { return m_campi; }
    const QVector<Vista> &GetViste() const { return m_viste; }
    int Count() const { return m_viste.size(); }
    const ContCampo &GetAttributi() const { return m_attributi; }
    void SetAttributi(const ContCampo &attributi) { m_attributi = attributi; }
    // index 0..2; an index outside gives the empty text.
    QString GetTestoExtra(int index) const;
    void SetTestoExtra(int index, const QString &testo);

    // The working copy becomes the view; it replaces the stored view with its
    // number, or is appended when there is none.
    void SetVista(const Vista &vista);
    void AggiungiVista(const Vista &vista);
    // An index outside the list appends.
    void InserisciVista(const Vista &vista, int indice);
    // 0 means the current number; falls back on the first stored view, then
    // on the working copy.
    Vista GetVista(int nr = 0) const;
    // A default view out of range.
    Vista GetVistaAt(int indice) const;
    int GetNrVistaAt(int indice) const;
    // The stored view at a valid index, to change in place.
    Vista &VistaAt(int indice) { return m_viste[indice]; }
    // The column set, to change in place (the views keep their columns).
    Vista &CampiModificabili() { return m_campi; }
    bool IsPosValida(int indice) const { return indice >= 0 && indice < m_viste.size(); }
    // The number of the view at the index, or of the index-th visible one; 0 when none.
    int GetNrVista(int indice, bool soloVisibili) const;
    int NumeroVisteVisibili() const;
    bool EsisteVista(int nr) const { return IndiceDi(nr) >= 0; }
    bool GetNomeVista(int nr, QString &nome) const;
    int GetNrVistaNuovo() const;
    // Removes the first stored view with the number, then the working copy
    // becomes the first stored view (a default view when none is left).
    bool RimuoviVista(int nr);
    // False for an empty name or one that a view with another number has, ignoring case.
    bool NomeNuovaVistaValido(const QString &nome, int nr) const;
    bool NomeNuovaVistaXMLValido(const QString &nomeXML, int nr) const;

    // Field operations: the working copy and every stored view.
    void InserisciCampo(const TipoColonna &colonna, int dopoNcd);
    void RimuoviCampo(int ncd);
    bool CambiaNcd(int vecchioNcd, int nuovoNcd);
    void SetColonna(const TipoColonna &colonna, bool mantieniVisibilita);
    void SetAttributoColonna(int ncd, int nrAttributo, const QString &testo);
    void SetAttributo2Colonna(int ncd, const QString &testo);
    void SetCampi(const Vista &vista);
    // The field list as edited by the user: deleted columns go, the others
    // update names and type of existing fields or are appended as new ones.
    void AggiornaCampi(const Vista &campiModificati);

    // Presentation operations on stored views.
    void AggiornaAttributiVista(const Vista &vista, bool conVisibilita);
    // Number 0 is the current view. The field name and XML name (attributes 4
    // and 5) belong to the field and are refused: false then.
    bool SetAttributoColonnaVista(int nr, int ncd, int nrAttributo, const QString &testo);
    bool SetColonnaVisibileVista(int nr, int ncd, bool visibile);
    // The print title and subtitle of the working copy and every stored view.
    void SetTitoliViste(const QString &titolo, const QString &sottotitolo);

    // Working-copy queries.
    TipoColonna GetColonnaByNcd(int ncd) const { return m_campi.GetColonnaByNcd(ncd); }
    TipoColonna GetColonna(int posizione) const { return m_campi.GetColonna(posizione); }
    bool NcdExist(int ncd) const { return m_campi.NcdExist(ncd); }
    // -1 when no field has the name, and for an empty name.
    int TrovaNcd(const QString &nome, bool nomeXML, bool caseSensitive) const;

    // A document of its own whose document element is "tipoVisteList".
    QDomDocument ToXml() const;
    // The element "tipoVisteList" created in doc and not yet placed.
    QDomElement ToXml(QDomDocument &doc) const;
    // Adds to the current content; callers empty the set with Svuota first.
    void FromXml(const QDomNode &node);

    bool operator==(const ListaViste &altra) const;
    bool operator!=(const ListaViste &altra) const { return !(*this == altra); }

private:
    int IndiceDi(int nr) const;

    int m_nrVistaCorrente = 0;
    Vista m_campi;
    QVector<Vista> m_viste;
    ContCampo m_attributi;
    QString m_testiExtra[NumeroTestiExtra];
};
