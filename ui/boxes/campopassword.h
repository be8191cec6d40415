#pragma once

class QLineEdit;
class QWidget;

// A line edit for a password: echo off, no input-method predictions or capitals,
// no context menu (so nothing copies the text out).
QLineEdit *NuovoCampoPassword(QWidget *genitore, const char *nome);
