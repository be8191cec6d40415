#include "base/table/valoricampo.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"

#include <algorithm>
#include <climits>

int MaxValoreCampo(const RigaList &righe, int ncd)
{
    if (righe.IsEmpty())
        return 0;
    int massimo = INT_MIN;
    for (int i = 0; i < righe.Count(); ++i)
        massimo = std::max(massimo, righe.At(i).CampoDatiGetInt(ncd));
    return massimo;
}

int MaxValoreCampo(const KDTabDati *tabella, int ncd)
{
    return tabella == nullptr ? 0 : MaxValoreCampo(tabella->GetRighe(), ncd);
}
