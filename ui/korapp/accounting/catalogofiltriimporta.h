#pragma once

#include "ui/korapp/accounting/importatoriconta.h"

// The import apps of the filters catalogue (filters.cfg) for the import
// dialog of accounting files; "Manage apps..." opens the installation window.
class CatalogoFiltriImporta : public ICatalogoFiltriImporta
{
public:
    QList<FiltroImportaInfo> Filtri() override;
    void
    GestisciFiltri(int tipo, ContBase *conta, const QString &seleziona, QWidget *genitore) override;
    std::unique_ptr<IFiltroImporta> TrovaFiltro(const QString &fileScript) override;

    // Installs the program's catalogue (once).
    static void Installa();
};
