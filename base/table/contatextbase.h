#pragma once

#include "system/textdef.h"

// The few accounting texts that the table engine itself shows. They are the
// entries of the accounting text table with the same ids, context "ContaText",
// source texts and keys, so that one translation serves both; any other id
// gives an empty item.
class ContaTextBase : public TextDef
{
public:
    enum Id : int {
        TXT_TOTALE = 278,
        TXT_INS_NUMPROGRESSIVO = 298,
        TXT_INS_RIPRENDIESEMPI = 299,
    };

    explicit ContaTextBase(int id, int number = -1);
};
