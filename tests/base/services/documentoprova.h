#pragma once

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/cartellaparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"

#include <QString>

// A document kind of the tests: one table of its own, so that documents can
// be written and opened without the accounting applications.
namespace DocumentoProva {

constexpr TipoFileApp kTipo(900, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kIdTabella = 20000;

class AppProva : public KorAction
{
public:
    using KorAction::KorAction;

    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        auto *tabella = new KDTabDati(GetCartella(), kIdTabella);
        tabella->SetSalvaDati(true);
        return GetCartella()->AggiungiDataUnit(tabella);
    }
    bool CollegaTabelle() override { return GetCartella()->GetDataUnit(kIdTabella) != nullptr; }
};

inline void Registra()
{
    if (!FabbricaApplicazioni::IsRegistrato(kTipo)) {
        FabbricaApplicazioni::Registra(
            {kTipo},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return new AppProva(c, &p); });
    }
}

// Writes a new document of the test kind to the file; false on failure.
inline bool Scrivi(KorCartMgr &mgr, const QString &percorso)
{
    Registra();
    KorCartella *documento = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipo), false);
    if (!documento)
        return false;
    TipoFileParsec file(percorso);
    bool ok = file.ApriFile(true);
    if (ok) {
        CartellaParsec scrittore(file, documento);
        ok = scrittore.Scrivi();
        ok = file.ChiudiFile() && ok;
    }
    mgr.RilasciaCartella(documento, false);
    return ok;
}

} // namespace DocumentoProva
