#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ContCampo;
class StruCampiChiaviSort;

// An ordered list of field-value records: a light table without columns.
// Records are owned; copies are deep.
class ListaContCampo
{
public:
    ListaContCampo();
    ListaContCampo(const ListaContCampo &altra);
    ListaContCampo &operator=(const ListaContCampo &altra);
    ListaContCampo(ListaContCampo &&) noexcept;
    ListaContCampo &operator=(ListaContCampo &&) noexcept;
    virtual ~ListaContCampo();

    int Count() const { return int(m_record.size()); }
    bool IsEmpty() const { return m_record.empty(); }
    // The record at a valid index; no copy.
    const ContCampo &At(int indice) const { return *m_record[size_t(indice)]; }

    void Aggiungi(const ContCampo &record);
    bool Rimuovi(int indice);
    // The target is emptied first, also when the index is out of range.
    bool Get(int indice, ContCampo &record) const;
    bool Set(int indice, const ContCampo &record);
    bool IsIndiceValido(int indice) const { return indice >= 0 && indice < Count(); }
    int TrovaIndice(int colonna, const QString &testo) const;
    QString GetTesto(int indice) const;
    int SetCampoTutti(int colonna, const QString &testo);

    // Stable: records equal on every key keep their order.
    void Sort(const StruCampiChiaviSort &chiavi);
    void SortCampo(bool ascendente);

    // Lines end at CR, LF, CR LF or LF CR; with quoting a line break inside
    // quotes becomes one blank.
    void ImportaTestoDelimitato(const QString &testo, QChar separatore, bool virgolette);
    // Every record with as many columns as the highest field number present, each line ended by CR LF.
    void EsportaTestoDelimitato(QString &testo, QChar separatore, bool virgolette) const;

    // Completed lines only; maxRighe > 0 stops after that many.
    static QStringList DividiRighe(const QString &testo, int maxRighe = 0);
    static QString GetRigaLista(const QStringList &lista, int indice);

private:
    std::vector<std::unique_ptr<ContCampo>> m_record;
};
