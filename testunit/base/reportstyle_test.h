#pragma once

#include <QObject>

class QTransform;

// Self-tests of the report styles' CSS layer: selector specificity, border
// colours, lengths, angles, transforms, transform origins and the choice of a
// node's style in a style sheet. Every case is built from literals.

class TestICssStyleCmp : public QObject
{
    Q_OBJECT

private slots:
    void testCompare();
};

class TestCssBorder : public QObject
{
    Q_OBJECT

private slots:
    void testBorderColor();
};

class TestCssLength : public QObject
{
    Q_OBJECT

private slots:
    void testParse();
};

class TestCssAngle : public QObject
{
    Q_OBJECT

private slots:
    void testParse();
};

class TestCssTransform2D : public QObject
{
    Q_OBJECT

private slots:
    void testParse();
    void testParseMatrix();
    void testParseTranslate();
    void testParseTranslateX();
    void testParseTranslateY();
    void testParseRotate();
    void testParseScale();
    void testParseSkew();
    void testParseSkewX();
    void testParseSkewY();
    void testParseCombinations();

private:
    // Qt's fuzzy equality of the nine components; on a difference one debug
    // line shows both matrices.
    bool fuzzyCompareMatrix(const QTransform &actual, const QTransform &expected);
};

class TestCssTransformOrigin2D : public QObject
{
    Q_OBJECT

private slots:
    void testParse();
};

class TestCssStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void testGetCurrentStyle();
};
