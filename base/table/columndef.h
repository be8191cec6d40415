#pragma once

#include "system/carrotonda.h"
#include "system/textdef.h"

#include <QString>
#include <QVector>

class LangModule;
class TipoColonna;

// What a document lends to the columns made for it: the rounding of its
// amounts (taken by Number and Amount columns) and the language module of its
// current language (null: the program language).
struct ParametriColonne
{
    explicit ParametriColonne(const CArrotonda &arrotondamentoImporti,
                              const LangModule *langModule = nullptr)
        : arrotondamentoImporti(arrotondamentoImporti)
        , langModule(langModule)
    {}

    CArrotonda arrotondamentoImporti;
    const LangModule *langModule;
};

// One row of a built-in column catalogue; the texts are string literals.
struct ColumnDefRow
{
    int id; // also the data-field number of the column
    const char *key;
    const char *source; // "Name;Header;Description"
    int tipoCampo;
    int flags;
    int larghezza;
};

template<int N>
constexpr bool ColumnDefRowsOrdinate(const ColumnDefRow (&rows)[N])
{
    for (int i = 1; i < N; ++i) {
        if (rows[i - 1].id >= rows[i].id)
            return false;
    }
    return true;
}

// A translatable text that also defines a built-in column: data-field number,
// field type, flags and default width. Catalogues are subclasses that fill it
// from their tables; createColumn turns it into a column for one document.
class ColumnDef : public TextDef
{
public:
    // Bits of the flags; ApplicaFlags lists the order in which they act.
    enum Flag : int {
        FLAG_SISTEMA = 0x1,
        FLAG_NON_SISTEMA = 0x2,
        FLAG_PROTETTO =
            0x4, // with FLAG_SISTEMA system-protected, with FLAG_NON_SISTEMA user-protected
        FLAG_VISIBILE = 0x10,
        FLAG_NASCOSTA = 0x20,
        FLAG_DECIMALI_0 = 0x100,
        FLAG_DECIMALI_1 = 0x200,
        FLAG_DECIMALI_2 = 0x400,
        FLAG_DECIMALI_3 = 0x800,
        FLAG_DECIMALI_4 = 0x1000,
        FLAG_DECIMALI_12 = 0x2000,
        FLAG_WORDWRAP = 0x8000,
        FLAG_SENZA_LUNGHEZZA_MAX = 0x10000,
        FLAG_CENTRO = 0x20000,
        FLAG_DESTRA = 0x40000,
        FLAG_SINISTRA = 0x80000,
        FLAG_MAIUSCOLO = 0x100000,
        FLAG_FORMATO_2_DECIMALI = 0x1000000,
    };

    ColumnDef() = default;

    // A default column for an entry without a data-field number. Otherwise the
    // catalogue text in the document's language, the header replaced by the
    // argument with its "%1" taken by that header when the argument is not
    // empty, the given width when above 0 (else the entry's; 0 takes the
    // field type's), a system column; the entry's flags, then the extra flags.
    virtual TipoColonna createColumn(const ParametriColonne &parametri,
                                     int flagsExtra = 0,
                                     int larghezza = 0,
                                     const QString &argomento = QString()) const;

    // In this order: decimals (lowest decimals bit), system and protection,
    // alignment, visibility, upper case, no maximum length, word wrap, format.
    // Attributes whose bits are clear stay as they are.
    static void ApplicaFlags(TipoColonna &colonna, int flags);

    // Below 0: no such entry.
    int GetNrCampoDati() const { return m_nrCampoDati; }
    int GetTipoCampo() const { return m_tipoCampo; }
    int GetFlags() const { return m_flags; }
    int GetLarghezza() const { return m_larghezza; }
    void SetNrCampoDati(int ncd) { m_nrCampoDati = ncd; }
    void SetTipoCampo(int tipoCampo) { m_tipoCampo = tipoCampo; }
    void SetFlags(int flags) { m_flags = flags; }
    void SetLarghezza(int larghezza) { m_larghezza = larghezza; }

protected:
    // Fills the entry from the row with that id of a table sorted by id; an id
    // without a row leaves only the context and the number set.
    void CaricaDefinizione(
        const char *context, const ColumnDefRow *rows, int rowCount, int id, int number);
    static QVector<int> ElencoIdRighe(const ColumnDefRow *rows, int rowCount);

private:
    int m_nrCampoDati = -1;
    int m_tipoCampo = 0;
    int m_flags = 0;
    int m_larghezza = 0;
};
