/*
 * Keeps the marks definition as JSON text in the document's parameters and parses it on demand
 * into a cached object, again whenever the text differs.
 */
#include "base/document/korcartella.h"

#include "base/table/marksdefinition.h"

const MarksDefinition &KorCartella::GetMarksDefinition() const
{
    const QString &testo = m_parametri.marksDefinition;
    if (!m_marks || testo != m_testoMarks) {
        if (!m_marks)
            m_marks = std::make_shared<MarksDefinition>();
        // Reloads in place, so references returned earlier show the new definition too.
        m_marks->loadFromJson(testo);
        m_testoMarks = testo;
    }
    return *m_marks;
}

bool KorCartella::SetMarksDefinition(const MarksDefinition &marks)
{
    const QString testo = marks.saveToJson();
    if (m_parametri.marksDefinition == testo)
        return false;
    m_parametri.marksDefinition = testo;
    return true;
}
