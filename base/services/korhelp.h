#pragma once

#include <QString>

#include <functional>

class QWidget;

// What help needs of the portal client. The program installs it once the
// portal client exists; while a member is empty the portal counts as not
// available and help only beeps.
struct HelpPortale
{
    // Opens the portal's help page of a topic (hds, dtp as the portal names them).
    std::function<bool(const QString &topic, const QString &hds, const QString &dtp)> showHelpTopic;
    // Opens the portal page of a link kind; help asks for kind 2, the manual.
    std::function<bool(int tipoLink)> ApriUrl;
};

void SetHelpPortale(const HelpPortale &portale);

// Opens the help page of a topic, with the file type of the active document.
// Always returns 0.
int ApriHelpTopic(const QString &topicId);
// Opens the manual on the portal.
void ApriManuale();
// "context::id", nothing trimmed or translated.
QString ComponiHelpId(const QString &contesto, const QString &id);
// "group.number" of the document in the active document window; empty when
// there is no such window or document.
QString TipoFileDocumentoAttivo();

// The short-cut keys page as HTML, in the program language.
QString ComponiPaginaShortcut();
// Shows the page in the program's one help page viewer, made on first use
// with the main window as parent.
void ApriPaginaShortcut(QWidget *finestraPrincipale);
