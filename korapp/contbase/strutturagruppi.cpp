#include "korapp/contbase/strutturagruppi.h"

#include "base/services/waittoolguard.h"
#include "base/table/rigalist.h"
#include "system/appmsg.h"
#include "system/textdef.h"

StrutturaGruppi::~StrutturaGruppi() = default;

bool StrutturaGruppi::Costruisci(const RigaList &righe, int ncdChiave, int ncdPadre)
{
    m_ncdChiave = ncdChiave;
    m_ncdPadre = ncdPadre;
    m_righeEscluse.clear();
    m_errori.clear();
    m_righeGruppi.clear();
    m_padri.clear();
    {
        WaitToolGuard attesa(righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            AggiungiRiga(
                i, riga.CampoDatiGetString(ncdChiave), riga.CampoDatiGetString(ncdPadre), nullptr);
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }
    VerificaCatene();
    return m_errori.isEmpty();
}

bool StrutturaGruppi::HasErrori() const
{
    return !m_errori.isEmpty();
}

QList<MsgItem> StrutturaGruppi::GetErrori() const
{
    return m_errori;
}

bool StrutturaGruppi::AggiungiRiga(int riga,
                                   const QString &gruppo,
                                   const QString &padre,
                                   void *elemento)
{
    if (riga == -1)
        return false;
    if (!gruppo.isEmpty())
        m_righeGruppi[gruppo] = riga;
    if (!padre.isEmpty())
        m_padri[riga] = padre;
    m_elementi[riga] = elemento;
    VerificaCatena(riga);
    return true;
}

int StrutturaGruppi::GetRigaGruppo(const QString &gruppo) const
{
    if (gruppo.isEmpty())
        return -1;
    const auto it = m_righeGruppi.find(gruppo);
    return it == m_righeGruppi.end() ? -1 : it->second;
}

int StrutturaGruppi::GetRigaPadre(int riga) const
{
    if (m_righeEscluse.contains(riga))
        return -1;
    const auto it = m_padri.find(riga);
    return it == m_padri.end() ? -1 : GetRigaGruppo(it->second);
}

void *StrutturaGruppi::GetElemento(int riga) const
{
    const auto it = m_elementi.find(riga);
    return it == m_elementi.end() ? nullptr : it->second;
}

QString StrutturaGruppi::GetGruppoDiRiga(int riga) const
{
    if (riga == -1)
        return QString();
    for (const auto &[gruppo, rigaGruppo] : m_righeGruppi) {
        if (rigaGruppo == riga)
            return gruppo;
    }
    return QString();
}

bool StrutturaGruppi::IsRigaGruppo(int riga) const
{
    return !GetGruppoDiRiga(riga).isEmpty();
}

QList<int> StrutturaGruppi::GetRigheFiglie(int riga) const
{
    QList<int> figlie;
    const QString gruppo = GetGruppoDiRiga(riga);
    if (gruppo.isEmpty())
        return figlie;
    for (const auto &[figlia, padre] : m_padri) {
        if (padre == gruppo)
            figlie.append(figlia);
    }
    return figlie;
}

bool StrutturaGruppi::HasFigli(int riga) const
{
    return !GetRigheFiglie(riga).isEmpty();
}

bool StrutturaGruppi::HasFigliSotto(int riga) const
{
    int saldo = 0;
    for (int figlia : GetRigheFiglie(riga))
        saldo += figlia > riga ? 1 : -1;
    return saldo > 0;
}

void StrutturaGruppi::VerificaCatene()
{
    for (const auto &voce : m_righeGruppi)
        VerificaCatena(voce.second);
}

void StrutturaGruppi::VerificaCatena(int riga)
{
    if (riga == -1)
        return;
    QList<int> visitate{riga};
    int corrente = riga;
    while (true) {
        const int padre = GetRigaPadre(corrente);
        if (visitate.contains(padre)) {
            m_righeEscluse.append(padre);
            const AppMsg testo(AppMsg::ERR_RICORSIONEINF);
            m_errori.append(CreaMsg(testo.GetTextProgramma(),
                                    testo.GetHelpIdErrore(),
                                    QString(),
                                    padre,
                                    m_ncdPadre,
                                    3));
            return;
        }
        if (padre == -1)
            return;
        visitate.append(padre);
        corrente = padre;
    }
}

MsgItem StrutturaGruppi::CreaMsg(const QString &testo,
                                 const QString &helpId,
                                 const QString &testoExtra,
                                 int riga,
                                 int colonna,
                                 int tipo)
{
    MsgItem msg;
    msg.riga = riga;
    msg.colonna = colonna;
    msg.testoExtra = testoExtra;
    msg.testo = testo;
    msg.helpId = helpId;
    msg.tipo = tipo;
    return msg;
}

MsgItem StrutturaGruppi::CreaMsg(
    const TextDef &testo, const QString &testoExtra, int riga, int colonna, int tipo)
{
    return CreaMsg(
        testo.GetTextProgramma(), testo.GetHelpIdErrore(), testoExtra, riga, colonna, tipo);
}
