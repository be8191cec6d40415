#pragma once

#include "korapp/contbase/tipocontibase.h"

// One row of the Accounts or Categories table of an income and expense
// document or a cash book as read and checked. The state is
// valoreApplicazione (0 none, 2 error); the flags are the base's.
class TipoContiCassa : public TipoContiBase
{
public:
    TipoContiCassa() = default;
    TipoContiCassa(const TipoContiCassa &) = default;
    TipoContiCassa &operator=(const TipoContiCassa &) = default;
    ~TipoContiCassa() override;

    void Azzera(int nrRiga) override;
};
