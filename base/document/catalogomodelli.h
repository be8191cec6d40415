#pragma once

#include <QString>

class ListaContCampo;

// Template catalogues: comma-separated "*.cfg" files shipped in the examples
// folder. A template row holds group (1), number (2), description (4), file
// (5, relative to the catalogue's folder) and the countries (6, ";"-separated)
// it is offered for; a "COUNTRY" row holds a country code (2) and name (3).
// Catalogues are outside input: rows that are not one of the two kinds, and
// rows whose file would lie outside the examples folder, are skipped.
class CatalogoModelli
{
public:
    // Every catalogue in the folder and its sub-folders; always true.
    static bool LeggiCatalogoModelli(ListaContCampo &lista, const QString &cartella);
    // Appends the rows of one catalogue with field 5 made into an absolute
    // path. No file may lie outside cartellaRadice (the catalogue's own folder
    // when empty). False when the file cannot be read.
    static bool LeggiCatalogo(ListaContCampo &lista,
                              const QString &nomeFile,
                              const QString &cartellaRadice = QString());
    // The templates of the code offered for the countries of filtroPaesi
    // (";"-separated): field 1 the file, field 3 the description, then the
    // blank-file row. Group or number 0 leaves the output empty.
    static void FiltraModelli(int gruppo,
                              int numero,
                              const QString &filtroPaesi,
                              const ListaContCampo &catalogo,
                              ListaContCampo &output);
    // The distinct countries of the catalogue rows, sorted by name.
    static void ListaPaesi(const ListaContCampo &catalogo, ListaContCampo &output);

    static constexpr int CAMPO_GRUPPO = 1;
    static constexpr int CAMPO_NUMERO = 2;
    static constexpr int CAMPO_NOME_PAESE = 3;
    static constexpr int CAMPO_DESCRIZIONE = 4;
    static constexpr int CAMPO_FILE = 5;
    static constexpr int CAMPO_PAESI = 6;
};
