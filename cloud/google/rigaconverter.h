#pragma once

#include "base/table/tiporiga.h"

#include <QDomElement>
#include <QList>
#include <QString>

class RigaList;

// Translation between one row of the address book's contacts table and one
// contact entry of the contacts feed. Stateless; entries are DOM elements of
// documents parsed without namespace processing, found by qualified name.
namespace RigaConverter {

// Column ids of the address book taking part in the synchronisation.
enum Campo {
    CD_BASE_ROW_ID = 100,
    CD_BASE_NOTES = 103,
    CD_BASE_ARCHIVED_DATE = 200,
    CD_GROUPING_BELONGTO1 = 3031,
    CD_GENERAL_LANGUAGE = 3052,
    CD_NAME_PREFIX = 3100,
    CD_NAME_FIRSTNAME = 3101,
    CD_NAME_MIDDLENAME = 3102,
    CD_NAME_FAMILYNAME = 3103,
    CD_NAME_SUFFIX = 3104,
    CD_NAME_NICKNAME = 3105,
    CD_NAME_INITIALS = 3106,
    CD_LETTER_START = 3107,
    CD_CONTACT_GENDER = 3121,
    CD_CONTACT_PARTNER = 3128,
    CD_CONTACT_PATERNITY = 3129,
    CD_CONTACT_DATE_BIRTH = 3131,
    CD_CONTACT_HOBBY = 3143,
    CD_ORGANISATION_NAME = 3155,
    CD_ORGANISATION_UNIT = 3156,
    CD_ORGANISATION_TITLE = 3157,
    CD_ORGANISATION_ROLE = 3158,
    CD_COMMUNICATION_PHONE_MAIN = 3180,
    CD_COMMUNICATION_PHONE_HOME = 3181,
    CD_COMMUNICATION_PHONE_WORK = 3182,
    CD_COMMUNICATION_PHONE_MOBILE = 3183,
    CD_COMMUNICATION_PHONE_OTHER = 3184,
    CD_COMMUNICATION_FAX = 3186,
    CD_COMMUNICATION_EMAIL_HOME = 3187,
    CD_COMMUNICATION_EMAIL_WORK = 3188,
    CD_COMMUNICATION_EMAIL_OTHER = 3189,
    CD_COMMUNICATION_URL = 3191,
    CD_COMMUNICATION_FACEBOOK = 3192,
    CD_COMMUNICATION_TWITTER = 3193,
    CD_ADDRESS_POBOX = 3241,
    CD_ADDRESS_EXTRA = 3242,
    CD_ADDRESS_STREET = 3243,
    CD_ADDRESS_LOCALITY = 3244,
    CD_ADDRESS_REGION = 3245,
    CD_ADDRESS_POSTALCODE = 3246,
    CD_ADDRESS_COUNTRY = 3247,
    CD_ADDRESS_COUNTRY_CODE = 3248,
    CD_GOOGLE_NOTSYNCRONIZED = 3700,
    CD_GOOGLE_LAST_UPDATE = 3701,
    CD_GOOGLE_ID = 3702,
    CD_GOOGLE_ETAG = 3703,
    CD_GOOGLE_SOURCE_XML = 3704,
    CD_JOIN_CONTACTS_GROUPS = 3810,
};

// Entries 100 and 101 of a collected row's secondary fields.
constexpr int ATTR_SELEZIONATA = 100;
constexpr int ATTR_OPERAZIONE = 101;

// The name of the extended property holding the columns without a Google field.
extern const QString extendedPropertyName;

// A row from an entry (which may be null: empty link fields, no data).
TipoRiga EntryToRiga(const QDomElement &entry, const RigaList &gruppi);
// The entry of a row, built on the row's stored entry when it has one; with
// batch elements from the row's operation code and batch index.
QDomElement RigaToEntry(const TipoRiga &riga, const RigaList &gruppi, bool withBatch);
// The synchronised columns.
const QList<int> &UsedIds();
// The synchronised columns in which the row differs from its stored entry.
QList<int> ChangedIds(const TipoRiga &riga, const RigaList &gruppi);

// The batch index carried by a collected row.
int IndiceBatch(const TipoRiga &riga);
void SetIndiceBatch(TipoRiga &riga, int indice);

// An element serialised without line breaks.
QString Serializza(const QDomNode &nodo);

} // namespace RigaConverter
