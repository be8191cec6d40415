#include "base/services/impostazionibase.h"
#include "base/services/statisticheuso.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "system/impostazioniinternazionali.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace {

// A display is not needed yet: without one the program runs headless.
std::unique_ptr<QCoreApplication> CreaApplicazione(int &argc, char *argv[])
{
    const bool conDisplay = !qEnvironmentVariableIsEmpty("DISPLAY")
                            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                            || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (conDisplay)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    auto app = CreaApplicazione(argc, argv);
    QCoreApplication::setApplicationName(CProgrVersion::GetProgramBaseName());
    QCoreApplication::setOrganizationName(CProgrVersion::GetOrganizationName());
    QCoreApplication::setOrganizationDomain(CProgrVersion::GetOrganizationDomain());
    // Every settings group begins with this version text.
    QCoreApplication::setApplicationVersion(CProgrVersion::GetProgramVersion());
    InitSystemGlobals();

    // No main window yet: the program-wide objects are set up and torn down.
    auto impostazioni = std::make_unique<ImpostazioniBase>();
    ToolMgr::SetImpostazioniBase(impostazioni.get());
    impostazioni->LeggiImpostazioni();
    // Usage counters are recorded while the program settings exist.
    auto statistiche = std::make_unique<StatisticheUso>();
    ToolMgr::SetAppUsageStats(statistiche.get());
    statistiche->RegistraAvvio();

    statistiche->RegistraChiusura();
    ToolMgr::SetAppUsageStats(nullptr);
    statistiche.reset();
    impostazioni->SalvaImpostazioni();
    ToolMgr::SetImpostazioniBase(nullptr);
    impostazioni.reset();
    FreeSystemGlobals();
    return 0;
}
