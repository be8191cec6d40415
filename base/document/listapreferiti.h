#pragma once

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QStringList>

class KorCartella;
class ListaContCampo;
class ParametriDlgXML;
class TextDef;

// The saved compositions of one command id in one document: an XML document
// "listaPreferiti" with one "preferito" (name and parameter element) per
// composition in the order they were added, followed by the selection
// members. It is kept as one settings row ("PREFERITI", id, empty key) whose
// text holds the UTF-8 bytes of the XML one character per byte. Names are
// compared exactly unless said otherwise.
class ListaPreferiti
{
    Q_DECLARE_TR_FUNCTIONS(ClasseListaPreferiti)

public:
    // Kinds of generated default names.
    enum TipoNome : int { NOME_COMPOSIZIONE = 0, NOME_ULTIMO_USATO = 1, NOME_DI_SISTEMA = 2 };

    // The command's built-in defaults; never a user's name.
    static QString NomeRiservato() { return QStringLiteral("__default__"); }
    static QString Sezione() { return QStringLiteral("PREFERITI"); }
    static QString GetNomeDefault(int tipo);

    // An empty store without root element.
    ListaPreferiti();
    // The store of the id as the document holds it (empty when it holds none).
    ListaPreferiti(const KorCartella *documento, const QString &id);
    // Copies are deep: the XML document is cloned.
    ListaPreferiti(const ListaPreferiti &altra);
    ListaPreferiti &operator=(const ListaPreferiti &altra);
    ~ListaPreferiti();

    // The stored text of the id; empty without a row or settings table.
    static QString LeggiTestoCartella(const KorCartella *documento, const QString &id);

    // Replaces the store with the stored text; an empty or unreadable text
    // gives a store without compositions and with a fresh root.
    void LeggiXml(const QString &testo);
    // The text to store: the selection members written into the root, then
    // the document as UTF-8 bytes, one character each.
    QString GetTestoXml();

    QDomElement TrovaPreferito(const QString &nome) const;
    // The name trimmed; false for an empty name.
    bool EsistePreferito(const QString &nome) const;
    QStringList GetNomiPreferiti() const;
    int NumeroPreferiti() const { return m_numero; }
    // One row per composition, the name in fields 1, 3 and 4, then sorted by field 4.
    void GetRigheNomi(ListaContCampo &righe) const;
    // The base (empty: "Composition") when free, else base " 2", " 3" ... the first free one.
    QString GetNomeNuovoPreferito(const QString &base) const;
    QString GetNomeNuovoPreferitoTipo(int tipo) const;

    // The first child of the composition's "parametri"; null when none.
    QDomNode GetParametri(const QString &nome) const;
    // Resets the record to its defaults, then reads the composition's
    // parameters into it; true only when it had some.
    bool ApplicaParametri(const QString &nome, ParametriDlgXML &record) const;
    // Adds the composition or replaces its parameters; returns the trimmed
    // name (nothing stored for an empty one).
    QString SalvaXml(const QString &nome, const QDomElement &elemento);
    QString SalvaPreferito(const QString &nome, const ParametriDlgXML &record);
    // Under nomeDiSistema / ultimoSelezionato; empty text when that is empty.
    QString SalvaPreferitoDiSistema(const ParametriDlgXML &record);
    QString SalvaUltimoSelezionato(const ParametriDlgXML &record);
    // True when a composition was removed. Removing the default one makes the
    // last selected one the default, else the first one (also made the last
    // selected), else none.
    bool EliminaPreferito(const QString &nome);
    // The name the composition has afterwards: a free form of the new name, or
    // the old name when it was not found.
    QString RinominaPreferito(const QString &vecchio, const QString &nuovo);
    // Copies the other store's composition in, under nuovoNome when given,
    // replacing one of the final name.
    bool
    ImportaPreferito(const ListaPreferiti &altra, const QString &nome, const QString &nuovoNome);
    // ultimoSelezionato := nome when it exists; returns ultimoSelezionato.
    QString SelezionaSeEsiste(const QString &nome);

    // Applies the named composition to the record, or stores the record's
    // values under a free form of the name; either way it becomes the last
    // selected, and nome holds the final name.
    void SelezionaPreferito(QString &nome, ParametriDlgXML &record);
    void SelezionaPredefinito(ParametriDlgXML &record);
    void SelezionaDiSistema(ParametriDlgXML &record);
    void SelezionaUltimo(ParametriDlgXML &record);

    void LeggiDaCartella(const KorCartella *documento, const QString &id, ParametriDlgXML &record);
    void LeggiDaCartellaConSistema(const KorCartella *documento,
                                   const QString &id,
                                   ParametriDlgXML &record);
    // True when the document's text differed and was written (document then modified).
    bool ScriviInCartella(KorCartella *documento, const QString &id);
    // As ScriviInCartella, recording the settings rows of the id as an undo step first.
    bool
    ScriviInCartellaConUndo(KorCartella *documento, const QString &id, const TextDef &testoUndo);
    bool IsModificato(const KorCartella *documento, const QString &id);

    QString GetDescrizioneParametri(const QString &nome) const;
    bool IsApriDialogo(const QString &nome) const;
    bool IsSoloLettura(const QString &nome) const;

    // tipo 0 "sezione", 1 "parametro2", other "parametro1": every such element
    // of the store whose text is vecchio gets nuovo. True when any changed.
    bool SostituisciValore(int tipo, const QString &vecchio, const QString &nuovo);
    // Every "PREFERITI" row of the source into the target (an empty value
    // removes the target's row).
    static void CopiaPreferiti(const KorCartella *sorgente, KorCartella *destinazione);
    // The command ids that have a stored store in the document, in row order.
    static QStringList GetIdPreferiti(const KorCartella *documento);

    QString ultimoSelezionato;
    QString nomeDiSistema;
    QString nomePredefinito;
    int lastPageIndex = 0;

private:
    void NuovaRadice();
    void AssicuraRadice();
    // Whether testo must replace the stored text. False also for an empty store
    // against no stored text, and while the store still is the untouched result
    // of reading a text it could not read: that text is then kept.
    bool DaScrivere(const QString &testo, const QString &memorizzato) const;

    QDomDocument m_doc;
    QDomElement m_radice;
    int m_numero = 0;
    // The store's text right after reading an unreadable one; empty otherwise.
    QString m_testoDopoLetturaFallita;
};
