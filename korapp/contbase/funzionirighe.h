#pragma once

#include "base/table/valoricampo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class CArrotonda;
class CDecimal;
class KDTabDati;
class LangModule;
class ListaContCampo;
class RigaList;
class TipoRiga;
class Vista;

// Row and group helpers over a row list or a table's main list. Values are
// texts in the internal form; text order orders dates and account ids. A null
// table gives the empty result.

// The first row on the chain of the start row (itself included) whose key
// field holds the value; -1 when the chain ends first or runs in a circle.
int TrovaRigaNellaCatena(
    const RigaList &righe, int riga, const QString &valore, int ncdChiave, int ncdPadre);
int TrovaRigaNellaCatenaTabella(
    KDTabDati *tabella, int riga, const QString &valore, int ncdChiave, int ncdPadre);

// Group -> path of its ancestors from the top down, each followed by "/"
// (C under B under A: "A/B/C/"). Groups already in the map keep their path.
// Without an index one is built on the key field.
void CalcolaPercorsiGruppi(const RigaList &righe,
                           int ncdChiave,
                           int ncdPadre,
                           QMap<QString, QString> &percorsi,
                           const QHash<QString, int> *indice = nullptr);

// Field C = A - B in every row, or only cleared when no row has a B.
void CalcolaDifferenzaColonne(
    KDTabDati *tabella, int ncdA, int ncdB, int ncdC, const CArrotonda &arrotonda);

// part / total x 100 with the decimals; "****" when a positive limit is reached.
QString CalcolaPercentuale(const QString &parte, const QString &totale, int decimali, int limite);

// User fields (4096 to 8191) of type Amount, in the current view's order.
QList<int> GetColonneUtenteImporto(const KDTabDati *tabella);
bool IsColonnaUtenteImporto(const KDTabDati *tabella, int ncd);

// The built-in columns Index, SysCod and Section.
void AggiungiColonneSistema(Vista &vista, const LangModule *lingua);

// First date, and "\" and the last one when they differ; "..." for an empty date.
QString GetTestoIntervalloDate(const QString &primaData, const QString &ultimaData);

// Removes the rows outside the range (an empty highest value is open); always true.
bool FiltraRigheIntervallo(RigaList &righe, const QString &minimo, const QString &massimo, int ncd);

QString MaxTestoCampo(const RigaList &righe, int ncd);
QString MaxTestoCampo(const KDTabDati *tabella, int ncd);
// Empty values count only with conVuoti, and never from rows without data.
QString MinTestoCampo(const RigaList &righe, int ncd, bool conVuoti);
QString MinTestoCampo(const KDTabDati *tabella, int ncd, bool conVuoti);

// One entry per column of the current view: field number in 1, name in 3 and 4.
void CreaListaColonne(const KDTabDati *tabella, ListaContCampo &lista, bool conVoceVuota);

void SommaImporto(CDecimal &totale, const QString &importo, bool somma);
void SommaImportoInverso(CDecimal &totale, const QString &importo, bool sottrai);

// Empty, or holding only system fields (below 999) such as the section.
bool IsRigaSenzaDati(const TipoRiga &riga);
