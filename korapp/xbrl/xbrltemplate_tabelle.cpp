// The tables builder of the taxonomy template.
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrltemplate.h"
#include "korapp/xbrl/xbrlxml.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QHash>
#include <QSet>

namespace {

using C = ContXbrlProsp;

QString TestoBalance(XbrlBalance b)
{
    if (b == XbrlBalance_Credit)
        return QStringLiteral("credit");
    if (b == XbrlBalance_Debit)
        return QStringLiteral("debit");
    return QString();
}

// The columns a tree table differs in.
struct ColonneAlbero
{
    // The order of the arc as FormatOrder writes it; header and root rows get a running number
    // instead.
    int order;
    // The groups from the top down to the row itself, each followed by a slash.
    int path;
    // Number of groups above the row, written as empty text when there are none.
    int level;
    // The path with the groups replaced by their orders; the finished list is sorted on it.
    int sort;
    // Holds 1 on rows that another row names as parent.
    int mark;
};

// Writes the work list into the table in one reset bracket.
void ScriviTabella(KDTabDati *tabella, const RigaList &righe, bool ancheVuote)
{
    // Only appends: the caller has already cleared the list and opened the reset. Rows without
    // content are left out unless ancheVuote is set.
    RigaList &destinazione = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        if (ancheVuote || !righe.At(i).IsVuota())
            destinazione.AppendRiga(righe.At(i), true);
    }
}

void OrdinaPerChiave(RigaList &righe, int colonna)
{
    StruCampiChiaviSort chiavi;
    // The sort is ascending on this column, so SetInternalSort must have filled it before.
    chiavi.campoChiave[0] = colonna;
    chiavi.ascendente[0] = true;
    chiavi.stringNumeric[0] = true;
    chiavi.tipoValoreCampo[0] = 0;
    for (int i = 1; i < StruCampiChiaviSort::NumeroChiavi; ++i)
        chiavi.campoChiave[i] = 0;
    righe.Sort(chiavi);
}

} // namespace

// Rounds half up to two decimals, so orders that differ only beyond them, such as 1.001 and 1.002,
// become equal and no longer tell two siblings apart.
QString XbrlTemplate::FormatOrder(const QString &order)
{
    return CDecimal(order).GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
}

// Builds the path of each row by climbing from its parent through the group column. With R at the
// top, A below R and B below A, the row B starts with /A/, gains R to become /R/A/, loses the
// first slash and ends as R/A/B/ with level 2; R itself gets R/ and level 0. A parent that has no
// row still appears in the path and counts as one level.
void XbrlTemplate::SetGroupPaths(RigaList &rows, int groupCol, int grCol, int pathCol, int levelCol)
{
    // The index is complete before the first path is built, so a child may stand above its parent.
    // Of several rows with the same group the last one is kept, and the climb goes on from its
    // parent.
    QHash<QString, int> indice;
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &g = rows.At(i).CampoDatiGetRef(groupCol);
        if (!g.isEmpty())
            indice.insert(g, i);
    }
    QString grPrecedente;
    QString prefissoPrecedente;
    int livelloPrecedente = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        TipoRiga &riga = rows.At(i);
        const QString h = riga.CampoDatiGetRef(grCol);
        QString g = riga.CampoDatiGetRef(groupCol);
        if (!g.isEmpty())
            g += QLatin1Char('/');
        QString percorso;
        int livello = 0;
        // Neighbours with the same parent share prefix and level, which saves the climb. After a
        // top row the stored prefix can be "/", which must not be glued to a group, so the next
        // top row takes the long way. On the first row both stored texts are empty, so a top row
        // there gets its group alone.
        if (h == grPrecedente && prefissoPrecedente != QLatin1String("/")) {
            percorso = prefissoPrecedente + g;
            livello = livelloPrecedente;
        } else {
            QString prefisso;
            if (h.isEmpty()) {
                prefisso = QStringLiteral("/");
            } else {
                prefisso = QLatin1Char('/') + h + QLatin1Char('/');
                livello = 1;
                QString antenato = h;
                while (true) {
                    const int k = indice.value(antenato, -1);
                    if (k < 0)
                        break;
                    const QString gr = rows.At(k).CampoDatiGetRef(grCol);
                    // A parent already in the prefix means that the rows form a ring; without this
                    // stop the climb would not end.
                    if (gr.isEmpty() || prefisso.contains(QLatin1Char('/') + gr + QLatin1Char('/')))
                        break;
                    prefisso = QLatin1Char('/') + gr + prefisso;
                    ++livello;
                    antenato = gr;
                }
            }
            if (prefisso.size() >= 2)
                prefisso.remove(0, 1);
            percorso = prefisso == QLatin1String("/") ? g : prefisso + g;
            prefissoPrecedente = prefisso;
        }
        grPrecedente = h;
        livelloPrecedente = livello;
        riga.CampoDatiSetString(pathCol, percorso);
        if (levelCol > 0)
            riga.CampoDatiSetString(levelCol, livello == 0 ? QString() : QString::number(livello));
    }
}

// Turns each path into a sort key by putting the order of a group in place of its name: R/A/B/
// with the orders 1, 2 and 3 becomes 1/2/3/. With unique groups the key of a parent is thus the
// beginning of the keys below it. The path column is read here, so SetGroupPaths has to run first.
void XbrlTemplate::SetInternalSort(
    RigaList &rows, int groupCol, int pathCol, int orderCol, int sortCol)
{
    QString tabella = QStringLiteral("[NotDefined]");
    if (pathCol == C::CD_CALCULATION_GRPATH)
        tabella = QStringLiteral("[Calculation]");
    else if (pathCol == C::CD_PRESENTATION_GRPATH)
        tabella = QStringLiteral("[Presentation]");
    else if (pathCol == C::CD_DIMENSION_GRPATH)
        tabella = QStringLiteral("[Dimension]");

    QHash<QString, QString> ordini;
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &g = rows.At(i).CampoDatiGetRef(groupCol);
        if (g.isEmpty())
            continue;
        // The first row of a repeated group supplies the order used in the keys of its
        // descendants; the later ones are only reported.
        if (ordini.contains(g))
            AddMessage(QStringLiteral("Group ") + g + QStringLiteral(" already exists. Table ")
                       + tabella);
        else
            ordini.insert(g, rows.At(i).CampoDatiGetRef(orderCol));
    }
    for (int i = 0; i < rows.Count(); ++i) {
        TipoRiga &riga = rows.At(i);
        const QString percorso = riga.CampoDatiGetRef(pathCol);
        if (percorso.isEmpty())
            continue;
        QString chiave = percorso;
        const QStringList parti = percorso.split(QLatin1Char('/'));
        for (const QString &parte : parti) {
            const auto it = ordini.constFind(parte);
            if (!parte.isEmpty() && it != ordini.constEnd())
                chiave.replace(parte + QLatin1Char('/'), it.value() + QLatin1Char('/'));
        }
        // The last segment must carry the order of this row, not the one stored for its group. If
        // B occurs below R with order 2 and again with order 4, the lookup gives 2 for both, and
        // the key 1/2/ of the second row is corrected to 1/4/ here.
        const QString proprio = riga.CampoDatiGetRef(orderCol);
        const int fine = chiave.lastIndexOf(QLatin1Char('/'));
        if (fine >= 0) {
            // A start index of -1 would make lastIndexOf begin at the last character, hence the
            // test on fine. A result of -1 means a key of one segment, which then begins at
            // position 0.
            const int inizio = fine > 0 ? chiave.lastIndexOf(QLatin1Char('/'), fine - 1) : -1;
            if (inizio != 0) {
                const QString segmento = chiave.mid(inizio + 1, fine - inizio - 1);
                if (!segmento.isEmpty() && segmento != proprio)
                    chiave = chiave.left(inizio + 1) + proprio + chiave.mid(fine);
            }
        }
        riga.CampoDatiSetString(sortCol, chiave);
    }
}

// Works in two passes, since a child may stand before or after its parent: the first collects the
// groups named as parent, the second marks the rows that carry one of them.
void XbrlTemplate::SetGroupHasChildren(RigaList &rows, int groupCol, int grCol, int markCol)
{
    QSet<QString> genitori;
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &gr = rows.At(i).CampoDatiGetRef(grCol);
        if (!gr.isEmpty())
            genitori.insert(gr);
    }
    // The second pass only writes marks, so old ones have to go first.
    rows.RimuoviCampo(markCol);
    for (int i = 0; i < rows.Count(); ++i) {
        const QString &g = rows.At(i).CampoDatiGetRef(groupCol);
        if (!g.isEmpty() && genitori.contains(g))
            rows.At(i).CampoDatiSetString(markCol, QStringLiteral("1"));
    }
}

namespace {

// The rows of one role of a tree: a root row for every parent that is never
// a child, then a row per to-locator of every arc. Arc types differ only in
// the extra columns, which riempiFiglio and riempiRadice write.
template<typename Arc, typename Arcs, typename Figlio, typename Radice>
RigaList RigheRuolo(const QList<XbrlSchema *> &schemas,
                    const XbrlTemplate &modello,
                    const QString &roleId,
                    const QString &roleUri,
                    int orderCol,
                    Arcs arcsDi,
                    Figlio riempiFiglio,
                    Radice riempiRadice)
{
    RigaList righe;
    // The role id in front keeps the same concept apart in different roles: x_Cash in role R1
    // becomes the group R1_x_Cash.
    const QString prefisso = roleId + QLatin1Char('_');
    int k = 0;
    for (const XbrlSchema *s : schemas) {
        const QList<Arc> arcs = arcsDi(*s, roleUri);
        // The children are gathered before the rows are made, so the position of an arc in the
        // list does not matter. The set is new for each schema, so a parent is judged only against
        // the arcs of that schema.
        QSet<QString> figli;
        for (const Arc &a : arcs) {
            for (const Locator &t : a.toLocators)
                figli.insert(prefisso + t.fragment);
        }
        for (const Arc &a : arcs) {
            for (const Locator &t : a.toLocators) {
                XbrlConcept concetto;
                // An id that is not found leaves an empty concept: the row is still made, with its
                // group and order but no description.
                modello.FindConcept(t.fragment, concetto);
                TipoRiga figlio;
                figlio.CampoDatiSetString(C::CD_GROUP, prefisso + t.fragment);
                figlio.CampoDatiSetString(C::CD_GR, prefisso + a.fromLocator.fragment);
                figlio.CampoDatiSetString(orderCol, XbrlTemplate::FormatOrder(a.order));
                figlio.CampoDatiSetString(C::CD_DES, concetto.prefixedName);
                riempiFiglio(figlio, a, concetto);

                const QString genitore = prefisso + a.fromLocator.fragment;
                // A parent that no arc of this schema leads to has no row yet. It is written just
                // before its first child row and hung under the role id, which is the group of the
                // header row that RiempiAlbero adds.
                if (!figli.contains(genitore)) {
                    XbrlConcept padre;
                    modello.FindConcept(a.fromLocator.fragment, padre);
                    TipoRiga radice;
                    radice.CampoDatiSetString(C::CD_GROUP, genitore);
                    radice.CampoDatiSetString(C::CD_GR, roleId);
                    radice.CampoDatiSetString(C::CD_DES, padre.prefixedName);
                    radice.CampoDatiSetString(orderCol,
                                              XbrlTemplate::FormatOrder(QString::number(k++)));
                    riempiRadice(radice, padre);
                    righe.AppendRiga(radice, false);
                    // Entering the root among the children keeps it from being written again for
                    // its next child.
                    figli.insert(genitore);
                }
                righe.AppendRiga(figlio, false);
            }
        }
    }
    return righe;
}

} // namespace

namespace {

// One block per role type declared for the link kind, then paths, sort keys
// and marks over the whole work list, written in one reset bracket.
template<typename RigheRuolo>
void RiempiAlbero(XbrlTemplate &modello,
                  KDTabDati *tabella,
                  const QString &usedOn,
                  const ColonneAlbero &colonne,
                  RigheRuolo righeRuolo)
{
    if (tabella == nullptr)
        return;
    tabella->NotifyViewBeginResetTable();
    tabella->GetRigaList(RigaList::IdListaBase).Clear();
    RigaList lavoro;
    int n = 1;
    const QList<XbrlSchema *> schemas = modello.GetSchemas();
    for (const XbrlSchema *s : schemas) {
        const QMap<QString, RoleType> ruoli = s->GetRoleTypes();
        for (const RoleType &ruolo : ruoli) {
            for (const QString &usato : ruolo.usedOn) {
                if (usato != usedOn)
                    continue;
                const RigaList righe = righeRuolo(ruolo.id, ruolo.roleURI);
                // A role without arcs of this kind gets no header and uses up no number, so the
                // headers stay numbered 1, 2, 3 without gaps.
                if (righe.IsEmpty())
                    continue;
                // The header has no parent, which makes it the top of the tree at level 0; the
                // root rows of RigheRuolo point to it through the role id.
                TipoRiga testata;
                testata.CampoDatiSetString(C::CD_GROUP, ruolo.id);
                testata.CampoDatiSetString(C::CD_DES, ruolo.definition);
                testata.CampoDatiSetString(colonne.order,
                                           XbrlTemplate::FormatOrder(QString::number(n)));
                lavoro.AppendRiga(testata, false);
                lavoro.AppendRighe(righe, false);
                ++n;
            }
        }
    }
    // The order of the steps matters: the sort keys are made from the paths, and the sort needs
    // the finished keys. The marks depend on neither, but must be set before the rows are copied
    // into the table.
    modello.SetGroupPaths(lavoro, C::CD_GROUP, C::CD_GR, colonne.path, colonne.level);
    modello.SetInternalSort(lavoro, C::CD_GROUP, colonne.path, colonne.order, colonne.sort);
    XbrlTemplate::SetGroupHasChildren(lavoro, C::CD_GROUP, C::CD_GR, colonne.mark);
    OrdinaPerChiave(lavoro, colonne.sort);
    ScriviTabella(tabella, lavoro, false);
    tabella->NotifyViewEndResetTable(false);
}

} // namespace

void XbrlTemplate::FillCalculationTable()
{
    const ColonneAlbero colonne{C::CD_CALCULATION_ORDER,
                                C::CD_CALCULATION_GRPATH,
                                C::CD_CALCULATION_LEVEL,
                                C::CD_CALCULATION_INTERNAL_SORT,
                                C::CD_CALCULATION_GROUP_HASCHILDREN};
    auto righeRuolo = [&](const QString &id, const QString &uri) {
        return RigheRuolo<CalculationArc>(
            schemas,
            *this,
            id,
            uri,
            colonne.order,
            [](const XbrlSchema &s, const QString &r) { return s.GetCalculationArcs(r); },
            [](TipoRiga &riga, const CalculationArc &a, const XbrlConcept &c) {
                // The weight belongs to the arc, so root rows, which have no arc above them, get
                // only the balance of their concept.
                riga.CampoDatiSetString(C::CD_CALCULATION_WEIGHT, a.weight);
                riga.CampoDatiSetString(C::CD_CALCULATION_BALANCE, TestoBalance(c.balance));
            },
            [](TipoRiga &riga, const XbrlConcept &c) {
                riga.CampoDatiSetString(C::CD_CALCULATION_BALANCE, TestoBalance(c.balance));
            });
    };
    RiempiAlbero(*this,
                 application ? application->GetCalculationTable() : nullptr,
                 QStringLiteral("link:calculationLink"),
                 colonne,
                 righeRuolo);
}

void XbrlTemplate::FillPresentationTable()
{
    const ColonneAlbero colonne{C::CD_PRESENTATION_ORDER,
                                C::CD_PRESENTATION_GRPATH,
                                C::CD_PRESENTATION_LEVEL,
                                C::CD_PRESENTATION_INTERNAL_SORT,
                                C::CD_PRESENTATION_GROUP_HASCHILDREN};
    auto righeRuolo = [&](const QString &id, const QString &uri) {
        return RigheRuolo<PresentationArc>(
            schemas,
            *this,
            id,
            uri,
            colonne.order,
            [](const XbrlSchema &s, const QString &r) { return s.GetPresentationArcs(r); },
            [](TipoRiga &riga, const PresentationArc &a, const XbrlConcept &c) {
                // The preferred label comes from the arc and is missing on root rows; the type
                // comes from the concept and is set on both.
                riga.CampoDatiSetString(C::CD_PRESENTATION_PREFERREDLABEL, a.preferredLabel);
                riga.CampoDatiSetString(C::CD_PRESENTATION_TYPE, c.classification);
            },
            [](TipoRiga &riga, const XbrlConcept &c) {
                riga.CampoDatiSetString(C::CD_PRESENTATION_TYPE, c.classification);
            });
    };
    RiempiAlbero(*this,
                 application ? application->GetPresentationTable() : nullptr,
                 QStringLiteral("link:presentationLink"),
                 colonne,
                 righeRuolo);
}

void XbrlTemplate::FillDimensionTable()
{
    const ColonneAlbero colonne{C::CD_DIMENSION_ORDER,
                                C::CD_DIMENSION_GRPATH,
                                C::CD_DIMENSION_LEVEL,
                                C::CD_DIMENSION_INTERNAL_SORT,
                                C::CD_DIMENSION_GROUP_HASCHILDREN};
    auto righeRuolo = [&](const QString &id, const QString &uri) {
        return RigheRuolo<DefinitionArc>(
            schemas,
            *this,
            id,
            uri,
            colonne.order,
            [](const XbrlSchema &s, const QString &r) {
                // The filter has to come before the rows are made: other definition arcs would add
                // rows, and could also make a parent count as a child and lose its root row.
                QList<DefinitionArc> dimensionali;
                const QList<DefinitionArc> tutti = s.GetDefinitionArcs(r);
                for (const DefinitionArc &a : tutti) {
                    if (a.IsDimensionArcrole())
                        dimensionali.append(a);
                }
                return dimensionali;
            },
            [](TipoRiga &riga, const DefinitionArc &a, const XbrlConcept &) {
                riga.CampoDatiSetString(C::CD_DIMENSION_ARCROLE, a.GetArcroleName());
                riga.CampoDatiSetString(C::CD_DIMENSION_CLOSED, a.closed);
                riga.CampoDatiSetString(C::CD_DIMENSION_USABLE, a.usable);
                riga.CampoDatiSetString(C::CD_DIMENSION_CONTEXT, a.contextElement);
            },
            [](TipoRiga &, const XbrlConcept &) {});
    };
    RiempiAlbero(*this,
                 application ? application->GetDimensionTable() : nullptr,
                 QStringLiteral("link:definitionLink"),
                 colonne,
                 righeRuolo);
}

void XbrlTemplate::FillConceptsTable()
{
    KDTabDati *tabella = application ? application->GetConceptsTable() : nullptr;
    if (tabella == nullptr)
        return;
    tabella->NotifyViewBeginResetTable();
    tabella->GetRigaList(RigaList::IdListaBase).Clear();
    const QStringList lingue = GetLanguages();
    const int colonneLingua[] = {C::CD_CONCEPTS_LABEL_LANG1,
                                 C::CD_CONCEPTS_LABEL_LANG2,
                                 C::CD_CONCEPTS_LABEL_LANG3,
                                 C::CD_CONCEPTS_LABEL_LANG4};
    RigaList righe;
    for (const XbrlConcept &c : qAsConst(conceptMap)) {
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_CONCEPTS_ID, c.id);
        riga.CampoDatiSetString(C::CD_CONCEPTS_NAME, c.name);
        riga.CampoDatiSetString(C::CD_CONCEPTS_PREFIXEDNAME, c.prefixedName);
        riga.CampoDatiSetString(C::CD_CONCEPTS_ABSTRACT,
                                c.abstract ? QStringLiteral("1") : QString());
        riga.CampoDatiSetString(C::CD_CONCEPTS_NILLABLE,
                                c.nillable ? QStringLiteral("1") : QString());
        riga.CampoDatiSetString(C::CD_CONCEPTS_BALANCE, TestoBalance(c.balance));
        riga.CampoDatiSetString(C::CD_CONCEPTS_PERIODTYPE,
                                c.periodType == XbrlPeriodType_NotSpecified
                                    ? QString()
                                    : XbrlPeriodTypeToText(c.periodType));
        riga.CampoDatiSetString(C::CD_CONCEPTS_SUBSTITUTIONGROUP,
                                XbrlSubstitutionGroupToText(c.substitutionGroup));
        riga.CampoDatiSetString(C::CD_CONCEPTS_TYPE, XbrlItemTypeToText(c.itemType));
        // There are four label columns, filled in the order of GetLanguages; further languages get
        // none. Where a concept has no label in a language, GetLabel supplies the prefixed name.
        for (int i = 0; i < 4 && i < lingue.size(); ++i)
            riga.CampoDatiSetString(colonneLingua[i], GetLabel(c.id, lingue.at(i)));
        righe.AppendRiga(riga, false);
    }
    ScriviTabella(tabella, righe, true);
    tabella->NotifyViewEndResetTable(false);
}

void XbrlTemplate::FillInfoTable()
{
    KDTabDati *tabella = application ? application->GetInfoTable() : nullptr;
    if (tabella == nullptr)
        return;
    tabella->NotifyViewBeginResetTable();
    tabella->GetRigaList(RigaList::IdListaBase).Clear();
    // application cannot be null here, since the table was obtained from it. The default rows have
    // to be added before the index over the second key is built.
    application->AddDefaultInfoRows();
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    QHash<QString, int> perChiave;
    for (int i = 0; i < righe.Count(); ++i)
        perChiave.insert(righe.At(i).CampoDatiGetRef(C::CD_INFO_KEY2), i);
    const QStringList lingue = GetLanguages();
    for (int c = 1; c <= lingue.size(); ++c) {
        // With de and en as languages, LANGCOL1 receives de and LANGCOL2 receives en. A number
        // without a default row is skipped.
        const int riga = perChiave.value(QStringLiteral("LANGCOL") + QString::number(c), -1);
        if (riga >= 0)
            righe.At(riga).CampoDatiSetString(C::CD_INFO_VALUE, lingue.at(c - 1));
    }
    int n = 1;
    for (const XbrlSchema *s : qAsConst(schemas)) {
        const QString numero = QString::number(n++);
        righe.AppendRiga(TipoRiga(), true);
        const QPair<QString, QString> voci[] = {
            {QStringLiteral("PREFIX"), s->GetPrefix(s->GetTargetNamespace())},
            {QStringLiteral("TARGETNAMESPACE"), s->GetTargetNamespace()},
            {QStringLiteral("PATH"), s->GetSchemaPath()},
        };
        for (const auto &v : voci) {
            TipoRiga riga;
            riga.CampoDatiSetString(C::CD_INFO_KEY1, QStringLiteral("TAXONOMY"));
            riga.CampoDatiSetString(C::CD_INFO_KEY2, v.first);
            riga.CampoDatiSetString(C::CD_INFO_KEY3, numero);
            riga.CampoDatiSetString(C::CD_INFO_VALUE, v.second);
            righe.AppendRiga(riga, true);
        }
    }
    tabella->NotifyViewEndResetTable(false);
}

// Works on the rows already in the table: paths and sort keys are made again from group, parent
// and order, then the rows are sorted. The level column is passed as 0, which means that none is
// written, and the child marks are not worked out again. No reset of the view is announced here,
// unlike in the fillers.
void XbrlTemplate::SortPresentationTable()
{
    KDTabDati *tabella = application ? application->GetPresentationTable() : nullptr;
    if (tabella == nullptr)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    SetGroupPaths(righe, C::CD_GROUP, C::CD_GR, C::CD_PRESENTATION_GRPATH, 0);
    SetInternalSort(righe,
                    C::CD_GROUP,
                    C::CD_PRESENTATION_GRPATH,
                    C::CD_PRESENTATION_ORDER,
                    C::CD_PRESENTATION_INTERNAL_SORT);
    OrdinaPerChiave(righe, C::CD_PRESENTATION_INTERNAL_SORT);
}
