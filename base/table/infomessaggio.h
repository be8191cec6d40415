#pragma once

#include <QString>

class KDTabDati;
class KorCartella;

// One message or search result that points at a place in a document. The
// document and table are not owned.
struct InfoMessaggio
{
    InfoMessaggio() = default;
    InfoMessaggio(const QString &messaggio_,
                  const QString &testo2_,
                  KorCartella *cartella_,
                  KDTabDati *tabella_,
                  int riga_,
                  int colonna_);

    KorCartella *cartella = nullptr;
    KDTabDati *tabella = nullptr;
    int riga = 0;
    int colonna = 0; // data-field number
    QString testo2;
    QString messaggio;
    QString testoExtra;
    int tipo = 1;
};
