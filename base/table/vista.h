#pragma once

#include "base/table/defstrutabstampa.h"
#include "base/table/tipocolonna.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class ColumnTexts;
class QDomNode;

// One view of a table: its columns in display order, each data-field number
// (ncd) at most once, plus a number, names and the print definition. A plain
// value. Invariant: m_indiceNcd maps every column's ncd to its position.
class Vista
{
public:
    // Data-field numbers of user-defined fields.
    static constexpr int NcdUtenteMin = 4096;
    static constexpr int NcdUtenteMax = 8191;
    static constexpr int NumeroTestiExtra = 3;

    Vista() = default;
    // A program view: system and visible, named by the texts, titled by its name.
    explicit Vista(const ColumnTexts &testi);

    // Names
    const QString &GetNomeVista() const { return m_nomeVista; }
    const QString &GetNomeVistaXML() const { return m_nomeVistaXML; }
    void SetNomi(const ColumnTexts &testi, bool conTitolo);
    // The XML name becomes the identifier form of the text.
    void SetNomeVista(const QString &testo, bool conTitolo);
    void SetNomeVistaXML(const QString &testo);

    int GetNrVista() const { return m_nrVista; }
    void SetNrVista(int nr) { m_nrVista = nr; }
    const DefStruTabStampa &GetDefStampa() const { return m_defStampa; }
    DefStruTabStampa &DefStampa() { return m_defStampa; }
    void SetDefStampa(const DefStruTabStampa &def) { m_defStampa = def; }
    bool IsDiSistema() const { return m_diSistema; }
    void SetDiSistema(bool diSistema) { m_diSistema = diSistema; }
    bool IsVisible() const { return m_visibile; }
    void SetVisible(bool visibile) { m_visibile = visibile; }
    int GetSequenzaVisualizza() const { return m_sequenzaVisualizza; }
    void SetSequenzaVisualizza(int sequenza) { m_sequenzaVisualizza = sequenza; }
    int GetStileNrMaxSize() const { return m_stileNrMaxSize; }
    void SetStileNrMaxSize(int stile) { m_stileNrMaxSize = stile; }
    // index 0..2; an index outside gives the empty text.
    QString GetTestoExtra(int index) const;
    void SetTestoExtra(int index, const QString &testo);

    // Columns
    int Count() const { return m_colonne.size(); }
    const QVector<TipoColonna> &GetColonne() const { return m_colonne; }
    void SetColonne(const Vista &altra);
    void SvuotaColonne();
    // Appends when the ncd is absent; otherwise nothing changes.
    void AggiungiColonna(const TipoColonna &colonna);
    // Position -1 appends; false for an ncd of 0 or less or already present.
    bool InserisciColonna(const TipoColonna &colonna, int posizione = -1);
    // After the column with that ncd, or at the end when it is absent.
    bool InserisciColonnaDopo(const TipoColonna &colonna, int ncd);
    bool RimuoviColonna(int ncd);
    // Replaces the column with the same ncd; false when absent.
    bool SetColonna(const TipoColonna &colonna, bool mantieniVisibilita);
    // Appends a new ncd; for an existing one takes only the names and the field type.
    bool AggiornaColonna(const TipoColonna &colonna);
    // Appends a new ncd; for an existing one copies the presentation attributes.
    void AggiornaAttributiColonna(const TipoColonna &colonna, bool conVisibilita);
    // Header 1 and 2, format and width of each column the other view has too.
    void CopiaIntestazioni(const Vista &altra);
    // False, and nothing changes, when the new ncd is present or the old one absent.
    bool CambiaNcd(int vecchioNcd, int nuovoNcd);
    void SpostaColonna(int ncd, int nuovaPosizione);
    bool SetColonnaVisibile(int ncd, bool visibile);
    // Every column visible exactly when its ncd is listed.
    void SetColonneVisibili(const QList<int> &ncds);
    void NascondiTutteColonne(bool nascondi);
    void SetAttributoColonna(int ncd, int nrAttributo, const QString &testo);
    void RimuoviColonneNascoste();
    // Keeps the columns that are visible and not excluded from print.
    void RimuoviColonneNonStampabili();
    // Each width in percent of the sum of all widths, hidden columns included,
    // as an integer quotient; all 0 when the sum is 0.
    void CalcolaLarghezzePercentuali();
    // A default view with the columns after the first in descending order of a
    // key: 1 header 1, 2 header 2, 4 and 5 the XML name, 9 the ncd. The first
    // column is left out. Other keys return this view unchanged.
    Vista GetVistaOrdinata(int chiave) const;

    // Queries; a missing column is the invalid TipoColonna(false).
    TipoColonna GetColonna(int posizione) const;
    TipoColonna GetColonnaByNcd(int ncd) const;
    int GetPosByNcd(int ncd) const { return m_indiceNcd.value(ncd, -1); }
    bool NcdExist(int ncd) const { return m_indiceNcd.contains(ncd); }
    bool IsPosValida(int posizione) const { return posizione >= 0 && posizione < m_colonne.size(); }
    // The smallest free number of a user-defined field; 0 when all are used.
    int GetNcdNuovo() const;
    // The first column with that name; ncd is 0 when none.
    bool TrovaNcdDaNomeCampo(const QString &nome, int &ncd, bool caseSensitive) const;
    bool TrovaNcdDaNomeCampoXML(const QString &nome, int &ncd, bool caseSensitive) const;
    // False for an empty name or one that a column with another ncd has, ignoring case.
    bool NomeNuovoCampoValido(const QString &nome, int ncd) const;
    bool NomeNuovoCampoXMLValido(const QString &nome, int ncd) const;

    // A document of its own whose document element is "vista".
    QDomDocument ToXml() const;
    // The element "vista" created in doc and not yet placed.
    QDomElement ToXml(QDomDocument &doc) const;
    // From the child element "vista" of node, or node itself; missing values
    // stay; columns are added unless their ncd is already in the view.
    void FromXml(const QDomNode &node);

    // The index is derived from the columns and not compared.
    bool operator==(const Vista &altra) const;
    bool operator!=(const Vista &altra) const { return !(*this == altra); }

private:
    void RicostruisciIndice();
    TipoColonna *ColonnaByNcd(int ncd);

    QString m_nomeVista;
    QString m_nomeVistaXML;
    int m_nrVista = 0;
    DefStruTabStampa m_defStampa;
    bool m_diSistema = false;
    bool m_visibile = true;
    int m_sequenzaVisualizza = 0;
    int m_stileNrMaxSize = 0;
    QString m_testiExtra[NumeroTestiExtra];
    QVector<TipoColonna> m_colonne;
    QHash<int, int> m_indiceNcd;
};
