#pragma once

#include <QString>
#include <QStringList>

// A small set of named flags, some carrying a value, read and written as one
// line of text: "CASA;TETTO=No;Ufficio=1". The text form is stored in tables
// and parameter records, so it carries no escaping and no quoting.
//
// Names are compared without regard to case and passed as Latin-1 text.
// An entry is read as name and value: at the first "=" (not the first
// character); otherwise, except in the presence test, at the first digit
// ("GR22" is "GR" and "22").
class VariabileFlags
{
public:
    VariabileFlags();
    explicit VariabileFlags(const QString &testo);
    virtual ~VariabileFlags();

    VariabileFlags(const VariabileFlags &) = default;
    VariabileFlags &operator=(const VariabileFlags &) = default;

    // Removes every entry whose whole text or whose name is `nome`.
    virtual void CancellaFlag(const char *nome);
    virtual void ClearFlags(bool modificato);
    // An entry named `nome`, whatever its value; digits stay in the name.
    virtual bool GetBooleanFlag(const char *nome) const;
    // The first entry named `nome` gives its value; `valore` is untouched
    // when there is none.
    virtual bool GetStringFlag(const char *nome, QString &valore) const;
    virtual QString GetStringFlag(const char *nome) const;
    // The value as a base-10 integer, 0 when it is not a number.
    virtual bool GetIntFlag(const char *nome, int &valore) const;
    // The value split at ","; `lista` is replaced only when the flag exists.
    virtual bool GetListFlag(const char *nome, QStringList &lista) const;
    virtual void ListFlagAdd(const char *nome, const QString &valore);
    virtual bool ListFlagContains(const char *nome, const QString &valore) const;
    // Removes the elements equal to `valore` without regard to case.
    virtual void ListFlagRemove(const char *nome, const QString &valore);
    virtual void SetFlags(const QString &testo, bool modificato);
    // Replaces the first entry of the same name when its value differs, or
    // puts the entry first when no entry has the name.
    virtual void SetFlag(const QString &voce);
    virtual void SetBooleanFlag(const char *nome, bool valore);
    // Writes "NAME=n".
    virtual void SetIntegerFlag(const char *nome, int valore);
    // Writes "NAMEn", with no separator.
    virtual void SetIntegerSuffixFlag(const char *nome, int valore);
    // Writes "NAME=value", or the bare name for an empty value.
    virtual void SetStringFlag(const char *nome, const QString &valore);

    QString GetFlags() const;
    bool IsModificato(bool azzera);
    bool IsModificato() const { return m_modificato; }
    void SetModificato(bool modificato) { m_modificato = modificato; }

    // Name and value of one entry; `presenza` keeps the digits in the name.
    static void SplitFlag(const QString &voce, bool presenza, QString &nome, QString &valore);
    static QString ComponiFlag(const char *nome, const QString &valore);

private:
    // Index of the first entry named `nome` (digit rule), -1 when none.
    int TrovaFlag(const QString &nome) const;

    QStringList m_voci;
    bool m_modificato = false;
};
