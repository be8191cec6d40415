// Key rows: a row list used as a keyed store. Keys 1 to 4 live in data fields
// 32010 to 32013, the value form keeps its text in 32020, the record form any
// payload in the other fields. The first row with equal keys is the one that counts.
#include "base/table/rigalist.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QDomDocument>
#include <QDomNode>
#include <QTextStream>

namespace {

constexpr int kIndentXml = 3;

bool StesseChiavi(const ContCampo &a, const ContCampo &b)
{
    for (int ncd = RigaList::NcdChiave1; ncd <= RigaList::NcdChiave4; ++ncd) {
        if (a.GetValoreRef(ncd) != b.GetValoreRef(ncd))
            return false;
    }
    return true;
}

// Index of the first row with the keys of the container, or -1.
int TrovaRigaChiavi(const RigaList &lista, const ContCampo &chiavi)
{
    for (int i = 0; i < lista.Count(); ++i) {
        if (StesseChiavi(lista.At(i).campiDati, chiavi))
            return i;
    }
    return -1;
}

ContCampo SoloChiavi(const ContCampo &campi)
{
    ContCampo chiavi;
    for (int ncd = RigaList::NcdChiave1; ncd <= RigaList::NcdChiave4; ++ncd)
        chiavi.SetValore(ncd, campi.GetValoreRef(ncd));
    return chiavi;
}

// An empty argument matches any key.
bool ChiaviCorrispondono(const ContCampo &campi,
                         const QString &chiave1,
                         const QString &chiave2,
                         const QString &chiave3)
{
    return (chiave1.isEmpty() || campi.GetValoreRef(RigaList::NcdChiave1) == chiave1)
           && (chiave2.isEmpty() || campi.GetValoreRef(RigaList::NcdChiave2) == chiave2)
           && (chiave3.isEmpty() || campi.GetValoreRef(RigaList::NcdChiave3) == chiave3);
}

} // namespace

bool RigaList::LeggiRigaChiavi(ContCampo &campi) const
{
    campi = SoloChiavi(campi);
    if (campi.GetValoreRef(NcdChiave1).isEmpty())
        return false;
    const int indice = TrovaRigaChiavi(*this, campi);
    if (indice < 0)
        return false;
    campi = At(indice).campiDati;
    return true;
}

bool RigaList::GetContCampoChiavi(ContCampo &campi,
                                  const QString &chiave1,
                                  const QString &chiave2,
                                  const QString &chiave3) const
{
    campi.Svuota();
    if (chiave1.isEmpty())
        return false;
    campi.SetValore(NcdChiave1, chiave1);
    campi.SetValore(NcdChiave2, chiave2);
    campi.SetValore(NcdChiave3, chiave3);
    const bool trovato = LeggiRigaChiavi(campi);
    campi.RimuoviColonne(NcdChiave1, NcdChiave4);
    return trovato;
}

bool RigaList::ScriviContCampoChiavi(const ContCampo &campi)
{
    if (campi.GetValoreRef(NcdChiave1).isEmpty())
        return false;
    const int indice = TrovaRigaChiavi(*this, campi);
    if (indice >= 0) {
        ContCampo &esistenti = At(indice).campiDati;
        if (esistenti == campi)
            return false;
        esistenti = campi;
        return true;
    }
    TipoRiga riga;
    riga.campiDati = campi;
    AppendRiga(riga, true);
    return true;
}

bool RigaList::ScriviContCampoChiavi(const ContCampo &campi,
                                     const QString &chiave1,
                                     const QString &chiave2,
                                     const QString &chiave3)
{
    if (chiave1.isEmpty())
        return false;
    ContCampo record(campi);
    record.SetValore(NcdChiave1, chiave1);
    record.SetValore(NcdChiave2, chiave2);
    record.SetValore(NcdChiave3, chiave3);
    return ScriviContCampoChiavi(record);
}

bool RigaList::AggiornaDaChiavi(const RigaList &altra)
{
    bool cambiato = false;
    for (int i = 0; i < Count(); ++i) {
        ContCampo &campi = At(i).campiDati;
        ContCampo trovato(campi);
        if (altra.LeggiRigaChiavi(trovato) && trovato != campi) {
            campi = trovato;
            cambiato = true;
        }
    }
    return cambiato;
}

bool RigaList::EsisteChiavi(const QString &chiave1,
                            const QString &chiave2,
                            const QString &chiave3,
                            const QString &chiave4) const
{
    if (chiave1.isEmpty())
        return false;
    ContCampo chiavi;
    chiavi.SetValore(NcdChiave1, chiave1);
    chiavi.SetValore(NcdChiave2, chiave2);
    chiavi.SetValore(NcdChiave3, chiave3);
    chiavi.SetValore(NcdChiave4, chiave4);
    return TrovaRigaChiavi(*this, chiavi) >= 0;
}

bool RigaList::GetValoreChiavi(QString &valore,
                               const QString &chiave1,
                               const QString &chiave2,
                               const QString &chiave3) const
{
    valore.clear();
    if (chiave1.isEmpty())
        return false;
    ContCampo campi;
    if (!GetContCampoChiavi(campi, chiave1, chiave2, chiave3))
        return false;
    valore = campi.GetValore(NcdValoreChiavi);
    return true;
}

bool RigaList::GetValoreChiaviXml(QDomDocument &documento,
                                  const QString &chiave1,
                                  const QString &chiave2,
                                  const QString &chiave3) const
{
    QString valore;
    const bool trovato = GetValoreChiavi(valore, chiave1, chiave2, chiave3);
    documento.setContent(valore.toUtf8());
    return trovato;
}

bool RigaList::GetValoreChiaviLong(long &valore,
                                   const QString &chiave1,
                                   const QString &chiave2,
                                   const QString &chiave3) const
{
    QString testo;
    const bool trovato = GetValoreChiavi(testo, chiave1, chiave2, chiave3);
    valore = trovato ? CStringNumero::ConvToli(testo) : 0;
    return trovato;
}

bool RigaList::GetValoreChiaviInt(int &valore,
                                  const QString &chiave1,
                                  const QString &chiave2,
                                  const QString &chiave3) const
{
    QString testo;
    const bool trovato = GetValoreChiavi(testo, chiave1, chiave2, chiave3);
    valore = trovato ? CStringNumero::ConvToi(testo) : 0;
    return trovato;
}

bool RigaList::GetValoreChiaviBool(bool &valore,
                                   const QString &chiave1,
                                   const QString &chiave2,
                                   const QString &chiave3) const
{
    QString testo;
    const bool trovato = GetValoreChiavi(testo, chiave1, chiave2, chiave3);
    valore = !testo.isEmpty();
    return trovato;
}

bool RigaList::ScriviValoreChiavi(const QString &valore,
                                  const QString &chiave1,
                                  const QString &chiave2,
                                  const QString &chiave3)
{
    if (chiave1.isEmpty())
        return false;
    ContCampo campi;
    campi.SetValore(NcdChiave1, chiave1);
    campi.SetValore(NcdChiave2, chiave2);
    campi.SetValore(NcdChiave3, chiave3);
    campi.SetValore(NcdValoreChiavi, valore);
    return ScriviContCampoChiavi(campi);
}

bool RigaList::ScriviValoreChiaviInt(int valore,
                                     const QString &chiave1,
                                     const QString &chiave2,
                                     const QString &chiave3)
{
    return ScriviValoreChiavi(QString::number(valore), chiave1, chiave2, chiave3);
}

bool RigaList::ScriviValoreChiaviXml(const QDomNode &nodo,
                                     const QString &chiave1,
                                     const QString &chiave2,
                                     const QString &chiave3)
{
    QString testo;
    QTextStream stream(&testo);
    nodo.save(stream, kIndentXml);
    stream.flush();
    return ScriviValoreChiavi(testo, chiave1, chiave2, chiave3);
}

bool RigaList::RimuoviChiavi(const QString &chiave1, const QString &chiave2, const QString &chiave3)
{
    if (chiave1.isEmpty() || (chiave2.isEmpty() && !chiave3.isEmpty()))
        return false;
    for (int i = Count() - 1; i >= 0; --i) {
        if (ChiaviCorrispondono(At(i).campiDati, chiave1, chiave2, chiave3))
            RemoveAt(i);
    }
    return true;
}

bool RigaList::SetValoreChiavi(const RigaList &altra,
                               const QString &chiave1,
                               const QString &chiave2,
                               const QString &chiave3)
{
    if ((chiave1.isEmpty() && !chiave2.isEmpty()) || (chiave2.isEmpty() && !chiave3.isEmpty()))
        return false;
    bool cambiato = false;
    for (int i = 0; i < altra.Count(); ++i) {
        const ContCampo &campi = altra.At(i).campiDati;
        if (ChiaviCorrispondono(campi, chiave1, chiave2, chiave3) && ScriviContCampoChiavi(campi))
            cambiato = true;
    }
    return cambiato;
}
