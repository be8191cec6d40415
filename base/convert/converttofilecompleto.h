#pragma once

#include "base/convert/converttobase.h"

// The export of the ticked tables of a whole document, each through the view
// its item chose (the current view when none is found).
class ConvertToFileCompleto : public ConvertToBase
{
public:
    ConvertToFileCompleto(KorCartella *cartella, int formato);
    ~ConvertToFileCompleto() override;

protected:
    // Nothing reaches the device when a table cannot be rendered.
    bool EseguiConversione(QIODevice &device) override;
};
