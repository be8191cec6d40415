/*
 * Finds a row of the held document's table by its id and returns the attachment stored there as
 * bytes, either an encoded image or UTF-8 text. SetDocument exchanges the held use, ReadData works
 * on the document held at that moment, and the destructor gives the use back through SetDocument.
 */
#include "base/file/protocoldocumentsprovider.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/rilasciousocartella.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QPixmap>

namespace {

// Field numbers in the table: the one searched for the id and the one holding the attachment as
// JSON.
constexpr int kRowId = 100;
constexpr int kAllegati = 105;

QString Testo(const char *testo)
{
    return QCoreApplication::translate("ProtocolDocumentsProvider", testo);
}

// With a manager the count is raised under its mutex, in step with other work done under that
// lock.
void Prendi(KorCartella *cartella)
{
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr()) {
        QMutexLocker lock(&mgr->GetMutex());
        cartella->AddRef();
    } else {
        cartella->AddRef();
    }
}

} // namespace

ProtocolDocumentsProvider::ProtocolDocumentsProvider(QObject *parent)
    : IProtocolProvider(parent)
{}

ProtocolDocumentsProvider::~ProtocolDocumentsProvider()
{
    SetDocument(nullptr);
}

void ProtocolDocumentsProvider::SetDocument(KorCartella *cartella)
{
    if (cartella == m_cartella)
        return;
    // The new use is taken and stored before the old one is released, so whatever the release sets
    // off already finds the new document here.
    if (cartella)
        Prendi(cartella);
    KorCartella *vecchia = m_cartella;
    m_cartella = cartella;
    if (vecchia)
        RilasciaUsoCartella(vecchia);
}

bool ProtocolDocumentsProvider::ReadData(const QString &rest, QByteArray &bytes)
{
    bytes.clear();
    // A document closed while held is still there, but no longer a source.
    if (!m_cartella || m_cartella->IsChiusa()) {
        m_errore = Testo("Reference not valid");
        return false;
    }
    const KDTabDati *documenti = m_cartella->GetDataUnit(KorCartella::IdTabellaDocumenti);
    if (!documenti) {
        m_errore = Testo("Table Documents missing");
        return false;
    }
    int indice = -1;
    if (!documenti->GetRighe().TrovaRiga(kRowId, rest, indice) || indice < 0) {
        m_errore = Testo("Document not found");
        return false;
    }
    CampoMimeType campo;
    campo.FromJson(documenti->GetRighe().At(indice).CampoDatiGetString(kAllegati));
    const int tipo = campo.GetContentType();
    // Images are encoded anew from the pixmap in their own format; any other content type is
    // returned as text.
    if (tipo == CampoMimeType::CT_IMAGE_PNG || tipo == CampoMimeType::CT_IMAGE_JPG) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        campo.GetPixmap().save(&buffer, tipo == CampoMimeType::CT_IMAGE_PNG ? "PNG" : "JPG");
    } else {
        bytes = campo.GetTesto().toUtf8();
    }
    return true;
}

QString ProtocolDocumentsProvider::ToLocalFile(const QString &)
{
    m_errore = Testo("Not a local file");
    return QString();
}
