// Numbers with decimals and percentages as the language in use writes them: "7.72 %" in
// English, "7,72 %" in German. Until a language is chosen they are written as in English.
#pragma once

#include <QLocale>
#include <QString>

/// Writes the numbers of every later text in the way of `locale` (without group separators, so a
/// total keeps its designed width).
void UseNumberLocale(const QLocale& locale);
/// The locale the texts write their numbers in.
QLocale NumberLocale();

/// `value` with `decimals` digits after the decimal separator.
QString DecimalText(double value, int decimals);
/// `fraction` (0..1) as a percentage with `decimals` digits after the decimal separator.
QString PercentText(double fraction, int decimals);
