/*
 * Works out how the accounts of classes 1 to 4 meet in the group hierarchy: the group common to
 * all four, the groups shared by classes 1 and 2 or by 3 and 4, and messages where chains end
 * unexpectedly. AnalizzaPianoConti first has the base build and check the chains, then indexes the
 * first row of each group, which the walks up rely on. One pass folds the accounts' chains into
 * figures per class, and these are then compared. Results stay in members for the getters, and
 * messages join the base's m_errori.
 */
#include "korapp/contbase/strutturapianoconti.h"

#include "base/services/waittoolguard.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/doppiamsg.h"

#include <QSet>
#include <QStringList>

#include <array>
#include <set>

namespace {

// A from the first element of B that occurs in A to A's end; empty when none does.
QStringList ParteComune(const QStringList &a, const QStringList &b)
{
    // B's order decides which shared group is taken, and the result is a tail of A: X, Y, Z
    // against W, Y, Z gives Y, Z. An empty list on either side gives an empty result, which then
    // carries through nested calls.
    for (const QString &gruppo : b) {
        const int pos = a.indexOf(gruppo);
        if (pos >= 0)
            return a.mid(pos);
    }
    return {};
}

// B's groups before the tail that A and B share are inserted before A's tail.
// The merged list is only asked which groups it holds, so a group it already
// holds is not inserted again; this keeps the list as short as the chart's groups.
QStringList Unisci(const QStringList &a, const QStringList &b)
{
    // The length of the shared tail, counted from the end. With A as X, Z and B as Y, Z it is 1, Y
    // is new, and the result is X, Y, Z.
    int coda = 0;
    while (coda < a.size() && coda < b.size()
           && a.at(a.size() - 1 - coda) == b.at(b.size() - 1 - coda))
        ++coda;
    QStringList nuovi;
    for (int i = 0; i < b.size() - coda; ++i) {
        if (!a.contains(b.at(i)))
            nuovi.append(b.at(i));
    }
    if (nuovi.isEmpty())
        return a;
    QStringList unita = a.mid(0, a.size() - coda);
    unita.append(nuovi);
    unita.append(a.mid(a.size() - coda));
    return unita;
}

QStringList Differenza(const QStringList &a, const QStringList &b)
{
    QStringList resto;
    for (const QString &gruppo : a) {
        if (!b.contains(gruppo))
            resto.append(gruppo);
    }
    return resto;
}

QString Ultimo(const QStringList &lista)
{
    return lista.isEmpty() ? QString() : lista.last();
}

constexpr int kTipoAvviso = 2;
constexpr int kTipoErrore = 3;

} // namespace

StrutturaPianoConti::StrutturaPianoConti()
    : StrutturaPianoConti(1010, 1014, 0, 0)
{}

StrutturaPianoConti::StrutturaPianoConti(int ncdChiave, int ncdPadre, int ncdClasse, int ncdConto)
    : m_ncdClasse(ncdClasse)
    , m_ncdConto(ncdConto)
{
    // These two belong to the base, so they cannot stand in the initialiser list.
    // AnalizzaPianoConti hands them to Costruisci, and the walks read m_ncdPadre directly.
    m_ncdChiave = ncdChiave;
    m_ncdPadre = ncdPadre;
}

QList<int> StrutturaPianoConti::GetRigheGruppoComune() const
{
    if (m_gruppoComune.isEmpty())
        return {};
    return {m_rigaGruppoComune};
}

int StrutturaPianoConti::GetPrimaRigaGruppo(const QString &gruppo) const
{
    // Unlike GetRigaGruppo, which gives the last row defining a group, this gives the first.
    const auto it = m_primeRigheGruppi.find(gruppo);
    return it == m_primeRigheGruppi.end() ? -1 : it->second;
}

// Up from the row to the group without Gr. A group met twice (possible when a
// group is defined by several rows) means there is no top: no root.
QString StrutturaPianoConti::CercaGruppoRadice(const RigaList &righe, int riga) const
{
    QSet<QString> visitati;
    QString radice;
    while (true) {
        const QString gr = righe.At(riga).CampoDatiGetString(m_ncdPadre);
        // A row without Gr gives an empty root at once. An account under B, with B under A and A
        // without Gr, gives A.
        if (gr.isEmpty())
            return radice;
        if (visitati.contains(gr))
            return QString();
        visitati.insert(gr);
        radice = gr;
        riga = GetPrimaRigaGruppo(gr);
        if (riga < 0)
            return QString();
    }
}

// The groups met going up from the row, through each group's first row; ends
// after the common group, at an empty Gr, at an undefined group, or before a
// group already in the chain.
QStringList StrutturaPianoConti::CalcolaCatena(const RigaList &righe, int riga) const
{
    QStringList catena;
    while (true) {
        const QString gr = righe.At(riga).CampoDatiGetString(m_ncdPadre);
        if (gr.isEmpty() || catena.contains(gr))
            return catena;
        // Added before its row is looked up, so an undefined group can be the last of a chain; the
        // check of chain ends reports it.
        catena.append(gr);
        if (gr == m_gruppoComune)
            return catena;
        riga = GetPrimaRigaGruppo(gr);
        if (riga < 0)
            return catena;
    }
}

QList<int> StrutturaPianoConti::RigheDiGruppi(const QStringList &gruppi) const
{
    QList<int> righe;
    for (const QString &gruppo : gruppi) {
        // Groups without a row are dropped, and the rows follow the order of the groups, not of
        // the table.
        const int riga = GetPrimaRigaGruppo(gruppo);
        if (riga >= 0)
            righe.append(riga);
    }
    return righe;
}

bool StrutturaPianoConti::AnalizzaPianoConti(const RigaList &righe)
{
    m_gruppoComune.clear();
    m_rigaGruppoComune = -1;
    m_righeClassi12.clear();
    m_righeClassi34.clear();
    m_primeRigheGruppi.clear();
    // Must come before any message is added, since Costruisci empties m_errori. On a circular
    // chain the analysis stops here with its results already cleared.
    if (!Costruisci(righe, m_ncdChiave, m_ncdPadre))
        return false;

    for (int i = 0; i < righe.Count(); ++i) {
        const QString gruppo = righe.At(i).CampoDatiGetString(m_ncdChiave);
        // emplace leaves an existing entry alone, which is what keeps the first row of a group.
        if (!gruppo.isEmpty())
            m_primeRigheGruppi.emplace(gruppo, i);
    }

    // Per class, catenaComune can only shrink to what its accounts share, while gruppiUniti
    // gathers the groups any of them met.
    struct Classe
    {
        QStringList catenaComune;
        QStringList gruppiUniti;
        std::set<QString> fineCatene;
        bool conConti = false;
    };
    std::array<Classe, 4> classi;

    {
        WaitToolGuard attesa(righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString testoClasse = riga.CampoDatiGetString(m_ncdClasse);
            const QString conto = riga.CampoDatiGetString(m_ncdConto);
            const bool contoNormale = GetTipoContoDaCodice(conto) == CODICE_CONTO;
            const int nrClasse = riga.CampoDatiGetInt(m_ncdClasse);
            if (contoNormale && nrClasse >= 1 && nrClasse <= 4) {
                // Tried again at each account until one chain reaches a top. CalcolaCatena then
                // ends its chains at this group; while it is still empty, no group matches it.
                if (m_gruppoComune.isEmpty())
                    m_gruppoComune = CercaGruppoRadice(righe, i);
                const QStringList catena = CalcolaCatena(righe, i);
                Classe &classe = classi[size_t(nrClasse - 1)];
                // The flag is needed because an empty catenaComune may also mean that the accounts
                // share nothing, and must not be filled again by the next one. A single account
                // without Gr empties it for the whole class.
                if (!classe.conConti) {
                    classe.conConti = true;
                    classe.catenaComune = catena;
                    classe.gruppiUniti = catena;
                } else {
                    classe.catenaComune = ParteComune(classe.catenaComune, catena);
                    classe.gruppiUniti = Unisci(classe.gruppiUniti, catena);
                }
                if (!catena.isEmpty())
                    classe.fineCatene.insert(catena.last());
                if (riga.CampoDatiGetString(m_ncdPadre).isEmpty())
                    m_errori.append(CreaMsg(DoppiaMsg(DoppiaMsg::wrnReportBClasse1234SenzaGr),
                                            conto,
                                            i,
                                            m_ncdPadre,
                                            kTipoAvviso));
            }
            // A class outside 1 to 4 is left out of the figures without a message; only an empty
            // class field is warned about.
            if (contoNormale && testoClasse.isEmpty())
                m_errori.append(CreaMsg(DoppiaMsg(DoppiaMsg::wrnContoNormaleSenzaClasse),
                                        conto,
                                        i,
                                        m_ncdClasse,
                                        kTipoAvviso));
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }

    // With chains C1, P, R and C2, P, R for classes 1 and 2, and C3, Q, R and C4, Q, R for 3 and
    // 4, this leaves P, gruppi34 leaves Q and comune is R.
    const QStringList gruppi12 =
        Differenza(Differenza(ParteComune(classi[0].catenaComune, classi[1].catenaComune),
                              classi[2].catenaComune),
                   classi[3].catenaComune);
    // Here every group met by an account of class 1 or 2 is taken out, not only those that all
    // accounts of the class share.
    const QStringList gruppi34 =
        Differenza(Differenza(ParteComune(classi[2].catenaComune, classi[3].catenaComune),
                              classi[1].gruppiUniti),
                   classi[0].gruppiUniti);
    m_righeClassi12 = RigheDiGruppi(gruppi12);
    m_righeClassi34 = RigheDiGruppi(gruppi34);

    const QStringList comune =
        ParteComune(ParteComune(ParteComune(classi[0].catenaComune, classi[1].catenaComune),
                                classi[2].catenaComune),
                    classi[3].catenaComune);
    if (!comune.isEmpty()) {
        m_gruppoComune = comune.first();
        m_rigaGruppoComune = GetRigaGruppo(comune.last());
    } else {
        // Drops the root found during the pass, which was only a candidate. A class without
        // accounts also leads here, as its empty chain empties comune.
        m_gruppoComune.clear();
        m_rigaGruppoComune = -1;
    }

    // A chain end is expected where the partner class or the other pair ends.
    const std::array<QStringList, 4> attese = {
        QStringList{Ultimo(classi[1].catenaComune), Ultimo(gruppi34)},
        QStringList{Ultimo(classi[0].catenaComune), Ultimo(gruppi34)},
        QStringList{Ultimo(classi[3].catenaComune), Ultimo(gruppi12)},
        QStringList{Ultimo(classi[2].catenaComune), Ultimo(gruppi12)},
    };
    for (size_t c = 0; c < classi.size(); ++c) {
        std::set<QString> &fine = classi[c].fineCatene;
        // Ends are compared only when a class has several; a single one draws no message.
        if (fine.size() <= 1)
            continue;
        for (const QString &attesa : attese[c])
            fine.erase(attesa);
        for (const QString &gruppo : fine) {
            const int riga = GetPrimaRigaGruppo(gruppo);
            if (riga >= 0)
                m_errori.append(CreaMsg(DoppiaMsg(DoppiaMsg::wrnReportGruppo1234SenzaGr),
                                        QString(),
                                        riga,
                                        m_ncdPadre,
                                        kTipoAvviso));
            else
                m_errori.append(CreaMsg(
                    ContaMsg(ContaMsg::errGruppoNonTrovato), gruppo, -1, m_ncdPadre, kTipoErrore));
        }
    }

    // Warnings count as well: one account without a class is enough for false, even when the
    // common group was found.
    if (m_gruppoComune.isEmpty())
        return false;
    return m_errori.isEmpty();
}
