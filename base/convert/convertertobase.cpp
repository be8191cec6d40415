#include "base/convert/convertertobase.h"

#include <QHash>
#include <QIODevice>
#include <QTextStream>

namespace {

QHash<int, ConverterToBase::Fabbrica> &Formati()
{
    static QHash<int, ConverterToBase::Fabbrica> formati;
    return formati;
}

} // namespace

ConverterToBase::ConverterToBase(const ConvertTo_Parametri &parametri)
    : m_parametri(parametri)
{}

ConverterToBase::~ConverterToBase() = default;

bool ConverterToBase::ScriviExtra(QTextStream &, KorAction *)
{
    return true;
}

bool ConverterToBase::ScriviInizio(QTextStream &, KorCartella *)
{
    return true;
}

bool ConverterToBase::ScriviFine(QTextStream &)
{
    return true;
}

bool ConverterToBase::AggiungiTabella(QTextStream &, KDTabDati *, int)
{
    return true;
}

bool ConverterToBase::Converti(QIODevice &device, KorCartella *cartella)
{
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    const bool riuscito =
        ScriviInizio(stream, cartella) && ScriviBlocchi(stream) && ScriviFine(stream);
    stream.flush();
    return riuscito;
}

bool ConverterToBase::IniziaGruppo(const QString &)
{
    return true;
}

bool ConverterToBase::ChiudiGruppo()
{
    return true;
}

QString ConverterToBase::GetTestoErrore() const
{
    return QString();
}

bool ConverterToBase::IsSchedeInUnaTabella() const
{
    return false;
}

void ConverterToBase::ScriviTag(QTextStream &stream, const QString &nome, bool chiusura)
{
    stream << (chiusura ? QStringLiteral("</") : QStringLiteral("<")) << nome << QLatin1Char('>')
           << QLatin1Char('\n');
}

void ConverterToBase::AggiungiBlocco(const QString &testo)
{
    m_blocchi.append(testo);
}

bool ConverterToBase::ScriviBlocchi(QTextStream &stream)
{
    for (const QString &blocco : qAsConst(m_blocchi))
        stream << blocco;
    return true;
}

void ConverterToBase::RegistraFormato(int formato, const Fabbrica &fabbrica)
{
    if (fabbrica)
        Formati().insert(formato, fabbrica);
    else
        Formati().remove(formato);
}

std::unique_ptr<ConverterToBase> ConverterToBase::Crea(int formato,
                                                       const ConvertTo_Parametri &parametri)
{
    const auto it = Formati().constFind(formato);
    if (it == Formati().constEnd())
        return nullptr;
    return it.value()(parametri);
}
