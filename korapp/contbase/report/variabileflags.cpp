/*
 * Keeps the flags as a list of raw text entries and interprets them anew on each access. Reading
 * methods go through SplitFlag, mostly by way of TrovaFlag, while the typed setters compose an
 * entry and hand it to SetFlag, which replaces or inserts it. Changes set m_modificato, so a
 * caller can tell whether the text from GetFlags needs storing.
 */
#include "korapp/contbase/report/variabileflags.h"

namespace {

bool StessoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

VariabileFlags::VariabileFlags() = default;

VariabileFlags::VariabileFlags(const QString &testo)
{
    // Loading the initial text does not count as a modification.
    SetFlags(testo, false);
}

VariabileFlags::~VariabileFlags() = default;

void VariabileFlags::SplitFlag(const QString &voce, bool presenza, QString &nome, QString &valore)
{
    const int uguale = voce.indexOf(QLatin1Char('='));
    // An "=" at position 0 would leave an empty name, so it is not taken as a separator. A valid
    // "=" goes before the digit rule: "A1=5" is "A1" and "5".
    if (uguale >= 1) {
        nome = voce.left(uguale).trimmed();
        valore = voce.mid(uguale + 1).trimmed();
        return;
    }
    if (!presenza) {
        for (int i = 0; i < voce.size(); ++i) {
            const QChar c = voce.at(i);
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                // An entry starting with a digit, such as "22GR", has no name before it and is
                // kept whole as a name with an empty value.
                if (i == 0)
                    break;
                nome = voce.left(i).trimmed();
                valore = voce.mid(i).trimmed();
                return;
            }
        }
    }
    nome = voce.trimmed();
    valore.clear();
}

QString VariabileFlags::ComponiFlag(const char *nome, const QString &valore)
{
    QString voce = QString::fromLatin1(nome);
    if (!valore.isEmpty())
        voce += QLatin1Char('=') + valore;
    return voce;
}

int VariabileFlags::TrovaFlag(const QString &nome) const
{
    QString n, v;
    for (int i = 0; i < m_voci.size(); ++i) {
        SplitFlag(m_voci.at(i), false, n, v);
        if (StessoNome(n, nome))
            return i;
    }
    return -1;
}

void VariabileFlags::CancellaFlag(const char *nome)
{
    const QString cerca = QString::fromLatin1(nome);
    QString n, v;
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (int i = m_voci.size() - 1; i >= 0; --i) {
        SplitFlag(m_voci.at(i), false, n, v);
        // The whole-text test is what finds "GR22" when asked for "GR22", since the split name is
        // just "GR".
        if (StessoNome(m_voci.at(i).trimmed(), cerca) || StessoNome(n, cerca)) {
            m_voci.removeAt(i);
            m_modificato = true;
        }
    }
}

void VariabileFlags::ClearFlags(bool modificato)
{
    m_voci.clear();
    m_modificato = modificato;
}

bool VariabileFlags::GetBooleanFlag(const char *nome) const
{
    const QString cerca = QString::fromLatin1(nome);
    QString n, v;
    for (const QString &voce : m_voci) {
        // Digits stay in the name here, so "GR22" does not count as presence of "GR", although
        // GetIntFlag reads 22 from it.
        SplitFlag(voce, true, n, v);
        if (StessoNome(n, cerca))
            return true;
    }
    return false;
}

bool VariabileFlags::GetStringFlag(const char *nome, QString &valore) const
{
    const int i = TrovaFlag(QString::fromLatin1(nome));
    if (i < 0)
        return false;
    QString n;
    SplitFlag(m_voci.at(i), false, n, valore);
    return true;
}

QString VariabileFlags::GetStringFlag(const char *nome) const
{
    QString valore;
    GetStringFlag(nome, valore);
    return valore;
}

bool VariabileFlags::GetIntFlag(const char *nome, int &valore) const
{
    QString testo;
    if (!GetStringFlag(nome, testo))
        return false;
    bool ok = false;
    const int numero = testo.toInt(&ok, 10);
    // Text that overflows an int also gives 0. The result is still true, because it reports that
    // the flag exists.
    valore = ok ? numero : 0;
    return true;
}

bool VariabileFlags::GetListFlag(const char *nome, QStringList &lista) const
{
    QString testo;
    if (!GetStringFlag(nome, testo))
        return false;
    lista = testo.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return true;
}

void VariabileFlags::ListFlagAdd(const char *nome, const QString &valore)
{
    QStringList lista;
    GetListFlag(nome, lista);
    // Case matters when adding, so "a" and "A" can both be listed; ListFlagRemove then drops both
    // for either spelling.
    if (lista.contains(valore, Qt::CaseSensitive))
        return;
    lista.append(valore);
    SetStringFlag(nome, lista.join(QLatin1Char(',')));
}

bool VariabileFlags::ListFlagContains(const char *nome, const QString &valore) const
{
    QStringList lista;
    GetListFlag(nome, lista);
    return lista.contains(valore, Qt::CaseSensitive);
}

void VariabileFlags::ListFlagRemove(const char *nome, const QString &valore)
{
    QStringList lista;
    if (!GetListFlag(nome, lista))
        return;
    for (int i = lista.size() - 1; i >= 0; --i) {
        if (StessoNome(lista.at(i), valore)) {
            lista.removeAt(i);
            // Once the last element is gone the joined text is empty, and the flag stays as a bare
            // name.
            SetStringFlag(nome, lista.join(QLatin1Char(',')));
            m_modificato = true;
        }
    }
}

void VariabileFlags::SetFlags(const QString &testo, bool modificato)
{
    // Empty parts are dropped, so "A;;B" comes back from GetFlags as "A;B".
    m_voci = testo.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_modificato = modificato;
}

void VariabileFlags::SetFlag(const QString &voce)
{
    QString nome, valore;
    SplitFlag(voce, false, nome, valore);
    const int i = TrovaFlag(nome);
    if (i < 0) {
        m_voci.prepend(voce);
        m_modificato = true;
        return;
    }
    QString n, v;
    SplitFlag(m_voci.at(i), false, n, v);
    // Only the values are compared, so setting "GR=22" over "GR22" changes nothing, while "GR22"
    // over "GR5" replaces the entry in place.
    if (v != valore) {
        m_voci[i] = voce;
        m_modificato = true;
    }
}

void VariabileFlags::SetBooleanFlag(const char *nome, bool valore)
{
    // A flag that already has a value counts as set: true leaves "TETTO=No" as it is, and false
    // removes it.
    if (valore == GetBooleanFlag(nome))
        return;
    if (valore)
        SetStringFlag(nome, QString());
    else
        CancellaFlag(nome);
}

void VariabileFlags::SetIntegerFlag(const char *nome, int valore)
{
    int attuale = 0;
    // A bare name reads as 0, so setting 0 on it writes nothing.
    if (!GetIntFlag(nome, attuale) || attuale != valore)
        SetStringFlag(nome, QString::number(valore));
}

void VariabileFlags::SetIntegerSuffixFlag(const char *nome, int valore)
{
    int attuale = 0;
    if (!GetIntFlag(nome, attuale) || attuale != valore)
        SetFlag(QString::fromLatin1(nome) + QString::number(valore));
}

void VariabileFlags::SetStringFlag(const char *nome, const QString &valore)
{
    SetFlag(ComponiFlag(nome, valore));
}

QString VariabileFlags::GetFlags() const
{
    return m_voci.join(QLatin1Char(';'));
}

bool VariabileFlags::IsModificato(bool azzera)
{
    // Saved before the reset, so the caller gets the state from before this call.
    const bool modificato = m_modificato;
    if (azzera)
        m_modificato = false;
    return modificato;
}
