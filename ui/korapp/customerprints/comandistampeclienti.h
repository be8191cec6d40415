#pragma once

#include <QStringList>

class ContBase;
class QWidget;

// The customer print commands of an accounting window: the job's dialog on
// its last composition and, when accepted, the print preview of the report.
namespace ComandiStampeClienti {

// Account statements; false without document or on Cancel.
bool StampaEstratti(ContBase *conta, QWidget *finestra);
// Invoices, the numbers given becoming the number selection.
bool StampaFatture(ContBase *conta, const QStringList &fatture, QWidget *finestra);
// The payment reminder letters; their reminder transactions are booked
// with the first build of the preview.
bool Richiami(ContBase *conta, QWidget *finestra);
// Payment reminders through a layout app, after the reminder wizard.
bool StampaRichiami(ContBase *conta, QWidget *finestra);

} // namespace ComandiStampeClienti
