#pragma once

#include "report/ihtmlscript.h"

#include <memory>

class KorScript;

namespace Report {
class HtmlToReport;
}

namespace ScriptObjects {
class Korvel;
}

// The scripts of an HTML print: an engine with the "Korvel" root object and the document's
// object, each evaluation stopped after the converter's time-out.
class HtmlScriptKorvel : public Report::IHtmlScript
{
public:
    HtmlScriptKorvel(KorCartella *cartella, const QSharedPointer<FileProviderKorvel> &provider);
    ~HtmlScriptKorvel() override;

    QString Evaluate(const QString &script) override;

    static Report::HtmlScriptFactory Fabbrica();
    // Turns the converter's scripts on when the user allowed them for the document in the
    // program settings; true when on.
    static bool AbilitaSeAmmesso(Report::HtmlToReport &convertitore, const KorCartella *cartella);

private:
    std::unique_ptr<KorScript> m_engine;
    ScriptObjects::Korvel *m_korvel;
    QSharedPointer<FileProviderKorvel> m_provider;
};
