/*
 * Edits or shows one text, as rich text when its type is HTML and as plain text otherwise.
 * setContent keeps the type in m_tipo, and content() reads the editor back by that same type.
 * viewContent fills the editor through setContent too, then makes it read-only and blocks in
 * exec() until the window closes.
 */
#include "ui/viewers/dlgtestoallegato.h"

#include "base/document/korcartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/services/korscript.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kHtml = 1;
constexpr int kJavaScript = 6;
} // namespace

DlgTestoAllegato::DlgTestoAllegato(KorCartella *document, QWidget *parent)
    : DlgBase(parent)
    , m_documento(document)
{
    setObjectName(QStringLiteral("DlgTestoAllegato"));
    auto *layout = new QVBoxLayout(this);
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    m_pulsanti = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    layout->addWidget(m_editor);
    layout->addWidget(m_pulsanti);
    connect(m_pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pulsanti, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    resize(640, 480);
}

void DlgTestoAllegato::setContent(const QString &text, int contentType)
{
    m_tipo = contentType;
    if (contentType == kHtml) {
        m_editor->setAcceptRichText(true);
        m_editor->setHtml(text);
    } else {
        m_editor->setAcceptRichText(false);
        m_editor->setPlainText(text);
    }
}

QString DlgTestoAllegato::content() const
{
    // For HTML this is the whole document as Qt writes it, not the markup that was passed in.
    return m_tipo == kHtml ? m_editor->toHtml() : m_editor->toPlainText();
}

void DlgTestoAllegato::viewContent(const QString &text, int contentType)
{
    // m_documento turns null once the document is destroyed, and the script is then not run. In
    // both branches type 6 is stored as 2, so contentType() gives 2 afterwards.
    if (contentType == kJavaScript && m_documento && ScriptHtmlAmmessi::IsAmmesso(m_documento)) {
        KorScript motore(this);
        setContent(motore.ValutaTesto(text), 2);
    } else {
        setContent(text, contentType == kJavaScript ? 2 : contentType);
    }
    m_editor->setReadOnly(true);
    // Replaces the earlier buttons; Close reports through rejected, so the connection made in the
    // constructor still ends exec().
    m_pulsanti->setStandardButtons(QDialogButtonBox::Close);
    exec();
}
