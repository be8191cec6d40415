#pragma once

#include "system/contcampo.h"

#include <QString>

class KDTabDati;
class KorCartella;
class ListaViste;
class RigaList;
class TipoColonna;
class TipoDefCampo;
class TipoFileParsecVer2;
class TipoRiga;
class Vista;

// Reads the record tree of a 2.02 file, after its header records, into a
// temporary document of the old structure: base data, password check,
// header texts and the tables with their two row lists and views. The old
// document's property map is kept here for the conversion.
//
// A section is its start record at level L and the records after it deeper
// than L; only the records at L + 1 are its content, deeper ones are skipped
// unless a content record opens a section of its own. Every section reader
// leaves the first record after its section current.
class LettoreAlberoVer2
{
public:
    enum class Esito { Letto, NonValido, PasswordRifiutata };

    LettoreAlberoVer2(TipoFileParsecVer2 &file, KorCartella &documento);
    LettoreAlberoVer2(const LettoreAlberoVer2 &) = delete;
    LettoreAlberoVer2 &operator=(const LettoreAlberoVer2 &) = delete;

    // On anything but Letto the tables read so far are removed again.
    Esito Leggi();

    const ContCampo &GetProprieta() const { return m_proprieta; }
    // The password the user gave for the file (upper case), empty without one.
    QString GetPasswordAccettata() const { return m_passwordAccettata; }

    // 3.00 and 2.02 style numbers as style codes: 1, 4, 7, 10 bold; 2, 5, 8,
    // 11 italic; 3 to 5 size 120, 6 to 8 size 140, 9 to 11 size 80.
    static int ConvertiStile(int vecchio);
    // View numbers 2 to 29 become 12 to 39.
    static int ConvertiNrVista(int vecchio);
    // A column's data-field number: 128 and above get 384 added; -1 when the
    // result is outside the field range.
    static int ConvertiNcdColonna(int vecchio);

private:
    enum class Passo { Usato, Sezione, Errore };
    template<class Gestore>
    bool LeggiSezione(Gestore gestisci);
    bool Avanza();

    bool LeggiCartella();
    bool LeggiContenuto();
    bool LeggiStampa();
    bool LeggiTabella();
    bool LeggiDati(KDTabDati &tabella);
    bool LeggiRigaList(RigaList &lista);
    bool LeggiRiga(TipoRiga &riga);
    bool LeggiListaViste(ListaViste &viste);
    bool LeggiVista(Vista &vista);
    bool LeggiColonna(TipoColonna &colonna);
    bool LeggiDefCampo(TipoDefCampo &defCampo);
    void RiportaPosizione();

    TipoFileParsecVer2 &m_file;
    KorCartella &m_documento;
    ContCampo m_proprieta;
    QString m_passwordAccettata;
    bool m_passwordRifiutata = false;
    int m_righeLette = 0;
    QList<KDTabDati *> m_tabelleLette;
};
