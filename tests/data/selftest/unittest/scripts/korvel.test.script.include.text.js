// Included by the include scripts: the text their exec returns.
function testoIncluso() {
    return "Text éäè";
}
