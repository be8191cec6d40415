#pragma once

#include <QList>
#include <QString>

class KDTabDati;
class KorAction;
class KorCartella;
class KorDataUnit;
class ParametriCartella;
class RigaList;

// A document's settings rows: the main list of its hidden settings table (id 50),
// one row per value keyed by section, subsection and key (keys 1 to 3 of the key
// rows). Without a settings table nothing is found and nothing is written.
// The document forwards its settings access, base-data writer and reader here.
class ImpostazioniCartella
{
public:
    static constexpr int IdTabella = 50;

    // Each reader clears its out-value first; true when the keys were found. An
    // empty section is never found.
    static bool LeggiImpostazione(const KDTabDati *tabella,
                                  QString *valore,
                                  const QString &sezione,
                                  const QString &sottosezione,
                                  const QString &chiave);
    static bool LeggiImpostazioneInt(const KDTabDati *tabella,
                                     int *valore,
                                     const QString &sezione,
                                     const QString &sottosezione,
                                     const QString &chiave);
    static bool LeggiImpostazioneLong(const KDTabDati *tabella,
                                      long *valore,
                                      const QString &sezione,
                                      const QString &sottosezione,
                                      const QString &chiave);
    // True for any non-empty text.
    static bool LeggiImpostazioneBool(const KDTabDati *tabella,
                                      bool *valore,
                                      const QString &sezione,
                                      const QString &sottosezione,
                                      const QString &chiave);
    // True when the row was written (changed or added).
    static bool ScriviImpostazione(KDTabDati *tabella,
                                   const QString &valore,
                                   const QString &sezione,
                                   const QString &sottosezione,
                                   const QString &chiave);
    static bool ScriviImpostazioneInt(KDTabDati *tabella,
                                      int valore,
                                      const QString &sezione,
                                      const QString &sottosezione,
                                      const QString &chiave);
    // Empty subsection or key removes every row below the section (or subsection).
    static bool RimuoviImpostazione(KDTabDati *tabella,
                                    const QString &sezione,
                                    const QString &sottosezione,
                                    const QString &chiave);

    // Base data into the settings rows, then the application's and each unit's
    // settings (in list order), then one reset notification of the table.
    static void ScriviDatiBase(ParametriCartella &parametri,
                               KDTabDati *tabella,
                               KorAction *applicazione,
                               const QList<KorDataUnit *> &unita);
    // Base data back from the settings rows (when they hold "LangID_current"),
    // always the address, the application's and each unit's settings. True when
    // the default style read differs from the one held before, so the document
    // emits DefaultFontChanged.
    static bool LeggiDatiBase(ParametriCartella &parametri,
                              const KDTabDati *tabella,
                              KorAction *applicazione,
                              const QList<KorDataUnit *> &unita);

    // The rows of section "CARTELLA", subsection "DATIBASECARTELLA": the
    // snapshot an undoable base-data change keeps, and its restore.
    static RigaList CopiaRigheDatiBase(const KDTabDati *tabella);
    static bool RipristinaRigheDatiBase(KDTabDati *tabella, const RigaList &copia);

    // Replaces the base data as one change: writes the present data, keeps their
    // rows in istantanea (when given) for the undo step, takes nuovi, writes
    // again and marks the document modified.
    static void ModificaImpostazioni(KorCartella *cartella,
                                     ParametriCartella &parametri,
                                     const ParametriCartella &nuovi,
                                     KDTabDati *tabella,
                                     const QList<KorDataUnit *> &unita,
                                     RigaList *istantanea);
};
