#pragma once

#include "base/table/tiporiga.h"

#include <QHash>
#include <QList>
#include <QString>
#include <Qt>

#include <memory>
#include <vector>

class CalcolatoreHash;
class CArrotonda;
class CDecimal;
class ContCampo;
class IndiceValori;
class LangModule;
class QDomDocument;
class QDomNode;
class StruCampiChiaviSort;
class StruRigheEstrai;

// An ordered list of rows with the counter that hands out row ids, a list id
// (1 = a table's main list) and the list's texts. Rows are held by pointer and
// owned, so sorts and inserts move pointers, never rows.
class RigaList
{
public:
    static constexpr int ErroreIndice = 7;
    static constexpr int IdListaBase = 1;
    static constexpr int IdListaTemplates = 2;
    static constexpr int IdListaArchivio = 3;

    RigaList() = default;
    RigaList(const RigaList &altra);
    RigaList &operator=(const RigaList &altra);
    RigaList(RigaList &&) noexcept = default;
    RigaList &operator=(RigaList &&) noexcept = default;
    ~RigaList();
    // From now on the rows of a list destroyed are left to the end of the
    // process instead of freed: for a run about to end, whose memory the
    // system takes back at once.
    static void LasciaRigheAllUscita();

    int Count() const { return int(righe.size()); }
    bool IsEmpty() const { return righe.empty(); }
    bool IsIndiceValido(int indice) const { return indice >= 0 && indice < Count(); }
    // The row at a valid index; no copy.
    const TipoRiga &At(int indice) const { return *righe[size_t(indice)]; }
    TipoRiga &At(int indice) { return *righe[size_t(indice)]; }

    int NuovoId() { return ++ultimoId; }
    void AppendRiga(const TipoRiga &riga, bool rinumera);
    void AppendRighe(const RigaList &altra, bool rinumera);
    bool InserisciRiga(int indice, const TipoRiga &riga, bool rinumera);
    bool GetRiga(int indice, TipoRiga &riga) const;
    bool SetRiga(int indice, const TipoRiga &riga);
    bool RemoveAt(int indice);
    void Clear();
    void ClearRighe();
    // Destroys the rows, in ranges side by side for a long list, and leaves
    // the list without rows; the rest of the list stays as it is. For rows
    // made by several threads, as a journal's: rows made by one thread are
    // freed faster by one thread.
    void LiberaRighe();

    bool CampoDatiGet(int indice, int ncd, QString &testo) const;
    int CampoDatiSet(int indice, int ncd, const QString &testo);
    int CampoDatiOperazione(int indice,
                            int ncd,
                            const CDecimal &valore,
                            const CArrotonda &arrotonda,
                            int operazione,
                            bool flag = false);
    bool CampoDatiRemove(int indice, int ncd);
    int CampoSecondarioSet(int indice, int ncd, const QString &testo);

    void SpostaCampo(int daNcd, int aNcd);
    void RimuoviCampo(int ncd);
    // As RimuoviCampo for each field, in one pass over the rows.
    void RimuoviCampi(const int *ncd, int quanti);
    void TrimCampo(int ncd);
    void ArrotondaCampo(int ncd, const CArrotonda &arrotonda, bool flag = false);
    bool SostituisciValore(int ncd, const QString &vecchio, const QString &nuovo);

    bool SetMarcatore(int indice, int marcatore);
    bool EsisteRigaConCampi(int ncd1, int ncd2, int ncd3) const;

    // Searches give the first match in list order.
    bool TrovaRiga(int ncd, const QString &testo, int &indice) const;
    bool
    TrovaRiga2(int ncd1, const QString &testo1, int ncd2, const QString &testo2, int &indice) const;
    bool TrovaRiga3(int ncd1,
                    const QString &testo1,
                    int ncd2,
                    const QString &testo2,
                    int ncd3,
                    const QString &testo3,
                    int &indice) const;
    int TrovaRigaDa(int ncd, const QString &testo, int daIndice) const;
    bool TrovaRigaDaId(int idRiga, int &indice) const;
    int TrovaRigaDaOrigine(int rigaOrigine) const;
    QString CercaValore(int ncdChiave,
                        const QString &chiave,
                        int ncdValore,
                        Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // maxIndici > 0 stops the search after that many indexes.
    QList<int> TrovaIndici(int ncd,
                           const QString &testo,
                           int maxIndici = 0,
                           Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QList<int> TrovaIndici2(
        int ncd1, const QString &testo1, int ncd2, const QString &testo2, int maxIndici = 0) const;
    QList<int> TrovaIndici3(int ncd1,
                            const QString &testo1,
                            int ncd2,
                            const QString &testo2,
                            int ncd3,
                            const QString &testo3,
                            int maxIndici = 0) const;
    // tipo: 0 marker 2, 1 marker 1, 2 protected, 3 locked, 4 field ncd not empty.
    QList<int> GetIndiciRighe(int tipo, int ncd = 0) const;

    // Value -> index; a later row replaces an earlier one with the same value.
    bool IndicizzaCampo(QHash<QString, int> &indice, int ncd) const;
    bool IndicizzaCampoValori(IndiceValori &indice, int ncd) const;

    // Stable: rows equal on every key keep their order.
    void Sort(const StruCampiChiaviSort &chiavi);
    bool EstraiRighe(const StruRigheEstrai &condizione);
    void CopiaRigheEstratte(const RigaList &sorgente, const StruRigheEstrai &condizione);

    void CalcolaHash(CalcolatoreHash &calcolatore) const;
    // A hash chain: each row's listed values appended to the running hash, then hashed.
    QString CalcolaHashCampi(const ContCampo &listaCampi, bool soloRigheBloccate, int metodo) const;

    // Texts from the list id. With a document, also the header, in the language
    // the document passes (nullptr: the program's language).
    void ImpostaTesti(bool conDocumento, const LangModule *linguaDocumento = nullptr);

    // Key rows (rigalist_chiavi.cpp): keys 1 to 4 in data fields 32010 to 32013,
    // the value form's text in 32020. An empty key 1 is never a key.
    static constexpr int NcdChiave1 = 32010;
    static constexpr int NcdChiave2 = 32011;
    static constexpr int NcdChiave3 = 32012;
    static constexpr int NcdChiave4 = 32013;
    static constexpr int NcdValoreChiavi = 32020;

    // Record form: the container carries the keys and the payload.
    bool LeggiRigaChiavi(ContCampo &campi) const;
    // The payload only: the key fields are removed.
    bool GetContCampoChiavi(ContCampo &campi,
                            const QString &chiave1,
                            const QString &chiave2,
                            const QString &chiave3) const;
    // True when the list changed.
    bool ScriviContCampoChiavi(const ContCampo &campi);
    bool ScriviContCampoChiavi(const ContCampo &campi,
                               const QString &chiave1,
                               const QString &chiave2,
                               const QString &chiave3);
    bool AggiornaDaChiavi(const RigaList &altra);
    bool EsisteChiavi(const QString &chiave1,
                      const QString &chiave2,
                      const QString &chiave3,
                      const QString &chiave4) const;

    // Value form: field 32020 under keys 1 to 3, key 4 empty. The getters return
    // whether the keys were found; a missing value reads as empty, 0 or false.
    bool GetValoreChiavi(QString &valore,
                         const QString &chiave1,
                         const QString &chiave2,
                         const QString &chiave3) const;
    bool GetValoreChiaviXml(QDomDocument &documento,
                            const QString &chiave1,
                            const QString &chiave2,
                            const QString &chiave3) const;
    bool GetValoreChiaviLong(long &valore,
                             const QString &chiave1,
                             const QString &chiave2,
                             const QString &chiave3) const;
    bool GetValoreChiaviInt(int &valore,
                            const QString &chiave1,
                            const QString &chiave2,
                            const QString &chiave3) const;
    // True for any non-empty stored text, "0" included.
    bool GetValoreChiaviBool(bool &valore,
                             const QString &chiave1,
                             const QString &chiave2,
                             const QString &chiave3) const;
    // An empty value keeps the row, without field 32020.
    bool ScriviValoreChiavi(const QString &valore,
                            const QString &chiave1,
                            const QString &chiave2,
                            const QString &chiave3);
    bool ScriviValoreChiaviInt(int valore,
                               const QString &chiave1,
                               const QString &chiave2,
                               const QString &chiave3);
    bool ScriviValoreChiaviXml(const QDomNode &nodo,
                               const QString &chiave1,
                               const QString &chiave2,
                               const QString &chiave3);
    // Empty key 2 or 3 matches any; key 3 without key 2 is refused.
    bool RimuoviChiavi(const QString &chiave1, const QString &chiave2, const QString &chiave3);
    // Copies the other list's rows whose keys match the non-empty arguments.
    bool SetValoreChiavi(const RigaList &altra,
                         const QString &chiave1,
                         const QString &chiave2,
                         const QString &chiave3);

    std::vector<std::unique_ptr<TipoRiga>> righe;
    int ultimoId = 0;
    int idLista = 0;
    QString intestazione;
    QString nomeXml;
    QString testo3;
    QString testo4;
    int valore1 = 0;
    int valore2 = 0;

private:
    void CopiaRighe(const RigaList &altra);
    std::unique_ptr<TipoRiga> Copia(const TipoRiga &riga, bool rinumera);
};
