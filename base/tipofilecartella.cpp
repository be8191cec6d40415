#include "base/tipofilecartella.h"

#include "base/korcartella.h"

#include <QByteArray>
#include <QVariant>

namespace {

// Dynamic property names; the "_kor" prefix keeps them apart from Qt's own.
const char kTipoFile[] = "_korTipoFile";

QByteArray NomeProprieta(int numero)
{
    return QByteArray("_korProprieta") + QByteArray::number(numero);
}

} // namespace

TipoFileApp GetTipoFileCartella(const KorCartella *cartella)
{
    if (cartella == nullptr)
        return TipoFileApp();
    return TipoFileApp::FromString(cartella->property(kTipoFile).toString());
}

void SetTipoFileCartella(KorCartella *cartella, const TipoFileApp &tipo)
{
    if (cartella != nullptr)
        cartella->setProperty(kTipoFile, tipo.ToString());
}

QString GetProprietaCartella(const KorCartella *cartella, int numero)
{
    if (cartella == nullptr)
        return QString();
    return cartella->property(NomeProprieta(numero).constData()).toString();
}

void SetProprietaCartella(KorCartella *cartella, int numero, const QString &testo)
{
    if (cartella == nullptr)
        return;
    const QByteArray nome = NomeProprieta(numero);
    cartella->setProperty(nome.constData(), testo.isEmpty() ? QVariant() : QVariant(testo));
}
