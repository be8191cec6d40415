/*
 * Creates one masked, named QLineEdit on the heap; genitore, when not null, deletes it, otherwise
 * the caller has to.
 */
#include "ui/boxes/campopassword.h"

#include <QLineEdit>

QLineEdit *NuovoCampoPassword(QWidget *genitore, const char *nome)
{
    auto *campo = new QLineEdit(genitore);
    campo->setObjectName(QLatin1String(nome));
    campo->setEchoMode(QLineEdit::Password);
    campo->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                               | Qt::ImhNoAutoUppercase);
    campo->setContextMenuPolicy(Qt::NoContextMenu);
    return campo;
}
