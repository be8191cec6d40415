#pragma once

#include "base/table/idocumentotabella.h"
#include "system/contcampo.h"

#include <QObject>
#include <QString>

class CalcolatoreHash;
class ColumnTexts;
class KorAction;
class KorCartella;

// Common base of the data units of a document: identity, texts, flags, numbered
// properties and the modified flag. The document owns its units; a unit only
// points back to it.
class KorDataUnit : public QObject
{
    Q_OBJECT

public:
    // Table id whose changes mark the document modified even when nothing of it is saved.
    static constexpr int IdTestoMemorizzato = 1001;

    KorDataUnit(IDocumentoTabella *documento, int id);
    // Copies identity, names, flags (not solaLettura), the integers and the properties;
    // header and description stay empty.
    explicit KorDataUnit(const KorDataUnit &altro);
    KorDataUnit &operator=(const KorDataUnit &) = delete;

    virtual bool CopiaDati(const KorDataUnit &altro);
    virtual int GetTipoDataUnit() const = 0;
    virtual void CalcolaHash(CalcolatoreHash &hash) const;
    virtual bool IsModificato() const;
    // Merges the unit with the same id of another document.
    virtual bool ImportaDati(const KorDataUnit &altro);
    // True emits DataModified before the flag is stored, then marks a stored unit's
    // document modified; false only clears the flag.
    virtual void SetModificato(bool modificato);
    virtual void SalvaImpostazioni();
    virtual void CaricaImpostazioni();

    // The same document, as the tables reach it and as the code above them knows it.
    KorCartella *GetDocumento() const { return m_cartella; }
    IDocumentoTabella *GetDocumentoTabella() const { return m_documento; }
    // Null while the document has no application object.
    KorAction *GetApplicazione() const;

    int GetId() const { return m_id; }

    QString GetIntestazione() const { return m_intestazione; }
    QString GetNome() const { return m_nome; }
    QString GetNomeXml() const { return m_nomeXml; }
    QString GetDescrizione() const { return m_descrizione; }
    QString GetIntestazioneONome() const;
    void SetIntestazione(const QString &intestazione);
    void SetNome(const QString &nome);
    void SetNomeXml(const QString &nomeXml);
    void SetDescrizione(const QString &descrizione) { m_descrizione = descrizione; }
    // All four texts taken as they are.
    void SetTesti(const ColumnTexts &testi);

    bool IsSalvaDati() const { return m_salvaDati; }
    void SetSalvaDati(bool salva) { m_salvaDati = salva; }
    bool IsSalvaStruttura() const { return m_salvaStruttura; }
    void SetSalvaStruttura(bool salva) { m_salvaStruttura = salva; }
    bool IsVisibile() const { return m_visibile; }
    void SetVisibile(bool visibile) { m_visibile = visibile; }
    bool IsSolaLettura() const { return m_solaLettura; }
    void SetSolaLettura(bool solaLettura) { m_solaLettura = solaLettura; }
    // A unit with this flag is left out of the tables setup's list. Neither
    // stored nor copied: the unit's creator sets it.
    bool IsEsclusaDaLista() const { return m_esclusaDaLista; }
    void SetEsclusaDaLista(bool esclusa) { m_esclusaDaLista = esclusa; }

    int GetAttributo21() const { return m_attributo21; }
    void SetAttributo21(int valore) { m_attributo21 = valore; }
    int GetTabellaOrigine() const { return m_tabellaOrigine; }
    void SetTabellaOrigine(int id) { m_tabellaOrigine = id; }
    int GetAttributo23() const { return m_attributo23; }
    void SetAttributo23(int valore) { m_attributo23 = valore; }
    int GetAttributoNonSalvato() const { return m_attributoNonSalvato; }
    void SetAttributoNonSalvato(int valore) { m_attributoNonSalvato = valore; }
    int GetOrdine() const { return m_ordine; }
    void SetOrdine(int ordine) { m_ordine = ordine; }

    // Numbers 1..32700; an empty text removes the property.
    QString GetProprieta(int numero) const;
    void SetProprieta(int numero, const QString &testo);
    const ContCampo &GetListaProprieta() const { return m_proprieta; }
    void SetListaProprieta(const ContCampo &proprieta) { m_proprieta = proprieta; }

    // "TABELLA_" and the id.
    QString GetChiaveImpostazioni() const;

    // Announces AboutToDelete, then leaves the deletion to the event loop.
    void Elimina();

signals:
    void NameChanged();
    void DataModified();
    void AboutToDelete();

private:
    IDocumentoTabella *m_documento;
    KorCartella *m_cartella; // read once at construction
    int m_id;
    QString m_intestazione;
    QString m_nome;
    QString m_nomeXml;
    QString m_descrizione;
    bool m_salvaDati = false;
    bool m_salvaStruttura = false;
    bool m_modificato = false;
    bool m_visibile = false;
    bool m_solaLettura = false;
    bool m_esclusaDaLista = false;
    int m_attributo21 = 0;
    int m_tabellaOrigine = 0;
    int m_attributo23 = 0;
    int m_attributoNonSalvato = 0;
    int m_ordine = 0;
    ContCampo m_proprieta;
};
