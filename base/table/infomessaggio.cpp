/*
 * Builds an entry from the message, its place and a second text; testoExtra and tipo keep their
 * defaults, an empty text and 1.
 */
#include "base/table/infomessaggio.h"

InfoMessaggio::InfoMessaggio(const QString &messaggio_,
                             const QString &testo2_,
                             KorCartella *cartella_,
                             KDTabDati *tabella_,
                             int riga_,
                             int colonna_)
    : cartella(cartella_)
    , tabella(tabella_)
    , riga(riga_)
    , colonna(colonna_)
    , testo2(testo2_)
    , messaggio(messaggio_)
{}
