#include "base/table/parserrighe.h"

#include "base/table/strurigheestrai.h"

bool ParserRighe::CondizioneVera(const QString &valore) const
{
    StruRigheEstrai s;
    s.campoChiave = campoChiave;
    s.tipoConfronto = tipoConfronto;
    s.invertResult = invertResult;
    s.testoConfronto = testoConfronto;
    s.findCaseInsenstive = findCaseInsenstive;
    s.findWord = findWord;
    s.confrontoNumerico = confrontoNumerico;
    return s.CondizioneVera(valore);
}
