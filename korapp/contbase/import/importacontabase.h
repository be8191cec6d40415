#pragma once

#include "base/table/rigalist.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class ContBase;
class KDTabDati;
class KorCartella;
class ListaOperazioniUndo;
class TextDef;
class ListaContCampo;
class TipoRiga;
class ValoriAccettati;

// Base of the importers into an accounting document: holds the target
// document (one use while the importer lives), the source name and the rows
// prepared in the field numbers of the target table.
class ImportaContaBase
{
public:
    ImportaContaBase(ContBase *destinazione, const QString &nomeSorgente, bool daAppunti);
    virtual ~ImportaContaBase();
    ImportaContaBase(const ImportaContaBase &) = delete;
    ImportaContaBase &operator=(const ImportaContaBase &) = delete;

    // The clipboard or the file, split into field lists with the guessed
    // separator; false (with "File not found") when the file cannot be read.
    bool LeggiTesto(ListaContCampo &record);
    // New rows in the layout of the target table, with new ids; style and mark
    // kept on request. Empty without one of the tables.
    RigaList ConvertiRighe(const RigaList &sorgenti,
                           const KDTabDati *tabSorgente,
                           KDTabDati *tabDestinazione,
                           bool mantieniStile);
    // Built-in fields by number, user fields by XML name; normalised and
    // checked by the target; refused and empty values are left out, so riga
    // is a new row.
    void ConvertiRiga(const KDTabDati *tabSorgente,
                      const TipoRiga &sorgente,
                      KDTabDati *tabDestinazione,
                      TipoRiga &riga,
                      bool soloCampiUtente);

    ContBase *GetDestinazione() const { return m_destinazione; }
    const QString &GetNomeSorgente() const { return m_nomeSorgente; }
    RigaList &GetRighe() { return m_righe; }

    bool fileUtf8 = true;

    // A step that gives the whole document back as it is now: the settings
    // rows with the base data (the pending-recalculation flags too) and the
    // rows of every table. Not yet in the history; null when undo is off.
    static std::unique_ptr<ListaOperazioniUndo> FotoDocumento(KorCartella *cartella,
                                                              const TextDef &testo);

protected:
    // Target field and source field (by XML name for user fields) of every
    // column of the target.
    static std::vector<std::pair<int, int>> MappaCampi(const KDTabDati *tabSorgente,
                                                       const KDTabDati *tabDestinazione,
                                                       bool soloCampiUtente);
    // The fields of the map (target, source) converted as ConvertiRiga does;
    // accettati, when given, keeps the answers of a pass by map entry.
    void ConvertiCampi(const std::vector<std::pair<int, int>> &mappa,
                       const TipoRiga &sorgente,
                       KDTabDati *tabDestinazione,
                       TipoRiga &riga,
                       ValoriAccettati *accettati = nullptr);
    // One value of map entry m read from the source, converted into ncd.
    void ConvertiValore(int m,
                        int ncd,
                        const QString &letto,
                        KDTabDati *tabDestinazione,
                        TipoRiga &riga,
                        ValoriAccettati *accettati);
    // Shows the message pane with "File not found" and the source name.
    void SegnalaFileMancante() const;

    ContBase *m_destinazione = nullptr;
    QString m_nomeSorgente;
    bool m_daAppunti = false;
    RigaList m_righe;
};
