/*
 * Builds the group structure of a simple chart of accounts through the base class, then looks for
 * the groups that every ordinary account totals into. Verifica clears the old results, maps each
 * group code to its first row, and climbs from the accounts through the parent column. The chains
 * are reduced one by one to their common upper part, from which the shared codes and rows are set
 * at the end. Accounts without a parent and several top groups become warnings, and a warning is
 * enough to make the result false.
 */
#include "korapp/contbase/report/strutturapianocontisemplice.h"

#include "base/services/waittoolguard.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/contbase/codiceconto.h"

#include <QSet>
#include <QStringList>

#include <set>

namespace {

constexpr int kTipoAvviso = 2;

} // namespace

StrutturaPianoContiSemplice::StrutturaPianoContiSemplice()
    : StrutturaPianoContiSemplice(1010, 1014, 0)
{}

StrutturaPianoContiSemplice::StrutturaPianoContiSemplice(int ncdChiave, int ncdPadre, int ncdConto)
    : m_ncdConto(ncdConto)
{
    m_ncdChiave = ncdChiave;
    m_ncdPadre = ncdPadre;
}

// Only rebuilds the base structure; the shared chain found by an earlier Verifica stays as it was.
bool StrutturaPianoContiSemplice::AnalizzaPianoConti(const RigaList &righe)
{
    return Costruisci(righe, m_ncdChiave, m_ncdPadre) && !HasErrori();
}

QList<int> StrutturaPianoContiSemplice::GetRigaComune() const
{
    if (codiceComune.isEmpty())
        return {};
    return {rigaComune};
}

int StrutturaPianoContiSemplice::RigaPerCodice(const QString &codice) const
{
    const auto it = righePerCodice.find(codice);
    return it == righePerCodice.end() ? -1 : it->second;
}

bool StrutturaPianoContiSemplice::Verifica(const RigaList &righe)
{
    codiceComune.clear();
    rigaComune = -1;
    righeComuni.clear();
    righePerCodice.clear();
    if (!Costruisci(righe, m_ncdChiave, m_ncdPadre))
        return false;

    const int n = righe.Count();
    for (int i = 0; i < n; ++i) {
        const QString codice = righe.At(i).CampoDatiGetString(m_ncdChiave);
        // emplace ignores a code already in the map: with code 10 on rows 3 and 7, row 3 stays.
        if (!codice.isEmpty())
            righePerCodice.emplace(codice, i);
    }
    // Without any group code the check ends here with true, before the accounts are looked at, and
    // no shared group is set.
    if (righePerCodice.empty())
        return true;

    QStringList catenaComune;
    bool primo = true;
    std::set<QString> codiciVertice;
    {
        WaitToolGuard attesa(n);
        for (int i = 0; i < n; ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString conto = riga.CampoDatiGetString(m_ncdConto);
            if (!conto.isEmpty() && GetTipoContoDaCodice(conto) == CODICE_CONTO) {
                // The top of the row's chain, while no shared top is known.
                // The first row of a code may close a circle the base does not
                // see (it keeps the last row of a code): a row met twice ends
                // the walk as a code without a row.
                if (codiceComune.isEmpty()) {
                    // For an account under 10, with 10 under 1 and nothing above 1, ultimo ends as
                    // 1 and codiceComune with it. An account without a parent leaves codiceComune
                    // empty, so the next account tries again.
                    QSet<int> visitate{i};
                    int r = i;
                    QString ultimo;
                    while (true) {
                        const QString gr = righe.At(r).CampoDatiGetString(m_ncdPadre);
                        if (gr.isEmpty()) {
                            rigaComune = r;
                            codiceComune = ultimo;
                            break;
                        }
                        ultimo = gr;
                        r = RigaPerCodice(gr);
                        if (r < 0 || visitate.contains(r)) {
                            codiceComune.clear();
                            rigaComune = -1;
                            break;
                        }
                        visitate.insert(r);
                    }
                }

                // The codes from the row up, lowest first.
                QStringList catena;
                {
                    QSet<int> visitate{i};
                    int r = i;
                    while (true) {
                        const QString gr = righe.At(r).CampoDatiGetString(m_ncdPadre);
                        if (gr.isEmpty())
                            break;
                        // Added before its row is looked up, so a code without a row still enters
                        // the chain and can be its top.
                        catena.append(gr);
                        if (gr == codiceComune)
                            break;
                        r = RigaPerCodice(gr);
                        if (r < 0 || visitate.contains(r))
                            break;
                        visitate.insert(r);
                    }
                }

                if (primo) {
                    catenaComune = catena;
                    primo = false;
                } else {
                    // Cuts the shared chain at its lowest code that this account has too: 11, 10,
                    // 1 against 12, 10, 1 leaves 10, 1. An account without a parent has an empty
                    // chain, which empties the shared one, and it stays empty from then on.
                    int inizio = -1;
                    for (int k = 0; k < catenaComune.size() && inizio < 0; ++k) {
                        if (catena.contains(catenaComune.at(k)))
                            inizio = k;
                    }
                    catenaComune = inizio < 0 ? QStringList() : catenaComune.mid(inizio);
                }
                if (!catena.isEmpty())
                    codiciVertice.insert(catena.last());
                if (riga.CampoDatiGetString(m_ncdPadre).isEmpty())
                    m_errori.append(CreaMsg(CassaMsg(CassaMsg::REP_MESS_WARNING_CONTOSENZAGR),
                                            conto,
                                            i,
                                            m_ncdPadre,
                                            kTipoAvviso));
            }
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }

    for (const QString &codice : catenaComune)
        righeComuni.append(RigaPerCodice(codice));
    // Until here codiceComune was the top of a chain and served to stop the climb. Now it becomes
    // the lowest shared code, while rigaComune is the row of the highest.
    if (!catenaComune.isEmpty()) {
        rigaComune = GetRigaGruppo(catenaComune.last());
        codiceComune = catenaComune.first();
    } else {
        rigaComune = -1;
        codiceComune.clear();
    }

    if (codiciVertice.size() > 1) {
        for (const QString &codice : codiciVertice)
            m_errori.append(CreaMsg(CassaMsg(CassaMsg::REP_MESS_WARNING_GRUPPOSENZAGR),
                                    codice,
                                    RigaPerCodice(codice),
                                    m_ncdPadre,
                                    kTipoAvviso));
    }
    return !codiceComune.isEmpty() && m_errori.isEmpty();
}
