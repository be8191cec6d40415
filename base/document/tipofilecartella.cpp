#include "base/document/tipofilecartella.h"

#include "base/document/korcartella.h"

TipoFileApp GetTipoFileCartella(const KorCartella *cartella)
{
    if (cartella == nullptr)
        return TipoFileApp();
    return cartella->GetParametri().GetTipoFile();
}

void SetTipoFileCartella(KorCartella *cartella, const TipoFileApp &tipo)
{
    if (cartella != nullptr)
        cartella->GetParametri().SetTipoFile(tipo);
}

QString GetProprietaCartella(const KorCartella *cartella, int numero)
{
    if (cartella == nullptr)
        return QString();
    return cartella->GetProprieta(numero);
}

void SetProprietaCartella(KorCartella *cartella, int numero, const QString &testo)
{
    if (cartella != nullptr)
        cartella->SetProprieta(numero, testo);
}
