#pragma once

#include <QMultiHash>
#include <QString>

// Text value -> integer (a row): an exact index, and a case-insensitive one
// built from it on demand. Several entries under one key are allowed.
class IndiceValori
{
public:
    IndiceValori() = default;

    void Svuota();
    // Adds the pair only when the key is not there yet: the first value wins.
    bool Aggiungi(const QString &chiave, int valore);
    // Adds the pair also under a key already present; Trova then finds this one.
    void AggiungiMulti(const QString &chiave, int valore);
    // Entries under the key; without case sensitivity in the upper-case index,
    // which is built first when it is empty.
    int Conta(const QString &chiave, bool caseSensitive) const;
    // The most recently added value under the key.
    bool Trova(const QString &chiave, int &valore) const;
    bool IsVuoto() const { return m_esatto.isEmpty(); }

private:
    void CostruisciMaiuscolo() const;

    QMultiHash<QString, int> m_esatto;
    // Refilled only when empty, so keys added after a build are missing until Svuota.
    mutable QMultiHash<QString, int> m_maiuscolo;
};
