#include "demo/municipality/planning/planning.h"

#include <QDir>

namespace demo {
namespace {

// Where the court's code of a deduction is cut at each of its eight levels, and what completes it.
constexpr std::pair<int, const char*> kNiveisDaDeducao[] = {
    {1, "0000.00.0.0.00"}, {2, "000.00.0.0.00"}, {3, "00.00.0.0.00"}, {4, "0.00.0.0.00"},
    {5, ".00.0.0.00"},     {8, ".0.0.00"},       {10, ".0.00"},       {-1, ".00"}};

// 9.1.1.1.2.01.1.1: the first nine digits of a deduction's code, dotted as the court writes them.
QString DeducaoComoNoTribunal(const QString& codigo) {
    QString digitos;
    for (const QChar c : codigo)
        if (c.isDigit())
            digitos += c;
    digitos = digitos.left(9).leftJustified(9, u'0');
    return QStringList{digitos.mid(0, 1), digitos.mid(1, 1), digitos.mid(2, 1), digitos.mid(3, 1),
                       digitos.mid(4, 1), digitos.mid(5, 2), digitos.mid(7, 1), digitos.mid(8, 1)}
        .join('.');
}

} // namespace

void EscreverModeloDeReceitasDoBalanco(Books& books, const QString& pastaDeTabelas) {
    std::map<QString, QString> receitas;
    for (const db::Row& row : books.Database().Query(R"(
        SELECT CODRE, NOMRE FROM RECTAB
        WHERE CODRE NOT STARTING WITH '9' AND (TRIM(CODRE) LIKE '%.00' OR CODRE STARTING WITH '1718.99.1.1'))"))
        receitas.emplace(ComoNoTribunal(row.Text("CODRE")), row.Text("NOMRE"));

    std::map<QString, QString> deducoes{{"9.0.0.0.0.00.0.0", "DEDUÇÕES DA RECEITA"},
                                        {"9.1.0.0.0.00.0.0", "DEDUÇÕES DA RECEITA CORRENTE"},
                                        {"9.2.0.0.0.00.0.0", "DEDUÇÕES DA RECEITA DE CAPITAL"}};
    for (const db::Row& row : books.Database().Query(
             "SELECT DISTINCT COALESCE(NULLIF(COD_TCE, ''), '9' || LEFT(CODRE, 11)) AS CODIGO FROM RECORC_DEDUCOES")) {
        const QString codigo = row.Text("CODIGO");
        for (const auto& [tamanho, complemento] : kNiveisDaDeducao) {
            const QString nivel = DeducaoComoNoTribunal((tamanho < 0 ? codigo : codigo.left(tamanho)) + complemento);
            deducoes.emplace(nivel, "DEDUÇÃO DA RECEITA " + nivel.mid(2));
        }
    }

    GravaTabelaDoTribunal(QDir(pastaDeTabelas).filePath("BalancoGeralReceitas2020_v1.xml"), receitas, deducoes,
                          "TOTAL GERAL");
}

} // namespace demo
