#pragma once

#include "base/document/listapreferiti.h"

#include <QString>
#include <QStringList>

class IMenuPreferiti;
class KorPairModel;
class KorCartella;
class ParametriDlgXML;

// The compositions of one command id in one document, as dialogs, menus and
// report creators use them. Holds one use of its document while it lives;
// changes stay in memory until Salva.
class IPreferiti
{
public:
    IPreferiti();
    // Reads the store of the id from the document and takes one use of it.
    IPreferiti(KorCartella *documento, const QString &id, const QString &descrizione);
    // A copy takes one more use of the document.
    IPreferiti(const IPreferiti &altro);
    IPreferiti &operator=(const IPreferiti &altro);
    // Gives the document's use back.
    virtual ~IPreferiti();

    virtual QString GetDescrizione() const;
    virtual bool EliminaPreferito(const QString &nome);
    virtual bool EsistePreferito(const QString &nome) const;
    // The default base name, else "Composition".
    virtual QString GetNomePredefinito() const;
    virtual int GetIndiceSelezionato() const;
    // A free name from nome, or from the description for an empty or reserved nome.
    virtual void GetNomeNuovo(QString &nuovo, const QString &nome) const;
    // Sorted by plain text comparison.
    virtual QStringList GetListaNomi() const;
    virtual bool LeggiPreferito(const QString &nome, ParametriDlgXML &record) const;
    virtual bool LeggiUltimoSelezionato(ParametriDlgXML &record) const;
    // Entries for the shown compositions (all of them with mostraTutti), the one
    // in use marked "(Default)", "..." after those that open their dialog when
    // conPuntini; an entry for the built-in defaults when none is in use.
    virtual void AggiornaMenu(IMenuPreferiti &menu, bool mostraTutti, bool conPuntini) const;
    // The same entries as AggiornaMenu as (name, text) pairs, sorted by text.
    void RiempiModello(KorPairModel &modello, bool mostraTutti, bool conPuntini) const;
    virtual int NumeroDiPreferiti() const;
    virtual QString GetUltimoSelezionato() const;
    // nomeDiSistema when such a composition exists, else the reserved name.
    virtual QString GetNomeInUso() const;
    // Copies a composition of another set of the same id in.
    virtual bool
    SostituisciPreferito(const IPreferiti &altro, const QString &nome, const QString &nuovoNome);
    virtual bool IsModificato();
    // Writes the store into the document when it differs; then the document
    // emits PreferitiChanged with the id. False when nothing was written (also
    // into a document closed meanwhile).
    virtual bool Salva(bool conUndo);
    virtual void SetNomePredefinito(const QString &nome);
    // Makes an existing composition the default one (nomeDiSistema); true
    // when it then is the default.
    bool SetNomeInUso(const QString &nome);
    // Makes an existing composition the last selected; true when it then is.
    bool SetUltimoSelezionato(const QString &nome) { return EsistePreferitoNome(nome); }
    // True when the composition exists; it also becomes the last selected.
    virtual bool EsistePreferitoNome(const QString &nome);
    virtual bool IsUltimoUsato(const QString &nome);
    virtual void SetIndiceSelezionato(int indice);
    // True when stored under exactly that name.
    virtual bool SalvaPreferito(const QString &nome, const ParametriDlgXML &record);
    virtual bool SalvaUltimoSelezionato(const ParametriDlgXML &record);
    // True when the composition was renamed.
    virtual bool RinominaPreferito(const QString &vecchio, const QString &nuovo);

    KorCartella *GetCartella() const { return m_documento; }
    const QString &GetId() const { return m_id; }
    ListaPreferiti &GetLista() { return m_lista; }
    const ListaPreferiti &GetLista() const { return m_lista; }

private:
    void PrendiCartella();
    void RilasciaCartella();

    KorCartella *m_documento = nullptr; // one use held while not null
    QString m_id;
    QString m_descrizione;
    QString m_nomePredefinito;
    ListaPreferiti m_lista;
};
