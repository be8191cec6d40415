/*
 * Keeps a table's field list and its views in step: a field change goes first to m_campi, the
 * working copy, and then to the stored views in m_viste. IndiceDi finds a view by number and takes
 * the first match, since AggiungiVista, InserisciVista and FromXml add views without checking the
 * number. m_nrVistaCorrente is a number, not a position, and may name a view that is no longer
 * stored; GetVista covers that with its fallbacks. FromXml appends what ToXml wrote, so Svuota has
 * to run before a reload.
 */
#include "base/table/listaviste.h"

#include "system/cstringnumero.h"
#include "system/xmlserialiser.h"

#include <QDomDocument>
#include <QDomNode>

namespace {
QString Nome(const char *nome)
{
    return QString::fromLatin1(nome);
}
} // namespace

void ListaViste::Svuota()
{
    m_campi.SvuotaColonne();
    m_viste.clear();
}

// The position goes stale once a view is inserted or removed, so callers use it at once and do not
// keep it.
int ListaViste::IndiceDi(int nr) const
{
    for (int i = 0; i < m_viste.size(); ++i) {
        if (m_viste.at(i).GetNrVista() == nr)
            return i;
    }
    return -1;
}

bool ListaViste::SetVistaCorrente(int nr)
{
    // Number 0 has no special meaning here, unlike in GetVista: it is refused unless a stored view
    // carries it.
    if (!EsisteVista(nr))
        return false;
    m_nrVistaCorrente = nr;
    return true;
}

QString ListaViste::GetTestoExtra(int index) const
{
    if (index < 0 || index >= NumeroTestiExtra)
        return QString();
    return m_testiExtra[index];
}

void ListaViste::SetTestoExtra(int index, const QString &testo)
{
    if (index < 0 || index >= NumeroTestiExtra)
        return;
    m_testiExtra[index] = testo;
}

void ListaViste::SetVista(const Vista &vista)
{
    m_campi = vista;
    const int indice = IndiceDi(vista.GetNrVista());
    // Only the first match is replaced: with views 1, 2, 2 stored, a new view 2 takes position 1
    // and position 2 stays as it was.
    if (indice >= 0)
        m_viste[indice] = vista;
    else
        m_viste.append(vista);
}

void ListaViste::AggiungiVista(const Vista &vista)
{
    m_viste.append(vista);
}

void ListaViste::InserisciVista(const Vista &vista, int indice)
{
    if (indice < 0 || indice >= m_viste.size())
        m_viste.append(vista);
    else
        m_viste.insert(indice, vista);
}

Vista ListaViste::GetVista(int nr) const
{
    // The current number is put in before the search. With views 5 and 7 stored and 7 current,
    // GetVista(0) gives view 7, but GetVista(9) gives view 5, the first one and not the current
    // one. The result is a copy; changes to it reach the list through SetVista.
    if (nr == 0)
        nr = m_nrVistaCorrente;
    const int indice = IndiceDi(nr);
    if (indice >= 0)
        return m_viste.at(indice);
    if (!m_viste.isEmpty())
        return m_viste.first();
    return m_campi;
}

Vista ListaViste::GetVistaAt(int indice) const
{
    return IsPosValida(indice) ? m_viste.at(indice) : Vista();
}

int ListaViste::GetNrVistaAt(int indice) const
{
    return IsPosValida(indice) ? m_viste.at(indice).GetNrVista() : 0;
}

int ListaViste::GetNrVista(int indice, bool soloVisibili) const
{
    if (!soloVisibili)
        return GetNrVistaAt(indice);
    if (indice < 0)
        return 0;
    // Counts visible views passed so far; hidden ones do not use up an index. With view 1 visible,
    // 2 hidden and 3 visible, index 1 gives number 3 and index 2 gives 0.
    int visibili = 0;
    for (const Vista &vista : m_viste) {
        if (!vista.IsVisible())
            continue;
        if (visibili == indice)
            return vista.GetNrVista();
        ++visibili;
    }
    return 0;
}

int ListaViste::NumeroVisteVisibili() const
{
    int visibili = 0;
    for (const Vista &vista : m_viste) {
        if (vista.IsVisible())
            ++visibili;
    }
    return visibili;
}

bool ListaViste::GetNomeVista(int nr, QString &nome) const
{
    const int indice = IndiceDi(nr);
    if (indice < 0) {
        // Cleared so that a caller who ignores the result does not go on with an old name.
        nome.clear();
        return false;
    }
    nome = m_viste.at(indice).GetNomeVista();
    return true;
}

int ListaViste::GetNrVistaNuovo() const
{
    // Takes the lowest free number, so gaps are used again: with 1000, 1001 and 1003 stored the
    // result is 1002. Nothing is reserved; a second call gives the same number until a view with
    // it is stored.
    int nr = NrVistaProgrammaMin;
    while (EsisteVista(nr))
        ++nr;
    return nr;
}

bool ListaViste::RimuoviVista(int nr)
{
    const int indice = IndiceDi(nr);
    if (indice >= 0)
        m_viste.remove(indice);
    // Runs also when no view had the number, so edits held in the working copy alone are lost
    // either way. The current number is not changed, even if it was the removed one.
    m_campi = m_viste.isEmpty() ? Vista() : m_viste.first();
    return indice >= 0;
}

bool ListaViste::NomeNuovaVistaValido(const QString &nome, int nr) const
{
    if (nome.isEmpty())
        return false;
    for (const Vista &vista : m_viste) {
        // The view's own number is left out of the comparison, so a view being renamed may keep
        // its name or change just its case.
        if (vista.GetNrVista() != nr
            && vista.GetNomeVista().compare(nome, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool ListaViste::NomeNuovaVistaXMLValido(const QString &nomeXML, int nr) const
{
    if (nomeXML.isEmpty())
        return false;
    for (const Vista &vista : m_viste) {
        if (vista.GetNrVista() != nr
            && vista.GetNomeVistaXML().compare(nomeXML, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

void ListaViste::InserisciCampo(const TipoColonna &colonna, int dopoNcd)
{
    m_campi.InserisciColonnaDopo(colonna, dopoNcd);
    for (Vista &vista : m_viste)
        vista.InserisciColonnaDopo(colonna, dopoNcd);
}

void ListaViste::RimuoviCampo(int ncd)
{
    m_campi.RimuoviColonna(ncd);
    for (Vista &vista : m_viste)
        vista.RimuoviColonna(ncd);
}

bool ListaViste::CambiaNcd(int vecchioNcd, int nuovoNcd)
{
    // The result speaks for the working copy alone; the outcome in the stored views is not
    // reported.
    const bool cambiato = m_campi.CambiaNcd(vecchioNcd, nuovoNcd);
    for (Vista &vista : m_viste)
        vista.CambiaNcd(vecchioNcd, nuovoNcd);
    return cambiato;
}

void ListaViste::SetColonna(const TipoColonna &colonna, bool mantieniVisibilita)
{
    // The caller's choice about visibility concerns the stored views; the working copy is always
    // updated with false.
    m_campi.SetColonna(colonna, false);
    for (Vista &vista : m_viste)
        vista.SetColonna(colonna, mantieniVisibilita);
}

void ListaViste::SetAttributoColonna(int ncd, int nrAttributo, const QString &testo)
{
    m_campi.SetAttributoColonna(ncd, nrAttributo, testo);
    for (Vista &vista : m_viste)
        vista.SetAttributoColonna(ncd, nrAttributo, testo);
}

void ListaViste::SetAttributo2Colonna(int ncd, const QString &testo)
{
    SetAttributoColonna(ncd, TipoColonna::ATTR_INTESTAZIONE2, testo);
}

void ListaViste::SetCampi(const Vista &vista)
{
    m_campi.SetColonne(vista);
    for (Vista &stored : m_viste)
        stored.SetColonne(vista);
}

void ListaViste::AggiornaCampi(const Vista &campiModificati)
{
    for (const TipoColonna &colonna : campiModificati.GetColonne()) {
        // A deleted column is matched by its data field number and leaves the working copy and all
        // views. Without the continue it would reach AggiornaColonna, which appends fields it does
        // not find, and so come back.
        if (colonna.IsCancellata()) {
            RimuoviCampo(colonna.GetNrCampoDati());
            continue;
        }
        m_campi.AggiornaColonna(colonna);
        for (Vista &vista : m_viste)
            vista.AggiornaColonna(colonna);
    }
}

void ListaViste::AggiornaAttributiVista(const Vista &vista, bool conVisibilita)
{
    // The loop does not stop at the first match, so views that share the number are all updated.
    // The working copy is left alone.
    for (Vista &stored : m_viste) {
        if (stored.GetNrVista() != vista.GetNrVista())
            continue;
        for (const TipoColonna &colonna : vista.GetColonne())
            stored.AggiornaAttributiColonna(colonna, conVisibilita);
    }
}

bool ListaViste::SetAttributoColonnaVista(int nr, int ncd, int nrAttributo, const QString &testo)
{
    // These two names must be the same in all views, so they are changed through
    // SetAttributoColonna, which also reaches the working copy.
    if (nrAttributo == TipoColonna::ATTR_NOMECAMPO || nrAttributo == TipoColonna::ATTR_NOMECAMPOXML)
        return false;
    if (nr == 0)
        nr = m_nrVistaCorrente;
    // Becomes true once a view with the number also has the column; a view that exists but lacks
    // the column gives false.
    bool applicato = false;
    for (Vista &vista : m_viste) {
        if (vista.GetNrVista() == nr && vista.NcdExist(ncd)) {
            vista.SetAttributoColonna(ncd, nrAttributo, testo);
            applicato = true;
        }
    }
    return applicato;
}

bool ListaViste::SetColonnaVisibileVista(int nr, int ncd, bool visibile)
{
    // The number is taken literally: 0 does not stand for the current view as it does in
    // SetAttributoColonnaVista.
    const int indice = IndiceDi(nr);
    if (indice < 0)
        return false;
    return m_viste[indice].SetColonnaVisibile(ncd, visibile);
}

int ListaViste::TrovaNcd(const QString &nome, bool nomeXML, bool caseSensitive) const
{
    if (nome.isEmpty())
        return -1;
    int ncd = 0;
    const bool trovato = nomeXML ? m_campi.TrovaNcdDaNomeCampoXML(nome, ncd, caseSensitive)
                                 : m_campi.TrovaNcdDaNomeCampo(nome, ncd, caseSensitive);
    // The returned flag decides, not the value of ncd, which starts at 0 and would otherwise look
    // like a field number.
    return trovato ? ncd : -1;
}

QDomDocument ListaViste::ToXml() const
{
    QDomDocument doc;
    doc.appendChild(ToXml(doc));
    return doc;
}

QDomElement ListaViste::ToXml(QDomDocument &doc) const
{
    QDomElement el = doc.createElement(Nome("tipoVisteList"));
    XmlSerialiser::liToXml(Nome("defaultNrVista"), m_nrVistaCorrente, el);
    QDomElement campi = doc.createElement(Nome("listaCampi"));
    for (const TipoColonna &colonna : m_campi.GetColonne())
        campi.appendChild(colonna.ToXml(doc));
    el.appendChild(campi);
    QDomElement viste = doc.createElement(Nome("listaViste"));
    for (const Vista &vista : m_viste)
        viste.appendChild(vista.ToXml(doc));
    el.appendChild(viste);
    // FromXml looks up these parts by element name, so their order is free but their names must
    // match on both sides. The further texts are not written.
    m_attributi.ToXml(el);
    return el;
}

void ListaViste::FromXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts either the parent, such as the document made by ToXml(), or the "tipoVisteList"
    // element itself, which has no child of that name and then serves as the root.
    QDomNode radice = node.firstChildElement(Nome("tipoVisteList"));
    if (radice.isNull())
        radice = node;

    XmlSerialiser::XmlToi(radice, Nome("defaultNrVista"), m_nrVistaCorrente);

    const QDomElement campi = radice.firstChildElement(Nome("listaCampi"));
    // A missing list gives a null element, whose first child is null too, so the loop does not
    // run.
    for (QDomElement figlio = campi.firstChildElement(); !figlio.isNull();
         figlio = figlio.nextSiblingElement()) {
        // An element without children is passed over; reading it would add a column with nothing
        // but default values.
        if (!figlio.hasChildNodes())
            continue;
        TipoColonna colonna;
        colonna.FromXml(figlio);
        m_campi.AggiungiColonna(colonna);
    }

    const QDomElement viste = radice.firstChildElement(Nome("listaViste"));
    for (QDomElement figlio = viste.firstChildElement(); !figlio.isNull();
         figlio = figlio.nextSiblingElement()) {
        if (!figlio.hasChildNodes())
            continue;
        Vista vista;
        vista.FromXml(figlio);
        // Appended as read: a number that is already stored gives a second view with that number,
        // which IndiceDi will not reach.
        m_viste.append(vista);
    }

    const QDomElement attributi = radice.firstChildElement(Nome("ContCampo"));
    if (!attributi.isNull())
        m_attributi.FromXml(attributi);
}

bool ListaViste::operator==(const ListaViste &altra) const
{
    for (int i = 0; i < NumeroTestiExtra; ++i) {
        if (m_testiExtra[i] != altra.m_testiExtra[i])
            return false;
    }
    // Views are compared position by position, so the same views in another order make the sets
    // unequal.
    return m_nrVistaCorrente == altra.m_nrVistaCorrente && m_campi == altra.m_campi
           && m_viste == altra.m_viste && m_attributi == altra.m_attributi;
}

void ListaViste::SetTitoliViste(const QString &titolo, const QString &sottotitolo)
{
    m_campi.DefStampa().csIntestTab1 = titolo;
    m_campi.DefStampa().csIntestTab2 = sottotitolo;
    for (Vista &vista : m_viste) {
        vista.DefStampa().csIntestTab1 = titolo;
        vista.DefStampa().csIntestTab2 = sottotitolo;
    }
}
