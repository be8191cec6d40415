/*
 * Turns a flat table into a tree of report items and prints the first level of that tree.
 * CostruisciAlbero walks the rows in table order with a stack of open items: CreaParametri reads a
 * row's flags and marker, the marker's kind decides how far the stack is popped, and CreaItem
 * picks the item class to hang from its top. ScriviSezione works on the finished tree, so the
 * build has to come first.
 */
#include "korapp/contbase/report/reportsezioni.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "report/basenode.h"

#include <QList>

#include <memory>

namespace {

// The three title values must stay contiguous, because IsTitolo tests them as a range. The value 0
// stays free: Tipo uses it for a row without a marker.
enum TipoMarcatore : int {
    MARCATORE_SEZIONE = 1,
    MARCATORE_FINE_SEZIONE = 2,
    MARCATORE_NOTE = 3,
    MARCATORE_TITOLO1 = 4,
    MARCATORE_TITOLO2 = 5,
    MARCATORE_TITOLO3 = 6,
};

// Compared with GetTipoItem, whose numbering is not that of the marker kinds: a level 1 title has
// marker kind 4.
constexpr int kItemTitolo = 1;

int Tipo(const ParametriReport *p)
{
    // Null parameters, as a synthetic section has, and an undefined kind both become 0, so callers
    // need no check of their own.
    if (p == nullptr)
        return 0;
    const TriStateInt tipo = p->GetTipoSezione();
    return tipo.IsIndefinito() ? 0 : tipo.GetValore();
}

bool IsTitolo(int tipo)
{
    return tipo >= MARCATORE_TITOLO1 && tipo <= MARCATORE_TITOLO3;
}

} // namespace

ReportSezioni::ReportSezioni(int colonnaFlags)
    : colonnaFlags(colonnaFlags)
{}

ReportSezioni::~ReportSezioni() = default;

IReportItem *ReportSezioni::CreaItem(int id, ParametriReport *parametri, IReportItem *padre)
{
    IReportDati *dati = padre ? padre->GetDati() : nullptr;
    const int tipo = Tipo(parametri);
    if (IsTitolo(tipo))
        return new ReportItemTitolo(dati, id, parametri, padre);
    if (tipo != 0)
        return new ReportItemSezione(dati, id, parametri, padre);
    return new ReportItemRiga(dati, id, parametri, padre);
}

ParametriReport *ReportSezioni::CreaParametri(const KDTabDati *tabella, int id)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(id))
        return nullptr;
    const TipoRiga &riga = tabella->GetRighe().At(id);
    return new ParametriReport(riga.CampoDatiGetString(colonnaFlags),
                               riga.CampoDatiGetString(colonnaMarcatore));
}

bool ReportSezioni::CostruisciAlbero(KDTabDati *tabella, IReportItem *root)
{
    if (tabella == nullptr || root == nullptr)
        return false;
    // The bottom entry is the root and is never popped; the top is the parent of the next item.
    QList<IReportItem *> pila{root};
    bool primo = true;
    bool chiuso = false;
    const auto popFinoA = [&pila](int massimo) {
        // The argument is the largest stack size left, root included. With root, title 1, title 2
        // and a section open, popFinoA(2) leaves root and title 1, which becomes the parent of the
        // new title 2.
        while (pila.size() > massimo)
            pila.removeLast();
    };
    const auto popFinoATitolo = [&pila] {
        while (pila.size() > 1 && pila.last()->GetTipoItem() != kItemTitolo)
            pila.removeLast();
    };
    const auto crea = [this, &pila](int id, ParametriReport *p) {
        IReportItem *item = CreaItem(id, p, pila.last());
        // When nothing is created the stack stays as it was, and the following rows hang from the
        // item that was already open.
        if (item != nullptr) {
            pila.last()->AggiungiFiglio(item);
            pila.append(item);
        }
        return item;
    };

    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const bool vuota = righe.At(i).IsVuota();
        // Empty rows are dropped until the root has its first child; later ones are kept as rows.
        if (vuota && root->GetNumeroFigli() == 0)
            continue;
        std::unique_ptr<ParametriReport> p(CreaParametri(tabella, i));
        if (!p)
            continue;
        const int tipo = Tipo(p.get());
        if (p->HasSezione()) {
            chiuso = false;
            switch (tipo) {
            case MARCATORE_FINE_SEZIONE:
                popFinoATitolo();
                // Rows after an end marker are dropped until the next row with a marker clears
                // this flag.
                chiuso = true;
                break;
            case MARCATORE_TITOLO1: {
                popFinoA(1);
                IReportItem *item = crea(i, p.release());
                // With three level 1 titles, the second and the third get the page break and the
                // first does not.
                if (item != nullptr && !primo && item->GetParametri() != nullptr)
                    item->GetParametri()->GetBase()->SetOpzionePB(TriStateBool(true));
                primo = false;
                break;
            }
            case MARCATORE_TITOLO2:
                popFinoA(2);
                crea(i, p.release());
                break;
            case MARCATORE_TITOLO3:
                popFinoA(3);
                crea(i, p.release());
                break;
            default:
                // A section closes the one before it, so sections become siblings under the
                // nearest title, or under the root.
                popFinoATitolo();
                crea(i, p.release());
                break;
            }
            continue;
        }
        if (chiuso)
            continue;
        // The section made here becomes the top of the stack, so the rows after this one join it
        // instead of getting one each.
        if (pila.last()->GetTipoItem() == kItemTitolo && !vuota) {
            IReportItem *sintetica = CreaItem(-1, nullptr, pila.last());
            if (sintetica != nullptr) {
                pila.last()->AggiungiFiglio(sintetica);
                pila.append(sintetica);
            }
        }
        // Plain rows are not pushed on the stack, so no later row can hang from them.
        IReportItem *riga = CreaItem(i, p.release(), pila.last());
        if (riga != nullptr)
            pila.last()->AggiungiFiglio(riga);
    }
    return true;
}

bool ReportSezioni::ScriviSezione(Report::BaseNode *sezione,
                                  IReportItem *root,
                                  Report::CssStyleSheet *sheet)
{
    Q_UNUSED(sheet);
    if (root == nullptr)
        return true;
    int n = 0;
    for (int i = 0; i < root->GetNumeroFigli(); ++i) {
        IReportItem *figlio = root->GetFiglio(i);
        if (figlio == nullptr || !figlio->IsIncluso())
            continue;
        Report::BaseNode *elemento = figlio->CreaElementoReport(sezione, 0);
        if (elemento != nullptr) {
            elemento->SetTestSection(QString::number(n));
            const ParametriReport *p = figlio->GetParametri();
            // The extra space goes to a level 1 title that neither comes first nor starts a new
            // page.
            if (p != nullptr && !p->GetOpzionePB().GetValore() && p->GetLivelloTitolo() == 1
                && n > 0)
                elemento->AddClasses(QStringLiteral("sectionAddSpaces"));
        }
        // Excluded children take no number, so the test sections stay consecutive.
        ++n;
    }
    return true;
}

void ReportSezioni::RaccogliItemPerTipo(IReportItem *root, int tipo, QList<IReportItem *> &lista)
{
    if (root == nullptr)
        return;
    // Asking for kind 0 collects the items without a marker, synthetic sections among them.
    if (Tipo(root->GetParametri()) == tipo)
        lista.append(root);
    for (int i = 0; i < root->GetNumeroFigli(); ++i)
        RaccogliItemPerTipo(root->GetFiglio(i), tipo, lista);
}
