#include "sicom/writers/despesa/alteracoes_do_ano.h"

#include "sicom/generation/remessa.h"

#include <QHash>

namespace sicom::orcamento {
namespace {

constexpr char kFichas[] = R"(
    SELECT F.FICHA, F.EXTRA, F.PROGRAMA, O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, F.FUNCAO, F.SUBFUNCAO,
           F.PROJATIV, F.CATEGORIA, F.GRUPO, F.MODALIDADE, F.ELEMENTO, F.FONGRUPO, F.FONCODIGO,
           F.VINGRUPO, COALESCE(F.DOTAC, 0) AS DOTAC, F.CREDITO
    FROM DESDIS F
    JOIN TABEMPRESA O ON O.EMPRESA = F.EMPRESA
    JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    WHERE F.EMPRESA = :entidade
    ORDER BY F.FICHA)";

constexpr char kAlteracoes[] = R"(
    SELECT A.NLANC, A.FICHA, A.DECRETO, A.DTLAN, A.VALOR, A.IE
    FROM DESALD A JOIN DESDIS F ON F.FICHA = A.FICHA
    WHERE F.EMPRESA = :entidade AND A.DTLAN BETWEEN :inicioDoAno AND :fim
    ORDER BY A.DTLAN, A.NLANC)";

constexpr char kDecretos[] = "SELECT DECRETO, DECRETONUM, LEI, DTLEI, DTLAN FROM CADDECRETO ORDER BY DECRETO";

} // namespace

AlteracoesDoAno::AlteracoesDoAno(Remessa& remessa) : mes_(remessa.mes), inicio_(remessa.periodo.first) {
    static const QHash<QString, Credito> kCreditos = {
        {"OR", Credito::Ordinario}, {"ES", Credito::Especial}, {"EX", Credito::Extraordinario}};
    const Period ano = Period::Year(remessa.exercicio);
    const db::Parameters doAno{{"inicioDoAno", ano.first}};
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kFichas))) {
        fichas_.try_emplace(
            row.Int("FICHA"),
            Ficha{.numero = row.Int("FICHA"),
                  .orcamentaria = row.Text("EXTRA") == "N",
                  .acao = {row.Text("PROGRAMA"), row.Text("ORGAO"), row.Text("UNIDADE"), row.Text("FUNCAO"),
                           row.Text("SUBFUNCAO"), row.Text("PROJATIV")},
                  .elemento = row.Joined({"CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO"}).value_or(QString()),
                  .fonte = row.Text("FONGRUPO") + row.Text("FONCODIGO"),
                  .vingrupo = row.Text("VINGRUPO"),
                  .dotacao = row.Money("DOTAC"),
                  .credito = row.IsNull("CREDITO") ? Credito::Nenhum
                                                   : kCreditos.value(row.Text("CREDITO").trimmed(), Credito::Outro)});
    }
    for (const db::Row& row : remessa.conexao.Query(kDecretos)) {
        bool numerico = false;
        const int numero = row.Text("DECRETONUM").trimmed().toInt(&numerico);
        decretos_.try_emplace(row.Int("DECRETO"),
                              Decreto{row.Int("DECRETO"), numerico ? numero : 0, row.Text("LEI").trimmed(),
                                      row.Date("DTLEI"), row.Date("DTLAN")});
    }
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kAlteracoes, doAno))) {
        // A sheet whose organ or unit is missing is left out of the file, its amendments with it.
        const auto ficha = fichas_.find(row.Int("FICHA"));
        if (ficha == fichas_.end())
            continue;
        const auto decreto = decretos_.find(row.Int("DECRETO"));
        alteracoes_.push_back({row.Int("NLANC"), &ficha->second,
                               decreto == decretos_.end() ? nullptr : &decreto->second, row.Date("DTLAN"),
                               row.Money("VALOR"), row.Int("IE")});
        if (alteracoes_.back().data < inicio_)
            comAnteriores_.insert(ficha->first);
    }
    for (const db::Row& row : remessa.conexao.Query("SELECT LEI, AUTPERC, LEI_ORCAMENTO FROM AUTORCAM ORDER BY LEI")) {
        autorizacoes_.try_emplace(row.Text("LEI").trimmed(), Autorizacao{row.Money("AUTPERC")});
        if (row.Text("LEI_ORCAMENTO") == "S")
            leisOrcamentarias_.insert(row.Text("LEI").trimmed());
    }
    orcamento_ = remessa.conexao.Scalar("SELECT SUM(DOTAC) FROM DESORC").Money();
}

} // namespace sicom::orcamento
