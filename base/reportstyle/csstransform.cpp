#include "base/reportstyle/csstransform.h"

#include "base/reportstyle/cssangle.h"
#include "base/reportstyle/csslength.h"

#include <QDebug>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace Report {

namespace {

enum Function : int {
    FnMatrix,
    FnTranslateX,
    FnTranslateY,
    FnTranslate,
    FnRotate,
    FnScaleX,
    FnScaleY,
    FnScale,
    FnSkewX,
    FnSkewY,
    FnSkew
};

enum ArgumentKind : int {
    ArgNumber,  // plain decimal number
    ArgLengthX, // length; a percentage of the reference width
    ArgLengthY, // length; a percentage of the reference height
    ArgAngle,   // angle; a bare number is radians
    ArgScale    // plain decimal number, written in the length syntax
};

struct Argument
{
    ArgumentKind kind;
    const char *warning; // followed by the argument text
};

struct Form
{
    Function function;
    const char *name;
    QVector<Argument> arguments;
};

// Tried in this order; the first form matching the whole function text wins.
const QVector<Form> &Forms()
{
    static const QVector<Form> forms = {
        {FnMatrix,
         "matrix",
         {{ArgNumber, "CSS Transform: invalid matrix value a:"},
          {ArgNumber, "CSS Transform: invalid matrix value b:"},
          {ArgNumber, "CSS Transform: invalid matrix value c:"},
          {ArgNumber, "CSS Transform: invalid matrix value d:"},
          {ArgLengthX, "CSS Transform: invalid matrix value dx:"},
          {ArgLengthY, "CSS Transform: invalid matrix value dy:"}}},
        {FnTranslateX, "translateX", {{ArgLengthX, "CSS Transform: invalid translate value dx:"}}},
        {FnTranslateY, "translateY", {{ArgLengthY, "CSS Transform: invalid translate value dy:"}}},
        {FnTranslate,
         "translate",
         {{ArgLengthX, "CSS Transform: invalid translate value dx:"},
          {ArgLengthY, "CSS Transform: invalid translate value dy:"}}},
        {FnRotate, "rotate", {{ArgAngle, "CSS Transform: invalid rotate value angle:"}}},
        {FnScaleX, "scaleX", {{ArgScale, "CSS Transform: invalid scale x value:"}}},
        {FnScaleY, "scaleY", {{ArgScale, "CSS Transform: invalid scale y value:"}}},
        {FnScale,
         "scale",
         {{ArgScale, "CSS Transform: invalid scale x value:"},
          {ArgScale, "CSS Transform: invalid scale y value:"}}},
        {FnSkewX, "skewX", {{ArgAngle, "CSS Transform: invalid skewX value angle:"}}},
        {FnSkewY, "skewY", {{ArgAngle, "CSS Transform: invalid skewY value angle:"}}},
        {FnSkew,
         "skew",
         {{ArgAngle, "CSS Transform: invalid skewX value angle:"},
          {ArgAngle, "CSS Transform: invalid skewY value angle:"}}},
    };
    return forms;
}

// Whole-text patterns of the forms, in the order of Forms(). Lengths may carry a unit or "%".
const QVector<QRegularExpression> &Patterns()
{
    static const QVector<QRegularExpression> patterns = [] {
        QVector<QRegularExpression> out;
        for (const Form &form : Forms()) {
            QStringList groups;
            for (const Argument &argument : form.arguments) {
                groups.append(argument.kind == ArgNumber ? QStringLiteral("([0-9\\.\\-]+)")
                                                         : QStringLiteral("([0-9\\.\\-]+[a-z%]*)"));
            }
            const QString pattern = QLatin1String(form.name) + QLatin1String("\\(")
                                    + groups.join(QLatin1Char(',')) + QLatin1String("\\)");
            out.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
        }
        return out;
    }();
    return patterns;
}

void Warn(const char *message, const QString &text)
{
    qWarning().noquote().nospace() << message << ' ' << text;
}

} // namespace

CssTransform::CssTransform(const QString *text)
{
    CssTransform::Parse(text);
}

void CssTransform::Parse(const QString *text)
{
    ParseWithSize(text, 0.0, 0.0);
}

void CssTransform::Clear()
{
    CssBaseValue::Clear();
    m_matrix.reset();
    m_text.clear();
    m_resolved = true;
}

void CssTransform::ParseWithSize(const QString *text, double width, double height)
{
    Clear();
    if (!text || text->isEmpty())
        return;
    m_text = *text;
    static const QRegularExpression functionPattern(QStringLiteral(" *([^(]+\\([^)]+\\))"));
    QRegularExpressionMatchIterator it = functionPattern.globalMatch(m_text);
    while (it.hasNext()) {
        ParseFunction(it.next().captured(1), width, height);
        if (!m_valid)
            return;
    }
}

void CssTransform::ParseFunction(const QString &function, double width, double height)
{
    QString text = function;
    text.remove(QLatin1Char(' '));
    m_valid = false;
    m_inherit = false;

    const QVector<Form> &forms = Forms();
    const QVector<QRegularExpression> &patterns = Patterns();
    for (int f = 0; f < forms.size(); ++f) {
        const QRegularExpressionMatch match = patterns.at(f).match(text);
        if (!match.hasMatch())
            continue;
        const Form &form = forms.at(f);
        double values[6] = {};
        for (int a = 0; a < form.arguments.size(); ++a) {
            const Argument &argument = form.arguments.at(a);
            const QString argumentText = match.captured(a + 1);
            bool ok = false;
            switch (argument.kind) {
            case ArgNumber:
            case ArgScale:
                values[a] = argumentText.toDouble(&ok);
                break;
            case ArgLengthX:
            case ArgLengthY: {
                const CssLength length(&argumentText);
                ok = length.Valid() && !length.Auto() && !length.Inherit();
                values[a] = length.Value();
                if (ok && length.Percentage()) {
                    values[a] *= argument.kind == ArgLengthX ? width : height;
                    m_resolved = false;
                }
                break;
            }
            case ArgAngle: {
                const CssAngle angle(&argumentText);
                ok = angle.Valid();
                values[a] = angle.Value();
                break;
            }
            }
            if (!ok) {
                Warn(argument.warning, argumentText);
                return;
            }
        }

        switch (form.function) {
        case FnMatrix:
            m_matrix *=
                QTransform(values[0], values[1], values[2], values[3], values[4], values[5]);
            break;
        case FnTranslateX:
            m_matrix.translate(values[0], 0.0);
            break;
        case FnTranslateY:
            m_matrix.translate(0.0, values[0]);
            break;
        case FnTranslate:
            m_matrix.translate(values[0], values[1]);
            break;
        case FnRotate:
            m_matrix.rotateRadians(values[0], Qt::ZAxis);
            break;
        case FnScaleX:
            m_matrix.scale(values[0], 1.0);
            break;
        case FnScaleY:
            m_matrix.scale(1.0, values[0]);
            break;
        case FnScale:
            m_matrix.scale(values[0], values[1]);
            break;
        case FnSkewX:
            m_matrix.shear(std::tan(values[0]), 0.0);
            break;
        case FnSkewY:
            m_matrix.shear(0.0, std::tan(values[0]));
            break;
        case FnSkew:
            m_matrix.shear(std::tan(values[0]), std::tan(values[1]));
            break;
        }
        m_valid = true;
        return;
    }
    Warn("CSS Transform: invalid transformation:", function);
}

QTransform CssTransform::Matrix() const
{
    if (!m_resolved)
        qWarning("CSS transformation is relative");
    return m_matrix;
}

void CssTransform::Resolve(double width, double height)
{
    if (!m_valid || m_resolved)
        return;
    const QString text = m_text;
    ParseWithSize(&text, width, height);
    m_resolved = true;
}

} // namespace Report
