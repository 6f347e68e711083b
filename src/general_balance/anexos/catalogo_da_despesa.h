// The court's worksheets of expense by nature: the classification codes of each exercise, in line order, and their
// names after the federal classification of public expense by nature (category, group, application modality,
// element). Annex 08 lays its lines on them; other annexes that speak of the same codes take the names from here.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace general_balance {

// The two worksheets the court has published: the one for 2018 and 2019, and the one for 2020.
enum class CatalogoDaDespesa { Ate2019, De2020 };

// The worksheet of an exercise; nothing for an exercise that has none.
std::optional<CatalogoDaDespesa> CatalogoDoExercicio(int exercicio);

// How a worksheet writes the names: in their usual form (2018-2019), or with capital initials save for the short
// connecting words, acronyms included ("Rpps", "Ppp"), as the 2020 worksheet does.
enum class Grafia { Usual, Iniciais };

Grafia GrafiaDo(CatalogoDaDespesa catalogo);

// The codes "c.g.mm.ee.00" of a worksheet, in its line order: line n holds the n-th code.
std::vector<QString> CodigosDaDespesa(CatalogoDaDespesa catalogo);

// The published names of a modality ("90") and of an element ("30"), written as `grafia` says; "" for a number the
// classification does not name.
QString NomeDaModalidade(int modalidade, Grafia grafia);
QString NomeDoElemento(int elemento, Grafia grafia);

// The name of a code's own level: the category's for "c.0.00.00.00", the group's for "c.g.00.00.00", the modality's,
// or the element's. Under the reserve (category 9) every level carries the reserve group's name.
QString NomeDaNatureza(QStringView codigo, Grafia grafia);

// One line of a worksheet, its text as the worksheet writes it (before accents are removed and the text is cut).
struct LinhaDaDespesa {
    int numero = 0;
    QString codigo; // "" on the total line
    QString texto;  // "3.1.90.11.00 - Vencimentos e Vantagens Fixas – Pessoal Civil"; "TOTAL" on the last line
};

// Every line of a worksheet: the codes in line order, then the total line.
std::vector<LinhaDaDespesa> LinhasDaDespesa(CatalogoDaDespesa catalogo);

// A line's key: "TOTALGERAL" for the total, otherwise the digits of its code taken from the text by position
// (characters 1, 3, 5-6, 8-9 and 11-12), so "3.1.90.11.00 - ..." gives "31901100".
QString ChaveDaLinhaDaDespesa(QStringView texto);

// A line's text as the court's documents store and show it: without accents, cut after its 100th character.
QString TextoGuardadoDaDespesa(const QString& texto);

} // namespace general_balance
