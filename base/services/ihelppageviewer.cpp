#include "base/services/ihelppageviewer.h"

namespace {
IHelpPageViewer::Fabbrica &FabbricaInstallata()
{
    static IHelpPageViewer::Fabbrica fabbrica;
    return fabbrica;
}
} // namespace

IHelpPageViewer *IHelpPageViewer::Crea(QWidget *parent)
{
    const Fabbrica &fabbrica = FabbricaInstallata();
    return fabbrica ? fabbrica(parent) : nullptr;
}

void IHelpPageViewer::SetFabbrica(Fabbrica fabbrica)
{
    FabbricaInstallata() = std::move(fabbrica);
}
