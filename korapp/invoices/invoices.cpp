#include "korapp/invoices/invoices.h"

#include "base/document/korcartella.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/rubrica/flexcolumns.h"

#include <QCoreApplication>
#include <QJsonObject>

Invoices::Invoices(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{}

Invoices::~Invoices() = default;

QString Invoices::GetInvoiceJson(int riga)
{
    const KorCartella *cartella = GetCartella();
    const KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    QString testo;
    if (fatture && riga >= 0)
        fatture->CampoDatiGet(riga, FlexColumns::CD_INVOICE_JSON, testo);
    return testo;
}

QString Invoices::GetNewInvoiceId() const
{
    const KorCartella *cartella = GetCartella();
    const KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    qlonglong massimo = 0;
    const int righe = fatture ? fatture->GetNumeroRighe() : 0;
    for (int riga = 0; riga < righe; ++riga) {
        QString testo;
        fatture->CampoDatiGet(riga, BaseColumns::CD_BASE_ROW_ID, testo);
        bool numero = false;
        const qlonglong id = testo.trimmed().toLongLong(&numero);
        if (numero && id > massimo)
            massimo = id;
    }
    return QString::number(massimo + 1);
}

QString Invoices::TestiTemplates()
{
    return QCoreApplication::translate("Invoices", "InvoicesTemplates;Templates");
}
