/*
 * Gives and sets a document's file-type code and numbered property texts, and tells the active
 * document's code as text. The four accessors test the pointer themselves, so callers may pass a
 * null document on.
 */
#include "base/document/tipofilecartella.h"

#include "base/document/korcartella.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"

#include <QMetaObject>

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

// An empty text means no active document; a document without a code gives 0.0.
QString TipoFileDocumentoAttivo()
{
    // The window manager lives in the user interface layer: its document is
    // asked for by name, and a manager without the method counts as none.
    QObject *windowManager = ToolMgr::GetWindowManager();
    if (!windowManager || windowManager->metaObject()->indexOfMethod("currentKorCartella()") < 0)
        return QString();
    KorCartella *cartella = nullptr;
    // The call is direct, so the pointer is filled in before invokeMethod returns; it gives false
    // when the call cannot be made.
    if (!QMetaObject::invokeMethod(windowManager,
                                   "currentKorCartella",
                                   Qt::DirectConnection,
                                   Q_RETURN_ARG(KorCartella *, cartella))
        || !cartella)
        return QString();
    const TipoFileApp tipo = GetTipoFileCartella(cartella);
    // The third part is left out: 3.12.100 gives 3.12.
    return QStringLiteral("%1.%2").arg(tipo.gruppo).arg(tipo.numero);
}
