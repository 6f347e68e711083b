// The small text routines that writers, annexes and screens share.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// True when the text is empty or holds only blanks. A tab or a line break is not a blank.
bool EmBranco(QStringView texto);

// `texto`, or `padrao` when it is blank.
QString SeVazio(const QString& texto, const QString& padrao);

// True when the text is a whole number: "12", "-3", but not "", "1,5" or "12a".
bool EhInteiro(const QString& texto);

// The digits 0 to 9 of the text, in their order.
QString SoNumeros(QStringView texto);

// The digits, zero-filled on the left; of too many, the last stay: ("1.234-56", 5) is "23456".
QString SoNumerosComZeros(QStringView texto, int tamanho);

// The text, zero-filled on the left; of too long a one, the start stays: ("123", 2) is "12".
QString ZerosEsquerda(const QString& texto, int tamanho);

// The number, zero-filled on the left and never cut: (7, 2) is "07", (123, 2) is "123".
QString StrZero(qint64 numero, int tamanho);

// The code of an entity with at least `digitos` digits, whatever zeros it was typed with: "5", "05" and "0005" are
// all "0005" in four. A text that is no number comes back trimmed.
QString CodigoDaEntidade(const QString& digitado, int digitos);

// An account prefix as a whole code of the chart: "1111" is "111100000".
QString CompletaComZeros(const QString& codigo);

// The characters of a number: a leading sign, the digits and the last decimal comma.
QString LimpaNumero(QStringView texto);

// The text without ".", "-" and "/".
QString RetiraMascara(QString texto);

// The text without any blank.
QString RemoveEspacos(QString texto);

// The text without its trailing blanks.
QString TrimDireita(QString texto);
// The same of a column's text, as the server's GROUP BY and comparisons take it: the key of a group that is made in
// memory of what a query would have grouped. A null stays null.
std::optional<QString> ComoChave(const std::optional<QString>& texto);

// Puts `separador` in place of each line break or tab, trimming what stands before it.
QString TrocaQuebraLinha(QStringView texto, QStringView separador);

// Plain letters for accented ones, "E" for "&", and a blank for the symbols that the court's files
// refuse (the comma among them) and for whatever Windows-1252 cannot hold. The length is kept.
QString RemoveAcentos(const QString& texto);

// "titulo: N", then the first names, one a line, and how many more: what a closing message says was left out.
QString Nomeados(const QString& titulo, const QStringList& nomes);

// A number typed with a decimal comma as the XML deliveries want it; "" and "0" are "0.00".
QString ValorXML(QString valor);
