#include "base/services/impostastampante.h"

#include "base/services/toolmgr.h"

#include <QDebug>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class StampanteQt : public IStampante
{
public:
    explicit StampanteQt(QPrinter &stampante)
        : m_stampante(stampante)
    {}

    QString GetNome() const override { return m_stampante.printerName(); }
    void SetNome(const QString &nome) override { m_stampante.setPrinterName(nome); }
    bool IsValida() const override { return m_stampante.isValid(); }
    bool HaRisoluzione() const override
    {
        return m_stampante.logicalDpiX() != 0 && m_stampante.logicalDpiY() != 0;
    }
    void ImpostaUscitaPdf() override { m_stampante.setOutputFormat(QPrinter::PdfFormat); }

private:
    QPrinter &m_stampante;
};

} // namespace

void MemorizzaStampante(QPrinter *stampante)
{
    if (stampante == nullptr)
        return;
    const StampanteQt adattatore(*stampante);
    MemorizzaStampante(&adattatore);
}

void MemorizzaStampante(const IStampante *stampante)
{
    if (stampante == nullptr || !stampante->IsValida())
        return;
    const QString nome = stampante->GetNome();
    if (!nome.isEmpty())
        ToolMgr::SetStampanteMemorizzata(nome);
}

void ImpostaStampante(QPrinter *stampante)
{
    if (stampante == nullptr)
        return;
    StampanteQt adattatore(*stampante);
    ImpostaStampante(&adattatore, QPrinterInfo::availablePrinterNames());
}

void ImpostaStampante(IStampante *stampante, const QStringList &offerte)
{
    if (stampante == nullptr)
        return;
    const QString memorizzata = ToolMgr::GetStampanteMemorizzata();
    if (!memorizzata.isEmpty() && offerte.contains(memorizzata)) {
        stampante->SetNome(memorizzata);
        if (!stampante->IsValida())
            qDebug().noquote() << "Default printer not valid:" << memorizzata;
    }
    if (!stampante->IsValida()) {
        for (const QString &nome : offerte) {
            stampante->SetNome(nome);
            if (stampante->IsValida())
                break;
        }
    }
    if (stampante->IsValida() && stampante->HaRisoluzione())
        return;
    if (offerte.isEmpty())
        qDebug().noquote() << "No printer available, does the required qt plugin is installed?";
    else
        qDebug().noquote() << "No valid printer found, available printers are:"
                           << offerte.join(QLatin1Char(','));
    stampante->ImpostaUscitaPdf();
}
