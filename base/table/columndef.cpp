/*
 * Loads built-in column definitions from sorted row tables and turns them into columns.
 * CaricaDefinizione finds a row by binary search and copies it into the entry; createColumn later
 * joins that entry with a document's rounding and language into a TipoColonna. ApplicaFlags then
 * runs on the new column twice, first with the entry's bits and then with the caller's, so the
 * caller's bits act last.
 */
#include "base/table/columndef.h"

#include "base/table/columntexts.h"
#include "base/table/tipocolonna.h"

#include <algorithm>

namespace {
struct DecimaliFlag
{
    int bit;
    int decimali;
};

// Lowest bit first: the first set bit decides.
constexpr DecimaliFlag kDecimali[] = {
    {ColumnDef::FLAG_DECIMALI_0, 0},
    {ColumnDef::FLAG_DECIMALI_1, 1},
    {ColumnDef::FLAG_DECIMALI_2, 2},
    {ColumnDef::FLAG_DECIMALI_3, 3},
    {ColumnDef::FLAG_DECIMALI_4, 4},
    {ColumnDef::FLAG_DECIMALI_12, 12},
};
} // namespace

TipoColonna ColumnDef::createColumn(const ParametriColonne &parametri,
                                    int flagsExtra,
                                    int larghezza,
                                    const QString &argomento) const
{
    if (m_nrCampoDati < 0)
        return TipoColonna();

    TipoDefCampo defCampo(m_tipoCampo);
    // The document's rounding goes in before any flags, so that a decimals bit can still override
    // its number of decimals.
    if (defCampo.IsNumerico())
        defCampo.arrotondamento = parametri.arrotondamentoImporti;

    ColumnTexts testi(*this, parametri.langModule);
    if (!argomento.isEmpty())
        testi.intestazione = argomento.arg(testi.intestazione);

    TipoColonna colonna(testi, m_nrCampoDati, defCampo, larghezza > 0 ? larghezza : m_larghezza);
    colonna.SetDiSistema(true);
    // Two passes are not the same as one pass over both values joined. With FLAG_DECIMALI_0 in the
    // entry and FLAG_DECIMALI_2 as extra, the second pass leaves 2 decimals; joined, the lowest
    // bit would win and give 0.
    ApplicaFlags(colonna, m_flags);
    ApplicaFlags(colonna, flagsExtra);
    return colonna;
}

void ColumnDef::ApplicaFlags(TipoColonna &colonna, int flags)
{
    TipoDefCampo defCampo = colonna.GetDefCampo();
    bool defCampoCambiato = false;

    for (const DecimaliFlag &d : kDecimali) {
        if ((flags & d.bit) != 0) {
            defCampo.arrotondamento.SetDecimals(d.decimali);
            defCampoCambiato = true;
            break;
        }
    }

    const bool protetto = (flags & FLAG_PROTETTO) != 0;
    // FLAG_NON_SISTEMA wins when both system bits are set. FLAG_PROTETTO without either of them
    // changes nothing.
    if ((flags & FLAG_NON_SISTEMA) != 0) {
        colonna.SetDiSistema(false);
        colonna.SetDiSistemaProtetto(false);
        if (protetto)
            colonna.SetUserProtetto(true);
    } else if ((flags & FLAG_SISTEMA) != 0) {
        colonna.SetDiSistema(true);
        colonna.SetUserProtetto(false);
        if (protetto)
            colonna.SetDiSistemaProtetto(true);
    }

    if ((flags & FLAG_SINISTRA) != 0)
        colonna.SetAllineamento(TipoColonna::SINISTRA);
    else if ((flags & FLAG_CENTRO) != 0)
        colonna.SetAllineamento(TipoColonna::CENTRO);
    else if ((flags & FLAG_DESTRA) != 0)
        colonna.SetAllineamento(TipoColonna::DESTRA);

    if ((flags & FLAG_VISIBILE) != 0)
        colonna.SetVisible(true);
    else if ((flags & FLAG_NASCOSTA) != 0)
        colonna.SetVisible(false);

    if ((flags & FLAG_MAIUSCOLO) != 0) {
        defCampo.maiuscolo = true;
        defCampoCambiato = true;
    }
    if ((flags & FLAG_SENZA_LUNGHEZZA_MAX) != 0) {
        defCampo.lunghezzaMax = 0;
        defCampoCambiato = true;
    }
    // Only a changed type is written back: SetDefCampo also resets the stored decimals.
    if (defCampoCambiato)
        colonna.SetDefCampo(defCampo);

    if ((flags & FLAG_WORDWRAP) != 0)
        colonna.SetWordWrap(true);
    if ((flags & FLAG_FORMATO_2_DECIMALI) != 0)
        colonna.SetFormato(QStringLiteral("0.00"));
}

void ColumnDef::CaricaDefinizione(
    const char *context, const ColumnDefRow *rows, int rowCount, int id, int number)
{
    SetContext(context);
    SetNumber(number);
    const ColumnDefRow *end = rows + rowCount;
    // The search stops at the first row whose id is not below the wanted one. With ids 510 and
    // 511, 509 stops at 510 and 512 at the end, so both cases must be told from a hit.
    const ColumnDefRow *row = std::lower_bound(
        rows, end, id, [](const ColumnDefRow &r, int value) { return r.id < value; });
    if (row == end || row->id != id)
        return;
    SetSource(row->source);
    SetKey(row->key);
    m_nrCampoDati = row->id;
    m_tipoCampo = row->tipoCampo;
    m_flags = row->flags;
    m_larghezza = row->larghezza;
}

QVector<int> ColumnDef::ElencoIdRighe(const ColumnDefRow *rows, int rowCount)
{
    QVector<int> ids;
    ids.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        ids.append(rows[i].id);
    return ids;
}
