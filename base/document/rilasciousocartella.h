#pragma once

class KorCartella;

// Gives back one use of a document: through the program's document manager
// when there is one (the last use closes the document), else on the document
// itself. Null is ignored.
void RilasciaUsoCartella(KorCartella *cartella, bool aggiornaListaFile = true);
