#pragma once

class KDTabDati;
class RigaList;

// The highest value of a field read as an integer; 0 for no rows (or a null table).
int MaxValoreCampo(const RigaList &righe, int ncd);
int MaxValoreCampo(const KDTabDati *tabella, int ncd);
