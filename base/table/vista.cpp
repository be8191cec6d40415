#include "base/table/vista.h"

#include "base/table/columntexts.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/struccampichiavisort.h"
#include "system/xmlserialiser.h"

#include <QDomDocument>
#include <QDomNode>
#include <QSet>

#include <algorithm>

namespace {
QString Nome(const char *nome)
{
    return QString::fromLatin1(nome);
}

// Fields of the records that GetVistaOrdinata sorts.
constexpr int kCampoNcd = 1;
constexpr int kCampoChiave = 4;
} // namespace

Vista::Vista(const ColumnTexts &testi)
    : m_diSistema(true)
    , m_visibile(true)
{
    SetNomi(testi, true);
}

void Vista::SetNomi(const ColumnTexts &testi, bool conTitolo)
{
    m_nomeVistaXML = testi.nomeXML;
    m_nomeVista = testi.intestazione;
    if (conTitolo)
        m_defStampa.SetTitoloStampa(m_nomeVista);
}

void Vista::SetNomeVista(const QString &testo, bool conTitolo)
{
    m_nomeVista = testo;
    m_nomeVistaXML = CStringTesto::GetValidIdName(testo);
    if (conTitolo)
        m_defStampa.SetTitoloStampa(testo);
}

void Vista::SetNomeVistaXML(const QString &testo)
{
    m_nomeVistaXML = CStringTesto::GetValidIdName(testo);
}

QString Vista::GetTestoExtra(int index) const
{
    if (index < 0 || index >= NumeroTestiExtra)
        return QString();
    return m_testiExtra[index];
}

void Vista::SetTestoExtra(int index, const QString &testo)
{
    if (index < 0 || index >= NumeroTestiExtra)
        return;
    m_testiExtra[index] = testo;
}

void Vista::RicostruisciIndice()
{
    m_indiceNcd.clear();
    m_indiceNcd.reserve(m_colonne.size());
    for (int i = 0; i < m_colonne.size(); ++i)
        m_indiceNcd.insert(m_colonne.at(i).GetNrCampoDati(), i);
}

TipoColonna *Vista::ColonnaByNcd(int ncd)
{
    const int pos = GetPosByNcd(ncd);
    return pos < 0 ? nullptr : &m_colonne[pos];
}

void Vista::SetColonne(const Vista &altra)
{
    m_colonne = altra.m_colonne;
    RicostruisciIndice();
}

void Vista::SvuotaColonne()
{
    m_colonne.clear();
    m_indiceNcd.clear();
}

void Vista::AggiungiColonna(const TipoColonna &colonna)
{
    if (NcdExist(colonna.GetNrCampoDati()))
        return;
    m_indiceNcd.insert(colonna.GetNrCampoDati(), m_colonne.size());
    m_colonne.append(colonna);
}

bool Vista::InserisciColonna(const TipoColonna &colonna, int posizione)
{
    const int ncd = colonna.GetNrCampoDati();
    if (ncd <= 0 || NcdExist(ncd))
        return false;
    if (posizione < 0 || posizione >= m_colonne.size())
        m_colonne.append(colonna);
    else
        m_colonne.insert(posizione, colonna);
    RicostruisciIndice();
    return true;
}

bool Vista::InserisciColonnaDopo(const TipoColonna &colonna, int ncd)
{
    const int pos = GetPosByNcd(ncd);
    return InserisciColonna(colonna, pos < 0 ? -1 : pos + 1);
}

bool Vista::RimuoviColonna(int ncd)
{
    const int pos = GetPosByNcd(ncd);
    if (pos < 0)
        return false;
    m_colonne.remove(pos);
    RicostruisciIndice();
    return true;
}

bool Vista::SetColonna(const TipoColonna &colonna, bool mantieniVisibilita)
{
    TipoColonna *esistente = ColonnaByNcd(colonna.GetNrCampoDati());
    if (esistente == nullptr)
        return false;
    const bool visibile = esistente->IsVisible();
    *esistente = colonna;
    if (mantieniVisibilita)
        esistente->SetVisible(visibile);
    return true;
}

bool Vista::AggiornaColonna(const TipoColonna &colonna)
{
    TipoColonna *esistente = ColonnaByNcd(colonna.GetNrCampoDati());
    if (esistente == nullptr) {
        AggiungiColonna(colonna);
        return true;
    }
    esistente->SetNomeCampo(colonna.GetNomeCampo());
    esistente->SetNomeCampoXML(colonna.GetNomeCampoXML());
    esistente->SetDefCampo(colonna.GetDefCampo());
    return true;
}

void Vista::AggiornaAttributiColonna(const TipoColonna &colonna, bool conVisibilita)
{
    TipoColonna *esistente = ColonnaByNcd(colonna.GetNrCampoDati());
    if (esistente == nullptr)
        AggiungiColonna(colonna);
    else
        esistente->CopiaAttributiPresentazione(colonna, conVisibilita);
}

void Vista::CopiaIntestazioni(const Vista &altra)
{
    for (TipoColonna &colonna : m_colonne) {
        const int pos = altra.GetPosByNcd(colonna.GetNrCampoDati());
        if (pos < 0)
            continue;
        const TipoColonna &sorgente = altra.m_colonne.at(pos);
        colonna.SetIntestazione1(sorgente.GetIntestazione1());
        colonna.SetIntestazione2(sorgente.GetIntestazione2());
        colonna.SetFormato(sorgente.GetFormato());
        colonna.SetLarghezza(sorgente.GetLarghezza());
    }
}

bool Vista::CambiaNcd(int vecchioNcd, int nuovoNcd)
{
    if (NcdExist(nuovoNcd))
        return false;
    const int pos = GetPosByNcd(vecchioNcd);
    if (pos < 0)
        return false;
    m_colonne[pos].SetNrCampoDati(nuovoNcd);
    m_indiceNcd.remove(vecchioNcd);
    m_indiceNcd.insert(nuovoNcd, pos);
    return true;
}

void Vista::SpostaColonna(int ncd, int nuovaPosizione)
{
    const int pos = GetPosByNcd(ncd);
    if (pos < 0 || !IsPosValida(nuovaPosizione) || pos == nuovaPosizione)
        return;
    m_colonne.move(pos, nuovaPosizione);
    RicostruisciIndice();
}

bool Vista::SetColonnaVisibile(int ncd, bool visibile)
{
    TipoColonna *colonna = ColonnaByNcd(ncd);
    if (colonna == nullptr)
        return false;
    colonna->SetVisible(visibile);
    return true;
}

void Vista::SetColonneVisibili(const QList<int> &ncds)
{
    const QSet<int> visibili(ncds.cbegin(), ncds.cend());
    for (TipoColonna &colonna : m_colonne)
        colonna.SetVisible(visibili.contains(colonna.GetNrCampoDati()));
}

void Vista::NascondiTutteColonne(bool nascondi)
{
    for (TipoColonna &colonna : m_colonne)
        colonna.SetVisible(!nascondi);
}

void Vista::SetAttributoColonna(int ncd, int nrAttributo, const QString &testo)
{
    if (TipoColonna *colonna = ColonnaByNcd(ncd))
        colonna->SetAttributo(nrAttributo, testo);
}

void Vista::RimuoviColonneNascoste()
{
    m_colonne.erase(std::remove_if(m_colonne.begin(),
                                   m_colonne.end(),
                                   [](const TipoColonna &c) { return !c.IsVisible(); }),
                    m_colonne.end());
    RicostruisciIndice();
}

void Vista::RimuoviColonneNonStampabili()
{
    m_colonne.erase(std::remove_if(m_colonne.begin(),
                                   m_colonne.end(),
                                   [](const TipoColonna &c) {
                                       return !c.IsVisible() || c.IsExcludeFromPrint();
                                   }),
                    m_colonne.end());
    RicostruisciIndice();
}

void Vista::CalcolaLarghezzePercentuali()
{
    qint64 totale = 0;
    for (const TipoColonna &colonna : qAsConst(m_colonne))
        totale += colonna.GetLarghezza();
    for (TipoColonna &colonna : m_colonne) {
        const qint64 percentuale = totale > 0 ? qint64(colonna.GetLarghezza()) * 100 / totale : 0;
        colonna.SetLarghezzaPercentuale(double(percentuale));
    }
}

Vista Vista::GetVistaOrdinata(int chiave) const
{
    auto testoChiave = [chiave](const TipoColonna &colonna) {
        switch (chiave) {
        case 1:
            return colonna.GetIntestazione1();
        case 2:
            return colonna.GetIntestazione2();
        case 4:
        case 5:
            return colonna.GetNomeCampoXML();
        default:
            return CStringNumero::ConvFromli(colonna.GetNrCampoDati());
        }
    };
    if (chiave != 1 && chiave != 2 && chiave != 4 && chiave != 5 && chiave != 9)
        return *this;

    QVector<ContCampo> record;
    for (int i = m_colonne.size() - 1; i > 0; --i) {
        ContCampo cc;
        cc.SetInt(kCampoNcd, m_colonne.at(i).GetNrCampoDati());
        cc.SetValore(kCampoChiave, testoChiave(m_colonne.at(i)));
        cc.SetPosizione(record.size());
        record.append(cc);
    }
    if (record.isEmpty())
        return *this;

    StruCampiChiaviSort regola;
    regola.campoChiave[0] = kCampoChiave;
    regola.ascendente[0] = true;
    regola.tipoValoreCampo[0] = 0;
    regola.stringNumeric[0] = false;
    std::sort(record.begin(), record.end(), [&regola](const ContCampo &a, const ContCampo &b) {
        return regola.IsLessThan(a, b);
    });

    Vista ordinata;
    for (int i = record.size() - 1; i >= 0; --i) {
        const int pos = GetPosByNcd(record.at(i).GetInt(kCampoNcd));
        if (pos >= 0)
            ordinata.AggiungiColonna(m_colonne.at(pos));
    }
    return ordinata;
}

TipoColonna Vista::GetColonna(int posizione) const
{
    return IsPosValida(posizione) ? m_colonne.at(posizione) : TipoColonna(false);
}

TipoColonna Vista::GetColonnaByNcd(int ncd) const
{
    return GetColonna(GetPosByNcd(ncd));
}

int Vista::GetNcdNuovo() const
{
    for (int ncd = NcdUtenteMin; ncd <= NcdUtenteMax; ++ncd) {
        if (!NcdExist(ncd))
            return ncd;
    }
    return 0;
}

bool Vista::TrovaNcdDaNomeCampo(const QString &nome, int &ncd, bool caseSensitive) const
{
    for (const TipoColonna &colonna : m_colonne) {
        if (CStringTesto::compareString(colonna.GetNomeCampo(), nome, caseSensitive) == 0) {
            ncd = colonna.GetNrCampoDati();
            return true;
        }
    }
    ncd = 0;
    return false;
}

bool Vista::TrovaNcdDaNomeCampoXML(const QString &nome, int &ncd, bool caseSensitive) const
{
    for (const TipoColonna &colonna : m_colonne) {
        if (CStringTesto::compareString(colonna.GetNomeCampoXML(), nome, caseSensitive) == 0) {
            ncd = colonna.GetNrCampoDati();
            return true;
        }
    }
    ncd = 0;
    return false;
}

bool Vista::NomeNuovoCampoValido(const QString &nome, int ncd) const
{
    if (nome.isEmpty())
        return false;
    for (const TipoColonna &colonna : m_colonne) {
        if (colonna.GetNrCampoDati() != ncd
            && colonna.GetNomeCampo().compare(nome, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool Vista::NomeNuovoCampoXMLValido(const QString &nome, int ncd) const
{
    if (nome.isEmpty())
        return false;
    for (const TipoColonna &colonna : m_colonne) {
        if (colonna.GetNrCampoDati() != ncd
            && colonna.GetNomeCampoXML().compare(nome, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QDomDocument Vista::ToXml() const
{
    QDomDocument doc;
    doc.appendChild(ToXml(doc));
    return doc;
}

QDomElement Vista::ToXml(QDomDocument &doc) const
{
    QDomElement el = doc.createElement(Nome("vista"));
    el.setAttribute(Nome("nrVista"), QString::number(m_nrVista));
    XmlSerialiser::StringToXml(Nome("csNomeVista"), m_nomeVista, el);
    XmlSerialiser::StringToXml(Nome("csNomeVistaXML"), m_nomeVistaXML, el);
    XmlSerialiser::BoolToXml(Nome("diSistema"), m_diSistema, el);
    XmlSerialiser::BoolToXml(Nome("visibile"), m_visibile, el);
    XmlSerialiser::liToXml(Nome("stileNrMaxSize"), m_stileNrMaxSize, el);
    XmlSerialiser::liToXml(Nome("sequenzaVisualizza"), m_sequenzaVisualizza, el);
    m_defStampa.ScriviXml(el);
    QDomElement lista = doc.createElement(Nome("listaColonne"));
    for (const TipoColonna &colonna : m_colonne)
        lista.appendChild(colonna.ToXml(doc));
    el.appendChild(lista);
    return el;
}

void Vista::FromXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode radice = node.firstChildElement(Nome("vista"));
    if (radice.isNull())
        radice = node;

    const QDomElement elemento = radice.toElement();
    if (!elemento.isNull() && elemento.hasAttribute(Nome("nrVista")))
        m_nrVista = CStringNumero::ConvToi(elemento.attribute(Nome("nrVista")));
    XmlSerialiser::XmlToString(radice, Nome("csNomeVista"), m_nomeVista);
    XmlSerialiser::XmlToString(radice, Nome("csNomeVistaXML"), m_nomeVistaXML);
    XmlSerialiser::XmlToBool(radice, Nome("diSistema"), m_diSistema);
    XmlSerialiser::XmlToBool(radice, Nome("visibile"), m_visibile);
    XmlSerialiser::XmlToi(radice, Nome("stileNrMaxSize"), m_stileNrMaxSize);
    XmlSerialiser::XmlToi(radice, Nome("sequenzaVisualizza"), m_sequenzaVisualizza);
    const QDomElement stampa = radice.firstChildElement(Nome("defStruTabStampa"));
    if (!stampa.isNull())
        m_defStampa.LeggiXml(stampa);

    const QDomElement lista = radice.firstChildElement(Nome("listaColonne"));
    for (QDomElement figlio = lista.firstChildElement(); !figlio.isNull();
         figlio = figlio.nextSiblingElement()) {
        if (!figlio.hasChildNodes())
            continue;
        TipoColonna colonna;
        colonna.FromXml(figlio);
        AggiungiColonna(colonna);
    }
}

bool Vista::operator==(const Vista &altra) const
{
    for (int i = 0; i < NumeroTestiExtra; ++i) {
        if (m_testiExtra[i] != altra.m_testiExtra[i])
            return false;
    }
    return m_nomeVista == altra.m_nomeVista && m_nomeVistaXML == altra.m_nomeVistaXML
           && m_nrVista == altra.m_nrVista && m_defStampa == altra.m_defStampa
           && m_diSistema == altra.m_diSistema && m_visibile == altra.m_visibile
           && m_sequenzaVisualizza == altra.m_sequenzaVisualizza
           && m_stileNrMaxSize == altra.m_stileNrMaxSize && m_colonne == altra.m_colonne;
}
