#pragma once

#include <QString>

// One row condition filled by program code: the value of field campoChiave
// tested against testoConfronto by the comparison kind tipoConfronto (the
// codes of StruRigheEstrai). A plain value; not saved.
class ParserRighe
{
public:
    ParserRighe() = default;

    // The same test as the saved conditions of a row extraction.
    bool CondizioneVera(const QString &valore) const;

    QString descrizione; // carried with the condition, not tested
    int campoChiave = 0;
    int tipoConfronto = 0;
    bool invertResult = false;
    QString testoConfronto;
    bool findCaseInsenstive = false;
    bool findWord = false;
    bool confrontoNumerico = false;
    bool tutteLeRighe = false; // the row lists keep every row without testing
};
